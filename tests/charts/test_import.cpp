// Birth rows of tables and the spreadsheet import.

#include "common/ImpressionQt.h"
#include "charts/ImportNaissances.h"
#include "atlas/Atlas.h"
#include "atlas/PaysEte.h"
#include "charts/LigneCarte.h"
#include "core/MiseEnFormeServices.h"
#include "outils_cartes.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>

namespace essai_import {

namespace {

class ImportTest : public CartesTest {
protected:
    void SetUp() override
    {
        CartesTest::SetUp();
        ListeErreursImport.clear();
        ColonnesImport = {1, 2, 3, 4, 5, 6};
        NumeroLigneImport = 0;
        OrdreDate = QStringLiteral("JMA");
        DialogueAnnule = false;
        GestionDate::InitNomsMois();
    }
};

TEST_F(ImportTest, TimeCellsAreReadWithTheirClock)
{
    struct Cas {
        const char* texte;
        double heures;
    };
    const Cas cas[] = {{"14:30", 14.5}, {"02:30:00 PM", 14.5}, {"12:15 AM", 0.25}, {"9h05", 9 + 5.0 / 60},
                       {"abc", -1},     {"25:00", -1},         {"13:00 PM", -1}};
    for (const Cas& c : cas)
        EXPECT_NEAR(GAM::LireHeureCellule(QString::fromLatin1(c.texte)), c.heures, 1e-9) << c.texte;
}

TEST_F(ImportTest, RowWithAMonthNameAndAnAfternoonTime)
{
    EnregLigneCarte e;
    const QStringList cellules{QString(), QStringLiteral("Caron"), QStringLiteral("Anne"),
                               QStringLiteral("MAR 15, 1950"), QStringLiteral("02:30:00 PM")};
    GAM::AnalyserLigneImport(e, cellules, 4);
    EXPECT_EQ(e.Nom, "Caron");
    EXPECT_EQ(e.DateHeure, "1950031514.30");
    EXPECT_EQ(e.MarqueSansHeure, "");
    EXPECT_EQ(e.Longitude, "0E00");
    EXPECT_EQ(e.Latitude, "0N00");
    EXPECT_EQ(e.CodeDecalage, "0");
    EXPECT_TRUE(ListeErreursImport.isEmpty()) << ListeErreursImport.toStdString();
    // Seconds are dropped, not rounded into the minutes.
    const QStringList secondes{QString(), QStringLiteral("Caron"), QStringLiteral("Anne"),
                               QStringLiteral("MAR 15, 1950"), QStringLiteral("14:30:45")};
    GAM::AnalyserLigneImport(e, secondes, 4);
    EXPECT_EQ(e.DateHeure, "1950031514.30");
}

TEST_F(ImportTest, BadTimeGivesItsEntryAndNoHour)
{
    NumeroLigneImport = 2;
    EnregLigneCarte e;
    GAM::AnalyserLigneImport(
        e, {QString(), QStringLiteral("X"), QString(), QStringLiteral("#12.03.1950#"), QStringLiteral("abc")}, 4);
    EXPECT_EQ(ListeErreursImport, " Heure Valeur incorrecte. dans la ligne 3 [abc]\r\n");
    EXPECT_EQ(e.MarqueSansHeure, "NH");
    EXPECT_EQ(e.DateHeure, "1950031212.");
    EXPECT_TRUE(SA::RecomposerLigneCarte(e).contains(QStringLiteral(",NH,")));
}

TEST_F(ImportTest, RowWithoutADateColumnAndAColumnBeyondTheRow)
{
    ColonnesImport = {1, 2, 0, 4, 5, 6};
    EnregLigneCarte e;
    GAM::AnalyserLigneImport(e, {QString(), QStringLiteral("X"), QStringLiteral("Y")}, 2);
    EXPECT_EQ(e.DateHeure, "");
    EXPECT_EQ(e.MarqueSansHeure, "");
    EXPECT_TRUE(ListeErreursImport.isEmpty());
}

TEST_F(ImportTest, AFrenchTownIsFoundInTheDepartmentsOfFrance)
{
    // The full atlas files French towns by department; a row of France or of a department finds its
    // town there, with France's legal time (summer time, UT + 2 h, on 14 July 1990).
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    NomFrance = Ressources::Texte(9076);
    Ete::ChoisirFichiersAtlas();
    ASSERT_TRUE(AtlasComplet);
    S0A::ConstruireListePaysEte();
    const struct {
        const char* pays;
        const char* ville;
        const char* longitude;   // GeoNames: Lyon 45.74846 N 4.84671 E, Marseille 43.29695 N 5.38107 E
        const char* latitude;    // (both empty: not found)
    } cas[] = {{"France", "Lyon", "004E5048", "45N4454"},
               {"FRANCE 13", "Marseille", "005E2252", "43N1749"},
               {"France", "Marseille", "005E2252", "43N1749"},
               // Lyon is in the Rhône, not in the Bouches-du-Rhône.
               {"FRANCE 13", "Lyon", "", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.pays) + " " + c.ville);
        ListeErreursImport.clear();
        EnregLigneCarte e;
        GAM::AnalyserLigneImport(e,
                                 {QString(), QStringLiteral("Caron"), QStringLiteral("Anne"),
                                  QStringLiteral("14.07.1990"), QStringLiteral("12:00"), QString::fromLatin1(c.pays),
                                  QString::fromLatin1(c.ville)},
                                 6);
        const bool trouve = *c.longitude != 0;
        EXPECT_EQ(ListeErreursImport.isEmpty(), trouve) << ListeErreursImport.toStdString();
        EXPECT_EQ(e.Longitude, trouve ? QString::fromLatin1(c.longitude) : QStringLiteral("0E00"));
        EXPECT_EQ(e.Latitude, trouve ? QString::fromLatin1(c.latitude) : QStringLiteral("0N00"));
        if (trouve) { EXPECT_EQ(e.CodeDecalage, QStringLiteral("02E00")); }
    }
}

// A list typed elsewhere writes its towns with their accents: they are found as the atlas and the
// user's place file (kept in UTF-8 here, as an editor writes it) name them without accents.
TEST_F(ImportTest, TownsWrittenWithTheirAccentsAreFound)
{
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    NomFrance = Ressources::Texte(9076);
    Ete::ChoisirFichiersAtlas();
    ASSERT_TRUE(AtlasComplet);
    S0A::ConstruireListePaysEte();
    const QString ancienGeo = DossierGeo;
    DossierGeo = dossier.path() + QStringLiteral("/geo/");
    QDir().mkpath(DossierGeo);
    {
        QFile f(DossierGeo + QStringLiteral("ALLEMAGNE.geo"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF" "Klein \xC3\x9Cxheim,50N1700,006E0700\r\n");
    }
    const struct {
        const char* ville;
        const char* longitude;   // GeoNames: Köln 50.93333 N 6.95000 E; Klein Üxheim: the place file
        const char* latitude;
    } cas[] = {{"K\u00f6ln", "006E5700", "50N5600"},
               {"Koln", "006E5700", "50N5600"},
               {"Klein \u00dcxheim", "006E0700", "50N1700"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ville);
        ListeErreursImport.clear();
        EnregLigneCarte e;
        GAM::AnalyserLigneImport(e,
                                 {QString(), QStringLiteral("Caron"), QStringLiteral("Anne"),
                                  QStringLiteral("14.07.1990"), QStringLiteral("12:00"), QStringLiteral("Allemagne"),
                                  QString::fromUtf8(c.ville)},
                                 6);
        EXPECT_TRUE(ListeErreursImport.isEmpty()) << ListeErreursImport.toStdString();
        EXPECT_EQ(e.Ville, QString::fromUtf8(c.ville).toUpper());
        EXPECT_EQ(e.Longitude, QString::fromLatin1(c.longitude));
        EXPECT_EQ(e.Latitude, QString::fromLatin1(c.latitude));
        // Germany's summer time on 14 July 1990: UT + 2 h.
        EXPECT_EQ(e.CodeDecalage, QStringLiteral("02E00"));
    }
    DossierGeo = ancienGeo;
}

TEST_F(ImportTest, SpreadsheetRowsBecomeAChartFileInTheBackupFolder)
{
    const QString dossierXls = QStringLiteral(VELMOR_TEST_XLS);
    ASSERT_TRUE(QFileInfo::exists(dossierXls + QStringLiteral("naissances.xls")));
    const GAM::ResultatImportXls r = GAM::ImporterExcel(dossierXls, QStringLiteral("naissances.xls"));
    ASSERT_EQ(r.nombre, 4) << r.erreur.toStdString();
    EXPECT_EQ(NomFichierCourant, "naissances.gam");
    EXPECT_EQ(r.chemin, DossierDocuments + QStringLiteral("Velmor_Gam/Back/naissances.gam"));
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(r.chemin, lignes));
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 1), "Aubert*Lise");
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 2), "1965031514.30");
    // A spreadsheet time of 0.5 day is noon.
    EXPECT_EQ(LigneCarte::Champ(lignes[1], 2), "1972110212.00");
    EXPECT_EQ(LigneCarte::Champ(lignes[2], 7), "NH");
    EXPECT_EQ(LigneCarte::Champ(lignes[3], 2), "2000010114.30");
    // The error names the fourth row of the sheet (the empty third row is skipped).
    EXPECT_TRUE(ListeErreursImport.contains(QStringLiteral("dans la ligne 4 [abc]")))
        << ListeErreursImport.toStdString();
}

// A sheet kept by hand writes names and towns with their accents: the chart file written holds
// them, and the town (Köln, GeoNames 50.93333 N 6.95000 E) is found with its coordinates and
// Germany's legal time of 17 April 1978 (UT + 1 h: West Germany had no summer time before 1980).
TEST_F(ImportTest, ASheetWrittenWithAccentsGivesItsNamesAndFindsItsTown)
{
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    NomFrance = Ressources::Texte(9076);
    Ete::ChoisirFichiersAtlas();
    ASSERT_TRUE(AtlasComplet);
    S0A::ConstruireListePaysEte();
    const GAM::ResultatImportXls r = GAM::ImporterExcel(QStringLiteral(VELMOR_TEST_XLS), QStringLiteral("accents.xls"));
    ASSERT_EQ(r.nombre, 1) << r.erreur.toStdString();
    EXPECT_TRUE(ListeErreursImport.isEmpty()) << ListeErreursImport.toStdString();
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(r.chemin, lignes));
    ASSERT_EQ(lignes.size(), 1);
    const QString& l = lignes[0];
    EXPECT_EQ(LigneCarte::Champ(l, 1), QString::fromUtf8("G\u00f3mez*Luc\u00eda"));
    EXPECT_EQ(LigneCarte::Champ(l, 2), QStringLiteral("1978041709.15"));
    EXPECT_EQ(LigneCarte::Champ(l, 3), QStringLiteral("006E5700"));
    EXPECT_EQ(LigneCarte::Champ(l, 4), QStringLiteral("50N5600"));
    EXPECT_TRUE(LigneCarte::Champ(l, 5).startsWith(QStringLiteral("ALLEMAGNE"))) << l.toStdString();
    EXPECT_EQ(LigneCarte::Champ(l, 6), QString::fromUtf8("K\u00d6LN"));
    EXPECT_EQ(LigneCarte::Champ(l, 7), QStringLiteral("01E00"));
}

TEST_F(ImportTest, AFirstRowWithAnEmptyCellIsImportedWithTheOthers)
{
    const GAM::ResultatImportXls r =
        GAM::ImporterExcel(QStringLiteral(VELMOR_TEST_XLS), QStringLiteral("sans_prenom.xls"));
    ASSERT_EQ(r.nombre, 2) << r.erreur.toStdString();
    EXPECT_TRUE(boites->textes.isEmpty()) << boites->textes.join(u'|').toStdString();
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(r.chemin, lignes));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 1), "Aubert");
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 2), "1965031514.30");
    EXPECT_EQ(LigneCarte::Champ(lignes[1], 1), "Bernard*Marc");
}

TEST_F(ImportTest, TwoColumnsAreRefused)
{
    const GAM::ResultatImportXls r =
        GAM::ImporterExcel(QStringLiteral(VELMOR_TEST_XLS), QStringLiteral("deux_colonnes.xls"));
    EXPECT_EQ(r.nombre, 0);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(boites->textes, QStringList{QStringLiteral("The .xls File has invalid format\r\nOne birth data on each "
                                                         "line\r\nOnly 3 columns")});
    EXPECT_FALSE(QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Gam/Back/deux_colonnes.gam")));
}

TEST_F(ImportTest, DamagedWorkbookIsReportedNotImported)
{
    const QString c = Ecrire(QStringLiteral("abime.xls"), QByteArray("\xD0\xCF\x11\xE0 truncated", 14));
    const GAM::ResultatImportXls r = GAM::ImporterExcel(DossierCartes, QStringLiteral("abime.xls"));
    EXPECT_EQ(r.nombre, 0);
    EXPECT_EQ(r.erreur, QStringLiteral("Fichier 'abime.xls' non valide."));
    EXPECT_EQ(boites->textes, QStringList{r.erreur});
}


// The reader program's output: what is read from a whole, well-formed output, and every way of
// breaking it that must be refused (the format is the one lecteurxls/LecteurXls.cpp writes).
TEST(SortieLecteurXls, WellFormedOutputGivesItsCells)
{
    GAM::ClasseurXls c;
    ASSERT_TRUE(
        GAM::LireSortieLecteurXls("XLS 1 3 2\n0\t0\tT\tA\\tB\\\\ \\r\\n\xC3\xA9\n2\t1\tD\t0.5\n1\t0\tI\t-7\nFIN\n", c));
    EXPECT_EQ(c.lignes, 3u);
    EXPECT_EQ(c.colonnes, 2);
    ASSERT_NE(c.cellule(0, 0), nullptr);
    EXPECT_EQ(c.cellule(0, 0)->genre, 'T');
    EXPECT_EQ(c.cellule(0, 0)->texte, QStringLiteral("A\tB\\ \r\n\u00e9"));
    ASSERT_NE(c.cellule(2, 1), nullptr);
    EXPECT_EQ(c.cellule(2, 1)->nombre, 0.5);
    ASSERT_NE(c.cellule(1, 0), nullptr);
    EXPECT_EQ(c.cellule(1, 0)->entier, -7);
    EXPECT_EQ(c.cellule(0, 1), nullptr);
    EXPECT_EQ(c.cellule(0, 2), nullptr);
    ASSERT_TRUE(GAM::LireSortieLecteurXls("XLS 1 0 0\nFIN\n", c));
    EXPECT_EQ(c.lignes, 0u);
}

TEST(SortieLecteurXls, BrokenOutputIsRefused)
{
    const char* const cas[] = {
        "",                                          // nothing (a reader killed at once)
        "XLS 1 3 2\n0\t0\tT\tA\n",                   // cut before its end
        "XLS 1 3 2\n0\t0\tT\tA\nFIN",                // end without its line feed
        "XLS 2 3 2\n0\t0\tT\tA\nFIN\n",              // another version
        "XLS 1 3 13\nFIN\n",                         // more columns than the reader writes
        "XLS 1 99999999 2\nFIN\n",                   // more rows than a sheet has
        "XLS 1 3 2\n3\t0\tT\tA\nFIN\n",              // a row beyond the sheet
        "XLS 1 3 2\n0\t2\tT\tA\nFIN\n",              // a column beyond the sheet
        "XLS 1 3 2\n+1\t0\tT\tA\nFIN\n",             // a signed row number
        "XLS 1 3 2\n0\t0\tT\tA\\x\nFIN\n",           // an unknown escape
        "XLS 1 3 2\n0\t0\tT\tA\\\nFIN\n",            // a backslash at the end
        "XLS 1 3 2\n0\t0\tT\t\nFIN\n",               // an empty text
        "XLS 1 3 2\n0\t0\tI\t12abc\nFIN\n",          // not a whole number
        "XLS 1 3 2\n0\t0\tD\t\nFIN\n",               // no number
        "XLS 1 3 2\n0\t0\tZ\t1\nFIN\n",              // an unknown kind
        "XLS 1 3 2\n0\t0\tT\tA\tB\nFIN\n",           // a fifth field
        "XLS 1 3 2\n0\t0\tT\tA\n0\t0\tI\t1\nFIN\n",  // one cell twice
        "XLS 1 3 2\n\nFIN\n",                        // an empty line
    };
    for (const char* t : cas) {
        GAM::ClasseurXls c;
        c.lignes = 5;
        EXPECT_FALSE(GAM::LireSortieLecteurXls(QByteArray(t), c)) << t;
        EXPECT_EQ(c.lignes, 0u) << t;
        EXPECT_TRUE(c.cellules.isEmpty()) << t;
    }
}

// A reader that crashes, hangs, eats memory, writes without end or writes something else than its
// format: the user reads that the workbook could not be read, and the chart file that the import
// would replace keeps its content. The readers are small scripts standing in for the program.
class LecteurEnPanneTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        garde = {GAM::ProgrammeLecteurXls, GAM::DelaiLecteurXlsMs, GAM::MemoireLecteurXls, GAM::SortieMaxLecteurXls};
    }
    void TearDown() override
    {
        GAM::ProgrammeLecteurXls = garde.programme;
        GAM::DelaiLecteurXlsMs = garde.delai;
        GAM::MemoireLecteurXls = garde.memoire;
        GAM::SortieMaxLecteurXls = garde.sortie;
        ImportTest::TearDown();
    }
    QString Script(const QByteArray& corps)
    {
        const QString chemin = dossier.path() + QStringLiteral("/lecteur.sh");
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + corps + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return chemin;
    }
    struct Garde {
        QString programme;
        int delai;
        qint64 memoire, sortie;
    } garde;
};

TEST_F(LecteurEnPanneTest, FailingReaderLeavesTheChartFileAsItWas)
{
    struct Cas {
        const char* quoi;
        QByteArray script;
        int delaiMs;
    };
    const Cas cas[] = {
        {"crash", "kill -SEGV $$", 30000},
        {"abort after half its output", "printf 'XLS 1 5 3\\n0\\t0\\tT\\tAubert\\n'; kill -ABRT $$", 30000},
        {"hangs", "exec sleep 60", 400},
        {"writes without end", "exec yes", 30000},
        {"garbage", "head -c 3000 /dev/urandom; exit 0", 30000},
        {"no end mark", "printf 'XLS 1 1 3\\n0\\t0\\tT\\tA\\n0\\t1\\tT\\tB\\n0\\t2\\tT\\tC\\n'", 30000},
        {"a status of its own", "printf 'XLS 1 0 3\\nFIN\\n'; exit 1", 30000},
        // 1 GB asked under a 256 MB address-space limit (without the limit the output would be
        // read, and the import would refuse its three empty columns with another message).
        {"memory", "exec /usr/bin/python3 -c 'b = bytearray(1 << 30); print(\"XLS 1 0 3\"); print(\"FIN\")'",
         30000},
    };
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_TEST_XLS "naissances.xls"), DossierCartes + "naissances.xls"));
    const QString gam = DossierDocuments + QStringLiteral("Velmor_Gam/Back/naissances.gam");
    const QByteArray ancien = "Raroza*Jean,1965031514.30,FRANCE,PARIS,2E20,48N52,,1\r\n";
    for (const Cas& c : cas) {
#if defined(__SANITIZE_ADDRESS__)
        if (QByteArray(c.quoi) == "memory") continue;  // a sanitized reader runs without the limit
#endif
        boites->textes.clear();
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
        {
            QFile f(gam);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        GAM::ProgrammeLecteurXls = Script(c.script);
        GAM::DelaiLecteurXlsMs = c.delaiMs;
        GAM::MemoireLecteurXls = qint64(256) << 20;
        GAM::SortieMaxLecteurXls = qint64(1) << 20;
        QElapsedTimer t;
        t.start();
        const GAM::ResultatImportXls r = GAM::ImporterExcel(DossierCartes, QStringLiteral("naissances.xls"));
        EXPECT_LT(t.elapsed(), 20000) << c.quoi;
        EXPECT_EQ(r.nombre, 0) << c.quoi;
        EXPECT_EQ(r.erreur,
                  QStringLiteral("Le classeur naissances.xls n'a pas pu être lu : il est abîmé ou trop grand. "
                                 "Aucune carte n'a été importée et le fichier de cartes n'a pas changé."))
            << c.quoi;
        EXPECT_EQ(boites->textes, QStringList{r.erreur}) << c.quoi;
        EXPECT_EQ(Lire(gam), ancien) << c.quoi;
    }
}

TEST_F(LecteurEnPanneTest, MissingReaderIsReportedAsAnUnreadableFile)
{
    GAM::ProgrammeLecteurXls = dossier.path() + QStringLiteral("/absent");
    const GAM::ResultatImportXls r =
        GAM::ImporterExcel(QStringLiteral(VELMOR_TEST_XLS), QStringLiteral("naissances.xls"));
    EXPECT_EQ(r.nombre, 0);
    EXPECT_TRUE(r.erreur.startsWith(QStringLiteral("Le classeur naissances.xls n'a pas pu être lu")))
        << r.erreur.toStdString();
    EXPECT_FALSE(QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Gam/Back/naissances.gam")));
}

}  // namespace

}  // namespace essai_import
