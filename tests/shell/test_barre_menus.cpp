// The menu bar built from its layout and the command table: the shipped layout as transcribed,
// hidden menus and separators, the caption rules, the option-set list, the language of the
// captions.
#include "common/LangueChargee.h"
#include "core/LigneCommande.h"
#include "shell/BarreMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/FichiersReglages.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace essai_barre_menus {

namespace {

using BarreMenus::Barre;
using BarreMenus::Disposition;
using BarreMenus::Sources;

// A source where exactly the listed commands are available, each titled with its own number.
Sources Disponibles(std::set<int32_t> dispo)
{
    // The title number is filled in for unavailable commands too; only the return value tells
    // whether a command can be used.
    Sources s;
    // The set is captured by value because the returned source outlives the parameter.
    s.Disponible = [dispo](int32_t c, int32_t& titre) {
        titre = c + 100000;
        return dispo.count(c) > 0;
    };
    return s;
}

// What a built menu shows: command numbers, 0 for a separator.
std::vector<int> Montres(const BarreMenus::Menu& m)
{
    // Hidden articles are skipped, so a test compares just the sequence a user would see, for
    // example 10, 0, 11 for two items with a separator between them.
    std::vector<int> v;
    for (const auto& a : m.articles)
        if (a.visible) v.push_back(a.separateur ? 0 : a.commande);
    return v;
}

}  // namespace

TEST(BarreMenus, ShippedLayoutIsTheDesignTimeMenuBar)
{
    QStringList erreurs;
    QFile f(QStringLiteral(":/commandes/MenuPrincipal.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Disposition d = BarreMenus::LireDisposition(QString::fromUtf8(f.readAll()), &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    // This has to stop the test on a wrong count, because the loop below indexes ten menus without
    // checking.
    ASSERT_EQ(d.menus.size(), 10u);
    // Bar order and title texts of the ten top menus.
    const char* tableaux[] = {"Men0", "Men1", "Men2", "Men3", "Men4", "Men5", "Men8", "Men9", "Men6", "Men7"};
    // Titles are paired by position with the names above. The bar order is not the numeric order
    // of the names: Men8 and Men9 stand before Men6 and Men7.
    const int titres[] = {1080, 1086, 1104, 1109, 1121, 1136, 4969, 4029, 1172, 1186};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.menus[i].tableau, QLatin1String(tableaux[i]));
        EXPECT_EQ(d.menus[i].titre, titres[i]);
    }
    // Item counts and a few rows of each kind.
    struct Cas { const char* tableau; size_t articles; int index; int commande; const char* raccourci; };
    // The third value is the index written in the layout, not a position in the vector: Men0 has
    // 10 articles and still owns an index 10, which no vector position could reach. That is why
    // the loop below searches for the index.
    for (const Cas& c : {Cas{"Men0", 10, 10, 27, "Ctrl+Q"}, Cas{"Men1", 37, 26, 415, "Ctrl+U"},
                         Cas{"Men2", 8, 8, 565, ""}, Cas{"Men3", 28, 21, 33, ""}, Cas{"Men4", 26, 26, 313, ""},
                         Cas{"Men5", 34, 6, 71, "Ctrl+D"}, Cas{"Men8", 35, 15, 441, "F4"},
                         Cas{"Men9", 31, 19, 36, "Ctrl+F5"}, Cas{"Men6", 26, 26, 269, "Shift+F1"},
                         Cas{"Men7", 35, 33, 555, "Del"}, Cas{"MenTxt6", 9, 5, 35, ""},
                         Cas{"Men7B", 8, 0, 338, "Ctrl+F1"}, Cas{"MenPr", 4, 3, 293, "F12"}}) {
        SCOPED_TRACE(c.tableau);
        const auto* m = d.Menu(QLatin1String(c.tableau));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->articles.size(), c.articles);
        bool trouve = false;
        for (const auto& a : m->articles)
            if (a.index == c.index) {
                trouve = true;
                EXPECT_EQ(a.commande, c.commande);
                EXPECT_EQ(a.raccourci, QLatin1String(c.raccourci));
            }
        // Without this check a missing index would pass unnoticed, since the comparisons above run
        // only on a match.
        EXPECT_TRUE(trouve);
    }
    // A sub-menu records the menu it hangs from and the index of the item there that opens it, so
    // MenTxt6 opens from item 34 of its parent.
    EXPECT_EQ(d.Menu(QStringLiteral("MenPr"))->parent, QStringLiteral("Men7"));
    EXPECT_EQ(d.Menu(QStringLiteral("MenTxt6"))->indexParent, 34);
}

TEST(BarreMenus, BrokenLayoutLinesAreReportedAndSkipped)
{
    QStringList erreurs;
    const Disposition d = BarreMenus::LireDisposition(
        QStringLiteral("menu\t0\tMen0\t1080\t9\n"
                       "menu\t12\tMenX\t1\t1\n"            // rank out of range
                       "item\tMen0\t1\t249\tF2\n"
                       "item\tMen0\t1\t250\n"              // index given twice
                       "item\tMenZ\t1\t78\n"               // no menu line
                       "item\tMen0\tx\t78\n"               // index not a number
                       "item\tMen0\t2\t1000\n"             // command out of range
                       "bogus\tline\n"),
        &erreurs);
    // Eight lines go in; the first menu line and the first item line are good, and each of the
    // other six adds one error without stopping the reading.
    EXPECT_EQ(erreurs.size(), 6) << erreurs.join(u'\n').toStdString();
    ASSERT_EQ(d.menus.size(), 1u);
    ASSERT_EQ(d.menus[0].articles.size(), 1u);
    // For an index given twice the first line wins, so command 249 stays and 250 is dropped.
    EXPECT_EQ(d.menus[0].articles[0].commande, 249);
}

TEST(BarreMenus, SeparatorsStandOnlyBetweenShownItemsAndEmptyMenusHide)
{
    // Command 0 marks a separator. Written out by index from 1 to 9, the menu reads 0, 10, 0, 0,
    // 11, 12, 0, 13, 0, which puts separators at both edges and a doubled one in the middle.
    const Disposition d = BarreMenus::LireDisposition(QStringLiteral(
        "menu\t0\tMen0\t1080\t9\n"
        "item\tMen0\t1\t0\nitem\tMen0\t2\t10\nitem\tMen0\t3\t0\nitem\tMen0\t4\t0\nitem\tMen0\t5\t11\n"
        "item\tMen0\t6\t12\nitem\tMen0\t7\t0\nitem\tMen0\t8\t13\nitem\tMen0\t9\t0\n"));
    struct Cas { std::set<int32_t> dispo; std::vector<int> montres; };
    const Cas cas[] = {
        {{10, 11, 12, 13}, {10, 0, 11, 12, 0, 13}},   // one separator for the doubled one, none first or last
        {{11, 12}, {11, 12}},                          // separators at the edges fall away
        {{10, 13}, {10, 0, 13}},                       // two separators between two items become one
        {{10}, {10}},
        {{}, {}},
    };
    for (const Cas& c : cas) {
        const Barre b = BarreMenus::Construire(d, Disponibles(c.dispo));
        ASSERT_EQ(b.menus.size(), 1u);
        EXPECT_EQ(Montres(b.menus[0]), c.montres);
        // A menu with nothing to show stays in the built bar and is only marked invisible, so the
        // menu count above remains 1 even for the empty set.
        EXPECT_EQ(b.menus[0].visible, !c.montres.empty());
        // Unavailable commands also keep their article in the built menu; they must be neither
        // active nor visible.
        for (const auto& a : b.menus[0].articles)
            if (!a.separateur && !c.dispo.count(a.commande)) { EXPECT_FALSE(a.actif || a.visible); }
    }
}

TEST(BarreMenus, CaptionsTakeTheEllipsisBeforeTheCaretCut)
{
    // A command of the Natal menu that opens a dialog and one whose result is a list.
    int16_t dialogue = -1, liste = -1;
    // The commands are picked from the shipped layout instead of being fixed here. Separators and
    // the Natal date searches are passed over, and the first command of each kind is kept, with -1
    // meaning none found yet.
    for (const auto& a : BarreMenus::DispositionLivree().Menu(QStringLiteral("Men1"))->articles) {
        if (a.commande == 0 || AS::EstRechercheDatesNatal(a.commande)) continue;
        if (AS::EstCommandeListe(a.commande)) liste = liste < 0 ? a.commande : liste;
        else dialogue = dialogue < 0 ? a.commande : dialogue;
    }
    ASSERT_GE(dialogue, 0);
    ASSERT_GE(liste, 0);
    struct Cas { int16_t rang; int16_t commande; const char* texte; const char* legende; };
    // In the first case the ellipsis is added to the end of the whole text and then goes away with
    // everything after the caret. In the second the text is cut at the bar first, so the ellipsis
    // stays. An existing ellipsis is not doubled, and neither the list command nor ranks 0 and 9
    // get one.
    for (const Cas& c : {Cas{1, dialogue, "Thème Composite (mi-points)^Thème Composite", "Thème Composite (mi-points)"},
                         Cas{1, dialogue, "Thème|partie deux", "Thème..."},
                         Cas{1, dialogue, "Ouvrir...", "Ouvrir..."},
                         Cas{1, liste, "Liste des aspects", "Liste des aspects"},
                         Cas{0, dialogue, "Quitter", "Quitter"},
                         Cas{9, dialogue, "Aide", "Aide"}}) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(A2::LegendeArticle(c.rang, c.commande, 1, QString::fromUtf8(c.texte), QString()),
                  QString::fromUtf8(c.legende));
    }
}

TEST(BarreMenus, OptionSetsFollowTheHeadItemAndTheCurrentOneIsChecked)
{
    // The item lines are deliberately out of order: index 24 comes last in the text but is shown
    // first, because the built menu follows the indexes.
    const Disposition d = BarreMenus::LireDisposition(QStringLiteral(
        "menu\t8\tMen6\t1172\t6\nitem\tMen6\t25\t0\nitem\tMen6\t26\t269\tShift+F1\nitem\tMen6\t24\t388\n"));
    Sources s = Disponibles({269, 388});
    QStringList jeux = {QStringLiteral("/p/Options.Bak"), QStringLiteral("/d/Options.Dat"),
                        QStringLiteral("/d/Options01.opt"), QStringLiteral("/d/Options02.opt")};
    // Captured by reference, so the shorter list further down is seen by the second build without
    // setting the source again.
    s.JeuxOptions = [&jeux] { return jeux; };
    const QString garde = Fichiers[16];
    // The name has no folder and differs in case from the listed path, yet it must still select
    // Options01.opt.
    Fichiers[16] = QStringLiteral("options01.OPT");
    Barre b = BarreMenus::Construire(d, s);
    // Four sets give three added items, 901 to 903. The current set is at position 2 counted from
    // 0 and checks 902, so the numbers follow 900 plus the position.
    EXPECT_EQ(Montres(b.menus[0]), (std::vector<int>{388, 0, 269, 901, 902, 903}));
    std::map<int, bool> coches;
    for (const auto& a : b.menus[0].articles) coches[a.commande] = a.coche;
    EXPECT_TRUE(coches[902]);
    EXPECT_FALSE(coches[269] || coches[901] || coches[903]);
    // The added items continue the indexes after the head item: 26 is command 269, so 27 is
    // command 901.
    EXPECT_EQ(b.menus[0].ArticleDe(27)->commande, 901);
    // One set deleted: the list is one entry shorter.
    jeux.removeLast();
    b = BarreMenus::Construire(d, s);
    EXPECT_EQ(Montres(b.menus[0]), (std::vector<int>{388, 0, 269, 901, 902}));
    // The name of the current option set is global state shared with other tests, so the saved
    // value goes back.
    Fichiers[16] = garde;
}

TEST(BarreMenus, StartCode30CaptionsEveryItemWithItsNumber)
{
    const Disposition d = BarreMenus::LireDisposition(
        QStringLiteral("menu\t1\tMen1\t1086\t1\nitem\tMen1\t1\t78\nitem\tMen1\t2\t148\nsub\tMenPr\tMen1\t2\t7\n"
                       "item\tMenPr\t0\t315\n"));
    const int32_t garde = CodeDemarrage;
    // The start code matters only while the bar is being built, so it is restored right after and
    // before any expectation is checked.
    CodeDemarrage = 30;
    const Barre b = BarreMenus::Construire(d, Disponibles({78, 148, 315}));
    CodeDemarrage = garde;
    EXPECT_EQ(b.menus[0].legende, QStringLiteral("1"));
    EXPECT_EQ(b.menus[0].articles[0].legende, QStringLiteral("78"));
    EXPECT_EQ(b.menus[0].articles[1].legende, QStringLiteral("148"));
    // Sub-menu items follow the same rule as those of the top menus.
    EXPECT_EQ(b.sousMenus[0].articles[0].legende, QStringLiteral("315"));
}

TEST(BarreMenus, TopMenuTitlesComeFromTheChosenLanguage)
{
    const Disposition d = BarreMenus::LireDisposition(
        QStringLiteral("menu\t1\tMen1\t1086\t1\nitem\tMen1\t1\t78\nmenu\t3\tMen3\t1109\t3\nitem\tMen3\t1\t74\n"));
    struct Cas { int16_t langue; const char* code; const char* natal; const char* transits; };
    // A null Natal title means that this caption is not compared for that language; the Transits
    // title is compared in each case.
    for (const Cas& c : {Cas{1, "FR", "&Natal", "&Transits"}, Cas{3, "IT", "&Natale", "&Transiti"},
                         Cas{4, "SP", nullptr, "&Tránsitos"}}) {
        SCOPED_TRACE(c.code);
        LangueChargee langue(c.langue, QLatin1String(c.code));
        ASSERT_TRUE(langue.charge());
        // The bar is built anew inside the loop because the captions are fixed at build time, from
        // the language loaded just before.
        const Barre b = BarreMenus::Construire(d, Disponibles({78, 74}));
        if (c.natal) { EXPECT_EQ(b.menus[0].legende, QString::fromUtf8(c.natal)); }
        EXPECT_EQ(b.menus[1].legende, QString::fromUtf8(c.transits));
    }
}

TEST(BarreMenus, InterpretationSubMenuCommandsComeFromItsList)
{
    const int attendu[] = {329, 330, 331, 332, 375, 35, 312, 311, 328};
    for (int16_t i = 0; i < 9; ++i) EXPECT_EQ(A2::CommandeMenuTxt6(i), attendu[i]);
    // Indexes just outside the nine entries, -1 and 9, give 254 instead of reading past the list.
    EXPECT_EQ(A2::CommandeMenuTxt6(-1), 254);
    EXPECT_EQ(A2::CommandeMenuTxt6(9), 254);
}

TEST(BarreMenus, TextModuleProductItemIsCaptionedAndOpensItsWindowThroughItsOwner)
{
    // Item 323 is checked through the bar's separate produitTextes entry, not through the articles
    // of Men8.
    const Disposition d = BarreMenus::LireDisposition(QStringLiteral("menu\t6\tMen8\t4969\t8\nitem\tMen8\t0\t323\n"));
    // Without the product's window: the plain caption in the interface language, a disabled item,
    // a click that does nothing.
    {
        LangueChargee us(2, QStringLiteral("US"));
        EXPECT_EQ(BarreMenus::Construire(d, Disponibles({323})).produitTextes.legende,
                  QStringLiteral("Chart Interpretation..."));
    }
    LangueChargee fr(1, QStringLiteral("FR"));
    Barre b = BarreMenus::Construire(d, Disponibles({323}));
    // Visible and active are separate: without an owner the item can still be seen but cannot be
    // chosen.
    EXPECT_TRUE(b.produitTextes.visible);
    EXPECT_FALSE(b.produitTextes.actif);
    EXPECT_EQ(b.produitTextes.legende, QStringLiteral("Interprétation des thèmes..."));
    EXPECT_EQ(b.produitTextes.raccourci, QStringLiteral("Shift+F6"));
    A2::CliquerProduitTextes();
    // With it: the owner's caption and its window on a click.
    int montres = 0;
    BarreMenus::ServicesProduitTextes.LibelleMenu = [] { return QStringLiteral("Studies..."); };
    BarreMenus::ServicesProduitTextes.Afficher = [&] { ++montres; };
    // The bar has to be built again, since the caption and the active state were taken from the
    // services at the previous build.
    b = BarreMenus::Construire(d, Disponibles({323}));
    EXPECT_TRUE(b.produitTextes.actif);
    EXPECT_EQ(b.produitTextes.legende, QStringLiteral("Studies..."));
    A2::CliquerProduitTextes();
    EXPECT_EQ(montres, 1);
    // The click service holds a reference to the local counter, so the services must be emptied
    // before this test returns.
    BarreMenus::ServicesProduitTextes = BarreMenus::ServicesProduitTextesType{};
}

TEST(BarreMenus, AnItemWhoseWorkIsNotBuiltIsShownDisabledWithItsCaption)
{
    const Disposition d = BarreMenus::LireDisposition(QStringLiteral(
        "menu\t0\tMen0\t1080\t9\nmenu\t6\tMen8\t4969\t8\nmenu\t9\tMen7\t1186\t7\n"
        "sub\tMenTxt6\tMen8\t34\t8\nsub\tMen7B\tMen7\t25\t7\n"
        "item\tMen0\t1\t10\nitem\tMen0\t2\t0\nitem\tMen0\t3\t11\nitem\tMen0\t4\t0\nitem\tMen0\t5\t12\n"
        "item\tMen8\t34\t420\nitem\tMenTxt6\t0\t329\nitem\tMenTxt6\t5\t35\n"
        "item\tMen7\t25\t534\nitem\tMen7B\t0\t338\nitem\tMen7B\t1\t531\n"));
    // All the commands used are available here, so any disabled item can only come from the
    // Construite answer below.
    Sources s = Disponibles({10, 11, 12, 420, 329, 35, 534, 338, 531});
    // 11 (a top-menu item), 35 (an interpretation sub-menu item) and 531 (a help sub-menu item)
    // wait for their part of the program.
    s.Construite = [](int32_t c) { return c != 11 && c != 35 && c != 531; };
    const Barre b = BarreMenus::Construire(d, s);
    struct Cas { const char* tableau; int16_t index; bool actif; };
    for (const Cas& c : {Cas{"Men0", 1, true}, Cas{"Men0", 3, false}, Cas{"Men0", 5, true}, Cas{"MenTxt6", 0, true},
                         Cas{"MenTxt6", 5, false}, Cas{"Men7B", 0, true}, Cas{"Men7B", 1, false}}) {
        SCOPED_TRACE(std::string(c.tableau) + " " + std::to_string(c.index));
        // MenuDe finds sub-menus by name as well as top menus, so the same check serves Men0,
        // MenTxt6 and Men7B.
        const auto* a = b.MenuDe(QLatin1String(c.tableau))->ArticleDe(c.index);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->visible);
        EXPECT_FALSE(a->legende.isEmpty());
        EXPECT_EQ(a->actif, c.actif);
    }
    // A disabled item still stands between its neighbours: both separators show.
    EXPECT_EQ(Montres(b.menus[0]), (std::vector<int>{10, 0, 11, 0, 12}));
}

}  // namespace essai_barre_menus
