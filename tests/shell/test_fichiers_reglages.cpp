// The file settings (Fichiers.dat), the current-charts file (Temp.Do0), the slot copies, the
// user folders and the start-up of the chart files.

#include "common/ImpressionQt.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "common/DossiersEchec.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/MiseEnFormeServices.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Restaurer.h"
#include "drawing/PointsSupplementaires.h"
#include "shell/CopiesSlots.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/ServicesFichiers.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_fichiers_reglages {

namespace {

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FichiersReglagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(langue.charge());
        anciens = {DossierDocuments, DossierCartes, DossierAppData, DossierLocal, DossierTemp, DossierProgramme};
        DossierDocuments = dossier.path() + QStringLiteral("/Documents/Velmor11/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        DossierAppData = dossier.path() + QStringLiteral("/data/");
        DossierLocal = dossier.path() + QStringLiteral("/local/");
        DossierTemp = dossier.path() + QStringLiteral("/tmp/");
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierScripts = DossierAppData;
        DossierSauvegardeDefaut.clear();
        for (const QString& d : {DossierCartes, DossierAppData, DossierLocal, DossierTemp}) QDir().mkpath(d);
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        Fichiers.fill(QString());
        LignesCartesCourantes.fill(QString());
        FichiersCartesCourants.fill(QString());
    }
    void TearDown() override
    {
        DossierDocuments = anciens[0];
        DossierCartes = anciens[1];
        DossierAppData = anciens[2];
        DossierLocal = anciens[3];
        DossierTemp = anciens[4];
        DossierProgramme = anciens[5];
        Fichiers.fill(QString());
        OptionsVoisins::services.LigneFichiers = nullptr;
        OptionsVoisins::services.DefinirLigneFichiers = nullptr;
        OptionsVoisins::services.SauverFichiers = nullptr;
    }
    QString CheminFichiers() const { return DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat"); }

    QTemporaryDir dossier;
    LangueChargee langue{1, QStringLiteral("FR")};
    QStringList anciens;
    Messages::Enregistreur boites;
};

TEST_F(FichiersReglagesTest, FirstRunGivesTheDefaultsAndWritesNothingUntilAsked)
{
    // The shipped empty chart file of the language keeps slot 0 after the repairs.
    QFile(DossierCartes + QStringLiteral("personnel.gam")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_FALSE(QFileInfo::exists(CheminFichiers()));
    EXPECT_EQ(Fichiers[0], "personnel.gam");
    for (int n : {10, 13, 14, 19, 6, 7, 11}) EXPECT_EQ(Fichiers[n], DossierCartes) << n;
    EXPECT_EQ(Fichiers[17], DossierDocuments + QStringLiteral("Velmor_Options/"));
    EXPECT_EQ(Fichiers[43], "sphere");
    EXPECT_EQ(DossierSauvegardeDefaut, dossier.path() + QStringLiteral("/Documents/Velmor11_copy"));
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    const QByteArray octets = Lire(CheminFichiers());
    EXPECT_EQ(octets.count("\r\n"), kNombreFichiers);
    // The repairs follow the write.
    EXPECT_EQ(Fichiers[63], "s");
    EXPECT_EQ(Fichiers[204], "068,085,082,078,079,080,081,101,116,");
}

// The user's Options.dat gone (deleted while the program runs): the next save of the file settings
// puts the factory options in its place. The program folder ships them as Options.Bak, and the
// folders of Linux tell the case of a name.
TEST_F(FichiersReglagesTest, AMissingOptionsFileIsPutBackFromTheShippedFactoryOptions)
{
    const QString usine = DossierProgramme + QStringLiteral("Options.Bak");
    ASSERT_TRUE(QFileInfo(usine).isFile());
    const QString options = DossierDocuments + QStringLiteral("Velmor_Options/Options.dat");
    ASSERT_FALSE(QFileInfo::exists(options));
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    EXPECT_EQ(Lire(options), Lire(usine));
    EXPECT_EQ(Fichiers[16], QString());
    EXPECT_EQ(Fichiers[17], DossierDocuments + QStringLiteral("Velmor_Options/"));
}

// The first file written in the first run keeps what the user chose since the start: a chart file
// chosen for the panels' one-file commands and the folder of the file runs are not put back to the
// defaults on their way to the file, and an earlier version's options do not come back over the
// options of this run.
TEST_F(FichiersReglagesTest, FirstWriteOfTheFirstRunKeepsTheChoicesMadeSinceTheStart)
{
    const QString v95 = dossier.path() + QStringLiteral("/Documents/Velmor95/");
    for (const QString& d : {v95 + "Velmor_Gam", v95 + "Velmor_Options"}) QDir().mkpath(d);
    QFile(v95 + "Velmor_Gam/" + Ressources::Texte(7944) + QStringLiteral(".gam")).open(QIODevice::WriteOnly);
    {
        QFile f(v95 + "Velmor_Options/Fichiers.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"amis.gam\"\r\n");
    }
    // The earlier version's options: the factory ones with Campanus houses (OptInt(1) = 3).
    {
        QList<QByteArray> lignes = Lire(DossierProgramme + QStringLiteral("Options.Bak")).split('\n');
        ASSERT_GT(lignes.size(), 1);
        lignes[1] = "3\r";
        QFile f(v95 + "Velmor_Options/Options.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lignes.join('\n'));
    }
    QFile(DossierCartes + QStringLiteral("amis.gam")).open(QIODevice::WriteOnly);
    QFile(DossierCartes + QStringLiteral("personnel.gam")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    const QString options = DossierDocuments + QStringLiteral("Velmor_Options/Options.dat");
    ASSERT_TRUE(QFile::remove(options));   // the user's options of this run are elsewhere
    const QString eleves = dossier.path() + QStringLiteral("/eleves/");
    QDir().mkpath(eleves);
    Fichiers[18] = QStringLiteral("eleves.gam");
    Fichiers[19] = eleves;
    Fichiers[7] = eleves;
    Fichiers[1] = QStringLiteral("");
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[18], "eleves.gam");
    EXPECT_EQ(Fichiers[19], eleves);
    EXPECT_EQ(Fichiers[7], eleves);
    EXPECT_EQ(Fichiers[0], "amis.gam");
    EXPECT_EQ(Fichiers[1], "personnel.gam");   // an empty slot still takes its default
    // The missing options file is put back from the factory options, not from the earlier
    // version's.
    EXPECT_EQ(Lire(options), Lire(DossierProgramme + QStringLiteral("Options.Bak")));
}

TEST_F(FichiersReglagesTest, FirstRunTakesOverTheNewestEarlierVersion)
{
    // Two earlier versions beside the user folder: 9.5 and 10. Version 10 has no sample chart
    // file and is passed over; 9.5 gives its last chart file and its options.
    const QString parent = dossier.path() + QStringLiteral("/Documents/");
    const QString v10 = parent + QStringLiteral("Velmor10/");
    const QString v95 = parent + QStringLiteral("Velmor95/");
    for (const QString& d : {v10 + "Velmor_Gam", v10 + "Velmor_Options", v95 + "Velmor_Gam", v95 + "Velmor_Options"})
        QDir().mkpath(d);
    auto ecrire = [](const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    const QString exemple = Ressources::Texte(7944) + QStringLiteral(".gam");
    ecrire(v10 + "Velmor_Options/Fichiers.dat", "\"dix.gam\"\r\n");
    ecrire(v95 + "Velmor_Gam/" + exemple, "");
    ecrire(v95 + "Velmor_Options/Fichiers.dat", "\"amis.gam\"\r\nautre\r\n");
    QFile::copy(DossierProgramme + QStringLiteral("Options.Bak"), v95 + "Velmor_Options/Options.dat");
    QFile(DossierCartes + QStringLiteral("amis.gam")).open(QIODevice::WriteOnly);

    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[0], "amis.gam");
    const QString options = DossierDocuments + QStringLiteral("Velmor_Options/Options.dat");
    ASSERT_TRUE(QFileInfo::exists(options));
    // The earlier options, validated (which may complete a few items), are now this version's.
    const QList<QByteArray> ecrit = Lire(options).split('\n');
    const QList<QByteArray> source = Lire(v95 + "Velmor_Options/Options.dat").split('\n');
    ASSERT_EQ(ecrit.size(), source.size());
    qsizetype egales = 0;
    for (qsizetype i = 0; i < ecrit.size(); ++i) egales += ecrit[i] == source[i];
    EXPECT_GE(egales * 100, ecrit.size() * 95);
}

TEST_F(FichiersReglagesTest, FirstRunWithoutEarlierVersionKeepsTheDefaults)
{
    QDir().mkpath(dossier.path() + QStringLiteral("/Documents/Velmor10/Velmor_Gam"));
    QFile(DossierCartes + QStringLiteral("personnel.gam")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[0], "personnel.gam");
    EXPECT_FALSE(QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat")));
}

TEST_F(FichiersReglagesTest, ThreeHundredOneSlotsRoundTripWithTheirCase)
{
    QFile(DossierCartes + QStringLiteral("Amis.gam")).open(QIODevice::WriteOnly);
    // The first write of a run without a file starts from the defaults.
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    for (int n = 0; n < kNombreFichiers; ++n) Fichiers[n] = QStringLiteral("v%1").arg(n);
    Fichiers[0] = QStringLiteral("Amis.gam");
    Fichiers[10] = DossierCartes;
    Fichiers[6] = DossierCartes.chopped(1);
    Fichiers[16] = QString();
    Fichiers[22] = DossierCartes + QStringLiteral("Amis.gam");
    Fichiers[23] = DossierCartes + QStringLiteral("Efface.gam");
    Fichiers[30] = QStringLiteral("Nom,1965031514.30,x,y,F,P,01E00,,,,,one\r\ntwo");
    Fichiers[35] = QStringLiteral("no comma");
    Fichiers[95] = QStringLiteral("Paris, France");
    Fichiers[203] = QStringLiteral("68,19,20");
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    const std::array<QString, kNombreFichiers> ecrits = Fichiers;
    Fichiers.fill(QString());
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[0], "Amis.gam");
    EXPECT_EQ(Fichiers[6], DossierCartes);
    EXPECT_EQ(Fichiers[22], DossierCartes + QStringLiteral("Amis.gam"));
    EXPECT_EQ(Fichiers[23], "");
    EXPECT_EQ(Fichiers[30], "Nom,1965031514.30,x,y,F,P,01E00,,,,,one\r\ntwo");
    EXPECT_EQ(Fichiers[35], "");
    EXPECT_EQ(Fichiers[95], "Paris, France");
    EXPECT_EQ(Fichiers[203], "068,019,020,");
    EXPECT_EQ(Fichiers[17], DossierDocuments + QStringLiteral("Velmor_Options/"));
    // Slots that no repair touches come back as they were written.
    for (int n = 110; n < kNombreFichiers; ++n)
        if (n < 201 || n > 204) { EXPECT_EQ(Fichiers[n], ecrits[n]) << n; }
    EXPECT_EQ(Fichiers[150], "v150");
    EXPECT_EQ(Fichiers[300], "v300");
}

TEST_F(FichiersReglagesTest, FailedWriteKeepsTheOldFileAndSaysSo)
{
    // The options folder read-only: the new file cannot be written beside the old one.
    essai_echec::DossierLectureSeule protege(essai_echec::DossierLectureSeule::Moyen::Tmpfs,
                                             QStringLiteral("Velmor_Options"));
    if (!protege.ready()) GTEST_SKIP() << protege.reason().toStdString();
    DossierDocuments = protege.parent();
    Fichiers[3] = QStringLiteral("before");
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    const QByteArray avant = Lire(CheminFichiers());
    ASSERT_TRUE(avant.contains("\r\n\"before\"\r\n"));
    boites.textes.clear();
    ASSERT_TRUE(protege.protect());
    Fichiers[3] = QStringLiteral("changed");
    EXPECT_FALSE(A2::LireEcrireFichiers(true));
    const QString raison = protege.erreurEcriture(CheminFichiers());
    protege.relacher();
    EXPECT_EQ(Lire(CheminFichiers()), avant);
    EXPECT_EQ(boites.textes,
              QStringList{QStringLiteral("Error Write File : ") + CheminFichiers() + QStringLiteral("\r\n") + raison});

    // A folder in the place of the file is left as it is.
    boites.textes.clear();
    QFile::remove(CheminFichiers());
    ASSERT_TRUE(QDir().mkpath(CheminFichiers()));
    EXPECT_FALSE(A2::LireEcrireFichiers(true));
    EXPECT_TRUE(QFileInfo(CheminFichiers()).isDir());
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Error Write File : ") + CheminFichiers() +
                                         QStringLiteral("\r\nFilename refers to a directory")});
}

TEST_F(FichiersReglagesTest, TempDo0RoundTripKeepsNotesAndFiles)
{
    EXPECT_FALSE(A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0")));
    LignesCartesCourantes[0] = QStringLiteral("A,1965031514.30,x,y,F,P,01E00,,,,,one\r\ntwo\rthree");
    FichiersCartesCourants[0] = DossierCartes + QStringLiteral("Amis.gam");
    LignesCartesCourantes[2] = QStringLiteral("B,1,2,3,4,5,6");
    ASSERT_TRUE(A2::LireEcrireTempDo0(false, QStringLiteral("Temp.Do0")));
    EXPECT_EQ(Lire(DossierAppData + QStringLiteral("Temp.Do0")).count("\r\n"), 4);
    LignesCartesCourantes.fill(QStringLiteral("old"));
    FichiersCartesCourants.fill(QStringLiteral("old"));
    ASSERT_TRUE(A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0")));
    EXPECT_EQ(LignesCartesCourantes[0], "A,1965031514.30,x,y,F,P,01E00,,,,,one\r\ntwo\r\nthree");
    EXPECT_EQ(FichiersCartesCourants[0], DossierCartes + QStringLiteral("Amis.gam"));
    EXPECT_EQ(LignesCartesCourantes[1], "");
    EXPECT_EQ(FichiersCartesCourants[1], "");
    EXPECT_EQ(LignesCartesCourantes[2], "B,1,2,3,4,5,6");
    QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x@@a@@b\r\n");
    f.close();
    ASSERT_TRUE(A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0")));
    EXPECT_EQ(LignesCartesCourantes[0], "x");
    EXPECT_EQ(FichiersCartesCourants[0], "a@@b");
    EXPECT_EQ(LignesCartesCourantes[3], "");  // kept from the write above
    // A chart file in a folder whose name holds a line break stays in its entry: the entries
    // after it are not shifted.
    FichiersCartesCourants[1] = DossierCartes + QStringLiteral("deux\nlignes/Amis.gam");
    LignesCartesCourantes[2] = QStringLiteral("B,1,2,3,4,5,6");
    ASSERT_TRUE(A2::LireEcrireTempDo0(false, QStringLiteral("Temp.Do0")));
    EXPECT_EQ(Lire(DossierAppData + QStringLiteral("Temp.Do0")).count('\n'), 4);
    ASSERT_TRUE(A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0")));
    EXPECT_EQ(FichiersCartesCourants[1], DossierCartes + QStringLiteral("deux\r\nlignes/Amis.gam"));
    EXPECT_EQ(LignesCartesCourantes[2], "B,1,2,3,4,5,6");
}

TEST_F(FichiersReglagesTest, SwapPutsTheSlotsInOrderAndResetTakesTheDefaultPlace)
{
    NomSlot[1] = QStringLiteral("Un");
    NomSlot[3] = QStringLiteral("Trois");
    int16_t cible = 3, source = 1;
    A2::CopierSaisie(2, cible, source);
    EXPECT_EQ(cible, 1);
    EXPECT_EQ(source, 3);
    EXPECT_EQ(NomSlot[1], "Trois");
    EXPECT_EQ(NomSlot[3], "Un");
    cible = 2;
    source = 0;
    JourJulienSlot[0] = 123.0;
    A2::CopierSaisie(1, cible, source);
    EXPECT_EQ(JourSaisiSlot[2], 123.0);
    int16_t c = 1, s = 1;
    A2::CopierSaisie(3, c, s);
    EXPECT_EQ(JourSaisiSlot[1], kSansDate);
    EXPECT_EQ(ComplementsSlot[1].Sexe, "?");
    EXPECT_EQ(TypeDecalageSlot[1], 1);
}

TEST(DossiersUtilisateur, DocumentsFolderGetsTheProductFolder)
{
    QTemporaryDir d;
    const QStringList anciens{DossierDocuments, DossierAppData, DossierLocal,
                              DossierTemp,      DossierCartes,  DossierProgramme};
    const QString court = DossierDocumentsCourt;
    DossierProgramme = d.path() + QStringLiteral("/prog/");
    AS1632::InitDossiers(d.path() + QStringLiteral("/Documents"), d.path() + QStringLiteral("/data"),
                         d.path() + QStringLiteral("/local"), d.path() + QStringLiteral("/tmp"));
    EXPECT_EQ(DossierDocuments, d.path() + QStringLiteral("/Documents/Velmor11/"));
    EXPECT_EQ(DossierCartes, DossierDocuments + QStringLiteral("Velmor_Gam/"));
    EXPECT_EQ(DossierDocumentsRelatif, "Documents/Velmor11/");
    EXPECT_EQ(DossierDocumentsCourt, "Documents/Velmor11/");   // the short form the messages show
    EXPECT_TRUE(QFileInfo(DossierDocuments).isDir());
    EXPECT_EQ(AS1632::CheminRelatif(DossierCartes + QStringLiteral("a.gam")), "Documents/Velmor11/Velmor_Gam/a.gam");
    EXPECT_EQ(AS1632::CheminRelatif(QStringLiteral("/elsewhere/a.gam")), "");
    // A documents folder inside the program's data is not used.
    AS1632::InitDossiers(DossierProgramme + QStringLiteral("Docs"), d.path() + QStringLiteral("/data"),
                         d.path() + QStringLiteral("/local"), d.path() + QStringLiteral("/tmp"));
    EXPECT_EQ(DossierDocuments, d.path() + QStringLiteral("/data/"));
    EXPECT_EQ(AS1632::AjouterBackslash(QString()), "");
    EXPECT_EQ(AS1632::AjouterVirgule(QString()), "");
    EXPECT_EQ(AS1632::JoindreVirgule(QString(), QStringLiteral("b")), "b");
    EXPECT_EQ(AS1632::JoindreVirgule(QStringLiteral("a"), QStringLiteral("b")), "a, b");
    DossierDocuments = anciens[0];
    DossierAppData = anciens[1];
    DossierLocal = anciens[2];
    DossierTemp = anciens[3];
    DossierCartes = anciens[4];
    DossierProgramme = anciens[5];
    DossierDocumentsCourt = court;
}

// The system data folder follows the switches (PERSO before ALLUSER), the machine-wide folder is
// made, the separate city database's folder comes from its settings key, and the two "go to"
// commands make the program's and the documents folders the current folder.
TEST(DossiersUtilisateur, SystemFolderByTheSwitchesCommonAndAtlasFoldersAndTheCurrentFolder)
{
    QTemporaryDir d;
    // The folders and the command line are put back however the test ends.
    Restaurer<QString> g1(DossierDocuments), g2(DossierAppData), g3(DossierLocal), g4(DossierTemp), g5(DossierCartes),
        g6(DossierProgramme), g7(DossierSysteme), g8(DossierCommun), g9(DossierAtlas), g10(LigneCommande),
        g11(DossierDocumentsCourt);
    const QString courant = QDir::currentPath();
    DossierProgramme = d.path() + QStringLiteral("/prog/");
    QDir().mkpath(DossierProgramme);
    const QString documents = d.path() + QStringLiteral("/Documents/Velmor11/");
    const QString donnees = d.path() + QStringLiteral("/data/");
    const QString commun = d.path() + QStringLiteral("/share/VELMOR/Velmor11/");
    struct Cas {
        const char* ligne;
        QString systeme;
    };
    const Cas cas[] = {
        {"", donnees},
        {"/FR /PERSO", documents + QStringLiteral("Velmor_Dat/")},
        {"/alluser", commun},
        {"/ALLUSER /PERSO", documents + QStringLiteral("Velmor_Dat/")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        LigneCommande = QString::fromLatin1(c.ligne);
        AS1632::InitDossiers(d.path() + QStringLiteral("/Documents"), d.path() + QStringLiteral("/data"),
                             d.path() + QStringLiteral("/local"), d.path() + QStringLiteral("/tmp"),
                             d.path() + QStringLiteral("/share/VELMOR/Velmor11"));
        EXPECT_EQ(DossierSysteme, c.systeme);
        EXPECT_EQ(DossierCommun, commun);
        EXPECT_TRUE(QFileInfo(DossierCommun).isDir());
    }
    // No separate city database: no folder; its settings value gives the folder with "/" added.
    EXPECT_EQ(DossierAtlas, QString());
    ASSERT_TRUE(RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleVilles,
                                        QStringLiteral("App Path"), d.path() + QStringLiteral("/villes")));
    AS1632::InitDossiers(d.path() + QStringLiteral("/Documents"), d.path() + QStringLiteral("/data"),
                         d.path() + QStringLiteral("/local"), d.path() + QStringLiteral("/tmp"));
    EXPECT_EQ(DossierAtlas, d.path() + QStringLiteral("/villes/"));
    EXPECT_EQ(DossierCommun, QString());
    EXPECT_TRUE(RegKeys::SupprimerValeur(RegKeys::kCleVilles, QStringLiteral("App Path")));
    // The current folder.
    EXPECT_TRUE(AS::AllerDossierDocuments());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(documents).canonicalFilePath());
    EXPECT_TRUE(AS::AllerDossierProgramme());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(DossierProgramme).canonicalFilePath());
    DossierDocuments = QStringLiteral("Documents/Velmor11/");   // not an absolute path: stays
    EXPECT_FALSE(AS::AllerDossierDocuments());
    DossierProgramme.clear();
    EXPECT_FALSE(AS::AllerDossierProgramme());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(d.path() + QStringLiteral("/prog")).canonicalFilePath());
    QDir::setCurrent(courant);
}

TEST_F(FichiersReglagesTest, StartUpInstallsEveryHookAndCopiesTheEmptyChartFile)
{
    MiseEnForme::services = {};
    EXPECT_FALSE(Demarrage::ServicesFichiersInstalles());
    Demarrage::InstallerServicesFichiers();
    EXPECT_TRUE(Demarrage::ServicesFichiersInstalles());
    // The shipped empty chart file is in place, so the default chart file stays named.
    EXPECT_TRUE(QFileInfo::exists(DossierCartes + QStringLiteral("personnel.gam")));
    EXPECT_EQ(Fichiers[0], "personnel.gam");
    // The options store reads and saves the same slots.
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Jeu.opt"));
    EXPECT_EQ(Fichiers[16], "Jeu.opt");
    OptionsVoisins::services.SauverFichiers();
    EXPECT_TRUE(QFileInfo::exists(CheminFichiers()));
    // The date formatters read the entered calendar of a slot.
    CalendrierSlot[2] = 1;
    EXPECT_EQ(MiseEnForme::services.CalendrierSlot(2), 1);
    CalendrierSlot[2] = 0;
    int16_t cal = 0;
    EXPECT_EQ(MiseEnForme::services.JoursDansMois(cal, 2, 1900), 28);
    MiseEnForme::services = {};
    // The place-bound points read the place of a recent chart line.
    Fichiers[31] = QStringLiteral(
        "Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,Born at home");
    const GestionListeCarte::LieuPoint lieu = GestionListeCarte::LireLieu(31);
    EXPECT_EQ(lieu.ville, "Paris");
    EXPECT_EQ(lieu.pays, "France");
    EXPECT_NEAR(lieu.latitude, 48.0 + 52.0 / 60.0, 1e-4);
    EXPECT_NEAR(lieu.longitude, 2.0 + 21.0 / 60.0, 1e-4);   // east is positive
    EXPECT_TRUE(lieu.atlas);
    Fichiers[31] = QStringLiteral("sans virgule");
    EXPECT_TRUE(GestionListeCarte::LireLieu(31).ville.isEmpty());
}

}  // namespace

namespace {

TEST_F(FichiersReglagesTest, SlotTakesItsSavedLineAndItsChartFile)
{
    OptInt[0] = -1;
    LignesCartesCourantes[2] = QStringLiteral("Trois,1965031514.30,002E2100,48N5200,France,Paris,UT,,,,,");
    Fichiers[14] = DossierCartes;
    Fichiers[2] = QStringLiteral("Amis.gam");
    Fichiers[50] = QStringLiteral("99999999999999");
    int16_t type = 1;
    const QString ligne = LigneCommande;
    LigneCommande.clear();
    A2::SetFichierCartesActif(3, type);
    EXPECT_EQ(NomSlot[3], "Trois");
    EXPECT_EQ(TypeDecalageSlot[3], 3);
    EXPECT_EQ(FichierCartesActifSlot[3], DossierCartes + QStringLiteral("Amis.gam"));
    EXPECT_EQ(NumeroCarteSlot[3], 0);
    // A chart file named on the command line gives the first chart, once.
    QFile f(DossierCartes + QStringLiteral("Ligne.gam"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Premier,1965031514.30,002E2100,48N5200,France,Paris,01E00,,,,,\r\nSecond,1,2,3,4,5,6\r\n");
    f.close();
    LigneCommande = u'"' + DossierCartes + QStringLiteral("Ligne.gam\"");
    type = 2;
    A2::SetFichierCartesActif(0, type);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(NomSlot[0], "Premier");
    EXPECT_TRUE(LigneCommande.isEmpty());
    LigneCommande = ligne;
    OptInt[0] = 0;
}

}  // namespace

}  // namespace essai_fichiers_reglages
