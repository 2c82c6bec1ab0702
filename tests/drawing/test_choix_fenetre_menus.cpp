// The choice of the chart window for the next chart, and the rows of the chart popup menus.
#include "common/ImpressionQt.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/MenusCarte.h"

#include <gtest/gtest.h>

#include <set>

namespace essai_choix_fenetre_menus {

namespace {

using GestionCarte::ChoisirFenetre;

TEST(ChoixFenetreCarte, TheSlotFollowsTheStateOfTheTenWindows)
{
    // In etat each slot has one character: 1 for a window holding a chart, + for one used and
    // since closed, - for one not used yet. A courant of -1 means no current window. borne is the
    // highest slot in use on entry, borneApres the value expected back.
    struct Cas {
        const char* etat;
        int16_t courant, derniere, borne;
        int16_t index, borneApres;
        bool nouvelle, vider;
    };
    // A closed slot is taken before an unused one: in 1+1 the answer is slot 1 and the bound stays
    // 2. With slots 0 and 1 both full, slot 2 is opened, the bound grows from 1 to 2 and nouvelle
    // is set. When all ten are full the slot after the last drawn is reused, 4 giving 5; but 8
    // gives 0, because 9 is already the bound.
    const Cas cas[] = {
        // Start-up: the first slot, bound 0, its window made at the first access.
        {"----------", 0, 0, 0, 0, 0, false, false},
        {"1+1-------", 0, 0, 2, 1, 2, false, false},
        {"11--------", 0, 1, 1, 2, 2, true, false},
        // Every slot holds a chart: the one after the last drawn, slot 0 from the bound on.
        {"1111111111", 0, 4, 9, 5, 9, false, false},
        {"1111111111", 0, 8, 9, 0, 9, false, false},
        {"1111111111", 0, 9, 9, 0, 9, false, false},
        // Only slot 0 was used and is closed, no current window: a fresh window object.
        {"+---------", -1, 0, 0, 0, 0, false, true},
        {"+---------", 0, 0, 0, 0, 0, false, false},
        {"1+--------", 0, 0, 1, 1, 1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.etat << " current " << c.courant << " last " << c.derniere);
        const auto r = ChoisirFenetre(QString::fromLatin1(c.etat), c.courant, false, c.derniere, c.borne);
        EXPECT_EQ(r.index, c.index);
        EXPECT_EQ(r.borne, c.borneApres);
        EXPECT_EQ(r.nouvelle, c.nouvelle);
        EXPECT_EQ(r.viderTable, c.vider);
    }
    // A current window with no active control lets the table go as well.
    EXPECT_TRUE(ChoisirFenetre(QStringLiteral("+---------"), 0, true, 0, 0).viderTable);
}

TEST(TablesMenusCarte, TheShippedTablesListEachEntryOnceInOrder)
{
    struct Cas {
        const std::vector<Visual::LigneMenuCarte>* table;
        int premier, dernier;
    };
    const Cas cas[] = {{&Visual::TableMenuFond(), 0, 44}, {&Visual::TableMenuPoint(), 1, 26}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dernier);
        // The size is asserted first because the loop indexes the table up to that size. Together
        // the two checks exclude gaps, repeats and rows out of order: entries 0 to 44 need 45
        // rows.
        ASSERT_EQ(int(c.table->size()), c.dernier - c.premier + 1);
        for (int i = 0; i < int(c.table->size()); ++i) EXPECT_EQ((*c.table)[size_t(i)].entree, c.premier + i);
    }
    const auto& point = Visual::TableMenuPoint();
    // This table starts at entry 1, so index 6 is entry 7. The background table starts at 0, and
    // its index 6 is entry 6.
    EXPECT_EQ(point[6].condition, QStringLiteral("planete_f1"));
    EXPECT_EQ(point[6].suffixe, QStringLiteral(" (Telmane)"));
    EXPECT_EQ(point[3].texte, 4563);
    EXPECT_TRUE(point[3].partie1);
    EXPECT_EQ(Visual::TableMenuFond()[6].parametre, 582);
}

TEST(TablesMenusCarte, DamagedRowsAreLeftOutAndReported)
{
    const QByteArray contenu = "# comment\n"
                               "0\ttoujours\t0\n"
                               "\n"
                               "x\tpalette\t582\n"
                               "3\tpalette\n"
                               "120\ttoujours\t0\n"
                               "4\t\t0\n"
                               "5\tpalette\t57a\n"
                               "6\tpalette\t576\t4075\t0\t&\t!\r\n"
                               "\xff\xfe\t\x01\n";
    QStringList erreurs;
    const auto lignes = Visual::LireTableMenu(contenu, &erreurs);
    // Asserted rather than expected, since the next checks read the second row.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[1].entree, 6);
    EXPECT_EQ(lignes[1].prefixe, QStringLiteral("&"));
    EXPECT_EQ(lignes[1].suffixe, QStringLiteral("!"));
    EXPECT_EQ(erreurs, (QStringList{QStringLiteral("4: not a menu row"), QStringLiteral("5: fewer than three columns"),
                                    QStringLiteral("6: not a menu row"), QStringLiteral("7: not a menu row"),
                                    QStringLiteral("8: not a menu row"),
                                    QStringLiteral("10: fewer than three columns")}));
}

TEST(TablesMenusCarte, ApplyingATableShowsExactlyTheRowsWhoseConditionHolds)
{
    MenuContextuelModele menu;
    menu.Entrees.resize(3);
    menu.Entrees[2].Caption = QStringLiteral("kept");
    // The menu has three entries and the last row names entry 5, so the menu has to grow to six.
    // Row 2 fails its condition: its entry is hidden but stays in the menu with its caption. The
    // result counts the rows shown, here 2.
    const auto lignes = Visual::LireTableMenu("0\ta\t0\n2\tb\t0\n5\ta\t0\n");
    const int n = Visual::AppliquerTableMenu(
        menu, lignes, [](const Visual::LigneMenuCarte& l) { return l.condition == "a"; }, true);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(menu.Entrees.size(), 6u);
    EXPECT_TRUE(menu.Entrees[0].Visible);
    EXPECT_FALSE(menu.Entrees[2].Visible);
    EXPECT_TRUE(menu.Entrees[5].Visible);
    EXPECT_EQ(menu.Entrees[2].Caption, QStringLiteral("kept"));
}

}  // namespace

}  // namespace essai_choix_fenetre_menus
