// The curves of the graphic ephemeris on the recording surface, fed with values whose shape is
// known: the midpoints of pairs and their half-turn, the folded declinations touching the bottom
// edge with their southern pieces dashed, the harmonic's reduction, a long jump left as a gap, the
// distances of pairs, the cyclical index, the latitude against the longitude, the stop request
// and the pen of the printer.

#include "EnvironnementEphemerides.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/GestionOptionsNoms.h"
#include "platform/SurfaceEnregistreuse.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_cycles_courbes {

namespace {

using namespace GraphicEphemeris;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegre = kPi / 180;

SurfaceEnregistreuse& Surface()
{
    static SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Vider();
    s.Scale(0, 0, 1200, 800);
    return s;
}

// The value read back from a drawn point on a longitude axis of `etendue` degrees (dates across).
double Lue(const Graphique& g, QPointF q, double etendue) { return (q.y() - g.trace.haut) / g.trace.hauteur * etendue; }

std::vector<QPointF> Tous(const Courbe& c)
{
    std::vector<QPointF> r;
    for (const auto& m : c.morceaux) r.insert(r.end(), m.begin(), m.end());
    return r;
}

// Midpoints: point 0 stands at 10°, point 4 moves from 340° through 0° to 20°. The plain mean of
// the two jumps by half a turn when point 4 passes 0° (from 180° to 5°); the curve keeps to the
// end of the midpoint axis it follows instead, from 175° to 195° (the opposite of 15°). A pair not chosen is never
// drawn; the pair's pen is dashed, the points' own curves are solid.
TEST(CyclesCourbes, AMidpointKeepsToItsEndOfTheAxis)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.debut = 0;
    p.fin = 40;
    p.points = {0, 4};
    p.milieux = true;
    p.paires = {{0, 4}};
    const Graphique g = Dessiner(Surface(), p, [](int16_t point, double jour) {
        return point == 0 ? 10 * kDegre : std::fmod(340 + jour, 360.0) * kDegre;
    });
    ASSERT_EQ(g.courbes.size(), 4u);
    const Courbe& paire = g.courbes[1];
    ASSERT_EQ(paire.point, 0);
    ASSERT_EQ(paire.second, 4);
    EXPECT_TRUE(g.courbes[2].morceaux.empty());   // (4, 0) is not a chosen pair
    ASSERT_EQ(paire.morceaux.size(), 1u);
    const std::vector<QPointF> points = Tous(paire);
    EXPECT_NEAR(Lue(g, points.front(), 360), 175, 0.01);
    EXPECT_NEAR(Lue(g, points.back(), 360), 195, 0.1);   // the last sample, less than a step before the end
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(std::fabs(points[i].y() - points[i - 1].y()), 0.01 * g.trace.hauteur);
    EXPECT_TRUE(paire.tirets[0]);
    EXPECT_FALSE(g.courbes[0].tirets[0]);
    // Point 4's own curve wraps at 0° (top and bottom edges); the pair is labelled at both ends
    // with its two points.
    EXPECT_EQ(g.courbes[3].morceaux.size(), 2u);
    int paires = 0;
    for (const auto& e : g.etiquettes) paires += e.point == 0 && e.second == 4;
    EXPECT_EQ(paires, 2);
}

// Folded declinations (north and south not told apart): a declination of 10° sin(2 pi t / 20)
// touches the bottom edge at each equator crossing, where one piece ends and the next starts at
// the same point; the southern pieces are dashed, the northern ones solid, also on the surface.
TEST(CyclesCourbes, FoldedDeclinationsTouchTheBottomEdgeAndTheSouthIsDashed)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.debut = 0.5;
    p.fin = 35.5;
    p.points = {0};
    p.declinaison = true;
    p.valeursAbsolues = true;
    SurfaceEnregistreuse& s = Surface();
    const Graphique g =
        Dessiner(s, p, [](int16_t, double jour) { return 10 * kDegre * std::sin(2 * kPi * jour / 20); });
    const Courbe& c = g.courbes[0];
    ASSERT_EQ(c.morceaux.size(), 4u);
    for (size_t m = 0; m + 1 < c.morceaux.size(); ++m) {
        EXPECT_DOUBLE_EQ(c.morceaux[m].back().y(), g.trace.bas) << m;
        EXPECT_EQ(c.morceaux[m].back(), c.morceaux[m + 1].front()) << m;
        // The crossing stands at the equator's date: 10, 20 and 30 days from the start.
        const double jour = p.debut + (c.morceaux[m].back().x() - g.trace.gauche) / g.trace.largeur * (p.fin - p.debut);
        EXPECT_NEAR(jour, 10.0 * static_cast<double>(m + 1), 0.1) << m;
    }
    EXPECT_EQ(c.tirets, (std::vector<bool>{false, true, false, true}));
    int tirets = 0, pleins = 0;
    for (const auto& q : s.Primitives())
        if (q.genre == PrimitiveDessin::Genre::Polyligne && q.couleur == CouleurCourbe(0))
            ++(q.plume.Style == StyleTrait::Tirets ? tirets : pleins);
    EXPECT_EQ(tirets, 2);
    EXPECT_GE(pleins, 2);
}

// The same folded declinations for an extra point that is a midpoint itself (point 30 among
// `sansBords`): its curve still changes its pen at each equator crossing, but no piece reaches the
// bottom edge and the whole curve keeps one label at each of its two ends.
TEST(CyclesCourbes, AMidpointPointsFoldedDeclinationsNeverMeetTheEdge)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.debut = 0.5;
    p.fin = 35.5;
    p.points = {30};
    p.sansBords = {30};
    p.declinaison = true;
    p.valeursAbsolues = true;
    const Graphique g =
        Dessiner(Surface(), p, [](int16_t, double jour) { return 10 * kDegre * std::sin(2 * kPi * jour / 20); });
    const Courbe& c = g.courbes[0];
    ASSERT_EQ(c.morceaux.size(), 4u);
    EXPECT_EQ(c.tirets, (std::vector<bool>{false, true, false, true}));
    for (size_t m = 0; m + 1 < c.morceaux.size(); ++m) {
        EXPECT_LT(c.morceaux[m].back().y(), g.trace.bas) << m;
        EXPECT_LT(c.morceaux[m + 1].front().y(), g.trace.bas) << m;
        EXPECT_NE(c.morceaux[m].back(), c.morceaux[m + 1].front()) << m;
    }
    EXPECT_EQ(c.extremites.size(), 1u);
    int etiquettes = 0;
    for (const auto& e : g.etiquettes) etiquettes += e.point == 30 && e.groupe <= 3;
    EXPECT_EQ(etiquettes, 2);
}

// The harmonic 4: a longitude of 100° stands at 4 x 10° = 40° of the whole turn, the graduation 10
// of the axis of 90°.
TEST(CyclesCourbes, TheHarmonicFoldsTheLongitudesOnItsAxis)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.fin = 10;
    p.points = {0};
    p.harmonique = 4;
    const Graphique g = Dessiner(Surface(), p, [](int16_t, double) { return 100 * kDegre; });
    EXPECT_NEAR(Lue(g, g.courbes[0].morceaux[0][0], 360), 40, 1e-6);
    EXPECT_NEAR(Lue(g, g.courbes[0].morceaux[0][0], 90), 10, 1e-6);
}

// A point that jumps a third of the axis between two samples leaves a gap without edge points,
// and its labels stay at the two ends of the whole curve.
TEST(CyclesCourbes, ALongJumpLeavesAGapWithoutLabels)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.fin = 100;
    p.points = {5};
    const Graphique g = Dessiner(Surface(), p, [](int16_t, double jour) { return (jour < 50 ? 100 : 220) * kDegre; });
    const Courbe& c = g.courbes[0];
    ASSERT_EQ(c.morceaux.size(), 2u);
    EXPECT_NEAR(Lue(g, c.morceaux[0].back(), 360), 100, 1e-6);
    EXPECT_NEAR(Lue(g, c.morceaux[1].front(), 360), 220, 1e-6);
    ASSERT_EQ(c.extremites.size(), 1u);
    ASSERT_EQ(g.etiquettes.size(), 2u);
    EXPECT_EQ(g.etiquettes[0].groupe, 0);
    EXPECT_EQ(g.etiquettes[1].groupe, 1);
}

// The distances of the chosen pairs on an axis of 0° to 180°, the cyclical index of start code 85
// (360° less the sum of the distances of the ordered pairs over their number) and the mean of the
// absolute values of start code 86, each as one curve of known value.
TEST(CyclesCourbes, DistancesAndCyclicalIndexes)
{
    env_ephemerides::Preparer();
    // Points 5, 6 and 7 at 0°, 90° and 300°: distances 90°, 60° and 150°.
    const FonctionValeur valeurs = [](int16_t point, double) {
        return (point == 5 ? 0 : point == 6 ? 90 : 300) * kDegre;
    };
    struct Cas {
        const char* nom;
        bool distances;
        int indice;
        size_t courbes;
        double etendue, attendue;
    } cas[] = {
        {"distances", true, 0, 2, 180, 90},             // (5, 6), then (6, 7) at 150°
        {"index 85", false, 85, 1, 360, 360 - 2 * (90 + 60 + 150) / 3.0},
        {"index 86", false, 86, 1, 360, (0 + 90 + 300) / 5.0},
    };
    for (const Cas& k : cas) {
        ParametresGraphique p;
        p.fin = 10;
        p.points = {5, 6, 7};
        p.distances = k.distances;
        p.indice = k.indice;
        if (k.distances) p.paires = {{5, 6}, {6, 7}};
        const Graphique g = Dessiner(Surface(), p, valeurs);
        ASSERT_EQ(g.courbes.size(), k.courbes) << k.nom;
        EXPECT_NEAR(Lue(g, g.courbes[0].morceaux[0][0], k.etendue), k.attendue, 1e-6) << k.nom;
        if (k.distances) {
            EXPECT_NEAR(Lue(g, g.courbes[1].morceaux[0][0], 180), 150, 1e-6);
            // The distance axis: 0 to 180 every 5°.
            EXPECT_EQ(g.graduations, 37) << k.nom;
        }
    }
}

// The latitude against the tropical longitude: across, the longitude; down, the latitude on its
// axis of +-17.5°; the day and the month at every tenth date; no label at the ends.
TEST(CyclesCourbes, TheLatitudeAgainstTheLongitude)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.debut = 8765.5;   // 1 January 2024
    p.fin = p.debut + 400;
    p.points = {1};   // the Moon: a sample a day
    p.declinaison = p.latitude = p.latitudeLongitude = true;
    const Graphique g = Dessiner(
        Surface(), p, [](int16_t, double jour) { return (jour - 8765.5) / 100 * kDegre; },
        [](int16_t, double jour) { return (90 + 2 * (jour - 8765.5)) * kDegre; });
    const std::vector<QPointF> points = Tous(g.courbes[0]);
    ASSERT_EQ(points.size(), 401u);
    // 1 January 2024: 90° at the equator; 400 days later: 890° = 170° at 4° north.
    EXPECT_NEAR(points.front().x(), g.trace.gauche + 0.25 * g.trace.largeur, 1e-6);
    EXPECT_NEAR(points.front().y(), g.trace.haut + 0.5 * g.trace.hauteur, 1e-6);
    EXPECT_NEAR(points.back().x(), g.trace.gauche + 170.0 / 360 * g.trace.largeur, 1e-6);
    EXPECT_NEAR(points.back().y(), g.trace.haut + (0.5 - 4 / 35.0) * g.trace.hauteur, 1e-6);
    QStringList dates;
    for (const auto& [q, texte] : g.datesEcrites) dates << texte;
    ASSERT_EQ(dates.size(), 41);
    EXPECT_EQ(dates.mid(0, 5), (QStringList{QStringLiteral("01.01"), QStringLiteral("11.01"), QStringLiteral("21.01"),
                                            QStringLiteral("31.01"), QStringLiteral("10.02")}));
    EXPECT_EQ(dates.back(), QStringLiteral("04.02"));   // 4 February 2025
    EXPECT_TRUE(g.etiquettes.empty());
    EXPECT_EQ(g.bornesSignes, 11);
}

// The labels at the edges follow half of the charts' glyph size (OptInt 8) away from 100 %: the
// labels of a curve of the Sun at both ends of the plot take 1.5 times their size at 200 % and
// three quarters of it at 50 % (no size given counts as 100 %); the longitude axis' numbers keep
// their own size, 85 hundredths of the 9.75 points of the labels' band.
TEST(CyclesCourbes, TheEdgeLabelsFollowHalfTheChartsGlyphSize)
{
    env_ephemerides::Preparer();
    // The Sun's glyph of the symbol font, as the program's fonts give it.
    const Restaurer<QString (*)(int16_t)> glyphe(GestionFontes::services.TexteSymbolePoint);
    GestionFontes::services.TexteSymbolePoint = [](int16_t) { return QStringLiteral("Q"); };
    const struct {
        int taille;
        double facteur;
    } cas[] = {{100, 1.0}, {200, 1.5}, {50, 0.75}, {0, 1.0}};
    double normale = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.taille);
        ParametresGraphique p;
        p.fin = 30;
        p.points = {0};
        p.tailleGlyphes = c.taille;
        SurfaceEnregistreuse& s = Surface();
        const Graphique g = Dessiner(s, p, [](int16_t, double) { return 100 * kDegre; });
        ASSERT_EQ(g.etiquettes.size(), 2u);
        std::vector<double> tailles;
        for (const auto& q : s.Primitives())
            if (q.genre == PrimitiveDessin::Genre::Texte) tailles.push_back(q.police.Size);
        ASSERT_GE(tailles.size(), 3u);
        // The two labels are the last texts written; the first is a number of the value axis.
        if (c.taille == 100) normale = tailles.back();
        ASSERT_GT(normale, 0);
        EXPECT_NEAR(tailles[tailles.size() - 1], normale * c.facteur, 1e-4);
        EXPECT_NEAR(tailles[tailles.size() - 2], normale * c.facteur, 1e-4);
        EXPECT_NEAR(tailles.front(), 0.85 * 9.75, 1e-4);
    }
}

// A single point's label at the edge: its glyph at seven tenths of the labels' size (9.75 at a glyph size
// of 100 %), its abbreviation, when the symbol font has no glyph for it, at half.
TEST(CyclesCourbes, AGlyphLabelStandsAtSevenTenthsAndANameAtHalf)
{
    env_ephemerides::Preparer();
    const Restaurer<QString (*)(int16_t)> glyphe(GestionFontes::services.TexteSymbolePoint);
    // The Sun's abbreviation, as the start-up gives it from the French texts.
    const Restaurer<QString> abreviation(AbrevsPoints[13]);
    AbrevsPoints[13] = QStringLiteral("So");
    const struct {
        const char* nom;
        QString (*symbole)(int16_t);
        double taille;
    } cas[] = {
        {"glyph", [](int16_t) { return QStringLiteral("Q"); }, 9.75 * 0.7},
        {"name", [](int16_t) { return QString(); }, 9.75 * 0.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        GestionFontes::services.TexteSymbolePoint = c.symbole;
        ParametresGraphique p;
        p.fin = 30;
        p.points = {0};
        SurfaceEnregistreuse& s = Surface();
        const Graphique g = Dessiner(s, p, [](int16_t, double) { return 100 * kDegre; });
        ASSERT_EQ(g.etiquettes.size(), 2u);
        const QString attendu = c.symbole(0).isEmpty() ? QStringLiteral("So") : c.symbole(0);
        std::vector<std::pair<QString, double>> textes;
        for (const auto& q : s.Primitives())
            if (q.genre == PrimitiveDessin::Genre::Texte) textes.emplace_back(q.texte, q.police.Size);
        ASSERT_GE(textes.size(), 2u);
        // The two labels are the last texts written.
        for (size_t i = textes.size() - 2; i < textes.size(); ++i) {
            EXPECT_EQ(textes[i].first, attendu);
            EXPECT_NEAR(textes[i].second, c.taille, 1e-4);
        }
    }
}

// The stop request set during the run ends it at that date: the pieces drawn so far stay.
TEST(CyclesCourbes, TheStopRequestEndsTheRunAtTheCurrentDate)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.fin = 100;
    p.points = {0};
    int dates = 0;
    const Graphique g = Dessiner(Surface(), p, [&](int16_t, double) {
        if (++dates == 5) FlagAbandon = true;
        return 0.5;
    });
    FlagAbandon = false;
    EXPECT_TRUE(g.interrompu);
    EXPECT_EQ(g.courbes[0].dates.size(), 5u);
    EXPECT_EQ(g.etiquettes.size(), 2u);
}

// The pen on the printer: kept below 200 dots per inch, doubled to 399, tripled from 400 and for
// the printer's quality codes (negative).
TEST(CyclesCourbes, ThePrinterQualityWidensThePen)
{
    struct Cas {
        int largeur, qualite, attendue;
    } cas[] = {{1, 150, 1}, {1, 199, 1}, {1, 200, 2}, {2, 300, 4}, {1, 399, 2}, {1, 400, 3}, {1, 600, 3}, {2, -4, 6}};
    for (const Cas& c : cas) EXPECT_EQ(EpaisseurImpression(c.largeur, c.qualite), c.attendue) << c.qualite;
}

}  // namespace

}  // namespace essai_cycles_courbes
