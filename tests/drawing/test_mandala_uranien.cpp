// The Uranian mandala's figure drawn on a recording surface: its frame in the enlarged view, the
// dashed spokes between its circles, its points written as their glyphs, and the thresholds its
// developer's start code writes over the dots.

#include "FixtureRoue.h"
#include "core/LigneCommande.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinAspects.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/MandalaUranien.h"
#include "drawing/TexteSymboles.h"
#include "techniques/MandalaUranien.h"
#include "platform/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace essai_test_mandala_uranien {

class MandalaDessin : public FixtureRoue {
protected:
    void SetUp() override
    {
        FixtureRoue::SetUp();
        m_code = CodeDemarrage;
        m_titres = OptInt[158];
        OptInt[158] = 1;   // the titles above the picture: no corner blocks in the figure
        CodeDemarrage = 0;
        m_donnees.compteurs.resize(3);
    }
    void TearDown() override
    {
        CodeDemarrage = m_code;
        OptInt[158] = m_titres;
        FixtureRoue::TearDown();
    }
    QList<PrimitiveDessin> Dessiner()
    {
        ecran->Vider();
        Dessin::DessinerMandala(*ecran, m_donnees);
        return ecran->Primitives();
    }
    DonneesMandala m_donnees;
    int32_t m_code = 0;
    int16_t m_titres = 0;
};

// The frame is the box (-X, -Y) to (X, Y): X = 480 and Y = 370 on a square picture at scale 1, both
// times 0.92 in the enlarged view (441.6 and 340.4), which leaves room round the figure.
TEST_F(MandalaDessin, TheEnlargedViewDrawsTheFrameAtNinetyTwoHundredths)
{
    struct Cas {
        bool agrandie;
        double X, Y;
    };
    for (const Cas& c : {Cas{false, 480, 370}, Cas{true, 441.6, 340.4}}) {
        SCOPED_TRACE(c.agrandie);
        m_donnees.vueAgrandie = c.agrandie;
        bool cadre = false;
        for (const PrimitiveDessin& p : Dessiner())
            if (p.genre == PrimitiveDessin::Genre::Boite && std::fabs(p.debut.x() + c.X) < 0.01 &&
                std::fabs(p.debut.y() + c.Y) < 0.01 && std::fabs(p.fin.x() - c.X) < 0.01 &&
                std::fabs(p.fin.y() - c.Y) < 0.01)
                cadre = true;
        EXPECT_TRUE(cadre);
    }
}

// The eight spokes from the circle R1 to the circle R2 at k pi/4 + pi/8 are drawn in the dashes of
// the dashed aspect lines (style -4081, not a square: 11 periods, 5 x 11 + 3 = 58 steps, a dash of
// 3 steps every 5): twelve dashes a spoke, the first from R1, the last ending on R2. They are the
// same after a wheel's aspect lines were drawn, whichever aspect was drawn last (a square's dashes
// are fewer), and the whole figure is drawn as when it is drawn first.
TEST_F(MandalaDessin, TheSpokesAreDashed)
{
    const GeometrieMandala g = CalculerGeometrieMandala(1, 1);
    const auto premier = Dessiner();
    struct Cas {
        const char* avant;
        int16_t aspect;   // the aspect of the line drawn before, 0 none
    };
    for (const Cas& c : {Cas{"first", 0}, Cas{"after a square", 4}, Cas{"after a trine", 5}}) {
        SCOPED_TRACE(c.avant);
        if (c.aspect != 0) {
            // A wheel's aspect line, drawn as the aspect drawer draws it: its code set, then the line.
            ecran->Vider();
            ASP::ModeTraceAspects = true;
            OptInt2[size_t(147 + c.aspect)] = 1;
            AspectCourant = c.aspect;
            ASP::DessinerLigneAspect(0, 0, 0, 0, 0, 180);
            ASP::ModeTraceAspects = false;
            ASSERT_GT(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 1);
        }
        const auto primitives = Dessiner();
        ASSERT_EQ(primitives.size(), premier.size());
        for (qsizetype i = 0; i < primitives.size(); ++i) {
            EXPECT_EQ(primitives[i].debut, premier[i].debut) << "operation " << i;
            EXPECT_EQ(primitives[i].fin, premier[i].fin) << "operation " << i;
        }
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const double a = k * M_PI / 4 + M_PI / 8;
            std::vector<std::pair<double, double>> tirets;   // radii of the ends
            for (const PrimitiveDessin& p : primitives) {
                if (p.genre != PrimitiveDessin::Genre::Segment) continue;
                const double x1 = p.debut.x() - g.Cx, y1 = p.debut.y() - g.Cy;
                const double x2 = p.fin.x() - g.Cx, y2 = p.fin.y() - g.Cy;
                const double r1 = std::hypot(x1, y1), r2 = std::hypot(x2, y2);
                if (r1 < 1 || r2 < 1) continue;
                if (std::fabs(std::remainder(std::atan2(y1, x1) - a, 2 * M_PI)) > 1e-3 ||
                    std::fabs(std::remainder(std::atan2(y2, x2) - a, 2 * M_PI)) > 1e-3)
                    continue;
                tirets.emplace_back(r1, r2);
            }
            ASSERT_EQ(tirets.size(), 12u);
            const double pas = (g.R1 - g.R2) / 58;
            EXPECT_NEAR(tirets.front().first, g.R1, 1e-3);
            EXPECT_NEAR(tirets.front().second, g.R1 - 3 * pas, 1e-3);
            EXPECT_NEAR(tirets.back().second, g.R2, 1e-3);
        }
    }
}

// The dots are discs of radius 8 on the screen and on a portrait page, 8 x 0.7 on a landscape page
// (with no picture found every point has its three hollow dots).
TEST_F(MandalaDessin, TheDotsAreSmallerOnALandscapePage)
{
    struct Cas {
        bool imprimante;
        QSize pixels;
        double rayon;
    };
    for (const Cas& c : {Cas{false, QSize(1000, 1000), 8}, Cas{true, QSize(2000, 2800), 8},
                         Cas{true, QSize(2800, 2000), 5.6}}) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height());
        SurfaceEnregistreuse page(c.pixels, 300);
        m_donnees.imprimante = c.imprimante;
        Dessin::DessinerMandala(page, m_donnees);
        int points = 0, autres = 0;
        for (const PrimitiveDessin& p : page.Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Ellipse || p.rayon > 10) continue;
            (std::fabs(p.rayon - c.rayon) < 1e-4 ? points : autres)++;
        }
        // Sixteen points and the centre pair, three dots each.
        EXPECT_EQ(points, 18 * 3);
        EXPECT_EQ(autres, 0);
    }
}

// On a landscape page the figure is the screen's of the same proportions: the same frame, and its
// great circle inside the main area, right of the left column (200 units wide) and inside the
// frame.
TEST_F(MandalaDessin, OnALandscapePageTheFigureKeepsTheScreensProportions)
{
    struct Cas {
        bool imprimante;
        QSize pixels;
    };
    std::vector<QRectF> cadres;
    for (const Cas& c : {Cas{false, QSize(1400, 990)}, Cas{true, QSize(2800, 1980)}}) {
        SCOPED_TRACE(c.imprimante);
        SurfaceEnregistreuse page(c.pixels, c.imprimante ? 300 : 96);
        m_donnees.imprimante = c.imprimante;
        Dessin::DessinerMandala(page, m_donnees);
        const PrimitiveDessin* cadre = nullptr;
        const PrimitiveDessin* cercle = nullptr;
        for (const PrimitiveDessin& p : page.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Boite && !cadre) cadre = &p;
            if (p.genre == PrimitiveDessin::Genre::Ellipse && (!cercle || p.rayon > cercle->rayon)) cercle = &p;
        }
        ASSERT_NE(cadre, nullptr);
        ASSERT_NE(cercle, nullptr);
        const QRectF r = QRectF(cadre->debut, cadre->fin).normalized();
        cadres.push_back(r);
        EXPECT_GE(cercle->debut.x() - cercle->rayon, r.left() + 200) << "over the left column";
        EXPECT_LE(cercle->debut.x() + cercle->rayon, r.right()) << "out of the frame";
    }
    EXPECT_EQ(cadres[1], cadres[0]);
}

// The light ring between R3 and R2 (a disc of radius R2 in the light grey lightened three times,
// then one of radius R3 in the background colour) is drawn on a screen whose ratio is 1, not on a
// screen whose ratio the user corrected, nor on paper.
TEST_F(MandalaDessin, TheLightRingNeedsAScreenOfRatioOne)
{
    const GeometrieMandala g = CalculerGeometrieMandala(1, 1);
    const int32_t clair = GestionCouleurs::NuancerCouleur(GestionCouleurs::CouleurGrisClair(), 3);
    struct Cas {
        float rapport;
        bool imprimante, anneau;
    };
    for (const Cas& c : {Cas{1.0f, false, true}, Cas{1.2f, false, false}, Cas{1.0f, true, false}}) {
        SCOPED_TRACE(c.rapport);
        SCOPED_TRACE(c.imprimante);
        RapportEcran = c.rapport;
        m_donnees.imprimante = c.imprimante;
        bool anneau = false;
        for (const PrimitiveDessin& p : Dessiner())
            anneau = anneau || (p.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(p.rayon - g.R2) < 0.01 &&
                                p.styleRemplissage == StyleRemplissage::Plein && p.couleurRemplissage == clair);
        EXPECT_EQ(anneau, c.anneau);
    }
    RapportEcran = 1;
    m_donnees.imprimante = false;
}

// The sixteen points of the ring and the centre pair are written as their glyphs in the symbol
// font, each in its colour and centred on its place: the ring at 1.27 R2, at the angles
// -(i pi/8 + pi/16) from the Sun (i = 0) on, Venus and Cupido 1.5 glyph sizes (0.15 R2) either side
// of the centre. A point the font has no glyph for keeps its abbreviation.
TEST_F(MandalaDessin, ThePointsAreWrittenAsTheirGlyphs)
{
    const GeometrieMandala g = CalculerGeometrieMandala(1, 1);
    const auto primitives = Dessiner();
    struct Place {
        int16_t point;
        double x, y;
    };
    std::vector<Place> places;
    for (size_t i = 0; i < 16; ++i) {
        const double a = -(double(i) * M_PI / 8 + M_PI / 16);
        places.push_back({Uranian::kAnneauMandala[i], g.Cx + 1.27 * g.R2 * std::cos(a),
                          g.Cy + 1.27 * g.R2 * std::sin(a)});
    }
    places.push_back({3, g.Cx - 1.5 * 0.15 * g.R2, g.Cy});
    places.push_back({39, g.Cx + 1.5 * 0.15 * g.R2, g.Cy});
    int glyphes = 0;
    for (const Place& q : places) {
        SCOPED_TRACE(q.point);
        const TypTexteCouleur glyphe = GR1::GetSymbolePoint(q.point);
        if (!glyphe.Symbole) continue;
        ++glyphes;
        const QString attendu = GR::CaracteresSymboles(glyphe.Texte);
        bool trouve = false;
        for (const PrimitiveDessin& p : primitives) {
            if (p.genre != PrimitiveDessin::Genre::Texte || p.texte != attendu) continue;
            // One unit a pixel, the origin at the picture's centre.
            const QPointF centre = p.rectPixels.center() - QPointF(500, 500);
            if (std::hypot(centre.x() - q.x, centre.y() - q.y) > 2) continue;
            trouve = true;
            EXPECT_EQ(p.police.Name, GR::NomPoliceTexte(glyphe));
            EXPECT_EQ(p.couleur, GestionCouleurs::CouleurPoint(q.point));
        }
        EXPECT_TRUE(trouve) << q.x << ' ' << q.y;
    }
    // The ten planets at least have their glyphs in the program's symbol font.
    EXPECT_GE(glyphes, 10);
}

// Under start code 1 each dot carries the threshold of its axis above it: the axis's count without
// the angles divided by 10 to the nearest integer, at most 5. Axis 1 counts 34 (the Sun 30, Mars
// 4): threshold 3, the Sun's dot filled and every other point's hollow; axes 2 and 3 count nothing:
// threshold 0, hollow dots. So "3" stands over the 18 dots of axis 1 and "0" over the 36 others (on
// top of the figure's other texts, such as a point's number where it has no glyph).
TEST_F(MandalaDessin, TheDevelopersStartCodeWritesEachDotsThresholdAboveIt)
{
    m_donnees.compteurs[0][0] = 30;
    m_donnees.compteurs[0][4] = 4;
    auto compter = [](const QList<PrimitiveDessin>& primitives, const QString& texte) {
        int n = 0;
        for (const PrimitiveDessin& p : primitives)
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == texte) ++n;
        return n;
    };
    const auto sans = Dessiner();
    CodeDemarrage = 1;
    const auto avec = Dessiner();
    EXPECT_EQ(compter(avec, QStringLiteral("3")) - compter(sans, QStringLiteral("3")), 18);
    EXPECT_EQ(compter(avec, QStringLiteral("0")) - compter(sans, QStringLiteral("0")), 36);
    auto ancien = [&sans](const PrimitiveDessin& p) {
        for (const PrimitiveDessin& q : sans)
            if (q.genre == p.genre && q.texte == p.texte && q.debut == p.debut) return true;
        return false;
    };
    // Each label stands just above a dot: its box's bottom near the dot's centre, within a line.
    std::vector<QPointF> points;
    for (const PrimitiveDessin& p : avec)
        if (p.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(p.rayon - 8) < 1e-3) points.push_back(p.debut);
    ASSERT_EQ(points.size(), 54u);
    for (const PrimitiveDessin& p : avec) {
        if (p.genre != PrimitiveDessin::Genre::Texte || (p.texte != u"3" && p.texte != u"0") || ancien(p)) continue;
        const double h = p.rectPixels.height(), w = p.rectPixels.width();
        const QPointF centre = p.debut + QPointF(w / 2, h / 2);
        bool dessus = false;
        for (const QPointF& d : points)
            if (std::fabs(centre.x() - d.x()) < 0.5 && centre.y() < d.y() && d.y() - centre.y() < 1.5 * h)
                dessus = true;
        EXPECT_TRUE(dessus) << qPrintable(p.texte) << ' ' << centre.x() << ' ' << centre.y();
    }
}

}  // namespace essai_test_mandala_uranien
