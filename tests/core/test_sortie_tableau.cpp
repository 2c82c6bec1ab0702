#include "core/SortieTableau.h"

#include <gtest/gtest.h>

namespace {

// A destination that records the calls in order, to check what reaches an installed back end.
class DestinationJournal : public DestinationTableau {
public:
    QStringList journal;
    void Ouvrir(const QString& t) override { journal << "ouvrir " + t; }
    void Colonnes(const std::vector<int16_t>& c) override { journal << QString("colonnes %1").arg(c.size()); }
    void Cellule(int16_t col, const TypCelluleTableau& c) override { journal << QString("%1:%2").arg(col).arg(c.Texte); }
    void FinLigne() override { journal << "fin"; }
    void Terminer() override { journal << "terminer"; }
};

TEST(SortieTableau, RowsGoToTheMemoryTableWithTheirColumnsAndCount)
{
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::InitColonnesTableau(-1, 59, 0);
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
