// Signs, houses, quadrants and the southern inversion of the rules library.

#include "FixtureRegles.h"

#include <cmath>

namespace essai_signes_maisons {

namespace {

using Signes = FixtureRegles;

TEST_F(Signes, SigneDeDegresAuxBornesEtHorsDuTour)
{
    struct Cas { double degres; int16_t signe; };
    const Cas cas[] = {{0.0, 0}, {29.9999, 0}, {30.0, 1}, {-10.0, 11}, {390.0, 1}, {359.9999, 11}, {720.0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degres);
        EXPECT_EQ(I8::SigneDeDegres(c.degres), c.signe);
        EXPECT_EQ(I8::SigneDeLongitude(c.degres * kDeg), c.signe);
    }
    EXPECT_EQ(I8::SigneOuIndefini(kSansValeur), I8::kSansSigne);
    EXPECT_EQ(I8::SigneOuIndefini(45.0 * kDeg), 1);
}

// The first degree of each sign, in radians as the cusps of equal and whole-sign houses hold it
// (30 degrees come back from radians as 29.999999999999996), is that sign, for the sign, for its
// ruler and for the house rulers of the Almuten table: 240 degrees is Sagittarius, ruled by Jupiter,
// not Scorpio and Mars.
TEST_F(Signes, SignStartsInRadiansReadAsTheirSign)
{
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(I8::SigneDeLongitude(30.0 * k * kDeg), k);
        EXPECT_EQ(I8::SigneDeLongitude(k * FC::Pi / 6.0), k);
        EXPECT_EQ(I8::SigneDeLongitude(FC::NormaliserDeuxPi((30.0 * k + 360.0) * kDeg)), k);
        // A tenth of an arc second before the sign is still the sign before.
        EXPECT_EQ(I8::SigneDeLongitude((30.0 * k - 0.1 / 3600.0) * kDeg), (k + 11) % 12);
    }
    EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, 240.0 * kDeg).premier, 5);
}

TEST_F(Signes, SlotInverseLitLeSigneUnDemiTourPlusLoin)
{
    InversionSignesSlot[0] = -1;
    double l = 10.0;
    EXPECT_EQ(I8::SigneDeDegres(l), 6);
    EXPECT_EQ(l, 10.0);
    // Only the current slot's flag counts; the radians form without options never inverts.
    EXPECT_EQ(I8::SigneDeRadians(10.0 * kDeg), 0);
    SlotCourant = 1;
    EXPECT_EQ(I8::SigneDeDegres(10.0), 0);
    // The decan and the domicile follow the inverted sign: 10 Aries reads as 10 Libra.
    SlotCourant = 0;
    EXPECT_EQ(I8::MaitreDuDecan(15.0 * kDeg), 6);   // second face of Libra: Saturn
    EXPECT_EQ(I8::MaitresDuSigne(1, I8::kSansSigne, 15.0 * kDeg).premier, 3);   // Venus
}

TEST_F(Signes, ConstellationsInegalesSansInversion)
{
    const float bornes[13] = {0, 24, 60, 88, 109, 144, 190, 208, 239, 269, 297, 322, 360};
    std::copy(std::begin(bornes), std::end(bornes), OptZod.begin());
    OptInt[11] = 1;
    OptInt[6] = 1;   // a sidereal zodiac
    InversionSignesSlot[0] = -1;
    struct Cas { double degres; int16_t signe; };
    const Cas cas[] = {{23.9, 0}, {24.0, 1}, {59.99, 1}, {60.0, 2}, {321.9, 10}, {322.0, 11}, {359.0, 11}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degres);
        EXPECT_EQ(I8::SigneDeDegres(c.degres), c.signe);
    }
    EXPECT_NEAR(I8::DebutSigne(1), 24.0 * kDeg, 1e-9);
    EXPECT_NEAR(I8::DebutSigne(12), 360.0 * kDeg, 1e-9);
    OptInt[11] = 0;
    EXPECT_NEAR(I8::DebutSigne(1), 30.0 * kDeg, 1e-12);
}

TEST_F(Signes, MaisonsAnticipationOrbeEtCuspes)
{
    // Equal houses from 15 Aries: the cusp of house 10 is at 285 degrees.
    struct Cas { int16_t anticipation; float orbe; double degres; int16_t maison; };
    const Cas cas[] = {
        {0, 0.0f, 15.0, 1},        // on cusp 1
        {0, 0.0f, 14.999, 12},     // just before it
        {0, 0.0f, 284.0, 9},
        {2, 0.0f, 284.0, 10},      // less than 2 degrees before the cusp of house 10
        {2, 0.0f, 282.5, 9},
        {2, float(0.5 * kDeg), 284.0, 9},   // an explicit orb moves the point back instead
        {0, float(0.5 * kDeg), 285.2, 9},
        {0, 0.0f, 359.0, 12},
        {0, 0.0f, 0.0, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.anticipation << " " << c.orbe << " " << c.degres);
        OptInt[16] = c.anticipation;
        EXPECT_EQ(I8::MaisonDeLongitude(0, true, c.orbe, c.degres * kDeg), c.maison);
    }
    SansHeureSlot[0] = 1;
    EXPECT_EQ(I8::MaisonDuPoint(0, true, 0.0f, 100.0 * kDeg), -1);
    SansHeureSlot[0] = 0;
    EXPECT_EQ(I8::MaisonDuPoint(0, true, 0.0f, kSansValeur), -1);
    EXPECT_EQ(I8::MaisonDuPoint(0, true, 0.0f, 100.0 * kDeg), 3);
}

TEST_F(Signes, MaisonsCompteesALEnvers)
{
    struct Cas { int16_t systeme; int16_t maison; int16_t inverse; };
    const Cas cas[] = {{0, 1, 12}, {0, 6, 7}, {0, 12, 1}, {11, 1, 1}, {11, 2, 12}, {11, 7, 7}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.systeme << " " << c.maison);
        SystemeMaisonsSlot[0] = c.systeme;
        EXPECT_EQ(I8::InverserMaison(c.maison), c.inverse);
    }
    // With OptInt(71) = 2 the houses run the other way: 20 Aries, in the first house counted
    // forward, is in the twelfth counted backward.
    SystemeMaisonsSlot[0] = 0;
    OptInt[71] = 2;
    EXPECT_EQ(I8::MaisonDeLongitude(0, true, 0.0f, 20.0 * kDeg), 12);
    EXPECT_EQ(I8::MaisonDeLongitude(0, false, 0.0f, 20.0 * kDeg), 1);
}

TEST_F(Signes, QuadrantsEntreLesAngles)
{
    // Ascendant 15 Aries, IC 15 Cancer, Descendant 15 Libra, MC 15 Capricorn.
    struct Cas { double degres; int16_t quadrant; };
    const Cas cas[] = {{15.0, 0}, {100.0, 0}, {105.0, 1}, {194.9, 1}, {195.0, 2}, {290.0, 3}, {10.0, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degres);
        EXPECT_EQ(I8::QuadrantDuPoint(c.degres * kDeg), c.quadrant);
    }
}

TEST_F(Signes, SigneInterceptePourDesMaisonsInegales)
{
    // Cusps 0, 40, 80 ... : no cusp falls in a sign only when a house spans it whole.
    for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = FC::NormaliserDeuxPi(i * 40.0 * kDeg);
    for (int i = 9; i < 12; ++i) CuspesSlot[0][size_t(i)] = (300.0 + (i - 9) * 20.0) * kDeg;
    // Cusps at 0, 40, 80, 120, 160, 200, 240, 280, 320, 300, 320, 340: Cancer and Scorpio hold
    // none. An orb reads each cusp that much on either side: 120 - 1 falls in Cancer.
    EXPECT_TRUE(I8::EstSigneIntercepte(3, 0.0f));
    EXPECT_TRUE(I8::EstSigneIntercepte(7, 0.0f));
    EXPECT_FALSE(I8::EstSigneIntercepte(4, 0.0f));
    EXPECT_FALSE(I8::EstSigneIntercepte(3, float(1.0 * kDeg)));
}

// The degree on the meridian culminates north of the zenith when its declination exceeds the
// latitude; that declination is atan(tan(eps) sin(RAMC)) (Meeus, Astronomical Algorithms, 2nd ed.,
// eq. 13.4 with latitude 0 on the ecliptic and the ecliptic degree of right ascension RAMC).
bool CulmineAuNordDuZenith(double latitudeDegres, double ramcDegres, double eps)
{
    const double delta = std::atan(std::tan(eps) * std::sin(ramcDegres * kDeg));
    return delta > latitudeDegres * kDeg;
}

TEST_F(Signes, ThemeAustralSelonLaLatitudeEtLeTempsSideral)
{
    const double eps = 23.4393 * kDeg;
    ObliquiteSlot[0] = eps;
    OptInt[216] = 0;
    struct Cas { float latitude; double ramc; bool austral; };
    const Cas cas[] = {{-30.0f, 0.0, true}, {-30.0f, 90.0, true}, {30.0f, 90.0, false}, {30.0f, 270.0, false},
                       {10.0f, 90.0, true}, {10.0f, 270.0, false}, {10.0f, 0.0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.ramc);
        LatitudeLieuSlot[0] = c.latitude;
        TempsSideralSlot[0] = c.ramc * kDeg;
        EXPECT_EQ(I8::EstThemeAustral(0), c.austral);
    }
    // Between the tropics, on both sides of the equator, the chart is southern exactly when the
    // culminating degree passes north of the zenith.
    for (float phi : {-23.0f, -15.0f, -5.0f, -0.5f, 0.5f, 5.0f, 15.0f, 23.0f}) {
        for (double ramc = 0.5; ramc < 360.0; ramc += 7.0) {
            SCOPED_TRACE(testing::Message() << phi << " " << ramc);
            LatitudeLieuSlot[0] = phi;
            TempsSideralSlot[0] = ramc * kDeg;
            EXPECT_EQ(I8::EstThemeAustral(0), CulmineAuNordDuZenith(phi, ramc, eps));
        }
    }
}

TEST_F(Signes, InversionDuGlypheSelonLOption)
{
    ObliquiteSlot[0] = 23.44 * kDeg;
    LatitudeLieuSlot[0] = -40.0f;
    OptInt[251] = 0;
    EXPECT_EQ(I8::InverserSigneHemisphere(2), 2);
    EXPECT_EQ(InversionSignesSlot[0], 0);
    OptInt[251] = 1;
    EXPECT_EQ(I8::InverserSigneHemisphere(8), 2);
    EXPECT_NE(InversionSignesSlot[0], 0);
    LatitudeLieuSlot[0] = 40.0f;
    EXPECT_EQ(I8::InverserSigneHemisphere(8), 8);
    EXPECT_EQ(InversionSignesSlot[0], 0);
}

}  // namespace

}  // namespace essai_signes_maisons
