#include "astro/Nutation.h"

#include <cmath>
#include <gtest/gtest.h>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_nutation {

namespace {
constexpr double kSeconde = 4.848136811095362e-6;
constexpr double kDegre = 0.017453292519943306;
}  // namespace

TEST(Nutation, AtJ2000)
{
    EXPECT_NEAR(Nutation::GetNutationLongitude(0) / kSeconde, -13.93, 0.005);
    EXPECT_NEAR((Nutation::GetObliquiteVraie(0) - Nutation::GetObliquiteMoyenne(0)) / kSeconde, -5.77, 0.005);
    EXPECT_DOUBLE_EQ(Nutation::GetObliquiteMoyenne(0), 23.43929111 * 0.0174532925199433);
    EXPECT_NEAR(Nutation::GetObliquiteVraie(0) / kDegre, 23.43769, 0.000005);
}

TEST(Nutation, TextbookExampleOf1987April10)
{
    // 1987 April 10, 0h dynamical time = JD 2446895.5: dpsi -3.788", deps +9.443",
    // eps0 23 26' 27.407", eps 23 26' 36.850".
    const double jour = 2446895.5 - 2451545.0;
    EXPECT_NEAR(Nutation::GetNutationLongitude(jour) / kSeconde, -3.788, 0.01);
    EXPECT_NEAR((Nutation::GetObliquiteVraie(jour) - Nutation::GetObliquiteMoyenne(jour)) / kSeconde, 9.443, 0.01);
    EXPECT_NEAR(Nutation::GetObliquiteMoyenne(jour) / kDegre * 3600, 23 * 3600 + 26 * 60 + 27.407, 0.01);
    EXPECT_NEAR(Nutation::GetObliquiteVraie(jour) / kDegre * 3600, 23 * 3600 + 26 * 60 + 36.850, 0.02);
}

TEST(Nutation, StoredDayDoesNotLeakIntoAnother)
{
    const double a = Nutation::GetNutationLongitude(1000.5);
    Nutation::GetNutationLongitude(-20000.25);
    EXPECT_EQ(Nutation::GetNutationLongitude(1000.5), a);
    EXPECT_EQ(JourNutationMemo, 1000.5);
    // Day 0 is never served from the stored values.
    JourNutationMemo = 0;
    NutationLongitudeMemo = 1.0;
    EXPECT_NE(Nutation::GetNutationLongitude(0), 1.0);
}

#ifdef VELMOR_AVEC_ERFA
TEST(Nutation, AgreesWithTheIauRoutinesFrom1600To2400)
{
    // The IAU routines evaluate the 106 terms alone, with arguments in arcseconds; our four
    // further terms and Meeus's arguments stay within a few hundredths of an arcsecond.
    for (double jour = -146000; jour <= 146000; jour += 7919.3) {
        double dpsi, deps;
        eraNut80(2451545.0, jour, &dpsi, &deps);
        EXPECT_NEAR(Nutation::GetNutationLongitude(jour), dpsi, 0.03 * kSeconde) << jour;
        EXPECT_NEAR(Nutation::GetObliquiteVraie(jour) - Nutation::GetObliquiteMoyenne(jour), deps, 0.03 * kSeconde)
            << jour;
        // Mean obliquity: Laskar's polynomial against the IAU 1980 cubic, within 0.05" here.
        EXPECT_NEAR(Nutation::GetObliquiteMoyenne(jour), eraObl80(2451545.0, jour), 0.05 * kSeconde) << jour;
    }
}

TEST(Nutation, TheSeriesOfSiderealTimeAgreesWithTheIauRoutinesDayAfterDay)
{
    // The 106 terms alone, as the equation of the equinoxes takes them: against eraNut80 over a
    // month of hours (every short term turns) and over eight centuries; the arguments' small
    // differences stay within a thousandth of an arcsecond.
    double pire = 0;
    auto comparer = [&](double jour) {
        double dpsi, deps;
        eraNut80(2451545.0, jour, &dpsi, &deps);
        pire = std::max(pire, std::abs(Nutation::NutationLongitudeIau1980(jour) - dpsi) / kSeconde);
    };
    for (double jour = 9000; jour <= 9031; jour += 1.0 / 24) comparer(jour);
    for (double jour = -146000; jour <= 146000; jour += 997.7) comparer(jour);
    EXPECT_LT(pire, 0.001);
}
#endif

}  // namespace essai_nutation
