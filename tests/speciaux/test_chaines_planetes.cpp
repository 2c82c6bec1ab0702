// The layouts of the chains figure of rulerships, on hand-made rulers. Expected values worked by
// hand from the layout rules: the circle of radius 350 from 9 o'clock; in the tree the roots and
// the mutual receptions in the first row (y = -400), cells 137 apart, rows 162 apart; in the rows
// a point stands lower (larger y) than the ruler it reaches.

#include "speciaux/ChainesPlanetes.h"

#include <gtest/gtest.h>

#include <random>

namespace essai_chaines_planetes {

namespace {

std::array<bool, 47> Points(std::initializer_list<int> p)
{
    std::array<bool, 47> a{};
    for (int i : p) a[size_t(i)] = true;
    return a;
}

}  // namespace

TEST(ChainesPlanetes, TheCircleStartsAtNineOClock)
{
    const MA::FigureChaines un = MA::DispositionCercle(Points({4}));
    EXPECT_EQ(un.x[4], -350);
    EXPECT_EQ(un.y[4], 0);
    EXPECT_FALSE(un.Contient(0));
    // Four points: 9, 6 (y down: +350 is below on the screen... sin(3pi/2) = -1), 3 and 12 o'clock.
    const MA::FigureChaines quatre = MA::DispositionCercle(Points({0, 1, 2, 3}));
    const int attendus[4][2] = {{-350, 0}, {0, -350}, {350, 0}, {0, 350}};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(quatre.x[size_t(p)], attendus[p][0]) << p;
        EXPECT_EQ(quatre.y[size_t(p)], attendus[p][1]) << p;
    }
}

TEST(ChainesPlanetes, TheTreeRootsReceptionsAndDescendants)
{
    // The Sun in its own sign rules Mercury, which rules Venus; the Moon and Jupiter are in each
    // other's signs; Mars is in a sign of Jupiter.
    MA::MaitresPoints m;
    m[0] = {0};
    m[2] = {0};
    m[3] = {2};
    m[1] = {5};
    m[5] = {1};
    m[4] = {5};
    const MA::FigureChaines f = MA::DispositionArbre(Points({0, 1, 2, 3, 4, 5}), m);
    // First row: the root, then the pair side by side.
    EXPECT_EQ(f.y[0], -400);
    EXPECT_EQ(f.y[1], -400);
    EXPECT_EQ(f.y[5], -400);
    EXPECT_EQ(std::abs(f.x[1] - f.x[5]), 137);
    EXPECT_EQ(f.x[0], -400);
    // Mercury under the Sun, Venus under Mercury, Mars under Jupiter: one row down each.
    EXPECT_EQ(f.y[2], -400 + 162);
    EXPECT_EQ(f.y[3], -400 + 2 * 162);
    EXPECT_EQ(f.y[4], -400 + 162);
    for (int p = 0; p < 6; ++p) EXPECT_TRUE(f.Contient(p)) << p;
    // No two points in one place.
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_FALSE(f.x[size_t(a)] == f.x[size_t(b)] && f.y[size_t(a)] == f.y[size_t(b)]) << a << b;
}

TEST(ChainesPlanetes, TheRowsFollowTheChainsOfRulers)
{
    // Saturn in its own sign rules Uranus, which rules Neptune; Mars's ruler is not shown.
    MA::MaitresPoints m;
    m[6] = {6};
    m[7] = {6};
    m[8] = {7};
    const MA::FigureChaines f = MA::DispositionRangs(Points({4, 6, 7, 8}), m);
    for (int p : {4, 6, 7, 8}) ASSERT_TRUE(f.Contient(p)) << p;
    EXPECT_LT(f.y[6], f.y[7]);
    EXPECT_LT(f.y[7], f.y[8]);
    // Mars, with no ruler followed, keeps the level of the figure's size: the top row, above
    // Saturn (one level down, its own ruler), Uranus and Neptune.
    EXPECT_LT(f.y[4], f.y[6]);
}

// The rows hold the rulers of the signs; with every point asked, every shown point that has a
// ruler, such as an asteroid (point 10) ruled by Venus, which rules no sign of its own there.
TEST(ChainesPlanetes, TheRowsTakeEveryRuledPointWhenEveryPointIsAsked)
{
    MA::MaitresPoints m;
    m[3] = {3};
    m[6] = {3};
    m[10] = {3};
    const std::array<bool, 47> affiches = Points({3, 6, 10, 12});   // 12 shown, its ruler not
    const std::array<bool, 47> signes = Points({3, 6});
    EXPECT_EQ(MA::PointsDesRangs(affiches, m, signes, false), signes);
    const std::array<bool, 47> tous = MA::PointsDesRangs(affiches, m, signes, true);
    EXPECT_EQ(tous, Points({3, 6, 10}));
    const MA::FigureChaines f = MA::DispositionRangs(tous, m);
    EXPECT_TRUE(f.Contient(10));
    EXPECT_FALSE(f.Contient(12));
    // The asteroid stands on its ruler's row or lower, never above it.
    EXPECT_GE(f.y[10], f.y[3]);
}

TEST(ChainesPlanetes, AnyRulershipsGiveDistinctPlacesInsideTheSurface)
{
    // Rulers drawn at random among the points shown (long cycles, many receptions, full rows):
    // every layout ends, the tree's places are distinct, all stay on the surface.
    std::mt19937 hasard(20261216);
    for (int cas = 0; cas < 400; ++cas) {
        std::array<bool, 47> affiches{};
        for (size_t p = 0; p < 47; ++p) affiches[p] = hasard() % 3 != 0;
        std::vector<int16_t> montres;
        for (size_t p = 0; p < 47; ++p)
            if (affiches[p]) montres.push_back(int16_t(p));
        if (montres.empty()) continue;
        MA::MaitresPoints m;
        for (int16_t p : montres) {
            m[size_t(p)].push_back(montres[hasard() % montres.size()]);
            if (hasard() % 4 == 0) m[size_t(p)].push_back(montres[hasard() % montres.size()]);
        }
        const MA::FigureChaines arbre = MA::DispositionArbre(affiches, m);
        for (int a = 0; a < 47; ++a) {
            if (!arbre.Contient(a)) continue;
            EXPECT_TRUE(affiches[size_t(a)]) << cas << " " << a;
            EXPECT_GE(arbre.x[size_t(a)], -400) << cas;
            EXPECT_LE(arbre.x[size_t(a)], 560) << cas;
            EXPECT_GE(arbre.y[size_t(a)], -400) << cas;
            EXPECT_LE(arbre.y[size_t(a)], 560) << cas;
            for (int b = a + 1; b < 47; ++b)
                if (arbre.Contient(b)) {
                    EXPECT_FALSE(arbre.x[size_t(a)] == arbre.x[size_t(b)] && arbre.y[size_t(a)] == arbre.y[size_t(b)])
                        << cas << " " << a << " " << b;
                }
        }
        const MA::FigureChaines rangs = MA::DispositionRangs(affiches, m);
        for (int16_t p : montres) {
            ASSERT_TRUE(rangs.Contient(p)) << cas;
            EXPECT_LE(std::abs(rangs.x[size_t(p)]), 1000) << cas;
            EXPECT_LE(std::abs(rangs.y[size_t(p)]), 1000) << cas;
        }
    }
}

}  // namespace essai_chaines_planetes
