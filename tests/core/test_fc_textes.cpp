// Delimited texts: occurrences, splitting, tokens, fields of a comma-separated line, the node
// pair test and the menu sentence.

#include "core/ExtractTabFromString.h"
#include "core/FC.h"
#include "core/Mapi.h"
#include "core/Ressources.h"
#include "core/TableLangue.h"

#include <gtest/gtest.h>
#include <vector>

namespace essai_fc_textes {

namespace {

TEST(FCTextes, CountsOverlappingOccurrences)
{
    EXPECT_EQ(FC::CompterOccurrences(QStringLiteral(","), QStringLiteral("a,b,c")), 2);
    // The search moves on by one character after a match, so "aa" is found at 0 and at 1.
    EXPECT_EQ(FC::CompterOccurrences(QStringLiteral("aa"), QStringLiteral("aaa")), 2);
    EXPECT_EQ(FC::CompterOccurrences(QStringLiteral("x"), QString()), 0);
    EXPECT_EQ(FC::CompterOccurrences(QStringLiteral("A"), QStringLiteral("aAa")), 1);   // case counts
}

// The size of the result is not the number of parts: it is 6 for up to five parts and 11 for six
// or seven, with empty strings in the spare places.
TEST(FCTextes, SplitsIntoAnArrayGrowingByFive)
{
    const QStringList deux = FC::DecouperTexte(QStringLiteral(","), QStringLiteral("a,b"));
    ASSERT_EQ(deux.size(), 6);
    EXPECT_EQ(deux[0], QStringLiteral("a"));
    EXPECT_EQ(deux[1], QStringLiteral("b"));
    for (int i = 2; i < 6; ++i) EXPECT_TRUE(deux[i].isEmpty());
    EXPECT_EQ(FC::DecouperTexte(QStringLiteral(","), QStringLiteral("a,b,c,d,e,f,g")).size(), 11);
    EXPECT_EQ(FC::DecouperTexte(QStringLiteral(","), QStringLiteral("a,b,c,d,e")).size(), 6);
    // The sixth part would fit at index 5 of six places, yet the array has already grown to 11.
    EXPECT_EQ(FC::DecouperTexte(QStringLiteral(","), QStringLiteral("a,b,c,d,e,f")).size(), 11);
    // An empty text gives an empty list, not six empty places, so index 0 may not be read without
    // a check.
    EXPECT_TRUE(FC::DecouperTexte(QStringLiteral(","), QString()).isEmpty());
    // The whole delimiter is skipped; a text ending with it has an empty last part.
    const QStringList l = FC::DecouperTexte(QStringLiteral("::"), QStringLiteral("x::y::"));
    // Only the first three places are compared, because the spare ones that follow are empty as
    // well.
    EXPECT_EQ(l.mid(0, 3), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QString()}));
    // An empty delimiter splits nothing: the whole text is the first part.
    EXPECT_EQ(FC::DecouperTexte(QString(), QStringLiteral("x,y"))[0], QStringLiteral("x,y"));
}

TEST(MapiTextes, CountsFieldsWithoutRegardToCase)
{
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("a;b;c"), QStringLiteral(";")), 3);
    // Two delimiters would make three fields, but one at the very end opens no further field.
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("a;b;"), QStringLiteral(";")), 2);
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("aXbxc"), QStringLiteral("x")), 3);
    // Case is ignored at the end as well: the last "x" equals the delimiter "X", so the count is 2
    // and not 3.
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("aXbx"), QStringLiteral("X")), 2);
    EXPECT_EQ(mapi::CompterChamps(QString(), QStringLiteral(";")), 0);
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("abc"), QStringLiteral(";")), 1);
    // A longer delimiter never equals the last character.
    EXPECT_EQ(mapi::CompterChamps(QStringLiteral("a--b--"), QStringLiteral("--")), 3);
}

// ExtraireJeton shortens the text it is given: the token comes back trimmed, while the rest keeps
// its spaces.
TEST(MapiTextes, TakesTokensOneCharacterDelimiter)
{
    QString t = QStringLiteral(" a , b");
    EXPECT_EQ(mapi::ExtraireJeton(t, QStringLiteral(",")), QStringLiteral("a"));
    EXPECT_EQ(t, QStringLiteral(" b"));
    t = QStringLiteral("abc");
    // Without a delimiter the whole text is the token and nothing remains, so a loop that takes
    // tokens until the text is empty comes to an end.
    EXPECT_EQ(mapi::ExtraireJeton(t, QStringLiteral(",")), QStringLiteral("abc"));
    EXPECT_TRUE(t.isEmpty());
    t = QStringLiteral("1xy2");
    // "XY" is found at "xy" whatever the case, but only the "x" is removed with the token.
    EXPECT_EQ(mapi::ExtraireJeton(t, QStringLiteral("XY")), QStringLiteral("1"));
    EXPECT_EQ(t, QStringLiteral("y2"));   // the delimiter counts as one character
}

TEST(MapiTextes, FillsAndJoinsArrays)
{
    // The old values show that the unused fourth place is emptied and not left as it was.
    QStringList a(4, QStringLiteral("old"));
    const QString texte = QStringLiteral("x; y ;z");
    mapi::DecouperDansTableau(a, texte, QStringLiteral(";"));
    EXPECT_EQ(a, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString()}));
    // Unlike ExtraireJeton, this call leaves the source text whole.
    EXPECT_EQ(texte, QStringLiteral("x; y ;z"));
    EXPECT_EQ(mapi::JoindreTableau({QStringLiteral("a"), QString(), QStringLiteral("b")}, QStringLiteral(",")),
              QStringLiteral("a,,b"));
    // An empty element in the middle keeps its delimiter, but an empty first one leaves none at
    // the start.
    EXPECT_EQ(mapi::JoindreTableau({QString(), QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral(",")),
              QStringLiteral("a,b"));
    EXPECT_EQ(mapi::JoindreTableau({}, QStringLiteral(",")), QString());
}

// The order of the pair matters. A node (12 or 13) before 7 or 9 follows the second setting, and a
// planet before a node follows the first. The pair 7, 12 is refused with both on, and so are 12, 3
// and 12, 4.
TEST(MapiTextes, NodePairsFollowTheStudySettings)
{
    struct Cas { int16_t a, b; bool noeudsPlanetes, lentesNoeuds, attendu; };
    const Cas cas[] = {
        {12, 7, false, true, true}, {12, 7, true, false, false}, {13, 9, false, true, true},
        {3, 13, true, false, true}, {3, 13, false, true, false}, {7, 12, true, true, false},
        {12, 3, true, true, false}, {12, 4, true, true, false}, {0, 12, true, false, true},
    };
    for (const auto& c : cas) {
        OptionEtudeNoeudsPlanetes = c.noeudsPlanetes;
        OptionEtudePlanetesLentesNoeuds = c.lentesNoeuds;
        EXPECT_EQ(mapi::TestCoupleNoeuds(c.a, c.b), c.attendu) << c.a << "," << c.b;
    }
    // Both settings are globals, so they are put back for the tests that follow.
    OptionEtudeNoeudsPlanetes = OptionEtudePlanetesLentesNoeuds = false;
}

TEST(ExtractTab, FieldsOfALine)
{
    // One object reads all the lines, so fields left over from an earlier line would show.
    // Extraire returns the index of the last field, not the count: 1 for two fields, 0 for one.
    ExtractTabFromString e;
    // "x","y": only the outer quotes of the line go.
    EXPECT_EQ(e.Extraire(QStringLiteral("\"x\",\"y\"")), 1);
    // With the outer quotes gone the line is x","y, and the cut at the comma leaves one inner
    // quote on each side.
    EXPECT_EQ(e.GetTabFromString(0), QStringLiteral("x\""));
    EXPECT_EQ(e.GetTabFromString(1), QStringLiteral("\"y"));
    // A comment after the last field.
    EXPECT_EQ(e.Extraire(QStringLiteral("a,b 'comment")), 1);
    EXPECT_EQ(e.GetTabFromString(1), QStringLiteral("b"));
    // A line in quotes.
    EXPECT_EQ(e.Extraire(QStringLiteral("\"a,b\"")), 1);
    EXPECT_EQ(e.GetTabFromString(0), QStringLiteral("a"));
    EXPECT_EQ(e.GetTabFromString(1), QStringLiteral("b"));
    // A quoted last field keeps its apostrophe; earlier fields are emptied by the next line.
    EXPECT_EQ(e.Extraire(QStringLiteral("k,\"l'm\"")), 1);
    EXPECT_EQ(e.GetTabFromString(1), QStringLiteral("l'm"));
    EXPECT_EQ(e.Extraire(QStringLiteral("seul")), 0);
    EXPECT_EQ(e.GetTabFromString(0), QStringLiteral("seul"));
    // This field held "l'm" from the line before.
    EXPECT_TRUE(e.GetTabFromString(1).isEmpty());
    // There are eleven fields, 0 to 10; an index outside them reads as empty.
    EXPECT_TRUE(e.GetTabFromString(11).isEmpty());
    EXPECT_TRUE(e.GetTabFromString(-1).isEmpty());
}

TEST(ExtractTab, ElevenFieldsAndMore)
{
    // The constructor splits its text at once, with no call to Extraire.
    ExtractTabFromString e(QStringLiteral("0,1,2,3,4,5,6,7,8,9,10"));
    EXPECT_EQ(e.GetTabFromString(10), QStringLiteral("10"));
    // A twelfth field has no place of its own: it stays with the eleventh, nothing is lost.
    EXPECT_EQ(e.Extraire(QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11")), 10);
    EXPECT_EQ(e.GetTabFromString(9), QStringLiteral("9"));
    EXPECT_EQ(e.GetTabFromString(10), QStringLiteral("10,11"));
    e.SetTabFromString(3, QStringLiteral("trois"));
    // Writes outside 0 to 10 are dropped without an error.
    e.SetTabFromString(11, QStringLiteral("ignored"));
    e.SetTabFromString(-1, QStringLiteral("ignored"));
    EXPECT_EQ(e.GetTabFromString(3), QStringLiteral("trois"));
    EXPECT_TRUE(e.GetTabFromString(11).isEmpty());
}

// A small string table of our own in place of a language library.
class TableTextes {
public:
    // All texts go one after the other into one buffer, and each entry keeps its number, start and
    // length in UTF-16 units. In the test below the first text has 20 units and the second 12, so
    // the three start at 0, 20 and 32.
    explicit TableTextes(std::vector<std::pair<int32_t, QString>> textes)
    {
        for (const auto& [n, t] : textes) {
            // The start is the buffer's size before this text is added, so the entry must be made
            // before the characters are copied.
            m_entrees.push_back({n, static_cast<uint32_t>(m_textes.size()), static_cast<uint32_t>(t.size())});
            for (QChar c : t) m_textes.push_back(c.unicode());
        }
        // The addresses are taken only after the loop, because adding elements can move the
        // storage of both containers.
        m_table = {kSignatureTableLangue, kVersionTableLangue,
                   {'F', 'R', 0, 0},      static_cast<uint32_t>(m_entrees.size()),
                   m_entrees.data(),      m_textes.data()};
        TextesLangue = std::make_unique<QorRes1>(&m_table);
        LangueCourante = 1;
    }
    ~TableTextes()
    {
        // The reader was built on m_table, so it is released here, before the members are
        // destroyed.
        TextesLangue.reset();
        LangueCourante = 0;
    }

private:
    std::vector<Lexa11Entree> m_entrees;
    std::u16string m_textes;
    Lexa11Table m_table{};
};

TEST(MessageMenu, SentenceNamesTheMenuAndTheCommand)
{
    TableTextes textes({{1181, QStringLiteral("&Aspects et Orbes...")},
                        {1584, QStringLiteral("Dans le Menu")},
                        {3002, QString::fromUtf8("sélectionner")}});
    // Only menu 4 is called Options, so a wrong menu number would show as "Autre" in the sentence.
    MESSAGE::LegendeMenu = [](int16_t m) { return m == 4 ? QStringLiteral("&Options") : QStringLiteral("&Autre"); };
    // The "&" that marks a shortcut key and the final "..." are removed from the captions before
    // they go between quotes.
    EXPECT_EQ(MESSAGE::TexteMenuCommande(4, 1181),
              QString::fromUtf8("Dans le Menu 'Options', sélectionner 'Aspects et Orbes'"));
    // The callback is global and would otherwise stay installed after this test.
    MESSAGE::LegendeMenu = nullptr;
}

}  // namespace

}  // namespace essai_fc_textes
