// The statistics' own rules, each against values worked by hand from the rules of the dialogs and
// of the binomial count: the templates of the condition kinds, the strengths thresholds, the entry
// criteria, the lines of the distribution scripts, the mean and standard deviation of a table row,
// and the cells of the comparison of an observed and a control file (z = (O - C) / sqrt(V) with
// V = D p (1 - p), p = C / E, the normal approximation of a binomial count).

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "statistics/ComparaisonStatistiques.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/FichierSignificateur.h"
#include "statistics/ModelesConditions.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/TablesStatistiques.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_statistiques {

namespace {

const QString kCond = QStringLiteral("\u00AB");

// A natal point selection: the points listed get `niveau`, the others "0".
QString Selection(std::initializer_list<int> points, QChar niveau = u'1')
{
    QString s(47, u'0');
    for (const int p : points) s[p] = niveau;
    return s;
}

class Statistiques : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = OptStr[10];
        m_commande = CommandeCourante;
        OptInt[213] = 0;
        CommandeCarte = 0;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        GestionShowTextes::InitAbreviations(1, true);
        SlotCourant = 0;
        CodeDemarrage = 0;
        GENSTT::ConditionStat.clear();
        GENSTT::PlaneteStat1 = GENSTT::PlaneteStat2 = -1;
        GENSTT::ModeVerificationStat = 0;
    }
    void TearDown() override
    {
        OptStr[10] = m_options;
        CommandeCourante = m_commande;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    }
    QString m_options;
    int16_t m_commande = 0;
};

}  // namespace

TEST_F(Statistiques, EveryConditionKindHasItsTemplateAndCode)
{
    struct Cas {
        int16_t genre;
        const char* modele;
        const char* code;
    };
    const Cas cas[] = {
        {1, "P+M+", "x"},   {2, "aP+", "a"},    {3, "P+S", "x"},    {4, "P+I", "x"},    {5, "P+R", "x"},
        {6, "m+M+", "x"},   {7, "m+S", "x"},    {8, "m+I", "x"},    {9, "G+M+", "x"},   {10, "G+S", "x"},
        {11, "G+I", "x"},   {12, "X+M+", "x"},  {13, "X+S", "x"},   {14, "X+I", "x"},   {15, "AP+p+", "a"},
        {16, "AG+p+", "a"}, {17, "P+p+q+", "m"}, {18, "P+p+S", "m"}, {19, "P+p+M+", "m"}, {20, "1", "0"},
        {21, "1", "1"},     {22, "1", "2"},     {23, "1", "3"},     {24, "1", "4"},     {25, "1", "5"},
        {27, "Q+F", "x"},   {28, "1+S", "s"},
        // Without a template the current line is left as it was.
        {0, "avant", "x"},  {26, "avant", "x"}, {99, "avant", "x"},
    };
    CommandeCourante = 245;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.genre);
        QString modele = QStringLiteral("avant");
        EXPECT_EQ(GENSTT::GetModeleCondition(c.genre, modele), QString::fromUtf8(c.code));
        EXPECT_EQ(modele, QString::fromUtf8(c.modele));
    }
}

TEST_F(Statistiques, TheDistributionCommandsAskForOneOrTwoPointsWhateverTheKind)
{
    struct Cas {
        int16_t commande, repartition;
        const char* modele;
    };
    for (const Cas c :
         {Cas{36, 8, "P+p+"}, Cas{266, 8, "P+p+"}, Cas{36, 0, "P+"}, Cas{266, 5, "P+"}, Cas{348, 8, "P+"}}) {
        SCOPED_TRACE(c.commande * 100 + c.repartition);
        CommandeCourante = c.commande;
        OptInt2[279] = c.repartition;
        for (const int16_t genre : {int16_t(1), int16_t(15), int16_t(20)}) {
            QString modele;
            EXPECT_EQ(GENSTT::GetModeleCondition(genre, modele), QString());
            EXPECT_EQ(modele, QString::fromUtf8(c.modele));
        }
    }
}

TEST_F(Statistiques, StrengthThresholdsBecomeTheirCodes)
{
    struct Cas {
        int16_t choix;
        const char* seuil;
        const char* code;
    };
    const Cas cas[] = {
        {0, "18", "D17"},  {0, "1", "D00"},   {0, "100", "D99"}, {0, "150", "D99"}, {0, "0", "D-1"},
        {0, "-4", "D-1"},  {0, "18.5", "D17"}, {0, "19.5", "D19"}, {0, "abc", "D-1"}, {1, "12", "FO1"},
        {2, "", "FO2"},    {3, "5", "FO3"},   {4, "7", "FO0007"}, {4, "999", "FO0999"}, {4, "1", "FO0001"},
        {4, "0", ""},      {4, "1000", ""},   {5, "7", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.seuil) + " option " + std::to_string(c.choix));
        EXPECT_EQ(GENSTT::CodeSeuilForces(c.choix, QString::fromUtf8(c.seuil)), QString::fromUtf8(c.code));
    }
}

TEST_F(Statistiques, EntryCriteriaAreWrittenAndQuotesOrColonsRefused)
{
    struct Cas {
        int16_t genre;
        const char* code;
        const char* colonne;
        const char* condition;
    };
    const Cas cas[] = {
        {20, "M", "", "@0=M."},
        {20, "", "", "@0=.."},
        {21, "ABC", "", "@1=AB"},
        {23, "x1", "", "@3=x1"},
        {24, "voyage", "", "@4\"voyage\"\"\""},
        {25, "ABC", "", "@5\"/q/Essai.QR1\"03000000ABC"},
        {25, "AB", "7", "@5\"/q/Essai.QR1\"02000007AB"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.condition);
        QString condition;
        EXPECT_TRUE(GENSTT::CritereSaisie(c.genre, QString::fromUtf8(c.code), QString::fromUtf8(c.colonne),
                                          QStringLiteral("/q/Essai.QR1"), condition));
        EXPECT_EQ(condition, QString::fromUtf8(c.condition));
    }
    // A quote would end the text and let the rest of the typed line be read as a query (a selection
    // file named after it); a colon would end the query.
    for (const char* code : {"a\"b", "x:y", "\"../../etc/x", ":"}) {
        SCOPED_TRACE(code);
        QString condition = QStringLiteral("avant");
        EXPECT_FALSE(GENSTT::CritereSaisie(24, QString::fromUtf8(code), QString(), QString(), condition));
        EXPECT_TRUE(condition.isEmpty());
        EXPECT_FALSE(GENSTT::CritereSaisie(20, QString::fromUtf8(code), QString(), QString(), condition));
    }
    QString condition;
    EXPECT_FALSE(GENSTT::CritereSaisie(25, QStringLiteral("A"), QString(), QStringLiteral("/q/a\"b.QR1"), condition));
}

TEST_F(Statistiques, MacroLinesCarryTheFunctionAndTheChoiceInTwoDigits)
{
    EXPECT_EQ(GENSTT::GetMacro(3, 1), kCond + QStringLiteral("@Y=03\u00CD01:"));
    EXPECT_EQ(GENSTT::GetMacro(2, 36), kCond + QStringLiteral("@Y=02\u00CD36:"));
    EXPECT_EQ(GENSTT::GetMacro(10, 0), kCond + QStringLiteral("@Y=10\u00CD00:"));
}

TEST_F(Statistiques, SignsScriptCountsEverySelectedPoint)
{
    OptStr[10] = Selection({0, 1, 20});
    const GENSTT::ScriptRepartition r = GENSTT::ComposerScriptRepartition(0);
    const QStringList attendu{
        QStringLiteral("# CAL"),
        QStringLiteral("N"),
        QStringLiteral("# $00"),
        kCond + QStringLiteral("@Y=03\u00CD01:"),
        kCond + QStringLiteral("@Y=04\u00CD01:"),
        kCond + QStringLiteral("@Y=02\u00CD12:"),
        kCond + QStringLiteral("@Y=01\u00CD01:"),
        kCond + QStringLiteral("@Y=05\u00CD00:"),
        kCond + QStringLiteral("@xSOL\u00B0001\u00B0:"),
        kCond + QStringLiteral("@Y=05\u00CD01:"),
        kCond + QStringLiteral("@xLUN\u00B0001\u00B0:"),
        kCond + QStringLiteral("@Y=05\u00CD20:"),
        kCond + QStringLiteral("@x") + SC3::CodeDePoint(20) + QStringLiteral("\u00B0001\u00B0:"),
    };
    EXPECT_EQ(r.lignes.join(u'|').toStdString(), attendu.join(u'|').toStdString());
    EXPECT_EQ(r.colonnes, 16);
    EXPECT_EQ(r.compteurs, 564);
    // The selection is the user's again afterwards.
    EXPECT_EQ(OptStr[10], Selection({0, 1, 20}));
}

TEST_F(Statistiques, SectorScriptsLeaveTheAnglesOutAndOffsetByThreeBlocks)
{
    OptStr[10] = Selection({0, 2, 19, 20, 21, 22});
    GENSTT::ModeVerificationStat = 2;   // a random slide keeps the counts of the earlier charts
    GENSTT::ConditionStat = QStringLiteral("@xSOL^BEL\u00B0");
    const GENSTT::ScriptRepartition r = GENSTT::ComposerScriptRepartition(2);
    const QStringList attendu{
        QStringLiteral("# CAL"),
        QStringLiteral("U"),
        kCond + QStringLiteral("@Y=03\u00CD01:"),
        kCond + QStringLiteral("@Y=04\u00CD01:"),
        kCond + QStringLiteral("@Y=02\u00CD36:"),
        kCond + QStringLiteral("@Y=01\u00CD04:"),
        kCond + QStringLiteral("@Y=05\u00CD00:"),
        kCond + QStringLiteral("@xSOL\u00B0001\u00B0:"),
        kCond + QStringLiteral("@Y=05\u00CD06:"),
        kCond + QStringLiteral("@x") + SC3::CodeDePoint(2) + QStringLiteral("\u00B0001\u00B0:"),
    };
    EXPECT_EQ(r.lignes.join(u'|').toStdString(), attendu.join(u'|').toStdString());
    EXPECT_EQ(r.colonnes, 40);
    EXPECT_EQ(r.compteurs, 3 * 564);
}

TEST_F(Statistiques, PairScriptsWriteEachPairOnceWithinTheNatalChart)
{
    OptStr[10] = Selection({0, 1, 4}, u'2');
    const GENSTT::ScriptRepartition r = GENSTT::ComposerScriptRepartition(12);
    const QString mar = SC3::CodeDePoint(4);
    const QStringList attendu{
        QStringLiteral("# CAL"), QStringLiteral("N"), QStringLiteral("# $00"),
        kCond + QStringLiteral("@Y=03\u00CD01:"), kCond + QStringLiteral("@Y=04\u00CD01:"),
        kCond + QStringLiteral("@Y=05\u00CD00:"),
        kCond + QStringLiteral("@aA00SOL\u00B0LUN\u00B0+@$01=$01?01:"),
        kCond + QStringLiteral("@aA00SOL\u00B0") + mar + QStringLiteral("\u00B0+@$02=$02?01:"),
        kCond + QStringLiteral("@Y=05\u00CD01:"),
        kCond + QStringLiteral("@aA00LUN\u00B0") + mar + QStringLiteral("\u00B0+@$02=$02?01:"),
        kCond + QStringLiteral("@Y=05\u00CD04:"),
    };
    EXPECT_EQ(r.lignes.join(u'|').toStdString(), attendu.join(u'|').toStdString());
    EXPECT_EQ(r.colonnes, 7);
    // With a second chart every accepted pair is written, a point with itself included.
    // The points of the second chart are those of its own selection.
    SlotCourant = 1;
    const QString niveau2 = OptStr[11];
    OptStr[11] = Selection({0, 1, 4}, u'2');
    const GENSTT::ScriptRepartition deux = GENSTT::ComposerScriptRepartition(13);
    OptStr[11] = niveau2;
    EXPECT_EQ(deux.lignes.filter(QStringLiteral("@aA++")).size(), 9);
    EXPECT_TRUE(deux.lignes.contains(kCond + QStringLiteral("@aA++SOL^SOL\u00B0+@$00=$00?01:")));
}

TEST_F(Statistiques, KindsWithoutPointLinesAndTheDistancesFile)
{
    OptStr[10] = Selection({0, 1});
    const GENSTT::ScriptRepartition quinze = GENSTT::ComposerScriptRepartition(15);
    EXPECT_EQ(quinze.lignes, (QStringList{QStringLiteral("# CA2"), QStringLiteral("J"), QString(),
                                          QStringLiteral("# DISTANCES BETWEEN PLANETS"), QStringLiteral(", 2, 0")}));
    const GENSTT::ScriptRepartition vingt = GENSTT::ComposerScriptRepartition(20);
    // Neither "# $00" nor the two counting macros before the named routine.
    EXPECT_EQ(vingt.lignes.mid(0, 3),
              (QStringList{QStringLiteral("# CAL"), QStringLiteral("N"), QStringLiteral("\u00A7EnSignePlaMiPt")}));
    const GENSTT::ScriptRepartition seize = GENSTT::ComposerScriptRepartition(16);
    EXPECT_EQ(seize.lignes.at(7), kCond + QStringLiteral("@Y=10\u00CD00:"));
}

TEST_F(Statistiques, TheDialogListsOnlyTheKindsThatAreCounted)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    const auto genres = [](int16_t commande, int32_t code) {
        std::vector<int16_t> r;
        for (const GENSTT::EntreeRepartition& e : GENSTT::EntreesRepartition(commande, code)) r.push_back(e.genre);
        return r;
    };
    // The dialog's order: the graphs of one planet under the signs and the sectors, the distances
    // graph after the aspect matrices.
    EXPECT_EQ(genres(36, 0), (std::vector<int16_t>{0, 7, 5, 2, 6, 9, 1, 4, 12, 13, 14, 8}));
    EXPECT_EQ(genres(36, 179), (std::vector<int16_t>{0, 7, 5, 2, 6, 9, 1, 3, 4, 12, 13, 14, 8, 15, 16, 19}));
    EXPECT_EQ(genres(36, 275), (std::vector<int16_t>{0, 7, 5, 2, 6, 9, 1, 3, 4, 12, 13, 14, 8, 20, 21}));
    EXPECT_EQ(genres(266, 275), (std::vector<int16_t>{0, 7, 5, 2, 6, 9, 1, 3, 4, 12, 13, 14, 8}));
    EXPECT_EQ(genres(36, 282), (std::vector<int16_t>{0, 7, 5, 2, 6, 9, 1, 3, 4, 12, 13, 14, 8, 17, 18}));
    EXPECT_EQ(genres(348, 0), (std::vector<int16_t>{0, 2, 1}));
    const auto entrees = GENSTT::EntreesRepartition(36, 0);
    EXPECT_EQ(entrees.front().legende, QStringLiteral("Planètes en Signe"));
}

TEST_F(Statistiques, TheDeviationColumnDividesTheSquaredDifferencesByTheRowTotal)
{
    // The worked case of the distribution tables: one count of 10 and eleven of 0 over 12
    // columns, total 10: mean 10/12 = 0.83; squared differences 84.03 + 11 x 0.694 = 91.67;
    // over the row total 9.167, whose root is 3.03 (over the 12 classes it would be 2.76).
    std::vector<double> une(12, 0.0);
    une[3] = 10;
    double m = 0, e = 0;
    ASSERT_TRUE(GENSTT::MoyenneEcart(une, m, e));
    EXPECT_EQ(Vb::Format(m, QStringLiteral("#0.00")).replace(u',', u'.'), QStringLiteral("0.83"));
    EXPECT_EQ(Vb::Format(e, QStringLiteral("#0.00")).replace(u',', u'.'), QStringLiteral("3.03"));
    // 2, 4, 4, 4, 5, 5, 7, 9 (total 40): mean 5, squared differences 32 (by hand), 32 / 40 = 0.8.
    ASSERT_TRUE(GENSTT::MoyenneEcart({2, 4, 4, 4, 5, 5, 7, 9}, m, e));
    EXPECT_DOUBLE_EQ(m, 5.0);
    EXPECT_NEAR(e, std::sqrt(0.8), 1e-12);
    // Kind 17's rows: the mean divides by the seven columns, the two empty first ones included;
    // 7 and 0 in the term columns (total 7): mean 1, squares 36 + 6 x 1 = 42, 42 / 7 = 6.
    ASSERT_TRUE(GENSTT::MoyenneEcart({0, 0, 7, 0, 0, 0, 0}, m, e, 7));
    EXPECT_DOUBLE_EQ(m, 1.0);
    EXPECT_NEAR(e, std::sqrt(6.0), 1e-12);
    // A matrix row shorter than its columns still divides the total by the columns.
    ASSERT_TRUE(GENSTT::MoyenneEcart({4, 4}, m, e, 4));
    EXPECT_DOUBLE_EQ(m, 2.0);
    EXPECT_FALSE(GENSTT::MoyenneEcart(std::vector<double>(12, 0.0), m, e));
    EXPECT_FALSE(GENSTT::MoyenneEcart({}, m, e));
}

TEST(ComparaisonStatistiques, CellsMeasureTheObservedCountInStandardDeviations)
{
    struct Cas {
        double o, c, total;
        const char* texte;
    };
    // Worked by hand with V = D p (1 - p), p = C / E.
    const Cas cas[] = {
        {40, 35, 100, "< 1>"},     // V = 22.75, z = 1.048, cut to 1.0
        {10, 12, 100, "-.7"},      // V = 10.56, z = -0.615, cut toward minus infinity
        {60, 65, 100, "<-1.1>"},   // V = 22.75, z = -1.048
        {90, 88, 100, "< .6>"},    // V = 10.56, z = 0.615
        {12, 12, 100, " 0"},
        {5, 0, 100, "?"},          // no control count: no variance
        {5, 100, 100, "?"},        // all of the control in this cell
        {30, 20, 100, " 2.5"},     // V = 16, z = 2.5; C not above 30: no marks
        {31, 31, 100, "< 0>"},
        {70000, 60000, 100000, "< 64.5>"},   // counts beyond 16 bits: V = 24000, z = 64.549
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(GENSTT::TexteEcart(c.o, c.c, c.total, c.total), QString::fromUtf8(c.texte));
        if (c.c > 0 && c.c < c.total) {
            const double p = c.c / c.total;
            const double z = (c.o - c.c) / std::sqrt(c.total * p * (1 - p));
            EXPECT_EQ(GENSTT::TexteEcart(c.o, c.c, c.total, c.total).remove(u'<').remove(u'>').trimmed().toDouble(),
                      std::floor(z * 10) / 10);
        }
    }
}

namespace {

QString Fichier(const std::vector<std::vector<QString>>& lignes)
{
    QString t = QStringLiteral("Planètes en Signe\r\n");
    for (const auto& l : lignes) {
        for (const QString& c : l) t += c + u'\t';
        t += QStringLiteral("\r\n");
    }
    return t;
}

}  // namespace

TEST(ComparaisonStatistiques, TwoResultFilesGiveTheTableOfDeviations)
{
    const QString observe = Fichier({{"Planètes", "Bélier", "Taureau", "Moy.", "Ecart-Type", "Total"},
                                     {"Soleil", "40", "60", "50.00", "10.00", "100"},
                                     {"Lune", "10", "90", "50.00", "40.00", "100"}});
    const QString temoin = Fichier({{"Planètes", "Bélier", "Taureau", "Moy.", "Ecart-Type", "Total"},
                                    {"Soleil", "35", "65", "50.00", "15.00", "100"},
                                    {"Lune", "12", "88", "50.00", "38.00", "100"}});
    const GENSTT::ResultatComparaison r = GENSTT::Comparer(observe, temoin);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_TRUE(r.valide);
    EXPECT_EQ(r.entete, (QStringList{"Planètes", "Bélier", "Taureau"}));
    ASSERT_EQ(r.lignes.size(), 2u);
    EXPECT_EQ(r.lignes[0], (QStringList{"Soleil", "< 1>", "<-1.1>"}));
    EXPECT_EQ(r.lignes[1], (QStringList{"Lune", "-.7", "< .6>"}));
}

TEST(ComparaisonStatistiques, FilesThatCannotBeComparedAreTold)
{
    const std::vector<QString> entete{"P", "A", "B", "Moy.", "Ecart-Type", "Total"};
    const QString observe = Fichier({entete, {"Soleil", "40", "60", "50", "10", "100"}});
    // Different totals: only text 1569.
    EXPECT_EQ(GENSTT::Comparer(observe, Fichier({entete, {"Soleil", "40", "61", "50", "10", "101"}})).messages,
              std::vector<int32_t>{1569});
    // A row more, or a column more: text 1568.
    EXPECT_EQ(GENSTT::Comparer(observe, Fichier({entete, {"Soleil", "40", "60", "50", "10", "100"},
                                                 {"Lune", "40", "60", "50", "10", "100"}})).messages,
              std::vector<int32_t>{1568});
    EXPECT_EQ(GENSTT::Comparer(observe, Fichier({{"P", "A", "B", "C", "Moy.", "Ecart-Type", "Total"},
                                                 {"Soleil", "40", "60", "0", "50", "10", "100"}})).messages,
              std::vector<int32_t>{1568});
    // No line with a tab in either file: text 1806.
    EXPECT_EQ(GENSTT::Comparer(QStringLiteral("rien\r\n"), observe).messages, std::vector<int32_t>{1806});
    EXPECT_EQ(GENSTT::Comparer(observe, QString()).messages, std::vector<int32_t>{1806});
    // A grand total of 0: no table and no message.
    const QString vide = Fichier({entete, {"Soleil", "0", "0", "?", "?", "0"}});
    const GENSTT::ResultatComparaison r = GENSTT::Comparer(vide, vide);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.valide);
}

// The condition file of the significations: the header alone without conditions; a description
// or a query holding a line break stays on its one line (a break would end the comment early and
// turn the rest of the description into a script line); "«" written as the one byte of the scripts.
TEST(FichierSignificateur, LinesOfTheConditionFile)
{
    EXPECT_EQ(GENSTT::ContenuFichierSignificateur({}), QByteArray("# CALCUL THEME\r\nN\r\n\r\n"));
    const QByteArray deux = GENSTT::ContenuFichierSignificateur(
        {{QStringLiteral("Soleil en B\u00E9lier"), QStringLiteral("@xSOL\u00B0BEL\u00B0")},
         {QStringLiteral("deux\r\nlignes"), QStringLiteral("(@A=01\n+@B=02)")}});
    EXPECT_EQ(deux, QByteArray("# CALCUL THEME\r\nN\r\n\r\n'Soleil en B\xE9lier\r\n\xAB@xSOL\xB0" "BEL\xB0\r\n\r\n"
                               "'deux  lignes\r\n\xAB(@A=01 +@B=02)\r\n\r\n"));
}

}  // namespace essai_statistiques
