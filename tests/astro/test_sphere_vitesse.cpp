// Speed of an angle: the Ascendant moved along its house circle by the turning sky.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "options/Options.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_sphere_vitesse {

namespace {

constexpr double kDegre = 0.017453292519943306;

double Deg(double r) { return std::fmod(r / kDegre + 720, 360); }
double Ecart(double a, double b) { return std::abs(std::fmod(a - b + 540, 360) - 180); }

class VitesseAngle : public ::testing::Test {
protected:
    void SetUp() override
    {
        OptInt.fill(0);
        SlotCourant = 0;
        CentreSlot[0] = 0;
        ObliquiteSlot[0] = (23 + 26 / 60.0 + 36.85 / 3600) * kDegre;
        LatitudeLieuSlot[0] = static_cast<float>(38 + 55 / 60.0 + 17 / 3600.0);
    }
};

}  // namespace

TEST_F(VitesseAngle, SpeedOfTheAscendantFollowsTheHouseCircle)
{
    JourJulienSlot[0] = -4648.69375;   // 1987 Apr 10 19:21 UT
    LongitudeLieuSlot[0] = static_cast<float>(-(77 + 3 / 60.0 + 56 / 3600.0));
    CommandeCarte = 254;
    TempsSideralSlot[0] = 1.0;
    const double ramcGarde = TempsSideralSlot[0];
    const PositionPoint p = AutresCalAstronomie::CalculerVitesseAngle(20, false, JourJulienSlot[0]);
    // State put back.
    EXPECT_EQ(JourJulienSlot[0], -4648.69375);
    EXPECT_EQ(TempsSideralSlot[0], ramcGarde);
    // The Ascendant for the slot's own RAMC at that moment, and its rate from two RAMCs.
    AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[0], 0);
    const double R = TempsSideralSlot[0];
    const double phi = SphereLocale::GetLatitudeRadians(0);
    EXPECT_NEAR(Ecart(Deg(p.LongitudeTropicale), Deg(SphereLocale::CalculerAscendant(phi, R))), 0, 1e-6);
    const double pas = 0.002 * 360.98564724 * kDegre;
    double taux = SphereLocale::CalculerAscendant(phi, R + pas) - SphereLocale::CalculerAscendant(phi, R - pas);
    taux = std::remainder(taux, 2 * M_PI) / 0.004;
    EXPECT_NEAR(p.Vitesse, taux, std::abs(taux) * 1e-3);
    EXPECT_FLOAT_EQ(p.PositionMondaine, 0.0f);
    const PositionPoint seule = AutresCalAstronomie::CalculerVitesseAngle(20, true, JourJulienSlot[0]);
    EXPECT_EQ(seule.LongitudeTropicale, 360000.0);
    EXPECT_FLOAT_EQ(seule.Vitesse, p.Vitesse);
    // A point of a slot without houses has no speed.
    CentreSlot[0] = 1;
    LongitudeTropicalePoint[0][0] = 0.3;
    EXPECT_EQ(AutresCalAstronomie::CalculerVitesseAngle(0, false, JourJulienSlot[0]).Vitesse, 360000.0f);
}

}  // namespace essai_sphere_vitesse
