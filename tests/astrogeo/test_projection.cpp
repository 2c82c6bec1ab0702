// The map projection: the flat map, the globe and the segment cut at the map's edge. References:
// the geometry of the map (a longitude in degrees is its own x in degrees), and for the globe the
// tangent cone of a sphere of radius R = 3432 seen from D = 53432: its visible cap reaches
// acos(R / D) = 86.317 degrees from the centre and its edge projects at R sqrt(D^2 - R^2) / D =
// 3424.913 units.
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/FixtureDessin.h"

#include <gtest/gtest.h>
#include <cmath>

namespace essai_test_projection {

using namespace ASTROGEO;

namespace {

constexpr double kDeg = M_PI / 180;

class Projection : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_commande = CommandeCourante;
        m_longitudes = LongitudeLieuSlot;
        CartePlane = true;
        CarteSoustraireTS = false;
        CarteLongitudeAbsolue = true;
        CarteToutTracer = false;
        CarteBorneOuest = -180;
        CarteBorneEst = 180;
        CarteBorneNord = 65;
        CarteBorneSud = -65;
        DecalageCarteX = DecalageCarteY = 0;
        EchelleCarteX = 1000.0f / 360;
        EchelleCarteY = -1000.0f / 180;
        TempsSideralCarte = 0;
        CommandeCourante = 299;
        CommandeCarte = 299;
    }
    void TearDown() override
    {
        CommandeCourante = m_commande;
        LongitudeLieuSlot = m_longitudes;
        CartePlane = true;
        FixtureDessin::TearDown();
    }

private:
    int16_t m_commande = 0;
    decltype(LongitudeLieuSlot) m_longitudes;
};

TEST_F(Projection, TheWorldMapPutsALongitudeAtItsOwnPlaceWhateverTheChartsPlace)
{
    for (float lieu : {0.0f, 2.35f, -74.0f, 139.7f}) {
        LongitudeLieuSlot[0] = lieu;
        ProjeterPoint(true, 2 * kDeg, 0);
        EXPECT_NEAR(CarteX / EchelleCarteX, 2, 1e-4) << lieu;
        EXPECT_TRUE(CarteVisible);
        ProjeterPoint(false, 2.0 / 15, 10);   // hours and degrees
        EXPECT_NEAR(CarteX / EchelleCarteX, 2, 1e-4) << lieu;
        EXPECT_NEAR(CarteY / EchelleCarteY, 10, 1e-4);
    }
}

TEST_F(Projection, OneHundredEightyEastIsTheWestEdgeAndTheBoundsAreInside)
{
    struct Cas {
        double longitude, latitude, x;
        bool visible;
    } cas[] = {{180, 0, -180, true}, {-180, 0, -180, true}, {179.5, 65, 179.5, true},
               {10, 65.01, 10, false}, {10, -65, 10, true}, {190, 0, -170, true}};
    for (const Cas& c : cas) {
        ProjeterPoint(true, c.longitude * kDeg, c.latitude * kDeg);
        EXPECT_NEAR(CarteX / EchelleCarteX, c.x, 1e-3) << c.longitude;
        EXPECT_EQ(CarteVisible, c.visible) << c.longitude << " " << c.latitude;
    }
    // A zoomed extent: the east bound is inside.
    CarteBorneOuest = 0;
    CarteBorneEst = 45;
    ProjeterPoint(true, 45 * kDeg, 0);
    EXPECT_TRUE(CarteVisible);
    ProjeterPoint(true, 45.01 * kDeg, 0);
    EXPECT_FALSE(CarteVisible);
}

TEST_F(Projection, OnTheFlatSkyMapTheSiderealTimeIsTheCentre)
{
    CommandeCourante = 300;
    CarteSoustraireTS = true;
    CarteLongitudeAbsolue = true;
    TempsSideralCarte = 1.234;
    LongitudeLieuSlot[0] = LongitudeLieuSlot[1] = 7.5f;
    ProjeterPoint(true, 1.234, 0);
    EXPECT_NEAR(CarteX, 0, 1e-3);
    // Slot 1's place is the one taken off on the sky maps, slot 0's the one added back.
    LongitudeLieuSlot[1] = 17.5f;
    ProjeterPoint(true, 1.234, 0);
    EXPECT_NEAR(CarteX / EchelleCarteX, -10, 1e-3);
}

TEST_F(Projection, TheGlobeShowsEightySixDegreesFromItsCentreAndNotNinety)
{
    CartePlane = false;
    CarteSoustraireTS = CarteLongitudeAbsolue = false;
    LatitudeCentreCarte = LongitudeLieuCarte = 0;
    InitProjectionEchelle(0.1f, 1);
    EXPECT_NEAR(RayonGlobe, 342.4913, 1e-3);
    struct Cas {
        double longitude, latitude;
        bool visible;
    } cas[] = {{86, 0, true}, {86.3, 0, true}, {86.4, 0, false}, {90, 0, false}, {0, 86, true}, {0, -87, false},
               {-86, 0, true}, {180, 0, false}};
    for (const Cas& c : cas) {
        ProjeterPoint(true, c.longitude * kDeg, c.latitude * kDeg);
        EXPECT_EQ(CarteVisible, c.visible) << c.longitude << " " << c.latitude;
        if (!c.visible) { EXPECT_EQ(CarteX, 0); }
    }
    // Orthographic: a visible point lies at R sin(L) cos(B) from the centre.
    ProjeterPoint(true, 30 * kDeg, 20 * kDeg);
    EXPECT_NEAR(CarteX, 343.2 * std::sin(30 * kDeg) * std::cos(20 * kDeg), 1e-3);
    EXPECT_NEAR(CarteY, -343.2 * std::sin(20 * kDeg), 1e-3);
}

TEST_F(Projection, SixHoursOfRightAscensionAreAQuarterTurnOnTheGlobe)
{
    CartePlane = false;
    CarteSoustraireTS = CarteLongitudeAbsolue = false;
    CarteToutTracer = true;   // the point lies beyond the visible cap
    LatitudeCentreCarte = LongitudeLieuCarte = 0;
    InitProjectionEchelle(0.1f, 1);
    ProjeterPoint(false, 6, 0);
    EXPECT_NEAR(CarteX, 343.2, 1e-3);   // R sin(pi/2) x 0.1
    EXPECT_NEAR(CarteY, 0, 1e-3);
    CarteToutTracer = false;
    // Turned a quarter, the view faces that point.
    LongitudeLieuCarte = float(M_PI / 2);
    InitProjectionEchelle(0.1f, 1);
    ProjeterPoint(false, 6, 0);
    EXPECT_TRUE(CarteVisible);
    EXPECT_NEAR(CarteX, 0, 1e-3);
}

TEST_F(Projection, ASegmentOverTheEdgeIsCutWhereItCrossesIt)
{
    std::array<MorceauSegment, 2> m;
    // From (-400, 100) to (400, 40): over the edge at -491 / 491, halfway along the wrapped line.
    ASSERT_EQ(DecouperSegment(400, 40, -400, 100, -491, 491, m), 2);
    EXPECT_FLOAT_EQ(m[0].xa, -400);
    EXPECT_FLOAT_EQ(m[0].ya, 100);
    EXPECT_FLOAT_EQ(m[0].xb, -491);
    EXPECT_FLOAT_EQ(m[0].yb, 70);
    EXPECT_FLOAT_EQ(m[1].xa, 491);
    EXPECT_FLOAT_EQ(m[1].ya, 70);
    EXPECT_FLOAT_EQ(m[1].xb, 400);
    EXPECT_FLOAT_EQ(m[1].yb, 40);
    // The other way, unevenly: 11 units to the east edge, 81 from the west edge.
    ASSERT_EQ(DecouperSegment(-410, 0, 480, 92, -491, 491, m), 2);
    EXPECT_FLOAT_EQ(m[0].xb, 491);
    EXPECT_NEAR(m[0].yb, 92 - 92 * 11.0 / 92.0, 1e-4);
    EXPECT_FLOAT_EQ(m[1].xa, -491);
    // A segment within the step is drawn whole.
    ASSERT_EQ(DecouperSegment(100, 5, -300, 7, -491, 491, m), 1);
    EXPECT_FLOAT_EQ(m[0].xa, -300);
    EXPECT_FLOAT_EQ(m[0].xb, 100);
}

TEST_F(Projection, TheCutSegmentIsDrawnInTwoPiecesOnTheSurface)
{
    ecran->Vider();
    TracerSegment(400, 40, -400, 100, -491, 491, 255);
    const auto segments = DeGenre(*ecran, PrimitiveDessin::Genre::Segment);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_NEAR(segments[0].fin.x(), -491, 1e-3);
    EXPECT_NEAR(segments[0].fin.y(), 70, 1e-3);
    EXPECT_NEAR(segments[1].debut.x(), 491, 1e-3);
    // Everything drawn: only the end point.
    ecran->Vider();
    CarteToutTracer = true;
    TracerSegment(400, 40, -400, 100, -491, 491, 255);
    CarteToutTracer = false;
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 0);
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Point).size(), 1);
}

}  // namespace

}  // namespace essai_test_projection
