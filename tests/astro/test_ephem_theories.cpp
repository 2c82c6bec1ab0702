// The theories behind the ephemeris files (datagen/ephem), against published values.
#include "Generation.h"
#include "Theories.h"
#include "astro/DeltaT.h"
#include "astro/Nutation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_ephem_theories {

using namespace EphemGen;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kSec = kDeg / 3600;

const Ephemeride& Theories()
{
    static const Ephemeride eph = [] {
        Ephemeride e;
        EXPECT_TRUE(e.Charger(VELMOR_EPHEM_DONNEES));
        return e;
    }();
    return eph;
}

double Ecart(double a, double b) { return std::remainder(a - b, 2 * kPi); }

// Apparent right ascension and declination from an apparent position without nutation.
void Equatoriales(double jourTT, const Spherique& s, double& ra, double& dec)
{
    const double lon = s.lon + Nutation::GetNutationLongitude(jourTT);
    const double eps = Nutation::GetObliquiteVraie(jourTT);
    dec = std::asin(std::sin(s.lat) * std::cos(eps) + std::cos(s.lat) * std::sin(eps) * std::sin(lon));
    ra = std::atan2(std::sin(lon) * std::cos(eps) - std::tan(s.lat) * std::sin(eps), std::cos(lon));
    if (ra < 0) ra += 2 * kPi;
}

}  // namespace

// Worked examples of Meeus, Astronomical Algorithms (2nd ed.), chapters 25, 32, 37 and 47.
TEST(TheoriesEphemerides, TextbookExamples)
{
    const Ephemeride& e = Theories();
    Spherique s;

    // Venus, 1992 Dec 20 0h TD, heliocentric, full VSOP87 (example 32.a): to the printed digits.
    ASSERT_TRUE(e.Heliocentrique(3, 2448976.5 - 2451545, s));
    EXPECT_NEAR(s.lon / kDeg, 26.11412, 0.000006);
    EXPECT_NEAR(s.lat / kDeg, -2.62060, 0.000006);
    EXPECT_NEAR(s.r, 0.724602, 0.0000006);

    // Sun, 1992 Oct 13 0h TD (example 25.b, full theory): apparent 199 deg 54' 21.8" with the
    // nutation; the printed value is rounded, and the book's aberration is the circular-orbit
    // constant, ours the Earth's motion over the light time: 0.3".
    const double t = 2448908.5 - 2451545;
    ASSERT_TRUE(e.Apparente(0, t, s));
    const double lambda = s.lon + Nutation::GetNutationLongitude(t);
    EXPECT_NEAR(Ecart(lambda, (199 + 54 / 60.0 + 21.8 / 3600) * kDeg) / kSec, 0, 0.3);
    EXPECT_NEAR(s.r, 0.99760, 0.00001);
    EXPECT_NEAR(s.lat / kSec, 0.72, 0.02);

    // Pluto, 1992 Oct 13 0h TD, heliocentric J2000 (example 37.a).
    Pluton pluton;
    ASSERT_TRUE(pluton.Charger(std::string(VELMOR_EPHEM_DONNEES) + "pluton.txt"));
    s = pluton.HeliocentriqueJ2000(t);
    EXPECT_NEAR(s.lon / kDeg, 232.7407, 0.00006);
    EXPECT_NEAR(s.lat / kDeg, 14.5878, 0.00006);
    EXPECT_NEAR(s.r, 29.7111, 0.00006);

    // Moon, 1992 Apr 12 0h TD, without nutation (example 47.a). The book's series is truncated
    // (about 10" and 10 km); ELP/MPP02 is the fuller theory.
    ASSERT_TRUE(e.Apparente(1, 2448724.5 - 2451545, s));
    EXPECT_NEAR(Ecart(s.lon, 133.162655 * kDeg) / kSec, 0, 10);
    EXPECT_NEAR((s.lat - -3.229126 * kDeg) / kSec, 0, 4);
    EXPECT_NEAR(s.r * kKmParUA, 368409.7, 10);
}

// Apparent geocentric places published by the US Naval Observatory, at 0h UT; our dynamical time
// from the program's delta T. Tolerance 0.5" (the nutation series of the program and the
// rounding of the 32-bit values are within it).
TEST(TheoriesEphemerides, PublishedApparentPlaces)
{
    struct Cas {
        const char* nom;
        int corps;
        double jdUT;
        double raSecondesTemps;   // right ascension in seconds of time
        double decSecondes;       // declination in arc seconds
    };
    const Cas cas[] = {
        {"Sun 2007 Sep 25", 0, 2454368.5, 12 * 3600 + 5 * 60 + 42.537, -(37 * 60 + 7.31)},
        {"Moon 2008 Jul 25", 1, 2454672.5, 1 * 3600 + 15 * 60 + 30.229, 13 * 3600 + 5 * 60 + 3.13},
    };
    for (const Cas& c : cas) {
        const double jour = c.jdUT - 2451545;
        const double tt = jour + DELTAT::CalculerDeltaT(static_cast<float>(jour / 365.24219647 + 2000)) / 86400.0;
        Spherique s;
        ASSERT_TRUE(Theories().Apparente(c.corps, tt, s));
        double ra = 0, dec = 0;
        Equatoriales(tt, s, ra, dec);
        const double raSec = ra / kPi * 12 * 3600;
        EXPECT_NEAR((raSec - c.raSecondesTemps) * 15 * std::cos(dec), 0, 0.5) << c.nom;
        EXPECT_NEAR(dec / kSec - c.decSecondes, 0, 0.5) << c.nom;
    }
}

// The rule of the stored longitudes: apparent (with nutation) for tables from 1899 on, or from
// exactly Julian day 625649.5.
TEST(TheoriesEphemerides, WhichTablesHoldTheNutation)
{
    EXPECT_TRUE(AvecNutationCorps(-36865.0));
    EXPECT_FALSE(AvecNutationCorps(-36865.5));
    EXPECT_TRUE(AvecNutationCorps(625649.5 - 2451545));
    EXPECT_FALSE(AvecNutationCorps(625650.5 - 2451545));
    EXPECT_FALSE(AvecNutationCorps(-73048.5));
    // Such tables keep the short-period nutation terms within reach of the interpolation.
    EXPECT_EQ(PasCorps(8, false), 8.0);
    EXPECT_EQ(PasCorps(8, true), 2.0);
    EXPECT_EQ(PasCorps(1, true), 0.5);
}

}  // namespace essai_ephem_theories
