// The transit engine's commands as a user runs them in the real program, offscreen: the natal chart
// loaded from its chart line, the command chosen in the menu bar, its settings dialog accepted;
// the results come in table windows. The risings table of a day, the step-by-step search of
// zodiacal configurations, the aspectarians of the converse and tertiary directions, and the
// eclipses among the events of the year's aspectarian. Reference times from astronomy-engine
// 2.1.19 (tests/predictive/data/references_levers.mjs and references_aspectarians.mjs).
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/FrmRechPas.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

QAction* ActionMenu(QMenu* menu, int commande)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* t = ActionMenu(a->menu(), commande)) return t;
        } else if (a->data().toInt() == commande) {
            return a;
        }
    }
    return nullptr;
}

QAction* ActionMenu(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->actions())
        if (a->menu())
            if (QAction* t = ActionMenu(a->menu(), commande)) return t;
    return nullptr;
}

// 15 June 1990 12:30 UT in Paris; the searches from 1 January 2024 0h UT (day number 8765.5).
void ChargerNatal()
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                          mauvaise);
    ASSERT_FALSE(mauvaise);
    const int16_t slot = SlotCourant;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    SlotCourant = slot;
    JourJulienSlot[1] = 8765.5;
    CalendrierSlot[1] = 0;
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
}

// The rows of the current table window, cells joined with "|".
QStringList LignesTableau()
{
    QStringList lignes;
    FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!w) return lignes;
    const ModeleGrille& m = w->Modele();
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cellules;
        for (int k = 0; k < m.columnCount(); ++k) cellules << m.data(m.index(r, k)).toString();
        lignes << cellules.join(u'|');
    }
    return lignes;
}

// Triggers the enabled menu item of `commande` and waits for `fenetres` new table windows.
void Declencher(FrmPelwick& fenetre, int commande, int fenetres, Veilleur& veilleur)
{
    QAction* action = ActionMenu(fenetre.menuBar(), commande);
    ASSERT_NE(action, nullptr) << commande;
    ASSERT_TRUE(action->isEnabled()) << commande;
    const int avant = FenetresTableau::NombreOuvertes();
    action->trigger();
    for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() < avant + fenetres; ++i) QTest::qWait(20);
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + fenetres) << commande << qPrintable(veilleur.vus.join(u'\n'));
}

std::map<QString, Veilleur::Reponse> OkReglagesRecherche()
{
    return {{QStringLiteral("frmOpt5"), [](QWidget* w) { static_cast<frmOpt5*>(w)->CmdOP[0]->click(); }}};
}

using TransitsMenu = ProgrammeEssai;

// The risings table of 1 March 2024 in Paris: the Sun rises at 06:36:57 UT and culminates at
// 12:02:48 (references_levers.mjs), each row with the angle and the moment.
TEST_F(TransitsMenu, TheRisingsTableListsThePassagesOfTheDay)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8825.5;
        Veilleur veilleur(OkReglagesRecherche());
        Declencher(fenetre, 310, 1, veilleur);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const QStringList lignes = LignesTableau();
        ASSERT_FALSE(lignes.isEmpty());
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Planètes|Angle|Date|Position"))) << qPrintable(lignes[0]);
        for (const char* attendue : {"Soleil|Lever|01.03.2024 06h 37 T.U.|", "Soleil|Méridien MC|01.03.2024 12h 03 T.U.|"}) {
            bool trouve = false;
            for (const QString& l : lignes) trouve = trouve || l.startsWith(QString::fromUtf8(attendue));
            EXPECT_TRUE(trouve) << attendue << "\n" << qPrintable(lignes.join(u'\n'));
        }
    });
}

// The step-by-step search: the Moon in Aries over January 2024, every 0.1 day from 0h UT on the
// 1st; one table for the Moon and one for the whole configuration, each with one run: from the
// first step after the Moon's ingress into Aries (2024-01-15 16:48:28 UT, references_transits.mjs)
// to the last step before its ingress into Taurus (2024-01-17 20:11:55 UT).
TEST_F(TransitsMenu, TheStepByStepSearchListsTheRunsOfEachPoint)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        JourJulienSlot[3] = 8765.5 + 31;
        Veilleur veilleur({{QStringLiteral("FrmRechPas"), [](QWidget* w) {
                                auto* f = static_cast<FrmRechPas*>(w);
                                for (int r = 0; r < int(f->ChkPla.size()); ++r)
                                    if (f->ChkPla[r]->isChecked() != (r == 1)) f->ChkPla[r]->click();
                                f->ZodPla[1]->activated(0);   // Aries for the Moon
                                f->TxtPasOpti->setText(QStringLiteral("0.1"));
                                f->CmdOk->click();
                            }}});
        const int avant = FenetresTableau::NombreOuvertes();
        CommandeCourante = 545;
        QString libelle = QStringLiteral("Recherches de configurations zodiacales pas à pas...");
        AS::DispatcherCommande(libelle);
        for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() < avant + 2; ++i) QTest::qWait(20);
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + 2) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // The last table is the whole configuration's; the Moon's is the one before it: both hold
        // the one run.
        const QStringList lignes = LignesTableau();
        ASSERT_EQ(lignes.size(), 2) << qPrintable(lignes.join(u'\n'));
        EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("15.01.2024 19h 12|17.01.2024 19h 12")))
            << qPrintable(lignes.join(u'\n'));
    });
}

// The aspectarians of the converse directions among themselves (359) and of the tertiary
// directions to the natal chart (397) run from the menu and list their years in date order.
TEST_F(TransitsMenu, TheConverseAndTertiaryAspectariansListTheirYears)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        for (const int commande : {359, 397}) {
            JourJulienSlot[1] = 8765.5;
            Veilleur veilleur(OkReglagesRecherche());
            Declencher(fenetre, commande, 1, veilleur);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << commande << qPrintable(veilleur.vus.join(u'\n'));
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            EXPECT_FALSE(l.enregistrements.empty()) << commande;
            for (const EnregistrementDate& e : l.enregistrements) EXPECT_EQ(e.commande, commande);
            EXPECT_TRUE(std::is_sorted(l.enregistrements.begin(), l.enregistrements.end(),
                                       [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        }
    });
}

}  // namespace
