/*
 * Checks that a point's position written to a slot reads back unchanged, that a longitude-only
 * write also fills the speed and tropical longitude, and which day array dates a slot. The tests
 * work on global arrays and options.
 */
#include "core/CartesSlots.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_positionspoints {

TEST(CartesSlots, PositionRecordRoundTrip)
{
    PositionPoint p{1.5, 1.6, -0.1, 2.5f, -0.01f, 0.7f};
    ASTHEME::EcrirePositionPoint(p, 12, 3);
    const PositionPoint q = ASTHEME::LirePositionPoint(12, 3);
    EXPECT_EQ(q.Longitude, 1.5);
    EXPECT_EQ(q.LongitudeTropicale, 1.6);
    EXPECT_EQ(q.Latitude, -0.1);
    EXPECT_EQ(q.Distance, 2.5f);
    EXPECT_EQ(q.Vitesse, -0.01f);
    EXPECT_EQ(q.PositionMondaine, 0.7f);
}

TEST(CartesSlots, LongitudeOnlyPoints)
{
    OptInt[6] = 0;
    // The sign carries direction, not position: -2.0 is stored as longitude 2.0 with a negative
    // speed.
    ASTHEME::EcrireLongitudePoint(30, 0, -2.0);
    EXPECT_EQ(LongitudePoint[0][30], 2.0);
    EXPECT_EQ(LongitudeTropicalePoint[0][30], 2.0);
    EXPECT_EQ(VitessePoint[0][30], -1e-6f);   // drawn retrograde
    ASTHEME::EcrireLongitudePoint(30, 0, 2.0);
    EXPECT_EQ(VitessePoint[0][30], 360000.0f);
    // Sidereal zodiac: the tropical longitude adds the offset in force.
    OptInt[6] = 1;
    AyanamsaCourant = 6.0;
    ASTHEME::EcrireLongitudePoint(30, 0, 1.0);
    // 1.0 + 6.0 = 7.0 radians exceeds a full turn, so it wraps to about 0.717.
    EXPECT_NEAR(LongitudeTropicalePoint[0][30], 7.0 - 2 * 3.141592653589795, 1e-12);
    OptInt[6] = 0;
    AyanamsaCourant = 0;
}

TEST(CartesSlots, DateOfASlot)
{
    JourJulienSlot[1] = 12.5;
    JourJulienCalculSlot[3] = 99.25;
    EXPECT_EQ(ASTHEME::GetDateSlot(1), 12.5);
    EXPECT_EQ(ASTHEME::GetDateSlot(3), 99.25);
    // Slot 5 answers with the computed date of slot 3, 99.25 here.
    EXPECT_EQ(ASTHEME::GetDateSlot(5), ASTHEME::GetDateSlot(3));
}

}  // namespace essai_positionspoints
