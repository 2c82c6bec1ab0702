// The planetary lines and the parans against an independent computation: the places of the Sun
// and the Moon on 8 April 2024 at 18:18 UT (the total solar eclipse) from ERFA, the IAU's
// standard routines (eraEpv00 and eraMoon98 for the bodies, eraAb for the annual aberration,
// eraC2i06a for the celestial intermediate system, eraEra00 for the Earth rotation angle), and
// the local altitude and azimuth of a body at a place from ERFA's eraHd2ae, which knows nothing
// of semi-arcs. The edge labels' spreading against worked cases.
#include "astrogeo/LignesPlanetes.h"

#include <gtest/gtest.h>
#include <cmath>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#include <erfam.h>
#endif

namespace essai_test_lignes_parans {

using namespace ASTROGEO;

namespace {

constexpr double kDeg = M_PI / 180;

double Ecart(double a, double b, double periode)
{
    double d = std::fmod(a - b, periode);
    if (d > periode / 2) d -= periode;
    if (d < -periode / 2) d += periode;
    return d;
}

#ifdef VELMOR_AVEC_ERFA

struct Ciel {
    PointEquatorial soleil, lune, mars;
    double era = 0;   // Earth rotation angle, radians: the CIRS right ascension of Greenwich's meridian
};

// Right ascension and declination in the celestial intermediate system of a geocentric GCRS vector.
PointEquatorial VersCirs(int16_t point, double p[3], double tt1, double tt2)
{
    double rc2i[3][3], v[3];
    eraC2i06a(tt1, tt2, rc2i);
    eraRxp(rc2i, p, v);
    PointEquatorial r;
    r.point = point;
    eraC2s(v, &r.ascension, &r.declinaison);
    r.ascension = eraAnp(r.ascension);
    return r;
}

Ciel CielEclipse()
{
    // 2024-04-08 18:18 UT; TT - UT = 69.2 s (IERS Bulletin A, 2024).
    const double ut1 = 2460409.5, ut2 = (18 + 18 / 60.0) / 24;
    const double tt1 = ut1, tt2 = ut2 + 69.2 / 86400;
    Ciel c;
    double pvh[2][3], pvb[2][3];
    eraEpv00(tt1, tt2, pvh, pvb);
    double soleil[3], n[3], ab[3], v[3], s = 0;
    for (int i = 0; i < 3; ++i) soleil[i] = -pvh[0][i];
    eraPn(soleil, &s, n);
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
    const double bm1 = std::sqrt(1 - eraPm(v) * eraPm(v));
    eraAb(n, v, s, bm1, ab);
    c.soleil = VersCirs(0, ab, tt1, tt2);
    double lune[2][3];
    eraMoon98(tt1, tt2, lune);
    c.lune = VersCirs(1, lune[0], tt1, tt2);
    // A point of declination 24 degrees, to have lines that stop rising at high latitudes.
    c.mars = {4, c.soleil.ascension + 1.3, 24 * kDeg};
    c.era = eraEra00(ut1, ut2);
    return c;
}

// Altitude and azimuth (degrees, azimuth from the north through the east) of a body at a place.
void Horizon(const PointEquatorial& p, double era, double longitude, double latitude, double& altitude, double& azimut)
{
    double az = 0, el = 0;
    eraHd2ae(era + longitude - p.ascension, p.declinaison, latitude, &az, &el);
    altitude = el / kDeg;
    azimut = az / kDeg;
}

TEST(LignesPlanetes, TheMeridianLinesAreWhereTheBodyCulminatesAndAntiCulminates)
{
    const Ciel c = CielEclipse();
    // The chart's place: Dallas (32.78 N, 96.80 W); the sidereal time of the chart is the CIRS
    // right ascension of its meridian.
    const double lieu = -96.80 * kDeg, ts = c.era + lieu;
    for (const PointEquatorial& p : {c.soleil, c.lune}) {
        double mc = 0, fc = 0;
        ASSERT_TRUE(LongitudeLigne(p, kLigneMC, 0, ts, lieu, mc));
        ASSERT_TRUE(LongitudeLigne(p, kLigneFC, 0.7, ts, lieu, fc));
        EXPECT_NEAR(std::fabs(Ecart(mc - fc, 0, 2 * M_PI)), M_PI, 1e-9);
        for (double latitude : {-40.0, 0.0, 32.78, 60.0}) {
            double h0 = 0, a0 = 0, h1 = 0, a1 = 0, h2 = 0, a2 = 0;
            Horizon(p, c.era, mc, latitude * kDeg, h0, a0);
            Horizon(p, c.era, mc + 0.01, latitude * kDeg, h1, a1);
            Horizon(p, c.era, mc - 0.01, latitude * kDeg, h2, a2);
            EXPECT_GT(h0, h1) << latitude;
            EXPECT_GT(h0, h2) << latitude;
            // Due south or due north at the culmination.
            EXPECT_NEAR(std::fabs(Ecart(a0, 0, 360)) < 90 ? Ecart(a0, 0, 360) : Ecart(a0, 180, 360), 0, 1e-6);
            // The lowest altitude of the day on the IC line.
            Horizon(p, c.era, fc, latitude * kDeg, h0, a0);
            Horizon(p, c.era, fc + 0.01, latitude * kDeg, h1, a1);
            Horizon(p, c.era, fc - 0.01, latitude * kDeg, h2, a2);
            EXPECT_LT(h0, h1) << latitude;
            EXPECT_LT(h0, h2) << latitude;
        }
    }
}

TEST(LignesPlanetes, TheAscendantAndDescendantLinesAreWhereTheBodyRisesAndSets)
{
    const Ciel c = CielEclipse();
    const double lieu = 2.35 * kDeg, ts = c.era + lieu;
    for (const PointEquatorial& p : {c.soleil, c.lune, c.mars}) {
        for (double latitude = -64; latitude <= 64; latitude += 8) {
            double asc = 0, dsc = 0, h = 0, a = 0;
            const bool leve = LongitudeLigne(p, kLigneAsc, latitude * kDeg, ts, lieu, asc);
            ASSERT_EQ(leve, LongitudeLigne(p, kLigneDsc, latitude * kDeg, ts, lieu, dsc));
            if (!leve) {
                // Circumpolar or never up there: the body's altitude keeps one sign all day.
                double bas = 0, haut = 0;
                Horizon(p, c.era, 0, latitude * kDeg, h, a);
                bas = haut = h;
                for (int k = 0; k < 360; k += 5) {
                    Horizon(p, c.era, k * kDeg, latitude * kDeg, h, a);
                    bas = std::min(bas, h);
                    haut = std::max(haut, h);
                }
                EXPECT_TRUE(bas > 0 || haut < 0) << p.point << " " << latitude;
                continue;
            }
            Horizon(p, c.era, asc, latitude * kDeg, h, a);
            EXPECT_NEAR(h, 0, 1e-7) << p.point << " " << latitude;
            EXPECT_GT(a, 0);
            EXPECT_LT(a, 180);   // rising: in the east
            Horizon(p, c.era, dsc, latitude * kDeg, h, a);
            EXPECT_NEAR(h, 0, 1e-7) << p.point << " " << latitude;
            EXPECT_GT(a, 180);   // setting: in the west
            EXPECT_LT(a, 360);
        }
    }
    // A declination of 24 degrees never sets beyond 66 N and never rises beyond 66 S.
    double l = 0;
    EXPECT_FALSE(LongitudeLigne(c.mars, kLigneAsc, 67 * kDeg, ts, lieu, l));
    EXPECT_FALSE(LongitudeLigne(c.mars, kLigneDsc, -67 * kDeg, ts, lieu, l));
    EXPECT_TRUE(LongitudeLigne(c.mars, kLigneAsc, 65 * kDeg, ts, lieu, l));
}

// The angle a body is on at a place: altitude 0 (rising or setting) or hour angle 0 or 180.
double EcartAngle(const PointEquatorial& p, int16_t genre, double era, double longitude, double latitude)
{
    if (genre == kLigneMC || genre == kLigneFC) {
        const double ha = Ecart((era + longitude - p.ascension) / kDeg, genre == kLigneMC ? 0 : 180, 360);
        // An hour-angle error in degrees of the equator.
        return ha;
    }
    double h = 0, a = 0;
    Horizon(p, era, longitude, latitude, h, a);
    const bool est = a > 0 && a < 180;
    if (est != (genre == kLigneAsc)) return 999;
    // The altitude error in hour angle: altitude over the body's vertical speed at the horizon.
    const double vitesse = std::cos(latitude) * std::sin(a * kDeg);
    return h / std::max(std::fabs(vitesse), 0.05);
}

TEST(LignesPlanetes, AtEachParanBothBodiesAreOnTheirAngles)
{
    const Ciel c = CielEclipse();
    const double lieu = -96.80 * kDeg, ts = c.era + lieu;
    const std::vector<PointEquatorial> points{c.soleil, c.lune, c.mars};
    const std::vector<CourbeCarte> courbes = CalculerCourbes(points, ts, lieu);
    ASSERT_EQ(courbes.size(), 12u);
    EXPECT_EQ(courbes[1].genre, kLigneAsc);
    const std::vector<Paran> parans = ChercherParans(courbes, points, ts, lieu);
    ASSERT_GT(parans.size(), 6u);
    auto point = [&](int16_t n) { return n == 0 ? c.soleil : n == 1 ? c.lune : c.mars; };
    for (const Paran& p : parans) {
        SCOPED_TRACE(::testing::Message() << p.point1 << "/" << p.genre1 << " " << p.point2 << "/" << p.genre2 << " at "
                                          << p.latitude << ", " << p.longitude);
        // Two meridian lines never meet.
        EXPECT_FALSE((p.genre1 == kLigneMC || p.genre1 == kLigneFC) && (p.genre2 == kLigneMC || p.genre2 == kLigneFC));
        EXPECT_LE(std::fabs(p.latitude), kLatitudeMaxParan);
        EXPECT_GE(p.longitude, -180);
        EXPECT_LT(p.longitude, 180);
        // The first body is on its angle exactly (the longitude is computed from its line); the
        // second within what the three-point interpolation on 2.5-degree rows leaves, a few
        // hundredths of a degree.
        EXPECT_NEAR(EcartAngle(point(p.point1), p.genre1, c.era, p.longitude * kDeg, p.latitude * kDeg), 0, 1e-6);
        EXPECT_NEAR(EcartAngle(point(p.point2), p.genre2, c.era, p.longitude * kDeg, p.latitude * kDeg), 0, 0.02);
    }
    // A crossing is listed once: no pair twice within a quarter of a degree of latitude.
    for (size_t i = 0; i < parans.size(); ++i)
        for (size_t j = i + 1; j < parans.size(); ++j)
            if (parans[i].point1 == parans[j].point1 && parans[i].genre1 == parans[j].genre1
                && parans[i].point2 == parans[j].point2 && parans[i].genre2 == parans[j].genre2) {
                EXPECT_GT(std::fabs(parans[i].latitude - parans[j].latitude), 0.25);
            }
    // The Sun on the MC with the Moon rising or setting: near the eclipse's new moon, the two are
    // a fraction of a degree apart, so the Moon's horizon lines cross the Sun's meridian where the
    // Sun itself is on the horizon: the poles' latitudes, beyond 63.75 degrees, are dropped.
    for (const Paran& p : parans)
        if (p.point1 == 0 && p.genre1 == kLigneMC && p.point2 == 1) {
            EXPECT_TRUE(false) << "Sun MC with Moon " << p.genre2;
        }
}

#endif

TEST(LignesPlanetes, ParallelLinesMakeNoParanAndRowsWithoutLineAreSkipped)
{
    // Two points of declination 0: their MC and IC lines are parallel, their horizon lines too.
    const std::vector<PointEquatorial> points{{0, 0.1, 0}, {1, 1.3, 0}};
    const std::vector<CourbeCarte> courbes = CalculerCourbes(points, 0.5, 0);
    for (const Paran& p : ChercherParans(courbes, points, 0.5, 0))
        EXPECT_FALSE((p.genre1 == kLigneMC || p.genre1 == kLigneFC) && (p.genre2 == kLigneMC || p.genre2 == kLigneFC));
    // Declination 89: the horizon lines exist only near the equator.
    const std::vector<PointEquatorial> polaire{{0, 0.1, 89 * kDeg}};
    const std::vector<CourbeCarte> c = CalculerCourbes(polaire, 0, 0);
    int avec = 0;
    for (double l : c[1].longitudes) avec += l != kSansLigne;
    EXPECT_EQ(avec, 1);   // only at the equator row itself (|latitude| < 1 degree)
    EXPECT_NE(c[1].longitudes[36], kSansLigne);
}

TEST(LignesPlanetes, ACrossingHalfwayBetweenTwoRowsIsListedOnce)
{
    // Two curves whose longitudes cross exactly halfway between the rows of 10 and 12.5 degrees:
    // both windows that hold the crossing find it.
    CourbeCarte a, b;
    a.point = 0;
    a.genre = kLigneAsc;
    b.point = 2;
    b.genre = kLigneMC;
    for (int r = 0; r < kRangsParans; ++r) {
        a.longitudes.push_back(20);
        b.longitudes.push_back(20 + (r - 40.5));
    }
    const std::vector<PointEquatorial> points{{0, 0.3, 0.2}, {2, 1.0, -0.1}};
    const std::vector<Paran> parans = ChercherParans({a, b}, points, 0, 0);
    ASSERT_EQ(parans.size(), 1u);
    EXPECT_NEAR(parans[0].latitude, 11.25, 1e-6);
    EXPECT_EQ(parans[0].point1, 0);
    EXPECT_EQ(parans[0].genre2, kLigneMC);
}

TEST(EtiquettesBord, LabelsCloserThanTheSpacingAreSpreadAroundTheirMean)
{
    struct Cas {
        std::vector<float> x;
        float ecart;
        std::vector<float> attendu;
    } cas[] = {
        {{0, 5, 10}, 20, {-15, 5, 25}},
        {{10, 0}, 20, {15, -5}},
        {{-300, 0, 300}, 20, {-300, 0, 300}},
        {{0, 5, 10}, 0, {0, 5, 10}},
        // A cluster pushed left onto the label before it takes that label in.
        {{0, 25, 27, 29}, 20, {-9.75f, 10.25f, 30.25f, 50.25f}},
    };
    for (const Cas& c : cas) {
        const std::vector<float> r = EtalerEtiquettes(c.x, c.ecart);
        ASSERT_EQ(r.size(), c.attendu.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.attendu[i], 1e-4) << i;
    }
    struct Ecart {
        int n;
        float e;
    } ecarts[] = {{1, 20}, {18, 20}, {19, 15}, {23, 15}, {24, 10}, {28, 10}, {29, 5}, {33, 5}, {34, 0}, {47, 0}};
    for (const Ecart& e : ecarts) EXPECT_EQ(EcartEtiquettes(e.n), e.e) << e.n;
}

}  // namespace

}  // namespace essai_test_lignes_parans
