// The spreading of the glyphs of a map: boxes that would cover each other moved apart, the first
// kept, each moved box as near its own place as a free place allows.
#include "drawing/GlyphesEtales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_glyphes_etales {

namespace {

bool Couvrent(const QRectF& a, const QRectF& b, double marge)
{
    return a.adjusted(-marge, -marge, marge, marge).intersects(b);
}

struct Cas {
    const char* nom;
    std::vector<QRectF> boites;
    std::vector<bool> bougent;   // which boxes must move
};

}  // namespace

TEST(GlyphesEtales, PiledBoxesAreMovedApartAndFreeOnesStay)
{
    const double marge = 2, portee = 80;
    const Cas cas[] = {
        {"two apart", {{0, 0, 10, 10}, {30, 0, 10, 10}}, {false, false}},
        {"two at one place", {{0, 0, 10, 10}, {0, 0, 10, 10}}, {false, true}},
        {"three at one place", {{50, 50, 12, 16}, {50, 50, 12, 16}, {51, 49, 12, 16}}, {false, true, true}},
        {"touching within the gap", {{0, 0, 10, 10}, {11, 0, 10, 10}}, {false, true}},
        {"a row of five", {{0, 0, 10, 10}, {4, 0, 10, 10}, {8, 0, 10, 10}, {12, 0, 10, 10}, {16, 0, 10, 10}},
         {false, true, true, true, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<QPointF> m = GR1::EtalerBoites(c.boites, marge, portee);
        ASSERT_EQ(m.size(), c.boites.size());
        std::vector<QRectF> places;
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i] != QPointF(0, 0), c.bougent[i]) << i;
            // Within reach, on the nearest rings: no farther than two boxes.
            EXPECT_LE(std::hypot(m[i].x(), m[i].y()), 2 * std::max(c.boites[i].width(), c.boites[i].height()) + 1) << i;
            places.push_back(c.boites[i].translated(m[i]));
        }
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(Couvrent(places[i], places[j], marge - 1e-6)) << i << " " << j;
    }
}

TEST(GlyphesEtales, BoxesStayInTheirFrameAndAvoidThePlacesAlreadyTaken)
{
    // A box at the frame's right edge, on one already placed: it moves left or vertically, never out.
    const QRectF cadre(0, 0, 100, 100);
    std::vector<QRectF> placees{{88, 40, 12, 12}};
    const std::vector<QPointF> m = GR1::EtalerBoites({{88, 40, 12, 12}}, placees, 2, 60, cadre);
    ASSERT_EQ(m.size(), 1u);
    const QRectF ici = QRectF(88, 40, 12, 12).translated(m[0]);
    EXPECT_TRUE(cadre.contains(ici));
    EXPECT_FALSE(ici.intersects(QRectF(88, 40, 12, 12)));
    ASSERT_EQ(placees.size(), 2u);   // the box placed is added to those taken
    EXPECT_EQ(placees[1], ici);
    // With no free place within reach, the box stays where it is.
    std::vector<QRectF> plein{{0, 0, 100, 100}};
    const std::vector<QPointF> reste = GR1::EtalerBoites({{40, 40, 10, 10}}, plein, 2, 30, cadre);
    EXPECT_EQ(reste[0], QPointF(0, 0));
}

// A label that the picture's edge would cut comes in by the shortest way; one inside stays; on an
// axis where the picture is narrower than the label nothing moves. The moves are worked out by hand
// from the boxes: a box from x = -6 to 14 in a frame from 0 to 100 comes 6 px right.
TEST(GlyphesEtales, ALabelCutByThePicturesEdgeComesInside)
{
    const QRectF cadre(0, 0, 100, 80);
    const struct {
        const char* nom;
        QRectF boite;
        QPointF attendu;
    } cas[] = {
        {"inside", {10, 10, 20, 8}, {0, 0}},
        {"over the left edge", {-6, 30, 20, 8}, {6, 0}},
        {"over the right edge", {90, 30, 20, 8}, {-10, 0}},
        {"over the top left corner", {-3, -2, 20, 8}, {3, 2}},
        {"over the bottom edge", {40, 77, 20, 8}, {0, -5}},
        {"wider than the picture", {-10, 77, 130, 8}, {0, -5}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QPointF m = GR1::RentrerDansCadre(c.boite, cadre);
        EXPECT_NEAR(m.x(), c.attendu.x(), 1e-9);
        EXPECT_NEAR(m.y(), c.attendu.y(), 1e-9);
    }
}

}  // namespace essai_glyphes_etales
