// Positions of the chart points of a slot.
#include "astro/AutresCalAstronomie.h"
#include "astro/LuneBas.h"
#include "astro/MomentTheme.h"
#include "test_positions_fixture.h"

#include <cmath>

namespace essai_positions {

using namespace test_positions;

class Positions : public PositionsTest {};

TEST_F(Positions, ApparentSun1992October13)
{
    // 1992 October 13, 0h TD: apparent longitude 199 deg 54' 21.8" (textbook, full theory).
    // Mean elements with the corrections and the short nutation: within 15".
    Calculer(2448908.5 - 2451545.0, 0);
    EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][0]), 199 + 54 / 60.0 + 21.8 / 3600, 15.0 / 3600);
    EXPECT_EQ(LongitudePoint[0][0], LongitudeTropicalePoint[0][0]);
    EXPECT_NEAR(DistancePoint[0][0], 0.99760775, 2e-4);
    const double vitesse = Degres(VitessePoint[0][0]);
    Calculer(2448908.5 - 2451545.0 + 0.5, 0);
    const double apres = Degres(LongitudePoint[0][0]);
    Calculer(2448908.5 - 2451545.0 - 0.5, 0);
    EXPECT_NEAR(vitesse, apres - Degres(LongitudePoint[0][0]), 0.0005);
    EXPECT_EQ(EtatPointSlot[0][0], 0);
}

TEST_F(Positions, TropicalFullRunIsApparent)
{
    const double jour = 2448724.5 - 2451545.0;
    Calculer(jour, -1);
    EXPECT_EQ(AyanamsaCourant, 0);
    const double nutation = NutationSlot[0];
    EXPECT_NE(nutation, 0);
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18}) {
        EXPECT_EQ(LongitudePoint[0][p], LongitudeTropicalePoint[0][p]) << p;
        EXPECT_NE(VitessePoint[0][p], 360000.0f) << p;
    }
    // The Moon of the textbook date with the nutation of the date (+16.6" that day).
    EXPECT_NEAR(Degres(LongitudePoint[0][1]), 133.162655 + 16.595 / 3600, 0.001);
    // The vernal point of a tropical chart is 0; the south node is opposite the north node.
    EXPECT_EQ(LongitudePoint[0][17], 0);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][13]), Degres(LongitudePoint[0][12]) + 180), 0, 1e-9);
    EXPECT_EQ(VitessePoint[0][13], VitessePoint[0][12]);
    // Without asteroid files Chiron and Ceres have no position.
    for (int p : {10, 11}) {
        EXPECT_EQ(EtatPointSlot[0][p], 2) << p;
        EXPECT_EQ(VitessePoint[0][p], 360000.0f) << p;
    }
}

TEST_F(Positions, MoonAloneIsApparentToo)
{
    const double jour = 2448724.5 - 2451545.0;
    Calculer(jour, -1);
    const double complet = LongitudePoint[0][1];
    JourCalculSoleil = -2451545.0;
    NutationSlot[0] = 0;
    Calculer(jour, 1);
    EXPECT_NEAR(LongitudePoint[0][1], complet, 1e-9);
}

TEST_F(Positions, SiderealVernalPointAndOffsets)
{
    OptInt[6] = 4;   // Lahiri
    const double jour = 5000;
    Calculer(jour, -1);
    const double ayanamsa = AyanamsaSlot[0];
    EXPECT_NEAR(AyanamsaCourant, ayanamsa, 1e-7);
    for (int p : {0, 1, 4}) {
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][p]), Degres(LongitudeTropicalePoint[0][p] - ayanamsa)), 0,
                    1e-6);
    }
    // Point 17: minus the offset, plus the nutation.
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][17]), Degres(NutationSlot[0] - ayanamsa)), 0, 1e-6);
}

TEST_F(Positions, ChironFromElementsOnlyWhenTheSeriesAreAsked)
{
    ElementsOsculateurs.DemiGrandAxe[10] = 13.7;
    ElementsOsculateurs.Excentricite[10] = 0.38;
    ElementsOsculateurs.Inclinaison[10] = 6.9 * kDeg;
    Calculer(0, 10, 0);
    EXPECT_EQ(EtatPointSlot[0][10], 2);   // no asteroid files: cleared
    Calculer(0, 10, 1);
    EXPECT_EQ(EtatPointSlot[0][10], 0);
    EXPECT_NE(VitessePoint[0][10], 360000.0f);
    EXPECT_GT(DistancePoint[0][10], 7.0f);
    Calculer(-54787.5, 10, 1);   // 1850
    EXPECT_EQ(EtatPointSlot[0][10], 2);
}

TEST_F(Positions, HeliocentricChartHoldsTheEarth)
{
    const double jour = -2636.5;
    Calculer(jour, 0);
    const double soleil = LongitudeTropicalePoint[0][0];
    const float distance = DistancePoint[0][0];
    CentreSlot[0] = 1;
    JourCalculSoleil = -2451545.0;
    Calculer(jour, 0);
    EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[0][0]), Degres(soleil) + 180), 0, 1e-9);
    EXPECT_FLOAT_EQ(DistancePoint[0][0], distance);
    // Mars seen from the Sun: its heliocentric distance is 1.38 to 1.67 AU.
    Calculer(jour, 4);
    EXPECT_GT(DistancePoint[0][4], 1.38f);
    EXPECT_LT(DistancePoint[0][4], 1.67f);
}

TEST_F(Positions, DeltaTMovesTheWorkingDate)
{
    OptInt[31] = 1;
    Calculer(0, 0);
    EXPECT_NEAR(DeltaTSlot[0] * 86400, 64, 1.5);
    const double avec = LongitudePoint[0][0];
    OptInt[31] = 0;
    JourCalculSoleil = -2451545.0;
    Calculer(0, 0);
    EXPECT_EQ(DeltaTSlot[0], 0);
    // 64 s of the Sun's motion is about 2.7".
    EXPECT_NEAR(Degres(avec - LongitudePoint[0][0]) * 3600, 2.7, 0.3);
}

TEST_F(Positions, UserPointFromItsText)
{
    DefinitionPointUtilisateur = QStringLiteral("G,2451545,100,36000");
    Calculer(0, 23);
    EXPECT_NEAR(Degres(LongitudePoint[0][23] - NutationSlot[0]), 100, 1e-6);   // made apparent
    // No comma in the text: nothing is done.
    LongitudePoint[0][23] = 9;
    DefinitionPointUtilisateur = QStringLiteral("nothing");
    Calculer(0, 23);
    EXPECT_EQ(LongitudePoint[0][23], 9);
}

TEST_F(Positions, EphemerisPointTest)
{
    EtatPointSlot[0][5] = 4;
    EtatPointSlot[0][6] = 0;
    EXPECT_TRUE(CANEW::EstPointEphemeride(0));
    EXPECT_TRUE(CANEW::EstPointEphemeride(20));
    EXPECT_TRUE(CANEW::EstPointEphemeride(5));
    EXPECT_FALSE(CANEW::EstPointEphemeride(6));
    EXPECT_FALSE(CANEW::EstPointEphemeride(47));
    CodeDemarrage = 61;
    EXPECT_TRUE(CANEW::EstPointEphemeride(6));
}

TEST_F(Positions, NodeAndBlackMoonPointsOfTheConfigurablePoints)
{
    JourJulienSlot[1] = -3000;
    SlotCourant = 1;
    AutresCalAstronomie::CalculerNoeudsLune(1, 79, 30);
    AutresCalAstronomie::CalculerNoeudsLune(1, 85, 31);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[1][31]), Degres(LongitudePoint[1][30]) + 180), 0, 1e-9);
    AutresCalAstronomie::CalculerNoeudsLune(1, 80, 32);
    EXPECT_EQ(VitessePoint[1][32], -0.00092422f);
    AutresCalAstronomie::CalculerLuneNoire(1, 82, 33);
    AutresCalAstronomie::CalculerLuneNoire(1, 88, 34);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[1][34]), Degres(LongitudePoint[1][33]) + 180), 0, 1e-9);
    EXPECT_EQ(VitessePoint[1][33], 0.0019444f);
    EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[1][33]),
                            Degres(LuneBas::CalculerApogeeMoyen(-3000) + NutationSlot[1])), 0, 1e-6);
    EXPECT_EQ(SlotCourant, 1);
}

TEST_F(Positions, EquationOfTimeAtNoon)
{
    JourJulienSlot[0] = -0.3;
    double dec1 = 0, dec2 = 0;
    const float e1 = AutresCalAstronomie::CalculerEquationDuTemps(true, dec1);
    JourJulienSlot[0] = 0.3;
    const float e2 = AutresCalAstronomie::CalculerEquationDuTemps(true, dec2);
    EXPECT_FLOAT_EQ(e1, e2);
    EXPECT_EQ(EquationTempsSlot[0], e2);
    // 2000 January 1 at noon: the true Sun's right ascension leads the mean Sun's by 3 min
    // 16 s of time (0.82 degree); declination -23.0 degrees.
    EXPECT_NEAR(e1, 0.82, 0.02);
    EXPECT_NEAR(Degres(dec1), -23.03, 0.05);
}

TEST_F(Positions, EquationOfTimeOfADayAwayFromJ2000)
{
    // 1965 March 15 at 13h30 UT (JD 2438835.0625). The almanac gives the equation of time as
    // -8 min 58 s (the sundial slow): here it is the true Sun's right ascension less the mean
    // Sun's, +8 min 58 s of time, +2.24 degrees; the Sun's declination is -2.08 degrees.
    struct Cas {
        double jour;
        double equation, declinaison;   // degrees
    };
    const Cas cas[] = {{2438835.0625 - 2451545.0, 2.243, -2.082},
                       // 1965 November 3, 0h UT: the sundial 16 min 24 s fast, the largest lead.
                       {2439067.5 - 2451545.0, -4.105, -14.93}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        for (const int16_t slot : {int16_t(0), int16_t(2)}) {
            SlotCourant = slot;
            JourJulienSlot[slot] = c.jour;
            double declinaison = 0;
            const float e = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
            EXPECT_NEAR(e, c.equation, 0.02) << "slot " << slot;
            EXPECT_NEAR(Degres(declinaison), c.declinaison, 0.05) << "slot " << slot;
            EXPECT_EQ(EquationTempsSlot[slot], e);
        }
    }
    SlotCourant = 0;
}

TEST_F(Positions, LunationPointOfAnotherDate)
{
    // A lunation search that finds the full Moon two days after the day asked.
    AutresCalAstronomie::Services services;
    services.ChercherLunaison = [](double angle, double) { return angle == 180 ? 2.0 : 1.0; };
    AutresCalAstronomie::InstallerServices(services);
    LongitudePoint[2][0] = 0.5;
    LongitudePoint[2][1] = 0.7;
    double jour = 0;
    AutresCalAstronomie::CalculerPointAutreDate(100, 0, 31, 35, jour);
    EXPECT_EQ(jour, 102);
    EXPECT_EQ(SlotCourant, 0);
    // The Moon of day 102 went into point 35 of slot 0; slot 2's Sun and Moon are put back.
    SlotCourant = 3;
    Calculer(102, 1);
    EXPECT_NEAR(LongitudePoint[0][35], LongitudePoint[3][1], 1e-9);
    EXPECT_EQ(LongitudePoint[2][0], 0.5);
    EXPECT_EQ(LongitudePoint[2][1], 0.7);
    // A code that names no lunation leaves the day at Julian day 0.
    AutresCalAstronomie::CalculerPointAutreDate(100, 0, 77, 35, jour);
    EXPECT_EQ(jour, -2451545.0);
    AutresCalAstronomie::InstallerServices({});
    SlotCourant = 0;
}

}  // namespace essai_positions
