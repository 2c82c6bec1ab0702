// Birth rows of tables and the spreadsheet import.

#include "common/ImpressionQt.h"
#include "charts/ImportNaissances.h"
#include "charts/LigneCarte.h"
#include "core/MiseEnFormeServices.h"
#include "outils_cartes.h"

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

}  // namespace

}  // namespace essai_import
