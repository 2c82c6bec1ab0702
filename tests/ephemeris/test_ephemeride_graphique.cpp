// The graphic ephemeris: a year of transits drawn on the recording surface, each curve at the
// longitude of its point at sampled dates, the Moon's curve cut and continued at the plot's edges,
// and the graduations of the value axis by harmonic and for declinations.

#include "EnvironnementEphemerides.h"
#include "ephemeris/EphemerideGraphique.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_ephemeride_graphique {

namespace {

using namespace GraphicEphemeris;

SurfaceEnregistreuse& Surface()
{
    static SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Vider();
    s.Scale(0, 0, 1200, 800);
    return s;
}

QStringList Textes(const SurfaceEnregistreuse& s)
{
    QStringList t;
    for (const auto& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) t << p.texte;
    return t;
}

// 2024 from 1 January 0h UT with the Sun, the Moon, Mars and Jupiter: with the Moon a sample falls
// every day at 0h, so that the curves at 1, 16 and 31 January stand where the apparent longitudes of
// astronomy-engine 2.1.19 put them (data/references_ephemerides.tsv), to 0.05 % of the axis (0.18°).
TEST(EphemerideGraphique, AYearOfTransitsFollowsTheLongitudes)
{
    env_ephemerides::Preparer();
    ParametresGraphique p;
    p.debut = 8765.5;
    p.fin = p.debut + 366;
    p.points = {0, 1, 4, 5};
    SurfaceEnregistreuse& s = Surface();
    const Graphique g = Dessiner(s, p, PositionsSlot2(false));
    ASSERT_EQ(g.courbes.size(), 4u);
    EXPECT_DOUBLE_EQ(g.pasJours, 1.0);

    QFile f(QStringLiteral(VELMOR_TEST_DATA "references_ephemerides.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    std::vector<QStringList> lignes;
    while (!in.atEnd()) lignes.push_back(in.readLine().split(u'\t'));
    const int colonnes[4] = {2, 3, 6, 7};   // Sun, Moon, Mars, Jupiter
    for (int jour : {0, 15, 30}) {
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(QStringLiteral("day %1 point %2").arg(jour).arg(p.points[i]).toStdString());
            const double longitude = lignes[static_cast<size_t>(jour)][colonnes[i]].toDouble();
            const double attendu = g.trace.haut + longitude / 360 * g.trace.hauteur;
            // The sample of that day: the jour-th point of the curve, across its pieces.
            int reste = jour;
            double y = -1;
            for (const auto& morceau : g.courbes[i].morceaux) {
                for (size_t k = 0; k < morceau.size(); ++k) {
                    const bool bord = (k == morceau.size() - 1 && &morceau != &g.courbes[i].morceaux.back() &&
                                       (morceau[k].y() == g.trace.haut || morceau[k].y() == g.trace.bas)) ||
                                      (k == 0 && &morceau != &g.courbes[i].morceaux.front());
                    if (bord) continue;
                    if (reste-- == 0) y = morceau[k].y();
                }
                if (y >= 0) break;
            }
            EXPECT_NEAR(y, attendu, 0.0005 * g.trace.hauteur);
        }
    }
    // The Moon goes round 13 times in the year: its curve is cut at the edges, leaving the plot on
    // one edge and coming back on the other at the same time.
    const auto& lune = g.courbes[1].morceaux;
    EXPECT_GE(lune.size(), 13u);
    for (size_t m = 0; m + 1 < lune.size(); ++m) {
        const QPointF sortie = lune[m].back(), entree = lune[m + 1].front();
        EXPECT_DOUBLE_EQ(sortie.x(), entree.x());
        EXPECT_TRUE((sortie.y() == g.trace.haut && entree.y() == g.trace.bas) ||
                    (sortie.y() == g.trace.bas && entree.y() == g.trace.haut));
    }
    // Jupiter moves 30° in the year: one piece.
    EXPECT_EQ(g.courbes[3].morceaux.size(), 1u);

    // Every piece is labelled at both ends: Jupiter's start on the left edge and its end on the
    // right one, each with a leader from the end of the curve; the Moon's wraps on the top and the
    // bottom edges, at the times its curve leaves and comes back.
    std::array<int, 4> parGroupe{};
    for (const auto& e : g.etiquettes) ++parGroupe[static_cast<size_t>(e.groupe)];
    std::vector<EtiquetteBord> jupiter;
    for (const auto& e : g.etiquettes)
        if (e.point == 5) jupiter.push_back(e);
    ASSERT_EQ(jupiter.size(), 2u);
    EXPECT_EQ(jupiter[0].groupe, 0);
    EXPECT_DOUBLE_EQ(jupiter[0].position, g.courbes[3].morceaux[0].front().y());
    EXPECT_EQ(jupiter[0].debutTrait, QPointF(g.trace.gauche, jupiter[0].position));
    EXPECT_LT(jupiter[0].texte.x(), g.trace.gauche);
    EXPECT_EQ(jupiter[1].groupe, 1);
    EXPECT_DOUBLE_EQ(jupiter[1].position, g.courbes[3].morceaux[0].back().y());
    EXPECT_GT(jupiter[1].texte.x(), g.trace.droite);
    size_t morceaux = 0;
    for (const auto& c : g.courbes) morceaux += c.morceaux.size();
    EXPECT_EQ(g.etiquettes.size(), 2 * morceaux);
    EXPECT_GE(parGroupe[0], 4);
    EXPECT_GE(parGroupe[1], 4);
    EXPECT_GE(parGroupe[2] + parGroupe[3], 2 * static_cast<int>(morceaux - 4 - 2));
    // The labels of one edge stand at least the spacing apart once spread.
    for (int groupe = 0; groupe < 4; ++groupe) {
        std::vector<double> placees;
        for (const auto& e : g.etiquettes)
            if (e.groupe == groupe) placees.push_back(e.placee);
        std::sort(placees.begin(), placees.end());
        // The natal points' labels stand along the height: a fiftieth of it apart.
    const double ecart = 0.02 * 800;
        for (size_t i = 1; i < placees.size(); ++i) EXPECT_GE(placees[i] - placees[i - 1], ecart - 1e-9);
    }
}

// The natal points are lines across the plot at their longitude, labelled in the label band with a
// leader to their line, the value axis' numbers moved right; with the sign passages the longitude
// axis carries the twelve sign glyphs instead of its numbers, and the eleven boundaries between them.
TEST(EphemerideGraphique, NatalPointsAndSignPassages)
{
    ParametresGraphique p;
    p.points = {};
    p.pointsNatals = {{0, 100 * M_PI / 180}, {4, 101 * M_PI / 180}};
    SurfaceEnregistreuse& s = Surface();
    const Graphique g = Dessiner(s, p, [](int16_t, double) { return 0.0; });
    ASSERT_EQ(g.etiquettes.size(), 2u);
    const double y100 = g.trace.haut + 100.0 / 360 * g.trace.hauteur,
                 y101 = g.trace.haut + 101.0 / 360 * g.trace.hauteur;
    // The natal points' labels stand along the height: a fiftieth of it apart.
    const double ecart = 0.02 * 800;
    for (const EtiquetteBord& e : g.etiquettes) {
        EXPECT_EQ(e.groupe, 4);
        EXPECT_NEAR(e.position, e.point == 0 ? y100 : y101, 1e-9);
        EXPECT_EQ(e.finTrait, QPointF(g.trace.x1 + g.trace.largeurEtiquettes, e.position));
        EXPECT_NEAR(e.texte.x(), g.trace.x1 + 0.3 * g.trace.largeurEtiquettes, 1e-9);
    }
    // Two lines a degree apart: their labels spread the spacing apart around the middle.
    EXPECT_NEAR(std::fabs(g.etiquettes[1].placee - g.etiquettes[0].placee), ecart, 1e-9);
    EXPECT_NEAR((g.etiquettes[1].placee + g.etiquettes[0].placee) / 2, (y100 + y101) / 2, 1e-9);
    int lignes = 0;
    for (const auto& prim : s.Primitives())
        if (prim.genre == PrimitiveDessin::Genre::Polyligne && prim.pointsPixels.size() == 2 &&
            std::abs(prim.pointsPixels[0].y() - static_cast<int>(std::lround(y100))) <= 1)
            ++lignes;
    EXPECT_EQ(lignes, 1);
    // With the dates down the plot the natal labels stand along its width: a fiftieth of it apart.
    {
        ParametresGraphique v = p;
        v.datesHorizontales = false;
        const Graphique h = Dessiner(Surface(), v, [](int16_t, double) { return 0.0; });
        ASSERT_EQ(h.etiquettes.size(), 2u);
        EXPECT_NEAR(std::fabs(h.etiquettes[1].placee - h.etiquettes[0].placee), 0.02 * 1200, 1e-9);
    }

    p.pointsNatals.clear();
    p.passagesSignes = true;
    Surface();
    const Graphique signes = Dessiner(s, p, [](int16_t, double) { return 0.0; });
    EXPECT_EQ(signes.bornesSignes, 11);
    QStringList glyphes;
    for (const auto& prim : s.Primitives())
        if (prim.genre == PrimitiveDessin::Genre::Texte) glyphes << prim.texte;
    EXPECT_EQ(glyphes.join(QString()), QStringLiteral("ABCDEFGHIJKL"));
    // Not with a harmonic.
    p.harmonique = 4;
    EXPECT_EQ(Dessiner(s, p, [](int16_t, double) { return 0.0; }).bornesSignes, 0);

    // The natal aspects of the Sun at 100°: the square at 10° and 190°, the opposition at 280°,
    // labelled inside the plot a label width apart from two label widths right of its left edge.
    env_ephemerides::Preparer();
    ParametresGraphique n;
    n.points = {};
    n.pointsNatals = {{0, 100 * M_PI / 180}};
    n.aspectsNatals = {4, 7};
    Surface();
    const Graphique aspects = Dessiner(s, n, [](int16_t, double) { return 0.0; });
    std::vector<EtiquetteBord> groupe5;
    for (const auto& e : aspects.etiquettes)
        if (e.groupe == 5) groupe5.push_back(e);
    ASSERT_EQ(groupe5.size(), 3u);
    const double attendus[3] = {10, 190, 280};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(groupe5[i].position, aspects.trace.haut + attendus[i] / 360 * aspects.trace.hauteur, 1e-9);
        EXPECT_NEAR(groupe5[i].texte.x(),
                    aspects.trace.gauche + (2.0 + static_cast<double>(i)) * aspects.trace.largeurEtiquettes, 1e-9);
    }
    EXPECT_EQ(PointsAspectNatal(0.3, 31, false), std::vector<double>{0.3});
    EXPECT_EQ(PointsAspectNatal(0.3, 32, false), std::vector<double>{-0.3});
    EXPECT_EQ(PointsAspectNatal(0.3, 32, true), std::vector<double>{0.3});

    // The house cusps: a line each, the house named near both ends of it.
    env_ephemerides::Preparer();
    ParametresGraphique c;
    c.points = {};
    c.cuspides = {{1, 10 * M_PI / 180}, {10, 280 * M_PI / 180}};
    Surface();
    const Graphique maisons = Dessiner(s, c, [](int16_t, double) { return 0.0; });
    EXPECT_EQ(maisons.cuspides, 2);
    const double y10 = maisons.trace.haut + 10.0 / 360 * maisons.trace.hauteur;
    int noms = 0;
    for (const auto& prim : s.Primitives())
        if (prim.genre == PrimitiveDessin::Genre::Texte && std::fabs(prim.rectPixels.center().y() - y10) < 2 &&
            prim.couleur == c.couleurCuspides)
            ++noms;
    EXPECT_EQ(noms, 2);
}

// The labels of an edge: alone they keep their place; a run closer than the spacing is centred on
// its mean, the spacing apart; a run that then comes too close to the label before it takes it in.
TEST(EphemerideGraphique, EdgeLabelsAreSpreadAroundTheirMean)
{
    struct Cas {
        const char* nom;
        std::vector<double> positions, attendu;
    };
    const double m = (100 + 103 + 105) / 3.0, n = (0 + 25 + 27 + 29) / 4.0;
    const Cas cas[] = {
        {"apart", {0, 50, 100}, {0, 50, 100}},
        {"three ends within 5 units", {100, 103, 105}, {m - 20, m, m + 20}},
        {"a run that takes the label before it", {0, 25, 27, 29}, {n - 30, n - 10, n + 10, n + 30}},
        {"none", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto r = RepartirPositions(c.positions, 20);
        ASSERT_EQ(r.size(), c.attendu.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.attendu[i], 1e-9);
    }
}

// An end of a piece goes to the edge it lies on; in a corner to the nearer edge, vertical distances
// divided by the ratio of the units; far from every edge to none.
TEST(EphemerideGraphique, TheEdgeOfAnEndOfAPiece)
{
    Trace t;
    t.gauche = 100;
    t.droite = 1100;
    t.haut = 50;
    t.bas = 750;
    struct Cas {
        double x, y, rapport;
        int groupe;
    };
    const Cas cas[] = {
        {100, 400, 1, 0}, {1099, 400, 1, 1}, {600, 51, 1, 2}, {600, 749, 1, 3}, {600, 400, 1, -1},
        {101, 53, 1, 0},   // 1 unit from the left, 3 from the top
        {101, 53, 4, 2},   // the same corner when a unit down looks four times as long
        {1098, 749, 1, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.x).arg(c.y).arg(c.rapport).toStdString());
        EXPECT_EQ(GroupeBord(t, QPointF(c.x, c.y), 10, c.rapport), c.groupe);
    }
}

TEST(EphemerideGraphique, GraduationsByHarmonicAndForDeclinations)
{
    struct Cas {
        bool declinaison, absolues;
        int harmonique;
        int graduations;
        const char* derniere;
    };
    const Cas cas[] = {
        {false, false, 1, 37, "360"},     // every 10°, labelled every 30°
        {false, false, 7, 53, "51.43"},   // every 1° up to 51°, then 51.43
        {true, false, 1, 13, "30"},       // -30 to 30 in steps of 5
        {true, true, 1, 8, "35"},         // 0 to 35 from the bottom edge
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.derniere);
        ParametresGraphique p;
        p.declinaison = c.declinaison;
        p.valeursAbsolues = c.absolues;
        p.harmonique = c.harmonique;
        p.points = {};
        SurfaceEnregistreuse& s = Surface();
        const Graphique g = Dessiner(s, p, [](int16_t, double) { return 0.0; });
        EXPECT_EQ(g.graduations, c.graduations);
        EXPECT_EQ(Textes(s).last(), QString::fromLatin1(c.derniere));
    }
    ParametresGraphique p;
    p.declinaison = true;
    p.valeursAbsolues = true;
    bool tirets = false;
    EXPECT_NEAR(FractionEchelle(p, -35 * M_PI / 180, &tirets), 1.0, 1e-12);
    EXPECT_TRUE(tirets);
    p.valeursAbsolues = false;
    EXPECT_NEAR(FractionEchelle(p, 35 * M_PI / 180), 0.0, 1e-12);
    p.declinaison = false;
    p.harmonique = 4;
    EXPECT_NEAR(FractionEchelle(p, 100 * M_PI / 180), 0.1111111111, 1e-9);   // 4 x 100° = 400° -> 40° of 360
}

// The numbers of the longitude axis: the majors and the last graduation, each in the grey of its
// tick (dark for a major, light for the others), at 85 hundredths of the size of the declinations'
// numbers. Under harmonic 7 the axis ends at 51.43°, between two majors of 2°: a minor numbered.
TEST(EphemerideGraphique, TheLongitudeNumbersTakeTheirTicksGreyInSmallerType)
{
    const auto nombres = [](bool declinaison, int harmonique) {
        ParametresGraphique p;
        p.declinaison = declinaison;
        p.harmonique = harmonique;
        p.points = {};
        SurfaceEnregistreuse& s = Surface();
        Dessiner(s, p, [](int16_t, double) { return 0.0; });
        std::vector<std::pair<QString, PrimitiveDessin>> r;
        for (const auto& x : s.Primitives())
            if (x.genre == PrimitiveDessin::Genre::Texte) r.emplace_back(x.texte, x);
        return r;
    };
    const auto declinaisons = nombres(true, 1);
    ASSERT_FALSE(declinaisons.empty());
    const double taille = declinaisons.front().second.police.Size;
    const auto un = nombres(false, 1);
    ASSERT_EQ(un.size(), 13u);   // 0 to 360 every 30°
    for (const auto& [texte, x] : un) {
        EXPECT_NEAR(x.police.Size, 0.85 * taille, 1e-3) << qPrintable(texte);
        EXPECT_EQ(x.couleur, 0x808080) << qPrintable(texte);
    }
    const auto sept = nombres(false, 7);
    ASSERT_EQ(sept.size(), 27u);   // 0 to 50 every 2°, then 51.43
    EXPECT_EQ(sept.back().first, QStringLiteral("51.43"));
    EXPECT_EQ(sept.back().second.couleur, 0xC0C0C0);
    EXPECT_NEAR(sept.back().second.police.Size, 0.85 * taille, 1e-3);
    EXPECT_EQ(sept[25].first, QStringLiteral("50"));
    EXPECT_EQ(sept[25].second.couleur, 0x808080);
}

}  // namespace

}  // namespace essai_ephemeride_graphique
