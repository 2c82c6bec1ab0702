#include "core/Commandes.h"
#include "core/SortieTableau.h"

#include "core/EtatCarte.h"

#include <gtest/gtest.h>

namespace essai_sortie_tableau {

namespace {

// A destination that records the calls in order, to check what reaches an installed back end.
class DestinationJournal : public DestinationTableau {
public:
    QStringList journal;
    void Ouvrir(const QString& t) override { journal << "ouvrir " + t; }
    void Colonnes(const std::vector<int16_t>& c) override { journal << QString("colonnes %1").arg(c.size()); }
    void Cellule(int16_t col, const TypCelluleTableau& c) override {
        journal << QString("%1:%2").arg(col).arg(c.Texte);
    }
    void FinLigne() override { journal << "fin"; }
    void Terminer() override { journal << "terminer"; }
};

TEST(SortieTableau, AUniformLayoutTakesItsArgumentsAsAlignmentsAndMayBeSorted)
{
    // A uniform layout: blank columns (code 0), the first aligned by the first argument, the
    // others by the second; the user may sort it, except the tables of Hyleg, Anareta,
    // Alchocoden and the dignities (commands 365 to 368).
    GestionGrille::InstallerDestination(nullptr);
    const int16_t commande = CommandeCourante;
    struct Cas {
        int16_t commande, nombre, premiere, autres;
        std::vector<int8_t> alignements;
        int16_t tri;
    };
    const Cas cas[] = {
        {254, -1, 0, 2, {0, 2, 2}, -1},            // three columns: left, centred, centred
        {254, 4, 1, 0, {1, 0, 0, 0}, -1},
        {365, 2, 2, 2, {2, 2}, -2},
        {368, 2, 1, 1, {1, 1}, -2},
        {369, 2, 1, 1, {1, 1}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandeCourante = c.commande;
        TriTableau = 1;
        ColonneTriTableau = 3;
        GestionGrille::InitColonnesTableau(c.nombre, c.premiere, c.autres);
        EXPECT_EQ(CodesColonnesTableau, std::vector<int16_t>(c.alignements.size(), 0));
        EXPECT_EQ(AlignementsColonnesTableau, c.alignements);
        EXPECT_EQ(TriTableau, c.tri);
        EXPECT_EQ(ColonneTriTableau, 0);
    }
    CommandeCourante = commande;
    TriTableau = -1;
    ColonneTriTableau = -1;
}

TEST(SortieTableau, RowsGoToTheMemoryTableWithTheirColumnsAndCount)
{
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::DefinirColonnes({59, 0, 0});
    ASSERT_EQ(CodesColonnesTableau, (std::vector<int16_t>{59, 0, 0}));
    GestionGrille::OuvrirTableau("Titre");
    GestionGrille::AjouterCelluleTexte("a");
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleVide());
    GestionGrille::AjouterCelluleTexte("c", true);
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee("d", 0x0000FF));
    GestionGrille::FinLigneTableau();
    GestionGrille::TerminerTableau();

    const TableauMemoire& t = GestionGrille::Memoire();
    EXPECT_EQ(t.titre, "Titre");
    EXPECT_EQ(NbLignesTableau, 2);
    ASSERT_EQ(t.lignes.size(), 2u);
    EXPECT_EQ(t.Texte(0, 0), "a");
    EXPECT_EQ(t.Texte(0, 1), ".");
    EXPECT_EQ(t.Texte(0, 2), "c");
    EXPECT_EQ(t.Texte(1, 0), "d");
    EXPECT_TRUE(t.lignes[1].cellules[0].Souligne);
    EXPECT_EQ(t.lignes[1].cellules[0].Couleur, 0x0000FF);
    EXPECT_EQ(t.Texte(5, 0), "");
    EXPECT_TRUE(t.termine);
}

TEST(SortieTableau, AnInstalledDestinationReceivesEveryCallInOrder)
{
    DestinationJournal j;
    GestionGrille::InstallerDestination(&j);
    GestionGrille::DefinirColonnes({1, 2});
    GestionGrille::OuvrirTableau("T");
    GestionGrille::AjouterCelluleTexte("x");
    GestionGrille::AjouterCelluleTexte("y", true);
    GestionGrille::TerminerTableau();
    GestionGrille::InstallerDestination(nullptr);
    EXPECT_EQ(j.journal, (QStringList{"colonnes 2", "ouvrir T", "colonnes 2", "0:x", "1:y", "fin", "terminer"}));
}

}  // namespace

namespace {

// Restores the routing after a test that installs mode destinations.
struct GardeRoutage {
    int16_t mode = ModeAffichage;
    ~GardeRoutage()
    {
        for (int16_t m = 0; m <= 16; ++m) GestionGrille::InstallerDestinationMode(m, nullptr);
        GestionGrille::InstallerDestination(nullptr);
        ModeAffichage = mode;
    }
};

TEST(SortieTableau, TheModeDestinationOfTheOpeningTakesTheWholeTableAndTheMemoryTableRecordsIt)
{
    GardeRoutage garde;
    DestinationJournal fenetre, liste;
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::InstallerDestinationMode(1, &fenetre);
    GestionGrille::InstallerDestinationMode(3, &liste);
    GestionGrille::DefinirColonnes({});
    ModeAffichage = 1;
    GestionGrille::OuvrirTableau("A");
    EXPECT_TRUE(GestionGrille::TableauOuvert());
    ModeAffichage = 3;   // a producer changing the mode in the middle does not split the table
    GestionGrille::AjouterCelluleTexte("x", true);
    GestionGrille::TerminerTableau();
    EXPECT_FALSE(GestionGrille::TableauOuvert());
    EXPECT_EQ(fenetre.journal, (QStringList{"ouvrir A", "0:x", "fin", "terminer"}));
    EXPECT_TRUE(liste.journal.isEmpty());
    EXPECT_EQ(GestionGrille::Memoire().Texte(0, 0), "x");

    // A mode without a destination keeps its table in memory only.
    ModeAffichage = 7;
    GestionGrille::OuvrirTableau("B");
    GestionGrille::AjouterCelluleTexte("y", true);
    GestionGrille::TerminerTableau();
    EXPECT_EQ(fenetre.journal.size(), 4);
    EXPECT_EQ(GestionGrille::Memoire().titre, "B");
    EXPECT_EQ(GestionGrille::Memoire().Texte(0, 0), "y");
}

// A report in sections: two producers, each opening and ending its own table (the second with a
// row left open), make one table shown once, the rows counted from the first section; the
// producers' columns reach the destination again; a producer run after the report gets a table
// of its own.
TEST(SortieTableau, ASectionedTableIsShownOnceWithEveryProducersRows)
{
    GardeRoutage garde;
    DestinationJournal fenetre;
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::InstallerDestinationMode(1, &fenetre);
    ModeAffichage = 1;
    GestionGrille::DefinirColonnes({1});
    GestionGrille::OuvrirTableauSuivi("Rapport");
    EXPECT_TRUE(GestionGrille::TableauSuiviOuvert());
    const auto producteur = [](const QString& nom, int16_t colonnes, bool ligneOuverte) {
        GestionGrille::InitColonnesTableau(colonnes, 0, 0);
        GestionGrille::OuvrirTableau(nom);
        GestionGrille::AjouterCelluleTexte(nom, !ligneOuverte);
        if (ligneOuverte) GestionGrille::AjouterCelluleTexte(nom + "2");
        GestionGrille::TerminerTableau();
    };
    producteur("a", 2, false);
    EXPECT_EQ(NbLignesTableau, 1);
    producteur("b", 3, true);
    EXPECT_EQ(NbLignesTableau, 2);
    EXPECT_TRUE(GestionGrille::TableauOuvert());
    GestionGrille::TerminerTableauSuivi();
    EXPECT_FALSE(GestionGrille::TableauOuvert());
    EXPECT_FALSE(GestionGrille::TableauSuiviOuvert());
    EXPECT_EQ(fenetre.journal, (QStringList{"ouvrir Rapport", "colonnes 1", "colonnes 2", "colonnes 2", "0:a", "fin",
                                            "colonnes 3", "colonnes 3", "0:b", "1:b2", "fin", "terminer"}));
    const TableauMemoire& t = GestionGrille::Memoire();
    EXPECT_EQ(t.titre, "Rapport");
    ASSERT_EQ(t.lignes.size(), 2u);
    EXPECT_EQ(t.Texte(1, 1), "b2");

    fenetre.journal.clear();
    producteur("c", 1, false);
    EXPECT_EQ(fenetre.journal, (QStringList{"ouvrir c", "colonnes 1", "0:c", "fin", "terminer"}));
    EXPECT_EQ(NbLignesTableau, 1);
}

TEST(SortieTableau, OneShotStylesGoWithTheNextCellOnly)
{
    GardeRoutage garde;
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::OuvrirTableau();
    GestionGrille::FaireCelluleItalique(QString());
    EXPECT_FALSE(ItaliqueCellule);   // an empty text does not ask for italics
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique("Groupe"));
    GrasCellule = true;
    GestionGrille::AjouterCelluleTexte("gras");
    GestionGrille::AjouterCelluleTexte("simple", true);
    GestionGrille::TerminerTableau();
    const auto& l = GestionGrille::Memoire().lignes.at(0);
    ASSERT_GE(l.styles.size(), 2u);
    EXPECT_EQ(l.styles[0], (StyleCellule{true, false, false}));
    EXPECT_EQ(l.styles[1], (StyleCellule{false, true, false}));
    EXPECT_TRUE(l.styles.size() < 3 || l.styles[2] == StyleCellule{});
    EXPECT_FALSE(ItaliqueCellule || GrasCellule || ArialCellule);
}

// Alignments by column code: the left, centred and unchanged lists of the column table, and the
// right alignment of every other content code.
TEST(SortieTableau, ColumnCodesGiveTheirAlignment)
{
    struct Cas {
        int16_t code;
        int8_t attendu;
    };
    const Cas cas[] = {{2, 0},  {18, 0}, {38, 0}, {59, 0},   {72, 0},  {3, 2},  {10, 2}, {36, 2}, {46, 2},
                       {29, -1}, {34, -1}, {71, -1}, {0, -1}, {-1, -1}, {73, -1}, {1, 1}, {4, 1}, {15, 1},
                       {44, 1}, {70, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GestionGrille::AlignementParCode(c.code), c.attendu);
    }
    GestionGrille::DefinirColonnes({1, 3, 2, 4});
    EXPECT_EQ(AlignementsColonnesTableau, (std::vector<int8_t>{1, 2, 0, 1}));
    GestionGrille::SetAlignementColonnes(1);
    EXPECT_EQ(AlignementsColonnesTableau, (std::vector<int8_t>{1, 1, 1, 1}));
}

TEST(SortieTableau, ChercherColonneFindsTheFirstColumnOfACodeFromAStart)
{
    GestionGrille::DefinirColonnes({38, 39, 38});
    EXPECT_EQ(GestionGrille::ChercherColonne(2, 38), 2);
    EXPECT_EQ(GestionGrille::ChercherColonne(0, 38), 0);
    EXPECT_EQ(GestionGrille::ChercherColonne(0, 5), -1);
    EXPECT_EQ(GestionGrille::ChercherColonne(3, 38), -1);
    GestionGrille::DefinirColonnes({});
    EXPECT_EQ(GestionGrille::ChercherColonne(0, 38), -1);
}

}  // namespace

}  // namespace essai_sortie_tableau
