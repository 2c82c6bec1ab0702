// The Moon's series, the lunar nodes and the Black Moons.
#include "astro/Lune.h"
#include "astro/LuneBas.h"
#include "test_positions_fixture.h"

#include <array>
#include <cmath>

namespace essai_lune {

using namespace test_positions;

class Lune : public PositionsTest {};

TEST_F(Lune, TextbookMoon1992April12)
{
    // 1992 April 12, 0h TD (JD 2448724.5): lambda 133.162655, beta -3.229126 deg,
    // distance 368409.7 km (geometric, without nutation). The latitude series kept here has
    // eleven terms (a few thousandths of a degree).
    CANEW::CalculerLune(2448724.5 - 2451545.0);
    EXPECT_NEAR(Degres(LongitudePoint[0][1]), 133.162655, 0.0005);
    EXPECT_NEAR(Degres(LatitudePoint[0][1]), -3.229126, 0.005);
    EXPECT_NEAR(DistancePoint[0][1] * CANEW::kUniteAstronomique, 368409.7, 0.5);
}

TEST_F(Lune, DailyMotionMatchesTheSeries)
{
    for (double jour : {-20000.0, -2816.5, 0.0, 3333.3, 15000.0}) {
        CANEW::CalculerLune(jour + 0.5);
        const double apres = LongitudePoint[0][1];
        CANEW::CalculerLune(jour - 0.5);
        const double avant = LongitudePoint[0][1];
        CANEW::CalculerLune(jour);
        const double difference = EcartDegres(Degres(apres), Degres(avant));
        EXPECT_NEAR(Degres(VitessePoint[0][1]), difference, 0.05) << jour;
    }
}

TEST_F(Lune, MeanNodeAndApogeeMotions)
{
    CANEW::CalculerVitessesNoeuds(100, 0, 1, 12, 1, 15);
    EXPECT_EQ(VitessePoint[0][12], -0.00092422f);
    EXPECT_EQ(VitessePoint[0][15], 0.0019444f);
}

TEST_F(Lune, TrueNodeMotionChangesSign)
{
    bool direct = false, retrograde = false;
    for (int j = 0; j < 60; ++j) {
        CANEW::CalculerVitessesNoeuds(j, 0, 0, 12, -1, -1);
        (VitessePoint[0][12] > 0 ? direct : retrograde) = true;
    }
    EXPECT_TRUE(direct);
    EXPECT_TRUE(retrograde);
}

TEST_F(Lune, NodeLongitudesFollowTheirKinds)
{
    double n = 0, a = 0;
    CANEW::CalculerNoeudsEtApogee(-2000, -1, 1, -1, -1, 1, -1, n, a);
    EXPECT_DOUBLE_EQ(n, LuneBas::CalculerNoeudMoyen(-2000));
    EXPECT_DOUBLE_EQ(a, LuneBas::CalculerApogeeMoyen(-2000));
    CANEW::CalculerNoeudsEtApogee(-2000, -1, 0, -1, -1, 0, -1, n, a);
    EXPECT_DOUBLE_EQ(n, LuneBas::CalculerNoeudVrai(-2000, LuneBas::CalculerNoeudMoyen(-2000)));
    EXPECT_DOUBLE_EQ(a, LuneBas::CalculerApogeeVrai(-2000, LuneBas::CalculerApogeeMoyen(-2000)));
}

TEST_F(Lune, CorrectedBlackMoons)
{
    // The Sun's mean longitude held at a fixed angle past the mean apogee.
    const double jour = 1234.5;
    const double apogee = LuneBas::CalculerApogeeMoyen(jour);
    auto avecEcart = [&](double degres) {
        ValeursElementsMoyens[0] = apogee + degres * kDeg;
        TauxElementsMoyens[0] = 0;
    };
    struct Cas { double ecart; int16_t genre; int32_t code; double attendu; };
    const Cas cas[] = {
        {45, 2, 0, 11.6},
        {45, 3, 0, 8.64433},
        {45, 4, 0, 11.6},
        {30, 2, 0, 11.6 * std::sin(60 * kDeg)},
        {30, 4, 0, 11.6 * std::sin(60 * kDeg) - 2.3 * std::sin(120 * kDeg)},
        {30, 2, 148, 11.6 * std::sin(60 * kDeg) - 2.3 * std::sin(120 * kDeg)},
    };
    for (const Cas& c : cas) {
        avecEcart(c.ecart);
        CodeDemarrage = c.code;
        double n = 0, a = 0;
        CANEW::CalculerNoeudsEtApogee(jour, -1, -1, -1, -1, c.genre, -1, n, a);
        EXPECT_NEAR(EcartDegres(Degres(a), Degres(apogee)), c.attendu, 1e-9) << c.ecart << " " << c.genre;
    }
}

TEST_F(Lune, MeanOptionsGiveTheMeanOrbit)
{
    OptInt[54] = 1;
    OptInt[55] = 1;
    double n = 0, a = 0;
    CANEW::CalculerNoeudsEtApogee(500, 0, 1, 12, 13, 1, 15, n, a);
    EXPECT_NEAR(DistancePoint[0][15] * CANEW::kUniteAstronomique, 2 * 383397.6 * 0.055544, 0.01);
    // Node points lie on the mean orbit, between its perigee and apogee distances.
    for (int p : {12, 13}) {
        const double km = DistancePoint[0][p] * CANEW::kUniteAstronomique;
        EXPECT_GE(km, 383397.6 * (1 - 0.055544) - 1);
        EXPECT_LE(km, 383397.6 * (1 + 0.055544) + 1);
        EXPECT_EQ(LatitudePoint[0][p], 0);
    }
    // The mean Black Moon's latitude: asin(sin(A - N) sin i), scaled to the empty focus.
    const double beta = std::asin(std::sin(a - n) * std::sin(0.09000197));
    EXPECT_NEAR(LatitudePoint[0][15], beta * 2 * 0.055544 / (1 + 0.055544), 1e-12);
}

TEST_F(Lune, OsculatingOrbitOfTheMoon)
{
    // The osculating lunar orbit swings around a = 383400 km, e = 0.055, i = 5.15 degrees:
    // a by about 3400 km and e by about 0.014 with twice the elongation (evection).
    double amin = 1e9, amax = 0, emin = 1, emax = 0, imin = 1, imax = 0;
    for (int j = 0; j < 400; ++j) {
        const CANEW::ElementsOrbiteLune el = CANEW::CalculerElementsOrbiteLune(j * 0.5);
        amin = std::min(amin, el.a);
        amax = std::max(amax, el.a);
        emin = std::min(emin, el.e);
        emax = std::max(emax, el.e);
        imin = std::min(imin, el.i);
        imax = std::max(imax, el.i);
    }
    EXPECT_NEAR((amin + amax) / 2, 383397.6, 2500);
    EXPECT_GT(amax - amin, 4000);
    EXPECT_LT(amax - amin, 12000);
    EXPECT_GT(emin, 0.02);
    EXPECT_LT(emax, 0.095);
    EXPECT_GT(Degres(imin), 4.9);
    EXPECT_LT(Degres(imax), 5.4);
}

TEST_F(Lune, TrueBlackMoonLiesAtTheEmptyFocus)
{
    double n = 0, a = 0;
    CANEW::CalculerNoeudsEtApogee(0, 0, 0, 12, 13, 0, 14, n, a);
    const CANEW::ElementsOrbiteLune el = CANEW::CalculerElementsOrbiteLune(0);
    EXPECT_NEAR(DistancePoint[0][14] * CANEW::kUniteAstronomique, 2 * el.a * el.e, 1.0);
    EXPECT_LT(std::fabs(Degres(LatitudePoint[0][14])), 0.6);
}

// The two nodes of a chart lie on the lunar orbit: the north one at the true anomaly N - A + pi
// (N the node, A the apogee, A - pi the perigee), the south one at N - A, each at the conic's
// distance a (1 - e^2) / (1 + e cos v). On the mean orbit (both options mean) N and the perigee
// are taken from the published mean-element polynomials (J. Meeus, Astronomical Algorithms, 2nd
// ed., chapter 47 for the node and chapter 50 for the perigee), not from this program's series;
// on the osculating orbit the two distances r1 and r2 of a chord through the Earth must satisfy
// 1 / r1 + 1 / r2 = 2 / (a (1 - e^2)). The chart computes the north node first and the south
// node with it: the south node must keep its distance.
TEST_F(Lune, BothNodesOfAChartLieOnTheLunarOrbit)
{
    const auto noeuds = [](double jour) {
        double d = jour;
        int16_t code = -1, mode = 0;
        CANEW::CalculerPositions(d, code, mode);
        return std::array<double, 2>{DistancePoint[0][12] * CANEW::kUniteAstronomique,
                                     DistancePoint[0][13] * CANEW::kUniteAstronomique};
    };
    OptInt[54] = 1;
    OptInt[55] = 1;
    constexpr double a = 383397.6, e = 0.055544;
    for (double jour : {-36525.0, -3652.5, 0.0, 1234.5, 9131.5, 18262.0}) {
        const double t = jour / 36525, t2 = t * t, t3 = t2 * t, t4 = t3 * t;
        const double noeud = 125.0445479 - 1934.1362891 * t + 0.0020754 * t2 + t3 / 467441 - t4 / 60616000;
        const double perigee = 83.3532465 + 4069.0137287 * t - 0.01032 * t2 - t3 / 80053 + t4 / 18999000;
        const auto distance = [&](double v) { return a * (1 - e * e) / (1 + e * std::cos(v * kDeg)); };
        const std::array<double, 2> km = noeuds(jour);
        EXPECT_NEAR(km[0], distance(noeud - perigee), 1.0) << "north node, day " << jour;
        EXPECT_NEAR(km[1], distance(noeud + 180 - perigee), 1.0) << "south node, day " << jour;
        EXPECT_EQ(LatitudePoint[0][13], 0);
    }
    OptInt[54] = 0;
    OptInt[55] = 0;
    for (double jour : {-36525.0, -3652.5, 0.0, 1234.5, 9131.5, 18262.0}) {
        const std::array<double, 2> km = noeuds(jour);
        const CANEW::ElementsOrbiteLune el = CANEW::CalculerElementsOrbiteLune(jour);
        EXPECT_GT(km[1], 340000) << "south node, day " << jour;
        // Within the single precision the distances are kept in.
        const double attendu = 2 / (el.a * (1 - el.e * el.e));
        EXPECT_NEAR(1 / km[0] + 1 / km[1], attendu, 2e-7 * attendu) << "day " << jour;
    }
}

}  // namespace essai_lune
