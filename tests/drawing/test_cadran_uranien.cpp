// The dial's rings, the spreading of their labels and the pointer figure, drawn on a recording
// surface where a drawing is asked.

#include "FixtureRoue.h"
#include "drawing/CadranUranien.h"
#include "drawing/DessinCarte.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/EtatDessin.h"
#include "drawing/ZonesClic.h"
#include "platform/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace essai_test_cadran_uranien {

constexpr double kDeg = M_PI / 180;

// The rings round a face of radius 286 (size factor 1): the one ring of a single level reaches past
// R' = 1.28 R; several rings are 55 then 45 units wide (50 then 40 on the directions dial), the
// first graduated with its labels 8 units inside its edge, the others ticked.
TEST(AnneauxCadran, TheRingsOfOneToThreeLevels)
{
    const Dessin::MetriqueCadran m = Dessin::CalculerMetriqueCadran(1);
    struct Cas {
        int nombre;
        bool directions;
        std::vector<double> bords;     // inner edge of each ring, then the last outer edge
        std::vector<double> symboles;
    } cas[] = {
        {1, false, {286, 366.08 + 15}, {366.08 - 15}},
        {2, false, {286, 341, 386}, {313.5, 0.57 * 386 + 0.43 * 341}},
        {3, false, {286, 341, 386, 431}, {313.5, 0.57 * 386 + 0.43 * 341, 0.57 * 431 + 0.43 * 386}},
        {1, true, {286, 336}, {311}},
        {3, true, {286, 336, 376, 416}, {311, 0.57 * 376 + 0.43 * 336, 0.57 * 416 + 0.43 * 376}},
        {0, true, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nombre << (c.directions ? " directions" : ""));
        const auto anneaux = Dessin::AnneauxCadran(m, c.nombre, c.directions);
        ASSERT_EQ(anneaux.size(), size_t(c.nombre));
        for (size_t i = 0; i < anneaux.size(); ++i) {
            EXPECT_NEAR(anneaux[i].interieur, c.bords[i], 1e-3);
            EXPECT_NEAR(anneaux[i].exterieur, c.bords[i + 1], 1e-3);
            EXPECT_NEAR(anneaux[i].symboles, c.symboles[i], 1e-3);
            EXPECT_EQ(anneaux[i].graduations, i == 0);
        }
        if (c.nombre > 1) { EXPECT_NEAR(anneaux[0].rayonLibelles, anneaux[0].exterieur - 8, 1e-3); }
        if (c.nombre == 1 && !c.directions) { EXPECT_NEAR(anneaux[0].rayonLibelles, 286 + 25, 1e-3); }
    }
}

// Labels far apart keep their angles; a run of close ones is spread evenly about its mean; runs
// that touch once spread are joined; the run across 0 is spread like any other.
TEST(EtalerAngles, CloseLabelsAreSpreadAboutTheirMean)
{
    const double e = 5 * kDeg;
    struct Cas {
        const char* nom;
        std::vector<double> angles, attendus;   // degrees
    } cas[] = {
        {"apart", {10, 40, 200}, {10, 40, 200}},
        {"three together", {100, 100, 100}, {95, 100, 105}},
        {"a pair", {20, 22}, {18.5, 23.5}},
        {"runs that join", {10, 12, 17.5}, {8.1666667, 13.1666667, 18.1666667}},
        {"order kept", {50, 48}, {51.5, 46.5}},
        {"one", {33}, {33}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<double> a;
        for (double d : c.angles) a.push_back(d * kDeg);
        const std::vector<double> r = Dessin::EtalerAngles(a, e);
        ASSERT_EQ(r.size(), a.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i] / kDeg, c.attendus[i], 1e-6) << i;
    }
    // Labels round the whole circle that cannot all be kept apart keep their angles.
    std::vector<double> tous(80, 1.0);
    EXPECT_EQ(Dessin::EtalerAngles(tous, e), tous);
    // Across 0: the two labels end 5 degrees apart about 0.
    const std::vector<double> r = Dessin::EtalerAngles({359 * kDeg, 1 * kDeg}, e);
    EXPECT_NEAR(std::remainder(r[1] - r[0], 2 * M_PI) / kDeg, 5, 1e-6);
}

// The pointer figure: a shaft from -0.55 L to the head at 0.57 L along the pointer, the head's two
// sides 60 degrees off the way back (an opening of 240 degrees), drawn with a pen 10 k wide in the
// colour given; the pen of the surface is put back.
TEST(FigureAiguille, TheShaftAndHeadAlongThePointer)
{
    SurfaceEnregistreuse s(QSize(1000, 1000), 96);
    RapportVertical[0] = 1;
    const Dessin::MetriqueCadran m = Dessin::CalculerMetriqueCadran(1);
    const double p = 30 * kDeg, k = 1, L = 286;
    s.SetDrawWidth(1);
    Dessin::FigureAiguille(s, m, p, k, 0, 0, 0x123456);
    EXPECT_EQ(s.DrawWidth(), 1);
    bool fut = false;
    int cotes = 0;
    const QPointF pointe = Dessin::PointCadran(p, 0.57 * L);
    for (const PrimitiveDessin& q : s.Primitives()) {
        if (q.genre != PrimitiveDessin::Genre::Segment) continue;
        EXPECT_EQ(q.couleur, 0x123456);
        EXPECT_EQ(q.plume.Largeur, 10);
        const QPointF a = Dessin::PointCadran(p, -0.55 * L);
        if (std::hypot(q.debut.x() - a.x(), q.debut.y() - a.y()) < 1e-3 &&
            std::hypot(q.fin.x() - pointe.x(), q.fin.y() - pointe.y()) < 1e-3)
            fut = true;
        if (std::hypot(q.debut.x() - pointe.x(), q.debut.y() - pointe.y()) < 1e-3) {
            const double longueur = std::hypot(q.fin.x() - q.debut.x(), q.fin.y() - q.debut.y());
            EXPECT_NEAR(longueur, 0.15 * L, 1e-3);
            const double direction = std::atan2(-(q.fin.y() - q.debut.y()), q.fin.x() - q.debut.x());
            EXPECT_NEAR(std::fabs(std::remainder(direction - (p + M_PI), 2 * M_PI)) / kDeg, 60, 1e-3);
            ++cotes;
        }
    }
    EXPECT_TRUE(fut);
    EXPECT_EQ(cotes, 2);
}

// One point of a wheel's dial ring: the tick from the inner radius at its true place in the point's
// own colour (asked with -1); on drawing type 17 the Ascendant also gets its angle mark, an arrow
// head 0.48 of the width of the two outer rings, at its glyph; the Sun gets none.
class PointDialRoue : public FixtureRoue {};

// The dial face alone (no level drawn) on a picture of 1000 units, outside a drag; the picture's
// size and the drag flag are put back at the end.
struct FaceSeule {
    FaceSeule()
    {
        LargeurEchelleCarte = HauteurEchelleCarte = 1000;
        Dessin::ApercuCadran = false;
        p.typeDessin = 13;
        p.slotsNiveaux = {-1, -1, -1};
    }
    ~FaceSeule()
    {
        Dessin::ApercuCadran = apercu;
        LargeurEchelleCarte = largeur;
        HauteurEchelleCarte = hauteur;
    }
    const decltype(LargeurEchelleCarte) largeur = LargeurEchelleCarte;
    const decltype(HauteurEchelleCarte) hauteur = HauteurEchelleCarte;
    const bool apercu = Dessin::ApercuCadran;
    ParametresDessinCarte p;
};

TEST_F(PointDialRoue, TheTickInThePointsColourAndTheAnglesMarkOnType17)
{
    RayonsRoue[0] = 400;
    RayonsRoue[2] = 350;
    OptCouleur[217] = 0x00A000;
    struct Cas {
        int16_t type, point;
        bool marque;
    } cas[] = {{17, 20, true}, {17, 0, false}, {1, 20, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " point " << c.point);
        ecran->Vider();
        TypeDessinCarte = c.type;
        NombreAnneaux = 1;
        const float rotation = 0, position = float(30 * kDeg), ri = 300, rs = 330;
        const float longueur = LongueurFleche;
        Dessin::PointDialRoue(0, rotation, c.point, position, position, 1.0f, -1, rs, ri, 0);
        const int32_t couleur = GestionCouleurs::CouleurPoint(c.point);
        bool tic = false;
        int fleche = 0;
        for (const PrimitiveDessin& p : ecran->Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Segment) continue;
            const double r1 = std::hypot(p.debut.x(), p.debut.y() / RapportVertical[0]);
            if (p.couleur == couleur && std::fabs(r1 - ri) < 0.01) tic = true;
            if (p.couleur == OptCouleur[217]) {
                const double l = std::hypot(p.fin.x() - p.debut.x(), p.fin.y() - p.debut.y());
                if (std::fabs(l - 0.48 * 50) < 0.5) ++fleche;
            }
        }
        EXPECT_TRUE(tic);
        EXPECT_EQ(fleche > 0, c.marque) << fleche;
        EXPECT_EQ(LongueurFleche, longueur);
    }
}

// The glyph of a crown ring's point is sized by the glyph-size option and the ring's size alone, as
// the dial point drawer sizes it: the window's layout (one wheel, superposed, three levels) leaves
// it as it is.
TEST_F(PointDialRoue, TheGlyphDoesNotGrowWithTheWindowsLayout)
{
    const int16_t disposition = TypeDisposition;
    TypeDessinCarte = 1;
    NombreAnneaux = 1;
    std::vector<float> tailles;
    for (int16_t d : {0, 1, 5}) {
        TypeDisposition = d;
        ecran->Vider();
        Dessin::PointDialRoue(0, 0, 0, float(30 * kDeg), float(30 * kDeg), 1.1f, -1, 330, 300, 0);
        float taille = 0;
        for (const PrimitiveDessin& p : ecran->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) taille = std::max(taille, p.police.Size);
        tailles.push_back(taille);
    }
    TypeDisposition = disposition;
    ASSERT_GT(tailles[0], 0);
    EXPECT_FLOAT_EQ(tailles[1], tailles[0]);
    EXPECT_FLOAT_EQ(tailles[2], tailles[0]);
}

// While the pointer is dragged the face is drawn in light grey, every line and label of it; the
// drawing once the button is released is in the face's own colours again. A window whose levels
// are all empty still gets its face.
TEST_F(PointDialRoue, TheFaceIsLightGreyWhileThePointerIsDragged)
{
    const auto largeur = LargeurEchelleCarte, hauteur = HauteurEchelleCarte;
    const bool apercu = Dessin::ApercuCadran;
    LargeurEchelleCarte = HauteurEchelleCarte = 1000;
    ParametresDessinCarte p;
    p.typeDessin = 13;
    p.slotsNiveaux = {-1, -1, -1};
    const int32_t gris = GestionCouleurs::CouleurGrisClair();
    ASSERT_NE(GestionCouleurs::CouleurElement(180), gris);
    for (const bool glisse : {true, false}) {
        SCOPED_TRACE(glisse);
        ecran->Vider();
        Dessin::ApercuCadran = glisse;
        Dessin::DessinerCadranUranien(*ecran, p);
        int traits = 0, grises = 0, face = 0;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Effacement || q.genre == PrimitiveDessin::Genre::Rafraichissement)
                continue;
            ++traits;
            if (q.couleur == gris) ++grises;
            if (q.couleur == GestionCouleurs::CouleurElement(180)) ++face;
        }
        EXPECT_GT(traits, 100);
        if (glisse) EXPECT_EQ(grises, traits);
        else EXPECT_GT(face, 100);
    }
    Dessin::ApercuCadran = apercu;
    LargeurEchelleCarte = largeur;
    HauteurEchelleCarte = hauteur;
}

// The 90-degree dial's face (outside a drag): its eight marked sectors, every other 5 degrees, are
// arcs in dark grey on the scale's circle, in a wider pen; the pointer's position at the centre is
// written at twice the dial's text size T = 15 s (the face radius being 286 s); under start code
// 164 the dial's texts follow the text size option.
TEST_F(PointDialRoue, TheSectorsAreDarkGreyAndTheCentreReadsThePointerAtDoubleSize)
{
    const int16_t code = CodeDemarrage, option = OptInt[28];
    const FaceSeule face;
    const ParametresDessinCarte& p = face.p;
    const int32_t fonce = GestionCouleurs::CouleurGrisFonce();
    ASSERT_NE(GestionCouleurs::CouleurElement(180), fonce);
    struct Cas {
        int16_t code, option28;
        double facteur;
    };
    for (const Cas c : {Cas{0, 100, 1.0}, Cas{164, 150, 1.5}}) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        OptInt[28] = c.option28;
        ecran->Vider();
        Dessin::DessinerCadranUranien(*ecran, p);
        double rayonFace = 0;
        int secteurs = 0, secteursFonces = 0;
        const PrimitiveDessin* centre = nullptr;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Ellipse && rayonFace == 0) rayonFace = q.rayon;
            if (q.genre == PrimitiveDessin::Genre::Arc && q.plume.Largeur == 5) {
                ++secteurs;
                if (q.couleur == fonce) ++secteursFonces;
            }
            // The largest text of the face.
            if (q.genre == PrimitiveDessin::Genre::Texte && (!centre || q.police.Size > centre->police.Size))
                centre = &q;
        }
        EXPECT_EQ(secteurs, 8);
        EXPECT_EQ(secteursFonces, 8);
        ASSERT_GT(rayonFace, 0);
        ASSERT_NE(centre, nullptr) << "no position written at the centre";
        // The pointer at rest reads 0, on the face inside the scale's innermost circle (Rb - 25 s,
        // beside the crosshair: see below).
        EXPECT_TRUE(centre->texte.startsWith(u'0')) << qPrintable(centre->texte);
        const QRectF boite = centre->rectPixels;
        const QPointF milieu = ecran->VersPixels(QPointF(0, 0));
        for (const QPointF& k : {boite.topLeft(), boite.topRight(), boite.bottomLeft(), boite.bottomRight()})
            EXPECT_LT(std::hypot(k.x() - milieu.x(), k.y() - milieu.y()) / std::fabs(ecran->PixelsParUniteX()),
                      (286 - 5 - 37.5 - 25) * rayonFace / 286);
        EXPECT_NEAR(centre->police.Size, c.facteur * 2 * 15 * rayonFace / 286, 0.05);
    }
    CodeDemarrage = code;
    OptInt[28] = option;
}

// The pointer's reading at the centre of the 90-degree dial and the crosshair both read: the box of
// the reading crosses none of the axes (four, or six under start code 282) nor the small circle
// they start from, whichever way the pointer is turned and at the larger texts of start code 164,
// and it stays on the face. The reading is
// the pointer's place on the dial: a whole turn of the face is 90 degrees of the folded zodiac,
// so a pointer turned 30 degrees reads 7°30' and one turned 200 degrees 50°, written in three
// figures of degrees and two of minutes.
TEST_F(PointDialRoue, TheCentreReadingStandsClearOfTheCrosshair)
{
    const auto largeur = LargeurEchelleCarte, hauteur = HauteurEchelleCarte;
    const int16_t code = CodeDemarrage;
    const bool apercu = Dessin::ApercuCadran;
    const float repos = Visual::ZonesClic.angleCadran[0];
    LargeurEchelleCarte = HauteurEchelleCarte = 1000;
    Dessin::ApercuCadran = false;
    ParametresDessinCarte p;
    p.typeDessin = 13;
    p.slotsNiveaux = {-1, -1, -1};
    struct Cas {
        double tour;        // degrees the pointer is turned from rest, clockwise
        int16_t code;
        const char* lecture;
    };
    const Cas cas[] = {{0, 0, "000°00'"},   {30, 0, "007°30'"},   {200, 0, "050°00'"},  {67, 0, "016°45'"},
                       {0, 282, "000°00'"}, {30, 282, "007°30'"}, {113, 282, "028°15'"}, {45, 164, "011°15'"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "turned " << c.tour << " code " << c.code);
        CodeDemarrage = c.code;
        // Under start code 164 the dial's texts half as large again.
        OptInt[28] = c.code == 164 ? 150 : 100;
        Visual::ZonesClic.angleCadran[0] = float(-kPi / 2 - c.tour * kDeg);
        ecran->Vider();
        Dessin::DessinerCadranUranien(*ecran, p);
        const PrimitiveDessin* lecture = nullptr;
        double rayonFace = 0;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Ellipse && rayonFace == 0) rayonFace = q.rayon;
            if (q.genre == PrimitiveDessin::Genre::Texte && (!lecture || q.police.Size > lecture->police.Size))
                lecture = &q;
        }
        ASSERT_NE(lecture, nullptr);
        ASSERT_GT(rayonFace, 0);
        EXPECT_EQ(lecture->texte, QString::fromUtf8(c.lecture));
        const QRectF boite = lecture->rectPixels;
        ASSERT_TRUE(boite.isValid());
        // The crosshair: the segments from the small circle (12 units a face of 286) inward of the
        // scale, and that circle.
        const double s = rayonFace / 286, unite = std::fabs(ecran->PixelsParUniteX());
        const QPointF centre = ecran->VersPixels(QPointF(0, 0));
        int axes = 0;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(q.rayon - 12 * s) < 1e-3) {
                // The circle's box against the reading's: the circle runs through the box when the
                // box's nearest point is inside it and its farthest corner outside.
                const double r = q.rayonXPixels;
                const double x = std::clamp(centre.x(), boite.left(), boite.right()) - centre.x();
                const double y = std::clamp(centre.y(), boite.top(), boite.bottom()) - centre.y();
                double loin = 0;
                for (const QPointF& k : {boite.topLeft(), boite.topRight(), boite.bottomLeft(), boite.bottomRight()})
                    loin = std::max(loin, std::hypot(k.x() - centre.x(), k.y() - centre.y()));
                EXPECT_FALSE(std::hypot(x, y) <= r && r <= loin) << "the reading covers the centre circle";
            }
            if (q.genre != PrimitiveDessin::Genre::Segment) continue;
            if (std::fabs(std::hypot(q.debut.x(), q.debut.y()) - 12 * s) > 1e-3) continue;
            ++axes;
            // Points along the axis, in pixels: none inside the reading's box.
            for (int k = 0; k <= 200; ++k) {
                const QPointF m = q.debutPixels + (q.finPixels - q.debutPixels) * (k / 200.0);
                EXPECT_FALSE(boite.contains(m)) << "axis from " << q.debutPixels.x() << "," << q.debutPixels.y()
                                                << " to " << q.finPixels.x() << "," << q.finPixels.y();
                if (boite.contains(m)) break;
            }
        }
        EXPECT_EQ(axes, c.code == 282 ? 6 : 4);
        // On the face, inside the innermost circle of the scale.
        for (const QPointF& k : {boite.topLeft(), boite.topRight(), boite.bottomLeft(), boite.bottomRight()})
            EXPECT_LT(std::hypot(k.x() - centre.x(), k.y() - centre.y()), (286 - 5 - 37.5 - 25) * s * unite);
    }
    Visual::ZonesClic.angleCadran[0] = repos;
    CodeDemarrage = code;
    Dessin::ApercuCadran = apercu;
    LargeurEchelleCarte = largeur;
    HauteurEchelleCarte = hauteur;
}

// The face's labels read clear of its marks: on the 90-degree dial (harmonic 4), of the 22.5-degree
// dial (16) and of the 360-degree dial (1), no label of the graduated ring or of the degree scale
// runs across the scale's circle (radius Rb = R - 42.5 s, where the sectors are marked in a wide dark
// grey pen, between its two thin circles at Rb - 2 s and Rb + 3 s): the ring's labels stand outside
// it, at Ra - 25 s = Rb + 12.5 s, under the ticks that run inward from Ra = R - 5 s; the scale's
// labels inside it. The ring's labels on the 90-degree dial are every 5 degrees: 5, 10, ... 45, and
// counted back past the half arc.
TEST_F(PointDialRoue, TheFacesLabelsStandClearOfTheMarkedSectors)
{
    const float harmonique = OptSimple[10];
    const FaceSeule face;
    const ParametresDessinCarte& p = face.p;
    for (const float h : {4.0f, 16.0f, 1.0f}) {
        SCOPED_TRACE(h);
        OptSimple[10] = h;
        ecran->Vider();
        Dessin::DessinerCadranUranien(*ecran, p);
        double rayonFace = 0, rayonSecteurs = 0;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Ellipse && rayonFace == 0) rayonFace = q.rayon;
            if (q.genre == PrimitiveDessin::Genre::Arc && q.plume.Largeur == 5) rayonSecteurs = q.rayon;
        }
        ASSERT_GT(rayonFace, 0);
        const double s = rayonFace / 286, unite = std::fabs(ecran->PixelsParUniteX());
        ASSERT_NEAR(rayonSecteurs, (286 - 42.5) * s, 1e-3) << "the sectors on the scale's circle";
        const QPointF centre = ecran->VersPixels(QPointF(0, 0));
        const double interieur = (286 - 42.5 - 2) * s * unite, exterieur = (286 - 42.5 + 3) * s * unite;
        int libelles = 0, dehors = 0;
        QStringList anneau;
        for (const PrimitiveDessin& q : ecran->Primitives()) {
            if (q.genre != PrimitiveDessin::Genre::Texte || q.texte.trimmed().isEmpty()) continue;
            const QRectF b = q.rectPixels;
            if (!b.isValid()) continue;
            const double x = std::clamp(centre.x(), b.left(), b.right()) - centre.x();
            const double y = std::clamp(centre.y(), b.top(), b.bottom()) - centre.y();
            double loin = 0;
            for (const QPointF& k : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                loin = std::max(loin, std::hypot(k.x() - centre.x(), k.y() - centre.y()));
            const double pres = std::hypot(x, y);
            if (loin < interieur * 0.5) continue;   // the reading at the centre
            ++libelles;
            EXPECT_TRUE(loin <= interieur || pres >= exterieur)
                << "\"" << qPrintable(q.texte) << "\" from " << pres / unite / s << " to " << loin / unite / s
                << " (the scale's circles at 241.5 and 246.5)";
            if (pres >= exterieur) {
                ++dehors;
                anneau << q.texte;
            }
        }
        EXPECT_GT(libelles, 10);
        if (h == 4) {
            // Between the scale and the ring's ticks: the ring's 18 labels every 5 degrees.
            EXPECT_EQ(dehors, 18) << qPrintable(anneau.join(u' '));
            EXPECT_TRUE(anneau.contains(QStringLiteral("5")) && anneau.contains(QStringLiteral("45")))
                << qPrintable(anneau.join(u' '));
        }
    }
    OptSimple[10] = harmonique;
}

// The face's texts keep their place on the face whatever the size of its picture: on the half or
// the third of a window (500 and 350 pixels for 1000 units) as on a picture of 1000 pixels, the
// reading "000°00'" and the ring's labels ("5", "45") are as large against the face's radius in
// pixels, and the reading stays clear of the crosshair. They used to keep one size in points on
// every picture: on the small pictures of a window of three the reading ran across the axes.
TEST_F(PointDialRoue, TheFacesTextsFollowTheSizeOfItsPicture)
{
    const FaceSeule face;
    struct Mesure {
        double lecture = 0, libelle = 0;   // heights in pixels over the face's radius in pixels
        bool libre = false;
    };
    const auto mesurer = [&](int pixels) {
        SurfaceEnregistreuse image(QSize(pixels, pixels), 96);
        image.Scale(-500, -500, 500, 500);
        Dessin::DessinerCadranUranien(image, face.p);
        Mesure m;
        double rayon = 0;
        const PrimitiveDessin* lecture = nullptr;
        const PrimitiveDessin* cinq = nullptr;
        for (const PrimitiveDessin& q : image.Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Ellipse && rayon == 0) rayon = q.rayon;
            if (q.genre != PrimitiveDessin::Genre::Texte) continue;
            if (q.texte == QString::fromUtf8("000°00'")) lecture = &q;
            if (q.texte == QStringLiteral("5") && !cinq) cinq = &q;
        }
        EXPECT_NE(lecture, nullptr);
        EXPECT_NE(cinq, nullptr);
        if (!lecture || !cinq || rayon == 0) return m;
        const double rayonPixels = rayon * std::fabs(image.PixelsParUniteX());
        m.lecture = lecture->rectPixels.height() / rayonPixels;
        m.libelle = cinq->rectPixels.height() / rayonPixels;
        // The crosshair: the horizontal and vertical axes through the centre.
        const QPointF c = image.VersPixels(QPointF(0, 0));
        const QRectF b = lecture->rectPixels;
        m.libre = !(b.left() < c.x() && c.x() < b.right()) && !(b.top() < c.y() && c.y() < b.bottom());
        return m;
    };
    const Mesure grande = mesurer(1000);
    ASSERT_GT(grande.lecture, 0);
    EXPECT_TRUE(grande.libre);
    for (const int pixels : {500, 350}) {
        SCOPED_TRACE(pixels);
        const Mesure petite = mesurer(pixels);
        EXPECT_NEAR(petite.lecture / grande.lecture, 1, 0.15);
        EXPECT_NEAR(petite.libelle / grande.libelle, 1, 0.25);
        EXPECT_TRUE(petite.libre) << "the reading over the crosshair";
    }
}

// In a window of several pictures each drawn as a dial, each picture turns its own pointer: the one
// the user dragged in that picture (kept at the picture's level), whichever picture was drawn
// before. Pointers turned 0, 30 and 200 degrees read 0, 7°30' and 50° on the 90-degree dial.
TEST_F(PointDialRoue, EachPictureOfTheWindowReadsItsOwnPointer)
{
    const auto angles = Visual::ZonesClic.angleCadran;
    const bool apercu = Dessin::ApercuCadran;
    Dessin::ApercuCadran = false;
    Visual::ZonesClic.angleCadran = {float(-kPi / 2), float(-kPi / 2 - 30 * kDeg), float(-kPi / 2 - 200 * kDeg),
                                     float(-kPi / 2)};
    const char* lectures[] = {"000°00'", "007°30'", "050°00'"};
    for (const int16_t image : {2, 0, 1}) {
        SCOPED_TRACE(testing::Message() << "picture " << image);
        // The window works on the picture clicked; the painter on level 0 of its own arrays.
        NiveauCourant = image;
        ParametresDessinCarte p;
        p.typeDessin = 13;
        p.commandes = {78, 345, 345};
        p.images = 3;
        p.niveauImage = image;
        ecran->Vider();
        Dessin::DessinerCarte(*ecran, p);
        const PrimitiveDessin* lecture = nullptr;
        for (const PrimitiveDessin& q : ecran->Primitives())
            if (q.genre == PrimitiveDessin::Genre::Texte && (!lecture || q.police.Size > lecture->police.Size))
                lecture = &q;
        ASSERT_NE(lecture, nullptr);
        EXPECT_EQ(lecture->texte, QString::fromUtf8(lectures[image]));
        EXPECT_EQ(NiveauCourant, image);
    }
    NiveauCourant = 0;
    Visual::ZonesClic.angleCadran = angles;
    Dessin::ApercuCadran = apercu;
}

// The face's radius (286 at size 1 on a square picture of 1000 units) follows the chart size option
// and the margins of the output: the enlarged view's print scale (0.92, 0.65 for two pictures), the
// superposed layouts a little smaller there (0.94), the main picture of three too (0.95). On the
// chart window the layouts leave it filling its picture. A face made larger than its picture stops
// at the picture: its one ring of 1.28 R + T (381.08 at size 1) within 0.98 of the half picture.
TEST_F(PointDialRoue, TheFaceFollowsTheChartSizeOptionAndTheMarginsOfTheOutput)
{
    const auto largeur = LargeurEchelleCarte, hauteur = HauteurEchelleCarte;
    const int16_t disposition = TypeDisposition, image = NiveauImageDessinee, taille = OptInt[194];
    const bool apercu = Dessin::ApercuCadran;
    LargeurEchelleCarte = HauteurEchelleCarte = 1000;
    Dessin::ApercuCadran = false;
    ParametresDessinCarte p;
    p.typeDessin = 13;
    p.slotsNiveaux = {0, -1, -1};
    struct Cas {
        int16_t mode, disposition, image, option194;
        double rayon;
    };
    const double plein = 286 * 0.98 * 500 / (1.28 * 286 + 15);
    const Cas cas[] = {{0, 0, 0, 100, 286},         {0, 0, 0, 80, 0.8 * 286},           {0, 0, 0, 150, plein},
                       {-1, 0, 0, 100, 0.92 * 286}, {-1, 1, 0, 100, 0.92 * 0.94 * 286}, {-1, 2, 0, 100, 0.65 * 286},
                       {-1, 3, 1, 100, 0.92 * 0.95 * 286}, {-1, 3, 0, 100, 0.92 * 286}, {0, 8, 0, 100, 286},
                       {0, 3, 0, 100, 286},         {0, 3, 1, 100, 286}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " layout " << c.disposition << " picture " << c.image
                                        << " size " << c.option194);
        ModeAffichage = c.mode;
        TypeDisposition = c.disposition;
        NiveauImageDessinee = c.image;
        OptInt[194] = c.option194;
        ecran->Vider();
        Dessin::DessinerCadranUranien(*ecran, p);
        double rayon = 0;
        for (const PrimitiveDessin& q : ecran->Primitives())
            if (q.genre == PrimitiveDessin::Genre::Ellipse) {
                rayon = q.rayon;
                break;
            }
        EXPECT_NEAR(rayon, c.rayon, 0.01);
    }
    ModeAffichage = 0;
    TypeDisposition = disposition;
    NiveauImageDessinee = image;
    OptInt[194] = taille;
    Dessin::ApercuCadran = apercu;
    LargeurEchelleCarte = largeur;
    HauteurEchelleCarte = hauteur;
}

}  // namespace essai_test_cadran_uranien
