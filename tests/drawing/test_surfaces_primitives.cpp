/*
 * Checks the line, circle, arc, disc and polygon routines of GR and GR1 by reading back what they
 * record on two surfaces, ecran and imprimante. The routines take their target and settings from
 * globals, so a test sets those first, calls the routine, then filters the recorded primitives by
 * kind with DeGenre. ModeAffichage 0 sends the drawing to ecran and 7 to imprimante. Primitives
 * pile up on a surface until Vider, so a count covers everything drawn since then, and an index
 * follows drawing order.
 */
#include "FixtureDessin.h"

#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/OptionsVoisins.h"

#include <cmath>

namespace essai_surfaces_primitives {

namespace {
using G = PrimitiveDessin::Genre;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

class Primitives : public FixtureDessin {};

TEST_F(Primitives, NoSurfaceOutsideTheFourModes)
{
    // In these modes the line call meets a null current surface; it must return quietly and leave
    // both recorders empty.
    for (int16_t mode : {1, 2, 3, 8, 15}) {
        ModeAffichage = mode;
        EXPECT_EQ(GR1::SurfaceCourante(), nullptr) << mode;
        GR1::TracerLigne(0, 0, false, 10, 10, 0, 0);
    }
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    EXPECT_TRUE(imprimante->Primitives().isEmpty());
}

TEST_F(Primitives, DashCountsOfEachStyle)
{
    // segments is the number of recorded pieces, not of periods. For style -3599, length 10 gives
    // 10 + 1 dashes, while 0.2 still gives 2, so c does not fall below 1 there. For -4082 and
    // -4081 the count also depends on the aspect: 5 against 8 for the same length of 50.
    struct Cas { int16_t style; float longueur; int16_t aspect; int segments; };
    // Styles of 3-and-2 steps give c + 1 dashes; the dash-and-dot styles two segments a period.
    const Cas cas[] = {{-3599, 10, 0, 11}, {-3599, 100, 0, 30}, {-3599, 0.2f, 0, 2}, {-4082, 50, 4, 5},
                       {-4082, 50, 1, 8},  {-4081, 50, 4, 8},   {-4081, 50, 1, 12},  {-3314, 90, 0, 2 * 11},
                       {-3313, 90, 0, 2 * 5}, {0, 90, 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " length " << c.longueur);
        // Without this the dashes of earlier cases would be added to the count.
        ecran->Vider();
        AspectCourant = c.aspect;
        GR1::TracerLigne(0, 0, false, c.longueur, 0, 0x123456, c.style);
        const auto segments = DeGenre(*ecran, G::Segment);
        EXPECT_EQ(segments.size(), c.segments);
        // For these two styles the last dash must end on the end of the line, so the dash step has
        // to be fitted to the length.
        if (c.style == -3599 || c.style == -4082) { EXPECT_NEAR(segments.last().fin.x(), c.longueur, 1e-4); }
    }
    AspectCourant = 0;
}

TEST_F(Primitives, ContinuedLineIgnoresItsStart)
{
    // With the third argument true the line starts from the surface's current point, here (5, 6),
    // and the 100, 100 passed as start must leave no trace.
    ecran->SetCurrentX(5);
    ecran->SetCurrentY(6);
    GR1::TracerLigne(100, 100, true, 20, 30, 0, 0);
    const auto s = DeGenre(*ecran, G::Segment);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].debut, QPointF(5, 6));
    EXPECT_EQ(s[0].fin, QPointF(20, 30));
}

TEST_F(Primitives, SkyMapsAreMirroredBeforeTheOffset)
{
    // The order shows in the numbers: x = 10 is mirrored to -10 and then shifted by 3 to -7.
    // Shifting first would give -13.
    CommandeCarte = 393;
    OptInt[165] = 1;
    DecalageEcran = {3, 0};
    GR1::TracerLigne(10, 0, false, 20, 0, 0, 0);
    const auto s = DeGenre(*ecran, G::Segment);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].debut, QPointF(-7, 0));
    EXPECT_EQ(s[0].fin, QPointF(-17, 0));
}

TEST_F(Primitives, SmallScreenCircleIsDrawnWithRadiusThree)
{
    // A radius of 2 is raised to 3 on the screen, while the paper case below keeps the 2.
    GR1::TracerCercle(0, 0, 2, 0, 0, 0);
    auto e = DeGenre(*ecran, G::Ellipse);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].rayon, 3);
    // On paper it keeps radius 2 and is a true circle: the polyline needs a radius above 3.
    ModeAffichage = 7;
    GR1::TracerCercle(0, 0, 2, 0, 0, 0);
    e = DeGenre(*imprimante, G::Ellipse);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].rayon, 2);
}

TEST_F(Primitives, PrintedCircleIsAPolylineOf181Points)
{
    ModeAffichage = 7;
    // Differs from 1 so that a polyline that forgot the vertical ratio would fail: the highest
    // point must be at 100 x 0.5 = 50, not 100.
    RapportVertical[0] = 0.5f;
    GR1::TracerCercle(10, 0, 100, 0x00FF00, 0, 0);
    const auto points = DeGenre(*imprimante, G::Point);
    const auto segments = DeGenre(*imprimante, G::Segment);
    // One starting point plus 180 segments of 2 degrees makes the 181 points. Segment i ends at 2
    // x (i + 1) degrees, so index 44 is the one that ends at 90.
    ASSERT_EQ(points.size(), 1);
    ASSERT_EQ(segments.size(), 180);
    EXPECT_EQ(points[0].debut, QPointF(110, 0));
    EXPECT_NEAR(segments.last().fin.x(), 110, 1e-3);   // closed on its first point
    EXPECT_NEAR(segments.last().fin.y(), 0, 1e-3);
    // The segment ending at 90 degrees is scaled vertically by the ratio.
    EXPECT_NEAR(segments[44].fin.y(), 50, 1e-3);
    // A printed arc stays a true arc.
    imprimante->Vider();
    // Two zero angles, as in the calls above, ask for the whole circle; a non-zero pair asks for
    // an arc.
    GR1::TracerCercle(0, 0, 100, 0, 0.5f, 1.0f);
    EXPECT_EQ(DeGenre(*imprimante, G::Arc).size(), 1);
}

TEST_F(Primitives, ScreenAspectEnlargesTheVerticalRadius)
{
    // The recorded radius is that of the longer axis. With 1.2 it is the vertical one, 120, and
    // the horizontal one is 120 / 1.2 = 100. With 0.8 the radius stays 100 and the vertical one
    // shrinks to 80.
    RapportEcran = 1.2f;
    GR1::TracerCercle(0, 0, 100, 0, 0, 0);
    RapportEcran = 0.8f;
    GR1::TracerCercle(0, 0, 100, 0, 0, 0);
    const auto e = DeGenre(*ecran, G::Ellipse);
    ASSERT_EQ(e.size(), 2);
    EXPECT_FLOAT_EQ(float(e[0].rayon), 120);
    EXPECT_FLOAT_EQ(float(e[0].aspect), 1.2f);
    EXPECT_NEAR(e[0].rayonXPixels, 100, 1e-3);
    EXPECT_FLOAT_EQ(float(e[1].rayon), 100);
    EXPECT_FLOAT_EQ(float(e[1].aspect), 0.8f);
}

TEST_F(Primitives, BlackAndWhitePrintingMakesEveryColourBlackAndEveryFillHatched)
{
    ModeAffichage = 7;
    OptInt[65] = 1;
    for (int32_t c : {0xFFFFFF, 0x0000FF, 0x123456}) EXPECT_EQ(GR::CouleurPourImprimante(false, c), 0) << c;
    // A solid green fill is asked for, yet the printer must end up with hatching, and with black
    // as both fill and line colour.
    GR::SetRemplissage(0x00FF00, 0xFF0000, StyleRemplissage::Plein);
    EXPECT_EQ(imprimante->FillStyle(), StyleRemplissage::DiagonaleDescendante);
    EXPECT_EQ(imprimante->FillColor(), 0);
    EXPECT_EQ(imprimante->ForeColor(), 0);
    // A dashed style is used so that the loop below checks the colour of several segments, not
    // just one.
    GR1::TracerLigne(0, 0, false, 10, 0, 0x00FF00, -3599);
    for (const auto& p : imprimante->Primitives()) EXPECT_EQ(p.couleur, 0);
}

TEST_F(Primitives, WhiteOnPaperStaysWhiteOnlyWithAPrintedBackground)
{
    ModeAffichage = 7;
    EXPECT_EQ(GR::CouleurPourImprimante(false, 0xFFFFFF), 0);
    // The two options are set together, so this test does not tell which of them keeps the white.
    // A first argument of true turns white to black in spite of them, but only on paper: in mode 0
    // the same call leaves it white.
    OptInt[214] = 1;
    OptInt[210] = 2;
    EXPECT_EQ(GR::CouleurPourImprimante(false, 0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(GR::CouleurPourImprimante(true, 0xFFFFFF), 0);
    ModeAffichage = 0;
    EXPECT_EQ(GR::CouleurPourImprimante(true, 0xFFFFFF), 0xFFFFFF);
}

TEST_F(Primitives, PrinterPenFactorsByResolution)
{
    // d is the resolution; f, f983 and f984 are the factors expected with CodeDemarrage at 0, 983
    // and 984. The factor does not simply grow with the resolution: 40 gets the same 24 as 4800,
    // while 100 gets 1.
    struct Cas { int d; int16_t f, f983, f984; };
    const Cas cas[] = {{40, 24, 7, 12}, {100, 1, 1, 1}, {300, 2, 2, 2}, {500, 4, 4, 4}, {600, 6, 4, 5},
                       {1200, 12, 5, 8}, {2400, 20, 6, 10}, {4800, 24, 7, 12}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.d);
        CodeDemarrage = 0;
        EXPECT_EQ(GR::FacteurPlumeImprimante(c.d), c.f);
        CodeDemarrage = 983;
        EXPECT_EQ(GR::FacteurPlumeImprimante(c.d), c.f983);
        CodeDemarrage = 984;
        EXPECT_EQ(GR::FacteurPlumeImprimante(c.d), c.f984);
    }
    CodeDemarrage = 0;
    // This option lowers the factor for 600 from 6 to 4 and leaves the 2 for 300 alone. It is
    // still on for the 982 check that follows.
    OptInt[232] = 1;
    EXPECT_EQ(GR::FacteurPlumeImprimante(600), 4);
    EXPECT_EQ(GR::FacteurPlumeImprimante(300), 2);
    CodeDemarrage = 982;
    EXPECT_EQ(GR::FacteurPlumeImprimante(1200), 2);
    // The 300 dpi printer of the fixture doubles a width and writes the scaled value back.
    CodeDemarrage = 0;
    ModeAffichage = 7;
    int16_t largeur = 3;
    // The width is passed by reference: 3 comes back as 6, while EpaisseurTraitDemandee keeps the
    // 3 that was asked for.
    GR::SetProprieteSurface(0, largeur);
    EXPECT_EQ(largeur, 6);
    EXPECT_EQ(imprimante->DrawWidth(), 6);
    EXPECT_EQ(EpaisseurTraitDemandee, 3);
    ModeAffichage = 0;
    // Set again because the printer call has overwritten it with 6.
    largeur = 3;
    GR::SetProprieteSurface(0, largeur);
    EXPECT_EQ(ecran->DrawWidth(), 3);
}

TEST_F(Primitives, VerticalRatioOfScreenAndPrinter)
{
    SurfaceEnregistreuse image(QSize(1200, 900));
    Surfaces.fenetre[0] = &image;
    GR1::CalculerRapportSurface();
    EXPECT_FLOAT_EQ(RapportVertical[0], 1200.0f / 900.0f);
    // No printer: the notice, and the drawing goes to the screen.
    ModeAffichage = 7;
    // A zero in slot 1 is what stands for the absent printer. The call itself then puts
    // ModeAffichage back to 0, so callers must not assume that the mode survives it.
    RapportVertical[1] = 0;
    GR1::CalculerRapportSurface();
    EXPECT_EQ(ModeAffichage, 0);
}

TEST_F(Primitives, ScreenAspectSettingOutsideItsRangeCountsAsOne)
{
    // The sine of pi / 2 is 1, so the result must be the vertical ratio itself.
    EXPECT_EQ(GR::SinusEchelle(float(kPi / 2)), RapportVertical[0]);
}

TEST_F(Primitives, ArcIntoThePolygonTakesTheShortWayOrTheLongWayAsAsked)
{
    // Reads the corner count before drawing, then finishes the polygon so that the next one starts
    // from a fresh LierPolygoneSurface.
    auto coins = [] {
        Polygone& p = GR::PolygoneCourantObjet();
        const int n = p.NombreCoins();
        p.Draw(true);
        return n;
    };
    GR::LierPolygoneSurface(false);
    const float deg = float(kPi / 180);
    // 10 to 350 degrees: the 20-degree arc through 0 (about 11 corners at 2 degrees).
    GR1::AjouterArcPolygone(false, 0, 0, 400, 2 * deg, 10 * deg, 350 * deg);
    const int court = coins();
    // 20 degrees in steps of 2 give 10 steps and 11 corners; the bounds leave room for rounding at
    // the ends.
    EXPECT_GE(court, 10);
    EXPECT_LE(court, 13);
    // 350 to 10 degrees: the 340-degree arc.
    GR::LierPolygoneSurface(false);
    GR1::AjouterArcPolygone(false, 0, 0, 400, 2 * deg, 350 * deg, 10 * deg);
    // 340 / 2 gives 170 steps, so 165 is a floor that the short arc of about 11 corners cannot
    // reach.
    EXPECT_GE(coins(), 165);
    // A full ellipse ends on its first point.
    GR::LierPolygoneSurface(false);
    GR1::AjouterArcPolygone(true, 0, 0, 400, 2 * deg, 0, 0);
    Polygone& p = GR::PolygoneCourantObjet();
    // Corners are numbered from 1, so NombreCoins() is the index of the last one.
    EXPECT_EQ(p.Coin(1), p.Coin(p.NombreCoins()));
    p.Draw(true);
}

TEST_F(Primitives, ArcFromZeroLongerThanPiIsNotFollowedByAWholeEllipse)
{
    GR::LierPolygoneSurface(false);
    const float deg = float(kPi / 180);
    // From 0 to 270 degrees: the arc runs from 270 to 360 only (the part from 0 to 0 is empty).
    GR1::AjouterArcPolygone(false, 0, 0, 400, 2 * deg, 0, 270 * deg);
    Polygone& p = GR::PolygoneCourantObjet();
    // 90 degrees in steps of 2 give about 46 corners. A whole ellipse added by mistake would bring
    // some 180 more.
    EXPECT_LE(p.NombreCoins(), 48);
    EXPECT_GE(p.NombreCoins(), 44);
    p.Draw(true);
}

TEST_F(Primitives, DiscBelowHalfTheFrameIsATrueCircleWhateverTheAspect)
{
    RapportEcran = 1.3f;
    // Half of 450 is 225: the disc of radius 100 lies below it and becomes an ellipse of aspect 1
    // despite the 1.3 above, while the one of 400 lies beyond it and becomes a polygon.
    RayonCadreExterieur = 450;
    GR1::TracerDisque(0, 0, 0, 100, 0x00FF00, 0x0000FF);
    const auto e = DeGenre(*ecran, G::Ellipse);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].aspect, 1);
    EXPECT_EQ(e[0].styleRemplissage, StyleRemplissage::Plein);
    // The solid fill must not outlast the disc, or later closed shapes would be filled too.
    EXPECT_EQ(ecran->FillStyle(), StyleRemplissage::Transparent);
    // A large disc is a filled polygon closed through the centre.
    ecran->Vider();
    GR1::TracerDisque(0, 0, 0, 400, 0x00FF00, 0x0000FF);
    EXPECT_EQ(DeGenre(*ecran, G::Polygone).size(), 1);
}

TEST_F(Primitives, ArcBetweenChartAnglesTurnsToTheDrawingDirection)
{
    // A chart angle a is recorded as 2 pi - a, so 0 to pi / 2 becomes 2 pi down to 3 pi / 2.
    GR1::TracerArc(0, 0, 100, 0, 0, float(kPi / 2));
    const auto a = DeGenre(*ecran, G::Arc);
    ASSERT_EQ(a.size(), 1);
    EXPECT_NEAR(a[0].angleDebut, 2 * kPi, 1e-5);
    EXPECT_NEAR(a[0].angleFin, 3 * kPi / 2, 1e-5);
}

TEST_F(Primitives, ArrowHeadIsAClosedOutlineFromItsTip)
{
    GR1::TracerPointeFleche(0, 0, 0, 10, 0xFF, float(kPi / 6));
    EXPECT_EQ(DeGenre(*ecran, G::Point).size(), 1);
    const auto s = DeGenre(*ecran, G::Segment);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s.last().fin, QPointF(0, 0));
}

TEST_F(Primitives, ScreenAspectFromTheFileSettings)
{
    // Kept because the loop overwrites this setting outside the fixture's surfaces.
    const QString avant = OptionsVoisins::Fichiers(65);
    struct Cas { const char* ligne; float rapport; };
    // The setting is a percentage: 120 gives 1.2. Both limits, 50 and 150, are accepted, while 45
    // and 160 fall back to 1.
    for (const Cas c : {Cas{"45", 1}, Cas{"160", 1}, Cas{"50", 0.5f}, Cas{"150", 1.5f}, Cas{"120", 1.2f}, Cas{"", 1}}) {
        SCOPED_TRACE(c.ligne);
        OptionsVoisins::DefinirFichiers(65, QString::fromLatin1(c.ligne));
        GR1::LireRapportEcran();
        EXPECT_FLOAT_EQ(RapportEcran, c.rapport);
    }
    // The checks in the loop are EXPECT, which goes on after a mismatch, so this restoring step is
    // still reached.
    OptionsVoisins::DefinirFichiers(65, avant);
    RapportEcran = 1;
}

TEST_F(Primitives, LandscapePrintingCorrectsTheRatioOnlyForCommand305)
{
    SurfaceEnregistreuse paysage(QSize(2800, 2000), 300);
    Surfaces.imprimante = &paysage;
    ModeAffichage = 7;
    // Non-zero, so that the call does not take the no-printer path and leave mode 7.
    RapportVertical[1] = 1.0f;
    CommandeCarte = 40;
    GR1::CalculerRapportSurface();
    EXPECT_FLOAT_EQ(RapportVertical[0], 1.0f);
    CommandeCarte = 305;
    GR1::CalculerRapportSurface();
    EXPECT_NEAR(RapportVertical[0], 2800.0 / 2000.0, 1e-3);
    // paysage is local to this test, so the global must point to the fixture's printer again
    // before it is destroyed.
    Surfaces.imprimante = imprimante.get();
}

}  // namespace essai_surfaces_primitives
