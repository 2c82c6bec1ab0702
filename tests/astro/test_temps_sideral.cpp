// Sidereal time against the IAU's standard routines (ERFA) and the Ascendant and MC of a
// textbook's worked example through the whole road of a chart: day number -> sidereal time ->
// houses.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "test_sphere_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_temps_sideral {

namespace {

using namespace TestSphere;

constexpr double kSeconde = kDegre / 3600;

double EcartSecondes(double a, double b) { return std::fabs(std::remainder(a - b, 2 * M_PI)) / kSeconde; }

class TempsSideral : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemettreEtatSphere();
        LongitudeLieuSlot.fill(0);
        LatitudeLieuSlot.fill(0);
    }
};

}  // namespace

#ifdef VELMOR_AVEC_ERFA
TEST_F(TempsSideral, MatchesTheStandardRoutinesFrom1800To2400)
{
    // Mean (IAU 1982) and apparent (with the 1994 equation of the equinoxes) sidereal time at
    // Greenwich, 2,000 instants spread over 1800-2400, and the whole hours of a few days.
    std::mt19937_64 alea(1982);
    std::uniform_real_distribution<double> loi(2378496.5, 2597641.5);
    double pire = 0;
    for (int i = 0; i < 2000; ++i) {
        const double jd = i < 1990 ? loi(alea) : 2451544.5 + (i - 1990) * 36525.0 / 3 + (i % 5) / 24.0;
        const double jour = jd - 2451545.0;
        const double erfa = eraGst94(2451545.0, jour);
        const double nous = AutresCalAstronomie::TempsSideralLocal(jour, 0);
        const double e = EcartSecondes(nous, erfa);
        pire = std::max(pire, e);
        ASSERT_LT(e, 0.01) << "JD " << jd;
        // The slot's RAMC is the same at longitude 0 for an ordinary chart.
        if (i % 100 == 0) {
            AutresCalAstronomie::CalculerTempsSideral(jour, 0);
            ASSERT_LT(EcartSecondes(TempsSideralSlot[0], erfa), 0.01) << "JD " << jd;
        }
    }
    // The mean part alone: the difference between the two is the equation of the equinoxes.
    for (double jd : {2378496.5, 2415020.0, 2451545.0, 2488069.5, 2597641.25}) {
        const double jour = jd - 2451545.0;
        const double eqeq = eraEqeq94(2451545.0, jour);
        EXPECT_LT(EcartSecondes(AutresCalAstronomie::TempsSideralLocal(jour, 0) - eqeq, eraGmst82(2451545.0, jour)),
                  0.01) << "JD " << jd;
    }
    RecordProperty("worst_arcsec", std::to_string(pire));
}
#endif

TEST_F(TempsSideral, TextbookAscendantAndMidheaven)
{
    // A textbook's worked example: 1987 April 10 at 19h21m00s UT, at the Naval Observatory in
    // Washington (77 03'56" W, 38 55'17" N), true obliquity 23 26'36.850". The textbook's apparent
    // sidereal time, 8h34m56.8579s, less the longitude gives the local sidereal time 51.67135
    // degrees, for which independent house tables give the Ascendant 149.2152 and the MC 54.0464
    // degrees (to 0.0001 degree); here the whole road is taken from the date and the place.
    JourJulienSlot[0] = 2446896.30625 - 2451545.0;
    LongitudeLieuSlot[0] = static_cast<float>(-(77 + 3 / 60.0 + 56 / 3600.0));
    LatitudeLieuSlot[0] = static_cast<float>(38 + 55 / 60.0 + 17 / 3600.0);
    ObliquiteSlot[0] = (23 + 26 / 60.0 + 36.85 / 3600) * kDegre;
    AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[0], 0);
    const double ramcManuel = (8 + 34 / 60.0 + 56.8579 / 3600) * 15 - (77 + 3 / 60.0 + 56 / 3600.0);
    EXPECT_LT(EcartSecondes(TempsSideralSlot[0], ramcManuel * kDegre), 0.15);   // 0.01 s of time
    // The houses prepare the chart moment (obliquity and nutation of the day); the textbook's
    // obliquity is the true one of that day, as the preparation gives it.
    SphereLocale::CalculerMaisons(2, false, 0, 0, JourJulienSlot[0]);
    const auto& C = CuspesTropicalesSlot[0];
    // Latitude held in single precision: 0.002" at most.
    EXPECT_LT(EcartSecondes(C[12], 149.2152 * kDegre), 1.0);
    EXPECT_LT(EcartSecondes(C[13] + M_PI, 54.0464 * kDegre), 1.0);
    RecordProperty("ascendant_arcsec", std::to_string(EcartSecondes(C[12], 149.2152 * kDegre)));
    RecordProperty("mc_arcsec", std::to_string(EcartSecondes(C[13] + M_PI, 54.0464 * kDegre)));
    RecordProperty("ramc_arcsec", std::to_string(EcartSecondes(TempsSideralSlot[0], ramcManuel * kDegre)));
}

}  // namespace essai_temps_sideral
