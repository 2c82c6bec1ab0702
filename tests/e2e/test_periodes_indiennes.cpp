// The Indian periods on the user's road: a natal chart, then "Périodes Indiennes" from the menu bar,
// its dialog (Cancel stops, OK shows the table of the Vimshottari periods with their dates).

#include "ProgrammeEssai.h"
#include "astro/Symboliques.h"
#include "core/FC.h"
#include "drawing/GeometrieRoue.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmPeriodesIndiennes.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// 15 March 1965, 14:30 in Paris (UT+1).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

const GrilleTableau* GrilleCourante()
{
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    return f ? &f->Modele().grille() : nullptr;
}

class PeriodesIndiennes : public ProgrammeEssai {};

// The Moon of the chart, 149.13882 degrees in the tropical zodiac (astronomy-engine 2.1.19,
// EclipticGeoMoon at 1965-03-15 13:30 UT), stands 18.541 % into Purva Phalguni (146 deg 40' to
// 160 deg), the Sun's nakshatra: 4.8875 years of the Sun's 6 remain at birth. Worked by hand with
// the Vimshottari years (Brihat Parasara Hora Sastra, ch. 46) and years of 365.25 days: the Sun's
// period began on 3 Feb 1964; its sub-periods of Mars (21 Nov 1964), Rahu (29 Mar 1965), Saturn
// (10 Dec 1966) and Mercury (22 Nov 1967) follow; the Moon's period starts on 2 Feb 1970, Mars's
// on 3 Feb 1980 and Venus's, the last, on 3 Feb 2064. The sub-periods of the Sun and the Moon,
// over before the birth, are left out.
TEST_F(PeriodesIndiennes, TheVimshottariPeriodsOfTheChartAfterTheirDialog)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            QAction* periodes = nullptr;
            for (QAction* a : fenetre.menuBar()->findChildren<QAction*>())
                if (a->data().toInt() == 122 && !a->isSeparator()) periodes = a;
            ASSERT_NE(periodes, nullptr);
            ASSERT_TRUE(periodes->isEnabled());
            OptInt[24] = 7;   // not 1: years of 365 days
            OptInt[32] = 0;
            const auto longitudes = LongitudePoint;
            bool vu = false;
            QString titre;
            auto repondre = [&](bool ok) {
                QTimer::singleShot(0, [&, ok] {
                    auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget());
                    if (!f) return;
                    vu = true;
                    titre = f->windowTitle();
                    EXPECT_TRUE(f->Chx365->isChecked());
                    EXPECT_FALSE(f->Cas32->isChecked());
                    f->Cas32->setChecked(true);
                    (ok ? f->CmdOk : f->CmdCan)->click();
                });
            };
            // Cancel: no table, the options as they were.
            const int fenetres = FenetresTableau::NombreOuvertes();
            repondre(false);
            periodes->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(vu);
            EXPECT_EQ(titre, QString::fromUtf8("Astrologie de l'Inde : Périodes ou Dasas"));
            EXPECT_EQ(FenetresTableau::NombreOuvertes(), fenetres);
            EXPECT_EQ(OptInt[24], 7);
            EXPECT_EQ(OptInt[32], 0);

            // OK with the sub-periods only, then the table.
            vu = false;
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget());
                if (!f) return;
                vu = true;
                f->CmdOk->click();
            });
            periodes->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(vu);
            EXPECT_EQ(OptInt[24], 0);
            EXPECT_EQ(OptInt[32], 0);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Période :"));
            for (size_t i = 1; i <= 9; ++i) EXPECT_EQ(g->texte(0, i), QString::number(i));
            EXPECT_EQ(g->texte(1, 4), QStringLiteral("Balance ="));
            EXPECT_EQ(g->texte(1, 5), QStringLiteral("Soleil"));
            // 4.88753 years: 4 years, 10.650 months, the last 0.650 of a month of 30 days 19.5 days.
            EXPECT_EQ(g->texte(1, 6), QStringLiteral("004a 10m 20j"));
            EXPECT_EQ(g->texte(2, 0), QStringLiteral("Soleil"));
            EXPECT_EQ(g->texte(2, 1), QStringLiteral("Mars : 21.Nov.1964"));
            EXPECT_EQ(g->texte(2, 2), QStringLiteral("Noeud Lune Vrai : 29.Mar.1965"));
            EXPECT_EQ(g->texte(2, 4), QString::fromUtf8("Saturne : 10.Déc.1966"));
            EXPECT_EQ(g->texte(2, 5), QStringLiteral("Mercure : 22.Nov.1967"));
            EXPECT_EQ(g->texte(3, 0), QStringLiteral("Lune"));
            EXPECT_EQ(g->texte(3, 1), QString::fromUtf8("Lune : 02.Fév.1970"));
            EXPECT_EQ(g->texte(4, 1), QString::fromUtf8("Mars : 03.Fév.1980"));
            EXPECT_EQ(g->texte(10, 1), QString::fromUtf8("Vénus : 03.Fév.2064"));
            // The chart as it was.
            EXPECT_EQ(LongitudePoint, longitudes);
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The program's start-up gives the lower layers the Indian rules: the harmonic and divisional
// longitudes of the directed and divisional charts (a factor of 1.5 at 359 degrees is 538.5, that is
// 178.5 degrees; the navamsa of 10 Aries is 0 Cancer), the lord of each nakshatra of the Indian wheel
// (Aswini Ketu, Bharani Venus, Krittika the Sun: points 13, 3, 0) and the divisions of the grid of
// twenty divisional charts (the 13th is the shodasamsa, D16; the 20th the shashtiamsa, D60).
TEST_F(PeriodesIndiennes, TheStartUpGivesTheWheelAndTheChartsTheIndianRules)
{
    Executer([&](FrmPelwick&) {
        const auto inversion = InversionSignesSlot;
        InversionSignesSlot = {};
        float facteur = 1.5f;
        EXPECT_NEAR(Symboliques::GetAngleAffichage(facteur, 359 * FC::Degre) / FC::Degre, 178.5, 1e-9);
        facteur = 9;
        EXPECT_NEAR(Symboliques::GetAngleAffichage(facteur, 10 * FC::Degre) / FC::Degre, 90, 1e-9);
        InversionSignesSlot = inversion;
        ASSERT_TRUE(ServicesRoue.SigneVersPoint);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(0), 13);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(1), 3);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(2), 0);
        ASSERT_TRUE(ServicesRoue.TypeCarteIndienne);
        EXPECT_EQ(ServicesRoue.TypeCarteIndienne(13), 16);
        EXPECT_EQ(ServicesRoue.TypeCarteIndienne(20), 60);
    });
}

}  // namespace
