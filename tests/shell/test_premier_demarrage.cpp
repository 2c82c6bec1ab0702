// The user folders and the first run: defaults copied once and never over the user's files, the
// installation list read safely, the launcher of the tools program, the small version helpers.
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/PremierDemarrage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_premier_demarrage {

namespace {

// The tests build a small installation in a temporary directory, run the first-start and
// list-installation functions on it, and check which files arrive and with what contents. Shipped
// files contain their own name, so a copy shows its source even when it was renamed. Repeated runs
// then check that files changed by the user survive. The fixture saves and redirects the folder
// globals, while the tests without it work on plain strings or restore what they change.
void Ecrire(const QString& chemin, const QByteArray& contenu)
{
    // Creates the parent folders first, so callers can write straight into subfolders that do not
    // exist yet, such as Symboles.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    // A fatal assertion needs a function returning void and leaves only this helper: the calling
    // test goes on. WriteOnly also empties an existing file, so the new contents replace the old.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// A missing file gives the same empty result as an empty one, so comparing with a text that is not
// empty also proves that the file exists.
QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with shipped defaults and an empty user tree.
class PremierDemarrageTest : public ::testing::Test {
protected:
    // Builds the shipped side and the local folder but not the user's documents folder, because
    // creating that one is part of what the tests check.
    void SetUp() override
    {
        ASSERT_TRUE(m_racine.isValid());
        // TearDown reads these six strings back by index, so the two orders must stay the same.
        m_garde = {DossierProgramme, DossierDocuments, DossierLocal, DossierScripts, DossierCartes, LigneCommande};
        DossierProgramme = m_racine.path() + QStringLiteral("/prog/");
        DossierDocuments = m_racine.path() + QStringLiteral("/docs/Velmor11/");
        DossierLocal = m_racine.path() + QStringLiteral("/local/Velmor11/");
        DossierScripts = m_racine.path() + QStringLiteral("/data/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        // Switches such as /NGAM change what is copied, so each test starts with an empty command
        // line.
        LigneCommande.clear();
        QDir().mkpath(DossierLocal);
        ASSERT_TRUE(m_langue.charge());
        // The names mix upper and lower case and include files that must stay behind, so the
        // copying rules are tested on both what they take and what they leave.
        for (const char* nom :
             {"Options.bak", "Amis.gam", "Clients.GAM", "personnel.gam", "personal.gam", "personale.gam", "ForcesU.dat",
              "Regles.int", "OPTIONS.INT", "Natal.rtf", "Help Natal.rtf", "Aide Carte.rtf", "Aidez.rtf", "HowTo.rtf",
              "Symboles/Sun.bmp", "Symboles/Moon.jpg", "Symboles/OvnMotsClefs.txt"})
            Ecrire(DossierProgramme + QLatin1String(nom), QByteArray("shipped ") + nom);
    }
    void TearDown() override
    {
        DossierProgramme = m_garde[0];
        DossierDocuments = m_garde[1];
        DossierLocal = m_garde[2];
        DossierScripts = m_garde[3];
        DossierCartes = m_garde[4];
        LigneCommande = m_garde[5];
        // The tests' callbacks capture local variables by reference; those are gone once the test
        // body ends, so the callbacks must not remain.
        CDNewReg::ServicesInstall = CDNewReg::ServicesInstallation{};
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_racine;
    std::array<QString, 6> m_garde;
};

}  // namespace

TEST_F(PremierDemarrageTest, FirstStartCreatesTheFoldersAndCopiesTheDefaultsOnce)
{
    // A count of -1 cannot be a result, so the value checked below must have been written by the
    // call.
    int16_t cartes = -1;
    VERSION::ReinitDossiers(true, cartes);
    for (const QString& d : VERSION::DossiersUtilisateur())
        EXPECT_TRUE(QFileInfo(DossierDocuments + d).isDir()) << d.toStdString();
    // Of the chart files, the French samples: "clients" and the default chart file "personnel".
    EXPECT_EQ(cartes, 2);
    struct Cas { const char* cible; bool copie; };
    for (const Cas c : {Cas{"Velmor_Options/Options.dat", true}, Cas{"Velmor_Gam/personnel.gam", true},
                        Cas{"Velmor_Gam/Clients.GAM", true}, Cas{"Velmor_Gam/personal.gam", false},
                        Cas{"Velmor_Gam/personale.gam", false}, Cas{"Velmor_Gam/Amis.gam", false},
                        Cas{"Velmor_Options/ForcesU.dat", true},
                        // The text modules are read where they are installed: none is copied.
                        Cas{"Velmor_Rtf/Natal.rtf", false}, Cas{"Velmor_Rtf/Aidez.rtf", false},
                        Cas{"Velmor_Rtf/Help Natal.rtf", false}, Cas{"Velmor_Rtf/Aide Carte.rtf", false},
                        Cas{"Velmor_Rtf/HowTo.rtf", false}, Cas{"Velmor_Symbols/Sun.bmp", true},
                        Cas{"Velmor_Symbols/Moon.jpg", true}, Cas{"Velmor_Dat/OvnMotsClefs.txt", true}})
        EXPECT_EQ(QFile::exists(DossierDocuments + QLatin1String(c.cible)), c.copie) << c.cible;
    // The contents name Options.bak, so the user's options file is the factory copy under its new
    // name.
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat")), QByteArray("shipped Options.bak"));
    EXPECT_TRUE(QFile::exists(DossierScripts + QStringLiteral("Regles.int")));
    // Regles.int goes to the scripts folder while OPTIONS.INT is left out, although both have the
    // same extension.
    EXPECT_FALSE(QFile::exists(DossierScripts + QStringLiteral("OPTIONS.INT")));

    // A second start copies nothing and keeps what the user changed.
    Ecrire(DossierDocuments + QStringLiteral("Velmor_Gam/personnel.gam"), "the user's charts");
    VERSION::ReinitDossiers(true, cartes);
    // The count covers the files copied by this run, so it falls to 0 when they are already there.
    EXPECT_EQ(cartes, 0);
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Gam/personnel.gam")), QByteArray("the user's charts"));
    // A deleted options file comes back from the factory options.
    QFile::remove(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"));
    // The first argument is false here, so the options file comes back even without the
    // first-start flag.
    VERSION::ReinitDossiers(false, cartes);
    EXPECT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat")));
}

// The switch holds back the chart files alone: the count is 0 and personnel.gam is absent, yet
// ForcesU.dat still arrives.
TEST_F(PremierDemarrageTest, NoChartFilesAreCopiedUnderNgam)
{
    LigneCommande = QStringLiteral("/NGAM");
    int16_t cartes = -1;
    VERSION::ReinitDossiers(true, cartes);
    EXPECT_EQ(cartes, 0);
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/personnel.gam")));
    EXPECT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/ForcesU.dat")));
}

TEST_F(PremierDemarrageTest, EachLanguageGetsItsOwnSampleChartFiles)
{
    struct Cas {
        int16_t langue;
        const char* code;
        QStringList copies;
    };
    for (const Cas& c : {Cas{2, "US", {"Clients.GAM", "personal.gam"}}, Cas{3, "IT", {"personale.gam"}},
                         Cas{4, "SP", {"personal.gam"}}}) {
        SCOPED_TRACE(c.code);
        // The previous language's samples would otherwise remain and be listed with the new ones.
        QDir(DossierDocuments).removeRecursively();
        LangueChargee langue{c.langue, QString::fromLatin1(c.code)};
        ASSERT_TRUE(langue.charge());
        // Set again after the language has loaded, so the defaults come from the test's program
        // folder whatever the loading did to this path.
        DossierProgramme = m_racine.path() + QStringLiteral("/prog/");
        int16_t cartes = -1;
        VERSION::ReinitDossiers(true, cartes);
        QDir gam(DossierCartes);
        // Sorted without regard to case, so that Clients.GAM comes before personal.gam as in the
        // expected list.
        EXPECT_EQ(gam.entryList({QStringLiteral("*.gam")}, QDir::Files, QDir::Name | QDir::IgnoreCase), c.copies);
        EXPECT_EQ(cartes, c.copies.size());
    }
}

TEST(ListeInstallation, PairsAreReadUpToTheEndMark)
{
    using Paires = std::vector<std::pair<QString, QString>>;
    struct Cas { const char* texte; Paires paires; int refusees; };
    // Names are read in pairs, source then target. In the fifth text four pairs are refused and
    // e.txt,f.txt is still read correctly, so a refusal does not shift the pairing. Quotes protect
    // a comma inside a name, a line end separates like a comma, and a lone last name is dropped
    // without counting as refused.
    const Cas cas[] = {
        {"a.gam,Amis.gam,\"OK fin\",x.txt,y.txt", {{"a.gam", "Amis.gam"}}, 0},
        {"\"Mon fichier.rtf\", \"Texte, natal.rtf\"\r\nb.dat,c.txt",
         {{"Mon fichier.rtf", "Texte, natal.rtf"}, {"b.dat", "c.txt"}},
         0},
        {"a.gam,b.gam,orphan.gam", {{"a.gam", "b.gam"}}, 0},
        {"", {}, 0},
        // Names that would leave our folders are refused.
        {"a.txt,../../.bashrc,b.txt,/etc/passwd,c.txt,sub\\x.txt,..,d.txt,e.txt,f.txt", {{"e.txt", "f.txt"}}, 4},
        {"../prog.txt,ok.txt", {}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // Starts at -1 so that an expected 0 proves the function filled in the count.
        int refus = -1;
        EXPECT_EQ(CDNewReg::LireListeInstallation(QString::fromUtf8(c.texte), &refus), c.paires);
        EXPECT_EQ(refus, c.refusees);
    }
}

TEST_F(PremierDemarrageTest, InstallationListCopiesIntoOurFoldersOnly)
{
    CodeLangueTexte = QStringLiteral("FR");
    // Three pairs can be installed. The fourth target climbs out of the folder, Absent.gam does
    // not exist in the program folder, and the last pair comes after the end mark.
    Ecrire(DossierProgramme + QStringLiteral("ListFilFR.Lst"),
           "Amis.gam,Copie.gam\r\nNatal.rtf,Lu.txt\r\nRegles.int,Autre.int\r\nNatal.rtf,../../evil.txt\r\n"
           "Absent.gam,Rien.gam\r\n\"OK fin\"\r\nForcesU.dat,Apres.txt\r\n");
    std::vector<double> etapes;
    CDNewReg::ServicesInstall.Progression = [&](const QString&, const QString&, double f) { etapes.push_back(f); };
    int verifications = 0;
    CDNewReg::ServicesInstall.VerifierDossierCartes = [&] { ++verifications; };
    Ecrire(DossierProgramme + QStringLiteral("OrvaneFR.rtf"), "{\\rtf1 the product's module}");
    // The space in the folder name makes the quotes in the launcher's Exec line necessary.
    const QString outils = m_racine.path() + QStringLiteral("/bin dir/Tulv11");
    CDNewReg::ProgrammeOutils = outils;
    const int cartes = CDNewReg::InstallerFichiersListe();
    EXPECT_TRUE(QFile::exists(DossierLocal + QStringLiteral("ListFilFR.Lst")));
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Gam/Copie.gam")), QByteArray("shipped Amis.gam"));
    // The target's extension decides the folder: Natal.rtf renamed to Lu.txt lands at the root of
    // the documents folder and not in Velmor_Rtf.
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Lu.txt")), QByteArray("shipped Natal.rtf"));
    EXPECT_TRUE(QFile::exists(DossierScripts + QStringLiteral("Autre.int")));
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Apres.txt")));
    // From docs/Velmor11/ the two steps up lead to the root of the temporary directory, so that is
    // where the file would have appeared.
    EXPECT_FALSE(QFile::exists(m_racine.path() + QStringLiteral("/evil.txt")));
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("../evil.txt")));
    // The product's module is read where it is installed: it is copied when the user edits it.
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Rtf/OrvaneFR.rtf")));
    // InstallerFichiersListe also prepares the user folders, so its count adds Clients.GAM and
    // personnel.gam to Copie.gam from the list.
    EXPECT_EQ(cartes, 3);   // two shipped chart files and one from the list
    EXPECT_EQ(verifications, 1);
    // One step for each file copied; the refused pair and the missing source report none.
    EXPECT_EQ(etapes.size(), 3u);
    // The launcher of the tools program, its path quoted.
    const QByteArray lanceur = Lire(DossierDocuments + QStringLiteral("Revaru Velmor v11.desktop"));
    EXPECT_TRUE(lanceur.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(lanceur.contains("Exec=\"" + outils.toUtf8() + "\"\n")) << lanceur.toStdString();
    // A second run installs nothing more and keeps the launcher.
    Ecrire(DossierDocuments + QStringLiteral("Revaru Velmor v11.desktop"), "mine");
    etapes.clear();
    // The list is still in the program folder, yet a repeated run copies nothing, reports no step
    // and leaves the changed launcher alone.
    EXPECT_EQ(CDNewReg::InstallerFichiersListe(), 0);
    EXPECT_TRUE(etapes.empty());
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Revaru Velmor v11.desktop")), QByteArray("mine"));
    // The user's edited module is never replaced.
    Ecrire(DossierDocuments + QStringLiteral("Velmor_Rtf/OrvaneFR.rtf"), "edited");
    CDNewReg::InstallerFichiersListe();
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Rtf/OrvaneFR.rtf")), QByteArray("edited"));
    CodeLangueTexte = QStringLiteral("XX");
}

// The busy window's caption counts the files done in whole percent of the files kept plus one:
// with 49 files the 29th shows 29 x 100 / 50 = 58 %, the 50th would be the end (integer division;
// a fraction taken to a percent in floating point gives 57.99... and showed 57 %).
TEST_F(PremierDemarrageTest, TheInstallationCaptionCountsWholePercents)
{
    // The language code selects the list, here ListFilFR.Lst. The fixture does not restore it, so
    // the test resets it at the end.
    CodeLangueTexte = QStringLiteral("FR");
    QByteArray liste;
    for (int n = 1; n <= 49; ++n) {
        const QByteArray nom = "Fichier" + QByteArray::number(n) + ".txt";
        Ecrire(DossierProgramme + QString::fromLatin1(nom), nom);
        // Source and target have the same name, and a .txt file goes to the root of the documents
        // folder, so the 49 pairs do not collide.
        liste += nom + ',' + nom + "\r\n";
    }
    Ecrire(DossierProgramme + QStringLiteral("ListFilFR.Lst"), liste);
    QStringList legendes, fichiers;
    CDNewReg::ServicesInstall.Progression = [&](const QString& legende, const QString& fichier, double) {
        legendes << legende;
        fichiers << fichier;
    };
    CDNewReg::InstallerFichiersListe();
    // Stops the test before the indexes below could run past a shorter list.
    ASSERT_EQ(legendes.size(), 49);
    // The first file gives 1 x 100 / 50 = 2.
    EXPECT_EQ(legendes[0], QStringLiteral("Installation des fichiers (2%)"));
    EXPECT_EQ(legendes[28], QStringLiteral("Installation des fichiers (58%)"));
    EXPECT_EQ(fichiers[28], QStringLiteral("Fichier29.txt"));
    // The last file gives 49 x 100 / 50 = 98: with the extra one in the divisor the caption does
    // not reach 100 during the copying.
    EXPECT_EQ(legendes[48], QStringLiteral("Installation des fichiers (98%)"));
    CodeLangueTexte = QStringLiteral("XX");
}

// The trace switch shows the installation's checkpoints in their order: the folders, the list
// read, the list installed, the end; without a list only the first two and the end.
TEST_F(PremierDemarrageTest, TraceSwitchShowsTheInstallationCheckpoints)
{
    CodeLangueTexte = QStringLiteral("FR");
    // The trace switch is not among the globals the fixture saves, so the test keeps its value and
    // puts it back.
    const bool trace = ModeTrace;
    ModeTrace = true;
    const QString liste = DossierLocal + QStringLiteral("ListFilFR.Lst");
    // Both runs begin with these two messages, which contain the program folder and the path of
    // the local list.
    const QStringList debut{QStringLiteral("ReinitDossiers\r\n") + DossierProgramme, QStringLiteral("I1 ") + liste};
    {
        // Each run has its own recorder in its own block, so the second comparison does not
        // include the messages of the first.
        Messages::Enregistreur messages;
        CDNewReg::InstallerFichiersListe();
        EXPECT_EQ(messages.textes, debut + QStringList{QStringLiteral("I1f")});
    }
    Ecrire(DossierProgramme + QStringLiteral("ListFilFR.Lst"), "Amis.gam,Copie.gam\r\n");
    // Clears whatever may be in the local folder under this name, so the second run has the
    // shipped list to install.
    QFile::remove(liste);
    {
        Messages::Enregistreur messages;
        CDNewReg::InstallerFichiersListe();
        // The outer parentheses are needed: the preprocessor would take the comma inside the
        // braces as a separator between macro arguments.
        EXPECT_EQ(messages.textes, (debut + QStringList{QStringLiteral("I1a"), QStringLiteral("I1f")}));
    }
    ModeTrace = trace;
    CodeLangueTexte = QStringLiteral("XX");
}

TEST(PremierDemarrage, TargetFolderByExtension)
{
    // This test does not use the fixture, so it saves and restores the two folders itself.
    // CibleInstallation is checked on its returned string, so /d/ and /s/ need not exist.
    const QString docs = DossierDocuments, scripts = DossierScripts;
    DossierDocuments = QStringLiteral("/d/");
    DossierScripts = QStringLiteral("/s/");
    // The extension is compared without regard to case, but the file name keeps its own spelling
    // in the result.
    EXPECT_EQ(CDNewReg::CibleInstallation(QStringLiteral("A.GAM")), QStringLiteral("/d/Velmor_Gam/A.GAM"));
    EXPECT_EQ(CDNewReg::CibleInstallation(QStringLiteral("b.int")), QStringLiteral("/s/b.int"));
    EXPECT_EQ(CDNewReg::CibleInstallation(QStringLiteral("c.Rtf")), QStringLiteral("/d/Velmor_Rtf/c.Rtf"));
    // An extension without a folder of its own goes to the root of the documents folder.
    EXPECT_EQ(CDNewReg::CibleInstallation(QStringLiteral("d.txt")), QStringLiteral("/d/d.txt"));
    DossierDocuments = docs;
    DossierScripts = scripts;
}

TEST(PremierDemarrage, HelpTextsManualNameAndFileDate)
{
    struct Aide { const char* nom; bool aide; };
    // Case does not matter, and the word help may stand inside a longer name. For aide the space
    // counts: "aide carte" is a help text, "aidecarte" is not.
    for (const Aide a : {Aide{"Help.rtf", true}, Aide{"MyHELPtext.rtf", true}, Aide{"HOWTO x.rtf", true},
                         Aide{"aide carte.rtf", true}, Aide{"aidecarte.rtf", false}, Aide{"Intro.rtf", true},
                         Aide{"Lecon1.rtf", true}, Aide{"Email.rtf", true}, Aide{"Natal.rtf", false}})
        EXPECT_EQ(VERSION::EstTexteAide(QLatin1String(a.nom)), a.aide) << a.nom;
    struct Manuel { int16_t langue; const char* code; const char* nom; };
    for (const Manuel m : {Manuel{1, "FR", "Manuel11FR.pdf"}, Manuel{2, "US", "Manual11US.pdf"},
                           Manuel{3, "IT", "Manuale11IT.pdf"}, Manuel{4, "SP", "Manual11SP.pdf"}}) {
        // The manual's name needs both globals: its first word varies with the language and its
        // ending is the language code, as in Manuale11IT.pdf.
        LangueCourante = m.langue;
        CodeLangueTexte = QLatin1String(m.code);
        EXPECT_EQ(VERSION::NomManuelPdf(), QLatin1String(m.nom));
    }
    LangueCourante = 0;
    CodeLangueTexte = QStringLiteral("XX");
    // A missing file gives a date of zeros, which callers can tell from a real one since no month
    // or day is 0.
    const GestFichiers::DateFichier absent = VERSION::DateFichier(QStringLiteral("/nonexistent/Ete11.dat"));
    EXPECT_EQ(absent.Annee, 0);
    EXPECT_EQ(absent.Mois, 0);
    EXPECT_EQ(absent.Jour, 0);
    QTemporaryDir d;
    const QString chemin = d.path() + QStringLiteral("/f.dat");
    Ecrire(chemin, "x");
    const GestFichiers::DateFichier present = VERSION::DateFichier(chemin);
    // The file has just been written, so its year must be the current one.
    EXPECT_EQ(present.Annee, QDate::currentDate().year());
}

}  // namespace essai_premier_demarrage
