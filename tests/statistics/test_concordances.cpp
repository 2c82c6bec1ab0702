// The concordances' counts and order on charts described by hand: which points share a sign or a
// house in how many charts, which pairs are joined by how many aspects, the order of the
// exchange sort (largest count first), the names of the charts behind a finding and the record
// lines of the charts file. Expected values are counted by hand from the records below.

#include "statistics/Concordances.h"

#include <gtest/gtest.h>

namespace essai_concordances {

namespace {

GENSTT::ThemeConcordance Theme(int n, std::initializer_list<std::pair<int, int>> signesMaisons,
                               std::vector<std::array<int16_t, 3>> aspects = {})
{
    GENSTT::ThemeConcordance t;
    t.ligne = QStringLiteral("%1 Nom%2,2000010112.00,002E2100,48N5200").arg(n, 4, 10, QLatin1Char('0')).arg(n);
    t.signes.fill(-99);
    t.maisons.fill(-1);
    int p = 0;
    for (const auto& [s, m] : signesMaisons) {
        t.signes[size_t(p)] = int16_t(s);
        t.maisons[size_t(p)] = int16_t(m);
        ++p;
    }
    t.aspects = std::move(aspects);
    return t;
}

}  // namespace

TEST(Concordances, FindingsCountChartsBySignHouseAndAspectsLargestFirst)
{
    GENSTT::Concordances c;
    c.montres.fill(false);
    c.montres[0] = c.montres[1] = c.montres[19] = true;
    c.angles[19] = true;
    // Point 0 (Sun), 1 (Moon), and the angle 19; the remaining points are not shown.
    c.themes.push_back(Theme(1, {{9, 4}, {3, 0}}, {{0, 1, 1}}));
    c.themes.push_back(Theme(2, {{9, 4}, {5, 1}}, {{0, 1, 1}, {1, 0, 7}}));
    c.themes.push_back(Theme(3, {{0, 11}, {3, 0}}, {}));
    c.themes[0].signes[19] = 2;
    c.themes[0].maisons[19] = 9;
    const std::vector<GENSTT::Similitude> s = c.Similitudes();
    // Sun: Capricorn 2, Aries 1; houses 5th 2, 12th 1. Moon: Cancer 2, Virgo 1; 1st house 2, 2nd 1.
    // Aspects Sun-Moon: 3 (two in chart 2). Angle 19: its sign, never its house.
    const std::vector<GENSTT::Similitude> attendu{
        {3, 0, 3, 1}, {1, 0, 2, 9}, {2, 0, 2, 4}, {1, 1, 2, 3}, {2, 1, 2, 0},
        {1, 0, 1, 0}, {2, 0, 1, 11}, {1, 1, 1, 5}, {2, 1, 1, 1}, {1, 19, 1, 2},
    };
    ASSERT_EQ(s.size(), attendu.size());
    // Counts never grow down the list, and every finding is there once.
    for (size_t i = 1; i < s.size(); ++i) EXPECT_GE(s[i - 1].compte, s[i].compte) << i;
    for (const GENSTT::Similitude& a : attendu)
        EXPECT_EQ(std::count(s.begin(), s.end(), a), 1) << int(a.genre) << ' ' << a.point << ' ' << a.valeur;
    EXPECT_EQ(s.front(), (GENSTT::Similitude{3, 0, 3, 1}));
    // The names behind the findings, the aspect named once per aspect.
    EXPECT_EQ(c.Noms({3, 0, 3, 1}), (QStringList{"0001 Nom1", "0002 Nom2", "0002 Nom2"}));
    EXPECT_EQ(c.Noms({1, 0, 2, 9}), (QStringList{"0001 Nom1", "0002 Nom2"}));
    EXPECT_EQ(c.Noms({2, 1, 1, 1}), (QStringList{"0002 Nom2"}));
    // Without aspects compared, no aspect finding.
    c.aspects = false;
    for (const GENSTT::Similitude& f : c.Similitudes()) EXPECT_NE(f.genre, 3);
}

TEST(Concordances, TheExchangeSortPutsLargerCountsFirst)
{
    std::vector<GENSTT::Similitude> s{{1, 0, 1, 0}, {1, 1, 3, 0}, {1, 2, 2, 0}, {1, 3, 3, 1}, {1, 4, 1, 1}};
    GENSTT::TrierSimilitudes(s);
    // i = 0: 3 (point 1) comes first; i = 1: 2 then 3 (point 3) in turn; i = 2: 2 (point 2) ...
    const std::vector<int> points{s[0].point, s[1].point, s[2].point, s[3].point, s[4].point};
    EXPECT_EQ(points, (std::vector<int>{1, 3, 2, 0, 4}));
    // No fixed number of records: 3,000 findings are sorted whole.
    std::vector<GENSTT::Similitude> beaucoup;
    for (int i = 0; i < 3000; ++i) beaucoup.push_back({1, int16_t(i % 47), i % 97, int16_t(i % 12)});
    GENSTT::TrierSimilitudes(beaucoup);
    ASSERT_EQ(beaucoup.size(), 3000u);
    EXPECT_EQ(beaucoup.front().compte, 96);
    EXPECT_EQ(beaucoup.back().compte, 0);
}

TEST(Concordances, RecordsOfTheChartsFile)
{
    GENSTT::Concordances c;
    c.themes.push_back(Theme(7, {{9, 4}, {3, -1}}, {{0, 1, 1}, {0, 4, 7}}));
    const QStringList lignes = c.TexteSta().split(QStringLiteral("\r\n"));
    ASSERT_GE(lignes.size(), 3);
    EXPECT_EQ(lignes[0], QStringLiteral("0007 Nom7,2000010112.00,002E2100,48N5200"));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("9,4,3,-1,-99,-1,"))) << qPrintable(lignes[1]);
    EXPECT_EQ(lignes[1].count(u','), 94);
    EXPECT_EQ(lignes[2], QStringLiteral("2,0,1,1,0,4,7"));
    c.aspects = false;
    EXPECT_EQ(c.TexteSta().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 2);
    EXPECT_EQ(c.TexteGam(), QStringLiteral("0007 Nom7,2000010112.00,002E2100,48N5200\r\n"));
}

}  // namespace essai_concordances
