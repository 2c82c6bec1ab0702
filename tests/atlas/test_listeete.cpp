// The summer-time country list built from the generated index, and the country search of an
// entry level over it, in French.

#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/LigneCommande.h"
#include "ete_ecrit_test.h"
#include "langue_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_listeete {

namespace {

// The list builder and the search keep their results in globals, so each test starts from the
// values SetUp gives them and reads the outcome from the same globals.
class ListeEte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is loaded before NomFrance is read from the resources; the assertion ends
        // the set-up, and the test with it, when the texts are not there.
        ASSERT_TRUE(langue.charge());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        AtlasComplet = false;
        CodeDemarrage = 0;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        IndexPaysNiveau.fill(-1);
    }
    // Gives the one-based list position the search stored for level 0, or -1 when it found
    // nothing. The slot is emptied first because the search leaves a level alone once its country
    // is set.
    int16_t Chercher(const QString& texte)
    {
        IndexPaysNiveau[0] = -1;
        S0A::ChercherPaysEte(texte);
        return IndexPaysNiveau[0];
    }
    LangueChargee langue{1, QStringLiteral("FR")};
};

TEST_F(ListeEte, EntriesGroupsAndAliases)
{
    S0A::ConstruireListePaysEte();
    ASSERT_GT(NombrePaysIndex, 500);
    EXPECT_EQ(NombrePaysEte, NombrePaysIndex + 4);
    const int16_t france = GestionSaisie::IndexCodePays(9076);
    // Positions count from 1, so this check also guards the france - 1 subscripts below.
    ASSERT_GT(france, 0);
    EXPECT_EQ(NomsPaysEte[france - 1], QStringLiteral("FRANCE"));
    EXPECT_GT(FichesPaysEte[france - 1], 0);
    // A region: its own entry, and one group line for its country.
    const int16_t quebec = GestionSaisie::IndexCodePays(9048);
    ASSERT_GT(quebec, 0);
    EXPECT_EQ(NomsPaysEte[quebec - 1], QStringLiteral("CANADA QUEBEC EST"));
    int lignesCanada = 0;
    for (int i = 0; i < NombreListePaysEte; ++i) lignesCanada += ListePaysEte[i] == QStringLiteral("CANADA >>");
    EXPECT_EQ(lignesCanada, 1);
    // The aliases come last, with the record of the country they stand for.
    EXPECT_EQ(NomsPaysEte[NombrePaysEte - 4], QStringLiteral("Grande Bretagne"));
    EXPECT_EQ(NumerosPaysEte[NombrePaysEte - 3], 9149);
    EXPECT_EQ(FichesPaysEte[NombrePaysEte - 3], FichesPaysEte[GestionSaisie::IndexCodePays(9149) - 1]);
}

TEST_F(ListeEte, DepartmentsWithTheFullAtlas)
{
    AtlasComplet = true;
    S0A::ConstruireListePaysEte();
    const int16_t france = GestionSaisie::IndexCodePays(9076);
    int departements = 0;
    for (int i = 0; i < NombrePaysIndex; ++i) {
        // Both ends are included: 9301 to 9396 makes 96 numbers, and each of these entries shares
        // the record of France.
        if (NumerosPaysEte[i] >= 9301 && NumerosPaysEte[i] <= 9396) {
            ++departements;
            EXPECT_EQ(FichesPaysEte[i], FichesPaysEte[france - 1]);
        }
    }
    EXPECT_EQ(departements, 96);
    // Numbers follow 9300 plus the department, as 9301 gives 01, but Corsica is split: 2A sits at
    // 9320 and 2B at the end, 9396.
    EXPECT_EQ(NomsPaysEte[GestionSaisie::IndexCodePays(9320) - 1], QStringLiteral("FRANCE 2A"));
    EXPECT_EQ(NomsPaysEte[GestionSaisie::IndexCodePays(9396) - 1], QStringLiteral("FRANCE 2B"));
    EXPECT_EQ(NomsPaysEte[GestionSaisie::IndexCodePays(9301) - 1], QStringLiteral("FRANCE 01"));
    AtlasComplet = false;
}

TEST_F(ListeEte, CountrySearch)
{
    S0A::ConstruireListePaysEte();
    const int16_t france = GestionSaisie::IndexCodePays(9076);
    EXPECT_EQ(Chercher(QStringLiteral("  france ")), france);
    EXPECT_EQ(Chercher(QStringLiteral("France 75")), france);
    EXPECT_EQ(Chercher(QStringLiteral("Hollande")), GestionSaisie::IndexCodePays(9149));
    EXPECT_EQ(Chercher(QStringLiteral("Angleterre")), GestionSaisie::IndexCodePays(9161));
    EXPECT_EQ(Chercher(QStringLiteral("Canada Québec Est")), GestionSaisie::IndexCodePays(9048));
    EXPECT_EQ(Chercher(QStringLiteral("F")), -1);
    EXPECT_EQ(Chercher(QStringLiteral("Atlantide")), -1);
    // Digits are taken as a position in the list, so the position of France finds France.
    EXPECT_EQ(Chercher(QString::number(france)), france);
    // A level whose country is already set is left alone.
    IndexPaysNiveau[0] = 3;
    S0A::ChercherPaysEte(QStringLiteral("France"));
    EXPECT_EQ(IndexPaysNiveau[0], 3);
}

TEST_F(ListeEte, WithoutIndexTheListIsEmpty)
{
    QTemporaryDir vide;
    DossierEte = vide.path() + "/";
    S0A::ConstruireListePaysEte();
    EXPECT_EQ(NombrePaysEte, 0);
    // The globals may still hold the names of an earlier build, so a count of zero alone would not
    // show that the first name was cleared.
    EXPECT_TRUE(NomsPaysEte[0].isEmpty());
    EXPECT_EQ(Chercher(QStringLiteral("France")), -1);
}

TEST_F(ListeEte, EndMarkerAndUnnamedNumbers)
{
    // An index of three records: 9856 (named "!"), 9076, the end marker, then 9149.
    QTemporaryDir dir;
    DossierEte = dir.path() + "/";
    QByteArray idx;
    // Expected walk: 9856 is skipped, 9076 is kept, 9999 stops the reading and 9149 is never
    // reached.
    for (int16_t n : {int16_t(9856), int16_t(9076), int16_t(9999), int16_t(9149)}) idx += IndexEte(n, 0, 0, 0);
    QFile f(DossierEte + "Ete11.idx");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(idx);
    f.close();
    S0A::ConstruireListePaysEte();
    EXPECT_EQ(NombrePaysIndex, 1);
    EXPECT_EQ(NomsPaysEte[0], QStringLiteral("FRANCE"));
    // Record numbers count from 1 and include skipped records, so France is first in the list yet
    // keeps record 2.
    EXPECT_EQ(FichesPaysEte[0], 2);
}

}  // namespace

}  // namespace essai_listeete
