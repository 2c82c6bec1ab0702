// The popup menus loaded from their catalogue into the shared model, and the routing of the
// chosen rows.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/DecoupageDate.h"
#include "shell/ClassesCommandes.h"
#include "shell/EtatDispatch.h"
#include "shell/MenusPopup.h"
#include "shell/SequenceDemarrage.h"

#include <QFile>
#include <gtest/gtest.h>

namespace essai_menus_popup {

namespace {

// Feeds small tab-separated catalogues to the parser, loads the shipped catalogue into the shared
// menu model, then clicks rows by number and watches which hook answers. Loading and clicking
// communicate through globals: the menus, CommandeCarte, CodeDemarrage and the hook tables. The
// caption tests therefore set the language, the command and the start code before they call
// ChargerMenus, and load again after a change. The routing tests replace hooks with lambdas that
// record their arguments, so the result is read from local lists and counters.
const MenusPopup::Catalogue& Livre()
{
    return MenusPopup::CatalogueLivre();
}

// Rows count from 0, and at() throws on a row the menu does not have instead of reading past the
// end. The reference points into the shared model, so it is used at once and not kept across
// another ChargerMenus.
const EntreeMenuContextuel& Ligne(MenuContextuel m, size_t i) { return Menu(m).Entrees.at(i); }

// Gives each test command 0 and start code 0 and puts the previous values back afterwards. The
// menus themselves, ModeAffichage, ServicesPalette and ServicesDispatch are not covered: a test
// that changes one of those last three restores it itself.
class MenusPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_carte = CommandeCarte;
        m_code = CodeDemarrage;
        CommandeCarte = 0;
        CodeDemarrage = 0;
    }
    void TearDown() override
    {
        CommandeCarte = m_carte;
        CodeDemarrage = m_code;
        // The hooks capture locals of the test by reference. Replacing the whole table drops them
        // before a later test could call one whose locals are gone.
        ServicesMenusPopup = ServicesMenusPopupType{};
    }
    int16_t m_carte = 0;
    int32_t m_code = 0;
};

}  // namespace

TEST_F(MenusPopupTest, ShippedCatalogueReadsWithoutErrors)
{
    QFile f(QStringLiteral(":/commandes/MenusContextuels.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList erreurs;
    const auto c = MenusPopup::LireCatalogue(QString::fromUtf8(f.readAll()), &erreurs);
    // The joined error list is printed on failure, so the output shows what the parser refused.
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    struct Cas { MenuContextuel menu; int16_t taille; };
    // A size counts rows from 0: 27 for Hlv means rows 0 to 26. The enum value of the menu is the
    // index into tailles.
    for (const Cas& x : {Cas{MenuContextuel::Hlv, 27}, Cas{MenuContextuel::Fichier, 10}, Cas{MenuContextuel::Nom, 18},
                         Cas{MenuContextuel::Fond, 45}, Cas{MenuContextuel::Pla, 27}, Cas{MenuContextuel::Gri, 17},
                         Cas{MenuContextuel::Metr, 13}, Cas{MenuContextuel::LogoTab, 4}, Cas{MenuContextuel::Div, 1}})
        EXPECT_EQ(c.tailles[static_cast<size_t>(x.menu)], x.taille);
}

TEST_F(MenusPopupTest, BrokenCatalogueLinesAreReported)
{
    QStringList erreurs;
    const auto c = MenusPopup::LireCatalogue(QStringLiteral("size\tFond\t3\n"
                                                            "row\tFond\t1\tT12\t-4\n"
                                                            "row\tFond\t3\tT12\n"           // beyond the size
                                                            "row\tFond\t2\tX12\n"           // unknown part
                                                            "row\tFond\t2\tT1\tabc\n"       // tag not a number
                                                            "row\tFond\t2\tT1\t\tcarte=5\n" // no other caption
                                                            "row\tNope\t1\tT1\n"
                                                            "size\tFond\t0\n"),
                                             &erreurs);
    // Eight lines go in. The first size line and row 1 are accepted, and the other six give one
    // error each without stopping the reading of those after them.
    EXPECT_EQ(erreurs.size(), 6) << erreurs.join(u'\n').toStdString();
    ASSERT_EQ(c.lignes.size(), 1u);
    // The tag is checked to be a number but kept as text.
    EXPECT_EQ(c.lignes[0].tag, QStringLiteral("-4"));
}

TEST_F(MenusPopupTest, RowsWithoutCaptionHideAndTitlesAreGrey)
{
    // The second pass loads over the first without any reset, so it also shows that a load undoes
    // the earlier one: row 34 of Fond loses its tag "-13" and rows 33 to 44 become hidden.
    for (const bool jeux : {true, false}) {
        SCOPED_TRACE(jeux);
        MenusPopup::ChargerMenus(Livre(), jeux);
        for (size_t i : {15u, 24u}) EXPECT_FALSE(Ligne(MenuContextuel::Fond, i).Visible) << i;
        EXPECT_FALSE(Ligne(MenuContextuel::Gri, 8).Visible);
        for (size_t i = 33; i <= 44; ++i) EXPECT_EQ(Ligne(MenuContextuel::Fond, i).Visible, jeux) << i;
        EXPECT_TRUE(Ligne(MenuContextuel::Fond, 0).Visible);
        // A title stays visible but disabled, unlike a row without caption, which is hidden.
        EXPECT_FALSE(Ligne(MenuContextuel::Fond, 0).Enabled);
        EXPECT_FALSE(Ligne(MenuContextuel::Pla, 0).Enabled);
        EXPECT_FALSE(Ligne(MenuContextuel::Gri, 0).Enabled);
        EXPECT_TRUE(Ligne(MenuContextuel::Gri, 1).Enabled);
        // Tags: the list category of a background row; none on a row without caption.
        EXPECT_EQ(Ligne(MenuContextuel::Fond, 3).Tag, QStringLiteral("-6"));
        EXPECT_EQ(Ligne(MenuContextuel::Fond, 12).Tag, QStringLiteral("-22"));
        EXPECT_TRUE(Ligne(MenuContextuel::Fond, 15).Tag.isEmpty());
        EXPECT_EQ(Ligne(MenuContextuel::Fond, 34).Tag, jeux ? QStringLiteral("-13") : QString());
        // Still 13 after the second pass: loading replaces the rows and does not append to them.
        EXPECT_EQ(Menu(MenuContextuel::Metr).Entrees.size(), 13u);
        EXPECT_EQ(DernierItemMenuDiv, -1);
        EXPECT_EQ(DernierItemMenuOutil, -1);
    }
}

TEST_F(MenusPopupTest, CaptionsAreBuiltFromTextsOfTheLanguage)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    // The expected captions below come from the same language texts, so nothing after this would
    // mean anything if they were not loaded.
    ASSERT_TRUE(langue.charge());
    MenusPopup::ChargerMenus(Livre(), true);
    EXPECT_EQ(Ligne(MenuContextuel::Hlv, 2).Caption,
              QString::fromUtf8("Tourner le Cadran avec un âge d'arc solaire (depuis le degré du cadran)"));
    EXPECT_EQ(Ligne(MenuContextuel::Hlv, 8).Caption, QString::fromUtf8("Réafficher"));
    EXPECT_EQ(Ligne(MenuContextuel::Hlv, 11).Caption,
              Ressources::TexteParametres(4116, {QStringLiteral("|1"), QStringLiteral("BMP")}));
    EXPECT_TRUE(Ligne(MenuContextuel::Fond, 0).Caption.endsWith(QStringLiteral("...")));
    EXPECT_EQ(Ligne(MenuContextuel::Pla, 7).Caption, u'&' + Ressources::Texte(3020) + QStringLiteral(" (Telmane)"));
    EXPECT_EQ(Ligne(MenuContextuel::Gri, 14).Caption, Ressources::Texte(1196));
    // The variants: the celestial map of command 299, the rich-text copy of start code 81.
    CommandeCarte = 299;
    // Row 14 of Gri, plain text 1196 under start code 0, takes its RTF caption under 81. Both
    // globals must be set before the load that follows, which builds the captions.
    CodeDemarrage = 81;
    MenusPopup::ChargerMenus(Livre(), true);
    EXPECT_EQ(Ligne(MenuContextuel::Fond, 25).Caption, Ressources::Texte(4146));
    EXPECT_EQ(Ligne(MenuContextuel::Fond, 26).Caption, Ressources::Texte(4147));
    EXPECT_EQ(Ligne(MenuContextuel::Gri, 14).Caption,
              Ressources::TexteParametres(4116, {QStringLiteral("|1"), Ressources::Texte(4118)}) +
                  QStringLiteral(" (RTF)"));
    // The spreadsheet item names the office suite's sheet under start code 395, else text 4338.
    EXPECT_EQ(Ligne(MenuContextuel::Gri, 15).Caption, QStringLiteral("Excel"));
    CodeDemarrage = 395;
    MenusPopup::ChargerMenus(Livre(), true);
    EXPECT_EQ(Ligne(MenuContextuel::Gri, 15).Caption, QStringLiteral("OpenOffice Calc"));
}

TEST_F(MenusPopupTest, BackgroundOutputRowsGoToTheChartLists)
{
    MenusPopup::ChargerMenus(Livre(), true);
    std::vector<std::pair<bool, int16_t>> appels;
    bool reponse = true;
    // Records the arguments of each request and answers with reponse, which the test can change
    // between clicks because it is captured by reference.
    ServicesMenusPopup.AfficherListe = [&](bool montrer, int16_t rang) {
        appels.emplace_back(montrer, rang);
        return reponse;
    };
    int couronnes = 0;
    ServicesMenusPopup.DessinerCouronneZodiaque = [&] { ++couronnes; };
    // Saved by hand because the fixture does not restore the display mode; mode 7 set further down
    // would otherwise reach later tests.
    const int16_t mode = ModeAffichage;
    ModeAffichage = 0;
    CouronneZodiaque = 0;
    for (int16_t rang : {int16_t{0}, int16_t{18}, int16_t{29}, int16_t{40}}) {
        appels.clear();
        MenusPopup::Cliquer(MenuContextuel::Fond, rang);
        ASSERT_EQ(appels.size(), 1u) << rang;
        EXPECT_TRUE(appels[0].first);
        EXPECT_EQ(appels[0].second, rang);
        EXPECT_EQ(CouronneZodiaque, rang);
        EXPECT_FALSE(ActionFondEnCours);
    }
    // One drawing per click, row 0 included, although its crown number 0 equals the starting
    // value.
    EXPECT_EQ(couronnes, 4);
    // The mandala's celestial rows list instead of redrawing.
    CommandeCarte = 409;
    appels.clear();
    MenusPopup::Cliquer(MenuContextuel::Fond, 26);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].second, 26);
    // Printing (mode 7) shows no crown.
    reponse = true;
    ModeAffichage = 7;
    CouronneZodiaque = 0;
    MenusPopup::Cliquer(MenuContextuel::Fond, 28);
    EXPECT_EQ(CouronneZodiaque, 0);
    // Four drawings from the loop and one from row 26 make 5; the click in mode 7 adds none and
    // leaves CouronneZodiaque at 0 instead of 28.
    EXPECT_EQ(couronnes, 5);
    ModeAffichage = mode;
}

TEST_F(MenusPopupTest, RowsOfOtherSubsystemsReachTheirHooks)
{
    std::vector<std::pair<MenuContextuel, int16_t>> recus;
    // One recorder serves the three hooks, so the test checks that the clicks arrive with their
    // menu and row, not which of the three hooks took them.
    auto noter = [&](MenuContextuel m, int16_t r) { recus.emplace_back(m, r); };
    ServicesMenusPopup.ActionUranien = noter;
    ServicesMenusPopup.ActionPanneau = noter;
    ServicesMenusPopup.ActionSaisie = noter;
    for (auto m : {MenuContextuel::Hlv, MenuContextuel::Div, MenuContextuel::Metr, MenuContextuel::Rosace,
                   MenuContextuel::LogoCart, MenuContextuel::LogoTab, MenuContextuel::Fichier, MenuContextuel::Pay,
                   MenuContextuel::Vil})
        MenusPopup::Cliquer(m, 3);
    ASSERT_EQ(recus.size(), 9u);
    EXPECT_EQ(recus[0].first, MenuContextuel::Hlv);
    EXPECT_EQ(recus[8].first, MenuContextuel::Vil);
    for (const auto& r : recus) EXPECT_EQ(r.second, 3);
    // The name menu fills the entry form while the form is shown.
    recus.clear();
    ServicesMenusPopup.SaisieVisible = [] { return true; };
    // The menu's own tag lives in the shared model, which the fixture does not reset, so it is
    // emptied before the click.
    Menu(MenuContextuel::Nom).Tag.clear();
    MenusPopup::Cliquer(MenuContextuel::Nom, 9);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].first, MenuContextuel::Nom);
}

TEST_F(MenusPopupTest, AFailedPlainTextCopyIsReported)
{
    QStringList boites;
    // Stands in for the message box: it stores the text and answers Ok at once, so no window waits
    // for a user.
    Messages::Installer([&](const QString& t, const QString&, Messages::Boutons) {
        boites << t;
        return Messages::Reponse::Ok;
    });
    ServicesMenusPopup.CopierTexteActif = [](QString& erreur) {
        erreur = QStringLiteral("no clipboard");
        return false;
    };
    MenusPopup::Cliquer(MenuContextuel::Txt, 0);
    // Removed before the check because the handler refers to the local list boites.
    Messages::Installer(nullptr);
    EXPECT_EQ(boites, QStringList{QStringLiteral("PMT no clipboard")});
}

TEST_F(MenusPopupTest, APaletteValueFillsTheDateComponentsForThePalette)
{
    auto& e = Menu(MenuContextuel::Outil).Entrees;
    // Four blank rows replace whatever the menu held. The value comes from the caption of the
    // clicked row: row 2 gives 1987 and row 3 gives -12, sign included.
    e.assign(4, EntreeMenuContextuel{});
    e[2].Caption = QStringLiteral("1987");
    e[3].Caption = QStringLiteral("-12");
    int appliques = 0;
    std::array<int16_t, 11> vus{};
    ServicesPalette.AppliquerTamponPalette = [&] {
        ++appliques;
        // Copied inside the hook, so the checks see the components as they stand when the palette
        // is applied.
        vus = ComposantesSaisie;
        return true;
    };
    ServicesMenusPopup.ActionSaisie = [](MenuContextuel, int16_t) { FAIL() << "the palette is not the entry form"; };
    // Filling with 5 makes leftovers visible: components 1 to 10 must all be overwritten with
    // kComposanteAbsente.
    ComposantesSaisie.fill(5);
    MenusPopup::Cliquer(MenuContextuel::Outil, 2);
    EXPECT_EQ(appliques, 1);
    EXPECT_EQ(vus[0], 1987);
    for (size_t i = 1; i < vus.size(); ++i) EXPECT_EQ(vus[i], kComposanteAbsente) << i;
    MenusPopup::Cliquer(MenuContextuel::Outil, 3);
    EXPECT_EQ(vus[0], -12);
    // TearDown does not clear ServicesPalette, and this lambda refers to locals of the test.
    ServicesPalette.AppliquerTamponPalette = nullptr;
}

TEST_F(MenusPopupTest, RowCommandLinesNameARowOfTheMenuAndACommand)
{
    QStringList erreurs;
    const auto c = MenusPopup::LireCatalogue(QStringLiteral("size\tPla\t27\n"
                                                            "command\tPla\t12\t57\n"
                                                            "command\tPla\t14\t378\t2\n"
                                                            "command\tPla\t27\t57\n"     // beyond the size
                                                            "command\tPla\t3\t0\n"       // no command 0
                                                            "command\tPla\t3\t1000\n"    // beyond the commands
                                                            "command\tPla\t3\t93\t6\n"   // no object kind 6
                                                            "command\tPla\t3\n"),        // no command
                                             &erreurs);
    // Seven command lines go in and two are kept. With size 27 the last row is 26, so row 27 is
    // refused.
    EXPECT_EQ(erreurs.size(), 5) << erreurs.join(u'\n').toStdString();
    ASSERT_EQ(c.commandes.size(), 2u);
    EXPECT_EQ(c.commandes[0].rang, 12);
    EXPECT_EQ(c.commandes[0].commande, 57);
    // The object column is optional: left out, it reads as -1, which stands for any clicked
    // object.
    EXPECT_EQ(c.commandes[0].objet, -1);
    EXPECT_EQ(c.commandes[1].objet, 2);
}

TEST_F(MenusPopupTest, ARowWhoseCommandWaitsIsRefusedWithABeepAndTheOthersAct)
{
    // The shipped rows whose command waits for a part not built yet (for any clicked object).
    const MenusPopup::CommandeRang* attente = nullptr;
    // No break, so the last matching row is kept. The pointer refers to an element of the shipped
    // catalogue, not to a copy.
    for (const auto& c : Livre().commandes)
        if (c.menu == MenuContextuel::Pla && c.objet < 0 && !AS::EstCommandeConstruite(c.commande)) attente = &c;
    // Once no command waits there is nothing to refuse, and attente would be null in the lines
    // below.
    if (!attente) GTEST_SKIP() << "every command of the point menu's rows is built";
    MenusPopup::ChargerMenus(Livre(), true);
    EXPECT_FALSE(MenusPopup::RangConstruit(MenuContextuel::Pla, attente->rang));
    std::vector<int16_t> actions;
    ServicesMenusPopup.ActionPoint = [&](int16_t rang) { actions.push_back(rang); };
    int bips = 0;
    const auto bip = ServicesDispatch.Bip;
    ServicesDispatch.Bip = [&] { ++bips; };
    MenusPopup::Cliquer(MenuContextuel::Pla, attente->rang);
    EXPECT_EQ(bips, 1);
    // The refusal comes before the action hook: the click beeps once and ActionPoint is not
    // called.
    EXPECT_TRUE(actions.empty());
    // Row 26, the contextual information of the item, has no command of its own: it acts.
    EXPECT_TRUE(MenusPopup::RangConstruit(MenuContextuel::Pla, 26));
    MenusPopup::Cliquer(MenuContextuel::Pla, 26);
    EXPECT_EQ(actions, std::vector<int16_t>{26});
    EXPECT_EQ(bips, 1);
    // The beep hook belongs to ServicesDispatch, outside the fixture's reset, and the replacement
    // counts into a local.
    ServicesDispatch.Bip = bip;
}

}  // namespace essai_menus_popup
