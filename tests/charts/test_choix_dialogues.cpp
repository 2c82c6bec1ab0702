// The file dialogs by kind, driven through the presenter: filters, start names, the check of the
// chosen name, and the protected collections shown without any file made in the user's folders.

#include "common/ImpressionQt.h"
#include "charts/DialoguesFichiers.h"
#include "charts/RechercheNoms.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"
#include "outils_cartes.h"

namespace essai_choix_dialogues {

namespace {

// Stands in for the file dialog. The presenter installed here records each request in `demandes`
// and answers it with the next entry of `reponses`, so a test queues its answers before the call
// and then checks both the result and what was asked. With the queue empty it returns an empty
// list, which the dialog code takes as a cancel.
class ChoixDialoguesTest : public CartesTest {
protected:
    void SetUp() override
    {
        // Runs first because it creates the private chart folder and sets `DossierCartes`, which
        // the lines below read.
        CartesTest::SetUp();
        programme = dossier.path() + QStringLiteral("/prog/");
        QDir().mkpath(programme);
        ancienProgramme = DossierProgramme;
        DossierProgramme = programme;
        AS::InstallerPresentateur([this](const AS::DemandeDialogue& d) {
            demandes << d;
            return reponses.isEmpty() ? QStringList() : reponses.takeFirst();
        });
        // Both are globals from which a dialog takes its start name and folder, so a value left by
        // an earlier test would change the requests.
        NomFichierCourant.clear();
        DossierCourant = DossierCartes;
    }
    void TearDown() override
    {
        // The presenter holds `this`. It is removed here because the fixture object is destroyed
        // after the test, while the installed function would outlive it.
        AS::InstallerPresentateur({});
        DossierProgramme = ancienProgramme;
        CartesTest::TearDown();
    }
    QString programme, ancienProgramme;
    QList<AS::DemandeDialogue> demandes;
    QList<QStringList> reponses;
};

TEST_F(ChoixDialoguesTest, SavingAChartFileNamedEssaiGivesEssaiGam)
{
    // The chosen name has no suffix: "Essai" comes back as "Essai.gam", in line with the request's
    // extension "gam".
    reponses << QStringList{DossierCartes + QStringLiteral("Essai")};
    AS::DialogueFichier(true, 9, false, false);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(NomFichierCourant, "Essai.gam");
    EXPECT_EQ(DossierCourant, DossierCartes);
    ASSERT_EQ(demandes.size(), 1);
    EXPECT_EQ(demandes[0].sujetAide, 7902);
    EXPECT_EQ(demandes[0].extension, "gam");
    EXPECT_TRUE(demandes[0].filtres[0].contains(QStringLiteral("*.gam_")));
}

TEST_F(ChoixDialoguesTest, OpeningATextFileAsAChartFileIsRefusedAsACancel)
{
    reponses << QStringList{DossierCartes + QStringLiteral("Essai.txt")};
    AS::DialogueFichier(false, 9, false, false);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(boites->textes, QStringList{QStringLiteral("Le nom du fichier doit contenir le suffixe .GAM ou le "
                                                         "suffixe .DO (ex: NATAL.GAM)")});
    // One request only: a wrong suffix for kind 9 shows the message and ends as a cancel, whereas
    // a wrong picture suffix brings the dialog back.
    EXPECT_EQ(demandes.size(), 1);
}

TEST_F(ChoixDialoguesTest, ChosenNamesAreChecked)
{
    // `apres` is the path after the check, which may rewrite it in place: saving "/d/Natal.gam_"
    // under kind 9 is accepted but becomes "/d/Natal.gam". In the other rows the path must come
    // back untouched, whatever the verdict.
    struct Cas { int16_t genre; bool enregistrer; const char* nom; AS::Verdict verdict; const char* apres; };
    const Cas cas[] = {
        {1, true, "/d/x.bmp", AS::Verdict::Accepte, "/d/x.bmp"},
        {1, true, "/d/x.jpg", AS::Verdict::Accepte, "/d/x.jpg"},
        {1, true, "/d/x.gif", AS::Verdict::Redemander, "/d/x.gif"},
        {4, false, "/d/a.sig", AS::Verdict::Accepte, "/d/a.sig"},
        {10, false, "/d/a.txt", AS::Verdict::Redemander, "/d/a.txt"},
        {9, true, "/d/Natal.gam_", AS::Verdict::Accepte, "/d/Natal.gam"},
        {9, false, "/d/Natal.aaf", AS::Verdict::Accepte, "/d/Natal.aaf"},
        {9, false, "/d/Natal.do1", AS::Verdict::Accepte, "/d/Natal.do1"},
        {11, true, "/d/t.rtf", AS::Verdict::Accepte, "/d/t.rtf"},
        {9, false, "/d", AS::Verdict::Refuse, "/d"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        AS::DemandeDialogue d = AS::PreparerDialogue(c.enregistrer, c.genre, false, false);
        QString chemin = QString::fromLatin1(c.nom);
        EXPECT_EQ(AS::VerifierChoix(d, chemin), c.verdict);
        EXPECT_EQ(chemin, QString::fromLatin1(c.apres));
    }
    // The same ".gif" that kind 1 asks again for in the table is accepted once the start code is
    // 194. The base set-up puts the code back to 0 before each test.
    CodeDemarrage = 194;
    QString gif = QStringLiteral("/d/x.gif");
    EXPECT_EQ(AS::VerifierChoix(AS::PreparerDialogue(true, 1, false, false), gif), AS::Verdict::Accepte);
}

TEST_F(ChoixDialoguesTest, AWrongPictureExtensionShowsTheDialogAgain)
{
    // Two answers are needed: the ".gif" makes the dialog ask again and the ".bmp" ends it. With a
    // single answer the second request would find the queue empty and cancel.
    reponses << QStringList{DossierCartes + QStringLiteral("carte.gif")}
             << QStringList{DossierCartes + QStringLiteral("carte.bmp")};
    AS::DialogueFichier(true, 1, false, false);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(demandes.size(), 2);
    EXPECT_EQ(NomFichierCourant, "carte.bmp");
    EXPECT_EQ(demandes[0].titre, Ressources::Texte(1882));
    EXPECT_TRUE(demandes[0].confirmerEcrasement);
}

TEST_F(ChoixDialoguesTest, KindsTakeTheirStartNamesAndFolders)
{
    // Entries 16 and 17 of the stored file lines give kind 10 its start name and its folder.
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options03.opt"));
    OptionsVoisins::DefinirFichiers(17, QStringLiteral("/opt/"));
    const AS::DemandeDialogue options = AS::PreparerDialogue(false, 10, false, false);
    EXPECT_EQ(options.nom, "Options03.opt");
    EXPECT_EQ(options.dossier, "/opt/");
    EXPECT_EQ(options.sujetAide, 7909);
    // Several chosen files are held as one string separated by NUL. Kind 6 takes the first name
    // only and changes its suffix, so "Clients.gam", NUL, "Autres.gam" starts as "Clients.sta".
    NomFichierCourant = QStringLiteral("Clients.gam") + QChar(0) + QStringLiteral("Autres.gam");
    const AS::DemandeDialogue repartition = AS::PreparerDialogue(true, 6, false, false);
    EXPECT_EQ(repartition.nom, "Clients.sta");
    EXPECT_EQ(repartition.dossier, DossierCartes);
    // A chart-file folder that does not exist starts in the chart folder without a name.
    NomFichierCourant = QStringLiteral("Natal.gam");
    DossierCourant = QStringLiteral("/nowhere/at/all/");
    const AS::DemandeDialogue cartes = AS::PreparerDialogue(false, 9, true, false);
    EXPECT_EQ(cartes.dossier, DossierCartes);
    EXPECT_TRUE(cartes.nom.isEmpty());
    EXPECT_EQ(cartes.sujetAide, 7903);
}

TEST_F(ChoixDialoguesTest, ProtectedCollectionsAreListedWithoutFilesInTheUserFolder)
{
    // An empty file is enough, since the collection is listed by name: "Stars.ga_" in the program
    // folder is offered as "Stars.gam_" in the chart folder. That path can be chosen although no
    // such file exists there.
    QFile f(programme + QStringLiteral("Stars.ga_"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Ecrire(QStringLiteral("Other.gam_"), "user file");
    reponses << QStringList{DossierCartes + QStringLiteral("Stars.gam_")};
    AS::DialogueFichier(false, 9, false, false);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(NomFichierCourant, "Stars.gam_");
    ASSERT_EQ(demandes.size(), 1);
    // The list holds the program's collection alone; the user's "Other.gam_" has the same suffix
    // but is not counted as protected.
    EXPECT_EQ(demandes[0].collectionsProtegees, QStringList{DossierCartes + QStringLiteral("Stars.gam_")});
    // No companion was made, and the user's own ".gam_" file is still there.
    EXPECT_EQ(QDir(DossierCartes).entryList({QStringLiteral("*.gam_")}, QDir::Files), QStringList{"Other.gam_"});
}

TEST_F(ChoixDialoguesTest, SeveralFilesComeBackSeparatedByNul)
{
    reponses << QStringList{DossierCartes + QStringLiteral("A.gam"), DossierCartes + QStringLiteral("B.gam")};
    AS::DialogueFichier(false, 9, true, false);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(NomFichierCourant, QStringLiteral("A.gam") + QChar(0) + QStringLiteral("B.gam"));
    EXPECT_EQ(DossierCourant, DossierCartes);
    // No answer is left, so this second call gets an empty list and must set the cancel flag that
    // the first call left false.
    AS::DialogueFichier(false, 9, true, false);
    EXPECT_TRUE(DialogueAnnule);
}

TEST_F(ChoixDialoguesTest, SavingIntoTheProgramOrBackupFolderIsRefused)
{
    const QString court = DossierDocumentsCourt;
    DossierDocumentsCourt = QStringLiteral("Documents/Velmor11/");
    QDir().mkpath(programme + QStringLiteral("sub"));
    // The backup folder lies inside the permitted chart folder, so being under the chart folder is
    // not enough for a save to be allowed.
    QDir().mkpath(DossierCartes + QStringLiteral("Back"));
    struct Cas { QString dossier; bool permis; };
    const Cas cas[] = {{programme + QStringLiteral("sub/"), false}, {DossierCartes + QStringLiteral("Back/"), false},
                       {DossierCartes, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dossier.toStdString());
        reponses << QStringList{c.dossier + QStringLiteral("Natal.gam")};
        EXPECT_EQ(S0A::ChoisirFichierCartes(QString(), true, false), c.permis);
        EXPECT_EQ(DialogueAnnule, !c.permis);
        // A refused folder must not remain the current one, or the next dialog would start there.
        if (!c.permis) { EXPECT_EQ(DossierCourant, DossierCartes); }
    }
    // The program folder, then the backup folder in its short form; the chart folder in its short form.
    const auto refus = [](const QString& dossier) {
        return QStringLiteral("Vous ne pouvez utiliser le dossier \"") + dossier +
               QString::fromUtf8("\" pour sauvegarder vos données.\r\n\r\nVous devez utiliser le dossier "
                                 "\"Documents/Velmor11/Velmor_Gam/\" pour sauvegarder vos données");
    };
    // Two boxes for three cases, in order: the permitted folder shows none. The first names the
    // program folder itself although "sub/" inside it was chosen.
    EXPECT_EQ(boites->textes,
              (QStringList{refus(programme), refus(QStringLiteral("Documents/Velmor11/Velmor_Gam/Back/"))}));
    DossierDocumentsCourt = court;
}

}  // namespace

}  // namespace essai_choix_dialogues
