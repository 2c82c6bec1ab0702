#include "windows/FenetreArret.h"

#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/FCFenetres.h"
#include "shell/Attente.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<FrmEsc> g_courante;

}  // namespace

FrmEsc::FrmEsc(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmEsc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Messages::TitreProgramme);
    auto* disposition = new QVBoxLayout(this);
    m_bouton = new QPushButton(Ressources::Texte(1074), this);
    m_bouton->setObjectName(QStringLiteral("ButEsc"));
    m_bouton->setDefault(true);
    disposition->addWidget(m_bouton);
    connect(m_bouton, &QPushButton::clicked, this, &FrmEsc::Arreter);
}

void FrmEsc::Arreter()
{
    // The run stops at its next look at the request; meanwhile a printout is discarded (the
    // enabling does it in output mode 7), the windows take input again at once, and the stop
    // window and the busy strip go.
    FlagAbandon = true;
    AS::ActiverFenetres(true);
    FenetreArret::Afficher(nullptr, false);
    if (Attente::Services.FermerAttente) Attente::Services.FermerAttente();
}

void FrmEsc::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Arreter();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace FenetreArret {

void Afficher(QWidget* principale, bool visible)
{
    if (!visible) {
        FC::DefinirFenetreArret(nullptr);
        if (g_courante) g_courante->close();
        g_courante = nullptr;
        return;
    }
    if (!g_courante) g_courante = new FrmEsc(principale);
    FC::DefinirFenetreArret(g_courante);
    g_courante->show();
    g_courante->raise();
    g_courante->activateWindow();
    g_courante->Bouton()->setFocus();
}

FrmEsc* Courante() { return g_courante; }

}  // namespace FenetreArret
