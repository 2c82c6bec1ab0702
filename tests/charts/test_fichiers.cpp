// Chart-file kinds, reading by kind, path utilities and damaged files.

#include "charts/DialoguesFichiers.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "outils_cartes.h"

#include <QFileInfo>

namespace essai_fichiers {

namespace {

// Checks chart-file handling against real files in a test folder: kinds by extension, path
// splitting, streamed reading, moves, and the boxes shown on failure. Results often come back
// through globals: LecteurCartes and LireCarteNumero leave the line in LigneCarteCourante,
// ExtraireFichierCartes leaves the name in NomFichierCourant, so a test must use them before the
// next call. Ecrire creates the files that DossierCartes then leads to, and boites records the
// texts and titles of message boxes. Tests that change a folder, a service callback or the start
// code set it back afterwards, since these outlive a single test.
class FichiersTest : public CartesTest {};

TEST(TypesFichiers, KindFromTheLastExtension)
{
    // Only the text after the last dot counts, in either case, and it must match whole:
    // "amis.2024.gam" is kind 1, "a.gam.bak" is 0, and "b.xlsx" is 0 although "b.xls" is 5. Both
    // ".gam_" and ".ga_" give kind 2.
    const std::pair<const char*, int16_t> cas[] = {
        {"a.gam", 1}, {"A.GAM", 1}, {"x.do2", 1}, {"x.DO0", 1}, {"amis.2024.gam", 1}, {"a.gam.bak", 0}, {"a.gam_", 2},
        {"A.GA_", 2}, {"b.aaf", 3}, {"b.QCK", 4}, {"b.xls", 5}, {"b.xlsx", 0},        {"sansPoint", 0}};
    for (const auto& [nom, type] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(GAM::TypeFichierCartes(QString::fromLatin1(nom)), type);
    }
    // The two conversions swap the ending of a protected collection, match it in either case and
    // write it in lower case. A plain ".gam" passes through unchanged.
    EXPECT_EQ(GAM::ConvertirNomGa(QStringLiteral("Stars.GAM_")), "Stars.ga_");
    EXPECT_EQ(GAM::ConvertirNomGam(QStringLiteral("Stars.ga_")), "Stars.gam_");
    EXPECT_EQ(GAM::ConvertirNomGam(QStringLiteral("Stars.gam")), "Stars.gam");
    // The position counts from 1: the dot of "a.GAM" is the second character, so the answer is 2,
    // where QString::indexOf would give 1.
    EXPECT_EQ(GAM::PositionSuffixe(QStringLiteral("a.GAM"), QStringLiteral(".gam")), 2);
}

TEST(Chemins, SplittingAndExtensions)
{
    QString nom, dossier;
    GestFichiers::SeparerChemin(QStringLiteral("Natal.gam"), nom, dossier);
    EXPECT_EQ(nom, "Natal.gam");
    EXPECT_EQ(dossier, "");
    // The space before the extension is dropped from the name, while the folder keeps its closing
    // slash, so folder + name can be joined directly.
    GestFichiers::SeparerChemin(QStringLiteral("/home/u/Gam/Natal .gam"), nom, dossier);
    EXPECT_EQ(nom, "Natal.gam");
    EXPECT_EQ(dossier, "/home/u/Gam/");
    // nom still holds "Natal.gam" from the call before, so this also checks that a path without a
    // name clears it.
    GestFichiers::SeparerChemin(QStringLiteral("/home/u/Gam/"), nom, dossier);
    EXPECT_EQ(nom, "");
    EXPECT_EQ(dossier, "/home/u/Gam/");
    // The last dot is searched for in the whole path, folders included. With no dot in "Natal",
    // the cut falls inside "Dos.1", and GetExtension returns the other half, ".1/Natal".
    EXPECT_EQ(GestFichiers::OterExtension(QStringLiteral("/d/Dos.1/Natal")), "/d/Dos");
    EXPECT_EQ(GestFichiers::GetExtension(QStringLiteral("/d/Dos.1/Natal")), ".1/Natal");
    EXPECT_EQ(GestFichiers::GetExtension(QStringLiteral("Natal.gam")), ".gam");
    // An empty path becomes "/", which is the root and no longer a relative path.
    EXPECT_EQ(GestFichiers::TerminerParBarre(QString()), "/");
    QString racine;
    EXPECT_FALSE(GestFichiers::RacineChemin(QStringLiteral("relatif/x"), racine));
    // The root is found although "/tmp/absent/x" need not exist; only a relative path, as above,
    // has none.
    EXPECT_TRUE(GestFichiers::RacineChemin(QStringLiteral("/tmp/absent/x"), racine));
    EXPECT_TRUE(racine.endsWith(u'/'));
}

TEST(Calendrier, DaysOfAMonth)
{
    struct Cas {
        int16_t cal, mois, annee, jours;
    };
    // February shows the leap rule in use: 1900 has 28 days under calendar 0 but 29 under calendar
    // 1, and 1500 has 29 under -1. Months outside 1 to 12 are accepted too: 0 gives 31 and 13
    // gives 0 days.
    const Cas cas[] = {{0, 2, 2000, 29}, {0, 2, 1900, 28}, {-1, 2, 1500, 29}, {0, 0, 2001, 31},
                       {0, 13, 2001, 0}, {0, 4, 2001, 30}, {1, 2, 1900, 29}};
    for (const Cas& c : cas) {
        // The row is const, so the call gets a copy of its own that it may change without touching
        // the table.
        int16_t cal = c.cal;
        EXPECT_EQ(GestFichiers::JoursDansMois(cal, c.mois, c.annee), c.jours) << c.mois << "/" << c.annee;
    }
}

TEST_F(FichiersTest, ListerStopsAtItsMaximumAndExistenceLeavesPermissionsAlone)
{
    for (int i = 0; i < 5; ++i) Ecrire(QStringLiteral("f%1.gam").arg(i), "x,y\r\n");
    // Five files match, so a size of 2 can only come from the limit.
    EXPECT_EQ(GestionListe::ListerFichiersDossier(2, DossierCartes, QStringLiteral("*.gam")).size(), 2);
    EXPECT_TRUE(GestionListe::ListerFichiersDossier(10, DossierCartes, QStringLiteral("*.qck")).isEmpty());
    const QString chemin = DossierCartes + QStringLiteral("f0.gam");
    // With the owner's write permission gone, an existence check that made the file writable in
    // passing would be seen two lines below.
    QFile::setPermissions(chemin, QFileDevice::ReadOwner);
    EXPECT_TRUE(GestFichiers::FichierExiste(chemin));
    EXPECT_EQ(QFile::permissions(chemin) & QFileDevice::WriteOwner, 0);
    // A folder exists on the disk but does not count as a file.
    EXPECT_FALSE(GestFichiers::FichierExiste(DossierCartes));
}

TEST_F(FichiersTest, NameWithTwoDotsOpensAsGiven)
{
    Ecrire(QStringLiteral("amis.2024.gam"), "Un,1965031514.30,002E2100,48N5200,F,P,01E00,,,,,\r\n");
    // A decoy: "amis.202" is what remains of "amis.2024.gam" when the name is cut three characters
    // after its first dot. Opening it by mistake would give the line "Autre" instead of "Un".
    Ecrire(QStringLiteral("amis.202"), "Autre,1965031514.30,002E2100,48N5200,F,P,01E00,,,,,\r\n");
    EXPECT_EQ(GAM::CheminAOuvrir(DossierCartes + QStringLiteral("amis.2024.gam")),
              DossierCartes + QStringLiteral("amis.2024.gam"));
    int32_t n = 0;
    GAM::LireCarteNumero(DossierCartes + QStringLiteral("amis.2024.gam"), n);
    EXPECT_TRUE(LigneCarteCourante.startsWith(QStringLiteral("Un,")));
}

TEST_F(FichiersTest, MissingFileShowsItsMessage)
{
    // An empty path is refused silently; the box is kept for a name that was given but not found.
    EXPECT_EQ(GAM::CheminAOuvrir(QString()), QString());
    EXPECT_TRUE(boites->textes.isEmpty());
    EXPECT_EQ(GAM::CheminAOuvrir(DossierCartes + QStringLiteral("absent.gam")), QString());
    ASSERT_EQ(boites->textes.size(), 1);
    EXPECT_EQ(boites->textes[0], "Ce fichier est absent");
    // A leading '+' is taken off and the path comes back even though the file is absent, unlike
    // the same path without it.
    EXPECT_EQ(GAM::CheminAOuvrir(u'+' + DossierCartes + QStringLiteral("absent.gam")),
              DossierCartes + QStringLiteral("absent.gam"));
}

TEST_F(FichiersTest, CrLfAndLfFilesReadAlike)
{
    // The blank line counts as a line, so four are expected: A, B, an empty one and C. This file
    // has no end after C and the next one has; neither may add a fifth line.
    const QString a = Ecrire(QStringLiteral("crlf.gam"), "A,1,2,3,4,5,6\r\nB,1,2,3,4,5,6\r\n\r\nC,1,2,3,4,5,6");
    const QString b = Ecrire(QStringLiteral("lf.gam"), "A,1,2,3,4,5,6\nB,1,2,3,4,5,6\n\nC,1,2,3,4,5,6\n");
    QStringList lues[2];
    for (int i = 0; i < 2; ++i) {
        GAM::LecteurCartes lecteur;
        ASSERT_TRUE(lecteur.ouvrir(i == 0 ? a : b));
        while (lecteur.lireSuivante()) lues[i] << LigneCarteCourante;
    }
    EXPECT_EQ(lues[0], lues[1]);
    EXPECT_EQ(lues[0].size(), 4);
}

// A chart file is read as a stream, a block of 64 KiB at a time: every line comes out as the
// whole-file cutting gives it (GestFichiers::DecouperLignes, the reference), whatever the line
// ends and wherever a block ends (a CR LF split across two blocks, a line longer than a block, a
// last line without its end, a NUL byte past the first block).
TEST_F(FichiersTest, StreamedLinesAreTheWholeFileLinesAcrossBlocks)
{
    const qsizetype bloc = 1 << 16;
    const QByteArray ligne = "Raroza*Jean,1965031514.30,002E2100,48N5200,France,Paris,01E00,M.,,,,\xe9t\xe9";
    // Builds text of exactly taille bytes, whole lines first and then 'x' as padding, and appends
    // fin. The caller thus chooses the offset of fin to the byte: with bloc - 1, its first byte is
    // the last one of the first block.
    auto remplir = [&](qsizetype taille, const QByteArray& fin) {
        QByteArray o;
        while (o.size() + ligne.size() + 2 <= taille) o += ligne + "\r\n";
        // What is left is shorter than a line with its CR LF, so the count is never negative for
        // the sizes used here.
        o += QByteArray(taille - o.size(), 'x');
        return o + fin;
    };
    struct Cas { const char* nom; QByteArray octets; };
    // In "CR LF coupe" the CR is byte 65535 and the LF byte 65536, the first of the second block;
    // a reader that forgot the CR would give an extra empty line. The long line of 3 * 65536 + 7
    // bytes spans more than three blocks and must come out in one piece.
    const Cas cas[] = {
        {"vide", QByteArray()},
        {"seule", "\n"},
        {"trois fins", "A\rB\nC\r\n\r\nD"},
        {"CR LF coupe", remplir(bloc - 1, "\r\nB,1\r\n")},
        {"CR en fin de bloc", remplir(bloc - 1, "\rB,1\n")},
        {"LF en debut de bloc", remplir(bloc, "\nB,1")},
        {"ligne plus longue qu'un bloc", QByteArray(3 * bloc + 7, 'L') + "\r\nfin"},
        {"cent mille lignes", [&] {
             QByteArray o;
             // Every third line ends in LF alone, so both line ends meet the block limits at many
             // different offsets.
             for (int i = 0; i < 100000; ++i) o += ligne + (i % 3 == 0 ? "\n" : "\r\n");
             return o;
         }()},
    };
    for (const Cas& c : cas) {
        const QString chemin = Ecrire(QStringLiteral("flux.gam"), c.octets);
        GAM::LecteurCartes lecteur;
        ASSERT_TRUE(lecteur.ouvrir(chemin)) << c.nom;
        QStringList lues;
        while (lecteur.lireSuivante()) lues << LigneCarteCourante;
        // A false return from lireSuivante must mean the end of the file here, so fin() is checked
        // before the lines are compared.
        EXPECT_TRUE(lecteur.fin()) << c.nom;
        GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
        EXPECT_EQ(lues, GestFichiers::DecouperLignes(c.octets, &codage)) << c.nom;
    }
    // A file of UTF-8 (a letter cut by the end of a block, the mark in front) reads as written; one
    // UTF-8 sequence that breaks the rule makes the whole file Windows-1252, byte for byte.
    const QByteArray coupe = QByteArray(bloc - 1, 'a') + "\xC3\xAD\r\nLuc\xC3\xAD" "a,1";
    // In coupe the 65535 letters 'a' leave only the byte C3 in the first block; its partner AD
    // opens the second, and the two must still join into one letter. In the over-long case, C0 AD
    // is not valid UTF-8, so even the correct C3 AD of the second line is read as two Windows-1252
    // characters.
    const struct {
        const char* nom;
        QByteArray octets;
        QStringList lignes;
    } textes[] = {
        {"UTF-8 across a block", coupe, {QString(bloc - 1, u'a') + QChar(0xED), QString::fromUtf8("Luc\u00eda,1")}},
        {"UTF-8 mark", "\xEF\xBB\xBFLuc\xC3\xAD" "a,1\n", {QString::fromUtf8("Luc\u00eda,1")}},
        {"over-long form", "Luc\xC0\xAD" "a,1\nLuc\xC3\xAD" "a,2", {QString::fromUtf8("Luc\u00c0\u00ad" "a,1"),
                                                                   QString::fromUtf8("Luc\u00c3\u00ad" "a,2")}},
    };
    for (const auto& t : textes) {
        const QString chemin = Ecrire(QStringLiteral("utf8.gam"), t.octets);
        GAM::LecteurCartes lecteur;
        ASSERT_TRUE(lecteur.ouvrir(chemin)) << t.nom;
        QStringList lues;
        while (lecteur.lireSuivante()) lues << LigneCarteCourante;
        EXPECT_EQ(lues, t.lignes) << t.nom;
        QStringList entieres;
        // Starts as Cp1252, the opposite of what the first two texts are, so their accents come
        // out right only if the reading detects UTF-8.
        GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
        // The whole-file reading must reach the same character set as the stream, or one file
        // would show different names depending on the way it is read.
        ASSERT_TRUE(GestFichiers::LireLignes(chemin, entieres, nullptr, &codage));
        EXPECT_EQ(entieres, t.lignes) << t.nom;
    }
    // A NUL byte far into the file still makes it a binary file.
    QByteArray binaire = remplir(3 * bloc, QByteArray("\0", 1));
    GAM::LecteurCartes lecteur;
    EXPECT_FALSE(lecteur.ouvrir(Ecrire(QStringLiteral("binaire_loin.gam"), binaire)));
    EXPECT_TRUE(lecteur.erreur().contains(QStringLiteral("binaire_loin.gam")));
}

TEST_F(FichiersTest, NumberedReadAndPastTheEnd)
{
    // The file starts with a blank line, which has number 0 like any other; B is 1 and C is 2.
    const QString c = Ecrire(QStringLiteral("n.gam"), "\r\nB,x\r\nC,y\r\n");
    int32_t n = 0;
    GAM::LireCarteNumero(c, n);
    EXPECT_EQ(LigneCarteCourante, "");
    EXPECT_EQ(n, 0);
    // The number goes in and comes out: 10 is past the end, so the last line is read and n is
    // brought back to its number, 2.
    n = 10;
    GAM::LireCarteNumero(c, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(LigneCarteCourante, "C,y");
}

TEST_F(FichiersTest, BinaryAndTruncatedFilesGiveAClearErrorOrTheirWholeLines)
{
    // The literal is split because E and F are hexadecimal digits and would be taken into the \x7f
    // escape. The length is given because the bytes hold NULs: without it, QByteArray would stop
    // at the first one and keep 7 bytes.
    QByteArray binaire(
        "\x7f"
        "ELF\x02\x01\x01\x00\x00\x00,,,,,,,",
        18);
    const QString c = Ecrire(QStringLiteral("binaire.gam"), binaire);
    GAM::LecteurCartes lecteur;
    EXPECT_FALSE(lecteur.ouvrir(c));
    EXPECT_TRUE(lecteur.erreur().contains(QStringLiteral("binaire.gam")));
    const QString t = Ecrire(QStringLiteral("tronque.gam"), "Raroza*Jean,1965031514.30,002E2100,48N5200,France,Pa");
    // The same reader is used again after its refusal, so a failed ouvrir must leave it able to
    // open another file. A line cut in the middle is still text and is read as it stands.
    ASSERT_TRUE(lecteur.ouvrir(t));
    ASSERT_TRUE(lecteur.lireSuivante());
    bool erreur = false;
    // A marker in slot 0: loading the cut line must leave the slot's former name in place instead
    // of half filling it.
    NomSlot[0] = QStringLiteral("GARDE");
    SA::ChargerLigneCarte(false, 0, LigneCarteCourante, erreur);
    EXPECT_EQ(NomSlot[0], "GARDE");
}

TEST_F(FichiersTest, ProtectedCollectionsAreListedWithoutFilesInTheUserFolder)
{
    // DossierProgramme is a global, so its value is kept for the last line of the test.
    const QString ancien = DossierProgramme;
    DossierProgramme = dossier.path() + QStringLiteral("/prog/");
    QDir().mkpath(DossierProgramme);
    QFile f(DossierProgramme + QStringLiteral("Celebres.ga_"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The line is stored enciphered, so finding kLigneReference again at the end shows that the
    // reader deciphers it.
    f.write(GestFichiers::LignesEnOctets({S0A::ChiffrerLigneProtegee(kLigneReference)}));
    f.close();
    // The file is in the program folder as ".ga_" but is listed in the user folder as ".gam_", a
    // path where no file exists. CheminSelonType and LecteurCartes lead it back to the real file.
    EXPECT_EQ(GAM::ListerCollectionsProtegees(), QStringList{DossierCartes + QStringLiteral("Celebres.gam_")});
    EXPECT_FALSE(QFileInfo::exists(DossierCartes + QStringLiteral("Celebres.gam_")));
    int16_t type = 0;
    // The folder of a protected name is ignored: even "/ailleurs/" leads to the program folder,
    // and type receives kind 2.
    EXPECT_EQ(GAM::CheminSelonType(QStringLiteral("/ailleurs/Celebres.GAM_"), type),
              DossierProgramme + QStringLiteral("Celebres.ga_"));
    EXPECT_EQ(type, 2);
    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(DossierCartes + QStringLiteral("Celebres.gam_")));
    ASSERT_TRUE(lecteur.lireSuivante());
    EXPECT_EQ(LigneCarteCourante, kLigneReference);
    DossierProgramme = ancien;
}

TEST_F(FichiersTest, FileListTakesNamesOneByOne)
{
    // Names are separated by a NUL character. Each call takes the first one off the list and puts
    // it in NomFichierCourant.
    QString liste = QStringLiteral("a.gam") + QChar(0) + QStringLiteral("b.txt");
    EXPECT_TRUE(GAM::ExtraireFichierCartes(liste));
    EXPECT_EQ(NomFichierCourant, "a.gam");
    // False tells that the name is no chart file, not that the list is finished: "b.txt" is still
    // taken off and stored.
    EXPECT_FALSE(GAM::ExtraireFichierCartes(liste));
    EXPECT_EQ(NomFichierCourant, "b.txt");
    EXPECT_TRUE(liste.isEmpty());
}

TEST_F(FichiersTest, StatisticsFileInTheListIsSavedBeforeItIsReplaced)
{
    const QString sauvegarde = DossierDocuments + QStringLiteral("Velmor_Gam/Back/Stat.gam");
    // No statistics file yet: nothing is saved, and the name still counts as a chart file.
    QString liste = QStringLiteral("STAT.GAM");
    EXPECT_TRUE(GAM::ExtraireFichierCartes(liste));
    EXPECT_FALSE(QFileInfo::exists(sauvegarde));
    Ecrire(QStringLiteral("Stat.gam"), "A*B,1965031514.30\r\n");
    // The name in the list differs in case from "Stat.gam" on the disk, and the file must be found
    // and saved all the same.
    liste = QStringLiteral("stat.gam") + QChar(0) + QStringLiteral("a.gam");
    EXPECT_TRUE(GAM::ExtraireFichierCartes(liste));
    EXPECT_EQ(Lire(sauvegarde), QByteArray("A*B,1965031514.30\r\n"));
    // Only the first name and its separator are gone; the save must not disturb the rest of the
    // list.
    EXPECT_EQ(liste, "a.gam");
    EXPECT_TRUE(boites->textes.isEmpty());
}

}  // namespace

namespace {

TEST_F(FichiersTest, TypedFoldersAndMovedFiles)
{
    EXPECT_EQ(GestFichiers::ValiderDossier(QStringLiteral("relatif"), false, false), QString());
    const QString fichier = Ecrire(QStringLiteral("un.gam"), "A,b\r\n");
    EXPECT_EQ(GestFichiers::ValiderDossier(fichier, false, false), QString());
    const QString neuf = dossier.path() + QStringLiteral("/nouveau");
    // A folder that does not exist is accepted when the second argument is false, and comes back
    // with a closing slash. It is not created: the next call, with true, still refuses it as
    // missing.
    EXPECT_EQ(GestFichiers::ValiderDossier(neuf, false, false), neuf + u'/');
    EXPECT_EQ(GestFichiers::ValiderDossier(neuf, true, true), QString());
    // Exactly one text is recorded, so the two refusals above, whose third argument was false,
    // showed no box.
    EXPECT_EQ(boites->textes,
              QStringList{QString::fromUtf8("Le dossier n'existe pas !\r\n\r\nLe dossier spécifié:\r\n\r\n") + neuf +
                          QString::fromUtf8("\r\n\r\nest incorrect, incomplet ou protégé en écriture. "
                                            "Veuillez entrer un autre dossier.")});
    EXPECT_EQ(boites->titres, QStringList{QStringLiteral("Nom de dossier incorrect")});
    // The parent "nouveau" does not exist yet, so the missing levels above the last one must be
    // created as well.
    EXPECT_TRUE(GestFichiers::CreerArborescence(neuf + QStringLiteral("/a/b")));
    EXPECT_TRUE(QFileInfo(neuf + QStringLiteral("/a/b")).isDir());

    const QString cible = Ecrire(QStringLiteral("cible.gam"), "ancien\r\n");
    // A read-only target must be replaced too.
    QFile::setPermissions(cible, QFileDevice::ReadOwner);
    EXPECT_TRUE(GestFichiers::DeplacerFichier(fichier, cible));
    EXPECT_EQ(Lire(cible), "A,b\r\n");
    EXPECT_FALSE(QFileInfo::exists(fichier));
    // The source has gone with the first move. This second one must fail without having removed
    // the target, whose content is checked again below.
    EXPECT_FALSE(GestFichiers::DeplacerFichier(fichier, cible));
    EXPECT_EQ(Lire(cible), "A,b\r\n");
}

// A folder typed on a drive that cannot be read: the drive's box bears the main window's caption
// (it had no title of its own), and once the user gives up the folder is refused with its own box.
TEST_F(FichiersTest, AFolderTypedOnAnUnreadableDriveAsksUnderTheMainWindowsCaption)
{
    const auto legende = AS::ServicesDialoguesFichiers.LegendePrincipale;
    AS::ServicesDialoguesFichiers.LegendePrincipale = [] { return QStringLiteral("Velmor 11 - Version Française"); };
    const QString neuf = dossier.path() + QStringLiteral("/nouveau");
    // The last argument stands in for the reading of the drive's root and returns an error text
    // each time. The folder need not exist, as the second argument is false, so the refusal comes
    // from the drive alone.
    const QString r = GestFichiers::ValiderDossier(
        neuf, false, true, [](const QString&) { return QStringLiteral("Erreur d'entrée/sortie"); });
    // Put back before the checks, because a failed ASSERT leaves the test at once.
    AS::ServicesDialoguesFichiers.LegendePrincipale = legende;
    EXPECT_EQ(r, QString());
    ASSERT_EQ(boites->titres.size(), 2);
    EXPECT_EQ(boites->titres[0], QStringLiteral("Velmor 11 - Version Française"));
    EXPECT_TRUE(
        boites->textes[0].startsWith(QStringLiteral("Erreur d'entrée/sortie\r\n\r\nImpossible de lire le lecteur ")))
        << qPrintable(boites->textes[0]);
    EXPECT_EQ(boites->titres[1], QStringLiteral("Nom de dossier incorrect"));
}

// Under start code 962 (the file test mode) a move keeps its source and tells what failed: the
// reason, and a box naming both paths when no target was left. Any other start code moves silently.
// A drive whose root cannot be read: a warning with Retry and Cancel names the error and the path;
// Retry reads the root again, Cancel gives up. A run without windows cannot mend the drive and
// gives up at once (it used to ask again for ever). The busy pointer is shown during the check.
TEST_F(FichiersTest, AnUnreadableDriveAsksRetryOrCancelAndARunWithoutWindowsGivesUp)
{
    const QString chemin = QStringLiteral("/media/disque/Cartes/");
    // The words of the box as the French text table gives them.
    const QString attendu = QStringLiteral("Erreur d'entrée/sortie\r\n\r\nImpossible de lire le lecteur ") + chemin +
                            QString::fromUtf8("\n\nVérifiez que la porte du lecteur est fermée et que le disque est "
                                              "formaté et en bon état.");
    // Static, so that the lambda below can reach it without capturing anything.
    static std::vector<int16_t> pointeurs;
    const auto ancienPointeur = FC::services.SetPointeurSouris;
    FC::services.SetPointeurSouris = [](int16_t p) { pointeurs.push_back(p); };
    struct Cas {
        const char* nom;
        bool fenetres;                               // a box can be shown
        std::vector<Messages::Reponse> reponses;     // the user's answers, in order
        int lisibleA;                                // the reading that succeeds (0: none)
        bool resultat;
        int lectures, boitesVues;
    };
    using R = Messages::Reponse;
    // For "retry twice", readings 1 and 2 fail and each shows a box; the third succeeds, hence 3
    // readings and 2 boxes. With lisibleA at 0 no reading succeeds, and only Cancel or the lack of
    // windows ends the loop.
    const Cas cas[] = {
        {"readable at once", true, {}, 1, true, 1, 0},
        {"retry twice, then the disc is in", true, {R::Reessayer, R::Reessayer}, 3, true, 3, 2},
        {"cancel", true, {R::Annuler}, 0, false, 1, 1},
        {"retry, then cancel", true, {R::Reessayer, R::Annuler}, 0, false, 2, 2},
        {"no windows", false, {}, 0, false, 1, 0},
    };
    // The common recorder is dropped first, so that its lifetime does not overlap the handlers
    // each case installs.
    boites.reset();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        pointeurs.clear();
        QStringList textes, titres;
        std::vector<Messages::Boutons> boutons;
        size_t reponse = 0;
        if (c.fenetres)
            Messages::Installer([&](const QString& t, const QString& titre, Messages::Boutons b) {
                textes << t;
                titres << titre;
                boutons.push_back(b);
                // Once the planned answers are used up the reply is Cancel, so one retry too many
                // fails the counts instead of looping for ever.
                return reponse < c.reponses.size() ? c.reponses[reponse++] : R::Annuler;
            });
        else
            Messages::Installer({});
        int lectures = 0;
        const bool r = GestFichiers::VerifierAccesLecteur(chemin, QStringLiteral("Velmor 11 - Sauvegarde"),
                                                          [&](const QString&) {
                                                              ++lectures;
                                                              // An empty text means that the root was read; any
                                                              // other text is the error shown at the head of the
                                                              // box.
                                                              return lectures == c.lisibleA
                                                                         ? QString()
                                                                         : QStringLiteral("Erreur d'entrée/sortie");
                                                          });
        // The handler holds references to variables of this turn of the loop and must be removed
        // before they disappear.
        Messages::Installer({});
        EXPECT_EQ(r, c.resultat);
        EXPECT_EQ(lectures, c.lectures);
        ASSERT_EQ(textes.size(), c.boitesVues);
        for (int i = 0; i < textes.size(); ++i) {
            EXPECT_EQ(textes[i], attendu);
            EXPECT_EQ(titres[i], QStringLiteral("Velmor 11 - Sauvegarde"));
            EXPECT_EQ(boutons[size_t(i)], Messages::Boutons::ReessayerAnnuler);
        }
        // The pointer is set once before the check and once after it, however many retries there
        // are, and also when the user cancels or no box can be shown.
        EXPECT_EQ(pointeurs, (std::vector<int16_t>{11, 0}));
    }
    FC::services.SetPointeurSouris = ancienPointeur;
    // The recorder dropped above is replaced, so that boites can be used again for the last
    // checks.
    boites = std::make_unique<Messages::Enregistreur>(Messages::Reponse::Ok);
    // The file system's own reading: the test folder's root lists, so no box.
    EXPECT_TRUE(GestFichiers::VerifierAccesLecteur(dossier.path(), QString()));
    EXPECT_TRUE(boites->textes.isEmpty());
    // A share of another machine names the path and asks for access rights (French text table).
    EXPECT_EQ(GestFichiers::TexteAccesImpossible(QStringLiteral("/mnt/partage/Cartes"),
                                                 QStringLiteral("Hôte injoignable"), true),
              QString::fromUtf8("Hôte injoignable\r\n\r\nImpossible de lire le chemin réseau '/mnt/partage/Cartes'.\n\n"
                                "Vérifiez que vous avez accès à ce chemin réseau."));
    // A local test folder must not be taken for a network share, or its errors would get the other
    // wording.
    EXPECT_FALSE(GestFichiers::EstCheminReseau(dossier.path()));
}

TEST_F(FichiersTest, TheFileTestModeKeepsTheSourceAndTellsAFailedMove)
{
    const QString source = Ecrire(QStringLiteral("source.gam"), "A,b\r\n");
    const QString absente = dossier.path() + QStringLiteral("/absente.gam");
    const QString sansDossier = dossier.path() + QStringLiteral("/absent/cible.gam");
    const QString bonne = dossier.path() + QStringLiteral("/cible.gam");
    const auto boite = [](const QString& de, const QString& vers) {
        return QStringLiteral("Name FullNamTmp As FileName doesn't work : \r\n") + de + QStringLiteral("\r\n") + vers;
    };
    struct Cas {
        int32_t code;
        QString de, vers;
        bool deplace, sourceGardee;
        int boites;          // boxes shown
        QString derniere;    // the last one, when known
    };
    // In the first row the move succeeds and yet the source stays, so the file is in effect
    // copied. A missing source gives only the box with both paths; an existing source with no
    // target folder gives the reason first, then that box. Code 0 fails just the same but shows
    // nothing.
    const Cas cas[] = {
        {962, source, bonne, true, true, 0, QString()},
        {962, absente, sansDossier, false, false, 1, boite(absente, sansDossier)},
        {962, source, sansDossier, false, true, 2, boite(source, sansDossier)},
        {0, source, sansDossier, false, true, 0, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.vers.toStdString());
        // An earlier row may have left the target behind; without this, a move that did nothing
        // could still find the right content.
        QFile::remove(bonne);
        boites->textes.clear();
        // The start code is a global, so it is set for this one call and reset before any check
        // can leave the test.
        CodeDemarrage = c.code;
        EXPECT_EQ(GestFichiers::DeplacerFichier(c.de, c.vers), c.deplace);
        CodeDemarrage = 0;
        EXPECT_EQ(QFileInfo::exists(c.de), c.sourceGardee);
        if (c.deplace) { EXPECT_EQ(Lire(c.vers), "A,b\r\n"); }
        ASSERT_EQ(boites->textes.size(), c.boites) << boites->textes.join(u'|').toStdString();
        if (!c.derniere.isEmpty()) { EXPECT_EQ(boites->textes.last(), c.derniere); }
        // The reason comes first, in words.
        if (c.boites == 2) { EXPECT_FALSE(boites->textes[0].isEmpty()); }
    }
}

}  // namespace

}  // namespace essai_fichiers
