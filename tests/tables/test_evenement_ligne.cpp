// What a double-click on a table row opens: the kind of a row of a mixed table read from its
// label, the chart command, levels and slot of each kind of dated event, the moving point alone
// and the span of a transit row, the converse mirror of the date about the natal date, and the
// rows that open nothing (no date column, no date, a kind without an opening rule, settings
// recorded with the table that give no chart).
#include "LangueTableaux.h"

#include "core/GestionDate.h"
#include "tables/EvenementLigne.h"

#include <gtest/gtest.h>

namespace essai_evenement_ligne {

namespace {

using EvenementLigne::Ligne;
using EvenementLigne::Plan;

int16_t Point(const QString& nom) { return nom == QLatin1String("Mars") ? 4 : -1; }

Ligne Rangee(int16_t genre, std::vector<int16_t> codes, QStringList cellules)
{
    Ligne l;
    l.genre = genre;
    l.codes = std::move(codes);
    l.cellule = [cellules](int c) { return c < cellules.size() ? cellules[c] : QString(); };
    l.nombreNiveauxFenetre = 3;
    return l;
}

TEST(EvenementLigne, TheLabelOfAMixedTableNamesTheKindOfItsRow)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        const char* libelle;
        int16_t genre;
        int16_t optInt100;
        bool converse;
    };
    const Cas cas[] = {
        {"Dir.Primaire", 112, 7, false},          // OptInt(44), given as 7
        {"Dir.Primaire Directes", 112, 0, false},
        {"Dir.Primaire Converses", 112, 1, false},
        {"Dir.Tertiaire", 384, -1, false},        // the short form of its text
        {"Profections", 99, -1, false},
        {"Transit/Natal", 106, -1, false},        // French reads 1821 and 3533 alike: 106 first
        {"Transit/Transit Héliocentrique", 601, -1, false},
        {"Transit/Transit Converses", 595, -1, true},
        {"  Progr./RS ", 401, -1, false},
        {"Autre chose", 0, -1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        int16_t optInt100 = -5;
        bool converse = true;
        EXPECT_EQ(EvenementLigne::GenreDeLibelle(QString::fromUtf8(c.libelle), 7, optInt100, converse), c.genre);
        EXPECT_EQ(optInt100, c.optInt100);
        EXPECT_EQ(converse, c.converse);
    }
}

// A row of the tables that list the events of several searches (296, 303) opens by the search its
// label names (text 1824 "Dir.Secondaire" and text 3534 "Progr./Natal" of langlib/texts/FR.txt);
// the same label in another table is no kind, and that table's own rule opens the row. The
// directions along the semi-arcs named with their side (texts 4646 "Dir.Zozuv", 4640 "dans le
// zodiaque", 4641 "dans le monde (in mundo)") open their chart in the zodiac, with the drawing of
// the command chosen again, or in the world.
TEST(EvenementLigne, ARowOfAMixedTableOpensTheSearchItsLabelNames)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        int16_t table;
        const char* libelle;
        int16_t genre, commande;
        int16_t systemeMaisons = 0, optInt100 = -1;
    };
    const Cas cas[] = {
        {296, "Dir.Secondaire", 103, 71},
        {303, "Progr./Natal", 395, 71},
        {303, "Dir.Secondaire", 103, 71},
        {106, "Dir.Secondaire", 106, 74},
        {296, "Autre chose", 0, 0},
        {296, "Dir.Zozuv dans le zodiaque", 525, 523, -1, 0},
        {303, "Dir.Zozuv dans le monde (in mundo)", 526, 523, -6, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.libelle);
        const Plan p = EvenementLigne::Preparer(
            Rangee(c.table, {0, 38}, {QString::fromUtf8(c.libelle), QStringLiteral("12.07.1990")}), 0, &Point);
        EXPECT_EQ(p.genre, c.genre);
        EXPECT_EQ(p.ouvrir, c.commande != 0);
        EXPECT_EQ(p.commande, c.commande);
        EXPECT_EQ(p.systemeMaisons, c.systemeMaisons);
        EXPECT_EQ(p.optInt100, c.optInt100);
        EXPECT_EQ(p.typeAffichage, c.systemeMaisons == -1);
    }
}

TEST(EvenementLigne, ATransitRowOpensItsChartWithItsMovingPointAndSpan)
{
    // 1 March to 1 June 2000: 92 days.
    const Plan p = EvenementLigne::Preparer(
        Rangee(106, {36, 35, 32, 38, 39}, {QStringLiteral("Mars"), QStringLiteral("Carré"), QStringLiteral("Soleil"),
                                            QStringLiteral("01.03.2000"), QStringLiteral("01.06.2000")}),
        0, &Point);
    ASSERT_TRUE(p.ouvrir);
    EXPECT_EQ(p.genre, 106);
    EXPECT_EQ(p.commande, 74);
    EXPECT_EQ(p.niveaux, 2);
    EXPECT_EQ(p.slot, 2);
    EXPECT_TRUE(p.transits);
    EXPECT_TRUE(p.effacerPoints);
    EXPECT_EQ(p.pointMobile, 4);
    EXPECT_TRUE(p.avecEcart);
    EXPECT_EQ(p.ecartJours, 92);
    int16_t calendrier = 0;
    EXPECT_DOUBLE_EQ(p.date, GestionDate::LireDateTexte(QStringLiteral("01.03.2000"), calendrier));
}

TEST(EvenementLigne, KindsOpenTheirTechniqueOnTheirLevels)
{
    struct Cas {
        int16_t genre;
        int16_t commande, niveaux, slot;
        int16_t commande3 = 0;   // the third level's
    };
    const Cas cas[] = {
        {98, 66, 2, 1},   {103, 71, 2, 1}, {113, 74, 1, 2},  {121, 89, 2, 2}, {187, 71, 1, 1}, {384, 319, 2, 1},
        {408, 407, 2, 1}, {457, 74, 2, 2}, {621, 620, 2, 2}, {69, 71, 3, 1}, // 69: the window's levels
        {339, 74, 1, 2},                                                     // 339 opens as 113
        {400, 71, 3, 2, 74}, {401, 83, 3, 1, 71},   // the transits or progressions as the third level
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.genre);
        const Plan p = EvenementLigne::Preparer(
            Rangee(c.genre, {36, 38}, {QStringLiteral("Mars"), QStringLiteral("12.07.1990")}), 0, &Point);
        ASSERT_TRUE(p.ouvrir);
        EXPECT_EQ(p.commande, c.commande);
        EXPECT_EQ(p.niveaux, c.niveaux);
        EXPECT_EQ(p.slot, c.slot);
        EXPECT_EQ(p.commande3, c.commande3);
        // Without a second date no point selection is imposed and no span is given.
        EXPECT_FALSE(p.effacerPoints);
        EXPECT_FALSE(p.avecEcart);
    }
}

// A table searched with the memorized level-3 chart gives its chart window's command back and
// opens the row's chart with the window's third level beside it; not when the row's search ran
// on the chart memorized in the window (asked with the window's command, not the current one).
TEST(EvenementLigne, ATableSearchedWithTheThirdLevelOpensItAsTheThirdLevel)
{
    struct Cas {
        const char* cas;
        bool memorise, rechercheMemo;
        int16_t niveaux, commande3, commandeFenetre;
    };
    const Cas cas[] = {
        {"not searched with the third level", false, false, 2, 0, 0},
        {"searched with the third level", true, false, 3, 406, 78},
        {"searched on the window's memorized chart", true, true, 2, 0, 78},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        Ligne l = Rangee(186, {36, 38}, {QStringLiteral("Mars"), QStringLiteral("12.07.1990")});
        l.niveauMemorise = c.memorise;
        l.commandeOrigine = 78;
        l.commandeNiveau3 = 406;
        int16_t fenetreDemandee = -1;
        l.rechercheMemo = [&](int16_t genre, int16_t fenetre) {
            fenetreDemandee = fenetre;
            return genre == 186 && c.rechercheMemo;
        };
        const Plan p = EvenementLigne::Preparer(l, 0, &Point);
        ASSERT_TRUE(p.ouvrir);
        EXPECT_EQ(p.commande, 74);
        EXPECT_EQ(p.niveaux, c.niveaux);
        EXPECT_EQ(p.commande3, c.commande3);
        EXPECT_EQ(p.commandeFenetre, c.commandeFenetre);
        if (c.memorise) EXPECT_EQ(fenetreDemandee, 78);
    }
}

TEST(EvenementLigne, AConverseTableReflectsTheDateAboutTheNatalDate)
{
    Ligne l = Rangee(106, {38}, {QStringLiteral("11.07.1990")});
    int16_t calendrier = 0;
    const double t = GestionDate::LireDateTexte(QStringLiteral("11.07.1990"), calendrier);
    l.jourNatal = t - 10;
    l.converse = true;
    EXPECT_DOUBLE_EQ(EvenementLigne::Preparer(l, 0, &Point).date, t - 20);
    // Directions by a steady rate are not reflected.
    l.genre = 103;
    EXPECT_DOUBLE_EQ(EvenementLigne::Preparer(l, 0, &Point).date, t);
}

TEST(EvenementLigne, RowsWithoutADateOrARuleOpenNothing)
{
    const Plan positions =
        EvenementLigne::Preparer(Rangee(29, {1, 19}, {QStringLiteral("Soleil"), QStringLiteral("12°30")}), 0, &Point);
    EXPECT_FALSE(positions.ouvrir);
    const Plan sansDate =
        EvenementLigne::Preparer(Rangee(106, {36, 38}, {QStringLiteral("Mars"), QStringLiteral("bientôt")}), 0, &Point);
    EXPECT_FALSE(sansDate.ouvrir);
    const Plan sansRegle = EvenementLigne::Preparer(
        Rangee(112, {36, 38}, {QStringLiteral("Mars"), QStringLiteral("12.07.1990")}), 0, &Point);
    EXPECT_FALSE(sansRegle.ouvrir);
}

TEST(EvenementLigne, AChartLineRowOpensTheChartOfTheLine)
{
    Ligne l =
        Rangee(617, {0, 0}, {QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,Paris"), QStringLiteral("x")});
    const Plan p = EvenementLigne::Preparer(l, 0, &Point);
    ASSERT_TRUE(p.ouvrir);
    EXPECT_EQ(p.commande, 78);
    EXPECT_EQ(p.slot, 0);
    EXPECT_EQ(p.niveaux, 1);
    EXPECT_EQ(p.ligneCarte, QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,Paris"));
}

// A heliacal row (572) gives a first and a last moment: a click from the column of the second
// date on opens the sky chart of slot 0 (55) at that moment, one level, without a span; a click
// before it opens the first moment. Its place is the first chart's.
TEST(EvenementLigne, AHeliacalRowOpensTheMomentOfTheClickedSide)
{
    Ligne l =
        Rangee(572, {36, 38, 39}, {QStringLiteral("Mars"), QStringLiteral("12.07.1990"), QStringLiteral("30.07.1990")});
    int16_t calendrier = 0;
    const double premier = GestionDate::LireDateTexte(QStringLiteral("12.07.1990"), calendrier);
    const double second = GestionDate::LireDateTexte(QStringLiteral("30.07.1990"), calendrier);
    for (const auto& [colonne, date] : {std::pair{0, premier}, std::pair{1, premier}, std::pair{2, second}}) {
        SCOPED_TRACE(colonne);
        l.colonne = colonne;
        const Plan p = EvenementLigne::Preparer(l, 0, &Point);
        ASSERT_TRUE(p.ouvrir);
        EXPECT_EQ(p.commande, 55);
        EXPECT_EQ(p.niveaux, 1);
        EXPECT_EQ(p.slot, 0);
        EXPECT_EQ(p.sourceLieu, 0);
        EXPECT_DOUBLE_EQ(p.date, date);
        EXPECT_FALSE(p.avecEcart);
    }
}

// What the table was made with decides: a primary-directions row opens only when the recorded
// method is not 0 or the recorded houses kind is 8, and then passes the recorded settings to the
// chart (houses kinds other than 0, 1, 2 and 8 become 2; the key and the latitude as flags; the
// converse flag from the row's "conv." mark); the heliocentric transits open only from a table
// made on the heliocentric axis.
TEST(EvenementLigne, TheSettingsRecordedWithTheTableDecideWhatItsRowsOpen)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        int16_t genre;
        std::array<int16_t, 4> primaires;   // OptInt(46), (47), (45), (48) at the table's making
        int16_t regleAxe;
        QString sens;                       // column 6
        bool ouvre;
        int16_t commande, niveaux;
        int16_t o94, o245, o244, o104, o100;
    };
    const QString conv = QStringLiteral("conv.");   // text 1383 of the French library
    const Cas cas[] = {
        {112, {0, 1, 0, 1}, 0, QString(), false, 0, 0, -1, -1, -1, -1, -1},
        {112, {0, 0, 8, 0}, 0, QString(), true, 80, 2, 8, 0, 0, 0, 0},
        {112, {3, 1, 5, 2}, 0, conv, true, 80, 2, 2, 3, 1, 1, 1},
        {112, {1, 4, 1, 0}, 0, QStringLiteral("dir."), true, 80, 2, 1, 1, 0, 0, 0},
        {601, {}, 0, QString(), false, 0, 0, -1, -1, -1, -1, -1},
        {601, {}, 1, QString(), true, 604, 1, -1, -1, -1, -1, -1},
        {602, {}, 2, QString(), false, 0, 0, -1, -1, -1, -1, -1},
        {602, {}, 1, QString(), true, 604, 2, -1, -1, -1, -1, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.genre << " " << c.primaires[0] << c.primaires[2] << " axis "
                                        << c.regleAxe);
        Ligne l = Rangee(
            c.genre, {36, 0, 0, 0, 0, 38, 0},
            {QStringLiteral("Mars"), QString(), QString(), QString(), QString(), QStringLiteral("12.07.1990"), c.sens});
        l.primaires = c.primaires;
        l.regleAxe = c.regleAxe;
        const Plan p = EvenementLigne::Preparer(l, 0, &Point);
        ASSERT_EQ(p.ouvrir, c.ouvre);
        if (!c.ouvre) continue;
        EXPECT_EQ(p.commande, c.commande);
        EXPECT_EQ(p.niveaux, c.niveaux);
        EXPECT_EQ(p.slot, 2);
        EXPECT_EQ(p.optInt94, c.o94);
        EXPECT_EQ(p.optInt245, c.o245);
        EXPECT_EQ(p.optInt244, c.o244);
        EXPECT_EQ(p.optInt104, c.o104);
        EXPECT_EQ(p.optInt100, c.o100);
    }
}

}  // namespace

}  // namespace essai_evenement_ligne
