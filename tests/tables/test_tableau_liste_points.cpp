// The point-list table: one row a list entry, one cell a column code, in the list order or by
// ascending longitude; written into the memory table from a small list of the tables.
#include "LangueTableaux.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "tables/TableauListePoints.h"
#include "techniques/ListePointsCarte.h"

#include <gtest/gtest.h>

namespace essai_tableau_liste_points {

namespace {

struct Entree {
    const char* nom;
    double degres;
    int16_t a = 0, b = 0, c = 0;
};

class TableauListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge);
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
        AvecFonteSymboles = false;
        m_commande = CommandeCourante;
    }
    void TearDown() override
    {
        CommandeCourante = m_commande;
        TriTableau = -1;
        TableauListePoints::ListeTableaux().Effacer();
    }
    static void Remplir(std::initializer_list<Entree> entrees)
    {
        GestionListe::ListePoints& l = TableauListePoints::ListeTableaux();
        l.Effacer();
        l.Ouvrir();
        for (const Entree& e : entrees) {
            GestionListe::ListePoints::Ajout a;
            a.libelle.Texte = QString::fromUtf8(e.nom);
            a.valeur1 = e.degres * FC::Degre;
            a.type = -1;
            a.codes = {int16_t(e.a + 48), int16_t(e.b + 48), int16_t(e.c + 48), 0};
            l.Ajouter(a);
        }
        l.Fermer();
    }
    // The rows written, cells joined with "|" (heading row first).
    static QStringList Ecrire(int16_t commande, const std::vector<int16_t>& codes, int16_t tri, int16_t point = -1)
    {
        CommandeCourante = commande;
        GestionGrille::DefinirColonnes(codes);
        TriTableau = tri;
        GestionGrille::OuvrirTableau();
        TableauListePoints::EcrireTableauListe(point);
        GestionGrille::TerminerTableau();
        const auto& m = GestionGrille::Memoire();
        QStringList lignes;
        for (size_t l = 0; l < m.lignes.size(); ++l) {
            QStringList cellules;
            for (size_t k = 0; k < codes.size(); ++k) cellules << m.Texte(l, k);
            lignes << cellules.join(u'|');
        }
        return lignes;
    }
    LangueTableaux langue{1};
    int16_t m_commande = 0;
};

}  // namespace

// Sorted tables order by longitude with an exchange sort, which does not keep equal entries in
// their order: B1, B2 at one longitude and A below come out A, B2, B1. The list order is kept
// under the sort modes -1 and -2.
TEST_F(TableauListe, RowsFollowTheListOrTheExchangeSortOfLongitudes)
{
    Remplir({{"B1", 50}, {"B2", 50}, {"A", 10}});
    struct Cas {
        int16_t tri;
        QStringList noms;
    } cas[] = {{1, {"A", "B2", "B1"}}, {-1, {"B1", "B2", "A"}}, {-2, {"B1", "B2", "A"}}};
    for (const Cas& c : cas) {
        const QStringList lignes = Ecrire(37, {14}, c.tri);
        ASSERT_EQ(lignes.size(), 4) << c.tri;
        EXPECT_EQ(lignes.mid(1), c.noms) << c.tri;
    }
}

// The dial columns show the remainder of the longitude by 360, 90, 45 and 22.5 degrees.
TEST_F(TableauListe, DialColumnsShowTheRemainderOfEachDialSize)
{
    Remplir({{"X", 100}});
    const QStringList lignes = Ecrire(505, {14, 57, 56, 55, 54}, -1);
    ASSERT_EQ(lignes.size(), 2);
    const QStringList cellules = lignes[1].split(u'|');
    ASSERT_EQ(cellules.size(), 5);
    EXPECT_EQ(cellules[0], QStringLiteral("X"));
    // 22.5: 100 - 4 x 22.5 = 10; 45: 10; 90: 10; 360: 100.
    EXPECT_EQ(cellules[1].trimmed(), QString::fromUtf8("010° 00'"));
    EXPECT_EQ(cellules[2].trimmed(), QString::fromUtf8("010° 00'"));
    EXPECT_EQ(cellules[3].trimmed(), QString::fromUtf8("010° 00'"));
    EXPECT_EQ(cellules[4].trimmed(), QString::fromUtf8("100° 00'"));
}

// An empty list gives the heading row alone; an entry without a position leaves its position
// cell blank and the next cell in its own column.
TEST_F(TableauListe, EmptyListsAndEntriesWithoutPositionLeaveBlanks)
{
    Remplir({});
    EXPECT_EQ(Ecrire(37, {14, 15}, 1).size(), 1);
    GestionListe::ListePoints& l = TableauListePoints::ListeTableaux();
    l.Effacer();
    l.Ouvrir();
    GestionListe::ListePoints::Ajout a;
    a.libelle.Texte = QStringLiteral("Sans");
    a.valeur1 = 360000.0;
    a.valeur2 = 0.1;
    l.Ajouter(a);
    l.Fermer();
    const QStringList lignes = Ecrire(493, {14, 15, 17}, -1);
    ASSERT_EQ(lignes.size(), 2);
    const QStringList cellules = lignes[1].split(u'|');
    EXPECT_EQ(cellules[0], QStringLiteral("Sans"));
    EXPECT_EQ(cellules[1], QString());
    EXPECT_TRUE(cellules[2].startsWith(u'N')) << qPrintable(lignes[1]);
}

// The midpoint conjunctions of one point keep the entries whose third point is that point; a
// midpoint of a point with itself shows an empty first column and the point in the second.
TEST_F(TableauListe, TheMidpointsOfOnePointKeepTheEntriesOfThatPoint)
{
    Remplir({{"a", 10, 0, 1, 7}, {"b", 20, 2, 3, 5}, {"c", 30, 4, 4, 7}});
    const QStringList tous = Ecrire(91, {8, 9, 10}, -1, -1);
    EXPECT_EQ(tous.size(), 4);
    const QStringList lignes = Ecrire(91, {8, 9, 10}, -1, 7);
    ASSERT_EQ(lignes.size(), 3);
    const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte;
    const QString lune = GestionOptions::NomPointCouleur(0, 1, 4).Texte;
    const QString mars = GestionOptions::NomPointCouleur(0, 4, 4).Texte;
    const QString saturne = GestionOptions::NomPointCouleur(0, 7, 4).Texte;
    EXPECT_EQ(lignes[1], soleil + QStringLiteral(" /|") + lune + u'|' + saturne);
    EXPECT_EQ(lignes[2], u'|' + mars + u'|' + saturne);
}

}  // namespace essai_tableau_liste_points
