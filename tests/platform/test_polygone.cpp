#include "platform/Polygone.h"
#include "platform/SurfaceEnregistreuse.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_polygone {

namespace {

using G = PrimitiveDessin::Genre;

float SinusDouble(float a) { return 2.0f * std::sin(a); }

QList<QPoint> Coins(const Polygone& p)
{
    QList<QPoint> c;
    for (int i = 1; i <= p.NombreCoins(); ++i) c << p.Coin(i);
    return c;
}

}  // namespace

TEST(PolygoneTest, NewFigureIsEmpty)
{
    Polygone p;
    EXPECT_EQ(p.NombreCoins(), 0);
    EXPECT_EQ(p.GetCouleur(), 0);
    EXPECT_FALSE(p.APlume());
    EXPECT_EQ(p.GetCentreX(), 0);
}

TEST(PolygoneTest, BindingLeavesTheSurfaceScaleAsItWas)
{
    SurfaceEnregistreuse s(QSize(800, 600));
    // A user scale whose top is above its bottom: y grows upwards.
    s.Scale(-100, 300, 300, 0);
    Polygone p;
    p.Device(&s);
    EXPECT_EQ(s.ScaleMode(), ModeEchelle::Utilisateur);
    EXPECT_FLOAT_EQ(s.ScaleLeft(), -100);
    EXPECT_FLOAT_EQ(s.ScaleTop(), 300);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 400);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), -300);
    EXPECT_FLOAT_EQ(p.FacteurX(), 2);
    EXPECT_FLOAT_EQ(p.FacteurY(), -2);
    EXPECT_EQ(p.GetCouleur(), -1);
    // Larger y goes up the device.
    p.Point(0, 100);
    p.Point(0, 200);
    EXPECT_EQ(p.Coin(1), QPoint(200, 400));
    EXPECT_EQ(p.Coin(2), QPoint(200, 200));

    // A fixed unit is set again as it was.
    s.SetScaleMode(ModeEchelle::Twips);
    p.Device(&s);
    EXPECT_EQ(s.ScaleMode(), ModeEchelle::Twips);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 12000);
    EXPECT_FLOAT_EQ(p.FacteurX(), 1.0f / 15);
}

TEST(PolygoneTest, CornersRoundHalvesToEvenAndSkipRepeats)
{
    SurfaceEnregistreuse s(QSize(100, 100));
    s.Scale(0, 0, 200, 200);   // half a pixel per unit
    Polygone p;
    p.Device(&s);
    p.Point(5, 7);    // 2.5 -> 2, 3.5 -> 4
    p.Point(4, 8);    // the same pixel: not added
    p.Point(10, 10);
    p.Point(5, 7);    // that pixel again after another corner: added
    EXPECT_EQ(Coins(p), (QList<QPoint>{{2, 4}, {5, 5}, {2, 4}}));
    // The centre offset is added to every point.
    Polygone q;
    q.Device(&s);
    q.SetDecentre(100, 100);
    q.Point(-2, 2);
    EXPECT_EQ(q.Coin(1), QPoint(49, 51));
}

TEST(PolygoneTest, ClosingAndSteps)
{
    SurfaceEnregistreuse s(QSize(100, 100));
    s.SetScaleMode(ModeEchelle::Pixels);
    Polygone p;
    p.Device(&s);
    p.Point(0, 0);
    p.Point(10, 0);
    p.Point(0, 0);   // the third corner already equals the first
    p.BouclerTracer();
    EXPECT_EQ(p.NombreCoins(), 4);
    EXPECT_EQ(p.Coin(4), p.Coin(1));

    Polygone t;
    t.Device(&s);
    t.PointStep(5, 5);   // the first step is a corner of its own
    t.PointStep(3, 0);
    t.PointStep(0, 0);   // always added
    EXPECT_EQ(Coins(t), (QList<QPoint>{{5, 5}, {8, 5}, {8, 5}}));

    Polygone vide;       // closing an empty figure adds nothing
    vide.BouclerTracer();
    EXPECT_EQ(vide.NombreCoins(), 0);
}

TEST(PolygoneTest, ArcPointsUseTheScaledSine)
{
    SurfaceEnregistreuse s(QSize(1000, 1000));
    s.Scale(-500, -500, 500, 500);
    Polygone p;
    p.Device(&s);
    p.PointArc(100, 0);
    p.PointArc(100, float(M_PI / 2));
    EXPECT_EQ(Coins(p), (QList<QPoint>{{600, 500}, {500, 600}}));
    p.Draw(true);

    Polygone::DefinirSinusEchelle(&SinusDouble);
    p.PointArc(100, float(M_PI / 2));
    Polygone::DefinirSinusEchelle(nullptr);
    EXPECT_EQ(p.Coin(1), QPoint(500, 700));
}

TEST(PolygoneTest, DrawingEmptiesTheFigureAndGivesUpThePen)
{
    SurfaceEnregistreuse s(QSize(100, 100));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.SetForeColor(0x123456);
    s.SetFillStyle(StyleRemplissage::Plein);
    s.SetFillColor(0x00FF00);
    Polygone p;
    p.Device(&s);
    p.SetCouleur(0xFF);
    p.SetStylo(StyleTrait::Tirets, 2, 0x0000FF);
    p.SetDecentre(10, 10);
    p.Point(0, 0);
    p.Point(20, 0);
    p.Point(20, 20);
    p.Draw(false);
    EXPECT_EQ(p.NombreCoins(), 0);
    EXPECT_EQ(p.GetCentreX(), 0);
    EXPECT_EQ(p.GetCentreY(), 0);
    EXPECT_FALSE(p.APlume());
    EXPECT_EQ(p.GetCouleur(), 0xFF);   // the colour stays

    p.Point(1, 1);
    p.Point(5, 1);
    p.Draw(true);   // no pen now: the surface's own
    p.Draw(true);   // no corners: nothing drawn

    const auto& d = s.Primitives();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].genre, G::Polygone);
    EXPECT_EQ(d[0].pointsPixels, QPolygon({QPoint(10, 10), QPoint(30, 10), QPoint(30, 30)}));
    EXPECT_EQ(d[0].plume, (PlumeDessin{StyleTrait::Tirets, 2, 0x0000FF}));
    EXPECT_EQ(d[0].couleurRemplissage, 0x00FF00);
    EXPECT_EQ(d[1].genre, G::Polyligne);
    EXPECT_EQ(d[1].pointsPixels, QPolygon({QPoint(1, 1), QPoint(5, 1)}));
    EXPECT_EQ(d[1].plume.Couleur, 0x123456);
}

}  // namespace essai_polygone
