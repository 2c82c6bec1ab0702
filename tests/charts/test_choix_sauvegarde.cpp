// Backup and restore of the user's data, the check of the backup folder, and the charts of an
// earlier version brought into the chart folder.

#include "common/ImpressionQt.h"
#include "charts/SauvegardeDonnees.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "options/OptionsVoisins.h"
#include "outils_cartes.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

namespace essai_choix_sauvegarde {

namespace {

class ChoixSauvegardeTest : public CartesTest {
protected:
    void SetUp() override
    {
        CartesTest::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path() + QStringLiteral("/reglages"));
        base = dossier.path() + QStringLiteral("/Velmor11_copy/");
        OptionsVoisins::DefinirFichiers(54, base);
        // Makes 61 empty lines, 0 to 60, so that the assignments up to index 54 stay within the
        // list.
        for (int n = 0; n <= 60; ++n) fichiersDat << QString();
        // These paths belong to a user folder that is not the test's, as after a change of
        // computer, so the restore has something to repair.
        fichiersDat[6] = QStringLiteral("/old/Documents/Velmor11/Velmor_Gam/");
        fichiersDat[17] = QStringLiteral("/old/Documents/Velmor11/Velmor_Options/");
        fichiersDat[20] = QStringLiteral("/old/Documents/Velmor11/Velmor_Gam/Natal.gam");
        fichiersDat[54] = base;
        // Natal.gam must stay first: the failed-copy test reads its bytes as donnees[0].
        donnees = {
            {QStringLiteral("Velmor_Gam/Natal.gam"), "Raroza,1965031514.30\r\n"},
            {QStringLiteral("Velmor_Options/Options01.Opt"), "title\r\n"},
            {QStringLiteral("Velmor_Options/Fichiers.Dat"), GestFichiersOctets(fichiersDat)},
            {QStringLiteral("Velmor_Geo/Perso.geo"), "town\r\n"},
            {QStringLiteral("Velmor_Rtf/Texte.rtf"), "{\\rtf1}"},
            {QStringLiteral("Velmor_MyRTF/Mien.rtf"), "{\\rtf1 mine}"},
            {QStringLiteral("Velmor_Symbols/Signe.png"), "png"},
            {QStringLiteral("Velmor_Dat/Boutons.dat"), "dat"},
        };
    }
    // racine must end with a slash, since the relative paths are joined to it directly. Missing
    // subfolders are created first, because opening a file for writing does not make them.
    void Remplir(const QString& racine)
    {
        for (const auto& [chemin, octets] : donnees) {
            QDir().mkpath(QFileInfo(racine + chemin).path());
            QFile f(racine + chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
    }
    // Counts and copies every kind.
    int64_t Copier(bool restauration, bool& fin)
    {
        // preparer has to run before the choices are read, because it fills them. They are then
        // ticked for executer, which returns the number of files copied and reports through fin
        // whether the copy stopped early.
        PO::SauvegardeRestauration op(restauration);
        EXPECT_TRUE(op.preparer());
        for (PO::ChoixDonnees& c : op.choix()) c.coche = true;
        return op.executer(fin);
    }
    QString base;
    QStringList fichiersDat;
    QList<std::pair<QString, QByteArray>> donnees;
};

TEST_F(ChoixSauvegardeTest, BackupThenRestoreIntoAnEmptyUserFolderBringsEveryKindBack)
{
    Remplir(DossierDocuments);
    // Starts at the opposite of the expected value, so the check below proves that executer sets
    // it.
    bool fin = true;
    EXPECT_EQ(Copier(false, fin), 8);
    EXPECT_FALSE(fin);
    EXPECT_EQ(boites->textes.last(), Ressources::Texte(3344) + QStringLiteral(" 8"));
    // A successful backup also leaves a BackUp value in the registry; its content is not compared,
    // only its presence.
    EXPECT_FALSE(
        RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("BackUp"))
            .isEmpty());
    for (const auto& [chemin, octets] : donnees) EXPECT_EQ(Lire(base + chemin), octets) << chemin.toStdString();

    // From here the user folder is a new, empty one, so whatever is found in it comes from the
    // restore.
    DossierDocuments = dossier.path() + QStringLiteral("/Nouveau/Velmor11/");
    OptionsVoisins::DefinirFichiers(54, base);
    fin = true;
    EXPECT_EQ(Copier(true, fin), 8);
    EXPECT_FALSE(fin);
    // Fichiers.Dat is left out of the byte comparison because the restore rewrites the folder
    // paths inside it.
    for (const auto& [chemin, octets] : donnees)
        if (!chemin.endsWith(QStringLiteral("Fichiers.Dat"))) {
            EXPECT_EQ(Lire(DossierDocuments + chemin), octets) << chemin.toStdString();
        }
    QStringList repares;
    ASSERT_TRUE(GestFichiers::LireLignes(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.Dat"), repares));
    EXPECT_EQ(repares[6], DossierDocuments + QStringLiteral("Velmor_Gam/"));
    EXPECT_EQ(repares[17], DossierDocuments + QStringLiteral("Velmor_Options/"));
    EXPECT_EQ(repares[20], fichiersDat[20]);
    EXPECT_TRUE(repares[54].isEmpty());
    // The settings in memory must change with the file, or the running program would go on using
    // the old folder.
    EXPECT_EQ(OptionsVoisins::Fichiers(6), DossierDocuments + QStringLiteral("Velmor_Gam/"));
}

TEST_F(ChoixSauvegardeTest, AFailedCopyIsReportedAndLeavesTheSourceIntact)
{
    Remplir(DossierDocuments);
    // The backup's chart folder cannot be made: a file stands in its place.
    QDir().mkpath(base);
    // A plain file under the name of the needed folder makes its creation fail without depending
    // on access rights.
    QFile bouchon(base + QStringLiteral("Velmor_Gam"));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    bool fin = false;
    // The count is ignored here; fin is what tells the caller that the copy stopped.
    Copier(false, fin);
    EXPECT_TRUE(fin);
    // The error's own text, titled with the kind's caption and the file being copied.
    EXPECT_EQ(boites->textes,
              QStringList{QStringLiteral("cannot create the folder ") + base + QStringLiteral("Velmor_Gam")});
    // Comparing the whole list also proves that a single box was shown. The kind holds one file of
    // 22 bytes, hence the size of 0Ko in the caption.
    EXPECT_EQ(boites->titres, QStringList{QString::fromUtf8("Fichiers de thèmes (fichiers .gam) (0Ko) : Natal.gam")});
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Gam/Natal.gam")), donnees[0].second);
    // The later kinds were not copied.
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("Velmor_Dat/Boutons.dat")));
}

// The chart lies directly in the backup folder, with no Velmor_Gam below it. The chart kind then
// takes the folder itself, shown by its empty tag, and a kind without files is greyed and left
// unticked.
TEST_F(ChoixSauvegardeTest, RestoreFromAFlatFolderUsesTheFallbackAndEmptyKindsAreDisabled)
{
    QDir().mkpath(base);
    QFile f(base + QStringLiteral("Flat.gam"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Flat,1990\r\n");
    f.close();
    PO::SauvegardeRestauration op(true);
    ASSERT_TRUE(op.preparer());
    EXPECT_EQ(op.choix()[0].tag, "");
    EXPECT_TRUE(op.choix()[0].actif);
    EXPECT_EQ(op.choix()[2].legende, Ressources::Texte(4433) + QStringLiteral(" (0Ko)"));
    EXPECT_FALSE(op.choix()[2].actif);
    EXPECT_FALSE(op.choix()[3].coche);
    bool fin = false;
    // Nothing was ticked by the test, so the one file copied shows that preparer ticks an
    // available kind itself.
    EXPECT_EQ(op.executer(fin), 1);
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Gam/Flat.gam")), "Flat,1990\r\n");
}

// The first argument tells a restore from a backup. A restore needs an existing folder and refuses
// a missing one with a message; a backup offers to create it, and only a yes creates it and fills
// choisi.
TEST_F(ChoixSauvegardeTest, FolderOfTheFolderDialogIsChecked)
{
    QString choisi;
    const QString absent = dossier.path() + QStringLiteral("/nouveau/dossier/");
    EXPECT_FALSE(PO::ValiderDossierSauvegarde(true, base, absent, choisi));
    EXPECT_EQ(boites->textes.last(), Ressources::Texte(4317));
    // The answer is set before the call because the box is shown inside it.
    Repondre(Messages::Reponse::Non);
    EXPECT_FALSE(PO::ValiderDossierSauvegarde(false, base, absent, choisi));
    EXPECT_FALSE(QDir(absent).exists());
    Repondre(Messages::Reponse::Oui);
    EXPECT_TRUE(PO::ValiderDossierSauvegarde(false, base, absent, choisi));
    EXPECT_TRUE(QDir(absent).exists());
    EXPECT_EQ(choisi, absent);
    EXPECT_EQ(boites->textes.last(), QStringLiteral("Le dossier de destination :\r\n\r\n") + absent +
                                         QString::fromUtf8("\r\n\r\nn'existe pas. Voulez-vous le créer ?"));
}

TEST_F(ChoixSauvegardeTest, ABackupFolderInsideTheUserFolderIsReplacedByTheDefault)
{
    DossierSauvegardeDefaut = dossier.path() + QStringLiteral("/Velmor11_copy");
    OptionsVoisins::DefinirFichiers(54, DossierDocuments + QStringLiteral("Copie/"));
    EXPECT_EQ(PO::DossierSauvegardePropose(), DossierSauvegardeDefaut + u'/');
    EXPECT_EQ(OptionsVoisins::Fichiers(54), DossierSauvegardeDefaut + u'/');
}

TEST_F(ChoixSauvegardeTest, SuffixesAndSampleFiles)
{
    // Suffixes are taken off until none is left, so two in a row both go. Only a small v counts:
    // "(V10)" stays part of the name.
    EXPECT_EQ(PO::EnleverSuffixesVersion(QStringLiteral("clients(v10)(v95)")), "clients");
    EXPECT_EQ(PO::EnleverSuffixesVersion(QStringLiteral("Clients(V10)")), "Clients(V10)");
    // The sample name is recognised without its version suffix and whatever its capitals, but the
    // file must be a .gam.
    EXPECT_TRUE(PO::EstFichierExemple(QStringLiteral("Clients(v10).GAM")));
    EXPECT_FALSE(PO::EstFichierExemple(QStringLiteral("clients.txt")));
    EXPECT_FALSE(PO::EstFichierExemple(QStringLiteral("natal.gam")));
    // The slash between two versions becomes a hyphen, because a slash in a file name would be
    // read as a folder.
    EXPECT_EQ(PO::SuffixeVersion(QStringLiteral("v8.5/v8.7")), "(v8.5-v8.7)");
}

TEST_F(ChoixSauvegardeTest, ChartsOfTheLatestEarlierVersionComeIntoTheChartFolder)
{
    // Two earlier versions are present, and only the charts of the later one, v10, may be brought
    // in.
    const QString v10 = dossier.path() + QStringLiteral("/Velmor10/Velmor_Gam/");
    const QString v95 = dossier.path() + QStringLiteral("/Velmor95/Velmor_Gam/");
    QDir().mkpath(v10);
    QDir().mkpath(v95);
    // ASSERT_TRUE returns without a value on failure, so the lambda has to return nothing.
    auto ecrire = [](const QString& c, const QByteArray& o) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(o);
    };
    ecrire(v10 + QStringLiteral("natal.gam"), "Old natal chart line\r\n");
    ecrire(v10 + QStringLiteral("petit.gam"), "Old small file, longer\r\n");
    ecrire(v10 + QStringLiteral("seul.gam"), "Only in the old folder\r\n");
    ecrire(v95 + QStringLiteral("ancien.gam"), "Version 9.5\r\n");
    // The old version's files were written long before: their copies must keep that date, or the
    // next check would take them for changed files and copy them again with the version suffix.
    for (const QString& nom : {QStringLiteral("natal.gam"), QStringLiteral("petit.gam"), QStringLiteral("seul.gam")}) {
        QFile f(v10 + nom);
        // Append opens the file for writing without emptying it, as WriteOnly alone would, so the
        // date can be set and the text stays.
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-400), QFileDevice::FileModificationTime));
    }
    // The 24-byte natal.gam is larger than the old 22-byte one and is kept, the old one arriving
    // as natal(v10).gam. The 3-byte petit.gam gives way to the old 24-byte file of the same name.
    ecrire(DossierCartes + QStringLiteral("natal.gam"), "A new natal chart file\r\n");
    ecrire(DossierCartes + QStringLiteral("petit.gam"), "x\r\n");

    // With /NOGAM on the command line the check brings nothing in. The switch is a global and has
    // to be cleared before the real run.
    LigneCommande = QStringLiteral("/NOGAM");
    GestionOptions::VerifierDossierCartes();
    EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("seul.gam")));
    LigneCommande.clear();
    GestionOptions::VerifierDossierCartes();
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("natal(v10).gam")), "Old natal chart line\r\n");
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("natal.gam")), "A new natal chart file\r\n");
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("petit.gam")), "Old small file, longer\r\n");
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("seul.gam")), "Only in the old folder\r\n");
    EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("ancien.gam")));
    // Running it again copies nothing more.
    const QStringList avant = QDir(DossierCartes).entryList(QDir::Files);
    GestionOptions::VerifierDossierCartes();
    EXPECT_EQ(QDir(DossierCartes).entryList(QDir::Files), avant);
}

}  // namespace

}  // namespace essai_choix_sauvegarde
