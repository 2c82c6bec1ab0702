#include "astro/DeltaT.h"

#include <gtest/gtest.h>

TEST(DeltaT, ValuesByEra)
{
    struct Cas { float annee; float attendu; float tolerance; };
    const Cas cas[] = {
        {-391, 15729.30f, 0.01f}, {-390, 15573.56f, 0.01f},    // the two ancient rules do not join
        {948, 1830.03f, 0.01f}, {948.5f, 1828.56f, 0.01f},
        {1620, 119.0f, 0.01f}, {1620.5f, 121.75f, 0.001f}, {1621, 119.5f, 0.001f},
        {1971.5f, 41.7f, 0.001f}, {1972, 42.2f, 0.001f}, {1973, 42.2f, 0.001f}, {1973.9f, 42.2f, 0.001f},
        {1990, 56.9f, 0.001f}, {1990.5f, 56.9f, 0.001f}, {1991, 56.9f, 0.001f}, {1991.5f, 58.333f, 0.001f},
        {1993, 59.5f, 0.001f}, {1994, 60.5f, 0.001f}, {2000, 64.143f, 0.001f},
        {2017, 69, 0.001f}, {2020, 69, 0.001f}, {2030, 70.0002f, 0.0001f},
        {2050, 70.0008f, 0.0001f}, {2050.5f, 172.98f, 0.01f}, {2100, 258.33f, 0.01f},
    };
    for (const Cas& c : cas) EXPECT_NEAR(DELTAT::CalculerDeltaT(c.annee), c.attendu, c.tolerance) << c.annee;
}

TEST(DeltaT, TextbookValueOf1977)
{
    // A textbook gives about +47.6 s for 1977 Feb 18 (from observations); the program's table
    // holds 46.5 s for the two years from 1976, about 1.1 s less.
    const float annee = 1977.0f + 48.0f / 365.25f;
    EXPECT_NEAR(DELTAT::CalculerDeltaT(annee), 46.5f, 0.001f);
    EXPECT_NEAR(DELTAT::CalculerDeltaT(annee), 47.6f, 1.2f);
}
