// Day numbers of the date record class against hand-checked dates of the Gregorian calendar.

#include "atlas/ZvTemps.h"

#include <gtest/gtest.h>

namespace essai_temps {

namespace {

TEST(Temps, JD0DonneLeJourDe0hTU)
{
    ZvTemps t;
    struct Cas { int16_t j, m, a; double attendu; };
    // Day 0 is noon on 1 January 2000, so 0h falls on a half: -0.5 for that date. The two October
    // 1582 rows lie 11 days apart, the Gregorian count carried back without a gap. Day 0 and month
    // 0 step back to 31 December and 1 December 1999.
    const Cas cas[] = {
        {1, 1, 2000, -0.5},        {1, 3, 2000, 59.5},        {29, 2, 2000, 58.5},
        {1, 1, 1900, -36524.5},    {15, 10, 1582, -152384.5}, {4, 10, 1582, -152395.5},
        {0, 1, 2000, -1.5},        {1, 0, 2000, -31.5},
        // Day past the end of its month: the matching day of the next month.
        {31, 4, 2021, t.JD0(1, 5, 2021)},
    };
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(t.JD0(c.j, c.m, c.a), c.attendu) << c.j << "." << c.m << "." << c.a;
}

TEST(Temps, ZVNewGetDatRemplitLaDateEtLHeure)
{
    ZvTemps t;
    struct Cas { double jour; int16_t a, m, j, hr, min, sem; float heure; };
    // Weekdays run from 1 for Monday to 6 for Saturday here. The row -0.0001 is 8.64 seconds
    // before noon, hence 11:59; its negative hour means that the decimal hour is not compared.
    const Cas cas[] = {
        {0.0, 2000, 1, 1, 12, 0, 6, 12.0f},
        {-0.5, 2000, 1, 1, 0, 0, 6, 0.0f},
        {0.25, 2000, 1, 1, 18, 0, 6, 18.0f},
        {-152384.5, 1582, 10, 15, 0, 0, 5, 0.0f},
        {-152394.5, 1582, 10, 5, 0, 0, 2, 0.0f},
        {-0.0001, 2000, 1, 1, 11, 59, 6, -1.0f},   // minutes truncated, not rounded
        {8766.0, 2024, 1, 1, 12, 0, 1, 12.0f},      // a Monday
        {59.5, 2000, 3, 1, 0, 0, 3, 0.0f},
    };
    for (const Cas& c : cas) {
        TypDate d;
        // A value other than zero shows that the conversion itself writes the seconds.
        d.SetSec(7);
        t.ZVNewGetDat(d, c.jour);
        EXPECT_EQ(d.GetAnnee(), c.a) << c.jour;
        EXPECT_EQ(d.GetMois(), c.m) << c.jour;
        EXPECT_EQ(d.GetJour(), c.j) << c.jour;
        EXPECT_EQ(d.GetHr(), c.hr) << c.jour;
        EXPECT_EQ(d.GetMin(), c.min) << c.jour;
        EXPECT_EQ(d.GetSec(), 0) << c.jour;
        EXPECT_EQ(d.GetJrSem(), c.sem) << c.jour;
        if (c.heure >= 0) { EXPECT_FLOAT_EQ(d.GetHeure(), c.heure) << c.jour; }
    }
}

TEST(Temps, AllerRetourSurDesSiecles)
{
    ZvTemps t;
    // JD0 yields 0h, so the start on a half and the whole step of 997 keep each value one that can
    // come back exactly.
    for (double jour = -200000.5; jour < 200000; jour += 997) {
        TypDate d;
        t.ZVNewGetDat(d, jour);
        EXPECT_DOUBLE_EQ(t.JD0(d.GetJour(), d.GetMois(), d.GetAnnee()), jour);
    }
}

TEST(Temps, LesChampsSontGardesSansControle)
{
    TypDate d;
    EXPECT_EQ(d.GetAnnee(), 0);
    EXPECT_EQ(d.GetHeure(), 0.0f);
    // Out-of-range values come back unchanged: the record neither rejects nor normalises them.
    d.SetMois(14);
    d.SetJour(-3);
    d.SetHeure(25.5f);
    EXPECT_EQ(d.GetMois(), 14);
    EXPECT_EQ(d.GetJour(), -3);
    EXPECT_EQ(d.GetHeure(), 25.5f);
}

}  // namespace

}  // namespace essai_temps
