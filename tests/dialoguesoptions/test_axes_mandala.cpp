// The ranking of the mandala axis substitution: each of the 20 Uranian points on the 22.5-degree
// dial, with the midpoints of the chart that fall within one degree of it. The expected counts are
// worked by hand from the rule: 22 codes (17, 19, 20, 12, the Sun to Pluto, points 39 to 46) paired
// with every code from their own place on (each with itself too), but 17 with itself: 252 pairs.
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "dialoguesoptions/AxesMandala.h"
#include "options/Options.h"

#include <array>
#include <gtest/gtest.h>

namespace essai_axes_mandala {

namespace {

constexpr double kDeg = FC::Pi / 180;

class AxesMandalaClassement : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (size_t p = 0; p < 47; ++p) LongitudePoint[0][p] = 0;
    }
    void TearDown() override
    {
        for (size_t p = 0; p < 47; ++p) LongitudePoint[0][p] = 0;
    }
};

TEST_F(AxesMandalaClassement, EveryPointOnOneDegreeCountsEveryPair)
{
    // Every point at 0 degrees: every midpoint falls on every Uranian point. A = 2 x 252 = 504;
    // B: the 18 planets each stand in 23 places of the pairs (21 other codes, twice with
    // themselves): 18 x 23 = 414; 414 / 10 = 41.4 shows 41.
    OptSimple[10] = 1;
    const AxesMandala::Classement c = AxesMandala::Classer(0);
    EXPECT_FLOAT_EQ(OptSimple[10], 16.0f);
    for (int u = 0; u < 20; ++u) {
        EXPECT_EQ(c.a[size_t(u)], 504) << u;
        EXPECT_EQ(c.b[size_t(u)], 414) << u;
        EXPECT_EQ(c.ordre[size_t(u)], u) << u;   // equal positions keep their order
        EXPECT_DOUBLE_EQ(c.position[size_t(u)], 0.0) << u;
    }
}

TEST_F(AxesMandalaClassement, DistantPointsScoreTheirOwnPairsAndSortByDialPosition)
{
    // The planets spread on the dial: Uranian index u at 22.5 x (u mod 16) degrees plus its own
    // offset, the angles 17, 19, 20 and 12 at 0.
    const double decalages[20] = {3,    6,    9,    12,  15,   18,   21,    4.5,   7.5, 10.5,
                                  13.5, 16.5, 19.5, 1.5, 5.25, 8.25, 11.25, 14.25, 0,   0};
    for (int u = 0; u < 18; ++u) {
        const int p = u < 10 ? u : u + 29;
        LongitudePoint[0][size_t(p)] = (22.5 * (u % 16) + decalages[u]) * kDeg;
    }
    const AxesMandala::Classement c = AxesMandala::Classer(0);
    for (int u = 0; u < 18; ++u) EXPECT_NEAR(c.position[size_t(u)], decalages[u], 1e-9) << u;
    // The two midpoints: Mercury 54 and Jupiter 130.5 give 92.25, 2.25 on the dial; Jupiter and
    // point 46 (36.75) give 83.625, 16.125 on the dial.
    EXPECT_NEAR(c.position[18], 2.25, 1e-9);
    EXPECT_NEAR(c.position[19], 16.125, 1e-9);
    // Sorted by dial position.
    const std::array<int, 20> ordre{13, 18, 0, 7, 14, 1, 8, 15, 2, 9, 16, 3, 10, 17, 4, 19, 11, 5, 12, 6};
    EXPECT_EQ(c.ordre, ordre);
    // Each planet pairs with itself: at least two hits and two planets.
    for (int u = 0; u < 18; ++u) {
        EXPECT_GE(c.a[size_t(u)], 2) << u;
        EXPECT_GE(c.b[size_t(u)], 2) << u;
    }
}

}  // namespace

}  // namespace essai_axes_mandala
