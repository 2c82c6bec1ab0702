// Directed charts: technique dates, the sidereal time of directed slots, time keys and arcs.

#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_directions {

namespace {

constexpr double kDegre = 0.017453292519943306;
constexpr double kAnnee = 365.24219647;

class Directions : public ::testing::Test {
protected:
    void SetUp() override
    {
        OptInt.fill(0);
        OptSimple.fill(0);
        CodeDemarrage = 0;
        CommandeCarte = 254;
        CommandePrecedente = 254;
        SlotCourant = 0;
        for (int s = 0; s < 4; ++s) {
            InversionSignesSlot[s] = 0;
            SourceDonneesSlot[s] = 0;
            LongitudeLieuSlot[s] = 0;
            JourJulienSlot[s] = 1000 + 10 * s;
        }
        JourJulienSlot[0] = 0;
    }
};

}  // namespace

TEST_F(Directions, DayForAYearKey)
{
    CommandeCarte = 71;
    bool versTechnique = true;
    double jour = kAnnee;
    EXPECT_NEAR(Symboliques::GetCleTemps(false, versTechnique, jour), 1.0, 1e-12);
    versTechnique = false;
    jour = 1.0;
    EXPECT_NEAR(Symboliques::GetCleTemps(false, versTechnique, jour), kAnnee, 1e-9);
    // Converse keys run backwards; kinds without a key return the day.
    CommandeCarte = 66;
    versTechnique = true;
    jour = kAnnee;
    EXPECT_NEAR(Symboliques::GetCleTemps(false, versTechnique, jour), -1.0, 1e-12);
    CommandeCarte = 113;
    EXPECT_EQ(Symboliques::GetCleTemps(false, versTechnique, jour), kAnnee);
}

TEST_F(Directions, SymbolicArcIsTheAgeInYears)
{
    CommandeCarte = 89;
    OptSimple[9] = 1;
    double v = 0;
    EXPECT_NEAR(Symboliques::CalculerArcDirection(30 * kAnnee, 0, v), 30.0, 1e-9);
    EXPECT_NEAR(v, 1 / kAnnee, 1e-15);
    // Profections: 30 degrees a year.
    CommandeCarte = 41;
    EXPECT_NEAR(Symboliques::CalculerArcDirection(2 * kAnnee, 0, v), 60.0, 1e-9);
    CodeDemarrage = 164;
    EXPECT_NEAR(Symboliques::CalculerArcDirection(2 * kAnnee, 0, v), 2.0, 1e-9);
    // Any other kind takes the rate given.
    CodeDemarrage = 0;
    CommandeCarte = 254;
    v = 12;
    EXPECT_NEAR(Symboliques::CalculerArcDirection(kAnnee / 2, 0, v), 6.0, 1e-9);
}

TEST_F(Directions, HarmonicAndInversion)
{
    EXPECT_EQ(Symboliques::InverserAngle(0), static_cast<float>(6.28318530717959));
    OptSimple[10] = 2;
    float h = 0;
    EXPECT_NEAR(Symboliques::GetAngleAffichage(h, 100 * kDegre) / kDegre, 200, 1e-9);
    EXPECT_NEAR(Symboliques::GetAngleAffichage(h, 200 * kDegre) / kDegre, 40, 1e-9);
    InversionSignesSlot[0] = -1;
    EXPECT_NEAR(Symboliques::GetAngleAffichage(h, 100 * kDegre) / kDegre, 20, 1e-9);
}

TEST_F(Directions, DirectionKinds)
{
    for (int16_t c : {41, 80, 88, 89, 390, 407, 451, 523, 620}) EXPECT_TRUE(Symboliques::EstCommandeDirection(c)) << c;
    EXPECT_FALSE(Symboliques::EstCommandeDirection(335));
    OptInt[142] = 2;
    EXPECT_TRUE(Symboliques::EstCommandeDirection(335));
    EXPECT_FALSE(Symboliques::EstCommandeDirection(71));
}

TEST_F(Directions, TechniqueDatesKeepTheNatalMoment)
{
    EXPECT_EQ(SphereLocale::GetDateTechnique(71, 5000, 2), JourJulienSlot[0]);
    EXPECT_EQ(SphereLocale::GetDateTechnique(71, 5000, 3), JourJulienSlot[3]);
    EXPECT_EQ(SphereLocale::GetDateTechnique(319, 5000, 3), JourJulienSlot[0]);
    EXPECT_EQ(SphereLocale::GetDateTechnique(254, 5000, 2), 5000);
}

TEST_F(Directions, DirectedSiderealTime)
{
    // Primary directions: one degree of RAMC a year.
    CommandeCarte = 80;
    TempsSideralSlot[0] = 1.0;
    double jour = 10 * kAnnee;
    SphereLocale::GetDateDirigee(jour, 2);
    EXPECT_NEAR(TempsSideralSlot[2], 1.0 + 10 * kDegre, 1e-12);
    EXPECT_EQ(TempsSideralCourant, TempsSideralSlot[2]);
    // A secondary progression keeps the natal time of day: the RAMC moves with the day number
    // only by the solar term.
    CommandeCarte = 71;
    JourJulienSlot[0] = 0.25;
    jour = 0.25 + 20;
    SphereLocale::GetDateDirigee(jour, 2);
    // The apparent sidereal time of the progressed day at the natal hour (6h UT), that is of
    // day 20 at 6h UT: the textbook's 280.46061837 + 360.98564736629 d degrees (mean time; its
    // quadratic term is below 0.01") plus the equation of the equinoxes, -11.884" on that day
    // (nutation in longitude -12.955" times cos 23.44 degrees; from the standard routines).
    const double d6h = 20 + 0.25;
    const double attendu = std::fmod((280.46061837 + 360.98564736629 * d6h - 11.884 / 3600) * kDegre, 2 * M_PI);
    EXPECT_NEAR(TempsSideralSlot[2], attendu, 0.2 / 3600 * kDegre);
}

}  // namespace essai_directions
