// The exchange of charts between two chart files: moves, copies, the transfer of a whole file,
// deletions of the exact listed line, and Cancel putting both files back byte for byte.

#include "charts/EchangeCartes.h"
#include "outils_cartes.h"

namespace essai_choix_echange {

namespace {

// Builds a chart line born on 1 January of the given year: Ligne("Avril", 1980) starts with
// "Avril,19800101,002E2100". The year needs four digits, since the month and day follow it without
// a separator.
QString Ligne(const QString& nom, int annee)
{
    return nom + u',' + QString::number(annee) + QStringLiteral("0101,002E2100,48N5200,France,Paris,01E00,M.,,,,");
}

// Each test starts with ten charts on side 0 (gauche) and two on side 1 (droite), already open in
// echange. octetsGauche and octetsDroite keep the bytes first written, which is what Cancel must
// bring back.
class ChoixEchangeTest : public CartesTest {
protected:
    void SetUp() override
    {
        CartesTest::SetUp();
        // Ten charts with a comment line between the second and the third.
        const char* noms[] = {"Alpha",   "Bravo", "Charlie", "Delta", "Echo",
                              "Foxtrot", "Golf",  "Hotel",   "India", "Juliet"};
        for (int i = 0; i < 10; ++i) {
            if (i == 2) gauche << QStringLiteral("' clients of 2020");
            gauche << Ligne(QString::fromLatin1(noms[i]), 1950 + i);
        }
        droite = {Ligne("Avril", 1980), Ligne("Zulu", 1990)};
        octetsGauche = GestFichiersOctets(gauche);
        octetsDroite = GestFichiersOctets(droite);
        cheminGauche = Ecrire(QStringLiteral("Gauche.gam"), octetsGauche);
        cheminDroite = Ecrire(QStringLiteral("Droite.gam"), octetsDroite);
        ASSERT_TRUE(echange.ouvrir(cheminGauche, cheminDroite));
    }
    // Gives the names of one side in list order, read from the raw line up to its first comma and
    // not from the displayed text.
    QStringList Noms(int cote) const
    {
        QStringList r;
        for (const S0A::ElementCarte& e : echange.liste(cote)) r << e.contenu.section(u',', 0, 0);
        return r;
    }
    QStringList gauche, droite;
    QByteArray octetsGauche, octetsDroite;
    QString cheminGauche, cheminDroite;
    EchangeCartes::Echange echange;
};

TEST_F(ChoixEchangeTest, MovingThreeChartsThenCancelRestoresBothFiles)
{
    // The left file has eleven lines, but the comment line is not listed.
    ASSERT_EQ(echange.liste(0).size(), 10);
    // Charts 3, 6 and 8 (Charlie, Foxtrot, Hotel), selected in any order.
    EXPECT_EQ(echange.transferer(EchangeCartes::Deplacer0To1, {7, 2, 5}), 3);
    EXPECT_EQ(Noms(0), (QStringList{"Alpha", "Bravo", "Delta", "Echo", "Golf", "India", "Juliet"}));
    // The moved charts land in name order between Avril and Zulu, whatever the order of the
    // selection {7, 2, 5}.
    EXPECT_EQ(Noms(1), (QStringList{"Avril", "Charlie", "Foxtrot", "Hotel", "Zulu"}));
    // The expected file is the original minus three lines, so the comparison also proves that the
    // comment line and the order of the other charts are kept.
    QStringList restantes = gauche;
    for (const char* n : {"Charlie", "Foxtrot", "Hotel"})
        restantes.removeIf([&](const QString& l) { return l.startsWith(QString::fromLatin1(n) + u','); });
    EXPECT_EQ(Lire(cheminGauche), GestFichiersOctets(restantes));
    EXPECT_TRUE(Lire(cheminGauche).contains("' clients of 2020"));

    ASSERT_TRUE(echange.annuler());
    EXPECT_EQ(Lire(cheminGauche), octetsGauche);
    EXPECT_EQ(Lire(cheminDroite), octetsDroite);
    // Cancel must reload the list as well as the file.
    EXPECT_EQ(echange.liste(0).size(), 10);
}

TEST_F(ChoixEchangeTest, CopyingAChartAlreadyThereBeepsAndChangesNothing)
{
    int bips = 0;
    // The hook replaces the sound with a counter, so a refused copy can be observed.
    echange.bip = [&] { ++bips; };
    EXPECT_EQ(echange.transferer(EchangeCartes::Copier0To1, {0}), 1);
    // Taken after the first, successful copy: the second one must leave exactly these bytes.
    const QByteArray apres = Lire(cheminDroite);
    EXPECT_EQ(echange.transferer(EchangeCartes::Copier0To1, {0}), 0);
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Lire(cheminDroite), apres);
    EXPECT_EQ(Lire(cheminGauche), octetsGauche);
    // A move of a chart already in the target leaves it in the source.
    EXPECT_EQ(echange.transferer(EchangeCartes::Deplacer0To1, {0}), 0);
    EXPECT_EQ(Noms(0).first(), "Alpha");
}

TEST_F(ChoixEchangeTest, TransferAllMovesTheFileIntoTheBackupFolderAndCancelBringsItBack)
{
    // The whole-file transfer needs no selection, hence the empty index list. The source file
    // itself goes to Back, and the target then lists 2 + 10 = 12 charts.
    EXPECT_EQ(echange.transferer(EchangeCartes::Tout0To1, {}), 10);
    EXPECT_TRUE(echange.liste(0).isEmpty());
    EXPECT_FALSE(QFile::exists(cheminGauche));
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("Back/Gauche.gam")), octetsGauche);
    EXPECT_EQ(echange.liste(1).size(), 12);
    ASSERT_TRUE(echange.annuler());
    EXPECT_EQ(Lire(cheminGauche), octetsGauche);
    EXPECT_EQ(Lire(cheminDroite), octetsDroite);
}

TEST_F(ChoixEchangeTest, DeletingOneOfTwoChartsOfTheSameNameDeletesThatOne)
{
    // The two Martin lines differ only in their year, so a deletion by name would remove the 1950
    // line instead of the 1960 one at index 1.
    const QStringList lignes = {Ligne("Martin", 1950), Ligne("Martin", 1960), Ligne("Paul", 1970)};
    const QString a = Ecrire(QStringLiteral("Noms.gam"), GestFichiersOctets(lignes));
    EchangeCartes::Echange e;
    ASSERT_TRUE(e.ouvrir(a, cheminDroite));
    EXPECT_TRUE(e.questionSuppression(0, {1}).endsWith(e.liste(0)[1].texte + QStringLiteral("\r\n")));
    ASSERT_TRUE(e.supprimer(0, {1}));
    EXPECT_EQ(Lire(a), GestFichiersOctets({lignes[0], lignes[2]}));
    // An empty selection deletes nothing and returns false; opening the same file on both sides is
    // refused too.
    EXPECT_FALSE(e.supprimer(0, {}));
    EXPECT_FALSE(e.ouvrir(a, a));
}

}  // namespace

namespace {

TEST_F(ChoixEchangeTest, AProtectedCollectionTakesNoChart)
{
    EchangeCartes::Echange e;
    // The name ends in .gam_ and the file does not exist: opening the pair still succeeds, and the
    // refusal comes only at the transfer.
    const QString protege = DossierCartes + QStringLiteral("Stars.gam_");
    ASSERT_TRUE(e.ouvrir(cheminGauche, protege));
    EXPECT_EQ(e.transferer(EchangeCartes::Copier0To1, {0}), 0);
    // The whole-file transfer must be refused before the source is moved to Back, or the left file
    // would be gone with its charts stored nowhere else.
    EXPECT_EQ(e.transferer(EchangeCartes::Tout0To1, {}), 0);
    EXPECT_FALSE(QFile::exists(protege));
    EXPECT_EQ(Lire(cheminGauche), octetsGauche);
}

}  // namespace

}  // namespace essai_choix_echange
