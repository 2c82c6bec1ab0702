// The grid built from the table output: an empty table says so in the user's language, a table
// that asks for a sort is shown sorted, the cells keep their styles; the text buffer and the
// tab-separated destinations write what the producer wrote.
#include "LangueTableaux.h"

#include "charts/EtatCartes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatTitres.h"
#include "tables/DestinationsTexte.h"
#include "tables/GrilleTableau.h"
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
