// The study engine's own chart: planet positions, house cusps, the natal chart, its aspect scan,
// the house of a longitude and the fixed name tables.
//
// Reference values: the worked positions of the study theory at 2000-01-01 12h UT and in 1992,
// the cusp example of Paris (48.85 N, 2.35 E) at the same moment, as published with the theory's
// description; and, as an independent check of the astronomy, ERFA (IAU SOFA in C, liberfa):
// eraEpv00 / eraMoon98 geometric positions turned to ecliptic of date with eraEcm06 and nutation
// eraNut06a, to the accuracy such a short theory has.

#include "impression_qstring.h"
#include "core/GestionDate.h"
#include "core/Vb.h"
#include "texts/EtudeMaisons.h"
#include "texts/EtudeNatal.h"
#include "texts/EtudePlanetes.h"

#include <gtest/gtest.h>

#include <cmath>

#ifdef VELMOR_AVEC_ERFA
extern "C" {
#include <erfa.h>
}
#endif

namespace essai_test_etude_calcul {

namespace {

// Checks the study engine from the planets up to the finished chart. ZvCalculPlanetes writes
// longitudes and speeds into a ZvPos, ZvCalculMaisons writes the cusps, and ZvNatal joins both,
// then scans the aspects and finds the houses. The engine works in radians and in days counted
// from 2000-01-01 12h, so results are multiplied by kDeg before they meet expected degrees. The
// tests call INIMAISPLA before Planetes, and InitCarte before anything that reads the chart's
// Positions. The name tables are globals that InitLogoLaa fills.
constexpr double kDeg = 180.0 / 3.141592653589793;

// Shortest distance between two directions, from 0 to 180 degrees, so that 359.99 and 0.01 are
// 0.02 apart and not 359.98. std::fmod keeps the sign of its argument, hence a correction on each
// side. Arguments may exceed a full turn, as a cusp plus 180 does.
double Ecart360(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::abs(d);
}

}  // namespace

TEST(StudyPlanets, WorkedValuesAtJ2000)
{
    ZvPos pos;
    ZvCalculPlanetes calcul;
    calcul.INIMAISPLA();
    calcul.Planetes(&pos, 0.0);
    struct Cas {
        int16_t point;
        double longitude;
    } cas[] = {{0, 280.37}, {1, 223.33}, {2, 271.90}, {3, 241.57}, {4, 327.97},  {5, 25.30},
               {6, 40.40},  {7, 314.80}, {8, 303.20}, {9, 251.44}, {10, 123.95}, {11, 263.35}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.point);
        EXPECT_LE(Ecart360(pos.getLongi(c.point) * kDeg, c.longitude), 0.01)
            << "expected " << c.longitude << " got " << pos.getLongi(c.point) * kDeg;
    }
    // getVit gives radians a day. Point 10, the lunar node, must come out negative because its
    // mean motion is backwards.
    struct Vitesse {
        int16_t point;
        double degresParJour, tolerance;
    } vitesses[] = {{0, 1.019, 0.001}, {1, 12.028, 0.001}, {10, -0.054, 0.001}, {11, 0.111, 0.001}};
    for (const Vitesse& v : vitesses) {
        SCOPED_TRACE(v.point);
        EXPECT_NEAR(pos.getVit(v.point) * kDeg, v.degresParJour, v.tolerance);
    }
}

TEST(StudyPlanets, WorkedValuesOf1992)
{
    // Days ending in .5 fall at 0h: -2568.5 is 1992-12-20, -2636.5 is 1992-10-13 and -2820.5 is
    // 1992-04-12.
    struct Cas {
        double jour;
        int16_t point;
        double longitude;
    } cas[] = {{-2568.5, 3, 313.08}, {-2636.5, 0, 199.91}, {-2820.5, 1, 133.18}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        ZvPos pos;
        ZvCalculPlanetes calcul;
        calcul.INIMAISPLA();
        calcul.Planetes(&pos, c.jour);
        EXPECT_LE(Ecart360(pos.getLongi(c.point) * kDeg, c.longitude), 0.01) << pos.getLongi(c.point) * kDeg;
    }
}

TEST(StudyPlanets, ResultIsTheLastPointAndNeedsNoChart)
{
    ZvCalculPlanetes calcul;
    calcul.INIMAISPLA();
    int16_t premier = 0;
    // With a null ZvPos the positions are stored nowhere and the return value is the only result.
    // The range ends at point 11, so this is the black moon's 263.35, not the 223.33 of point 1.
    const double lune = calcul.Planetes(nullptr, 0.0, premier, 11);
    EXPECT_LE(Ecart360(lune * kDeg, 263.35), 0.01);
}

TEST(StudyPlanets, DmodRoundsHalvesToEven)
{
    // Pi is half a turn, which rounds to 0 turns and stays as it is. 3 pi is one turn and a half,
    // which rounds to 2 turns and leaves -pi.
    EXPECT_DOUBLE_EQ(ZvCalculPlanetes::dmod(Vb::Pi), Vb::Pi);
    EXPECT_NEAR(ZvCalculPlanetes::dmod(3 * Vb::Pi), -Vb::Pi, 1e-12);
    EXPECT_NEAR(ZvCalculPlanetes::dmod(7.0), 7.0 - 6.28318530717959, 1e-12);
    // fctDi works in degrees, and unlike dmod it sends the exact half turn to the negative side.
    EXPECT_DOUBLE_EQ(ZvCalculPlanetes::fctDi(190.0), -170.0);
    EXPECT_DOUBLE_EQ(ZvCalculPlanetes::fctDi(180.0), -180.0);
}

TEST(StudyPlanets, NodeAndBlackMoonSpeedsKeepTheirSizeAcrossZero)
{
    // Over 20 years every day: the node moves back about 0.053 degree a day on average and never
    // jumps by a whole turn where it crosses 0 Aries; the black moon moves forward.
    ZvCalculPlanetes calcul;
    calcul.INIMAISPLA();
    for (double jour = -3650; jour < 3650; jour += 1) {
        ZvPos pos;
        calcul.Planetes(&pos, jour);
        // A difference taken across 0 Aries without reduction would be close to 360 degrees, far
        // beyond this bound.
        ASSERT_LT(std::abs(pos.getVit(10) * kDeg), 0.5) << jour;
        ASSERT_GT(pos.getVit(11) * kDeg, 0.0) << jour;
        ASSERT_LT(pos.getVit(11) * kDeg, 0.2) << jour;
    }
}

#ifdef VELMOR_AVEC_ERFA
// Apparent geocentric longitude of date from ERFA (geometric, no light time, with nutation).
double LongitudeErfa(int corps, double jourTT)
{
    // ERFA takes a date in two parts; keeping the epoch apart from the days preserves precision.
    const double tt1 = 2451545.0, tt2 = jourTT;
    double p[3];
    if (corps == 1) {
        // eraMoon98 is already geocentric, so the Earth's own position is not needed in this
        // branch.
        double pv[2][3];
        eraMoon98(tt1, tt2, pv);
        for (int i = 0; i < 3; ++i) p[i] = pv[0][i];
    } else {
        double pvh[2][3], pvb[2][3];
        eraEpv00(tt1, tt2, pvh, pvb);
        // The Earth seen from the Sun, reversed, is the Sun seen from the Earth.
        for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i];
        if (corps != 0) {
            double pl[2][3];
            // ERFA numbers the planets from Mercury = 1 and gives 3 to the Earth-Moon system.
            // Points 2 and 3 therefore become 1 and 2, while from Mars = 4 onward the numbers
            // agree.
            eraPlan94(tt1, tt2, corps == 2 ? 1 : corps == 3 ? 2 : corps, pl);
            // Adding the planet's heliocentric vector to the geocentric Sun gives the planet seen
            // from the Earth.
            for (int i = 0; i < 3; ++i) p[i] += pl[0][i];
        }
    }
    double rm[3][3], q[3];
    eraEcm06(tt1, tt2, rm);
    eraRxp(rm, p, q);
    double dpsi, deps;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    // The matrix leads to the mean ecliptic of date, so the nutation in longitude is added
    // afterwards; deps does not affect a longitude. eraAnp brings the sum into 0 to 2 pi.
    return eraAnp(std::atan2(q[1], q[0]) + dpsi) * kDeg;
}

TEST(StudyPlanets, CloseToErfaOverTheCentury)
{
    // The theory is short: the Sun keeps within a hundredth of a degree or so, the Moon and the
    // inner planets within a few tenths, the slow planets within a degree.
    struct Corps {
        // The list stops at point 8 because eraPlan94 has no planet beyond Neptune.
        int16_t point;
        double tolerance;
    } corps[] = {{0, 0.02}, {1, 0.3}, {2, 0.3}, {3, 0.3}, {4, 0.3}, {5, 0.3}, {6, 0.3}, {7, 0.5}, {8, 0.5}};
    for (double jour : {-36525.0 + 400.5, -9000.25, -2568.5, 0.0, 3333.75, 9131.5, 18262.5}) {
        ZvPos pos;
        ZvCalculPlanetes calcul;
        calcul.INIMAISPLA();
        calcul.Planetes(&pos, jour);
        for (const Corps& c : corps) {
            SCOPED_TRACE(testing::Message() << "day " << jour << " point " << c.point);
            // ERFA expects terrestrial time, taken here as 64 seconds ahead of the engine's day.
            // At some 12 degrees a day the Moon moves about 0.009 degree in that time.
            const double reference = LongitudeErfa(c.point, jour + 64.0 / 86400.0);
            EXPECT_LE(Ecart360(pos.getLongi(c.point) * kDeg, reference), c.tolerance)
                << pos.getLongi(c.point) * kDeg << " vs " << reference;
        }
    }
}
#endif

TEST(StudyHouses, ParisAtJ2000)
{
    ZvNatal natal;
    ZvPos pos;
    natal.ZVNatalCalcul(pos, 0.0, 48.85, 2.35);
    // At day 0 this is 280.4616 plus the east longitude 2.35, that is 282.81 degrees.
    EXPECT_NEAR(ZvNatal::TempsSideral(0.0, 2.35) * kDeg, 282.81, 0.01);
    const double cusps[6] = {26.79, 61.84, 83.24, 101.79, 122.52, 152.66};
    for (int16_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_LE(Ecart360(pos.getMais(n) * kDeg, cusps[n]), 0.01) << pos.getMais(n) * kDeg;
        EXPECT_LE(Ecart360(pos.getMais(int16_t(n + 6)) * kDeg, cusps[n] + 180), 0.01);
    }
    EXPECT_LE(Ecart360(pos.getLongi(PointEtude::MilieuCiel) * kDeg, 281.79), 0.01);
    // Angles and cusps must agree exactly: the Ascendant is cusp index 0 and the lower meridian
    // index 3.
    EXPECT_DOUBLE_EQ(pos.getLongi(PointEtude::Ascendant), pos.getMais(0));
    EXPECT_DOUBLE_EQ(pos.getLongi(PointEtude::FondCiel), pos.getMais(3));
    EXPECT_NEAR(pos.getLongi(PointEtude::Descendant), pos.getMais(6), 1e-12);
    // Ascendant plus Moon minus Sun: 26.79 + 223.33 - 280.37 = -30.25, hence 329.75 degrees. The
    // two added turns keep the argument of fmod positive.
    const double fortune = std::fmod(pos.getMais(0) + pos.getLongi(1) - pos.getLongi(0) + 4 * Vb::Pi, 2 * Vb::Pi);
    EXPECT_NEAR(pos.getLongi(PointEtude::PartFortune), fortune, 1e-9);
    EXPECT_EQ(natal.TypeEtude, 4);
}

TEST(StudyHouses, SiderealTimeOfMidnightDay)
{
    // -0.5 is 2000-01-01 0h: a = 0 (half to even), t = -180 + longitude + 280.4616 - 0.49282362.
    const double attendu = std::fmod(-180 + 10.0 + 280.4616 - 0.49282362 + 720, 360.0);
    // For longitude 10 the sum is 109.96877638 degrees; the 720 only guards against a negative
    // argument.
    EXPECT_NEAR(ZvNatal::TempsSideral(-0.5, 10.0) * kDeg, attendu, 1e-9);
}

TEST(StudyHouses, EquatorGivesProjectedRightAscensions)
{
    // At latitude 0 the intermediate cusps are the ecliptic points of the right ascensions
    // RAMC - 180 + 30 k degrees (k = -2, -1, 1, 2).
    ZvPos pos;
    ZvCalculMaisons m;
    const double ts = 100.0 / kDeg;
    m.MAISONS(pos, 0, ts, 0.0);
    for (int16_t n : {1, 2, 4, 5}) {
        // Index 3 is the lower meridian, opposite RAMC, and each step from it is 30 degrees. For n
        // = 1 this gives 100 - 180 - 60 = -140 degrees.
        const double ra = ts - Vb::Pi + (n - 3) * 30.0 / kDeg;
        // tan(lambda) = tan(RA) / cos(eps) with 1 / cos(eps) = 1.09, same quadrant as RA.
        double lambda = std::atan(std::tan(ra) * 1.09);
        // atan answers only between -90 and 90 degrees. For -140 it gives about 42.45, and half a
        // turn more brings it to 222.45, the same quadrant as the right ascension.
        if (std::cos(ra) < 0) lambda += Vb::Pi;
        EXPECT_LE(Ecart360(pos.getMais(n) * kDeg, lambda * kDeg), 1e-6) << n;
    }
}

TEST(StudyHouses, TrisectionBeyondTheCircles)
{
    // 66 north exactly and 70 north: cusps 2 and 3 split Asc..IC in three, 5 and 6 split IC..Desc.
    // South of -66 the Placidus iteration has no solution: the same trisection is used.
    for (double latitude : {66.0, 70.0, -70.0, -80.0}) {
        SCOPED_TRACE(latitude);
        for (double tsDeg : {0.0, 77.0, 200.0, 311.0}) {
            ZvPos pos;
            ZvCalculMaisons m;
            // The engine's own constant puts the case exactly on the limit; 66 converted here
            // could round to either side of it.
            const double lat = latitude == 66.0 ? ZvCalculMaisons::LimiteLatitude : latitude / kDeg;
            m.MAISONS(pos, 0, tsDeg / kDeg, lat);
            double l = pos.getMais(3) - pos.getMais(0);
            if (l < 0) l += 2 * Vb::Pi;
            // Arc from the lower meridian to the Descendant, which is half a turn past the
            // Ascendant: l = 100 degrees leaves 80. When l exceeds 180 a full turn is added, so l
            // = 200 gives 340.
            const double o = l > Vb::Pi ? 3 * Vb::Pi - l : Vb::Pi - l;
            // Where the iteration has no solution a NaN could appear, so this is checked before
            // the cusps are compared.
            for (int16_t n = 0; n < 12; ++n) ASSERT_TRUE(std::isfinite(pos.getMais(n))) << n;
            EXPECT_LE(Ecart360(pos.getMais(1) * kDeg, (pos.getMais(0) + l / 3) * kDeg), 1e-9);
            EXPECT_LE(Ecart360(pos.getMais(2) * kDeg, (pos.getMais(0) + 2 * l / 3) * kDeg), 1e-9);
            EXPECT_LE(Ecart360(pos.getMais(4) * kDeg, (pos.getMais(3) + o / 3) * kDeg), 1e-9);
            EXPECT_LE(Ecart360(pos.getMais(5) * kDeg, (pos.getMais(3) + 2 * o / 3) * kDeg), 1e-9);
            for (int16_t n = 0; n < 6; ++n)
                EXPECT_LE(Ecart360(pos.getMais(int16_t(n + 6)) * kDeg, pos.getMais(n) * kDeg + 180), 1e-9);
        }
    }
}

TEST(StudyChart, HouseOfALongitude)
{
    ZvNatal natal;
    natal.InitCarte(0.0, 48.85, 2.35);
    // InitCarte leaves 5 here, where ZVNatalCalcul called directly leaves 4.
    EXPECT_EQ(natal.TypeEtude, 5);
    const ZvPos& p = *natal.Positions;
    // A longitude exactly on a cusp belongs to the house that cusp opens; cusps count from 0 and
    // houses from 1.
    EXPECT_EQ(natal.QuelMaison(p.getMais(3)), 4);
    EXPECT_EQ(natal.QuelMaison(p.getMais(0)), 1);
    // House 12 of this chart runs from 332.66 to 26.79 degrees, so this also covers the house that
    // contains 0 Aries.
    EXPECT_EQ(natal.QuelMaison(p.getMais(0) - 1e-6), 12);
    // Longitudes beyond a full turn are accepted without being reduced first.
    EXPECT_EQ(natal.QuelMaison(p.getMais(0) + 2 * Vb::Pi + 1e-6), 1);
    for (int16_t n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(natal.QuelMaison(p.getMais(n) + 1e-6), n + 1);
    }
}

TEST(StudyChart, ConjunctionHarmony)
{
    struct Cas {
        // Two point numbers and the class of their conjunction: 0 undetermined, 1 dissonant, 2
        // harmonious.
        int16_t a, b, classe;
    } cas[] = {{11, 12, 1}, {10, 12, 2}, {12, 0, 2}, {0, 3, 2}, {0, 0, 0}, {4, 5, 1}, {0, 14, 2}, {13, 10, 2}};
    for (const Cas& c : cas) EXPECT_EQ(ZvNatal::Harmoniq(c.a, c.b), c.classe) << c.a << " " << c.b;
}

// A chart whose points are placed by hand, to test the aspect scan alone.
class AspectsEtude : public ::testing::Test {
protected:
    void Placer(std::initializer_list<std::pair<int16_t, double>> points)
    {
        // InitCarte comes first because it provides Positions. Points that are not listed keep
        // their computed longitudes, so each test limits the scan through OrdrePoints.
        natal.InitCarte(0.0, 48.85, 2.35);
        for (const auto& [p, degres] : points) {
            // setLongi writes the reduced angle back into its argument, so it needs a variable of
            // its own.
            double v = degres / kDeg;
            natal.Positions->setLongi(p, v);
        }
        natal.DimensionnerAspects(40);
    }
    ZvNatal natal;
};

TEST_F(AspectsEtude, SemiSquareAloneAt45AndAHalf)
{
    // Filter 0 accepts every aspect and filter 18 the semi-square alone, so both must find this
    // one.
    for (int16_t filtre : {0, 18}) {
        Placer({{2, 10.0}, {4, 55.5}});
        // Two digits for each point: "0204" lists points 2 and 4.
        natal.OrdrePoints = QStringLiteral("0204");
        natal.ChercherAspects(filtre, 0, 2);
        ASSERT_EQ(natal.NbLignesAspects, 1) << filtre;
        EXPECT_EQ(natal.AspCode[0], 18);
        EXPECT_EQ(natal.AspClasse[0], 1);
        // AspEcart holds the separation itself in degrees, 55.5 - 10, not the distance from the
        // exact 45.
        EXPECT_NEAR(natal.AspEcart[0], 45.5, 1e-4);
        EXPECT_EQ(natal.NbDissonants1[2], 0);   // the 45-degree family counts nothing
    }
    Placer({{2, 10.0}, {4, 55.5}});
    natal.OrdrePoints = QStringLiteral("0204");
    // Filter 4 asks for squares only, and 45.5 degrees is none.
    natal.ChercherAspects(4, 0, 2);
    EXPECT_EQ(natal.NbLignesAspects, 0);
}

TEST_F(AspectsEtude, SunVenusConjunctionStoredUndeterminedCountedHarmonious)
{
    Placer({{0, 100.0}, {3, 108.0}});
    natal.OrdrePoints = QStringLiteral("0003");
    natal.ChercherAspects(0, 0, 0);
    ASSERT_EQ(natal.NbLignesAspects, 1);
    EXPECT_EQ(natal.AspCode[0], 1);
    EXPECT_EQ(natal.AspClasse[0], 0);
    // The row keeps class 0 while the counters take the pair as harmonious: the first table counts
    // it for point 0, the second for point 3.
    EXPECT_EQ(natal.NbHarmoniques1[0], 1);
    EXPECT_EQ(natal.NbHarmoniques2[3], 1);
}

TEST_F(AspectsEtude, OrbsAndTheSkippedSesquiQuintile)
{
    // Separations on both sides of the orbs for points 5 and 6: the square holds at 83, 7 degrees
    // from exact, and is lost at 82.5; the sesqui-square holds at 136.9 and is lost at 137.5. 150
    // degrees gives no row at all.
    struct Cas {
        double ecart;
        int16_t code;   // 0: no row
        int16_t classe;
    } cas[] = {{12.0, 1, 0},  {12.5, 0, 0},  {32.0, 2, 2},  {33.0, 0, 0},  {56.5, 3, 2},  {83.0, 4, 1},
               {82.5, 0, 0},  {128.0, 5, 2}, {150.0, 0, 0}, {170.0, 7, 0}, {136.9, 20, 1}, {137.5, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ecart);
        Placer({{5, 20.0}, {6, 20.0 + c.ecart}});
        natal.OrdrePoints = QStringLiteral("0506");
        natal.ChercherAspects(0, 0, 5);
        if (c.code == 0) {
            EXPECT_EQ(natal.NbLignesAspects, 0);
            continue;
        }
        ASSERT_EQ(natal.NbLignesAspects, 1);
        EXPECT_EQ(natal.AspCode[0], c.code);
        EXPECT_EQ(natal.AspClasse[0], c.classe);
    }
}

TEST_F(AspectsEtude, AscendantAndFortuneNeverAspectEachOther)
{
    Placer({{14, 100.0}, {12, 100.0}, {0, 100.0}});
    natal.OrdrePoints = QStringLiteral("141200");
    natal.ChercherAspects(0, -1, 14);
    // All three points share one longitude, yet only 14 with 0 is stored. The pair 14 and 12 is
    // excluded, and 12 with 0 gives no row because the scan starts from point 14 alone.
    ASSERT_EQ(natal.NbLignesAspects, 1);
    EXPECT_EQ(natal.AspPoint2[0], 0);
}

TEST_F(AspectsEtude, ATableTooSmallIsAnError)
{
    Placer({{0, 0.0}, {1, 0.0}, {2, 0.0}});
    // Replaces the 40 rows that Placer reserved, so the two conjunctions of point 0 do not fit.
    natal.DimensionnerAspects(0);
    natal.OrdrePoints = QStringLiteral("000102");
    EXPECT_THROW(natal.ChercherAspects(0, -1, 0), std::out_of_range);
}

TEST(StudyPositions, ReductionAndBounds)
{
    ZvPos pos;
    double v = -0.1;
    // The angle is reduced to 0..2 pi both in the store and in the caller's variable.
    pos.setLongi(0, v);
    EXPECT_NEAR(v, 6.28318530717959 - 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(pos.getLongi(0), v);
    v = 7.0;
    pos.setLongi(1, v);
    EXPECT_NEAR(pos.getLongi(1), 7.0 - 6.28318530717959, 1e-12);
    double c = -1.0;
    // Cusps run from 0 to 11. Beyond them the setter does nothing, not even reduce its argument,
    // and the getters return 0.
    pos.setMais(12, c);
    EXPECT_EQ(c, -1.0);
    EXPECT_EQ(pos.getMais(12), 0.0);
    EXPECT_EQ(pos.getMais(13), 0.0);
    EXPECT_EQ(pos.getLongi(17), 0.0);
}

TEST(StudyNames, TablesAndWords)
{
    NomsMoisLongs[0] = QStringLiteral("January");
    // An empty first code makes InitLogoLaa fill the codes, whatever an earlier test left there;
    // the month names already present are kept.
    CodesPointsEtude[0].clear();
    ZvNatal::InitLogoLaa();
    EXPECT_EQ(NomsMoisLongs[0], QStringLiteral("January"));
    EXPECT_EQ(CodesPointsEtude[13], QStringLiteral("MC."));
    EXPECT_EQ(CodesSignesEtude[11], QStringLiteral("POI"));
    EXPECT_EQ(NomsPointsEtude[10], QStringLiteral("Noeud Lunaire Nord"));
    CodesPointsEtude[0] = QStringLiteral("XXX");
    NomsPointsEtude[0] = QStringLiteral("autre");
    ZvNatal::InitLogoLaa();
    EXPECT_EQ(CodesPointsEtude[0], QStringLiteral("XXX"));   // codes kept once filled
    EXPECT_EQ(NomsPointsEtude[0], QStringLiteral("Soleil"));  // names rewritten every time
    // The codes are global, so the altered one is emptied and the table filled again for later
    // tests.
    CodesPointsEtude[0].clear();
    ZvNatal::InitLogoLaa();

    EXPECT_EQ(ZvNatal::NomAspect(4), QStringLiteral("Carré"));
    EXPECT_EQ(ZvNatal::NomAspects(20), QStringLiteral("Sesqui-Carrés"));
    EXPECT_EQ(ZvNatal::NomAspect(6), QString());
    EXPECT_EQ(ZvNatal::SigneHarmonie(2), QStringLiteral("+++"));
    EXPECT_EQ(ZvNatal::SigneHarmonie(3), QString());
    EXPECT_EQ(ZvNatal::MotHarmonie(1), QStringLiteral("dissonant"));
    // Domains count houses from 0, so 9 is the tenth house and 12 is out of range, whereas
    // NomMaison counts from 1.
    EXPECT_EQ(ZvNatal::DomaineMaison(9), QStringLiteral("Destin, vocation"));
    EXPECT_EQ(ZvNatal::DomaineMaison(12), QString());
    EXPECT_EQ(ZvNatal::NomMaison(10), QStringLiteral("Maison X"));
    // Sign 2 starts at 60 degrees, which leaves 5 degrees 7.5 minutes; the half minute is cut, not
    // rounded.
    EXPECT_EQ(ZvNatal::DegreDansSigne((65.0 + 7.5 / 60) / kDeg, 2), QStringLiteral("05°07"));
    // 25 degrees lies before sign 1, which starts at 30: the result stops at zero and does not go
    // negative.
    EXPECT_EQ(ZvNatal::DegreDansSigne(25.0 / kDeg, 1), QStringLiteral("00°00"));
    int16_t code = -1;
    ZvNatal::AspectDuTableau(0, 1, code);
    EXPECT_EQ(code, 5);
    ZvNatal::AspectDuTableau(1, 4, code);
    EXPECT_EQ(code, 20);
    ZvNatal::AspectDuTableau(1, 5, code);
    // Outside the table the code is still written, replacing the 20 of the previous call with 0.
    EXPECT_EQ(code, 0);

    ZvNatal natal;
    // MaisonPoint counts from 0, so 9 is shown as Maison X.
    natal.MaisonPoint[0] = 9;
    natal.MaisonPoint[13] = 9;
    EXPECT_EQ(natal.NomPointMaison(0), QStringLiteral("Soleil (Maison X)"));
    // The Midheaven is named without its house, although one is set for it.
    EXPECT_EQ(natal.NomPointMaison(13), QStringLiteral("Milieu du Ciel"));
    EXPECT_EQ(natal.EnMaison(0), QStringLiteral(" en Maison X"));
}

}  // namespace essai_test_etude_calcul
