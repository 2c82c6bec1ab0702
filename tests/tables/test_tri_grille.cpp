// The keyed sort of a table window: the keys read from the cell texts (times, coordinates,
// numbers with a degree sign or a decimal comma), the groups and group headings that stay in
// place, the direction that turns at each sort, and the stability of equal keys.
#include "LangueTableaux.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "tables/TriGrille.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"

#include <gtest/gtest.h>

namespace essai_tri_grille {

namespace {

CelluleGrille C(const QString& t, bool italique = false)
{
    CelluleGrille c;
    c.texte = t;
    c.italique = italique;
    return c;
}

// A table with one header row (every header underlined) and rows of two columns.
GrilleTableau Grille(const std::vector<int16_t>& codes, const std::vector<std::vector<QString>>& lignes)
{
    GrilleTableau g;
    g.codes = codes;
    std::vector<CelluleGrille> entete;
    for (size_t i = 0; i < codes.size(); ++i) {
        CelluleGrille h = C(QStringLiteral("h%1").arg(i));
        h.souligne = true;
        entete.push_back(h);
    }
    g.lignes.push_back(entete);
    for (const auto& l : lignes) {
        std::vector<CelluleGrille> r;
        for (const QString& t : l) r.push_back(C(t));
        g.lignes.push_back(r);
    }
    return g;
}

QStringList Colonne(const GrilleTableau& g, size_t c)
{
    QStringList r;
    for (size_t i = 1; i < g.lignes.size(); ++i) r << g.texte(i, c);
    return r;
}

// Times as decimal hours: hour mark "h" or ":", minute mark "m" or ":", the seconds only with
// their own mark or a following blank (1h30m = 1 + 30/60; 10:15:30 reads 10 h 15 min).
TEST(TriGrille, TimeTextsReadAsDecimalHours)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        const char* texte;
        double heures;
    };
    const Cas cas[] = {{"1h30m", 1.5}, {"10:15:30", 10.25}, {"10h15m30s", 10.2583333333}, {"10:15:30 ", 10.2583333333},
                       {"7:45", 7.75}, {"0h00m", 0.0},      {"23h59m59s", 23.9997222222}, {"sans", -1.0},
                       {"", -1.0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_NEAR(GestionGrille::LireHeureTexte(QString::fromUtf8(c.texte)), c.heures, 1e-6);
    }
    // A 12-hour clock: 12:30 AM is half past midnight, 1:00 PM one in the afternoon.
    Format12Heures = true;
    EXPECT_NEAR(GestionGrille::LireHeureTexte(QStringLiteral("12:30 AM")), 0.5, 1e-6);
    EXPECT_NEAR(GestionGrille::LireHeureTexte(QStringLiteral("1:00 PM")), 13.0, 1e-6);
    Format12Heures = false;
}

// Coordinates: west and south negative, the letter standing for the decimal point (48N52 is
// Paris's latitude 48°52', read as 48.52; 2W20 a longitude of 2°20' west).
TEST(TriGrille, CoordinateKeysAreSignedByTheirLetter)
{
    struct Cas {
        const char* texte;
        double cle;
    };
    const Cas cas[] = {{"48N52", 48.52}, {"2W20", -2.2}, {"33S51", -33.51},    {"151E12", 151.12},
                       {"2W20'", -2.2},  {"0N00", 0.0},  {"12E30'15", 12.3015}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_NEAR(GestionGrille::CleCoordonnee(QString::fromUtf8(c.texte)), c.cle, 1e-9);
    }
}

// The sort kind of a column follows its code.
TEST(TriGrille, ColumnCodesGiveTheirSortKind)
{
    struct Cas {
        std::vector<int16_t> codes;
        int colonne;
        bool symboles;
        int16_t genre;
    };
    const Cas cas[] = {{{1}, 0, false, 2},  {{1}, 0, true, 1},       {{3}, 0, false, 2},     {{7}, 0, false, 6},
                       {{11}, 0, false, 4}, {{18, 73}, 0, false, 5}, {{18, 2}, 0, false, 4}, {{27}, 0, false, 3},
                       {{34}, 0, false, 8}, {{38}, 0, false, 7},     {{4}, 0, false, 9},     {{100}, 0, false, 9},
                       {{5}, 0, false, 2},  {{10}, 0, false, 1},     {{12}, 0, false, -1},   {{17}, 0, false, 12},
                       {{200}, 0, true, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.codes.front());
        EXPECT_EQ(GestionGrille::GenreTriColonne(c.codes, c.colonne, c.symboles), c.genre);
    }
}

// Numbers with a degree sign or a decimal comma: 12°30 reads 12.3 and sorts before 12,5.
TEST(TriGrille, DegreeAndCommaNumbersSortAsDecimals)
{
    SensTri = false;
    GrilleTableau g = Grille({4}, {{"12,5"}, {"12°30"}, {"3"}, {"12.4"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"3", "12°30", "12.4", "12,5"}));
    EXPECT_TRUE(SensTri); // the direction turned
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"12,5", "12.4", "12°30", "3"}));
    EXPECT_FALSE(SensTri);
}

// Coordinates of a coordinate column: 2W20 before 48N52 (-2.2 against 48.52).
TEST(TriGrille, CoordinateColumnSortsWestBeforeNorth)
{
    SensTri = false;
    GrilleTableau g = Grille({17}, {{"48N52"}, {"2W20"}, {"33S51"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"33S51", "2W20", "48N52"}));
}

// Time and date columns: times ascending, dates newest first on the first sort.
TEST(TriGrille, TimesAscendAndDatesComeNewestFirst)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    SensTri = false;
    GrilleTableau t = Grille({34}, {{"10:15:30"}, {"1h30m"}, {"9:59"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(t, 0));
    EXPECT_EQ(Colonne(t, 0), (QStringList{"1h30m", "9:59", "10:15:30"}));

    SensTri = false;
    GrilleTableau d = Grille({38}, {{"15.03.1965"}, {"01.01.2000"}, {"31.12.1899"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(d, 0));
    EXPECT_EQ(Colonne(d, 0), (QStringList{"01.01.2000", "15.03.1965", "31.12.1899"}));
}

// Rows with an empty key cell divide the table: Mars alone, then Jupiter with Venus; an italic
// row after the divider is a heading that stays where it is.
TEST(TriGrille, GroupsAreSortedEachOnItsOwnAndHeadingsStay)
{
    SensTri = false;
    GrilleTableau g = Grille({59, 4}, {{"Mars", "9"}, {"", ""}, {"Jupiter", "5"}, {"Venus", "2"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 1));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"Mars", "", "Venus", "Jupiter"}));

    SensTri = false;
    GrilleTableau h = Grille({59, 4}, {{"b", "7"}, {"a", "3"}, {"", ""}, {"Titre", "99"}, {"c", "8"}, {"d", "1"}});
    h.lignes[4][1].italique = true; // the heading's cell in the sorted column
    ASSERT_TRUE(GestionGrille::TrierGrille(h, 1));
    EXPECT_EQ(Colonne(h, 0), (QStringList{"a", "b", "", "Titre", "d", "c"}));
}

// House numbers in Roman figures sort by their number, not as text: in the houses' table (command
// 57, column code 68) after its first group, and for command 56 under a heading of its glyph column.
TEST(TriGrille, HouseNumbersAfterTheFirstGroupSortByTheirValue)
{
    const int16_t commande = CommandeCourante;
    CommandeCourante = 57;
    SensTri = false;
    GrilleTableau g = Grille({59, 68}, {{"a", "3"}, {"b", "1"}, {"", ""}, {"c", "X"}, {"d", "IX"}, {"e", "V"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 1));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"b", "a", "", "e", "d", "c"}));

    CommandeCourante = 56;
    SensTri = false;
    GrilleTableau h = Grille({10, 4}, {{"Mars", "1"}, {"", ""}, {"Maisons", ""}, {"X", "3"}, {"II", "4"}, {"IV", "5"}});
    h.lignes[3][0].italique = true;
    ASSERT_TRUE(GestionGrille::TrierGrille(h, 0));
    EXPECT_EQ(Colonne(h, 0), (QStringList{"Mars", "", "Maisons", "II", "IV", "X"}));
    CommandeCourante = commande;
}

// The closing row "[]" of a text table stays last in both directions.
TEST(TriGrille, TheClosingRowOfATextTableStaysLast)
{
    const int32_t code = CodeDemarrage;
    CodeDemarrage = 214;
    for (const bool sens : {false, true}) {
        SensTri = sens;
        GrilleTableau g = Grille({59, 4}, {{"B", "1"}, {"C", "2"}, {"A", "3"}, {"[]", ""}});
        ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
        EXPECT_EQ(Colonne(g, 0), sens ? (QStringList{"C", "B", "A", "[]"}) : (QStringList{"A", "B", "C", "[]"}));
    }
    CodeDemarrage = code;
}

// Equal keys keep their order in both directions (the rows differ in their other column).
TEST(TriGrille, EqualKeysKeepTheirOrderInBothDirections)
{
    SensTri = false;
    GrilleTableau g = Grille({59, 4}, {{"a", "2"}, {"b", "1"}, {"c", "2"}, {"d", "1"}, {"e", "2"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 1));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"b", "d", "a", "c", "e"}));
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 1));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"a", "c", "e", "b", "d"}));
}

// A header that is not underlined is not sortable; a stopped sort leaves the rows as they were.
TEST(TriGrille, NotUnderlinedHeadersAndStoppedSortsLeaveTheTable)
{
    SensTri = false;
    GrilleTableau g = Grille({4}, {{"3"}, {"1"}, {"2"}});
    g.lignes[0][0].souligne = false;
    EXPECT_FALSE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"3", "1", "2"}));
    EXPECT_FALSE(SensTri);

    g.lignes[0][0].souligne = true;
    EXPECT_FALSE(GestionGrille::TrierGrille(g, 0, [] { return true; }));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"3", "1", "2"}));
    EXPECT_FALSE(FlagAbandon);
}

// Plain text columns are sorted by the text, case ignored, descending on the first sort.
TEST(TriGrille, PlainColumnsSortByTextCaseIgnored)
{
    SensTri = false;
    GrilleTableau g = Grille({31}, {{"beta"}, {"Alpha"}, {"gamma"}});
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"gamma", "beta", "Alpha"}));
    ASSERT_TRUE(GestionGrille::TrierGrille(g, 0));
    EXPECT_EQ(Colonne(g, 0), (QStringList{"Alpha", "beta", "gamma"}));
}

} // namespace

}  // namespace essai_tri_grille
