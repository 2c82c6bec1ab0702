// The rules of the moving maps: the revolution after which a track ends (Mars after its sidereal
// period of 686.980 days, NASA's planetary fact sheet; the Moon never), the step of the
// planets-motion map (never one that would not move the date on), the period in months, and the
// temporal cylinder's graduation rule for 12, 24 and 36 months.
#include "astrogeo/MouvementsCarte.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_test_mouvements_carte {

using namespace ASTROGEO;

namespace {

TEST(MouvementsCarte, ATrackEndsAfterOneRevolution)
{
    EXPECT_NEAR(PeriodeRevolution(4), 686.980, 0.1);     // Mars
    // The Earth's orbit and Jupiter's, within 0.3 % of the fact sheet's 365.256 and 4332.59 days
    // (the axes are mean values, the year the tropical one).
    EXPECT_NEAR(PeriodeRevolution(0), 365.256, 365.256 * 0.003);
    EXPECT_NEAR(PeriodeRevolution(5), 4332.59, 4332.59 * 0.003);
    EXPECT_EQ(DemiGrandAxe(1), 0);                       // the Moon has no axis
    EXPECT_EQ(PeriodeRevolution(1), 0);
    EXPECT_EQ(DemiGrandAxe(12), 0);
}

TEST(MouvementsCarte, TheStepAlwaysMovesTheDateOn)
{
    const QString rapides = QStringLiteral("11110000000000000000000000000000000000000000000");
    const QString lents = QStringLiteral("00001111110000000000000000000000000000000000000");
    struct Cas {
        double palette;
        const QString& selection;
        double attendu;
    };
    const Cas cas[] = {
        {1, rapides, 1}, {1, lents, 30}, {0.25, rapides, 0.25}, {2, lents, 60},
        // A palette step of 0 (or worse) once ran the map for ever: one day.
        {0, rapides, 1}, {0, lents, 30}, {-3, rapides, 1}, {std::nan(""), rapides, 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(PasMouvementJours(c.palette, c.selection), c.attendu) << c.palette;
}

TEST(MouvementsCarte, ThePeriodIsCountedInMonthsTwelveWhenNoneIsSet)
{
    const auto sauve = OptInt2[52];
    for (auto [mois, jours] : {std::pair{0, 365.24219647}, std::pair{12, 365.24219647}, std::pair{24, 730.48439294},
                               std::pair{-5, 365.24219647}, std::pair{1, 30.436849706}}) {
        OptInt2[52] = int16_t(mois);
        EXPECT_NEAR(DureeMouvementJours(), jours, 1e-6) << mois;
    }
    OptInt2[52] = sauve;
}

TEST(MouvementsCarte, TheCylinderIsGraduatedByItsLength)
{
    const double an = 365.24219647;
    struct Cas {
        double duree;
        int mois, precedent;
        bool marque;
    };
    const Cas cas[] = {
        // Twelve months: every month change (the previous step's month is the one just left).
        {an, 3, 3, true}, {an, 4, 3, false}, {an, 12, 12, true},
        // Twenty-four months: after an even month only.
        {2 * an, 4, 4, true}, {2 * an, 5, 5, false}, {2 * an, 12, 12, true},
        // Thirty-six months and more: after June and December only.
        {3 * an, 6, 6, true}, {3 * an, 12, 12, true}, {3 * an, 4, 4, false}, {3 * an, 7, 7, false},
        // Less than a day: as the long periods.
        {0.5, 6, 6, true}, {0.5, 3, 3, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MarqueGraduation(c.duree, c.mois, c.precedent), c.marque) << c.duree << " " << c.mois;
}

}  // namespace

}  // namespace essai_test_mouvements_carte
