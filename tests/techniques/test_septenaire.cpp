// The crossings of the septenary diagram for a fixture chart (Moon 10, Mercury 200, Venus 100,
// Sun 300, Mars 45, Jupiter 170, Saturn 260 degrees). The expected ages were computed apart in
// Python by other means: the segment crossings by solving the 2 x 2 linear system of the two
// lines, the ring crossings by bisection on the distance to the centre along each segment, the
// sign crossings by bisection on the longitude of the moving point (20000 steps a segment). The
// Sun stands exactly on the boundary of Aquarius (300): that crossing belongs to the start of the
// Sun's segment (age 21), not to the end of Venus's.
#include "core/FC.h"
#include "techniques/Septenaire.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

namespace essai_septenaire {

namespace {

using Genre = Sebrin::Croisement::Genre;

struct Attendu {
    Genre genre;
    int j, k;
    double age;
};

const Attendu kAttendus[] = {
    {Genre::Segments, 1, 3, 0.959973},  {Genre::Segments, 2, 5, 11.632884}, {Genre::Segments, 3, 5, 14.795659},
    {Genre::Cercle, 1, 1, 3.194123},    {Genre::Cercle, 2, 2, 11.600073},   {Genre::Cercle, 3, 1, 15.642193},
    {Genre::Cercle, 3, 1, 18.556155},   {Genre::Cercle, 3, 2, 14.809998},   {Genre::Cercle, 3, 2, 19.38835},
    {Genre::Cercle, 3, 3, 20.198348},   {Genre::Cercle, 4, 3, 22.202755},   {Genre::Cercle, 4, 3, 25.791092},
    {Genre::Cercle, 4, 4, 26.993847},   {Genre::Cercle, 5, 2, 35.176552},   {Genre::Cercle, 5, 2, 36.164045},
    {Genre::Cercle, 5, 3, 31.741723},   {Genre::Cercle, 5, 3, 39.598874},   {Genre::Cercle, 5, 4, 29.757296},
    {Genre::Cercle, 5, 4, 41.583301},   {Genre::Cercle, 5, 5, 43.340597},   {Genre::Cercle, 6, 5, 48.269261},
    {Genre::Cercle, 6, 5, 59.075872},   {Genre::Cercle, 6, 6, 62.345133},   {Genre::Signe, 1, 0, 1.011526},
    {Genre::Signe, 1, 11, 1.43491},     {Genre::Signe, 1, 10, 1.5552},      {Genre::Signe, 1, 9, 1.645222},
    {Genre::Signe, 1, 8, 1.77097},      {Genre::Signe, 1, 7, 2.270702},     {Genre::Signe, 2, 6, 6.066466},
    {Genre::Signe, 2, 5, 8.285714},     {Genre::Signe, 2, 4, 10.834981},    {Genre::Signe, 3, 3, 15.521993},
    {Genre::Signe, 3, 2, 16.607931},    {Genre::Signe, 3, 1, 17.004005},    {Genre::Signe, 3, 0, 17.334554},
    {Genre::Signe, 3, 11, 17.854881},   {Genre::Signe, 4, 10, 21.0},        {Genre::Signe, 4, 11, 23.109564},
    {Genre::Signe, 4, 0, 24.535718},    {Genre::Signe, 4, 1, 26.341135},    {Genre::Signe, 5, 2, 31.246872},
    {Genre::Signe, 5, 3, 34.476561},    {Genre::Signe, 5, 4, 36.830043},    {Genre::Signe, 5, 5, 40.030292},
    {Genre::Signe, 6, 6, 47.673273},    {Genre::Signe, 6, 7, 53.467386},    {Genre::Signe, 6, 8, 59.124633},
};

std::array<double, 7> Longitudes(std::array<double, 7> degres)
{
    for (double& d : degres) d *= FC::Degre;
    return degres;
}

TEST(Septenaire, TheCrossingsOfAFixtureChartAtTheirAges)
{
    const auto r = Sebrin::CroisementsSeptenaire(Longitudes({10, 200, 100, 300, 45, 170, 260}));
    std::vector<std::tuple<int, int, int, double>> lus, attendus;
    for (const auto& c : r) lus.emplace_back(int(c.genre), c.j, c.k, c.age);
    for (const Attendu& a : kAttendus) attendus.emplace_back(int(a.genre), a.j, a.k, a.age);
    std::sort(lus.begin(), lus.end());
    std::sort(attendus.begin(), attendus.end());
    ASSERT_EQ(lus.size(), attendus.size());
    for (size_t i = 0; i < lus.size(); ++i) {
        EXPECT_EQ(std::get<0>(lus[i]), std::get<0>(attendus[i])) << i;
        EXPECT_EQ(std::get<1>(lus[i]), std::get<1>(attendus[i])) << i;
        EXPECT_EQ(std::get<2>(lus[i]), std::get<2>(attendus[i])) << i;
        EXPECT_NEAR(std::get<3>(lus[i]), std::get<3>(attendus[i]), 1e-5) << i;
    }
    // The second age of a segment crossing: on the other segment.
    for (const auto& c : r)
        if (c.genre == Genre::Segments && c.j == 1) { EXPECT_NEAR(c.ageK, 17.319571, 1e-5); }
}

TEST(Septenaire, RingsPositionsAndRadialSegments)
{
    // 0 Aries on the negative x axis, 90 degrees on the positive y axis.
    const auto p = Sebrin::PositionsCercles(Longitudes({0, 90, 0, 0, 0, 0, 0}));
    EXPECT_NEAR(p[0][0], -2, 1e-12);
    EXPECT_NEAR(p[0][1], 0, 1e-12);
    EXPECT_NEAR(p[1][0], 0, 1e-12);
    EXPECT_NEAR(p[1][1], 3, 1e-12);
    // The Moon and Mercury at the same longitude: a radial segment, no crossing inside it; the
    // vertical segments (Moon and Mercury at 90) give their crossings without dividing by zero.
    const auto r = Sebrin::CroisementsSeptenaire(Longitudes({90, 90, 270, 270, 90, 90, 90}));
    for (const auto& c : r) {
        EXPECT_TRUE(std::isfinite(c.age) && std::isfinite(c.x) && std::isfinite(c.y));
        EXPECT_NE(c.j, 1) << "the radial segment from the Moon to Mercury crosses nothing";
    }
    const std::pair<int, int> cercles[] = {{1, 0}, {2, 4}, {3, 14}, {4, 21}, {5, 28}, {6, 45}, {7, 65}, {8, 0}};
    for (const auto& [n, age] : cercles) EXPECT_EQ(Sebrin::AgeDebutCercle(n), age) << n;
    EXPECT_EQ(Sebrin::PointDuCercle(4), 0);
    EXPECT_EQ(Sebrin::PointDuCercle(8), -1);
}

}  // namespace

}  // namespace essai_septenaire
