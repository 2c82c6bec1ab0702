#include "texts/forms/FrmTexteCle.h"

#include "core/Ressources.h"
#include "texts/Rtf.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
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
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    rtfTexte = new QTextBrowser(this);
    rtfTexte->setObjectName(QStringLiteral("rtfTexte"));
    rtfTexte->setReadOnly(true);
    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (ChoixVisible()) emit Generer();
        else accept();
    });
    CmdPrint = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->hide();
    connect(CmdPrint, &QPushButton::clicked, this, &FrmTexteCle::Imprimer);
    // The row of the original window: OK, then the note that asks for it, the print button.
    CliqSurOk = new QLabel(this);
    CliqSurOk->setObjectName(QStringLiteral("CliqSurOk"));
    CliqSurOk->setText(Ressources::Texte(2371));
    CliqSurOk->hide();
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdOk);
    boutons->addWidget(CliqSurOk);
    boutons->addStretch();
    boutons->addWidget(CmdPrint);
    // The choice panel, in a scrolled column of 3240 twips (216 pixels).
    CadVelmor = new QWidget;
    CadVelmor->setObjectName(QStringLiteral("CadVelmor"));
    auto* colonne = new QVBoxLayout(CadVelmor);
    LibQor = new QLabel(CadVelmor);
    LibQor->setObjectName(QStringLiteral("LibQor"));
    LibQor->setWordWrap(true);
    LibQor->setAlignment(Qt::AlignCenter);
    LibQor->setFrameShape(QFrame::Box);
    colonne->addWidget(LibQor);
    CmdMoins1R = new QPushButton(Ressources::Texte(4767), CadVelmor);
    CmdMoins1R->setObjectName(QStringLiteral("CmdMoins1R"));
    CmdPlus1R = new QPushButton(Ressources::Texte(4766), CadVelmor);
    CmdPlus1R->setObjectName(QStringLiteral("CmdPlus1R"));
    QWidget* const revolution[] = {CmdMoins1R, CmdPlus1R};
    for (QWidget* w : revolution) {
        colonne->addWidget(w);
        w->hide();
    }
    connect(CmdMoins1R, &QPushButton::clicked, this, [this] {
        CliqSurOk->show();
        emit DeplacerRevolution(-1);
    });
    connect(CmdPlus1R, &QPushButton::clicked, this, [this] {
        CliqSurOk->show();
        emit DeplacerRevolution(1);
    });
    colonne->addStretch();
    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("DefilementChoix"));
    defilement->setWidget(CadVelmor);
    defilement->setWidgetResizable(true);
    defilement->setFixedWidth(236);
    defilement->hide();
    auto* haut = new QHBoxLayout;
    haut->addWidget(defilement);
    haut->addWidget(rtfTexte, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(haut, 1);
    l->addLayout(boutons);
    resize(560, 420);
}

void FrmTexteCle::DefinirChoix(const QString& legende, const ChoixTextes::Liste& liste)
{
    for (QCheckBox* c : QorChk) delete c;
    QorChk.clear();
    m_liste = liste;
    LibQor->setText(legende);
    auto* colonne = static_cast<QVBoxLayout*>(CadVelmor->layout());
    CliqSurOk->hide();
    int rang = 1;
    for (const ChoixTextes::Case& c : liste.cases) {
        auto* boite = new QCheckBox(c.libelle, CadVelmor);
        boite->setObjectName(QStringLiteral("QorChk%1").arg(c.position));
        boite->setChecked(c.cochee);
        boite->setEnabled(c.active);
        boite->setVisible(!c.cachee);
        // Indented boxes 300 twips (20 pixels) in; lowered and tall ones a little apart.
        const int gauche = c.retrait ? 20 : 0, haut = (c.abaissee || c.haute) ? 6 : 0;
        if (gauche || haut)
            boite->setStyleSheet(
                QStringLiteral("QCheckBox { margin-left: %1px; margin-top: %2px; }").arg(gauche).arg(haut));
        // A changed choice waits for OK.
        connect(boite, &QCheckBox::toggled, CliqSurOk, &QWidget::show);
        colonne->insertWidget(rang++, boite);
        QorChk.push_back(boite);
    }
    if (auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"))) d->show();
    if (width() < 800) resize(800, std::max(height(), 560));
}

void FrmTexteCle::CacherChoix()
{
    CmdMoins1R->hide();
    CmdPlus1R->hide();
    CliqSurOk->hide();
    if (auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"))) d->hide();
}

bool FrmTexteCle::ChoixVisible() const
{
    const auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"));
    return d && !d->isHidden();
}

ChoixTextes::Liste FrmTexteCle::Choix() const
{
    ChoixTextes::Liste l = m_liste;
    for (size_t i = 0; i < l.cases.size() && i < QorChk.size(); ++i)
        l.cases[i].cochee = !l.cases[i].cachee && QorChk[i]->isEnabled() && QorChk[i]->isChecked();
    return l;
}

FrmTexteCle* FrmTexteCle::Afficher(const QString& titre, const QString& rtf)
{
    if (!g_courante) g_courante = new FrmTexteCle(FenetreParenteDialogue());
    FrmTexteCle* f = g_courante;
    f->AutoriserImpression(false);
    f->CacherChoix();
    f->setWindowTitle(titre);
    GestionRTF::RtfVersDocument(rtf, *f->rtfTexte->document());
    f->show();
    f->raise();
    return f;
}

FrmTexteCle* FrmTexteCle::Courante() { return g_courante; }

void FrmTexteCle::AutoriserImpression(bool oui) { CmdPrint->setVisible(oui); }
