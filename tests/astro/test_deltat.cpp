#include "astro/DeltaT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace essai_deltat {

// Away from the joints each era keeps its published rule: values computed by hand from the
// rules (parabolas in centuries from 2000 or from 1810, the tables read between their entries).
TEST(DeltaT, PublishedRulesAwayFromTheJoints)
{
    struct Cas { float annee; float attendu; float tolerance; };
    const Cas cas[] = {
        {-1000, 0.00325f * 2810 * 2810 - 15, 0.05f},       // long-term parabola: 25648.3 s
        {-300, 2715.6f + 573.36f * -23 + 46.5f * 529, 0.05f},   // first ancient parabola: 14134.8 s
        {1200, 50.6f + 67.5f * -8 + 22.5f * 64, 0.01f},         // second ancient parabola: 950.6 s
        {1620.5f, 121.75f, 0.001f}, {1621, 119.5f, 0.001f}, {1971.5f, 41.7f, 0.001f},
        {1972, 42.2f, 0.001f}, {1990, 56.9f, 0.001f}, {1991.5f, 58.333f, 0.001f},
        {1993, 59.5f, 0.001f}, {1994, 60.5f, 0.001f}, {2000, 64.143f, 0.001f},
        {2017, 69, 0.001f}, {2020, 69, 0.001f}, {2030, 70.0002f, 0.0001f}, {2050, 70.0008f, 0.0001f},
        {2200, 0.00325f * 390 * 390 - 15, 0.01f},          // long-term parabola: 479.3 s
    };
    for (const Cas& c : cas) EXPECT_NEAR(DELTAT::CalculerDeltaT(c.annee), c.attendu, c.tolerance) << c.annee;
}

// The value just before and just after each joint of the rules (and each entry of the tables)
// agree within 0.1 s.
TEST(DeltaT, ContinuousAcrossEveryJoint)
{
    struct Joint { double annee; const char* entre; };
    const Joint joints[] = {
        {-390, "long-term parabola | first ancient parabola"},
        {948, "first | second ancient parabola"},
        {1620, "second ancient parabola | table of even years"},
        {1974, "table of even years, held values of old"}, {1978, "table of even years"},
        {1986, "table of even years"}, {1988, "table of even years"},
        {1990, "table of even years | table of dated steps"},
        {1991, "table of dated steps, held value of old"}, {2025, "table of dated steps"},
        {2050, "table of dated steps | long-term parabola"},
        {2150, "corrected | plain long-term parabola"}, {-490, "plain | corrected long-term parabola"},
    };
    double pire = 0;
    for (const Joint& j : joints) {
        SCOPED_TRACE(std::string(j.entre) + " at " + std::to_string(j.annee));
        // The nearest singles on each side of the joint.
        const float a = std::nextafter(static_cast<float>(j.annee), -1e9f);
        const float b = std::nextafter(static_cast<float>(j.annee), 1e9f);
        EXPECT_NEAR(DELTAT::CalculerDeltaT(a), DELTAT::CalculerDeltaT(b), 0.1);
        EXPECT_NEAR(DELTAT::CalculerDeltaT(static_cast<float>(j.annee)), DELTAT::CalculerDeltaT(b), 0.1);
        pire = std::max(pire, std::fabs(double(DELTAT::CalculerDeltaT(a)) - DELTAT::CalculerDeltaT(b)));
    }
    RecordProperty("worst_jump_seconds", std::to_string(pire));
}

TEST(DeltaT, TheMoonNoLongerJumpsAt2050)
{
    // Two minutes apart across 2050.0: Delta T moves by far less than a second (it jumped by 102 s).
    const float minute = 1.0f / (365.25f * 1440);
    EXPECT_LT(std::fabs(DELTAT::CalculerDeltaT(2050.0f + minute) - DELTAT::CalculerDeltaT(2050.0f - minute)), 0.01);
    // Half-way through the correction the parabola lies half its gap at 2050 below itself:
    // P(2100) = 258.33, gap at 2050 = 172.2 - 70.0008 = 102.199, so 258.33 - 51.10 = 207.23.
    EXPECT_NEAR(DELTAT::CalculerDeltaT(2100), 207.23, 0.02);
}

TEST(DeltaT, TextbookValueOf1977)
{
    // A textbook gives +47.6 s for 1977 Feb 18 (from observations); the table read between its
    // entries of 1976 (46.5 s) and 1978 (48.5 s) gives 47.63 s.
    const float annee = 1977.0f + 48.0f / 365.25f;
    EXPECT_NEAR(DELTAT::CalculerDeltaT(annee), 47.6f, 0.1f);
}

TEST(DeltaT, NotANumberGivesZero)
{
    EXPECT_EQ(DELTAT::CalculerDeltaT(std::nanf("")), 0.0f);
}

}  // namespace essai_deltat
