// Cusps of one row of a table of houses in the fifteen systems, the polar MC and the Koch limit.

#include "ephemeris/TableMaisons.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace essai_table_maisons {

namespace {

constexpr double kDeg = M_PI / 180;
double Deg(double r) { return r / kDeg; }
double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The obliquity and RAMC of the independent house values of tests/astro/test_maisons.cpp
// (1987 Apr 10 19:21 UT, 38°55'17" N: ARMC 51.6713, obliquity 23°26'36.85").
const double kObliquite = (23 + 26 / 60.0 + 36.85 / 3600) * kDeg;
const double kLatitude = 38 + 55 / 60.0 + 17 / 3600.0;
const double kRamc = 51.6713 * kDeg;

TEST(TableMaisons, QuadrantSystemsMatchIndependentValues)
{
    struct Cas {
        int16_t systeme;
        double c2, c3, c5, c6;
    };
    const Cas cas[] = {
        {0, 172.6437, 201.0420, 268.6252, 300.8349},    // Placidus
        {1, 177.5670, 205.9765, 271.4058, 301.1355},    // Koch
        {2, 173.0367, 200.0247, 271.6059, 303.5823},    // Regiomontanus
        {3, 178.5112, 206.0146, 264.5518, 297.2317},    // Campanus
        {4, 177.4923, 205.7694, 265.7694, 297.4923},    // Porphyry
        {12, 177.9477, 206.8310, 265.3137, 296.1152},   // Alcabitius
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.systeme);
        const auto r = EpGenTable::CalculerCuspidesTable(c.systeme, false, kLatitude, kRamc, kObliquite);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[12]), 149.2152), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[13] + M_PI), 54.0464), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[1]), c.c2), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[2]), c.c3), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[4]), c.c5), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[5]), c.c6), 0, 0.01);
        EXPECT_FALSE(r.mcSousHorizon);
    }
}

// The other systems of the table against their definitions, computed here for the same RAMC,
// latitude and obliquity: the meridian systems take the ecliptic points whose right ascension is
// the RAMC plus 30° a house (15° less for the MC in the middle of house 10); Morinus the ecliptic
// points of those equator points by circles through the ecliptic poles, tan λ = tan A cos ε;
// Topocentric's cusp n is the Ascendant of a horizon whose pole has a tangent n/3 of the
// latitude's, at the RAMC moved 30° a house; the Hindu unequal houses begin halfway between two
// Porphyry cusps (the Ascendant-IC and IC-Descendant arcs trisected).
TEST(TableMaisons, OtherSystemsMatchTheirDefinitions)
{
    const double ramc = Deg(kRamc), eps = kObliquite, phi = kLatitude * kDeg;
    const auto norm = [](double d) { return d - 360 * std::floor(d / 360); };
    // The rising ecliptic point for a RAMC and a pole (Meeus, Astronomical Algorithms, ch. 14).
    const auto ascendant = [&](double r, double pole) {
        return norm(
            std::atan2(-std::cos(r * kDeg), std::sin(eps) * std::tan(pole) + std::cos(eps) * std::sin(r * kDeg)) /
                kDeg +
            180);
    };
    const auto parAscension = [&](double a) {
        return norm(std::atan2(std::sin(a * kDeg), std::cos(a * kDeg) * std::cos(eps)) / kDeg);
    };
    const double asc = ascendant(ramc, phi), mc = parAscension(ramc);
    std::array<double, 12> porphyre{};
    const double est = norm(asc - mc), ouest = 180 - est;
    for (int n = 0; n < 3; ++n) {
        porphyre[static_cast<size_t>(9 + n)] = norm(mc + n * est / 3);
        porphyre[static_cast<size_t>(n)] = norm(asc + n * ouest / 3);
    }
    for (int n = 3; n < 9; ++n)
        porphyre[static_cast<size_t>(n)] = norm(porphyre[static_cast<size_t>(n + 6) % 12] + 180);
    struct Cas {
        int16_t systeme;
        std::function<double(int)> cuspide;   // cusp n (1 to 12), degrees
    };
    const Cas cas[] = {
        {16, [&](int n) { return parAscension(ramc + 30 * (n - 10)); }},
        {15, [&](int n) { return parAscension(ramc + 30 * (n - 10) - 15); }},
        {17,
         [&](int n) {
             const double a = (ramc + 30 * (n - 10)) * kDeg;
             return norm(std::atan2(std::sin(a) * std::cos(eps), std::cos(a)) / kDeg);
         }},
        {10,
         [&](int n) {
             // Houses 11, 12, 1, 2, 3 from the RAMC moved -60° to 60°, the MC and the IC on the
             // meridian; the others opposite.
             const int k = (n + 2) % 12 - 3;   // 10 -> -3, 11 -> -2 ... 3 -> 2, 4 -> 3, 5 -> 4 ...
             if (k == -3 || k == 3) return norm(mc + (k + 3) * 30);
             if (k > 3) return std::nan("");
             const double pole = std::atan((3 - std::abs(k)) / 3.0 * std::tan(phi));
             return ascendant(ramc + 30 * k, pole);
         }},
        {6,
         [&](int n) {
             const double avant = porphyre[static_cast<size_t>((n + 10) % 12)],
                          apres = porphyre[static_cast<size_t>(n - 1)];
             return norm(avant + norm(apres - avant) / 2);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.systeme);
        const auto r = EpGenTable::CalculerCuspidesTable(c.systeme, false, kLatitude, kRamc, kObliquite);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[12]), asc), 0, 1e-6);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[13]) + 180, mc), 0, 1e-6);
        for (int n = 1; n <= 12; ++n) {
            double attendu = c.cuspide(n);
            if (std::isnan(attendu)) attendu = norm(c.cuspide((n + 5) % 12 + 1) + 180);
            EXPECT_NEAR(Ecart(Deg(r.cuspides[static_cast<size_t>(n - 1)]), attendu), 0, 1e-6) << "cusp " << n;
        }
    }
}

// At the equator with RAMC 0 every system has the Ascendant at 90° and the IC at 180°; every
// entry 6-11 is its opposite; the equal systems step by 30° with the angle where they put it.
TEST(TableMaisons, EquatorAtRamcZeroAndTheEqualSystems)
{
    for (int16_t s : EpGenTable::kSystemesTable) {
        SCOPED_TRACE(s);
        const auto r = EpGenTable::CalculerCuspidesTable(s, false, 0, 0, kObliquite);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[12]), 90), 0, 1e-6);
        EXPECT_NEAR(Ecart(Deg(r.cuspides[13]), 180), 0, 1e-6);
        for (int j = 0; j < 14; ++j) EXPECT_TRUE(std::isfinite(r.cuspides[static_cast<size_t>(j)]));
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(
                Ecart(Deg(r.cuspides[static_cast<size_t>(j + 6)]), Deg(r.cuspides[static_cast<size_t>(j)]) + 180), 0,
                1e-9);
    }
    struct Cas {
        int16_t systeme;
        int cuspeAngle;   // entry of the cusp the angle refers to
        double decalage;  // angle minus that cusp
    };
    const Cas cas[] = {{5, 0, 0}, {7, 0, 15}, {13, 3, 15}, {14, 3, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.systeme);
        const auto r = EpGenTable::CalculerCuspidesTable(c.systeme, false, kLatitude, kRamc, kObliquite);
        for (int j = 1; j < 12; ++j)
            EXPECT_NEAR(Ecart(Deg(r.cuspides[static_cast<size_t>(j)] - r.cuspides[static_cast<size_t>(j - 1)]), 30), 0,
                        1e-9);
        const double angle = c.cuspeAngle == 0 ? r.cuspides[12] : r.cuspides[13];
        EXPECT_NEAR(Ecart(Deg(angle - r.cuspides[static_cast<size_t>(c.cuspeAngle)]), c.decalage), 0, 1e-9);
    }
}

// Beyond the polar circle some rows have the MC below the horizon, and the polar option turns
// all their values by 180°; at 60° no row does.
TEST(TableMaisons, PolarRowsAndTheirTurnedValues)
{
    int polaires = 0;
    for (int mc = 0; mc < 360; ++mc) {
        const double ramc = EpGenTable::AscensionDroiteLongitude(mc * kDeg, kObliquite);
        EXPECT_FALSE(EpGenTable::CalculerCuspidesTable(0, false, 60, ramc, kObliquite).mcSousHorizon) << mc;
        const auto sans = EpGenTable::CalculerCuspidesTable(2, false, 70, ramc, kObliquite);
        const auto avec = EpGenTable::CalculerCuspidesTable(2, true, 70, ramc, kObliquite);
        EXPECT_EQ(sans.mcSousHorizon, avec.mcSousHorizon);
        if (!sans.mcSousHorizon) continue;
        ++polaires;
        for (size_t j = 0; j < 14; ++j) EXPECT_NEAR(Ecart(Deg(avec.cuspides[j]), Deg(sans.cuspides[j]) + 180), 0, 1e-9);
    }
    EXPECT_GT(polaires, 0);
}

TEST(TableMaisons, KochStopsAtNinetyDegreesMinusTheObliquity)
{
    EXPECT_FALSE(EpGenTable::FixerLatitudeMaxTable(1, 23.4396 * kDeg));
    EXPECT_NEAR(LatitudeMaxTable, 66.5604, 1e-4);
    EXPECT_EQ(TexteLatitudeMaxTable, QStringLiteral("66.33"));
    EXPECT_TRUE(EpGenTable::FixerLatitudeMaxTable(0, 23.4396 * kDeg));
    EXPECT_EQ(LatitudeMaxTable, 90.0f);
    EXPECT_EQ(TexteLatitudeMaxTable, QStringLiteral("90.00"));
}

}  // namespace

}  // namespace essai_table_maisons
