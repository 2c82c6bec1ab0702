// Ashtakavarga: the program's rules file read strictly, and the points of the seven planets from
// the signs of their references.
//
// Reference values: references_ashtakavarga.mjs (astronomy-engine 2.1.19 for the signs, the rules
// of Brihat Parashara Hora Shastra typed independently of the program's file), the day chart of
// 15 March 1965, 13:30 UT, Paris.

#include "techniques/Ashtakavarga.h"

#include <QFile>
#include <gtest/gtest.h>

namespace essai_ashtakavarga {

namespace {

QByteArray FichierDuProgramme()
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("Ashta.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
    return f.readAll();
}

// A valid file whose planets all give one point, in the reference's own sign from the Sun (and,
// for Saturn, a second from the Ascendant, whose group has no closing 0).
QByteArray FichierMinimal()
{
    QByteArray f = "\"heading\"\r\n";
    for (int w = 0; w < 7; ++w) {
        f += "\"P" + QByteArray::number(w) + "\"," + (w == 6 ? "2" : "1") + "\r\n1,0\r\n0,0,0,0,0,0\r\n";
        f += w == 6 ? "4\r\n" : "\r\n";
    }
    return f;
}

}  // namespace

// The shipped file gives the published counts: 48, 49, 39, 54, 56, 52 and 39 points, 337 in all,
// and the points of the test chart's signs are those of the independent script, tropical and
// Lahiri (signs of Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Ascendant).
TEST(Ashtakavarga, TheShippedRulesGiveThePublishedPointsOfTheTestChart)
{
    const HI::LectureAshtakavarga l = HI::LireAshtakavarga(FichierDuProgramme());
    ASSERT_TRUE(l.regles) << l.ligne << ' ' << l.raison;
    const int publies[7] = {48, 49, 39, 54, 56, 52, 39};
    for (size_t w = 0; w < 7; ++w) {
        int n = 0;
        for (const auto& g : l.regles->maisons[w]) n += int(g.size());
        EXPECT_EQ(n, publies[w]) << w;
    }
    struct Cas {
        const char* zodiaque;
        std::array<int16_t, 8> signes;
        std::array<std::array<int16_t, 12>, 7> points;
        std::array<int16_t, 12> totaux;
    } cas[] = {
        {"tropical",
         {11, 4, 5, 0, 1, 11, 11, 4},
         {{{3, 3, 6, 2, 2, 6, 6, 3, 4, 6, 2, 5},
           {2, 7, 5, 4, 5, 2, 5, 4, 3, 7, 4, 1},
           {2, 2, 5, 2, 4, 3, 6, 1, 3, 5, 3, 3},
           {5, 4, 6, 3, 3, 5, 4, 5, 4, 6, 2, 7},
           {6, 5, 5, 5, 5, 5, 2, 4, 7, 4, 5, 3},
           {3, 3, 5, 4, 4, 4, 5, 5, 6, 5, 4, 4},
           {2, 2, 4, 2, 4, 3, 4, 3, 2, 7, 3, 3}}},
         {23, 26, 36, 22, 27, 28, 32, 25, 29, 40, 23, 26}},
        {"Lahiri",
         {11, 4, 4, 11, 0, 10, 10, 3},
         {{{3, 5, 4, 2, 5, 5, 4, 4, 5, 4, 4, 3},
           {5, 6, 5, 3, 3, 4, 6, 2, 6, 5, 2, 2},
           {1, 5, 2, 4, 4, 5, 2, 2, 4, 5, 3, 2},
           {3, 6, 3, 3, 5, 5, 3, 6, 4, 3, 7, 6},
           {6, 4, 7, 5, 3, 3, 4, 6, 5, 5, 3, 5},
           {4, 4, 4, 4, 4, 4, 6, 6, 5, 4, 4, 3},
           {3, 2, 4, 4, 2, 3, 5, 1, 6, 5, 2, 2}}},
         {25, 32, 29, 25, 26, 29, 30, 27, 35, 31, 25, 23}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zodiaque);
        const HI::Ashtakavarga a = HI::CalculerAshtakavarga(*l.regles, c.signes);
        EXPECT_EQ(a.points, c.points);
        EXPECT_EQ(a.totaux, c.totaux);
        int total = 0;
        for (int16_t t : a.totaux) total += t;
        EXPECT_EQ(total, 337);
    }
}

// A group "1, 0" from the Sun gives a point to the Sun's own sign; the Ascendant's group ends with
// the count, without a 0; counting wraps past Pisces.
TEST(Ashtakavarga, GroupsCountFromTheirReferenceAndWrapPastPisces)
{
    const HI::LectureAshtakavarga l = HI::LireAshtakavarga(FichierMinimal());
    ASSERT_TRUE(l.regles) << l.ligne << ' ' << l.raison;
    const HI::Ashtakavarga a = HI::CalculerAshtakavarga(*l.regles, {11, 0, 0, 0, 0, 0, 0, 10});
    for (size_t w = 0; w < 7; ++w) EXPECT_EQ(a.points[w][11], 1) << w;
    // Saturn's second point: house 4 from the Ascendant in Aquarius is Taurus.
    EXPECT_EQ(a.points[6][1], 1);
    EXPECT_EQ(a.totaux[11], 7);
    EXPECT_EQ(a.totaux[1], 1);
    // An Ascendant without a place (a chart without a birth time) gives nothing.
    const HI::Ashtakavarga sansAscendant = HI::CalculerAshtakavarga(*l.regles, {11, 0, 0, 0, 0, 0, 0, -1});
    EXPECT_EQ(sansAscendant.points[6][1], 0);
    EXPECT_EQ(sansAscendant.totaux[1], 0);
    EXPECT_EQ(sansAscendant.totaux[11], 7);
}

// A damaged file is refused whole, with the line where the reading stopped and its reason.
TEST(Ashtakavarga, ADamagedFileIsRefusedWithItsLineAndReason)
{
    const QByteArray bon = FichierMinimal();
    struct Cas {
        const char* quoi;
        QByteArray contenu;
        int ligne;
        int32_t raison;
    } cas[] = {
        {"empty", QByteArray(), 1, 8309},
        {"no heading quotes", QByteArray(bon).replace("\"heading\"", "heading"), 1, 8311},
        {"unclosed quote", QByteArray(bon).replace("\"P3\"", "\"P3"), 14, 8311},
        // The reading stops at the last item read, the zeros of the fifth planet.
        {"cut short", bon.left(bon.indexOf("\"P5\"")), 20, 8309},
        {"house 13", QByteArray(bon).replace("\"P2\",1\r\n1,0", "\"P2\",1\r\n13,0"), 11, 8312},
        {"house twice", QByteArray(bon).replace("\"P6\",2\r\n1,0", "\"P6\",2\r\n1,1,0"), 27, 8312},
        {"count too high", QByteArray(bon).replace("\"P0\",1", "\"P0\",2"), 6, 8310},
        {"count too low", QByteArray(bon).replace("\"P1\",1", "\"P1\",0"), 8, 8313},
        {"not a number", QByteArray(bon).replace("\"P4\",1", "\"P4\",x"), 18, 8310},
        {"text after", bon + "5\r\n", 30, 8314},
    };
    for (const Cas& c : cas) {
        const HI::LectureAshtakavarga l = HI::LireAshtakavarga(c.contenu);
        EXPECT_FALSE(l.regles) << c.quoi;
        EXPECT_EQ(l.ligne, c.ligne) << c.quoi;
        EXPECT_EQ(l.raison, c.raison) << c.quoi;
    }
}

}  // namespace essai_ashtakavarga
