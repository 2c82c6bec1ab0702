// The Uranian mandala's logic: the dots of a point on each axis, the scores and the twelve sums of
// the grid of pairs, and the grammar of its configuration file.

#include "techniques/MandalaUranien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_mandala_uranien {

using Uranian::CompteursAxe;
using Uranian::Pastille;

// The twenty points of the ring and the centre.
std::vector<int16_t> PointsMandala()
{
    std::vector<int16_t> p(Uranian::kAnneauMandala.begin(), Uranian::kAnneauMandala.end());
    p.push_back(3);
    p.push_back(39);
    return p;
}

TEST(MandalaUranien, WithoutPicturesEveryPointHasThreeHollowDotsAndTheNegativeSumsAreMinusEighteen)
{
    const std::vector<CompteursAxe> compteurs(3, CompteursAxe{});
    const auto scores = Uranian::ScoresMandala(compteurs);
    for (const int16_t p : PointsMandala()) {
        EXPECT_EQ(Uranian::PastilleMandala(compteurs[0], p), Pastille::Creuse) << p;
        EXPECT_EQ(scores[size_t(p)], -3) << p;
    }
    const Uranian::SommesMandala s = Uranian::CalculerSommesMandala(scores);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s.colonnesNegatives[k], -18);
        EXPECT_EQ(s.lignesNegatives[k], -18);
        EXPECT_EQ(s.colonnesPositives[k], 0);
        EXPECT_EQ(Uranian::TexteSommeMandala(s.lignesPositives[k]), QStringLiteral("\\"));
        EXPECT_EQ(Uranian::TexteSommeMandala(s.colonnesNegatives[k]), QStringLiteral("-18"));
    }
}

TEST(MandalaUranien, DotsFollowTheAxisClass)
{
    // Partial count of the axis 25 (class 2, halves to even): 2 or more fills, 1 shows nothing,
    // 0 is hollow; the angles and the node take no part in the class.
    CompteursAxe k{};
    k[0] = 2;    // Sun: at the class
    k[1] = 1;    // Moon: below it
    k[2] = 5;
    k[4] = 17;
    k[19] = 9;   // MC: counted in the total only
    EXPECT_EQ(Uranian::SommeCompteursAxe(k, true), 25);
    struct Cas {
        int16_t point;
        Pastille attendue;
    } cas[] = {{0, Pastille::Pleine}, {1, Pastille::Aucune}, {2, Pastille::Pleine}, {4, Pastille::Pleine},
               {3, Pastille::Creuse}, {19, Pastille::Pleine}, {46, Pastille::Creuse}, {47, Pastille::Aucune}};
    for (const Cas& c : cas) EXPECT_EQ(Uranian::PastilleMandala(k, c.point), c.attendue) << c.point;

    // The same counts on all three axes: +3 for the Sun, 0 for the Moon, -3 for Venus.
    const auto scores = Uranian::ScoresMandala({k, k, k});
    EXPECT_EQ(scores[0], 3);
    EXPECT_EQ(scores[1], 0);
    EXPECT_EQ(scores[3], -3);
    // A pair's positive and negative parts: Sun (+3) with Kronos (-3).
    EXPECT_EQ(Uranian::ScorePaireMandala(scores, true, 0, 42), 3);
    EXPECT_EQ(Uranian::ScorePaireMandala(scores, false, 0, 42), -3);
    // Middle row: Moon/Apollon (0 + -3), Venus/Cupido (-3 + -3), Sun/Kronos (+3 + -3).
    const Uranian::SommesMandala s = Uranian::CalculerSommesMandala(scores);
    EXPECT_EQ(s.lignesPositives[1], 3);
    EXPECT_EQ(s.lignesNegatives[1], -12);
    // Column 1: Mercury/Jupiter (+3, -3), Moon/Apollon (0, -3), Saturn/Admetos (-6).
    EXPECT_EQ(s.colonnesPositives[0], 3);
    EXPECT_EQ(s.colonnesNegatives[0], -12);
    EXPECT_EQ(Uranian::TexteSommeMandala(3), QStringLiteral("+3"));
}

TEST(MandalaUranien, TheConfigurationGrammarPlacesTitlesTipsAndCellTexts)
{
    const QString texte = QStringLiteral(
        "First line, ignored\r\n"
        "_COL1\r\n"                  // line 2: ignored too, even a key
        "_MESSAGE\r\n"
        "A tip line\r\n"
        "Another one\r\n"
        "_COL1\r\n"
        "Will\r\n"
        "_COL3\r\n"
        "Feeling\r\n"
        "_UP0\r\n"
        "Head;\r\n"
        "and heart;\r\n"
        "end\r\n"
        "_UP1\r\n"
        "cell text\r\n"
        "second line\r\n"
        "#\r\n"
        "middle text\r\n"
        "_mi2\r\n"                   // not a key: case counts
        "_DW3\r\n"
        "last\r\n");
    const Uranian::ConfigMandala c = Uranian::LireConfigMandala(texte);
    EXPECT_TRUE(c.trouve);
    EXPECT_EQ(c.astuce, QStringLiteral("A tip line\r\nAnother one\r\n"));
    EXPECT_EQ(c.titresColonnes[0], QStringLiteral("Will"));
    EXPECT_TRUE(c.titresColonnes[1].isEmpty());
    EXPECT_EQ(c.titresColonnes[2], QStringLiteral("Feeling"));
    EXPECT_EQ(c.titresLignes[0],
              (QStringList{QStringLiteral("Head;"), QStringLiteral("and heart;"), QStringLiteral("end")}));
    ASSERT_EQ(c.blocs.size(), 3u);
    EXPECT_EQ(c.blocs[0].cle, QStringLiteral("_UP1"));
    EXPECT_FALSE(c.blocs[0].milieu);
    EXPECT_EQ(c.blocs[0].lignes, (QStringList{QStringLiteral("cell text"), QStringLiteral("second line")}));
    EXPECT_EQ(c.blocs[1].cle, QStringLiteral("_UP1"));
    EXPECT_TRUE(c.blocs[1].milieu);
    EXPECT_EQ(c.blocs[1].lignes, (QStringList{QStringLiteral("middle text"), QStringLiteral("_mi2")}));
    EXPECT_EQ(c.blocs[2].cle, QStringLiteral("_DW3"));
    EXPECT_EQ(c.blocs[2].lignes, QStringList{QStringLiteral("last")});
}

TEST(MandalaUranien, AFileEndingInsideTheMessageKeepsItsLastLineAsText)
{
    const Uranian::ConfigMandala c =
        Uranian::LireConfigMandala(QStringLiteral("a\nb\n_MESSAGE\ntip\nlast line\n"));
    EXPECT_EQ(c.astuce, QStringLiteral("tip\r\n"));
    ASSERT_EQ(c.blocs.size(), 1u);
    EXPECT_TRUE(c.blocs[0].cle.isEmpty());   // before any key: no defined place
    EXPECT_EQ(c.blocs[0].lignes, QStringList{QStringLiteral("last line")});
    // A row title at the very end, and an empty file.
    EXPECT_EQ(Uranian::LireConfigMandala(QStringLiteral("a\nb\n_DW0\nx;")).titresLignes[2],
              QStringList{QStringLiteral("x;")});
    EXPECT_TRUE(Uranian::LireConfigMandala(QString()).blocs.empty());
}

TEST(MandalaUranien, TheFileOfTheTextLanguageIsFoundWhateverItsCase)
{
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("uranianmandalaFR.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\ny\n_COL2\nVolont\xc3\xa9\n");
    f.close();
    const Uranian::ConfigMandala c = Uranian::ChargerConfigMandala(d.path(), QStringLiteral("FR"));
    EXPECT_TRUE(c.trouve);
    EXPECT_EQ(c.titresColonnes[1], QStringLiteral("Volonté"));
    EXPECT_FALSE(Uranian::ChargerConfigMandala(d.path(), QStringLiteral("SP")).trouve);
}

}  // namespace essai_mandala_uranien
