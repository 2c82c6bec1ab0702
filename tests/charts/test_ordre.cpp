// Chart file order: sorting, stepping to the next and previous chart, removing a line.

#include "charts/EcritureCartes.h"
#include "charts/LigneCarte.h"
#include "charts/OrdreCartes.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "outils_cartes.h"

#include <random>

namespace essai_ordre {

namespace {

// Every field but the name is the same on each line, so an order seen in these tests comes from
// the name alone.
QString Ligne(const QString& nom)
{
    return nom + QStringLiteral(",1965031514.30,002E2100,48N5200,France,Paris,01E00,,,,,");
}

class OrdreTest : public CartesTest {
protected:
    // Stepping works on globals that outlive a test, so each test starts at slot 0 with no
    // remembered rank or last chart. Otherwise a step could go on from the place an earlier test
    // had reached.
    void SetUp() override
    {
        CartesTest::SetUp();
        SlotCourant = 0;
        ModeStatistique = false;
        RangCarteSuivante = 0;
        DerniereCarteSuivante = {};
    }
};

TEST_F(OrdreTest, TwoHundredFiftyChartsWithCommentLinesSortIntoKeyOrder)
{
    QStringList noms;
    // 7919 shares no factor with 1000, so the 250 numbers all differ: N000, N919, N838, N757 and
    // so on. The strict comparison below needs this, since two equal keys would fail it. Padding
    // to three digits makes text order the same as number order.
    for (int i = 0; i < 250; ++i) noms << QStringLiteral("N%1").arg(i * 7919 % 1000, 3, 10, QChar(u'0'));
    QStringList lignes;
    std::mt19937 alea(7);
    for (int i = 0; i < 250; ++i) {
        lignes << Ligne(noms[i]);
        // True for i = 0, 50, 100, 150 and 200, which adds five comment lines and five empty ones:
        // 260 lines go in and the sort must leave 250.
        if (i % 50 == 0) lignes << QStringLiteral("' a comment line") << QString();
    }
    std::shuffle(lignes.begin(), lignes.end(), alea);
    const QString chemin = Ecrire(QStringLiteral("tri.gam"), GestFichiersOctets(lignes));
    ASSERT_TRUE(SA::TrierFichierCartes(chemin));
    QStringList lues;
    ASSERT_TRUE(GestFichiers::LireLignes(chemin, lues));
    ASSERT_EQ(lues.size(), 250);
    for (int i = 1; i < lues.size(); ++i) EXPECT_LT(LigneCarte::CleNom(lues[i - 1]), LigneCarte::CleNom(lues[i])) << i;
    noms.sort();
    EXPECT_EQ(LigneCarte::CleNom(lues.first()), noms.first());
    // The file before the sort is kept as the backup.
    EXPECT_EQ(GestFichiers::LignesEnOctets(lignes), Lire(S0A::CheminSauvegarde(QStringLiteral("tri.gam"))));
}

TEST_F(OrdreTest, NextFromTheLastWrapsAndPreviousFromTheFirstGoesToTheLast)
{
    // The second line is not a chart: stepping has to pass over it, so the chart after ALAIN is
    // BRUNO.
    const QString chemin =
        Ecrire(QStringLiteral("pas.gam"),
               GestFichiersOctets({Ligne("ALAIN"), QStringLiteral("comment"), Ligne("BRUNO"), Ligne("CLAIRE")}));
    FichierCartesActifSlot[0] = chemin;
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, Ligne("ALAIN"), erreur);
    ASSERT_TRUE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "BRUNO");
    ASSERT_TRUE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "CLAIRE");
    ASSERT_TRUE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "ALAIN");
    // The rank counts from 1, and the wrap has put it back on the first chart.
    EXPECT_EQ(RangCarteSuivante, 1);
    ASSERT_TRUE(SA::ChargerCarteSuivante(false));
    EXPECT_EQ(NomSlot[0], "CLAIRE");
    ASSERT_TRUE(SA::ChargerCarteSuivante(false));
    EXPECT_EQ(NomSlot[0], "BRUNO");
    EXPECT_TRUE(boites->textes.isEmpty());
}

// Under start code 322 the busy window shows "Thème suivant" while a step reads the file, its
// label counting the charts read every 50, and is closed once the chart is loaded.
TEST_F(OrdreTest, UnderStartCode322TheBusyWindowCountsTheChartsOfAStep)
{
    QStringList lignes;
    for (int i = 0; i < 120; ++i) lignes << Ligne(QStringLiteral("N%1").arg(i, 3, 10, QChar(u'0')));
    FichierCartesActifSlot[0] = Ecrire(QStringLiteral("cent.gam"), GestFichiersOctets(lignes));
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, Ligne(QStringLiteral("N119")), erreur);
    QStringList vues;
    int fermetures = 0;
    // The two lambdas below hold references to locals of this test, so the former services are put
    // back before it ends.
    const auto garde = ServicesDialogues;
    ServicesDialogues.AfficherAttente = [&vues](const QString& legende, const QString& libelle, double) {
        vues << legende + u'|' + libelle;
    };
    ServicesDialogues.FermerAttente = [&fermetures] { ++fermetures; };
    const int32_t code = CodeDemarrage;
    for (int32_t c : {0, 322}) {
        SCOPED_TRACE(c);
        CodeDemarrage = c;
        vues.clear();
        fermetures = 0;
        // From the last chart "previous" reads the file to its end.
        ASSERT_TRUE(SA::ChargerCarteSuivante(false));
        EXPECT_EQ(NomSlot[0], QStringLiteral("N118"));
        if (c == 0) {
            EXPECT_TRUE(vues.isEmpty());
            EXPECT_EQ(fermetures, 0);
        } else {
            // With 120 charts the window opens with an empty label, then shows 50 and 100; the
            // count stops short of 150.
            EXPECT_EQ(vues, (QStringList{QStringLiteral("Thème suivant|"), QStringLiteral("Thème suivant|50"),
                                         QStringLiteral("Thème suivant|100")}));
            EXPECT_EQ(fermetures, 1);
        }
        // Back to the last chart, so that the second pass makes the same step; from N118 it would
        // land on N117.
        SA::ChargerLigneCarte(false, 0, Ligne(QStringLiteral("N119")), erreur);
    }
    CodeDemarrage = code;
    ServicesDialogues = garde;
}

TEST_F(OrdreTest, UnsortedFileAsksToSortAndNoReadsInFileOrder)
{
    const QString chemin =
        Ecrire(QStringLiteral("desordre.gam"), GestFichiersOctets({Ligne("CLAIRE"), Ligne("ALAIN"), Ligne("BRUNO")}));
    FichierCartesActifSlot[0] = chemin;
    bool erreur = false;
    // CM is not in the file, so the step has no place to start from and takes the first chart:
    // CLAIRE in file order, ALAIN once sorted.
    SA::ChargerLigneCarte(false, 0, Ligne("CM"), erreur);
    Repondre(Messages::Reponse::Non);
    ASSERT_TRUE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "CLAIRE");
    EXPECT_EQ(boites->textes, QStringList{QString::fromUtf8("Ce fichier n'est pas trié. Voulez-vous le trier pour "
                                                            "pouvoir utiliser cette commande correctement ?")});
    EXPECT_EQ(boites->titres, QStringList{chemin});
    Repondre(Messages::Reponse::Oui);
    // The step after the refusal left CLAIRE in the slot; CM is loaded again to start from the
    // same state.
    SA::ChargerLigneCarte(false, 0, Ligne("CM"), erreur);
    ASSERT_TRUE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "ALAIN");
    EXPECT_EQ(Lire(chemin), GestFichiersOctets({Ligne("ALAIN"), Ligne("BRUNO"), Ligne("CLAIRE")}));
}

TEST_F(OrdreTest, SteppingWithoutAFileLoadsNothing)
{
    FichierCartesActifSlot.fill(QString());
    NomSlot[0] = QStringLiteral("GARDE");
    EXPECT_FALSE(SA::ChargerCarteSuivante(true));
    EXPECT_EQ(NomSlot[0], "GARDE");
    // The menu's caption comes from the window layer, absent here.
    EXPECT_EQ(boites->textes, QStringList{QString::fromUtf8("Dans le Menu '', sélectionner 'Ouvrir (Saisie données des "
                                                            "thèmes)', ...\r\n\r\nDans le menu 'Fichiers', 'Ouvrir' un "
                                                            "fichier.")});
}

TEST_F(OrdreTest, RemovingLineThreeSkipsEmptyLines)
{
    Ecrire(QStringLiteral("x.gam"), GestFichiersOctets({Ligne("A"), QString(), Ligne("B"), Ligne("C"), Ligne("D")}));
    // ExtraireLigneCarte takes no path: it works on the current folder and file.
    DossierCourant = DossierCartes;
    NomFichierCourant = QStringLiteral("x.gam");
    // Empty lines are not counted: A is 1, B is 2, C is 3. Counting them would have given B. The
    // rewritten file loses the empty line too, and a number past the end gives an empty string.
    EXPECT_EQ(SA::ExtraireLigneCarte(3), Ligne("C"));
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("x.gam")), GestFichiersOctets({Ligne("A"), Ligne("B"), Ligne("D")}));
    EXPECT_EQ(SA::ExtraireLigneCarte(9), QString());
}

}  // namespace

}  // namespace essai_ordre
