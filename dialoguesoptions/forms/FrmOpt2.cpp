#include "dialoguesoptions/forms/FrmOpt2.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmOpt2::FrmOpt2(QWidget* parent) : PageOptions(260, 0, parent)
{
    setObjectName(QStringLiteral("frmOpt2"));
    setWindowTitle(Texte(1995));
    m_etat = m_reference = PagePoints::Ouvrir();

    LibExplain = new QLabel(this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    Contenu()->addWidget(LibExplain);
    LibExplain->setVisible(false);
    Cad = new QGroupBox(Texte(4368) + SuffixeLibelle, this);
    Cad->setObjectName(QStringLiteral("Cad"));
    auto* grille = new QGridLayout(Cad);
    const int n = int(m_etat.lignes.size());
    const int parColonne = PagePoints::LignesParColonne(n);
    const int colonnes = parColonne > 0 ? (n + parColonne - 1) / parColonne : 0;
    // Headings: the points, then level 1 to 3 "show" and "with aspects".
    for (int c = 0; c < colonnes; ++c) {
        auto* titre = new QLabel(Texte(4369) + SuffixeLibelle, Cad);
        titre->setObjectName(QStringLiteral("LabPla(%1)").arg(c));
        grille->addWidget(titre, 0, c * 7);
        for (int k = 0; k < 6; ++k) {
            auto* l = new QLabel(Cad);
            l->setObjectName(QStringLiteral("Lab%1%2(%3)")
                                 .arg(k % 2 ? QStringLiteral("As") : QStringLiteral("Pl"))
                                 .arg(k / 2 + 1)
                                 .arg(c));
            grille->addWidget(l, 0, c * 7 + 1 + k);
        }
    }
    std::array<std::vector<QCheckBox*>*, 6> colonnesBoites{&ChkPl1, &ChkAs1, &ChkPl2, &ChkAs2, &ChkPl3, &ChkAs3};
    static const char* const noms[6] = {"ChkPl1", "ChkAs1", "ChkPl2", "ChkAs2", "ChkPl3", "ChkAs3"};
    for (int r = 0; r < n; ++r) {
        const int c = r / parColonne, ligne = r % parColonne + 1;
        const PagePoints::Ligne& l = m_etat.lignes[size_t(r)];
        for (int k = 0; k < 6; ++k) {
            auto* b = new QCheckBox(k == 0 ? GestionOptions::NomPoint(l.point) : QString(), Cad);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(noms[k])).arg(r));
            if (k == 0) {
                b->setProperty("Tag", QString::number(l.point));
                b->setLayoutDirection(Qt::RightToLeft);
            }
            grille->addWidget(b, ligne, c * 7 + k, 1, 1, k == 0 ? Qt::Alignment() : Qt::AlignCenter);
            colonnesBoites[size_t(k)]->push_back(b);
            const int niveau = k / 2;
            const bool aspects = k % 2 == 1;
            // Level 1: a click with Shift held makes a range (the press notes Shift).
            if (niveau == 0) b->installEventFilter(this);
            connect(b, &QCheckBox::clicked, this, [this, r, niveau, aspects](bool v) {
                if (Chargement()) return;
                if (niveau == 0) PagePoints::CliquerNiveau1(m_etat, m_plage, size_t(r), aspects, m_shift);
                else PagePoints::Cocher(m_etat, size_t(r), niveau, aspects, v);
                m_shift = false;
                Afficher();
            });
        }
    }
    Contenu()->addWidget(Cad);

    auto* boutons = new QHBoxLayout;
    CmdAxe = new QPushButton(this);
    CmdAxe->setObjectName(QStringLiteral("CmdAxe"));
    CmdDetails = new QPushButton(this);
    CmdDetails->setObjectName(QStringLiteral("CmdDetails"));
    CmdHarmo = new QPushButton(Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("1")}) +
                                   QStringLiteral("->") +
                                   Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("2")}) +
                                   u'+' + Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("3")}),
                               this);
    CmdHarmo->setObjectName(QStringLiteral("CmdHarmo"));
    for (QPushButton* b : {CmdAxe, CmdDetails, CmdHarmo}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    Contenu()->addLayout(boutons);
    connect(CmdDetails, &QPushButton::clicked, this, [this] {
        m_etat.etendu = !m_etat.etendu;
        AfficherNiveaux();
    });
    connect(CmdHarmo, &QPushButton::clicked, this, [this] {
        PagePoints::CopierNiveau1(m_etat);
        Afficher();
    });
    connect(CmdAxe, &QPushButton::clicked, this, [this] {
        const QString axes = PagePoints::AxesAvecAspects(m_etat);
        DialoguesOrbesFenetres::AfficherAxes(axes, this);
        DialogueAnnule = false;
    });

    Afficher();
    AfficherNiveaux();
    FinChargement();
    MajBoutonAxes();
    // A link of the techniques page asks for a point's display box.
    if (ZoneCommandeOptions == 4) {
        const int r = Ligne(PointDemandePage);
        if (r >= 0) ChkPl1[size_t(r)]->setFocus();
        ZoneCommandeOptions = 0;
    }
}

int FrmOpt2::Ligne(int16_t point) const
{
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        if (m_etat.lignes[r].point == point) return int(r);
    return -1;
}

QCheckBox* FrmOpt2::Boite(size_t ligne, int niveau, bool aspects) const
{
    const std::array<const std::vector<QCheckBox*>*, 6> c{&ChkPl1, &ChkAs1, &ChkPl2, &ChkAs2, &ChkPl3, &ChkAs3};
    return (*c[size_t(niveau * 2 + (aspects ? 1 : 0))])[ligne];
}

void FrmOpt2::Afficher()
{
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        for (int n = 0; n < 3; ++n) {
            Boite(r, n, false)->setChecked(m_etat.lignes[r].montrer[size_t(n)]);
            Boite(r, n, true)->setChecked(m_etat.lignes[r].aspects[size_t(n)]);
        }
    MajBoutonAxes();
}

void FrmOpt2::AfficherNiveaux()
{
    const bool e = m_etat.etendu;
    CmdDetails->setText(Texte(e ? 4370 : 4371));
    CmdDetails->setProperty("Tag", e ? QStringLiteral("1") : QStringLiteral("0"));
    CmdHarmo->setVisible(e);
    for (QLabel* l : Cad->findChildren<QLabel*>()) {
        const QString nom = l->objectName();
        if (nom.startsWith(QLatin1String("LabPla"))) continue;
        const bool aspects = nom.startsWith(QLatin1String("LabAs"));
        const int niveau = nom.mid(5, 1).toInt();
        if (!e) {
            l->setVisible(niveau == 1);
            l->setText(Texte(aspects ? 1997 : 1996) + SuffixeLibelle);
        } else {
            l->setVisible(true);
            l->setText(aspects ? Texte(2476) + QStringLiteral(" %1").arg(niveau)
                               : Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral(" %1").arg(niveau)}));
        }
    }
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        for (int n = 1; n < 3; ++n) {
            Boite(r, n, false)->setVisible(e);
            Boite(r, n, true)->setVisible(e);
        }
}

void FrmOpt2::MajBoutonAxes()
{
    if (Chargement()) return;
    const QString axes = PagePoints::AxesAvecAspects(m_etat);
    QString noms;
    for (int16_t axe = 0; axe < 5; ++axe) {
        if (axes[axe] != u'1') continue;
        int16_t option = 0, a = -1, b = -1;
        if (GestionOptions::ServicesOrbes.GetPointsAxe) GestionOptions::ServicesOrbes.GetPointsAxe(axe, option, a, b);
        if (a >= 0 && b >= 0) noms += AbrevsPoints[size_t(a + 13)].trimmed() + u' ';
    }
    CmdAxe->setVisible(axes.contains(u'1'));
    CmdAxe->setText(Ressources::TexteParametres(4139, {QStringLiteral("|1"), noms.trimmed()}) + QStringLiteral("..."));
}

bool FrmOpt2::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress)
        m_shift = static_cast<QMouseEvent*>(evenement)->modifiers() == Qt::ShiftModifier;
    return PageOptions::eventFilter(objet, evenement);
}

void FrmOpt2::Ecrire()
{
    PagePoints::Accepter(m_reference, m_etat);
    m_reference = m_etat;
}
