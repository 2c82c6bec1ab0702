// The strength graph's placement, calibration and scores read back from heights. Expected values
// worked by hand from the placement rule: column k of n at x = (k / (n + 1) + 0.1 - 0.5) x 1000, a
// score s at y = (-(s - min) / (1.2 (max - min)) - 0.1 + 0.5) x 0.9 x 1000.

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Forces.h"
#include "shell/EtatDispatch.h"
#include "speciaux/GraphiqueForces.h"

#include <gtest/gtest.h>

namespace essai_graphique_forces {

namespace {

std::array<float, 47> SansScores()
{
    std::array<float, 47> s{};
    s.fill(360000.0f);
    return s;
}

std::array<bool, 47> Tous()
{
    std::array<bool, 47> r{};
    r.fill(true);
    return r;
}

}  // namespace

TEST(GraphiqueForces, PlacementAndCalibration)
{
    auto s = SansScores();
    s[0] = 10;   // Sun
    s[1] = 40;   // Moon
    s[4] = 25;   // Mars
    const MA::GraphiqueForces g = MA::PlacerGraphique(s, Tous());
    ASSERT_FALSE(g.vide);
    ASSERT_EQ(g.points.size(), 3u);
    // x: -400, -150, 100; range e = 1.2 x 30 = 36: y = 0.4 x 900 = 360, (-30/36 + 0.4) x 900 = -390,
    // (-15/36 + 0.4) x 900 = -15.
    const int attendusX[3] = {-400, -150, 100};
    const int attendusY[3] = {360, -390, -15};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(g.points[k].x, attendusX[k]) << k;
        EXPECT_EQ(g.points[k].y, attendusY[k]) << k;
    }
    EXPECT_EQ(g.yFort, -390);
    EXPECT_EQ(g.scoreFort, 40);
    EXPECT_EQ(g.yFaible, 360);
    EXPECT_EQ(g.scoreFaible, 10);
    // The heights read back give the scores.
    EXPECT_NEAR(MA::ScoreDeHauteur(g, -15), 25, 0.05);
}

TEST(GraphiqueForces, OnePointAndEqualScores)
{
    auto s = SansScores();
    s[3] = 7;
    MA::GraphiqueForces g = MA::PlacerGraphique(s, Tous());
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_EQ(g.points[0].x, -400);
    EXPECT_EQ(g.points[0].y, 360);
    // Equal scores: one height, the calibration on it, one unit of score per unit of height.
    s[5] = 7;
    g = MA::PlacerGraphique(s, Tous());
    ASSERT_EQ(g.points.size(), 2u);
    EXPECT_EQ(g.points[0].y, g.points[1].y);
    EXPECT_EQ(g.yFort, g.yFaible);
    EXPECT_EQ(MA::ScoreDeHauteur(g, g.yFort + 10), 17);
    // Every score 0: nothing to draw.
    s[3] = s[5] = 0;
    EXPECT_TRUE(MA::PlacerGraphique(s, Tous()).vide);
    // Points not retained stay out.
    auto retenus = Tous();
    retenus[3] = false;
    s[3] = 5;
    s[5] = 9;
    g = MA::PlacerGraphique(s, retenus);
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_EQ(g.points[0].point, 5);
}

// Reading the labels back never writes the chart's scores; moving a point to the strongest
// height gives it the strongest score, in the graph and in the chart's scores, for it alone.
TEST(GraphiqueForces, RedrawsKeepTheScoresAndADragChangesOnlyThePointMoved)
{
    const auto garde = ForcesPlanetes;
    auto s = SansScores();
    s[0] = 10;
    s[1] = 40;
    s[4] = 25;
    for (size_t p = 0; p < 47; ++p) ForcesPlanetes[2][p] = s[p];
    MA::GraphiqueForces g = MA::PlacerGraphique(s, Tous());
    for (int i = 0; i < 5; ++i) MA::RelireScores(g);
    for (size_t p = 0; p < 47; ++p) EXPECT_EQ(ForcesPlanetes[2][p], s[p]) << p;
    ASSERT_TRUE(MA::DeplacerPoint(g, 4, g.yFort, 2));
    EXPECT_EQ(ForcesPlanetes[2][4], 40);
    EXPECT_EQ(ForcesPlanetes[2][0], 10);
    EXPECT_EQ(ForcesPlanetes[2][1], 40);
    ASSERT_TRUE(MA::DeplacerPoint(g, 4, g.yFaible, 2));
    EXPECT_EQ(ForcesPlanetes[2][4], 10);
    EXPECT_FALSE(MA::DeplacerPoint(g, 9, 0, 2));
    ForcesPlanetes = garde;
}

// Printing the graph with its page dialog cancelled draws nothing and completes no window; the
// cancel is used up, so the next command is not stopped by it, and the graph on the screen stays.
TEST(GraphiqueForces, ACancelledPageDialogStopsThePrintBeforeAnythingIsDrawn)
{
    const auto preparer = ServicesDispatch.PreparerFenetreCarte;
    const auto finaliser = ServicesDispatch.FinaliserFenetreCarte;
    const int16_t mode = ModeAffichage;
    int finies = 0;
    ServicesDispatch.PreparerFenetreCarte = [](bool) { DialogueAnnule = true; };
    ServicesDispatch.FinaliserFenetreCarte = [&] { ++finies; };
    auto s = SansScores();
    s[0] = 10;
    s[1] = 40;
    MA::GraphiqueCourant = MA::PlacerGraphique(s, Tous());
    ModeAffichage = 7;
    MA::AfficherGraphiqueForces();
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(finies, 0);
    ASSERT_EQ(MA::GraphiqueCourant.points.size(), 2u);
    EXPECT_EQ(MA::GraphiqueCourant.points[1].y, -390);
    ServicesDispatch.PreparerFenetreCarte = preparer;
    ServicesDispatch.FinaliserFenetreCarte = finaliser;
    ModeAffichage = mode;
}

}  // namespace essai_graphique_forces
