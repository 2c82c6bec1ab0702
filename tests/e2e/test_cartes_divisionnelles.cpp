// Divisional charts on the user's road: a chart computed with the divisional factor that the chart
// dialog chooses takes the vargas of its positions and equal houses from its new Ascendant; the
// Indian table of that chart still reads the chart itself; the grid of the twenty divisional
// charts ("Shodashvargas" from the menu bar) draws each chart by its vargas and leaves the chart
// as it was.

#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Roue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "techniques/Indien.h"

#include <QAction>
#include <QMenuBar>

#include <cmath>

namespace essai_divisionnelles {

// 15 March 1965, 14:30 in Paris (UT+1), in Lahiri's zodiac: the Ascendant 104.32 (Cancer 14.3),
// the Sun 331.38 (Pisces 1.4), the Moon 125.76 (Leo 5.8) (astronomy-engine 2.1.19, Lahiri 23.3756
// degrees: tests/techniques/data/references_ashtakavarga.mjs).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

QAction* ActionDuMenu(FrmPelwick& fenetre, int commande)
{
    for (QAction* a : fenetre.menuBar()->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

double Degres(double radians) { return radians / FC::Degre; }

int Signe(double radians) { return int(std::floor(FC::NormaliserDeuxPi(radians) / (30 * FC::Degre))); }

// Difference of two angles in degrees, in (-180, 180].
double Ecart(double a, double b) { return std::remainder(a - b, 360.0); }

class CartesDivisionnelles : public ProgrammeEssai {};

// The navamsa (D9) chosen as the divisional factor of the chart, through the chart calculation
// that the start-up installs: every position is its navamsa (Brihat Parashara Hora Shastra ch. 6:
// the ninths of fire signs count from Aries, of earth signs from Capricorn, of air signs from
// Libra, of water signs from Cancer): the Ascendant 14.3 Cancer in Scorpio, the Sun 1.4 Pisces in
// Cancer, the Moon 5.8 Leo in Taurus. The Placidus houses become equal houses from the navamsa
// Ascendant. A factor of 1, -1 or 0 leaves the chart as it is; the Indian table (90) of a chart
// with the navamsa factor shows the chart itself and gives the factor back.
TEST_F(CartesDivisionnelles, TheNavamsaFactorGivesTheVargasOfTheChartAndEqualHouses)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;   // Lahiri
            OptInt[1] = 0;   // Placidus
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            const auto natal = LongitudePoint[0];
            const auto tropical = LongitudeTropicalePoint[0];
            ASSERT_EQ(Signe(natal[20]), 3);
            ASSERT_EQ(Signe(natal[0]), 11);
            ASSERT_EQ(Signe(natal[1]), 4);
            // The description of the Moon on the Indian wheels: 125.763 is 5.763 degrees into Magha,
            // Ketu's nakshatra, whose subs from Ketu last 7/9, 20/9, 6/9, 10/9, 7/9 and 18/9 degrees:
            // 5.556 to 7.556 is Rahu's.
            ASSERT_TRUE(Visual::ServicesDescriptions.MaisonLunaire);
            EXPECT_EQ(Visual::ServicesDescriptions.MaisonLunaire(1, 0),
                      QStringLiteral("Magha (Noeud Sud/Noeud Lune Vrai)"));

            const auto calculer = [](float facteur) {
                FacteurDivisionnel = facteur;
                SlotCourant = 0;
                ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
            };
            for (const float neutre : {1.0f, -1.0f, 0.0f}) {
                calculer(neutre);
                for (size_t p : {0u, 1u, 2u, 19u, 20u}) EXPECT_NEAR(LongitudePoint[0][p], natal[p], 1e-12) << neutre;
            }

            calculer(9);
            EXPECT_EQ(Signe(LongitudePoint[0][20]), 7);   // Scorpio
            EXPECT_EQ(Signe(LongitudePoint[0][0]), 3);    // Cancer
            EXPECT_EQ(Signe(LongitudePoint[0][1]), 1);    // Taurus
            for (size_t p = 0; p <= 9; ++p) {
                EXPECT_NEAR(Degres(LongitudePoint[0][p]), HI::LongitudeVarga(Degres(natal[p]), 9), 1e-9) << p;
                // The tropical longitude keeps the chart's sidereal offset.
                EXPECT_NEAR(Ecart(Degres(LongitudeTropicalePoint[0][p] - LongitudePoint[0][p]),
                                  Degres(tropical[0] - natal[0])), 0, 1e-9) << p;
            }
            // The chart's own Sun stays known in slot 3.
            EXPECT_NEAR(LongitudeTropicalePoint[3][0], tropical[0], 1e-12);
            // Equal houses from the navamsa Ascendant.
            EXPECT_NEAR(Ecart(Degres(CuspesTropicalesSlot[0][0]), Degres(LongitudeTropicalePoint[0][20])), 0, 1e-9);
            for (size_t m = 1; m < 12; ++m)
                EXPECT_NEAR(
                    Ecart(Degres(CuspesTropicalesSlot[0][m]), Degres(CuspesTropicalesSlot[0][0]) + 30.0 * double(m)), 0,
                    1e-6)
                    << m;

            // The Indian table of that chart: the chart itself, the factor given back.
            QAction* inde = ActionDuMenu(fenetre, 90);
            ASSERT_NE(inde, nullptr);
            inde->trigger();
            QApplication::processEvents();
            FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(f, nullptr);
            const GrilleTableau& g = f->Modele().grille();
            EXPECT_EQ(g.texte(8, 2), QStringLiteral("Can"));
            EXPECT_EQ(g.texte(8, 10), QStringLiteral("Sco"));
            EXPECT_EQ(g.texte(9, 2), QStringLiteral("Poi"));
            EXPECT_EQ(FacteurDivisionnel, 9.0f);
            calculer(0);
            for (size_t p : {0u, 1u, 20u}) EXPECT_NEAR(LongitudePoint[0][p], natal[p], 1e-12);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The grid of the twenty divisional charts (command 589) from the menu bar: each chart is
// computed by its varga; the last one drawn, the shashtiamsa (D60), places the Sun of 1.38 Pisces
// in the third sixtieth of Pisces, counted from Pisces itself: Taurus (Brihat Parashara Hora Shastra
// ch. 6), at 30 + 60 x 0.38 = 52.8 degrees. The chart is the chart itself afterwards and the
// factor is back to none.
TEST_F(CartesDivisionnelles, TheTwentyDivisionalChartsAreDrawnByTheirVargas)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            const auto natal = LongitudePoint[0];
            QAction* grille = ActionDuMenu(fenetre, 589);
            ASSERT_NE(grille, nullptr);
            ASSERT_TRUE(grille->isEnabled());
            grille->trigger();
            QApplication::processEvents();
            EXPECT_EQ(CommandeFenetre, 589);
            EXPECT_EQ(TypeDessinCarte, 11);
            const double soleil = Degres(natal[0]);
            const double attendu = 30.0 + 60.0 * (soleil - 330.0 - 1.0);
            EXPECT_NEAR(Degres(GRP::PositionsTri[0]), attendu, 1e-6);
            EXPECT_NEAR(Degres(GRP::PositionsTri[0]), HI::LongitudeVarga(soleil, 60), 1e-9);
            EXPECT_EQ(FacteurDivisionnel, 0.0f);
            for (size_t p = 0; p <= 22; ++p) EXPECT_NEAR(LongitudePoint[0][p], natal[p], 1e-12) << p;
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The points the chart does not show are not computed with it: they keep what an earlier chart
// with every point shown left in the slot. The grid of the divisional charts leaves them as they
// were too, not turned into their vargas.
TEST_F(CartesDivisionnelles, TheGridLeavesThePointsTheChartDoesNotShowAsTheyWere)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;
            const QString selection = OptStr[10];
            ASSERT_EQ(selection.mid(15, 1), QStringLiteral("0"));   // point 15 is not shown
            OptStr[10] = QString(47, u'1');
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            OptStr[10] = selection;
            MontrerThemeNatal();
            const auto natal = LongitudePoint[0];
            const auto tropical = LongitudeTropicalePoint[0];
            ASSERT_NE(natal[15], 0.0);
            QAction* grille = ActionDuMenu(fenetre, 589);
            ASSERT_NE(grille, nullptr);
            grille->trigger();
            QApplication::processEvents();
            EXPECT_EQ(CommandeFenetre, 589);
            for (size_t p = 0; p < natal.size(); ++p) {
                EXPECT_EQ(LongitudePoint[0][p], natal[p]) << p;
                EXPECT_EQ(LongitudeTropicalePoint[0][p], tropical[p]) << p;
            }
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

}  // namespace essai_divisionnelles
