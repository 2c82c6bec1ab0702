// The mean points of special codes 59 (the Sun, the Moon, Mercury, Venus) and 63 (Uranus,
// Neptune, Pluto): circular means of tropical longitudes. The expected means were computed apart
// with Python's math module, atan2(sum of sines, sum of cosines) in degrees modulo 360:
// (350, 10, 10, 10) -> 5.038368773297491; (0, 90) -> 45; (350, 20) -> 5; (300, 310, 320) -> 310.
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "techniques/PointsMoyens.h"

#include <gtest/gtest.h>

namespace essai_points_moyens {

namespace {

constexpr double kDeg = FC::Pi / 180;

TEST(PointsMoyens, TheCircularMeanCrossesTheSeam)
{
    struct Cas {
        std::vector<double> degres;
        double moyenne;
    };
    const Cas cas[] = {
        {{350, 10, 10, 10}, 5.038368773297491},   // the plain mean would give 95
        {{0, 90}, 45},
        {{350, 20}, 5},
        {{300, 310, 320}, 310},
        {{0, 180}, 90},         // opposite: no direction, the plain mean stands in
        {{0, 120, 240}, 120},   // evenly spread: the plain mean
    };
    for (const Cas& c : cas) {
        std::vector<double> l;
        for (double d : c.degres) l.push_back(d * kDeg);
        EXPECT_NEAR(Sebrin::MoyenneCirculaire(l) / kDeg, c.moyenne, 1e-9) << c.degres.front();
    }
}

TEST(PointsMoyens, TheMeanPointsUseTheTropicalPositionsOfTheirPlanets)
{
    // A sidereal chart: the stored longitudes 24 degrees less than the tropical ones.
    const int16_t slot = 2;
    const double tropicales[10] = {350, 10, 10, 10, 0, 0, 0, 300, 310, 320};
    for (size_t p = 0; p < 10; ++p) {
        LongitudeTropicalePoint[slot][p] = tropicales[p] * kDeg;
        LongitudePoint[slot][p] = FC::ModuloReel((tropicales[p] - 24) * kDeg, FC::DeuxPi);
    }
    EXPECT_NEAR(Sebrin::PointMoyen(59, slot) / kDeg, 5.038368773297491, 1e-9);
    EXPECT_NEAR(Sebrin::PointMoyen(63, slot) / kDeg, 310, 1e-9);
    EXPECT_EQ(Sebrin::PointMoyen(64, slot), kSansValeur);
    EXPECT_EQ(Sebrin::PointMoyen(59, 7), kSansValeur);
    // A planet without a position: no mean point.
    LongitudeTropicalePoint[slot][8] = kSansValeur;
    EXPECT_EQ(Sebrin::PointMoyen(63, slot), kSansValeur);
    for (size_t p = 0; p < 10; ++p) LongitudeTropicalePoint[slot][p] = LongitudePoint[slot][p] = 0;
}

}  // namespace

}  // namespace essai_points_moyens
