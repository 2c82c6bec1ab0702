// The output destination dialog's logic: what OK writes for the printer, the file and the script
// check, what Cancel leaves alone, the programs offered, and the typed file name checked (a
// folder separator, "..", or nothing refused with a message; ".rtf" added).
#include "LangueTableaux.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "tables/ChoixDestination.h"
#include "tables/SortieListe.h"

#include <gtest/gtest.h>

namespace essai_choix_destination {

namespace {

using ChoixDestination::Contexte;
using ChoixDestination::Modele;

// Gives each test known starting values for the globals that the dialog's model writes, then lets
// it play the user: build a Modele from contexte, change its fields, call Accepter or Annuler, and
// compare the globals. The starting values differ from what an accepted file choice writes, so an
// untouched global can be told from a written one. SetUp saves DossierDocuments before replacing
// it, and TearDown puts it back.
class ChoixDestinationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the language loaded.
        ASSERT_TRUE(langue.charge);
        documents = DossierDocuments;
        DossierDocuments = QStringLiteral("/home/u/Documents/Velmor11/");
        ModeAffichage = 0;
        PO::ModeOuvertureListe = 1;
        PO::CheminListe = QStringLiteral("/ancien.txt");
        OuvrirTraitementTexte = false;
        TraitementTexteChoisi = 0;
        contexte.nomCarte = QStringLiteral("Raroza Jean");
    }
    void TearDown() override { DossierDocuments = documents; }
    LangueTableaux langue{2};
    QString documents;
    Contexte contexte;
};

TEST_F(ChoixDestinationTest, TheFileIsTheDefaultAndOkWritesItsListingState)
{
    Modele m(contexte);
    EXPECT_FALSE(m.imprimante);
    EXPECT_EQ(m.traitement, 1);
    // The proposed name is the chart name of contexte with ".rtf" added.
    EXPECT_EQ(m.fichier, QStringLiteral("Raroza Jean.rtf"));
    QString message;
    ASSERT_TRUE(m.Accepter(message));
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(ModeAffichage, 3);
    EXPECT_EQ(PO::ModeOuvertureListe, 3);
    // The path is made of DossierDocuments, the Velmor_MyRTF folder and the file name.
    EXPECT_EQ(PO::CheminListe, QStringLiteral("/home/u/Documents/Velmor11/Velmor_MyRTF/Raroza Jean.rtf"));
    EXPECT_TRUE(OuvrirTraitementTexte);
    EXPECT_EQ(TraitementTexteChoisi, 1);
    EXPECT_FALSE(VerificationCanevas);
}

TEST_F(ChoixDestinationTest, ThePrinterLeavesTheFileAndProgramAsTheyWere)
{
    Modele m(contexte);
    m.imprimante = true;
    m.traitement = 0;
    EXPECT_FALSE(m.FichierActif());
    QString message;
    ASSERT_TRUE(m.Accepter(message));
    EXPECT_EQ(ModeAffichage, 7);
    // Still the value from SetUp; the file choice would have written 3 here and replaced the path.
    EXPECT_EQ(PO::ModeOuvertureListe, 1);
    EXPECT_EQ(PO::CheminListe, QStringLiteral("/ancien.txt"));
    EXPECT_FALSE(OuvrirTraitementTexte);
    EXPECT_EQ(TraitementTexteChoisi, 0);
}

TEST_F(ChoixDestinationTest, TheScriptCheckGivesModeOneAndStillNamesTheFile)
{
    Modele m(contexte);
    m.verification = true;
    // The check switches off the choice of destination as a whole, and the file field with it, yet
    // Accepter still writes the path.
    EXPECT_FALSE(m.DestinationsActives());
    EXPECT_FALSE(m.FichierActif());
    QString message;
    ASSERT_TRUE(m.Accepter(message));
    EXPECT_EQ(ModeAffichage, 1);
    EXPECT_TRUE(VerificationCanevas);
    EXPECT_EQ(PO::CheminListe, QStringLiteral("/home/u/Documents/Velmor11/Velmor_MyRTF/Raroza Jean.rtf"));
}

TEST_F(ChoixDestinationTest, CancelTouchesNoListingGlobal)
{
    Modele m(contexte);
    // With the printer chosen, Accepter would set ModeAffichage to 7; the 0 found below shows that
    // Annuler ignores the choice.
    m.imprimante = true;
    m.Annuler();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(ModeAffichage, 0);
    EXPECT_EQ(PO::CheminListe, QStringLiteral("/ancien.txt"));
}

TEST_F(ChoixDestinationTest, OnlyTheProgramsFoundAreOffered)
{
    Modele sans(contexte);
    EXPECT_TRUE(sans.TraitementVisible(0));
    EXPECT_TRUE(sans.TraitementVisible(1));
    EXPECT_FALSE(sans.TraitementVisible(2));
    EXPECT_FALSE(sans.TraitementVisible(3));
    // Entry 3 depends on this flag, which is set before the second model is built from the
    // context.
    contexte.writer = true;
    Modele avec(contexte);
    EXPECT_TRUE(avec.TraitementVisible(3));
}

TEST_F(ChoixDestinationTest, ATypedFileNameIsCheckedBeforeAnythingIsWritten)
{
    // The message quotes the name as typed, so %1 is filled with the raw text and not a trimmed
    // form.
    const QString refus =
        QStringLiteral("File name refused: \"%1\". Give a name without a folder separator or \"..\".");
    struct Cas {
        QString nom;
        QString resultat;
    };
    // An extension in capitals counts as present, so "etude.RTF" gets no second one. Outer spaces
    // are trimmed before ".rtf" is added. A bare ".rtf" is refused because nothing stands before
    // the extension, and the backslash is refused as well as the slash.
    const Cas cas[] = {
        {QStringLiteral("etude"), QStringLiteral("etude.rtf")},
        {QStringLiteral("etude.RTF"), QStringLiteral("etude.RTF")},
        {QStringLiteral("  etude "), QStringLiteral("etude.rtf")},
        {QString(), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("../../.profile"), QString()},
        {QStringLiteral("/tmp/x"), QString()},
        {QStringLiteral("a\\b"), QString()},
        {QStringLiteral(".rtf"), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        QString message;
        EXPECT_EQ(Modele::VerifierNom(c.nom, QStringLiteral(".rtf"), message), c.resultat);
        // An empty result is the sign of refusal and must come with the message; an accepted name
        // must leave the message empty.
        EXPECT_EQ(message, c.resultat.isEmpty() ? refus.arg(c.nom) : QString());
    }
    // A refused name leaves the dialog open and every global as it was.
    Modele m(contexte);
    m.fichier = QStringLiteral("../x");
    QString message;
    // A successful Accepter leaves this flag false, so starting from true shows that the refusal
    // did not write it.
    DialogueAnnule = true;
    EXPECT_FALSE(m.Accepter(message));
    EXPECT_EQ(message, refus.arg(QStringLiteral("../x")));
    EXPECT_EQ(ModeAffichage, 0);
    EXPECT_EQ(PO::CheminListe, QStringLiteral("/ancien.txt"));
    EXPECT_TRUE(DialogueAnnule);
}

}  // namespace

}  // namespace essai_choix_destination
