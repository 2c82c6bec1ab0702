// The natal chart from a date, a time and a place, computed by the driver of the chart
// calculation: sidereal time, houses, points and configurable points in their order.
#include "test_calcul_fixture.h"

#include "astro/SlotsCalcules.h"

namespace essai_calcul_theme {

using namespace test_calcul;

namespace {

// Ulm, 1879-03-14 10:50:02 UT, 9.9833 E 48.4 N: a birth long before standard time. Published
// chart values: Ascendant 11 Cancer 38, MC 12 Pisces 50, Moon 14 Sagittarius 31 (to the minute).
TEST_F(CalculTest, UlmChartMatchesPublishedAnglesAndMoon)
{
    CalculerNatal();
    struct Cas { int point; double degres; const char* nom; };
    const Cas cas[] = {
        {20, 90 + 11 + 38 / 60.0, "Ascendant"},
        {19, 330 + 12 + 50 / 60.0, "MC"},
        {1, 240 + 14 + 31 / 60.0, "Moon"},
    };
    for (const Cas& c : cas) {
        EXPECT_NEAR(EcartMinutes(LongitudePoint[0][c.point], c.degres), 0, 1.0) << c.nom;
        EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][c.point], c.degres), 0, 1.0) << c.nom;
    }
    // The cusps of the same run: Ascendant = cusp entry 12, IC = MC + 180.
    EXPECT_DOUBLE_EQ(LongitudePoint[0][20], CuspesSlot[0][12]);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][21], Degres(LongitudePoint[0][19]) + 180), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][22], Degres(LongitudePoint[0][20]) + 180), 0, 1e-6);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    EXPECT_EQ(JourJulienCalculSlot[0], kJourUlm);
}

// Every point of the chart has a value and a speed after one run; the angles turn about one
// circle a sidereal day; the south node faces the north node.
TEST_F(CalculTest, EveryPointComputedWithSpeeds)
{
    CalculerNatal();
    for (int p = 0; p <= 22; ++p) {
        if (p == 17 || p == 23) continue;
        EXPECT_NE(LongitudePoint[0][p], kSansValeur) << p;
        EXPECT_GE(LongitudePoint[0][p], 0) << p;
        EXPECT_LT(LongitudePoint[0][p], 2 * M_PI) << p;
    }
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
        EXPECT_NE(VitessePoint[0][p], static_cast<float>(kSansValeur)) << p;
    // The Sun moves about a degree a day, the Moon 11 to 15.
    EXPECT_NEAR(Degres(VitessePoint[0][0]), 1.0, 0.05);
    EXPECT_GT(Degres(VitessePoint[0][1]), 11.0);
    EXPECT_LT(Degres(VitessePoint[0][1]), 15.5);
    // The MC moves by the sidereal rate in right ascension: between 300 and 460 degrees a day.
    for (int p : {19, 20, 21, 22}) {
        EXPECT_GT(Degres(VitessePoint[0][p]), 250) << p;
        EXPECT_LT(Degres(VitessePoint[0][p]), 600) << p;
    }
    EXPECT_FLOAT_EQ(VitessePoint[0][21], VitessePoint[0][19]);
    EXPECT_FLOAT_EQ(VitessePoint[0][22], VitessePoint[0][20]);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][13], Degres(LongitudePoint[0][12]) + 180), 0, 1e-6);
    EXPECT_FLOAT_EQ(VitessePoint[0][13], VitessePoint[0][12]);
}

// A chart without hour whose houses are drawn has no angles.
TEST_F(CalculTest, ChartWithoutHourHasNoAngles)
{
    SansHeureSlot[0] = 1;
    CalculerNatal();
    for (int p = 19; p <= 22; ++p) {
        EXPECT_EQ(LongitudePoint[0][p], kSansValeur) << p;
        EXPECT_EQ(LongitudeTropicalePoint[0][p], kSansValeur) << p;
        EXPECT_EQ(VitessePoint[0][p], static_cast<float>(kSansValeur)) << p;
    }
}

// The Part of Fortune of a day chart: Ascendant + Moon - Sun in the tropical zodiac.
TEST_F(CalculTest, PartOfFortuneFromTheSameRun)
{
    CalculerNatal();
    const double attendu =
        Degres(CuspesTropicalesSlot[0][12] + LongitudeTropicalePoint[0][1] - LongitudeTropicalePoint[0][0]);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][16], attendu), 0, 1e-6);
    EXPECT_EQ(JourNuitSlot[0], 0);
}

}  // namespace

}  // namespace essai_calcul_theme
