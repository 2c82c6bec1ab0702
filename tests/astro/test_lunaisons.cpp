// Lunation searches against independent instants: the new and full moons of 2024 computed with
// astronomy-engine 2.1.19 (tests/astro/references_lunaisons.mjs), as UT day numbers from J2000.0.

#include "astro/Lunaisons.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/SondesCrochets.h"
#include "test_calcul_fixture.h"

#include <cmath>

namespace essai_lunaisons {

namespace {

using test_calcul::CalculTest;

constexpr double kMinute = 1.0 / 1440;

// references_lunaisons.mjs: the thirteen new moons and full moons from 1 January 2024.
constexpr double kNouvelles[13] = {8775.99857, 8805.45813, 8834.87567, 8864.26488, 8893.64061, 8923.02658, 8952.45693,
                                   8981.96782, 9011.58070, 9041.28466, 9071.03321, 9100.76535, 9130.43571};
constexpr double kPleines[13] = {8790.24633, 8820.02164, 8849.79239, 8879.49280, 8909.07898, 8938.54751, 8967.92893,
                                 8997.26826, 9026.60760, 9055.97704, 9085.39517, 9114.87656, 9144.43579};

class Lunaisons : public CalculTest {
protected:
    void SetUp() override
    {
        CalculTest::SetUp();
        for (int s = 0; s < 4; ++s) {
            CalendrierSlot[s] = 0;
            JourJulienSlot[s] = 8760;
        }
        CalculerNatal();
    }
};

}  // namespace

// For a day inside a lunation the search gives the phase that opened it and the one that closes
// it; a day up to 0.00035 day after a phase counts that phase as the last one.
TEST_F(Lunaisons, TheLastAndNextPhaseOfEveryLunationOfTheYear)
{
    SlotCourant = 2;
    for (int k = 0; k < 12; ++k) {
        for (const auto& [phases, angle] : {std::pair{kNouvelles, 0.0}, std::pair{kPleines, 180.0}}) {
            SCOPED_TRACE(testing::Message() << "lunation " << k << " angle " << angle);
            for (double apres : {0.0002, 3.0, 14.0, 26.0}) {
                const double d = phases[k] + apres;
                double suivante = 0;
                const double derniere = d + NLPROG::ChercherLunaison(-1, d, d, 0, angle, suivante);
                EXPECT_NEAR(derniere, phases[k], kMinute) << apres;
                EXPECT_NEAR(suivante, phases[k + 1], kMinute) << apres;
            }
            // Half an hour before the phase, the previous one is still the last.
            const double d = phases[k + 1] - 0.02;
            double suivante = 0;
            EXPECT_NEAR(d + NLPROG::ChercherLunaison(-1, d, d, 0, angle, suivante), phases[k], kMinute);
            EXPECT_NEAR(suivante, phases[k + 1], kMinute);
        }
    }
}

// Which phase each kind returns, for days placed around the lunation of January 2024 (new moon
// 11 January 11:58, full moon 25 January 17:55, new moon 9 February 22:59 UT).
TEST_F(Lunaisons, EachKindOfSyzygyForDaysAroundTheLunation)
{
    struct Cas {
        int16_t genre;
        double jour;
        double attendu;
    };
    const double nl0 = kNouvelles[0], pl0 = kPleines[0], nl1 = kNouvelles[1], pl1 = kPleines[1];
    const double plAvant = 8760.52353;   // full moon of 27 December 2023, 00:34 UT (references_lunaisons.mjs)
    const Cas cas[] = {
        // Kind 3: the later of the last new and full moons before the day.
        {3, nl0 + 2, nl0}, {3, pl0 + 2, pl0}, {3, nl1 - 1, pl0},
        // Kind 1: the new moon that opened the lunation before its full moon, the coming one after.
        {1, nl0 + 5, nl0}, {1, pl0 + 1, nl1}, {1, pl0 - 1, nl0},
        // Kind 2: the same rule for the full moon.
        {2, pl0 + 5, pl0}, {2, nl1 + 1, pl1}, {2, nl1 - 1, pl0},
        // Kinds 4 and 5: the first new moon at or after the day and the one just before it.
        {4, nl0 + 0.1, nl1}, {5, nl0 + 0.1, nl0}, {4, pl0, nl1}, {5, pl0, nl0},
        // Kinds 6 and 7: the same for the full moon.
        {6, pl0 + 0.1, pl1}, {7, pl0 + 0.1, pl0}, {6, nl0, pl0}, {7, nl0, plAvant},
        // Any other kind: the last new moon.
        {0, pl0, nl0}, {9, nl1 - 0.5, nl0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "kind " << c.genre << " day " << c.jour);
        double trouvee = 0;
        NLPROG::GetDateSyzygie(c.genre, 0, c.jour, c.jour, trouvee);
        EXPECT_NEAR(trouvee, c.attendu, kMinute);
    }
}

// A reference other than the day shifts the first estimate by their difference, and the shifted
// date is what is compared with the day: ten days after the day, the new moon just before it
// already counts as at or after the day; ten days before, the search goes on to the next one.
TEST_F(Lunaisons, AReferenceOtherThanTheDayShiftsTheEstimateComparedWithTheDay)
{
    const double jour = kNouvelles[0] + 0.1;
    double trouvee = 0;
    NLPROG::GetDateSyzygie(4, 0, jour + 10, jour, trouvee);
    EXPECT_NEAR(trouvee, kNouvelles[0] + 10, kMinute);
    NLPROG::GetDateSyzygie(4, 0, jour - 10, jour, trouvee);
    EXPECT_NEAR(trouvee, kNouvelles[1], kMinute);
}

// The Moon's longitude at the phase found is the result (references_lunaisons.mjs: 290.7465 and
// 125.2519 degrees), and slot 2, the current slot and their dates come back as they were.
TEST_F(Lunaisons, TheMoonAtTheSyzygyAndSlotTwoComesBack)
{
    SlotCourant = 1;
    JourJulienSlot[2] = 1234.5;
    JourJulienCalculSlot[2] = 1234.25;
    CalendrierSlot[2] = 1;
    LongitudePoint[2][0] = 0.5;
    LongitudePoint[2][1] = 1.5;
    LongitudePoint[2][15] = 2.5;
    AyanamsaSlot[2] = 0.125f;
    struct Cas {
        int16_t genre;
        double jour;
        double lune;
    } cas[] = {{1, kNouvelles[0] + 4, 290.7465}, {2, kPleines[0] + 4, 125.2519}};
    for (const Cas& c : cas) {
        double trouvee = 0;
        const double lune = NLPROG::GetDateSyzygie(c.genre, 0, c.jour, c.jour, trouvee);
        EXPECT_NEAR(test_calcul::Degres(lune), c.lune, 0.01) << c.genre;
        EXPECT_EQ(SlotCourant, 1);
        EXPECT_EQ(JourJulienSlot[2], 1234.5);
        EXPECT_EQ(JourJulienCalculSlot[2], 1234.25);
        EXPECT_EQ(CalendrierSlot[2], 1);
        EXPECT_EQ(LongitudePoint[2][0], 0.5);
        EXPECT_EQ(LongitudePoint[2][1], 1.5);
        EXPECT_EQ(LongitudePoint[2][15], 2.5);
        EXPECT_EQ(AyanamsaSlot[2], 0.125f);
    }
}

// The keep flag leaves the Sun and the Moon of the current slot as they were through the search;
// without it they stand at the last date examined.
TEST_F(Lunaisons, TheKeepFlagKeepsTheSunAndMoon)
{
    SlotCourant = 2;
    LongitudePoint[2][0] = 0.5;
    LongitudePoint[2][1] = 1.5;
    double suivante = 0;
    NLPROG::ChercherLunaison(-1, kNouvelles[3] + 5, kNouvelles[3] + 5, 0, 0, suivante);
    EXPECT_EQ(LongitudePoint[2][0], 0.5);
    EXPECT_EQ(LongitudePoint[2][1], 1.5);
    NLPROG::ChercherLunaison(0, kNouvelles[3] + 5, kNouvelles[3] + 5, 0, 0, suivante);
    // At a new moon the Moon stands on the Sun.
    EXPECT_NEAR(std::remainder(LongitudePoint[2][1] - LongitudePoint[2][0], 2 * M_PI), 0, 1e-4);
}

// Through the installed hooks the prenatal new and full moons of a chart (points 30 and 31) are
// the Moon at the last phases before the birth.
TEST_F(Lunaisons, ThePrenatalSyzygiesThroughTheInstalledHooks)
{
    NLPROG::InstallerServices();
    ASSERT_TRUE(ASTHEME::ServicesPointsInstalles().ChercherLunaisonPrecedente);
    ASSERT_TRUE(AutresCalAstronomie::ServicesInstalles().ChercherLunaison);
    const double d = kPleines[0] + 4;   // 29 January 2024
    const double jour = d + AutresCalAstronomie::ServicesInstalles().ChercherLunaison(0, d);
    EXPECT_NEAR(jour, kNouvelles[0], kMinute);
    EXPECT_NEAR(ASTHEME::ServicesPointsInstalles().ChercherLunaisonPrecedente(180, d), kPleines[0], kMinute);
    // Kind 3 at the chart's moment: the full moon of 25 January, the Moon at 125.2519 degrees.
    JourJulienSlot[0] = d;
    EXPECT_NEAR(test_calcul::Degres(ASTHEME::ServicesPointsInstalles().ValeurSyzygie(0)), 125.2519, 0.01);
    ASTHEME::InstallerServicesPoints({});
    AutresCalAstronomie::InstallerServices({});
}

}  // namespace essai_lunaisons
