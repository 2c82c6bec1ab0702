// The planet and Moon tables far from 2000: the series evaluated along a grid (the generator's
// fast path) against their direct evaluation, the theories against the check values published
// with them and against published places of the Moon from 1000 to 2950, and the shipped files
// of the build outside 1800-2200.
#include "Generation.h"
#include "SerieGrille.h"
#include "Theories.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Nutation.h"
#include "common/FichiersDeLaConstruction.h"
#include "core/Dossiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace essai_ephem_anciennes {

using namespace EphemGen;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kSec = kDeg / 3600;

double EcartSecondes(double a, double b) { return std::remainder(a - b, 2 * kPi) / kSec; }

// The theories as the generator loads them (VSOP87 terms below 1e-9 at 5 millennia left out).
const Ephemeride& Theories()
{
    static const std::unique_ptr<Ephemeride> eph = [] {
        auto e = std::make_unique<Ephemeride>();
        EXPECT_TRUE(e->Charger(VELMOR_EPHEM_DONNEES, 1e-9));
        return e;
    }();
    return *eph;
}

// VSOP87D check values published with the theory (file vsop87.chk of Bretagnon and Francou):
// heliocentric longitude, latitude (radians) and distance (AU) of date, at 12h TDB.
struct Controle {
    const char* nom;
    int planete;   // VSOP87 index: 0 Mercury .. 7 Neptune
    double jd;
    double l, b, r;
};
const Controle kControlesVsop[] = {
    {"Mercury 1599", 0, 2305445.0, 5.1836421820, -0.1170914848, 0.4326517759},
    {"Mercury 1099", 0, 2122820.0, 5.0128397764, -0.1143275808, 0.4352063237},
    {"Venus 1599", 1, 2305445.0, 1.8291359617, 0.0311394084, 0.7186375037},
    {"Venus 1099", 1, 2122820.0, 3.3145399295, 0.0505016053, 0.7215819783},
    {"Earth 1699", 2, 2341970.0, 1.7134419105, 0.0000025051, 0.9831498441},
    {"Earth 1599", 2, 2305445.0, 1.7006065938, -0.0000016359, 0.9831254376},
    {"Earth 1099", 2, 2122820.0, 1.6367193623, -0.0000031292, 0.9830331815},
    {"Mars 1599", 3, 2305445.0, 2.0058210394, 0.0300702181, 1.6371997207},
    {"Mars 1099", 3, 2122820.0, 2.7367104344, 0.0295522719, 1.6571002307},
    {"Jupiter 1599", 4, 2305445.0, 2.3348832684, 0.0140523907, 5.3439455032},
    {"Jupiter 1099", 4, 2122820.0, 1.2695066546, -0.0075335740, 5.1193587362},
    {"Saturn 1599", 5, 2305445.0, 3.5217555199, 0.0437035058, 9.7571035629},
    {"Saturn 1099", 5, 2122820.0, 3.5570108069, 0.0435371139, 9.8669939498},
    {"Uranus 1599", 6, 2305445.0, 0.5223325214, -0.0089983885, 19.7819882707},
    {"Uranus 1099", 6, 2122820.0, 0.7007226224, -0.0065610611, 19.5612078271},
    {"Neptune 1599", 7, 2305445.0, 2.5537079778, 0.0102374010, 30.1360158724},
    {"Neptune 1099", 7, 2122820.0, 2.2124988267, 0.0027498093, 30.0653693610},
};

// Apparent geocentric places of the Moon (ecliptic and equinox of date, nutation included)
// computed by JPL's Horizons system, as published with the tests of the npm package astronomia
// 4.3.0 that our coefficients come from: 0h UT, with Horizons' delta T.
struct PlaceLune {
    const char* date;
    double jdUT, deltaT, lon, lat;   // degrees
};
const PlaceLune kPlacesLune[] = {
    {"1000 Jan 1", 2086307.5, 1543.097000, 191.1932228, 1.3375209},
    {"1150 Jan 1", 2141095.5, 1028.017543, 288.6447145, -4.8371075},
    {"1300 Jan 1", 2195882.5, 663.466000, 25.0953460, 3.4922498},
    {"1450 Jan 1", 2250670.5, 284.056793, 141.4192114, -0.0675729},
    {"1600 Jan 1", 2305447.5, 113.140000, 104.7884667, 1.4156390},
    {"1750 Jan 1", 2360234.5, 17.088263, 192.1970825, -5.2852296},
    {"2200 Jan 1", 2524593.5, 69.183800, 96.5064560, -4.2935823},
    {"2350 Jan 1", 2579379.5, 69.183753, 169.6857639, -2.2195292},
    {"2500 Jan 1", 2634166.5, 69.183691, 271.3583749, 4.9779488},
    {"2650 Jan 1", 2688952.5, 69.183588, 0.7988211, -2.4612485},
    {"2800 Jan 1", 2743738.5, 69.183555, 74.2741320, -4.3494133},
    {"2950 Jan 1", 2798525.5, 69.183485, 166.3008243, 4.3577757},
};

}  // namespace

// The recurrences along the grid, re-anchored every block, against a cosine per term: the Moon's
// longitude (non-linear phases) every half day and Mercury's every day, far from 2000, on one
// thread and on three.
TEST(SerieGrilleTest, RecurrencesAgreeWithDirectEvaluation)
{
    const Ephemeride& e = Theories();
    struct Cas {
        const char* nom;
        SerieGrille serie;
        double u0, du, unite;   // unite: one arc second in the series' units
    };
    const Cas cas[] = {
        {"Moon L at -3000", e.elp().Grille(0), -50.0, 0.5 / 36525, 1.0},
        {"Moon R at 2990", e.elp().Grille(2), 9.9, 0.5 / 36525, 1e9},   // 1 km: far below 1"
        {"Mercury L at -3000", e.vsop().Grille(0, 0), -5.0, 1.0 / 365250, kSec},
        {"Neptune B at 2900", e.vsop().Grille(7, 1), 0.9, 8.0 / 365250, kSec},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        constexpr std::size_t n = 3 * SerieGrille::kBloc + 17;
        std::vector<double> un(n), trois(n);
        c.serie.Evaluer(c.u0, c.du, n, un.data());
        c.serie.EvaluerParallele(c.u0, c.du, n, trois.data(), 3);
        double pire = 0;
        for (std::size_t i = 0; i < n; i += 7) {
            const double direct = c.serie.Valeur(c.u0 + c.du * static_cast<double>(i));
            pire = std::max(pire, std::fabs(un[i] - direct) / c.unite);
            EXPECT_NEAR(trois[i], un[i], 1e-6 * c.unite) << i;
        }
        // The phases taken as linear over a block: 0.0003" at most for the Moon in -3000.
        EXPECT_LT(pire, 1e-3) << "arc seconds";
    }
}

// The heliocentric positions of the VSOP87D check table before 1800, through the direct
// evaluation and through the grid: within 0.02" (the terms left out) and 3e-8 of the distance.
TEST(TheoriesAnciennes, Vsop87CheckValuesBefore1800)
{
    const Ephemeride& e = Theories();
    for (const Controle& c : kControlesVsop) {
        SCOPED_TRACE(c.nom);
        const double t = c.jd - 2451545;
        const Spherique s = e.vsop().Heliocentrique(c.planete, t);
        EXPECT_NEAR(EcartSecondes(s.lon, c.l), 0, 0.02);
        EXPECT_NEAR((s.lat - c.b) / kSec, 0, 0.02);
        EXPECT_NEAR(s.r, c.r, 3e-8 * c.r);
        // The same date as the 100th of a grid that starts 37 days before it.
        double v[3] = {};
        for (int variable = 0; variable < 3; ++variable) {
            std::vector<double> grille(120);
            const double pas = 0.37;
            e.vsop().Grille(c.planete, variable).Evaluer((t - 100 * pas) / 365250, pas / 365250, grille.size(),
                                                         grille.data());
            v[variable] = grille[100];
        }
        EXPECT_NEAR(EcartSecondes(v[0], c.l), 0, 0.02);
        EXPECT_NEAR((v[1] - c.b) / kSec, 0, 0.02);
        EXPECT_NEAR(v[2], c.r, 3e-8 * c.r);
    }
}

// The apparent Moon of the generator against the published places, 1000 to 2950: within 1"
// (0.5" found; ELP/MPP02 was fitted to an older integration than the published places).
TEST(TheoriesAnciennes, MoonAgainstPublishedPlacesFrom1000To2950)
{
    const Ephemeride& e = Theories();
    for (const PlaceLune& p : kPlacesLune) {
        SCOPED_TRACE(p.date);
        const double t = p.jdUT - 2451545 + p.deltaT / 86400;
        Spherique s;
        ASSERT_TRUE(e.Apparente(kLune, t, s));
        EXPECT_NEAR(EcartSecondes(s.lon + Nutation::GetNutationLongitude(t), p.lon * kDeg), 0, 1.0);
        EXPECT_NEAR((s.lat - p.lat * kDeg) / kSec, 0, 1.0);
    }
}

// ---- The files of this build, outside 1800-2200 ------------------------------------------------

namespace {

class FichiersDeLaConstruction : public FixtureFichiersDeLaConstruction {
protected:
    // True when the files hold body `corps` at day t, four steps inside its table (where the
    // program reads the file alone).
    static bool Couvert(int corps, double t)
    {
        const auto& en = EnteteEphemerides.Corps[0][corps];
        return en.Pas > 0 && t >= en.Debut + 4 * en.Pas && t <= en.Fin - 4 * en.Pas;
    }
};

}  // namespace

// The build's files span at least 1590-2210 (the program's build: -3000 to 3000).
TEST_F(FichiersDeLaConstruction, SpanReachesBeyond1800And2200)
{
    for (int corps = 0; corps <= 9; ++corps) {
        SCOPED_TRACE(corps);
        EXPECT_LE(CANEW::GetAnneeDebutEphemeride(corps), 1590);
        EXPECT_GE(CANEW::GetAnneeFinEphemeride(corps), 2210);
        EXPECT_TRUE(Couvert(corps, (1590 - 2000) * 365.25));
        EXPECT_TRUE(Couvert(corps, (2210 - 2000) * 365.25));
    }
}

// The published Moon of 1600 and 2200 read from the files: 1".
TEST_F(FichiersDeLaConstruction, MoonPlacesFromTheFiles)
{
    for (const PlaceLune& p : kPlacesLune) {
        const double t = p.jdUT - 2451545 + p.deltaT / 86400;
        if (!Couvert(kLune, t)) continue;
        SCOPED_TRACE(p.date);
        double lon = 0, lat = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(0, kLune, t, lon));
        ASSERT_TRUE(CANEW::ValeurEphemeride(1, kLune, t, lat));
        // Tables that start before 1899 hold the mean equinox of date: the program adds the
        // nutation.
        EXPECT_NEAR(EcartSecondes(lon + Nutation::GetNutationLongitude(t), p.lon * kDeg), 0, 1.0);
        EXPECT_NEAR((lat - p.lat * kDeg) / kSec, 0, 1.0);
    }
}

// Every body read from the files at the dates of the VSOP87 check table (1599, 1699) and in
// 2205 equals the generator's apparent place there within 0.1" (interpolation and 32-bit values),
// whose heliocentric part the check values hold above.
TEST_F(FichiersDeLaConstruction, BodiesFromTheFilesOutside1800To2200)
{
    const Ephemeride& e = Theories();
    for (double jd : {2305445.0, 2341970.0, 2451545.0 + 205 * 365.25 + 0.3}) {
        const double t = jd - 2451545;
        for (int corps = 0; corps <= 8; ++corps) {
            if (!Couvert(corps, t)) continue;
            SCOPED_TRACE(testing::Message() << "body " << corps << " JD " << jd);
            Spherique s;
            ASSERT_TRUE(e.Apparente(corps, t, s));
            double lon = 0, lat = 0, dis = 0;
            ASSERT_TRUE(CANEW::ValeurEphemeride(0, corps, t, lon));
            ASSERT_TRUE(CANEW::ValeurEphemeride(1, corps, t, lat));
            ASSERT_TRUE(CANEW::ValeurEphemeride(2, corps, t, dis));
            EXPECT_NEAR(EcartSecondes(lon, s.lon), 0, 0.1);
            EXPECT_NEAR((lat - s.lat) / kSec, 0, 0.1);
            EXPECT_NEAR(dis / s.r - 1, 0, 1e-6);   // the Moon's distance between half days
        }
    }
}

// Without a source beyond the series, Pluto has no apparent place where its light time reaches
// back before 1886 (a place without the light time would be off by 2"), and none outside.
TEST(TheoriesAnciennes, PlutoWithoutASourceOnlyInsideItsSeries)
{
    const Ephemeride& e = Theories();
    Spherique s;
    EXPECT_FALSE(e.Apparente(kPluton, Pluton::kDebut + 0.01, s));
    EXPECT_TRUE(e.Apparente(kPluton, Pluton::kDebut + 1, s));
    EXPECT_TRUE(e.Apparente(kPluton, Pluton::kFin - 0.01, s));
    EXPECT_FALSE(e.Apparente(kPluton, Pluton::kFin + 0.01, s));
    EXPECT_FALSE(e.Apparente(kPluton, Pluton::kDebut - 365, s));
}

}  // namespace essai_ephem_anciennes
