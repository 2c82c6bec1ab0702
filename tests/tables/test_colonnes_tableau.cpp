// The column vocabulary of the tables: the captions file read by its one reader (and its faults
// reported by line), the captions in the four languages, the layouts of the table kinds (glyph
// columns beside the point columns, alignments, sort), the user grids' stored column choice (a
// damaged choice says so and keeps the default columns), row editing of a grid, and cells read
// back into words.
#include "LangueTableaux.h"

#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/SortieTableau.h"
#include "astro/CalculTheme.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/InstallationCommandes.h"
#include "tables/GenresTableaux.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/GrilleTableau.h"
#include "tables/LectureCellules.h"
#include "tables/LegendesColonnes.h"
#include "texts/Abreviations.h"
#include "astro/PointsConfigurables.h"

#include <QFile>

#include "core/Restaurer.h"
#include <gtest/gtest.h>

namespace essai_colonnes_tableau {

namespace {

// ---- The captions file ----

TEST(LegendesColonnes, TheShippedFileReadsWholeAndABrokenRowIsNamedByItsLine)
{
    QFile f(QStringLiteral(":/tableaux/LegendesColonnes.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList erreurs;
    const auto regles = LegendesColonnes::Lire(QString::fromUtf8(f.readAll()), erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    // Every code from -1 to 116 but those the vocabulary leaves out (29, 41, 42, 74) has a rule.
    for (int c = -1; c <= 116; ++c)
        EXPECT_EQ(regles.count(static_cast<int16_t>(c)), (c == 29 || c == 41 || c == 42 || c == 74) ? 0u : 1u) << c;

    struct Cas {
        const char* ligne;
        const char* erreur;
    };
    const Cas cas[] = {
        {"5\tT", "line 2: 3 fields expected, 2 found"},
        {"x\tT\t12", "line 2: bad codes \"x\""},
        {"9-3\tT\t12", "line 2: bad codes \"9-3\""},
        {"5\tZ\t12", "line 2: unknown rule \"Z\""},
        {"5\tT\tabc", "line 2: rule T needs a number, not \"abc\""},
        {"1\tT\t12", "line 2: code 1 given twice"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        QStringList e;
        const auto r = LegendesColonnes::Lire(QStringLiteral("1\tL\tx\n") + QString::fromUtf8(c.ligne), e);
        EXPECT_EQ(e, QStringList{QString::fromUtf8(c.erreur)});
        EXPECT_EQ(r.at(1).valeur, QStringLiteral("x")); // the good row stays
    }
    QStringList e;
    const auto r = LegendesColonnes::Lire(QStringLiteral("# note\r\n61,73\tL\t\" \"\r\n88-90\tF\t4\r\n"), e);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(r.at(73).valeur, QStringLiteral(" "));
    EXPECT_EQ(r.size(), 5u);
}

// Captions in each language, from the shipped string tables (langlib/texts/FR, US, IT, SP).
TEST(LegendesColonnes, CaptionsInTheFourLanguages)
{
    struct Cas {
        int16_t code;
        int16_t commandeTableau;
        int16_t style;
        const char* textes[4];
    };
    const Cas cas[] = {
        {3, 61, 0, {"Aspect", "Aspect", "Aspetto", "Aspecto"}},
        {28, 61, 0, {"Mais.", "Hse.", "Casa", "Casa"}},
        {15, 61, 0, {"Longitude", "Longitude", "Longitudine", "Longitud"}},
        {60, 61, 0, {"Orbe", "Orb", "Orbita", "Orbe"}},
        {68, 625, 4, {"Planètes", "Planets", "Pianeti", "Planetas"}},
        // Code 27: the solar house in the general astrology grid, the house abbreviation elsewhere.
        {27, 625, 4, {"Maison Solaire", "Solar House", "Casa Solare", "Casa Solar"}},
        {27, 57, 4, {"Mais.", "Hse.", "Casa", "Casa"}},
        // Code 75: the lunar house, its three parts by the style (the list entry, the short
        // heading, the long description); never a raw text with its separators.
        {75, 625, 4, {"Maison Lunaire", "Lunar House", "Casa Lunare", "Casa Lunar"}},
        {75, 625, 2, {"L.H.", "L.H.", "C.L.", "C.L."}},
        {75, 625, -2, {"28 Maisons Lunaires", "28 Lunar Houses", "28 Case Lunari", "28 Casas Lunares"}},
        {76, 625, 4, {"Demeure Lunaire", "Lunar Mansion", "Dimora Lunare", "Morada Lunar"}},
        {57, 61, 0, {"22°30'", "22°30'", "22°30'", "22°30'"}},
        {54, 61, 0, {"360°", "360°", "360°", "360°"}},
        {29, 61, 0, {"@", "@", "@", "@"}},
        {999, 61, 0, {"@", "@", "@", "@"}},
        {0, 61, 0, {"", "", "", ""}},
    };
    const int16_t garde = CommandeTableau;
    for (int16_t langue = 1; langue <= 4; ++langue) {
        LangueTableaux l(langue);
        ASSERT_TRUE(l.charge);
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "language " << langue << " code " << c.code);
            CommandeTableau = c.commandeTableau;
            EXPECT_EQ(LegendesColonnes::TexteColonne(c.commandeTableau, c.code, c.style),
                      QString::fromUtf8(c.textes[langue - 1]));
        }
    }
    CommandeTableau = garde;
}

// ---- Table kinds ----

class GenresTableauxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gardeOpt18 = OptInt[18];
        gardeAvec = AvecFonteSymboles;
        gardeA = FonteSymbolesA;
        gardeCommande = CommandeCourante;
        gardeCarte = CommandeCarte;
        gardeRemplis = ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis;
    }
    void TearDown() override
    {
        OptInt[18] = gardeOpt18;
        AvecFonteSymboles = gardeAvec;
        FonteSymbolesA = gardeA;
        CommandeCourante = gardeCommande;
        CommandeCarte = gardeCarte;
        ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis = gardeRemplis;
        GestionGrille::DefinirColonnes({});
    }
    static void Glyphes(bool separes)
    {
        OptInt[18] = separes ? 1 : 0;
        AvecFonteSymboles = separes;
        FonteSymbolesA = separes;
    }
    int16_t gardeOpt18 = 0, gardeCommande = 0, gardeCarte = 0;
    bool gardeAvec = false, gardeA = false;
    std::function<int16_t()> gardeRemplis;
};

TEST_F(GenresTableauxTest, LayoutsOfTheKinds)
{
    using V = std::vector<int16_t>;
    using A = std::vector<int8_t>;
    struct Cas {
        const char* nom;
        int16_t genre;
        int16_t commande;
        bool glyphes;
        V codes;
        A alignements; // empty: not checked
        int16_t tri, colonneTri;
    };
    const Cas cas[] = {
        // No point column in kind 1: the glyph columns add nothing; sorted by its code-4 column.
        {"pair aspects, split fonts", 1, 61, true, {1, 4, 2}, {1, 1, 0}, 1, 1},
        // Kind 12 outside 149/150 with split fonts: a glyph column after each luminary column.
        {"lunations, split fonts", 12, 69, true, {1, 42, 73, 41, 73, 38}, {1, 1, 0, 1, 0, 0}, -1, -1},
        {"lunations", 12, 69, false, {1, 42, 41, 38}, {1, 0, 0, 0}, -1, -1},
        {"Uranian tables with glyphs", 20, 61, true, {1, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27}, {}, -1, -1},
        {"Uranian tables", 20, 61, false, {1, 27, 27, 27, 27, 27, 27}, {}, -1, -1},
        // Command 87 right-aligns every column; 513 only while glyphs are shown.
        {"domitude, command 87", 14, 87, false, {1, 19, 20}, {1, 1, 1}, -1, -1},
        {"selection aspects, 513 with glyphs", 17, 513, true, {3, 1, 4, 2, 5}, {1, 1, 1, 1, 1}, 1, 2},
        {"selection aspects, 513", 17, 513, false, {3, 1, 4, 2, 5}, {2, 1, 1, 0, 1}, 1, 2},
        {"selection aspects, 184", 17, 184, false, {3, 1, 4, 2}, {2, 1, 1, 0}, 1, 2},
        {"user points", 21, 61, false, {59, 60}, {0, 1}, 1, 1},
        {"aspects of all pairs", 25, 586, false, {1, 2, 1, 73, 3, 2, 74}, {}, -2, -1},
        {"star list, split fonts", 6, 61, true, {14, 1, 18, 73, 16, 17}, {1, 1, 1, 0, 1, 0}, -1, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Glyphes(c.glyphes);
        CommandeCourante = c.commande;
        CommandeCarte = 78;
        ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(c.genre));
        EXPECT_EQ(CodesColonnesTableau, c.codes);
        if (!c.alignements.empty()) {
            EXPECT_EQ(AlignementsColonnesTableau, c.alignements);
        }
        EXPECT_EQ(TriTableau, c.tri);
        EXPECT_EQ(ColonneTriTableau, c.colonneTri);
    }
}

// The aspect lists under start code 238 carry both points' positions: with split fonts each
// position gets its glyph column, and the table is still sorted by its orb column (code 4),
// wherever the glyph columns have moved it.
TEST_F(GenresTableauxTest, BothPositionsOfAnAspectListGetAGlyphColumnAndTheOrbStaysTheSortColumn)
{
    const int32_t demarrage = CodeDemarrage;
    CodeDemarrage = 238;
    CommandeCourante = 279;
    CommandeCarte = 78;
    const struct {
        bool glyphes;
        std::vector<int16_t> codes;
        int16_t colonneTri;
    } cas[] = {
        {false, {1, 33, 3, 2, 37, 4, 5}, 5},
        {true, {1, 33, 73, 3, 2, 37, 73, 4, 5}, 7},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.glyphes);
        Glyphes(c.glyphes);
        ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(3));
        EXPECT_EQ(CodesColonnesTableau, c.codes);
        EXPECT_EQ(TriTableau, 1);
        EXPECT_EQ(ColonneTriTableau, c.colonneTri);
    }
    CodeDemarrage = demarrage;
}

TEST_F(GenresTableauxTest, KindsThatKeepTheCountAndKindsNotBuilt)
{
    Glyphes(false);
    CommandeCourante = 61;
    // Domitude positions: three columns more for each further filled slot.
    ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis = [] { return int16_t(2); };
    ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(14));
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 19, 20, 19, 20, 19}));
    // Kinds 8 and 15 keep the count, every code 0.
    for (int16_t genre : {8, 15}) {
        GestionGrille::DefinirColonnes({1, 4, 2, 5});
        ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(genre));
        EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{0, 0, 0, 0}));
    }
    // Kinds out of range: the columns stay.
    for (int16_t genre : {0, 28}) {
        GestionGrille::DefinirColonnes({1, 4, 2});
        EXPECT_FALSE(GenresTableaux::DefinirColonnesTableau(genre)) << genre;
        EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 4, 2}));
    }
    // Kind 9, the index table: the positions block, then the cusps (not on this chart's axis
    // rule), a blank column, no grid.
    OptInt[283] = 1;
    OptInt[284] = 0;
    OptInt[285] = 0;
    ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(9));
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 18, 27, 0}));
    // A kept layout comes back after a change; without one nothing moves.
    GestionGrille::DefinirColonnes({1, 3, 2});
    GenresTableaux::MemoriserColonnes(true);
    GestionGrille::DefinirColonnes({5});
    GenresTableaux::MemoriserColonnes(false);
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 3, 2}));
    EXPECT_EQ(AlignementsColonnesTableau, (std::vector<int8_t>{1, 2, 0}));
    GenresTableaux::MemoriserColonnes(false);
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 3, 2}));
}

// The results of a date search (kind 11): the columns follow the display mode of the results,
// the command's class (directions, searches with a chart, list outputs) and the search options.
TEST_F(GenresTableauxTest, DateSearchResultsFollowTheDisplayModeAndTheCommand)
{
    InstallationCommandes::InstallerServicesClasses();
    const auto gardeOpt = OptInt;
    const int16_t gardeSortie = SortieRecherche, gardePrecedente = CommandePrecedente;
    using V = std::vector<int16_t>;
    struct Cas {
        const char* nom;
        int16_t commande;
        int16_t mode;
        int16_t opt88;
        bool glyphes;
        V codes;
        int16_t colonneTri;
    };
    const Cas cas[] = {
        // A list of dates: the moving and reached points as glyph columns, the time column of
        // mode 1, the natal-aspect column.
        {"transits as a list", 98, 1, 1, false, {36, 33, 35, 32, 37, 38, 39, 7}, -1},
        {"transits as a list, split fonts", 98, 1, 1, true, {36, 33, 73, 35, 32, 37, 73, 38, 39, 7}, -1},
        // Option 88 = 2 drops the second point column; out of list mode the codes swap.
        {"transits as a table, one point column", 98, 0, 2, false, {36, 37, 35, 32, -1, 38, 7}, -1},
        {"file searches name their chart", 296, 0, 0, false, {31, 36, -1, 35, 32, -1, 38, 7}, -1},
        // Directions: the point column hidden, the arc (mode 0) and the direction columns.
        {"primary directions", 110, 0, 1, false, {36, -1, 35, 32, 34, 38, 40, 7}, -1},
        // Rectification by transits: the second date, sorted by the column after the aspect.
        {"rectification", 535, 0, 0, false, {36, -1, 35, 52, 32, -1, 38}, 5},
        // A cycle shown as a table of months: the date column and thirteen blank ones.
        {"two-planet cycle, month table", 181, 4, 0, false, {38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Glyphes(c.glyphes);
        OptInt[88] = c.opt88;
        OptInt[103] = 0;
        OptInt[234] = OptInt[235] = OptInt[266] = 0;
        CommandeCourante = CommandePrecedente = c.commande;
        CommandeCarte = 78;
        SortieRecherche = c.mode;
        ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(11));
        EXPECT_EQ(CodesColonnesTableau, c.codes);
        EXPECT_EQ(ColonneTriTableau, c.colonneTri);
    }
    OptInt = gardeOpt;
    SortieRecherche = gardeSortie;
    CommandePrecedente = gardePrecedente;
}

// The house columns of a transits search (the moving point's house at the date, the reached
// point's house) are offered when the chart the search runs on has houses: the level-3 chart when
// the search was asked for on it, else the natal chart. A chart without a time has none (-6).
TEST_F(GenresTableauxTest, TheHouseColumnsFollowTheChartTheSearchRunsOn)
{
    InstallationCommandes::InstallerServicesClasses();
    const auto gardeOpt = OptInt;
    const auto gardeMaisons = SystemeMaisonsSlot;
    const int16_t gardeSortie = SortieRecherche, gardePrecedente = CommandePrecedente;
    const Restaurer<bool> niveau3(RechercheSurNiveau3);
    struct Cas {
        const char* nom;
        bool surNiveau3;
        int16_t maisons0, maisons3;
        std::vector<int16_t> codes;
    };
    const std::vector<int16_t> avec{36, 33, 28, 35, 32, 37, 27, 38, 39, 7}, sans{36, 33, 35, 32, 37, 38, 39, 7};
    const Cas cas[] = {
        {"natal chart with houses", false, 0, -6, avec},
        {"natal chart without a time", false, -6, 0, sans},
        {"on the level-3 chart, which has houses", true, -6, 0, avec},
        {"on the level-3 chart, which has no time", true, 0, -6, sans},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Glyphes(false);
        OptInt[88] = 1;
        OptInt[103] = OptInt[266] = 0;
        OptInt[234] = OptInt[235] = 1;
        CommandeCourante = CommandePrecedente = 106;
        CommandeCarte = 106;
        SortieRecherche = 1;
        SystemeMaisonsSlot[0] = c.maisons0;
        SystemeMaisonsSlot[3] = c.maisons3;
        RechercheSurNiveau3 = c.surNiveau3;
        ASSERT_TRUE(GenresTableaux::DefinirColonnesTableau(11));
        EXPECT_EQ(CodesColonnesTableau, c.codes);
    }
    OptInt = gardeOpt;
    SystemeMaisonsSlot = gardeMaisons;
    SortieRecherche = gardeSortie;
    CommandePrecedente = gardePrecedente;
}

// ---- User grids ----

TEST(GrillesUtilisateur, StoredChoicesAreReadItemByItem)
{
    struct Cas {
        const char* texte;
        std::vector<int16_t> codes;
        const char* endommage;
    };
    const Cas cas[] = {
        {"068,019,", {68, 19}, ""},
        {"068,019", {68}, ""},         // text after the last comma is not an item
        {",068,", {68}, ""},           // a leading comma is dropped
        {"", {}, ""},
        {"68, 19 ,020,", {68, 19, 20}, ""},
        {"068,abc,019,", {68, 19}, "abc"},
        {"068,,019,", {68, 19}, ","},
        {"068,029,", {68}, "029"},     // no column has code 29
        {"068,99999,", {68}, "99999"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const GrillesUtilisateur::Choix choix = GrillesUtilisateur::LireChoix(QString::fromUtf8(c.texte));
        EXPECT_EQ(choix.codes, c.codes);
        EXPECT_EQ(choix.elementEndommage, QString::fromUtf8(c.endommage));
    }
    EXPECT_EQ(GrillesUtilisateur::EcrireChoix({68, 19, 101}), QStringLiteral("068,019,101,"));
    EXPECT_EQ(GrillesUtilisateur::LireChoix(GrillesUtilisateur::EcrireChoix({68, 19, 101})).codes,
              (std::vector<int16_t>{68, 19, 101}));
}

TEST(GrillesUtilisateur, OfferedColumnsFollowTheAxisRule)
{
    const auto regle = CentreSlot;
    SlotCourant = 0;
    CentreSlot[0] = 0;
    EXPECT_EQ(GrillesUtilisateur::DefinirColonnesUser(57), 1);
    EXPECT_EQ(CodesColonnesTableau,
              (std::vector<int16_t>{68, 19, 20, 21, 22, 23, 24, 25, 26, 48, 49, 70, 16, 50, 65, 63, 62, 64, 72}));
    CentreSlot[0] = 1; // heliocentric
    EXPECT_EQ(GrillesUtilisateur::DefinirColonnesUser(57), 1);
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{68, 19, 20, 21, 22, 23, 24, 72}));
    EXPECT_EQ(GrillesUtilisateur::DefinirColonnesUser(61), 0);
    EXPECT_TRUE(CodesColonnesTableau.empty());
    CentreSlot = regle;
    GestionGrille::DefinirColonnes({0, 68, 0, 27, 0, 0});
    GrillesUtilisateur::CompterColonnes();
    EXPECT_EQ(CodesColonnesTableau.size(), 4u);
    EXPECT_TRUE(GrillesUtilisateur::EstColonneChoisie(27));
    EXPECT_FALSE(GrillesUtilisateur::EstColonneChoisie(19));
}

// A damaged choice in the file settings: the user reads which file and which item, and the grid
// keeps the columns it offers; a sound one replaces them, and a stored choice comes back.
TEST(GrillesUtilisateur, ADamagedChoiceIsReportedAndTheDefaultColumnsStay)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    const QString g202 = OptionsVoisins::Fichiers(202), g17 = OptionsVoisins::Fichiers(17);
    const auto sauver = OptionsVoisins::services.SauverFichiers;
    int sauvegardes = 0;
    OptionsVoisins::services.SauverFichiers = [&] { ++sauvegardes; };
    OptionsVoisins::DefinirFichiers(17, QStringLiteral("/home/u/Velmor_Options/"));
    CentreSlot[0] = 1;
    SlotCourant = 0;
    {
        Messages::Enregistreur messages;
        OptionsVoisins::DefinirFichiers(202, QStringLiteral("068,1x9,020,"));
        ASSERT_EQ(GrillesUtilisateur::DefinirColonnesUser(57), 1);
        EXPECT_FALSE(GrillesUtilisateur::LireColonnesUser(1));
        EXPECT_EQ(messages.textes,
                  QStringList{QStringLiteral("La liste des colonnes choisies, gardée dans "
                                             "/home/u/Velmor_Options/Fichiers.dat, est endommagée (élément « 1x9 ») : "
                                             "la grille montre ses colonnes par défaut.")});
        EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{68, 19, 20, 21, 22, 23, 24, 72}));
    }
    {
        Messages::Enregistreur messages;
        GrillesUtilisateur::EnregistrerColonnesUser(1, {72, 68});
        EXPECT_EQ(OptionsVoisins::Fichiers(202), QStringLiteral("072,068,"));
        EXPECT_EQ(sauvegardes, 1);
        EXPECT_TRUE(GrillesUtilisateur::LireColonnesUser(1));
        EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{72, 68}));
        EXPECT_TRUE(messages.textes.isEmpty());
    }
    CentreSlot[0] = 0;
    OptionsVoisins::services.SauverFichiers = sauver;
    OptionsVoisins::DefinirFichiers(202, g202);
    OptionsVoisins::DefinirFichiers(17, g17);
}

// ---- Row editing ----

GrilleTableau Grille(int lignes)
{
    GrilleTableau g;
    g.codes = {59, 60};
    for (int i = 0; i < lignes; ++i) {
        CelluleGrille a, b;
        a.texte = QStringLiteral("r%1").arg(i);
        b.texte = QStringLiteral("v%1").arg(i);
        a.couleur = 100 + i;
        b.symbole = i % 2 == 1;
        g.lignes.push_back({a, b});
    }
    return g;
}

QStringList Colonne0(const GrilleTableau& g)
{
    QStringList r;
    for (size_t i = 0; i < g.lignes.size(); ++i) r << g.texte(i, 0);
    return r;
}

TEST(EditionLignes, DeleteInsertAndExchangeMoveWholeCells)
{
    // Deleting row 3 of six: rows 4 and 5 move up with their colours and glyph fonts.
    GrilleTableau g = Grille(6);
    ASSERT_TRUE(EditionLignes::Supprimer(g, 3));
    EXPECT_EQ(Colonne0(g), (QStringList{"r0", "r1", "r2", "r4", "r5"}));
    EXPECT_EQ(g.cellule(3, 0).couleur, 104);
    EXPECT_FALSE(g.cellule(3, 1).symbole);
    EXPECT_TRUE(g.cellule(4, 1).symbole);
    // Inserting at row 2 of a grid whose last row holds text: one row more, row 2 empty with the
    // styles of the row that was there.
    g = Grille(5);
    ASSERT_TRUE(EditionLignes::Inserer(g, 2));
    EXPECT_EQ(Colonne0(g), (QStringList{"r0", "r1", "", "r2", "r3", "r4"}));
    EXPECT_EQ(g.cellule(2, 0).couleur, 102);
    EXPECT_EQ(g.texte(2, 1), QString());
    // A grid ending with an empty row keeps its row count: the empty row takes the shift.
    g = Grille(4);
    g.lignes.push_back({CelluleGrille{}, CelluleGrille{}});
    ASSERT_TRUE(EditionLignes::Inserer(g, 1));
    EXPECT_EQ(Colonne0(g), (QStringList{"r0", "", "r1", "r2", "r3"}));
    // Exchanging rows 3 and 1 moves those two only; a row with itself or the header: nothing.
    g = Grille(5);
    ASSERT_TRUE(EditionLignes::Echanger(g, 3, 1));
    EXPECT_EQ(Colonne0(g), (QStringList{"r0", "r3", "r2", "r1", "r4"}));
    EXPECT_TRUE(g.cellule(1, 1).symbole);
    EXPECT_FALSE(EditionLignes::Echanger(g, 2, 2));
    EXPECT_FALSE(EditionLignes::Echanger(g, 0, 2));
    EXPECT_FALSE(EditionLignes::Supprimer(g, 5));
    EXPECT_FALSE(EditionLignes::Supprimer(g, 0));
    EXPECT_EQ(Colonne0(g), (QStringList{"r0", "r3", "r2", "r1", "r4"}));
}

// ---- Reading cells ----

TEST(LectureCellules, PlainCellsNameTheirPoints)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const QString mars = GestionOptions::NomPoint(4), soleil = GestionOptions::NomPoint(0),
                  lune = GestionOptions::NomPoint(1);
    ASSERT_EQ(mars, QStringLiteral("Mars"));
    ASSERT_EQ(soleil, QStringLiteral("Soleil"));
    GrilleTableau g;
    g.commande = 61;
    g.codes = {1, 3, 2, 4};
    g.lignes = {{}, {}};
    const QString ma = GestionOptions::AbreviationPoint(4), so = GestionOptions::AbreviationPoint(0),
                  lu = GestionOptions::AbreviationPoint(1);
    ASSERT_FALSE(ma.isEmpty());
    struct Cas {
        int16_t table;
        int16_t mode;
        QString texte;
        QString attendu;
    };
    const Cas cas[] = {
        {61, 0, ma, mars},
        // Mode 1 gives the three-letter codes of the text keys ("MAR BEL", "SOL LUN" in the shipped
        // French natal texts, datagen/modules/sources/VzoNat.FR.txt).
        {61, 1, ma, QStringLiteral("MAR")},
        {61, 0, QStringLiteral("Maison 3"), QStringLiteral("Maison 3")},
        {61, 0, QStringLiteral("12°30"), QStringLiteral("12°30")},
        // Table 513 reads a list of abbreviations separated by commas; the reading stops after
        // an abbreviation that names no point.
        {513, 0, so + u',' + lu, soleil + QStringLiteral(", ") + lune},
        {513, 1, so + u',' + lu, QStringLiteral("SOL LUN")},
        {513, 0, so + QStringLiteral(",Xq"), soleil + QStringLiteral(", ")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        g.commande = c.table;
        QString texte = c.texte;
        EXPECT_EQ(LectureCellules::TexteCellule(g, c.mode, 1, 0, texte), c.attendu);
    }
}

// During command 407 a glyph cell of table 426 holding "M" or "A" describes as the MC or the
// Ascendant when the options name the angles by those letters; under another command, or without
// the option, the letter is no angle (the names: texts 1024 and 1026 of langlib/texts/FR.txt).
TEST(LectureCellules, InTable426DuringCommand407TheLettersNameTheAngles)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const Restaurer<int16_t> courante(CommandeCourante), o199(OptInt2[199]), o200(OptInt2[200]);
    GrilleTableau g;
    g.commande = 426;
    g.codes = {1, 3};
    CelluleGrille m, a;
    m.texte = QStringLiteral("M");
    a.texte = QStringLiteral("A");
    m.symbole = a.symbole = true;
    g.lignes = {{CelluleGrille{}, CelluleGrille{}}, {m, a}};
    struct Cas {
        int16_t commande, option;
        QString mc, ascendant;
    };
    const Cas cas[] = {
        {407, 1, QStringLiteral("Milieu-Ciel"), QStringLiteral("Ascendant")},
        {61, 1, QString(), QString()},
        {407, 0, QString(), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " option " << c.option);
        CommandeCourante = c.commande;
        OptInt2[199] = OptInt2[200] = c.option;
        QString texte = QStringLiteral("M");
        const QString mc = LectureCellules::TexteCellule(g, 0, 1, 0, texte).trimmed();
        texte = QStringLiteral("A");
        const QString ascendant = LectureCellules::TexteCellule(g, 0, 1, 1, texte).trimmed();
        if (c.mc.isEmpty()) {
            EXPECT_NE(mc, QStringLiteral("Milieu-Ciel"));
            EXPECT_NE(ascendant, QStringLiteral("Ascendant"));
        } else {
            EXPECT_EQ(mc, c.mc);
            EXPECT_EQ(ascendant, c.ascendant);
        }
    }
}

TEST(LectureCellules, TheSelectionGroupFollowsTheGlyphs)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    GrilleTableau g;
    g.commande = 61;
    g.codes = {1, 1, 2, 2, 52};
    auto cel = [](const char* t) {
        CelluleGrille c;
        c.texte = QString::fromUtf8(t);
        return c;
    };
    auto abr = [&](int16_t p) { return cel(GestionOptions::AbreviationPoint(p).toUtf8().constData()); };
    g.lignes = {{cel("A"), cel("B"), cel("C"), cel("D"), cel("E")}, {abr(0), abr(1), abr(4), abr(3), cel("1.1.2000")}};
    const QString so = GestionOptions::NomPoint(0), lu = GestionOptions::NomPoint(1), ma = GestionOptions::NomPoint(4),
                  ve = GestionOptions::NomPoint(3);
    // With glyphs a group of four columns: the third column's group is columns 0 to 3.
    g.avecSymboles = true;
    EXPECT_EQ(LectureCellules::TexteLigneSelection(g, 0, 1, 2), so + u' ' + lu + u' ' + ma + u' ' + ve);
    // Without, two: columns 2 and 3; the date column (code 52) of the next group is left out.
    g.avecSymboles = false;
    EXPECT_EQ(LectureCellules::TexteLigneSelection(g, 0, 1, 2), ma + u' ' + ve);
    EXPECT_EQ(LectureCellules::TexteLigneSelection(g, 0, 1, 4), QString());
}

// The formula searches (506, 507) describe a row by its title (column 2) followed by its key
// (column 1) in words, the points joined by " . " (the French names of the shipped texts); the
// key's description (mode 1) is the key itself.
TEST(LectureCellules, AFormulaRowIsItsTitleWithItsKeyInWords)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    GestionShowTextes::InitAbreviations(1);
    const QString clef = TableAbreviations[0] + u' ' + TableAbreviations[4];
    ASSERT_EQ(clef.size(), 7) << clef.toStdString();
    auto cel = [](const QString& t) {
        CelluleGrille c;
        c.texte = t;
        return c;
    };
    struct Cas {
        int16_t table;
        int16_t mode;
        QString attendu;
    };
    for (const Cas& c : {Cas{506, 0, QString::fromUtf8("Force d'action (Soleil . Mars)")},
                         Cas{507, 0, QString::fromUtf8("Force d'action (Soleil . Mars)")}, Cas{506, 1, clef}}) {
        SCOPED_TRACE(testing::Message() << c.table << " mode " << c.mode);
        GrilleTableau g;
        g.commande = c.table;
        g.codes = {4, 4, 4};
        g.lignes = {{cel(QStringLiteral("A")), cel(QStringLiteral("B")), cel(QStringLiteral("C"))},
                    {cel(QStringLiteral("1")), cel(u' ' + clef + u' '), cel(QString::fromUtf8("Force d'action"))}};
        EXPECT_EQ(LectureCellules::TexteLigneSelection(g, c.mode, 1, 0), c.attendu);
    }
}

// On a dial a lone "M" or "A" is the MC's or the Ascendant's letter when the options name them by
// letters (OptInt2 200 and 199); otherwise "M" is the Sun's glyph of the main font.
TEST(LectureCellules, DialLettersNameTheAnglesWhenTheOptionsAskForThem)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const bool fonteA = FonteSymbolesA;
    FonteSymbolesA = false;
    GestionFontes::LireTableFonte();
    const int16_t type = TypeDessinCarte, lettreA = OptInt2[199], lettreM = OptInt2[200];
    GrilleTableau g;
    g.commande = 61;
    g.codes = {1};
    const auto lire = [&](const QString& t) {
        CelluleGrille c;
        c.texte = t;
        c.symbole = true;
        g.lignes = {{CelluleGrille{}}, {c}};
        QString texte = t;
        return LectureCellules::TexteCellule(g, 0, 1, 0, texte).trimmed();
    };
    TypeDessinCarte = 13;   // the 90-degree dial
    OptInt2[199] = OptInt2[200] = 1;
    EXPECT_EQ(lire(QStringLiteral("M")), GestionOptions::NomPoint(19));
    EXPECT_EQ(lire(QStringLiteral("A")), GestionOptions::NomPoint(20));
    OptInt2[200] = 0;
    EXPECT_EQ(lire(QStringLiteral("M")), QStringLiteral("Soleil"));
    // Not a dial: the glyph again.
    OptInt2[200] = 1;
    TypeDessinCarte = 0;
    EXPECT_EQ(lire(QStringLiteral("M")), QStringLiteral("Soleil"));
    TypeDessinCarte = type;
    OptInt2[199] = lettreA;
    OptInt2[200] = lettreM;
    FonteSymbolesA = fonteA;
    GestionFontes::LireTableFonte();
}

// Glyph cells are read with the mapping of the font they were written in, whatever the symbol
// font in use now; the font setting and the mapping in use are the same afterwards. The
// characters are those of the shipped mapping files (datagen/fonts/Font11.dat and FontA.dat:
// "M" the Sun, "N" the Moon, "u" the retrograde mark); the words are the French texts.
TEST(LectureCellules, GlyphCellsReadWithTheFontTheyWereWrittenIn)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const bool fonteA = FonteSymbolesA;
    FonteSymbolesA = false;
    GestionFontes::LireTableFonte();
    const int16_t ligne = LigneCodesSymboles;
    const QString reglage = OptionsVoisins::Fichiers(110);
    GrilleTableau g;
    g.commande = 61;
    g.codes = {1, 15};
    auto glyphes = [](const QString& t, bool a) {
        CelluleGrille c;
        c.texte = t;
        c.symbole = true;
        c.fonteA = a;
        return c;
    };
    struct Cas {
        const char* nom;
        CelluleGrille cellule;
        int colonne;
        QString attendu;
    };
    const Cas cas[] = {
        // A midpoint of the second font: Sun, its separator "Y", Moon.
        {"midpoint of the second font", glyphes(QStringLiteral("MYN"), true), 0, QStringLiteral("Soleil / Lune")},
        // The same characters in the main font: "Y" is no glyph there and stays as it is.
        {"same text in the main font", glyphes(QStringLiteral("MYN"), false), 0, QStringLiteral("Soleil Y Lune")},
        {"retrograde mark", glyphes(QStringLiteral("u"), false), 1, QStringLiteral("Rétrograde")},
        {"retrograde mark of the second font", glyphes(QStringLiteral("u"), true), 1, QStringLiteral("Rétrograde")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        g.lignes = {{CelluleGrille{}, CelluleGrille{}}, {}};
        g.lignes[1].resize(2);
        g.lignes[1][static_cast<size_t>(c.colonne)] = c.cellule;
        QString texte = c.cellule.texte;
        EXPECT_EQ(LectureCellules::TexteCellule(g, 0, 1, c.colonne, texte).trimmed(), c.attendu);
        EXPECT_FALSE(FonteSymbolesA);
        EXPECT_EQ(LigneCodesSymboles, ligne);
        EXPECT_EQ(OptionsVoisins::Fichiers(110), reglage);
    }
    FonteSymbolesA = fonteA;
    GestionFontes::LireTableFonte();
}

// In a primary directions search (110 to 112, 524 to 526) the first glyph of a moving point's cell
// that is the short form of the echo (text 4284 "Echo|e" of langlib/texts/FR.txt) reads as the word
// "Echo"; under another command the same glyph is read as a glyph of the second font.
TEST(LectureCellules, InADirectionsSearchTheEchoMarkOfAMovingPointReadsAsEcho)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const Restaurer<int16_t> courante(CommandeCourante);
    const bool fonteA = FonteSymbolesA;
    GrilleTableau g;
    g.commande = 110;
    g.codes = {36};
    CelluleGrille c;
    c.texte = QStringLiteral("eM");
    c.symbole = true;
    c.fonteA = true;
    g.lignes = {{CelluleGrille{}}, {c}};
    const std::pair<int16_t, bool> cas[] = {{110, true},  {112, true},  {524, true},
                                            {526, true},  {106, false}, {113, false}};
    for (const auto& [commande, echo] : cas) {
        SCOPED_TRACE(commande);
        CommandeCourante = commande;
        QString texte = c.texte;
        const QString lu = LectureCellules::TexteCellule(g, 0, 1, 0, texte).simplified();
        EXPECT_EQ(lu.startsWith(QStringLiteral("Echo ")), echo) << lu.toStdString();
        EXPECT_TRUE(lu.endsWith(QStringLiteral("Soleil"))) << lu.toStdString();
    }
    FonteSymbolesA = fonteA;
    GestionFontes::LireTableFonte();
}

// The configurable points say what they are before their names: a star, a midpoint, an asteroid,
// a part (French texts "Etoiles", "MiPoints", "Astéroïdes", "Parts" and the colon " :"); in mode
// 1 the abbreviation alone. A composed point name of the main glyph font is the point's long name.
TEST(LectureCellules, ConfigurablePointsAreNamedWithTheirKind)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    GestionOptions::InitNomsZodiaque();
    const PointSupplementaire garde = TablePointsSupplementaires[0];
    const QString abrev = AbrevsPoints[37], nom = NomsPoints[37];
    TablePointsSupplementaires[0].NomCourt = QStringLiteral("Ald");
    TablePointsSupplementaires[0].NomLong = QStringLiteral("Aldébaran");
    AbrevsPoints[37] = QStringLiteral("Ald");
    NomsPoints[37] = QStringLiteral("Aldébaran");
    const QString long24 = GestionOptions::NomPoint(24);
    ASSERT_FALSE(long24.isEmpty());
    struct Cas {
        int16_t genre;
        int16_t mode;
        QString attendu;
    };
    const Cas cas[] = {
        {0, 0, QStringLiteral("Etoiles : ") + long24},   {3, 0, QStringLiteral("Etoiles : ") + long24},
        {-7, 0, QStringLiteral("MiPoints : ") + long24}, {-5, 0, QStringLiteral("Astéroïdes : ") + long24},
        {-1, 0, QStringLiteral("Parts : ") + long24},    {-3, 0, long24},
        {0, 1, GestionShowTextes::CodeDePoint(24)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.genre);
        TablePointsSupplementaires[0].Type = c.genre;
        QString texte = QStringLiteral("Ald");
        EXPECT_EQ(LectureCellules::NomPointAbreviation(c.mode, texte), c.attendu);
        EXPECT_TRUE(texte.isEmpty());
    }
    // "Sol/Lun" written with the main glyph font is the short name of point 24 here.
    AbrevsPoints[37] = QStringLiteral("Sol/Lun");
    GrilleTableau g;
    g.commande = 61;
    g.codes = {1};
    CelluleGrille c;
    c.texte = QStringLiteral("Sol/Lun");
    c.symbole = true;
    g.lignes = {{CelluleGrille{}}, {c}};
    QString texte = c.texte;
    EXPECT_EQ(LectureCellules::TexteCellule(g, 0, 1, 0, texte).trimmed(), GestionOptions::NomPoint(24));
    TablePointsSupplementaires[0] = garde;
    AbrevsPoints[37] = abrev;
    NomsPoints[37] = nom;
}

} // namespace

}  // namespace essai_colonnes_tableau
