// The panel models: generation of the function screen in modes 5 to 8 from a small menu tree,
// the automatic button, drops, repacking and sorting, the refresh of captions after a change of
// language, the launch modes, and the chart bars' grid, generation and slots.
#include "panels/Couleurs.h"
#include "panels/Listes.h"
#include "panels/Panneau.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace essai_panneaux {

using namespace Metro;

// A small main window: the File menu (group 9), the Natal menu (group 1), the Options menu (group
// 6, -1 here as "Men" would be), a separator and an excluded command (27 quit).
std::vector<ArticleMenuPanneau> Menus()
{
    // The order of the rows matters: in modes 5 and 6 the buttons are expected in this order after
    // the help button. Command 463 sits under "Men", which gives no menu group, so those modes
    // drop it, while modes 7 and 8 still accept it because a menu carries it.
    return {{QStringLiteral("Men0"), 27, QStringLiteral("&Quitter")},
            {QStringLiteral("Men0"), 417, QStringLiteral("Astuces")},
            {QStringLiteral("Men0"), 0, QStringLiteral("-")},
            {QStringLiteral("Men1"), 78, QStringLiteral("Thème &Natal")},
            {QStringLiteral("Men1"), 74, QStringLiteral("Transits")},
            {QStringLiteral("Men1"), 999, QStringLiteral("Unavailable")},
            {QStringLiteral("Men"), 463, QStringLiteral("No group")},
            {QStringLiteral("Men3"), 106, QStringLiteral("Recherche R&&D")}};
}

// Stands in for the services the panel models ask of the program. A test passes the commands that
// must count as unable to run; the default set makes 999, which is in the menus, one of them.
SourcesPanneau Sources(std::set<int32_t> indisponibles = {999})
{
    SourcesPanneau s;
    // The set is captured by copy because the parameter is gone once Sources returns, while the
    // model keeps calling the lambda. Command 0 and negative numbers are refused whatever the set
    // holds.
    s.Disponible = [indisponibles](int32_t c) { return c > 0 && !indisponibles.count(c); };
    s.Articles = [] { return Menus(); };
    // Text 5051 is the caption expected on the help button 575 after a language change; the other
    // numbers give a recognisable "T" text.
    s.Texte = [](int32_t n) {
        return n == 5051 ? QStringLiteral("Aide sur les boutons") : QStringLiteral("T%1").arg(n);
    };
    // A constant draw makes the random colour modes 5 and 7 predictable, so their tiles can be
    // compared with one palette entry.
    s.Hasard = [] { return 0.5; };   // palette index 4
    s.LegendeBarre = [](int32_t c) { return QStringLiteral("B%1|bar %1").arg(c); };
    // These two option sets count as named, which is what lets a bar give them a button even when
    // OffertBarre refuses them.
    s.JeuOptionsNomme = [](int32_t c) { return c == 269 || c == 901; };
    return s;
}

// Each test gets a fresh fixture, hence an empty temporary folder of its own. Passes of a loop
// inside one test share that folder, so such a loop must delete or rewrite the button file itself.
class PanneauEssai : public ::testing::Test {
protected:
    QString Chemin(const QString& nom = QStringLiteral("BoutonsMenu.Dat")) const {
        return m_dossier.path() + u'/' + nom;
    }
    // Loads whatever the test has put on disk and hands the file to the model. The mode is set
    // here, before the caller runs Construire, because the build depends on it.
    EcranFonctions Ecran(int16_t mode, SourcesPanneau s = Sources())
    {
        FichierBoutons f(Chemin(), Grille::Ecran());
        // The result is ignored on purpose: several tests start with no file, and the model must
        // then begin with an empty one.
        f.Charger();
        EcranFonctions e(std::move(f), std::move(s));
        e.mode = mode;
        return e;
    }
    // Lists the commands in tile order, which is the order of building and not necessarily that of
    // the places.
    static std::vector<int16_t> Commandes(const Panneau& p)
    {
        std::vector<int16_t> r;
        for (const Tuile& t : p.Tuiles()) r.push_back(t.commande);
        return r;
    }
    QTemporaryDir m_dossier;
};

TEST_F(PanneauEssai, ModesFiveAndSixTakeTheHelpButtonThenEveryMenuCommand)
{
    for (int16_t mode : {int16_t(5), int16_t(6)}) {
        SCOPED_TRACE(mode);
        // Without this, the second mode would load the buttons saved by the first and would not
        // generate its own, so its colours would be those of the other mode.
        QFile::remove(Chemin());
        EcranFonctions e = Ecran(mode);
        e.Construire();
        // Quit is excluded, 999 cannot run, "Men" gives no button, the separator none.
        EXPECT_EQ(Commandes(e), (std::vector<int16_t>{575, 417, 78, 74, 106}));
        EXPECT_EQ(e.Tuiles()[2].legende.trimmed(), QStringLiteral("Thème Natal"));
        // A doubled ampersand is a literal one and stays once, while the single one of "Thème
        // &Natal" is an accelerator mark and goes.
        EXPECT_EQ(e.Tuiles()[4].legende.trimmed(), QStringLiteral("Recherche R&D"));
        EXPECT_EQ(e.Tuiles()[1].place, (Place{0, 1}));
        // Fixed colours: the menu group's palette colour (files 9, natal 5, transits 2); random: 4.
        const int32_t natal = mode == 6 ? GetCouleurPalette(5) : GetCouleurPalette(4);
        EXPECT_EQ(e.Tuiles()[2].couleurFond, natal);
        EXPECT_EQ(e.Tuiles()[0].couleurFond, mode == 6 ? GetCouleurPalette(0) : GetCouleurPalette(4));
        EXPECT_EQ(e.Tuiles()[2].couleurTexte, kBlanc);
        // The records are on disk.
        FichierBoutons f(Chemin(), Grille::Ecran());
        // A second file object is loaded from disk, so the check covers what Construire saved and
        // not what the model holds in memory.
        ASSERT_TRUE(f.Charger());
        EXPECT_EQ(f.LirePlace({0, 2}).commande, 78);
    }
}

// The default list sets the order and the menus act as a filter: 323 comes third in that list but
// no menu here carries it, so it gets no tile.
TEST_F(PanneauEssai, ModesSevenAndEightTakeTheInternalListsCommandsThatAMenuCarries)
{
    for (int16_t mode : {int16_t(7), int16_t(8)}) {
        SCOPED_TRACE(mode);
        QFile::remove(Chemin());
        EcranFonctions e = Ecran(mode);
        e.Construire();
        // The internal order: 575, then 463 (group 1 of the list), 78, 106, 74 (group 2), 417.
        EXPECT_EQ(Commandes(e), (std::vector<int16_t>{575, 463, 78, 106, 74, 417}));
        // Tile 3 is command 106. The even modes, 6 and 8, use fixed colours; the odd ones, 5 and
        // 7, take the draw of 0.5.
        EXPECT_EQ(e.Tuiles()[3].couleurFond, mode == 8 ? GetCouleurPalette(2) : GetCouleurPalette(4));
    }
}

TEST_F(PanneauEssai, GeneratedColumnsWrapAtThePictureHeight)
{
    EcranFonctions e = Ecran(5);
    // 7000 twips: rows 0 to 6 fit (LignesMaxEcran 7 by the rounding, the column wraps at top 5500).
    e.ChangerHauteur(7000);
    // LignesMax is the index of a last row, not a count. With the sizes used in the drops test,
    // (7000 - 1400) / 850 is about 6.6, which rounds to 7, yet the generation already leaves the
    // column after row 6.
    EXPECT_EQ(e.LignesMax(), 7);
    EXPECT_EQ(e.PositionSuivante({0, 5}), (Place{0, 6}));
    EXPECT_EQ(e.PositionSuivante({0, 6}), (Place{1, 0}));
    // A high window still holds at most 12 buttons a column.
    e.ChangerHauteur(20000);
    // Index 11 means rows 0 to 11, the twelve buttons of a full column.
    EXPECT_EQ(e.LignesMax(), 11);
    EXPECT_EQ(e.PositionSuivante({2, 11}), (Place{3, 0}));
}

TEST_F(PanneauEssai, ANearlyEmptyFileKeepsItsButtonsStoredWhenGeneratedFromTheMenus)
{
    // Modes 5 and 6 generate after the two buttons and keep them stored; modes 7 and 8 start a new
    // file from the internal list: the two stay on the screen until the next build, no longer
    // stored, and their commands get generated buttons of their own.
    struct Cas {
        int16_t mode;
        std::vector<int16_t> ecran;
        int32_t place0, place2;   // the commands stored at places (0, 0) and (0, 2); 0 free
    };
    // In modes 5 and 6 the commands 74 and 417 are already stored, so the menus add only 575, 78
    // and 106. In modes 7 and 8 both appear twice: the old tiles, then the generated ones. The
    // generated buttons still start at (0, 2), after the two old tiles, which leaves (0, 0) free
    // in the new file.
    const Cas cas[] = {
        {5, {74, 417, 575, 78, 106}, 74, 575},
        {6, {74, 417, 575, 78, 106}, 74, 575},
        {7, {74, 417, 575, 463, 78, 106, 74, 417}, 0, 575},
        {8, {74, 417, 575, 463, 78, 106, 74, 417}, 0, 575},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        {
            FichierBoutons f(Chemin(), Grille::Ecran());
            // Every pass starts from the same two buttons, whatever the previous mode saved under
            // this name.
            f.Vider();
            f.EcrirePlace({0, 0}, BoutonMetro::Bouton(74, kBlanc, 1, QStringLiteral("Mes transits")));
            f.EcrirePlace({0, 1}, BoutonMetro::Bouton(417, kBlanc, 2, QStringLiteral("Mes astuces")));
            ASSERT_TRUE(f.Enregistrer());
        }
        EcranFonctions e = Ecran(c.mode);
        e.Construire();
        EXPECT_EQ(Commandes(e), c.ecran);
        FichierBoutons f(Chemin(), Grille::Ecran());
        ASSERT_TRUE(f.Charger());
        EXPECT_EQ(f.LirePlace({0, 0}).commande, c.place0);
        // The caption proves that the user's own record survived; a button generated from the menu
        // would read "Transits".
        if (c.place0 == 74) { EXPECT_EQ(f.LirePlace({0, 0}).legende.trimmed(), QStringLiteral("Mes transits")); }
        EXPECT_EQ(f.LirePlace({0, 2}).commande, c.place2);
        // Command 417 is stored in all four modes, but as the old record in 5 and 6 and as a
        // generated one in 7 and 8, so only its presence is checked.
        EXPECT_EQ(f.ChercherCommande(417) >= 0, true);
    }
}

TEST_F(PanneauEssai, ALanguageChangeRecaptionsTheButtonsFromTheHelpButtonOn)
{
    {
        FichierBoutons f(Chemin(), Grille::Ecran());
        f.EcrirePlace({0, 0}, BoutonMetro::Bouton(74, kBlanc, 1, QStringLiteral("Transits (old)")));
        // The stored help caption differs from text 5051 of Sources, which makes this look like a
        // file saved in another language. The button before it, at (0, 0), must keep its caption.
        f.EcrirePlace({0, 1}, BoutonMetro::Bouton(575, kBlanc, 1, QStringLiteral("Help on the buttons")));
        f.EcrirePlace({0, 2}, BoutonMetro::Bouton(78, kBlanc, 1, QStringLiteral("Natal Chart")));
        f.EcrirePlace({0, 3}, BoutonMetro::Bouton(323, kBlanc, 1, QStringLiteral("Kept: no menu carries it")));
        ASSERT_TRUE(f.Enregistrer());
    }
    EcranFonctions e = Ecran(7);
    e.Construire();
    // Four stored buttons are enough to prevent generation, unlike the two of the previous test,
    // so the tiles are exactly the records.
    ASSERT_EQ(e.Tuiles().size(), 4u);
    EXPECT_EQ(e.Tuiles()[0].legende.trimmed(), QStringLiteral("Transits (old)"));
    EXPECT_EQ(e.Tuiles()[1].legende.trimmed(), QStringLiteral("Aide sur les boutons"));
    EXPECT_EQ(e.Tuiles()[2].legende.trimmed(), QStringLiteral("Thème Natal"));
    // The new captions must reach the disk as well as the tiles. Command 323 keeps its old one,
    // since no menu supplies a replacement.
    FichierBoutons f(Chemin(), Grille::Ecran());
    ASSERT_TRUE(f.Charger());
    EXPECT_EQ(f.LirePlace({0, 2}).legende.trimmed(), QStringLiteral("Thème Natal"));
    EXPECT_EQ(f.LirePlace({0, 3}).legende.trimmed(), QStringLiteral("Kept: no menu carries it"));
}

TEST_F(PanneauEssai, TheAutomaticButtonGoesToTheFirstFreePlaceOnce)
{
    EcranFonctions e = Ecran(5);
    e.Construire();
    // Supprimer takes a tile index, not a place. Removing this tile opens a gap in the middle of
    // the column for the next button to fill.
    ASSERT_TRUE(e.Supprimer(1));   // 417 at (0, 1)
    EXPECT_TRUE(e.AjouterCommande(33, QStringLiteral("&Composite"), -1));
    // The new tile goes to the end of the list although its place is the second of the column, so
    // code must not take the tile order for the screen order.
    EXPECT_EQ(e.Tuiles().back().place, (Place{0, 1}));
    EXPECT_EQ(e.Tuiles().back().legende.trimmed(), QStringLiteral("Composite"));
    // A command that already has a button is refused, here with the same caption once the
    // accelerator mark is removed.
    EXPECT_FALSE(e.AjouterCommande(33, QStringLiteral("Composite"), -1));
}

// Drops: (file before as command per place of column 0; the dragged place; the target) -> after.
struct CasDepot {
    const char* nom;
    std::vector<int16_t> avant;     // rows 0.. of column 0 (0 free)
    int depuis;
    Place vers;
    std::vector<int16_t> apres;     // rows 0.. of column 0
    int16_t colonne1 = 0;           // row 0 of column 1 after
};

TEST_F(PanneauEssai, DropsTakeThePlaceAndShiftTheFollowingButtons)
{
    // Third case: 13 leaves row 3 for row 1, 11 moves to row 2 and 12 to row 3, just freed, so 15
    // stays. Fourth case: the shift only goes down, so the freed row 0 stays empty and 13 spills
    // to column 1. Each case stores at least three buttons, because a file with two would have
    // more generated by Construire.
    const std::vector<CasDepot> cas{
        {"own place", {10, 11, 12}, 1, {0, 1}, {10, 11, 12}},
        {"empty place", {10, 11, 12, 0, 0}, 0, {0, 4}, {0, 11, 12, 0, 10}},
        {"taken place shifts up to the first free one", {10, 11, 12, 13, 0, 15}, 3, {0, 1}, {10, 13, 11, 12, 0, 15}},
        {"a full column spills into a new one", {10, 11, 12, 13}, 0, {0, 1}, {0, 10, 11, 12}, 13},
        {"two buttons of one command: the dragged one moves", {20, 21, 20, 0}, 2, {0, 0}, {20, 20, 21, 0}},
    };
    for (const CasDepot& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(Chemin());
        FichierBoutons f(Chemin(), Grille::Ecran());
        // A zero leaves the place free. The row number also goes into the record as a colour,
        // which tells apart two buttons of the same command.
        for (size_t l = 0; l < c.avant.size(); ++l)
            if (c.avant[l])
                f.EcrirePlace({0, int32_t(l)},
                              BoutonMetro::Bouton(c.avant[l], kBlanc, int32_t(l), QStringLiteral("B%1").arg(l)));
        f.Enregistrer();
        EcranFonctions e = Ecran(5);
        // The height is made to fit the case: four rows give 3 * 850 + 1400 = 3950 twips, so a
        // column of four buttons is full and must spill into the next.
        e.ChangerHauteur(float(c.avant.size() - 1) * 850 + 1400);   // rows 0 .. n-1 show
        e.Fichier().derniereColonne = 0;
        e.Construire();
        const int i = e.IndexA({0, c.depuis});
        ASSERT_GE(i, 0);
        // Read before the drop, to recognise afterwards the record that was dragged. In the last
        // case the command alone would not do, as 20 is there twice.
        const int32_t couleur = e.Tuiles()[size_t(i)].couleurFond;
        ASSERT_TRUE(e.Deposer(i, c.vers));
        FichierBoutons g(Chemin(), Grille::Ecran());
        ASSERT_TRUE(g.Charger());
        for (size_t l = 0; l < c.apres.size(); ++l)
            EXPECT_EQ(g.LirePlace({0, int32_t(l)}).commande, c.apres[l]) << "row " << l;
        EXPECT_EQ(g.LirePlace({1, 0}).commande, c.colonne1);
        // The dragged button keeps its own record (its colour), found by its place.
        EXPECT_EQ(g.LirePlace(c.vers).couleurFond, couleur);
        // The index still names the dragged tile: a drop changes places and leaves this tile where
        // it was in the list.
        EXPECT_EQ(e.Tuiles()[size_t(i)].place, c.vers);
        // Screen and file must agree after a drop, for the shifted buttons as well as the dragged
        // one.
        for (const Tuile& t : e.Tuiles()) EXPECT_EQ(g.LirePlace(t.place).commande, t.commande);
    }
}

TEST_F(PanneauEssai, RepackAndSortKeepRecordsOfCommandsThatCannotRunNow)
{
    {
        FichierBoutons f(Chemin(), Grille::Ecran());
        f.EcrirePlace({0, 0}, BoutonMetro::Bouton(74, kBlanc, 1, QStringLiteral("transits")));
        f.EcrirePlace({0, 3}, BoutonMetro::Bouton(999, kBlanc, 1, QStringLiteral("Zodiac (not built)")));
        f.EcrirePlace({2, 5}, BoutonMetro::Bouton(78, kBlanc, 1, QStringLiteral("Natal")));
        f.EcrirePlace({4, 0}, BoutonMetro::Bouton(417, kBlanc, 1, QStringLiteral("Édition")));
        f.EcrirePlace({5, 0}, BoutonMetro::Bouton(106, kBlanc, 1, QStringLiteral("zodiaque")));
        ASSERT_TRUE(f.Enregistrer());
    }
    EcranFonctions e = Ecran(7);
    e.Construire();
    // Five records but four tiles: 999 cannot run, so it is stored without being shown.
    EXPECT_EQ(e.Tuiles().size(), 4u);
    e.Disposer(false);
    FichierBoutons f(Chemin(), Grille::Ecran());
    ASSERT_TRUE(f.Charger());
    std::vector<int32_t> ordre;
    for (int l = 0; l < 5; ++l) ordre.push_back(f.LirePlace({0, l}).commande);
    // Repacking reads the columns from left to right and each from top to bottom, then closes the
    // gaps. The hidden 999 keeps its rank between 74 and 78 and takes up a place.
    EXPECT_EQ(ordre, (std::vector<int32_t>{74, 999, 78, 417, 106}));
    // Sorting by character code: upper case before lower case, "É" after "z".
    e.Disposer(true);
    // The model writes through its own file object, so this one must load again to see the sorted
    // records.
    ASSERT_TRUE(f.Charger());
    ordre.clear();
    for (int l = 0; l < 5; ++l) ordre.push_back(f.LirePlace({0, l}).commande);
    // The captions in order are "Natal", "Zodiac (not built)", "transits", "zodiaque" and
    // "Édition". The hidden record is sorted with the others.
    EXPECT_EQ(ordre, (std::vector<int32_t>{78, 999, 74, 106, 417}));
    EXPECT_EQ(Commandes(e), (std::vector<int16_t>{78, 74, 106, 417}));
}

TEST(ModesLancement, ModifiersOverrideTheSettingOfAPlainClick)
{
    struct Cas {
        bool maj, ctrl;
        const char* reglage;
        int16_t mode;
    };
    // Without a modifier the setting is cut to a whole number, so "2.4" gives 2, and anything
    // outside 1 to 3 gives 3. With a modifier the setting is ignored: maj alone gives 2, ctrl
    // alone 1, both 3. The huge values and "nan" need a range check before the conversion, since
    // converting a floating value that no int can hold is undefined in C++.
    for (const Cas& c : {Cas{false, false, "", 3}, Cas{false, false, "1", 1}, Cas{false, false, "2", 2},
                         Cas{false, false, "2.4", 2}, Cas{false, false, "0", 3}, Cas{false, false, "4", 3},
                         Cas{false, false, "x", 3}, Cas{true, true, "1", 3}, Cas{true, false, "1", 2},
                         Cas{false, true, "3", 1},
                         // Numbers no int holds, from an options file edited by hand.
                         Cas{false, false, "1e300", 3}, Cas{false, false, "-1e300", 3}, Cas{false, false, "nan", 3},
                         Cas{false, false, "inf", 3}}) {
        SCOPED_TRACE(c.reglage);
        EXPECT_EQ(ModeLancement(c.maj, c.ctrl, QString::fromLatin1(c.reglage)), c.mode);
    }
}

TEST(PlaceGlissee, TheColumnGoesUpPastSevenTenthsAndStaysOnTheGrid)
{
    const Grille g = Grille::Ecran();
    // Columns are 2600 twips apart, so 0.69 of a column is 1794 twips past the left edge and stays
    // in column 2, while 0.71 is 1846 and goes to column 3.
    EXPECT_EQ(PlaceGlissee(g, g.Gauche(2) + 0.69f * 2600, g.Haut(1), 11).colonne, 2);
    EXPECT_EQ(PlaceGlissee(g, g.Gauche(2) + 0.71f * 2600, g.Haut(1), 11).colonne, 3);
    // Far outside the grid the place is clamped: column -1 and row 0 on this side, column 99 and
    // the last row passed as argument on the other.
    EXPECT_EQ(PlaceGlissee(g, -90000, -5000, 11), (Place{-1, 0}));
    EXPECT_EQ(PlaceGlissee(g, 900000, 90000, 6), (Place{99, 6}));
}

// The result is the shift to add to the current offset, not the new offset. From -70000 a drag of
// -50000 asks for -100000, but only -8300 is left before the limit of -78300.
TEST(DecalageDefilement, EveryUsedColumnCanBeReachedAndTheRightEdgeStops)
{
    // Twice the drag.
    EXPECT_FLOAT_EQ(DecalageDefilement(0, -1000, 30), -2000);
    // Column 30 of a 1024-pixel screen: its left edge (78,300 twips) can be brought to the left.
    EXPECT_FLOAT_EQ(DecalageDefilement(-70000, -50000, 30), -8300);
    // The drag asks for 10000, but the offset stops at 2600, so from 2000 only 600 remains.
    EXPECT_FLOAT_EQ(DecalageDefilement(2000, 5000, 30), 600);
}

TEST(SansAccelerateurs, ADoubledAmpersandStaysOnce)
{
    EXPECT_EQ(SansAccelerateurs(QStringLiteral("Thème &Natal")), QStringLiteral("Thème Natal"));
    EXPECT_EQ(SansAccelerateurs(QStringLiteral("R&&D &x")), QStringLiteral("R&D x"));
}

// ---- Chart bars ----

TEST(GrilleBarre, A9000By6000WindowHasFiveColumnsAndTenRows)
{
    const GrilleBarreCarte g = CalculerGrilleBarre(9000, 6000, 60);
    // Both fields hold the last index, hence 4 for five columns and 9 for ten rows.
    EXPECT_EQ(g.colonnes, 4);
    EXPECT_EQ(g.lignes, 9);
    EXPECT_FLOAT_EQ(g.marge, 560);
    // Narrow: the margin never goes below 250 plus the frame.
    const GrilleBarreCarte n = CalculerGrilleBarre(3000, 3000, 0);
    EXPECT_EQ(n.colonnes, 0);
    EXPECT_FLOAT_EQ(n.marge, 700);
    EXPECT_EQ(LignesMaxBarre(6000), 9);
    // However high the window, a bar stops at row 22, that is 23 rows.
    EXPECT_EQ(LignesMaxBarre(30000), 22);
}

// Adds a bar for command 78 to the same temporary folder, with a file name of its own so that it
// does not meet the function screen's records.
class BarreEssai : public PanneauEssai {
protected:
    BarreCarte Barre(float largeur, float hauteur, SourcesPanneau s = Sources())
    {
        FichierBoutons f(Chemin(QStringLiteral("Boutons78.Dat")), Grille::Barre(0));
        f.Charger();
        BarreCarte b(std::move(f), std::move(s), 78);
        // The grid and the row limit must be set before Construire, which chooses its places from
        // them.
        b.ChangerGrille(CalculerGrilleBarre(largeur, hauteur, 0), LignesMaxBarre(hauteur));
        return b;
    }
};

// The middle column, and the two top and two bottom rows of the others, stay free for the chart.
// Four columns of six rows make 24 places.
TEST_F(BarreEssai, AGeneratedBarFillsTheFourEdgeColumnsFromRowTwo)
{
    BarreCarte b = Barre(9000, 6000);
    b.Construire();
    // Columns 0, 1, 3 and 4, rows 2 to 7: 24 buttons.
    ASSERT_EQ(b.Tuiles().size(), 24u);
    std::set<int32_t> colonnes;
    for (const Tuile& t : b.Tuiles()) {
        colonnes.insert(t.place.colonne);
        EXPECT_GE(t.place.ligne, 2);
        EXPECT_LE(t.place.ligne, 7);
    }
    EXPECT_EQ(colonnes, (std::set<int32_t>{0, 1, 3, 4}));
    // The list order, without the commands a bar never gets (128 ...) and with its captions.
    EXPECT_EQ(b.Tuiles()[0].commande, 575);
    EXPECT_EQ(b.Tuiles()[0].place, (Place{0, 2}));
    EXPECT_EQ(b.Tuiles()[0].legende.trimmed(), QStringLiteral("B575|bar 575"));
    // Rows 2 to 7 take six buttons, so the seventh opens the next column, again at row 2.
    EXPECT_EQ(b.Tuiles()[6].place, (Place{1, 2}));
}

TEST_F(BarreEssai, AGeneratedBarGivesButtonsOnlyToTheCommandsOfferedForTheChart)
{
    // Commands that can run but are not offered for the chart shown (here 440, 251, 39) get no
    // button, and the next ones of the list take their places; the option sets go by their names.
    SourcesPanneau s = Sources();
    // 269 and 901 are refused here too, yet they must appear in the large bar below, because
    // JeuOptionsNomme accepts them and its answer decides for option sets.
    s.OffertBarre = [](int32_t c) { return c != 440 && c != 251 && c != 39 && c != 269 && c != 901; };
    BarreCarte b = Barre(9000, 6000, s);
    b.Construire();
    std::vector<int16_t> premiers;
    for (size_t i = 0; i < 5 && i < b.Tuiles().size(); ++i) premiers.push_back(b.Tuiles()[i].commande);
    EXPECT_EQ(premiers, (std::vector<int16_t>{575, 102, 119, 597, 175}));
    for (const Tuile& t : b.Tuiles()) EXPECT_TRUE(t.commande != 440 && t.commande != 251 && t.commande != 39);
    // The second bar must start without a file; otherwise it could load the buttons of the first
    // instead of generating the full list.
    QFile::remove(Chemin(QStringLiteral("Boutons78.Dat")));
    BarreCarte tous = Barre(16000, 12500, s);   // 4 columns of 19 rows: room for the whole list
    tous.Construire();
    bool jeu269 = false, jeu901 = false;
    for (const Tuile& t : tous.Tuiles()) {
        jeu269 = jeu269 || t.commande == 269;
        jeu901 = jeu901 || t.commande == 901;
    }
    EXPECT_TRUE(jeu269);
    EXPECT_TRUE(jeu901);
}

// The main check is that Construire returns at all when the window has few usable places or none.
// A bar without tiles passes too.
TEST_F(BarreEssai, NarrowAndLowWindowsEndTheGenerationWithoutALoop)
{
    for (auto [w, h] : {std::pair{3000.0f, 6000.0f}, std::pair{6000.0f, 3000.0f}, std::pair{800.0f, 800.0f}}) {
        SCOPED_TRACE(w);
        QFile::remove(Chemin(QStringLiteral("Boutons78.Dat")));
        BarreCarte b = Barre(w, h);
        b.Construire();
        for (const Tuile& t : b.Tuiles()) EXPECT_TRUE(b.PlaceValide(t.place, true));
        // The bound is four edge columns of at most 23 rows.
        EXPECT_LE(b.Tuiles().size(), 4u * 23u);
    }
}

TEST_F(BarreEssai, CornerBlocksTakeOnlyButtonsAlreadyThere)
{
    BarreCarte b = Barre(9000, 6000);
    EXPECT_TRUE(b.PlaceValide({2, 0}, true));
    EXPECT_TRUE(b.PlaceValide({0, 3}, true));
    EXPECT_FALSE(b.PlaceValide({0, 0}, true));
    // With the same place, the flag makes the difference below: false accepts a corner that
    // already holds a stored button, true refuses it even then. While the corner is empty, false
    // refuses it as well.
    EXPECT_FALSE(b.PlaceValide({4, 8}, false));
    b.Fichier().EcrirePlace({4, 8}, BoutonMetro::Bouton(56, 0, 0, QStringLiteral("x")));
    EXPECT_TRUE(b.PlaceValide({4, 8}, false));
    EXPECT_FALSE(b.PlaceValide({4, 8}, true));
    EXPECT_FALSE(b.PlaceValide({2, 10}, false));   // below LignesMaxBarre
}

TEST_F(BarreEssai, RepackingABarKeepsEveryRecord)
{
    // Command 56 is declared unable to run, so generation gives it no button and the record added
    // below by hand is the only one.
    BarreCarte b = Barre(9000, 6000, Sources({999, 56}));
    b.Construire();
    const size_t montres = b.Tuiles().size();
    int stockes = 0;
    // Record numbers start at 1. The count is taken before 56 is written, hence the one extra
    // expected at the end.
    for (int n = 1; n <= 230; ++n) stockes += b.Fichier().Lire(n).EstUtilise() ? 1 : 0;
    b.Fichier().EcrirePlace({2, 4}, BoutonMetro::Bouton(56, 0, 0, QStringLiteral("not built here")));
    b.Disposer(false);
    int apres = 0;
    for (int n = 1; n <= 230; ++n) apres += b.Fichier().Lire(n).EstUtilise() ? 1 : 0;
    EXPECT_EQ(apres, stockes + 1);
    // The extra record has no tile, so the number of buttons on screen must not change.
    EXPECT_EQ(b.Tuiles().size(), montres);
    EXPECT_GE(b.Fichier().ChercherCommande(56), 1);
}

TEST_F(BarreEssai, ABarWithNoUsablePlaceStillKeepsItsRecordsWhenRepacked)
{
    // A window too narrow for any place of the generated layout.
    BarreCarte b = Barre(1336, 3352);
    b.Fichier().EcrirePlace({0, 1}, BoutonMetro::Bouton(78, 0, 0, QStringLiteral("a")));
    b.Fichier().EcrirePlace({0, 2}, BoutonMetro::Bouton(74, 0, 0, QStringLiteral("b")));
    // Disposer runs without Construire before it, so the records must survive even when no tile
    // was built. The test asks only that they are still stored, not where.
    b.Disposer(false);
    EXPECT_GE(b.Fichier().ChercherCommande(78), 1);
    EXPECT_GE(b.Fichier().ChercherCommande(74), 1);
}

TEST(EmplacementsBarres, ATwelfthKindTakesTheSlotUsedLeastRecently)
{
    EmplacementsBarres e;
    // There are eleven slots, handed out in order: kinds 1 to 11 take slots 0 to 10.
    for (int16_t k = 1; k <= 11; ++k) EXPECT_EQ(e.Emplacement(k), k - 1);
    EXPECT_EQ(e.Emplacement(1), 0);   // kind 1 used again: slot 1 (kind 2) is now the oldest
    bool reaffecte = false;
    EXPECT_EQ(e.Emplacement(78, &reaffecte), 1);
    EXPECT_TRUE(reaffecte);
    EXPECT_EQ(e.TypeDe(1), 78);
    // The flag is still true from the previous call, so this also checks that Emplacement writes
    // false when the kind keeps its slot.
    EXPECT_EQ(e.Emplacement(78, &reaffecte), 1);
    EXPECT_FALSE(reaffecte);
}

// ---- Lists and colours ----

TEST(Listes, TheShippedListsHoldTheirEntriesAndTextForms)
{
    EXPECT_EQ(LireListeCouleurs(GetPanneauxDefaut()).size(), 68u);
    // This is the length of the text: 46 commands of four characters each, three digits and a
    // comma, as in "007,".
    EXPECT_EQ(GetCommandesDirectesBarre().size(), 46 * 4);
    EXPECT_EQ(LireListeCouleurs(GetEcranFonctionsDefaut()).size(), 92u);
    EXPECT_TRUE(GetEcranFonctionsDefaut().startsWith(QStringLiteral("575,0;463,1;323,2;")));
    // The colour index follows the rank in the list: 0 for the first command, 1 for the second,
    // and 0 again at the tenth.
    EXPECT_EQ(AjouterCouleursListe(QStringLiteral("575,440,")), QStringLiteral("575,0;440,1;"));
    EXPECT_EQ(AjouterCouleursListe(JoindreCommandes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})).right(6),
              QStringLiteral("010,0;"));
    EXPECT_EQ(AjouterCouleursListe(QString()), QString());
    // An entry without its closing comma is incomplete and is dropped, instead of being read as
    // command 44.
    EXPECT_EQ(AjouterCouleursListe(QStringLiteral("575,44")), QStringLiteral("575,0;"));
    EXPECT_EQ(JoindreCommandes({7}), QStringLiteral("007,"));
    EXPECT_EQ(LireListeCouleurs(QStringLiteral("575,0;")), (std::vector<int16_t>{575}));
    for (int c : {597, 583, 39}) EXPECT_TRUE(EstCommandeDirecteBarre(c)) << c;
    EXPECT_FALSE(EstCommandeDirecteBarre(3));
    QStringList erreurs;
    // One error for the "x" that is no number, one for the line without its commands column. The
    // heading line is not an error.
    LireListes(QStringLiteral("liste\tgroupe\tcommandes\nbarres\t1\t12 x\nbarres\t2\n"), &erreurs);
    EXPECT_EQ(erreurs.size(), 2);
}

TEST(Listes, MenuGroupsExclusionsAndBarCaptions)
{
    // The digit in the name is not the group: 0 gives 9 and 5 gives 6. A letter after the digit is
    // ignored, and a name of another form gives -1.
    EXPECT_EQ(GetGroupeMenu(QStringLiteral("Men0")), 9);
    EXPECT_EQ(GetGroupeMenu(QStringLiteral("Men5")), 6);
    EXPECT_EQ(GetGroupeMenu(QStringLiteral("Men7B")), 7);
    EXPECT_EQ(GetGroupeMenu(QStringLiteral("MnuMetr")), -1);
    // 269 and 901 are excluded here although a bar above must show them, so this exclusion does
    // not govern the bars.
    for (int c : {27, 269, 901, 999, 440, 571}) EXPECT_TRUE(EstCommandeExclue(c)) << c;
    EXPECT_FALSE(EstCommandeExclue(78));
    EXPECT_EQ(TexteLegendeBarre(281), TexteLegendeBarre(43));
    EXPECT_EQ(TexteLegendeBarre(586), 1861);
    // Zero means that the command has no special bar caption.
    EXPECT_EQ(TexteLegendeBarre(78), 0);
}

TEST(Couleurs, PaletteCategoriesAndOneSeedForTheRandomDraws)
{
    // Among the numbers outside the palette only -1 asks for a random colour; the others give 0.
    for (int16_t i : {int16_t(11), int16_t(-2), int16_t(32767)}) EXPECT_EQ(GetCouleurPalette(i), 0);
    EXPECT_EQ(GetCouleurPalette(2), 0x2748D3);
    std::set<int32_t> tirees;
    // Two hundred draws make it very unlikely that a forbidden entry, 9 or 10, could be drawn
    // without being noticed.
    for (int k = 0; k < 200; ++k) tirees.insert(GetCouleurPalette(-1));
    EXPECT_FALSE(tirees.count(GetCouleurPalette(9)));
    EXPECT_FALSE(tirees.count(GetCouleurPalette(10)));
    // Drawn in one burst, the colours still differ.
    EXPECT_GT(tirees.size(), 3u);
    // A category without a colour of its own falls back to entry 8.
    for (int16_t c : {int16_t(5), int16_t(0), int16_t(11)}) EXPECT_EQ(GetIndexCouleurCategorie(c), 8);
    EXPECT_EQ(GetIndexCouleurCategorie(10), 6);
    // Colours hold red in the lowest byte: 0xC0FFFF is red 255, green 255 and blue 192, a pale
    // yellow.
    EXPECT_EQ(CouleurBoutonDialogue(3, false), 0xC0FFFF);
    EXPECT_EQ(CouleurBoutonDialogue(5, true), GetCouleurPalette(0));
}

}  // namespace essai_panneaux
