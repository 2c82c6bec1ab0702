// The cells of the distances tables of two charts, for positions planted in the slots: the
// diagonal, the two halves of the spherical distance and of the midpoint, the points without a
// position, the latitude and declination marks and the signed form of the statistics listings.
//
// Reference values are plain geometry: two points of one longitude whose latitudes differ by 2
// degrees are 2 degrees apart on the sphere; the midpoint of 10 and 50 degrees is 30, its opposite
// 210; 90 and 270 degrees of longitude on the ecliptic have the declinations +e and -e (e the
// obliquity of J2000, 23 deg 26' 21.448": IAU 1976), 46 deg 52.7' apart.

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "tables/ProducteursListes.h"

#include <gtest/gtest.h>

namespace essai_tableau_distances {

namespace {

constexpr double kDeg = FC::Pi / 180.0;

class TableauDistances : public ::testing::Test {
protected:
    TableauDistances()
        : m_longitudes(LongitudePoint), m_latitudes(LatitudePoint), m_tropicales(LongitudeTropicalePoint),
          m_obliquite(ObliquiteSlot)
    {
        ObliquiteSlot[0] = (23.0 + 26.0 / 60 + 21.448 / 3600) * kDeg;
    }
    void Placer(int16_t slot, int16_t point, double longitude, double latitude = 0)
    {
        LongitudePoint[size_t(slot)][size_t(point)] = longitude * kDeg;
        LongitudeTropicalePoint[size_t(slot)][size_t(point)] = longitude * kDeg;
        LatitudePoint[size_t(slot)][size_t(point)] = latitude * kDeg;
    }

private:
    Restaurer<decltype(LongitudePoint)> m_longitudes;
    Restaurer<decltype(LatitudePoint)> m_latitudes;
    Restaurer<decltype(LongitudeTropicalePoint)> m_tropicales;
    Restaurer<decltype(ObliquiteSlot)> m_obliquite;
};

}  // namespace

TEST_F(TableauDistances, TheCellsReadTheirDistanceWithTheMarksOfEachCommand)
{
    using ProducteursListes::TexteDistance;
    Placer(0, 0, 10);
    Placer(0, 1, 50);
    // The same point of one chart, whatever the command.
    for (const int16_t commande : {29, 47, 92, 623})
        EXPECT_EQ(TexteDistance(commande, 0, 1, 0, 1), QStringLiteral(".")) << commande;
    // Below the diagonal the distance, above it its complement to a turn (29) or the opposite
    // midpoint (92).
    EXPECT_EQ(TexteDistance(29, 0, 1, 0, 0), QString::fromUtf8("040°00"));
    EXPECT_EQ(TexteDistance(29, 0, 0, 0, 1), QString::fromUtf8("320°00"));
    EXPECT_EQ(TexteDistance(92, 0, 1, 0, 0), QString::fromUtf8("030°00"));
    EXPECT_EQ(TexteDistance(92, 0, 0, 0, 1), QString::fromUtf8("210°00"));
    // One longitude, latitudes 2 degrees apart: 2 degrees, marked as not the longitude distance.
    Placer(0, 2, 50, 2);
    EXPECT_EQ(TexteDistance(29, 0, 2, 0, 1), QString::fromUtf8("002°00-"));
    // A northern and a southern declination.
    Placer(0, 3, 90);
    Placer(0, 4, 270);
    EXPECT_EQ(TexteDistance(623, 0, 3, 0, 4), QString::fromUtf8("046°53-"));
    // The statistics listing: 10 degrees ahead with a "+", 10 behind without.
    Placer(0, 5, 20);
    EXPECT_EQ(TexteDistance(36, 0, 5, 0, 0), QStringLiteral("+010.00"));
    EXPECT_EQ(TexteDistance(36, 0, 0, 0, 5), QStringLiteral("010.00"));
    // A row point without position: "."; a column point without position: nothing.
    LongitudePoint[0][6] = kSansValeur;
    EXPECT_EQ(TexteDistance(47, 0, 6, 0, 0), QStringLiteral("."));
    EXPECT_EQ(TexteDistance(47, 0, 0, 0, 6), QString());
}

}  // namespace essai_tableau_distances
