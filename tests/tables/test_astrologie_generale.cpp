#include "core/Forces.h"
#include "tables/TableauAstrologieGenerale.h"

#include <gtest/gtest.h>

namespace essai_astrologie_generale {

// The strength cells of the general astrology table: one strength column shows the score itself,
// several show the share of the column's total in whole percent, halves to the even percent, in
// brackets when negative; no score, or a total of 0 among several columns, leaves the cell empty.
TEST(TableauAstrologieGenerale, StrengthCellsAreScoresAloneAndSharesAmongSeveral)
{
    struct Cas {
        int16_t code;
        float score;
        double total;
        int colonnes;
        const char* texte;
    } cas[] = {
        {101, 21, 151, 1, "21"},         {91, 5.5f, 40, 1, "05.5"},      {93, 12.25f, 40, 1, "12.3"},
        {88, 21, 151, 2, "14%"},         {88, 1, 8, 3, "12%"},          // 12.5 -> 12 (to even)
        {88, 27, 200, 3, "14%"},         // 13.5 -> 14 (to even)
        {88, -3, 25, 2, "(12%)"},        {103, 7, 50, 3, "7"},          // code 103 keeps its score
        {88, kSansForce, 151, 2, ""},    {88, 4, 0, 2, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TableauAstrologieGenerale::TexteForce(c.code, c.score, c.total, c.colonnes),
                  QString::fromUtf8(c.texte))
            << c.code << ' ' << c.score << '/' << c.total << " in " << c.colonnes;
}

// The average share of a planet over the strength columns that scored it.
TEST(TableauAstrologieGenerale, TheAverageShareIsTheMeanOfTheColumnsThatScoredThePlanet)
{
    EXPECT_EQ(TableauAstrologieGenerale::TexteMoyenne(0.30 + 0.20, 2), QStringLiteral("25%"));
    EXPECT_EQ(TableauAstrologieGenerale::TexteMoyenne(21.0 / 151, 1), QStringLiteral("14%"));
    EXPECT_EQ(TableauAstrologieGenerale::TexteMoyenne(-0.10, 1), QStringLiteral("(10%)"));
    EXPECT_EQ(TableauAstrologieGenerale::TexteMoyenne(0.5, 0), QString());
}

}  // namespace essai_astrologie_generale
