// The chart moment, the sidereal zodiacs and the Black Sun and galactic points.
#include "astro/MomentTheme.h"
#include "astro/Precession.h"
#include "test_positions_fixture.h"

#include <cmath>

namespace essai_moment {

using namespace test_positions;

class Moment : public PositionsTest {};

TEST_F(Moment, OffsetsAtJ2000)
{
    struct Cas { int16_t code; double degres; };
    const Cas cas[] = {{2, 29.69945}, {3, 24.74028}, {4, 23.85695}, {5, 27.80945}, {6, 22.41084},
                       {7, 20.91251}, {8, 22.73806}, {9, 22.9716667}, {10, 22.25865}, {11, 24.85695},
                       {12, 22.98908611}, {0, 0}, {13, 0}};
    for (const Cas& c : cas) {
        int16_t z = c.code;
        EXPECT_NEAR(CANEW::GetAyanamsaBase(z) / kDeg, c.degres, 1e-9) << c.code;
    }
    CodeDemarrage = 351;
    int16_t z = 9;
    EXPECT_NEAR(CANEW::GetAyanamsaBase(z) / kDeg, 22.84028, 1e-9);
    OptReel[72] = 24;
    z = 1;
    EXPECT_NEAR(CANEW::GetAyanamsaBase(z) / kDeg, 24, 1e-12);
    // -2 takes the zodiac option and hands it back.
    OptInt[6] = 3;
    z = -2;
    EXPECT_NEAR(CANEW::GetAyanamsaBase(z) / kDeg, 24.74028, 1e-9);
    EXPECT_EQ(z, 3);
}

TEST_F(Moment, LahiriAtJ2000AndNutationOption)
{
    OptInt[6] = 4;
    CANEW::PreparerDateTheme(0);
    EXPECT_NEAR(AyanamsaSlot[0] / kDeg, 23.85695, 1e-5);
    EXPECT_NEAR(AyanamsaCourant, AyanamsaSlot[0], 1e-12);
    OptInt[81] = 1;
    CANEW::PreparerDateTheme(0);
    EXPECT_NEAR(AyanamsaCourant, static_cast<double>(AyanamsaSlot[0]) + NutationSlot[0], 1e-12);
    EXPECT_NE(NutationSlot[0], 0);
    // Later dates add the precession since J2000: about 50.29" a year.
    OptInt[81] = 0;
    CANEW::PreparerDateTheme(36525);
    EXPECT_NEAR(AyanamsaSlot[0] / kDeg - 23.85695, 5029.1 / 3600, 0.01);
}

TEST_F(Moment, TropicalSlotHasNoOffsetInForce)
{
    AyanamsaCourant = 0.3;
    CANEW::PreparerDateTheme(5000);
    EXPECT_EQ(AyanamsaCourant, 0);
    EXPECT_NE(ObliquiteSlot[0], 0);
}

TEST_F(Moment, PrecessionCorrectedZodiac)
{
    OptInt[6] = -1;
    JourJulienSlot[0] = -12000;
    CANEW::PreparerDateTheme(-12000);
    EXPECT_NEAR(AyanamsaSlot[0], 0, 1e-9);
    EXPECT_FALSE(ChargementDialogue);
    // Ten years later the offset is the precession of those ten years.
    CANEW::PreparerDateTheme(-12000 + 3652.4219647);
    EXPECT_NEAR(AyanamsaSlot[0] / kDeg * 3600, 502.9, 1.0);
    // While the dialog flag is set the zero point is 0.
    ChargementDialogue = true;
    EXPECT_EQ(CANEW::GetZeroSideral(0), 0);
}

TEST_F(Moment, PredictiveCommandsTakeThePredictiveZodiac)
{
    for (int16_t c : {72, 74, 83, 86, 104, 313}) EXPECT_TRUE(CANEW::EstCommandePrevisionnelle(c)) << c;
    EXPECT_FALSE(CANEW::EstCommandePrevisionnelle(73));
    OptInt[6] = 4;
    OptInt[167] = 3;
    CommandeBaseFenetre = 72;
    ZodiaquesNiveaux[1] = 3;
    EXPECT_NEAR(CANEW::GetZeroSideral(1) / kDeg, 24.74028, 1e-9);
    ZodiaquesNiveaux[1] = -2;   // no predictive zodiac chosen: the chart's own
    EXPECT_NEAR(CANEW::GetZeroSideral(1) / kDeg, 23.85695, 1e-9);
}

TEST_F(Moment, OffsetText)
{
    const QString t = CANEW::GetAyanamsaTexte(4);
    EXPECT_FALSE(t.contains(QChar(0xB0)));
    EXPECT_TRUE(t.startsWith(QStringLiteral("23"))) << t.toStdString();
}

TEST_F(Moment, BlackSunRecord)
{
    JourJulienSlot[0] = -2636.5;
    PositionPoint p;
    CANEW::CalculerPointVernal(p);
    // Opposite the perigee of the Sun's apparent orbit (282.81 deg in 1992): 102.81 deg.
    EXPECT_NEAR(EcartDegres(Degres(p.LongitudeTropicale - NutationSlot[0]), 102.8132), 0, 1e-3);
    EXPECT_EQ(p.Latitude, 360000);
    EXPECT_EQ(p.Distance, 0);
    EXPECT_EQ(p.Vitesse, 1e-6f);
    EXPECT_EQ(p.PositionMondaine, -0.0000001f);
}

TEST_F(Moment, GalacticCentreAndPlane)
{
    // The galactic centre at J2000: ecliptic longitude 266.84 deg, latitude -5.54 deg.
    JourJulienSlot[2] = 0;
    ObliquiteSlot[2] = 23.4392911 * kDeg;
    EXPECT_EQ(CANEW::CalculerPointVoieLactee(185, 40, 2), 0);
    EXPECT_NEAR(Degres(LongitudeTropicalePoint[2][40]), 266.84, 0.01);
    EXPECT_NEAR(Degres(LatitudePoint[2][40]), -5.54, 0.01);
    EXPECT_EQ(DistancePoint[2][40], 1.6e9f);
    // A century later the longitude has precessed by 5025.75 + 1.11 arc seconds.
    double l0, b0, l1, b1;
    CANEW::CalculerCentreVoieLactee(187, 0, 23.4392911 * kDeg, l0, b0);
    CANEW::CalculerCentreVoieLactee(187, 1, 23.4392911 * kDeg, l1, b1);
    EXPECT_NEAR((l1 - l0) / kDeg * 3600, 5026.86, 1e-6);
    EXPECT_EQ(b0, b1);
}

}  // namespace essai_moment
