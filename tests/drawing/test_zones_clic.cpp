// The click zones: recording, the hit test, the search order, and zones drawn by the wheel.
#include "FixtureRoue.h"

#include "astro/Aspects.h"
#include "drawing/DessinCarte.h"
#include "drawing/ZonesClic.h"

#include <QLineF>

namespace essai_zones_clic {

namespace {

using namespace Visual;

class ZonesClicTest : public FixtureRoue {
protected:
    void SetUp() override
    {
        FixtureRoue::SetUp();
        ZonesClic = ZonesClicType{};
        ServicesZones = ServicesZonesClic{};
        ServicesZones.Pointeur = [this](int16_t p) { pointeurs.push_back(p); };
        RayonClicDefaut = 15;
        SlotCourant = 0;
        NbAspects = 0;
        CommandesNiveaux = {78, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 2, 3};
        TypeZoneTrouvee = 0;
        IndexZoneTrouvee = -1;
        m_services = ServicesDuDessin.MemoriserZoneClic;
        ServicesDuDessin.MemoriserZoneClic = [](int16_t g, int16_t i, float x, float y, float r) {
            MemoriserZoneClic(g, i, x, y, r);
        };
    }
    void TearDown() override
    {
        ServicesDuDessin.MemoriserZoneClic = m_services;
        ServicesZones = ServicesZonesClic{};
        ZonesClic = ZonesClicType{};
        FixtureRoue::TearDown();
    }
    std::vector<int16_t> pointeurs;

private:
    std::function<void(int16_t, int16_t, float, float, float)> m_services;
};

TEST_F(ZonesClicTest, AHitLiesStrictlyInsideOneAndAHalfRadii)
{
    struct Cas {
        float ratio, dx, dy;
        bool touche;
    };
    // Zone at (100, 50), radius 10: the limit is 15 units, the vertical difference divided by the ratio.
    const Cas cas[] = {
        {1, 0, 0, true},      {1, 14.9f, 0, true},  {1, 15, 0, false},   {1, 0, -15, false}, {1, 9, 12, false},
        {1, 9, 11.9f, true},  {2, 0, 29, true},     {2, 0, 30, false},   {0.5f, 0, 7.4f, true}, {0.5f, 0, 7.5f, false},
        // A ratio of 0 (not computed yet) counts as 1, never a division by zero.
        {0, 0, 14, true},     {0, 0, 15, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " dx " << c.dx << " dy " << c.dy);
        RapportVertical[0] = c.ratio;
        EXPECT_EQ(EstDansZone(100 + c.dx, 50 + c.dy, 100, 50, 10), c.touche);
    }
}

TEST_F(ZonesClicTest, AnEmptyZoneNeverMatchesAndAGlyphAtTheOriginStaysFindable)
{
    EXPECT_FALSE(EstDansZone(0, 0, 0, 0, 100));
    MemoriserZoneClic(ZonePoint, 4, 0.2f, -0.3f, 10);
    EXPECT_EQ(ZonesClic.pointsX[4 + 3][0][0], 1);
    EXPECT_EQ(ZonesClic.pointsY[4 + 3][0][0], 0);
    ChercherZone(true, ZonePoint, 0, 0, 0);
    EXPECT_EQ(IndexZoneTrouvee, 4);
    EXPECT_EQ(pointeurs.back(), 2);   // the cross pointer on a hit
}

TEST_F(ZonesClicTest, RecordingAddsTheSurfaceOffsetRoundsHalvesToEvenAndRefusesBadItems)
{
    DecalageEcran = {-50, 0};
    MemoriserZoneClic(ZoneSigne, 3, 20.5f, 11.5f, 0);
    EXPECT_EQ(ZonesClic.signesX[3][0], -30);   // -29.5 to the even -30
    EXPECT_EQ(ZonesClic.signesY[3][0], 12);    // 11.5 to the even 12
    EXPECT_EQ(ZonesClic.signesR[0], 15);       // radius 0 takes the default
    const auto avant = ZonesClic.signesX;
    MemoriserZoneClic(ZoneSigne, 12, 5, 5, 5);
    MemoriserZoneClic(ZonePoint, 56, 5, 5, 5);
    MemoriserZoneClic(10, 1, 5, 5, 5);
    // An aspect recorded while the aspect list is empty.
    NbAspects = 0;
    MemoriserZoneClic(ZoneAspect, 0, 5, 5, 5);
    EXPECT_EQ(ZonesClic.signesX, avant);
    EXPECT_EQ(ZonesClic.nombreAspects, 0);
    // Nothing is recorded for the printer.
    ModeAffichage = 7;
    MemoriserZoneClic(ZonePoint, 0, 40, 40, 5);
    EXPECT_EQ(ZonesClic.pointsX[3][0][0], 0);
    // List items keep at least a seventh of the default radius.
    ModeAffichage = 0;
    EXPECT_FLOAT_EQ(MemoriserZoneClic(ZoneListe, 2, 40, 40, 1), 15.0f / 7);
}

TEST_F(ZonesClicTest, TheLowestPointIndexWinsAndPointsWinOverSignsAndHouses)
{
    MemoriserZoneClic(ZonePoint, 7, 100, 100, 10);
    MemoriserZoneClic(ZonePoint, 3, 102, 100, 10);
    MemoriserZoneClic(ZoneSigne, 0, 100, 100, 10);
    MemoriserZoneClic(ZoneMaison, 5, 100, 100, 10);
    TrouverZone(false, 101, 100, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZonePoint);
    EXPECT_EQ(IndexZoneTrouvee, 3);
    // Away from the points, the sign; where only the house is, the house.
    MemoriserZoneClic(ZoneSigne, 2, -200, 0, 10);
    MemoriserZoneClic(ZoneMaison, 9, 0, -200, 10);
    TrouverZone(false, -200, 1, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneSigne);
    EXPECT_EQ(IndexZoneTrouvee, 2);
    TrouverZone(false, 1, -200, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneMaison);
    EXPECT_EQ(IndexZoneTrouvee, 9);
    TrouverZone(false, 300, 300, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneAucune);
    EXPECT_EQ(IndexZoneTrouvee, -1);
    EXPECT_EQ(pointeurs.back(), 0);
}

TEST_F(ZonesClicTest, TheAnglesHaveTwiceTheRadiusOnOuterZodiacsAndHalfOnTheMandala)
{
    MemoriserZoneClic(ZonePoint, 20, 0, 100, 10);
    struct Cas {
        int16_t type;
        float distance;
        bool touche;
    };
    const Cas cas[] = {{0, 14, true}, {0, 16, false}, {4, 29, true}, {5, 31, false}, {9, 7, true}, {9, 8, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " distance " << c.distance);
        TypeDessinCarte = c.type;
        IndexZoneTrouvee = -1;
        TypeZoneTrouvee = 0;
        ChercherZone(true, ZonePoint, c.distance, 100, 0);
        EXPECT_EQ(IndexZoneTrouvee == 20, c.touche);
    }
}

TEST_F(ZonesClicTest, OfTwoListItemsAtTheSameDistanceTheLowerIsTested)
{
    MemoriserZoneClic(ZoneListe, 5, 110, 0, 20);
    MemoriserZoneClic(ZoneListe, 2, 90, 0, 20);
    TrouverZone(false, 100, 0, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneListe);
    EXPECT_EQ(IndexZoneTrouvee, 2);
}

TEST_F(ZonesClicTest, ClearingBeforeADrawingKeepsTheTitleBlockAndMarker)
{
    MemoriserZoneClic(ZonePoint, -3, 300, 300, 10);
    MemoriserZoneClic(ZonePoint, 5, 100, 100, 10);
    MemoriserZoneClic(ZoneSigne, 5, 100, 100, 10);
    EffacerZonesClic();
    EXPECT_EQ(ZonesClic.pointsR[0][0][0], 10);   // point -3's radius stays
    EXPECT_EQ(ZonesClic.pointsX[5 + 3][0][0], 0);
    EXPECT_EQ(ZonesClic.signesX[5][0], 0);
}

TEST_F(ZonesClicTest, EveryPointSignAndHouseZoneIsAtTheCentreOfADrawnGlyph)
{
    ParametresDessinCarte p;
    p.slotsNiveaux = {0, -1, -1};
    Dessin::DessinerCarte(*ecran, p);
    // A glyph is a text of the symbol font (its box's centre) or a vector glyph (the point set at
    // its centre before its strokes).
    std::vector<QPointF> centres;
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
        centres.push_back(ecran->DepuisPixels(t.rectPixels.center()));
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Point)) centres.push_back(t.debut);
    ASSERT_FALSE(centres.empty());
    auto plusProche = [&](int16_t x, int16_t y) {
        double d = 1e9;
        for (const QPointF& c : centres) d = std::min(d, QLineF(c, QPointF(x, y)).length());
        return d;
    };
    int points = 0;
    for (int16_t pt = 0; pt <= 46; ++pt) {
        const int16_t x = ZonesClic.pointsX[size_t(pt + 3)][0][0], y = ZonesClic.pointsY[size_t(pt + 3)][0][0];
        if (x == 0 && y == 0) continue;
        ++points;
        SCOPED_TRACE(testing::Message() << "point " << pt);
        EXPECT_LT(plusProche(x, y), TailleSymboles / 3);
        EXPECT_GT(ZonesClic.pointsR[size_t(pt + 3)][0][0], 0);
    }
    EXPECT_EQ(points, 14);   // the planets 0-9 and the four angles
    for (int16_t s = 0; s < 12; ++s) {
        SCOPED_TRACE(testing::Message() << "sign " << s);
        ASSERT_FALSE(ZonesClic.signesX[size_t(s)][0] == 0 && ZonesClic.signesY[size_t(s)][0] == 0);
        EXPECT_LT(plusProche(ZonesClic.signesX[size_t(s)][0], ZonesClic.signesY[size_t(s)][0]), TailleSymboles / 3);
    }
    // A click on each point's zone centre finds that point.
    for (int16_t pt = 0; pt <= 9; ++pt) {
        SCOPED_TRACE(testing::Message() << "click on point " << pt);
        TrouverZone(false, ZonesClic.pointsX[size_t(pt + 3)][0][0], ZonesClic.pointsY[size_t(pt + 3)][0][0], false, 0);
        EXPECT_EQ(TypeZoneTrouvee, ZonePoint);
        EXPECT_EQ(IndexZoneTrouvee, pt);
    }
}

}  // namespace

}  // namespace essai_zones_clic
