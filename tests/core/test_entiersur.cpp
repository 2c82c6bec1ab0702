/*
 * Checks the conversions from double to a chosen integer type: one table runs the same in-range
 * values through truncation, floor and rounding, and a second test covers NaN, the infinities and
 * values beyond the type's limits.
 */
#include "core/EntierSur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace essai_entiersur {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Cas {
    double x;
    int32_t tronque, plancher, arrondi;
};

TEST(EntierSur, ConvertsInRangeValuesLikeTheirNamedRule)
{
    // Rounding sends ties to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Floor
    // takes even -1e-300 down to -1, and 2147483646.6 rounds to exactly the int32_t maximum.
    const Cas cas[] = {
        {2.5, 2, 2, 2},      {3.5, 3, 3, 4},         {-2.5, -2, -3, -2},
        {-0.4, 0, -1, 0},    {7.0, 7, 7, 7},         {-1e-300, 0, -1, 0},
        {2147483646.6, 2147483646, 2147483646, 2147483647},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Vb::EntierTronque<int32_t>(c.x), c.tronque);
        EXPECT_EQ(Vb::EntierPlancher<int32_t>(c.x), c.plancher);
        EXPECT_EQ(Vb::EntierArrondi<int32_t>(c.x), c.arrondi);
    }
}

TEST(EntierSur, NanGivesTheFallbackAndOutOfRangeSaturates)
{
    EXPECT_EQ(Vb::EntierTronque<int32_t>(NaN), 0);
    // The second argument replaces NaN; without it the fallback is 0.
    EXPECT_EQ(Vb::EntierArrondi<int16_t>(NaN, int16_t{-1}), -1);
    EXPECT_EQ(Vb::EntierPlancher<uint8_t>(NaN, uint8_t{9}), 9);
    EXPECT_EQ(Vb::EntierTronque<int32_t>(Inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Vb::EntierTronque<int32_t>(-Inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Vb::EntierArrondi<int16_t>(1e9), 32767);
    EXPECT_EQ(Vb::EntierArrondi<int16_t>(-1e9), -32768);
    EXPECT_EQ(Vb::EntierTronque<uint8_t>(-3.0), 0);
    EXPECT_EQ(Vb::EntierTronque<uint8_t>(300.0), 255);
    // 1e19 exceeds 2^63, about 9.22e18, so even 64 bits must saturate.
    EXPECT_EQ(Vb::EntierTronque<int64_t>(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Vb::EntierTronque<int64_t>(-1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Vb::CLng(NaN), 0);
    EXPECT_EQ(Vb::CInt(NaN), 0);
}

}  // namespace

}  // namespace essai_entiersur
