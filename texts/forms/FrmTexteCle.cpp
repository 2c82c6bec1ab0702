/*
 * Shows paragraph texts in one reusable modeless window. Afficher builds the window on first need,
 * hides its print button, converts the RTF into the browser's document and brings the window to
 * the front. The guarded pointer at file scope remembers it and turns null by itself once the
 * window is deleted.
 */
#include "texts/forms/FrmTexteCle.h"

#include "core/Ressources.h"
#include "texts/Rtf.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPointer<FrmTexteCle> g_courante;

}  // namespace

FrmTexteCle::FrmTexteCle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTexteCle"));
    // OK ends in accept, and a dialog closed that way is deleted too, so a later Afficher builds a
    // new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    rtfTexte = new QTextBrowser(this);
    rtfTexte->setObjectName(QStringLiteral("rtfTexte"));
    rtfTexte->setReadOnly(true);
    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    CmdPrint = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->hide();
    connect(CmdPrint, &QPushButton::clicked, this, &FrmTexteCle::Imprimer);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdOk);
    boutons->addStretch();
    boutons->addWidget(CmdPrint);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rtfTexte, 1);
    l->addLayout(boutons);
    resize(560, 420);
}

FrmTexteCle* FrmTexteCle::Afficher(const QString& titre, const QString& rtf)
{
    if (!g_courante) g_courante = new FrmTexteCle(FenetreParenteDialogue());
    FrmTexteCle* f = g_courante;
    // Undoes what the previous text allowed; a caller that permits printing calls
    // AutoriserImpression(true) after Afficher returns.
    f->AutoriserImpression(false);
    f->setWindowTitle(titre);
    GestionRTF::RtfVersDocument(rtf, *f->rtfTexte->document());
    f->show();
    f->raise();
    return f;
}

FrmTexteCle* FrmTexteCle::Courante() { return g_courante; }

void FrmTexteCle::AutoriserImpression(bool oui) { CmdPrint->setVisible(oui); }
