// Pluto beyond its series: the orbit fitted to the series and integrated under the planets,
// against the series inside its years, continuous with it at both ends; and the Pluto table of
// the build's ephemeris files, which holds it.
#include "OrbitePluton.h"
#include "Theories.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Nutation.h"
#include "common/FichiersDeLaConstruction.h"
#include "core/Dossiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace essai_pluton {

using namespace AsteroidesGen;
using EphemGen::Pluton;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kSec = kDeg / 3600;

double Norme(const Vect& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
Vect Moins(const Vect& a, const Vect& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double EcartSecondes(double a, double b) { return std::remainder(a - b, 2 * kPi) / kSec; }

// The theories and Pluto's orbit over 1830-2160, built once.
struct Commun {
    EphemGen::Ephemeride eph;
    EphemGen::Vsop87 vsop;
    PlutonIntegre pluton;
    bool ok = false;
    Commun()
    {
        std::string erreur;
        ok = eph.Charger(VELMOR_EPHEM_DONNEES, 1e-9) &&
             vsop.Charger(std::string(VELMOR_EPHEM_DONNEES) + "vsop87d.txt", 1e-6) &&
             pluton.Construire(vsop, eph.pluton(), (1830 - 2000) * 365.25, (2160 - 2000) * 365.25, 2, erreur);
        EXPECT_TRUE(ok) << erreur;
        eph.DefinirPlutonHorsSerie(pluton.Source());
    }
};

Commun& Donnees()
{
    static const std::unique_ptr<Commun> c = std::make_unique<Commun>();
    return *c;
}

Vect Serie(double t) { return EphemGen::VersRectangulaire(Donnees().eph.pluton().HeliocentriqueJ2000(t)); }

}  // namespace

// The orbit alone against the series at dates between those of the fit: within 0.1" seen from
// the Sun (the fit's worst residual is 0.05").
TEST(OrbitePlutonTest, OrbitFollowsTheSeriesInsideItsYears)
{
    Commun& d = Donnees();
    ASSERT_TRUE(d.ok);
    EXPECT_LT(d.pluton.orbite.ResiduMaximal() / kSec, 0.1);
    for (double t = Pluton::kDebut + 17.3; t < Pluton::kFin; t += 997.1) {
        Vect p;
        ASSERT_TRUE(d.pluton.orbite.PositionOrbite(t, p));
        const Vect s = Serie(t);
        EXPECT_LT(Norme(Moins(p, s)) / Norme(s) / kSec, 0.1) << t;
    }
}

// Inside 1886-2100 the positions are the series' own; the worked example of Pluto (1992 October
// 13, 0h TD, heliocentric J2000: 232.74071, 14.58782 deg, 29.711111 AU) comes out unchanged.
TEST(OrbitePlutonTest, InsideTheSeriesYearsTheSeriesItself)
{
    Commun& d = Donnees();
    Vect p;
    ASSERT_TRUE(d.pluton.Source()(2448908.5 - 2451545, p));
    const EphemGen::Spherique s = EphemGen::VersSpherique(p);
    EXPECT_NEAR(s.lon / kDeg, 232.74071, 0.000006);
    EXPECT_NEAR(s.lat / kDeg, 14.58782, 0.000006);
    EXPECT_NEAR(s.r, 29.711111, 0.000002);
}

// At both ends the positions run on from the series without a step: a thousandth of a day
// outside, they are the series' own (as the series runs on) within 0.0001", and the motion
// goes on (the daily motion just outside equals the series' just inside within 0.001" a day).
TEST(OrbitePlutonTest, ContinuousWithTheSeriesAtBothEnds)
{
    Commun& d = Donnees();
    const auto source = d.pluton.Source();
    for (double bout : {Pluton::kDebut, Pluton::kFin}) {
        SCOPED_TRACE(bout);
        const double dehors = bout == Pluton::kDebut ? -1 : 1;
        Vect a, b, c;
        ASSERT_TRUE(source(bout + dehors * 1e-3, a));
        const Vect s = Serie(bout + dehors * 1e-3);
        EXPECT_LT(Norme(Moins(a, s)) / Norme(s) / kSec, 1e-4);
        // Daily motions, one day outside and one day inside.
        ASSERT_TRUE(source(bout + dehors * 1, b));
        ASSERT_TRUE(source(bout + dehors * 2, c));
        const Vect dedans1 = Serie(bout - dehors * 1), dedans2 = Serie(bout - dehors * 2);
        const double mouvementDehors = Norme(Moins(c, b)) / Norme(s) / kSec;
        const double mouvementDedans = Norme(Moins(dedans1, dedans2)) / Norme(s) / kSec;
        EXPECT_NEAR(mouvementDehors, mouvementDedans, 1e-3);
        // The correction fades out: beyond kFondu the orbit alone.
        Vect loin, orbite;
        ASSERT_TRUE(source(bout + dehors * (OrbitePluton::kFondu + 10), loin));
        ASSERT_TRUE(d.pluton.orbite.PositionOrbite(bout + dehors * (OrbitePluton::kFondu + 10), orbite));
        EXPECT_EQ(loin, orbite);
    }
    // Outside the span it was built for, nothing.
    Vect p;
    EXPECT_FALSE(source((1800 - 2000) * 365.25, p));
}

// The apparent geocentric Pluto of the generator across the ends: the fourth difference of the
// longitude over five days around each joint stays that of the smooth motion (4e-4" from the
// Earth's year); a step of 0.0003" at the joint would double it.
TEST(OrbitePlutonTest, ApparentPlaceAcrossTheEnds)
{
    Commun& d = Donnees();
    for (double bout : {Pluton::kDebut, Pluton::kFin}) {
        SCOPED_TRACE(bout);
        double l[5];
        for (int k = 0; k < 5; ++k) {
            EphemGen::Spherique s;
            ASSERT_TRUE(d.eph.Apparente(EphemGen::kPluton, bout - 2.5 + k, s));
            l[k] = s.lon;
        }
        const double quatrieme = (l[4] - 4 * l[3] + 6 * l[2] - 4 * l[1] + l[0]) / kSec;
        EXPECT_NEAR(quatrieme, 0, 1e-3);
    }
}

// ---- The Pluto table of the build's files ------------------------------------------------------

using PlutonFichiers = FixtureFichiersDeLaConstruction;

// The files hold Pluto beyond 1886-2100 (the build's span, 1590-2210 at least).
TEST_F(PlutonFichiers, TableReachesBeyondTheSeries)
{
    EXPECT_LE(CANEW::GetAnneeDebutEphemeride(EphemGen::kPluton), 1590);
    EXPECT_GE(CANEW::GetAnneeFinEphemeride(EphemGen::kPluton), 2210);
}

// Inside 1886-2100 the files give the published series within 0.5" (the apparent place that the
// series makes; 0.05" found), near the ends and at the worked example's date, and on both sides
// of each end they follow the generator's positions (the series inside, the orbit outside)
// within 0.1": the table runs through the joints without a kink.
TEST_F(PlutonFichiers, FilesFollowTheSeriesAndRunOnAtBothEnds)
{
    Commun& d = Donnees();
    ASSERT_TRUE(d.ok);
    auto comparer = [&](double t, double tolerance) {
        EphemGen::Spherique s;
        ASSERT_TRUE(d.eph.Apparente(EphemGen::kPluton, t, s));
        double lon = 0, lat = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(0, EphemGen::kPluton, t, lon));
        ASSERT_TRUE(CANEW::ValeurEphemeride(1, EphemGen::kPluton, t, lat));
        EXPECT_NEAR(EcartSecondes(lon, s.lon), 0, tolerance) << t;
        EXPECT_NEAR((lat - s.lat) / kSec, 0, tolerance) << t;
    };
    comparer(2448908.5 - 2451545, 0.5);
    for (double t = Pluton::kDebut + 0.3; t < Pluton::kFin; t += 1999.7) comparer(t, 0.5);
    for (double bout : {Pluton::kDebut, Pluton::kFin})
        for (double dt = -40; dt <= 40; dt += 1.37) comparer(bout + dt, 0.1);
}

}  // namespace essai_pluton
