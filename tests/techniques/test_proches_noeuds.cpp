// The bands of the distance of a planet from the axis of the lunar nodes (the author's classes 1
// to 18, 0 between the bands), at their edges and inside, and the nearer node: the planet is put
// ahead of a north node at 100 degrees by the distance of each case.
#include "core/CartesSlots.h"
#include "techniques/ProchesNoeuds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_proches_noeuds {

namespace {

TEST(ProchesNoeuds, TheBandOfADistanceFromTheNodeAxis)
{
    struct Cas {
        double distance;     // the planet ahead of the north node by this many degrees
        int16_t classe;
        bool nord;
    } cas[] = {
        {0, 1, true},       {5.999, 1, true},   {6.001, 2, true},       {10.5, 5, true},    {11.001, 0, true},
        {12, 0, true},      {13.5, 6, true},    {15.1, 7, true},    {18.2, 8, true},    {20.5, 9, true},
        {30, 10, true},     {36, 11, true},     {39.9, 12, true},   {45, 13, true},     {51.4, 14, true},
        {60, 15, true},     {72, 16, true},     {80, 17, true},     {84.001, 18, true}, {90, 18, true},
        {169.5, 5, false},  {168, 0, false},    {180, 1, false},    {-10.5, 5, true},
    };
    const auto memo = LongitudePoint[0];
    SlotCourant = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.distance);
        LongitudePoint[0][12] = 100 * 0.017453292519943295;
        LongitudePoint[0][4] = (100 + c.distance) * 0.017453292519943295;
        bool nord = false;
        double d = 0;
        EXPECT_EQ(Pellador::ClasseDistanceNoeuds(4, nord, d), c.classe);
        EXPECT_EQ(nord, c.nord);
        EXPECT_NEAR(d, c.nord ? std::abs(c.distance) : 180 - std::abs(c.distance), 1e-9);
    }
    LongitudePoint[0] = memo;
}

}  // namespace

}  // namespace essai_proches_noeuds
