#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_coordonnees {

namespace {

constexpr double kDegre = 0.017453292519943306;

class Coordonnees : public ::testing::Test {
protected:
    void SetUp() override
    {
        SlotCourant = 0;
        for (int s = 0; s < 4; ++s) ObliquiteSlot[s] = 23.4392911 * kDegre;
        CommandeCarte = 78;
        OptInt.fill(0);
        LongitudeLieuSlot.fill(0);
        LatitudeLieuSlot.fill(0);
    }
};

}  // namespace

TEST_F(Coordonnees, PolluxFromEquatorialToEcliptic)
{
    // alpha 7h45m18.946s, delta +28 01' 34.26" -> lambda 113.215630, beta +6.684170.
    const double alpha = (7 + 45 / 60.0 + 18.946 / 3600) * 15 * kDegre;
    const double delta = (28 + 1 / 60.0 + 34.26 / 3600) * kDegre;
    double beta, lambda;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(+1, delta, alpha, beta, lambda);
    EXPECT_NEAR(lambda / kDegre, 113.215630, 0.000005);
    EXPECT_NEAR(beta / kDegre, 6.684170, 0.000005);
}

TEST_F(Coordonnees, RoundTripsStayInOneTurn)
{
    for (double l = -3.0; l < 9.5; l += 0.77)
        for (double b = -1.2; b <= 1.2; b += 0.6) {
            double d, a, b2, l2;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, b, l, d, a);
            EXPECT_GE(a, 0);
            EXPECT_LT(a, 2 * Vb::Pi);
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(+1, d, a, b2, l2);
            EXPECT_NEAR(b2, b, 1e-12);
            EXPECT_NEAR(l2, Vb::ModuloPositif(l, 2 * Vb::Pi), 1e-12);
        }
}

TEST_F(Coordonnees, EquinoxPointsPassUnchanged)
{
    double b = 1, l = 1;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, Vb::Pi, b, l);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(l, Vb::Pi);
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, 0, b, l);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(l, 0.0);
}

TEST_F(Coordonnees, MissingObliquityIsComputedOnTheSpot)
{
    ObliquiteSlot[0] = 0;
    JourJulienSlot[0] = 0;
    double d, a;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, 1.0, d, a);
    EXPECT_NEAR(ObliquiteSlot[0] / kDegre, 23.43769, 0.00001);
}

TEST_F(Coordonnees, HorizontalRoundTrip)
{
    const double phi = 48.85 * kDegre, ramc = 1.3;
    double h, az, d2, a2;
    AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, ramc, 0.3, 2.1, h, az);
    AutresCalAstronomie::ConvertirEquatorialAzimutal(-1, phi, ramc, h, az, d2, a2);
    EXPECT_NEAR(d2, 0.3, 1e-12);
    EXPECT_NEAR(Vb::ModuloPositif(a2, 2 * Vb::Pi), 2.1, 1e-12);
    // A body on the meridian, south of the zenith: azimuth 0 (south), altitude 90 - phi + delta.
    AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, ramc, 0.1, ramc, h, az);
    EXPECT_NEAR(h, Vb::DemiPi - phi + 0.1, 1e-12);
    EXPECT_NEAR(az, 0, 1e-12);
}

TEST_F(Coordonnees, SiderealTime)
{
    // A textbook's worked example: 1987 April 10 at 0h UT the mean sidereal time at Greenwich is
    // 13h10m46.3668s and the apparent one 13h10m46.1351s (nutation in longitude -3.788").
    const double jour = 2446895.5 - 2451545.0;
    AutresCalAstronomie::CalculerTempsSideral(jour, 0);
    EXPECT_EQ(TempsSideralCourant, TempsSideralSlot[0]);
    const double apparent = (13 + 10 / 60.0 + 46.1351 / 3600) * 15;
    EXPECT_NEAR((TempsSideralSlot[0] / kDegre - apparent) * 3600, 0, 0.01 * 15);   // 0.01 s of time
    // The same example at 19h21m UT: mean 8h34m57.0896s, apparent 0.2317 s less.
    const double soir = jour + (19 + 21 / 60.0) / 24;
    const double apparentSoir = (8 + 34 / 60.0 + (57.0896 - 0.2317) / 3600) * 15;
    EXPECT_NEAR(AutresCalAstronomie::TempsSideralLocal(soir, 0) / kDegre, apparentSoir, 0.01 * 15 / 3600);
    // The east longitude adds to the Greenwich time.
    EXPECT_NEAR(AutresCalAstronomie::TempsSideralLocal(soir, 10) - AutresCalAstronomie::TempsSideralLocal(soir, 0),
                10 * kDegre, 1e-12);
    LongitudeLieuSlot[0] = 10;
    AutresCalAstronomie::CalculerTempsSideral(soir, 0);
    EXPECT_NEAR(TempsSideralSlot[0], AutresCalAstronomie::TempsSideralLocal(soir, 10), 1e-12);
}

TEST_F(Coordonnees, PrimaryDirectionsAdvanceOneDegreeAYear)
{
    JourJulienSlot[0] = 0;
    TempsSideralSlot[0] = 1.0;
    CommandeCarte = 80;
    AutresCalAstronomie::CalculerTempsSideral(365.24219647 * 30, 2);
    EXPECT_NEAR(TempsSideralSlot[2], 1.0 + 30 * kDegre, 1e-12);
    OptInt[94] = 6;   // the option turns the rule off
    AutresCalAstronomie::CalculerTempsSideral(365.24219647 * 30, 2);
    EXPECT_NE(TempsSideralSlot[2], 1.0 + 30 * kDegre);
    OptInt[94] = 0;
    AutresCalAstronomie::CalculerTempsSideral(365.24219647 * 30, 0);   // never for slot 0
    EXPECT_NE(TempsSideralSlot[0], 1.0 + 30 * kDegre);
}

TEST_F(Coordonnees, EvolutionaryDirectionsBeforeBirthKeepTheNatalRamc)
{
    JourJulienSlot[0] = 100;
    TempsSideralSlot[0] = 2.5;
    CommandeCarte = 40;
    FacteurHarmonique = 1;
    AutresCalAstronomie::CalculerTempsSideral(50, 2);
    EXPECT_EQ(TempsSideralSlot[2], 2.5);
    EXPECT_EQ(FacteurHarmonique, 0.0f);
    // With the user's logarithmic key: arc = 10 ln(age + 1) + 0.
    OptSimple[6] = 10;
    OptSimple[7] = 1;
    OptSimple[8] = 0;
    AutresCalAstronomie::CalculerTempsSideral(100 + 365.24219647 * 9, 2);
    EXPECT_NEAR(FacteurHarmonique, 10 * std::log(10.0), 1e-4);
    EXPECT_NEAR(TempsSideralSlot[2], 2.5 - 10 * std::log(10.0) * kDegre, 1e-6);
    OptSimple.fill(0);
    FacteurHarmonique = 1;
}

TEST_F(Coordonnees, ParallaxOfTheMoon)
{
    // The Moon on the meridian at 45 N, 0.0026 AU away (about 60 Earth radii): the correction
    // lowers it by about 0.95 sin(z) degrees and leaves the right ascension.
    LatitudeCourante = 45 * kDegre;
    double da, dd;
    AutresCalAstronomie::CorrigerParallaxe(0, 0.00257, 10 * kDegre, 0, da, dd);
    EXPECT_NEAR(da, 0, 1e-15);
    EXPECT_NEAR(dd / kDegre, -0.95 * std::sin(35 * kDegre), 0.02);
    AutresCalAstronomie::CorrigerParallaxe(0, 0, 0.3, 0.4, da, dd);   // distance 0: none
    EXPECT_EQ(da, 0.0);
    EXPECT_EQ(dd, 0.0);
}

TEST_F(Coordonnees, GeocentricLatitude)
{
    EXPECT_EQ(SphereLocale::CalculerLatitudeGeocentrique(0, 0), 0.0);
    // At 45 degrees the geocentric latitude is about 11.5' smaller.
    EXPECT_NEAR((45 * kDegre - SphereLocale::CalculerLatitudeGeocentrique(0, 45 * kDegre)) / kDegre * 60, 11.5, 0.1);
    LatitudeLieuSlot[1] = 45;
    EXPECT_NEAR(SphereLocale::GetLatitudeRadians(1), 45 * kDegre, 1e-7);
    OptInt[216] = 1;
    EXPECT_LT(SphereLocale::GetLatitudeRadians(1), 45 * kDegre - 0.003);
}

TEST_F(Coordonnees, SunAboveHorizon)
{
    LatitudeLieuSlot[0] = 0;
    TempsSideralSlot[0] = 0;
    LatitudePoint[0][0] = 0;
    LongitudeTropicalePoint[0][0] = 0.0;   // the Sun at the vernal point culminates at RAMC 0
    EXPECT_TRUE(AutresCalAstronomie::EstPointAuDessusHorizon(0));
    TempsSideralSlot[0] = Vb::Pi;
    EXPECT_FALSE(AutresCalAstronomie::EstPointAuDessusHorizon(0));
}

TEST_F(Coordonnees, OccultationByTheMoon)
{
    // A point right behind the Moon is hidden; one a degree away is not; the angles never are.
    JourJulienSlot[1] = 0;
    LatitudeLieuSlot[1] = 0;
    DistancePoint[1][1] = 0.00257f;
    LongitudeTropicalePoint[1][1] = 1.0;
    LatitudePoint[1][1] = 0;
    LongitudeTropicalePoint[1][5] = 1.0;
    LatitudePoint[1][5] = 0;
    // Seen from the Earth's centre direction for an observer where the Moon is overhead.
    AutresCalAstronomie::CalculerTempsSideral(0, 1);
    double d, a;
    ObliquiteSlot[1] = ObliquiteSlot[0];
    {
        GardeSlotCourant g(1);
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, 1.0, d, a);
    }
    LongitudeLieuSlot[1] = static_cast<float>((a - TempsSideralSlot[1]) / kDegre);
    LatitudeLieuSlot[1] = static_cast<float>(d / kDegre);
    EXPECT_TRUE(AutresCalAstronomie::CalculerAspectMondainLocal(5, 1));
    LongitudeTropicalePoint[1][5] = 1.0 + 2 * kDegre;
    EXPECT_FALSE(AutresCalAstronomie::CalculerAspectMondainLocal(5, 1));
    EXPECT_FALSE(AutresCalAstronomie::CalculerAspectMondainLocal(20, 1));
    EXPECT_FALSE(AutresCalAstronomie::CalculerAspectMondainLocal(47, 1));
}

}  // namespace essai_coordonnees
