// The grid built from the table output: an empty table says so in the user's language, a table
// that asks for a sort is shown sorted, the cells keep their styles; the text buffer and the
// tab-separated destinations write what the producer wrote.
#include "LangueTableaux.h"

#include "charts/EtatCartes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatTitres.h"
#include "tables/DestinationsTexte.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "tables/GrilleTableau.h"
#include "tables/ModeleGrille.h"
#include "tables/TriGrille.h"

#include <gtest/gtest.h>

namespace essai_grille_tableau {

namespace {

// The grid destination installed for output mode 1, as the program installs it, and removed after.
struct GrilleInstallee {
    DestinationGrille d;
    int16_t mode = ModeAffichage;
    GrilleInstallee()
    {
        GestionGrille::InstallerDestination(nullptr);
        GestionGrille::InstallerDestinationMode(1, &d);
        ModeAffichage = 1;
    }
    ~GrilleInstallee()
    {
        GestionGrille::InstallerDestinationMode(1, nullptr);
        ModeAffichage = mode;
        TriTableau = -1;
        ColonneTriTableau = -1;
    }
};

void EnTete(const QStringList& legendes)
{
    for (const QString& l : legendes) GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(l, 0));
    GestionGrille::FinLigneTableau();
}

// An empty table shows text 1930 in row 1, column 0, in each language of the program (the
// wordings of the shipped string tables).
TEST(GrilleTableau, AnEmptyTableSaysNoDataInEachLanguage)
{
    struct Cas {
        int16_t langue;
        const char* texte;
    };
    const Cas cas[] = {{1, "Aucune donnée"}, {2, "No data"}, {3, "Nessun dato"}, {4, "Ningún dato"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        LangueTableaux langue(c.langue);
        ASSERT_TRUE(langue.charge);
        GrilleInstallee g;
        CommandeTableau = 61;
        GestionGrille::DefinirColonnes({1, 4, 2});
        GestionGrille::OuvrirTableau();
        EnTete({"A", "B", "C"});
        GestionGrille::TerminerTableau();
        const GrilleTableau& t = g.d.derniere;
        ASSERT_EQ(t.lignes.size(), 2u);
        EXPECT_EQ(t.texte(0, 1), "B");
        EXPECT_EQ(t.texte(1, 0), QString::fromUtf8(c.texte));
    }
}

// A row of empty cells is no data either; a real row is kept as written; command 101 keeps even
// an empty table as it is.
TEST(GrilleTableau, OnlyARowWithTextCountsAsData)
{
    LangueTableaux langue(2);
    ASSERT_TRUE(langue.charge);
    GrilleInstallee g;
    CommandeTableau = 61;
    GestionGrille::DefinirColonnes({1, 4});
    GestionGrille::OuvrirTableau();
    EnTete({"A", "B"});
    GestionGrille::AjouterCelluleTexte("");
    GestionGrille::AjouterCelluleTexte("", true);
    GestionGrille::TerminerTableau();
    EXPECT_EQ(g.d.derniere.texte(1, 0), "No data");
    EXPECT_EQ(g.d.derniere.lignes.size(), 2u);

    GestionGrille::OuvrirTableau();
    EnTete({"A", "B"});
    GestionGrille::AjouterCelluleTexte("Sun");
    GestionGrille::AjouterCelluleTexte("3", true);
    GestionGrille::TerminerTableau();
    EXPECT_EQ(g.d.derniere.texte(1, 0), "Sun");
    EXPECT_EQ(g.d.derniere.lignes.size(), 2u);

    CommandeTableau = 101;
    GestionGrille::OuvrirTableau();
    EnTete({"A", "B"});
    GestionGrille::TerminerTableau();
    EXPECT_EQ(g.d.derniere.lignes.size(), 1u);
}

// A table that asks to be shown sorted by its orb column comes out ascending, whatever direction
// the last sort of another window left; styles and colours travel with their cells.
TEST(GrilleTableau, ATableShownSortedStartsAscendingAndKeepsCellStyles)
{
    GrilleInstallee g;
    CommandeTableau = 61;
    SensTri = true;
    GestionGrille::DefinirColonnes({1, 4});
    TriTableau = 1;
    ColonneTriTableau = GestionGrille::ChercherColonne(0, 4);
    GestionGrille::OuvrirTableau();
    EnTete({"Point", "Orbe"});
    GestionGrille::AjouterCelluleTexte("Mars");
    GestionGrille::AjouterCelluleTexte("5°10", true);
    GrasCellule = true;
    TypCelluleTableau venus = GestionGrille::FaireCellule("Venus");
    venus.Couleur = 0x0000FF;
    GestionGrille::AjouterCellule(venus);
    GestionGrille::AjouterCelluleTexte("0°45", true);
    GestionGrille::TerminerTableau();
    const GrilleTableau& t = g.d.derniere;
    ASSERT_EQ(t.lignes.size(), 3u);
    EXPECT_EQ(t.texte(1, 0), "Venus");
    EXPECT_EQ(t.texte(2, 0), "Mars");
    EXPECT_TRUE(t.cellule(1, 0).gras);
    EXPECT_EQ(t.cellule(1, 0).couleur, 0x0000FF);
    EXPECT_FALSE(t.cellule(2, 0).gras);
    EXPECT_EQ(t.alignements, (std::vector<int8_t>{1, 1}));
    EXPECT_TRUE(SensTri); // turned once by the sort of the showing
}

// A cell may move the table down several rows (the rows between stay empty); the header of a
// table that cannot be sorted (TriTableau -2) underlines none of its cells, others keep theirs.
TEST(GrilleTableau, ACellMovesDownItsRowsAndAnUnsortableHeaderIsNotUnderlined)
{
    struct Cas {
        int16_t tri;
        bool souligne;
    };
    for (const Cas& c : {Cas{-1, true}, Cas{1, true}, Cas{-2, false}}) {
        SCOPED_TRACE(c.tri);
        GrilleInstallee g;
        CommandeTableau = 61;
        GestionGrille::DefinirColonnes({1, 2});
        TriTableau = c.tri;
        ColonneTriTableau = 0;
        GestionGrille::OuvrirTableau();
        EnTete({"Point", "Orbe"});
        GestionGrille::AjouterCelluleTexte("Mars");
        GestionGrille::AjouterCellule(GestionGrille::FaireCellule("5°10"), 3);
        GestionGrille::AjouterCelluleTexte("Venus");
        GestionGrille::AjouterCelluleTexte("0°45", true);
        EXPECT_EQ(NbLignesTableau, 5);   // the header, 3 for Mars, Venus
        TriTableau = -2;   // shown as written
        GestionGrille::TerminerTableau();
        const GrilleTableau& t = g.d.derniere;
        // The header, Mars, two empty rows, Venus.
        ASSERT_EQ(t.lignes.size(), 5u);
        EXPECT_EQ(t.texte(1, 0), "Mars");
        EXPECT_EQ(t.texte(2, 0), "");
        EXPECT_EQ(t.texte(3, 1), "");
        EXPECT_EQ(t.texte(4, 0), "Venus");
        EXPECT_EQ(t.cellule(0, 0).souligne, c.souligne);
        EXPECT_EQ(t.cellule(0, 1).souligne, c.souligne);
    }
}

// The house-to-house aspect grid (599): from row and column 3 on every cell is a block, white on
// light grey when blank, white on dark grey (#666666) with a text, black on the cell's colour
// when it has one; the cells before row or column 3 keep their own colour and no back colour.
TEST(GrilleTableau, TheHouseToHouseGridShowsItsCellsAsColouredBlocks)
{
    GrilleInstallee g;
    CommandeTableau = 599;
    GestionGrille::InitColonnesTableau(5, 2, 2);
    GestionGrille::OuvrirTableau();
    const int32_t rouge = 0x0000FF;   // red in the &HBBGGRR form of the options
    for (int ligne = 0; ligne < 5; ++ligne) {
        for (int col = 0; col < 5; ++col) {
            TypCelluleTableau cellule =
                GestionGrille::FaireCellule(col == 4 ? QStringLiteral(" ") : QStringLiteral("x"));
            if (col == 3 && ligne == 4) cellule.Couleur = rouge;
            GestionGrille::AjouterCellule(cellule, col == 4 ? 1 : 0);
        }
    }
    GestionGrille::TerminerTableau();
    ModeleGrille modele;
    PolicesGrille polices;
    polices.enCouleurs = true;
    modele.definir(g.d.derniere, polices);
    const QColor grisClair(Voisin::CouleurGrisClair() & 0xFF, (Voisin::CouleurGrisClair() >> 8) & 0xFF,
                           (Voisin::CouleurGrisClair() >> 16) & 0xFF);
    struct Cas {
        int ligne, colonne;   // grid rows (0 the header); the model's rows start after the header
        QColor texte;
        QVariant fond;
    };
    const Cas cas[] = {
        {3, 3, QColor(Qt::white), QColor(0x66, 0x66, 0x66)},   // a text without colour
        {3, 4, QColor(Qt::white), grisClair},                   // a blank cell
        {4, 3, QColor(Qt::black), QColor(Qt::red)},             // a coloured cell
        {2, 3, QColor(Qt::black), QVariant()},                  // row 2: written normally
        {3, 2, QColor(Qt::black), QVariant()},                  // column 2: written normally
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ligne << "," << c.colonne);
        const QModelIndex i = modele.index(c.ligne - 1, c.colonne);
        EXPECT_EQ(modele.data(i, Qt::ForegroundRole).value<QColor>(), c.texte);
        EXPECT_EQ(modele.data(i, Qt::BackgroundRole), c.fond);
    }
}

// The text buffer: cells a (row goes on), b (row ends) and c from an empty buffer, the first
// cell at column 0, give CR LF, a, blank, b, blank, CR LF, c, blank. Only a cell that ends its
// row ends the line.
TEST(GrilleTableau, TheTextBufferWritesCellsAndLineEnds)
{
    DestinationTampon tampon;
    const int16_t mode = ModeAffichage;
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::InstallerDestinationMode(11, &tampon);
    ModeAffichage = 11;
    LigneCarteCourante.clear();
    GestionGrille::OuvrirTableau();
    GestionGrille::AjouterCelluleTexte("a");
    GestionGrille::AjouterCelluleTexte("b", true);
    GestionGrille::AjouterCelluleTexte("c");
    GestionGrille::TerminerTableau();
    EXPECT_EQ(LigneCarteCourante, QStringLiteral("\r\na b \r\nc "));

    // A producer that starts past column 0 does not start with a line break.
    LigneCarteCourante.clear();
    GestionGrille::OuvrirTableau();
    ColonneTableauCourante = 2;
    GestionGrille::AjouterCelluleTexte("x", true);
    GestionGrille::TerminerTableau();
    EXPECT_EQ(LigneCarteCourante, QStringLiteral("x \r\n"));

    // A row ended on its own ends no line: the columns count on and the next cell follows.
    LigneCarteCourante.clear();
    GestionGrille::OuvrirTableau();
    GestionGrille::AjouterCelluleTexte("a");
    GestionGrille::FinLigneTableau();
    GestionGrille::AjouterCelluleTexte("b");
    GestionGrille::AjouterCelluleTexte("c", true);
    GestionGrille::FinLigneTableau();
    GestionGrille::TerminerTableau();
    EXPECT_EQ(LigneCarteCourante, QStringLiteral("\r\na b c \r\n"));
    EXPECT_EQ(NbLignesTableau, 3);
    GestionGrille::InstallerDestinationMode(11, nullptr);
    ModeAffichage = mode;
    LigneCarteCourante.clear();
}

// Tab-separated text: one line a row, the glyph-font markers dropped, tabs inside a text blanked.
TEST(GrilleTableau, TheTsvDestinationWritesOneLineARow)
{
    QString texte;
    QTextStream flux(&texte);
    DestinationTsv tsv(flux);
    GestionGrille::InstallerDestination(&tsv);
    GestionGrille::DefinirColonnes({1, 4});
    GestionGrille::OuvrirTableau();
    GestionGrille::AjouterCelluleTexte("Sun");
    GestionGrille::AjouterCelluleTexte("12 @&a@*", true);
    ColonneTableauCourante = 1;
    GestionGrille::AjouterCelluleTexte("x\ty", true);
    GestionGrille::TerminerTableau();
    GestionGrille::InstallerDestination(nullptr);
    EXPECT_EQ(texte, QStringLiteral("Sun\t12 a\n\tx y\n"));
    EXPECT_EQ(tsv.lignesEcrites(), 2);
}

} // namespace

}  // namespace essai_grille_tableau
