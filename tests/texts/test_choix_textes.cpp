// The choice lists of the text windows of the program's own and the user's modules: which boxes
// are shown for each text command and start code, their captions, which can be ticked and which
// are, and the choice line the ticked boxes write.

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "texts/ChoixTextes.h"

#include <set>

namespace essai_choix_textes {

namespace {

class ChoixTextesEssai : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        const QString montres(47, u'1');
        for (size_t i = 4; i <= 22; ++i) OptStr[i] = montres;
    }
    void TearDown() override
    {
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        CodeDemarrage = 0;
        DossiersTextes::TearDown();
    }
    static std::set<int> Visibles(const ChoixTextes::Liste& l)
    {
        std::set<int> v;
        for (const auto& c : l.cases)
            if (!c.cachee) v.insert(c.position);
        return v;
    }
    static std::set<int> Plage(std::initializer_list<std::pair<int, int>> plages)
    {
        std::set<int> v;
        for (auto [a, b] : plages)
            for (int i = a; i <= b; ++i) v.insert(i);
        return v;
    }
};

TEST_F(ChoixTextesEssai, TheNatalListShowsItsBoxesByCommandAndStartCode)
{
    struct Cas {
        int16_t commande;
        int32_t code;
        std::set<int> visibles;
    } cas[] = {
        {421, 0, Plage({{0, 3}, {5, 16}, {20, 20}, {28, 28}})},
        {421, 341, Plage({{0, 3}, {5, 28}})},
        {441, 0, Plage({{0, 25}, {28, 28}})},
        {441, 341, Plage({{0, 28}})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.code);
        CodeDemarrage = c.code;
        const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(c.commande, QString(), 28);
        EXPECT_EQ(Visibles(l), c.visibles);
        EXPECT_EQ(l.indexCaseSymboles, 3);
        EXPECT_EQ(l.premiereCaseInit, 5);
        EXPECT_EQ(l.derniereCaseInit, 27);
    }
    CodeDemarrage = 0;
    const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(421, QString(), 28);
    EXPECT_EQ(l.cases[0].libelle.toStdString(), "En-t\u00eate");
    EXPECT_EQ(l.cases[2].libelle.toStdString(), "Introduction Plan\u00e8tes");
    EXPECT_EQ(l.cases[3].libelle.toStdString(), "Afficher symboles");
    EXPECT_TRUE(l.cases[3].retrait);
    // With an empty choice line every box is ticked, but the keys-only item (28).
    for (const auto& c : l.cases)
        if (!c.cachee) { EXPECT_EQ(c.cochee, c.item != 28) << c.position; }
}

TEST_F(ChoixTextesEssai, APointHiddenInTheNatalChartCannotBeTicked)
{
    for (size_t i = 4; i <= 22; ++i) OptStr[i][1] = u'0';   // the Moon hidden in the charts
    const QString ligne = QString(29, u'1');
    const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(421, ligne, 28);
    const auto& lune = l.cases[8];
    ASSERT_EQ(lune.item, 5);
    EXPECT_FALSE(lune.active);
    EXPECT_FALSE(lune.cochee);
    EXPECT_TRUE(l.cases[6].cochee) << "the Sun, shown, is ticked";
    EXPECT_FALSE(l.cases[28].cochee) << "the keys-only box is never ticked on loading";
    // The line written back: the Moon's character becomes "0".
    const QString ecrite = ChoixTextes::LigneDesCases(l, ligne);
    EXPECT_EQ(ecrite[5], u'0');
    EXPECT_EQ(ecrite[3], u'1');
}

TEST_F(ChoixTextesEssai, TheSolarReturnListHasNoIntroductionAndItsHouses)
{
    for (int16_t commande : {423, 443}) {
        SCOPED_TRACE(commande);
        const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(commande, QStringLiteral("100000000000000000"), 17);
        const std::set<int> v = Visibles(l);
        EXPECT_EQ(v.count(2), 0u) << "no introduction";
        EXPECT_EQ(v.count(1), commande == 443 ? 1u : 0u) << "the titles box of the user's module only";
        for (int p = 3; p <= 14; ++p) EXPECT_EQ(v.count(p), 1u) << p;
        EXPECT_EQ(l.cases[15].libelle.toStdString(), "RS / Th\u00e8me Natal");
        // Only the header's character is "1".
        for (const auto& c : l.cases) EXPECT_EQ(c.cochee, c.item == 0) << c.position;
    }
}

TEST_F(ChoixTextesEssai, TheComparisonOverlaysBelongToTheUsersModule)
{
    EXPECT_EQ(Visibles(ChoixTextes::ChargerQorChk(422, QString(), 5)), Plage({{0, 0}, {2, 2}, {5, 5}}));
    const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(442, QString(), 5);
    EXPECT_EQ(Visibles(l), Plage({{0, 5}}));
    EXPECT_EQ(l.cases[3].libelle.toStdString(), "Plan\u00e8tes 1er th\u00e8me en Maisons du 2me th\u00e8me");
    for (const auto& c : l.cases) EXPECT_TRUE(c.haute);
}

TEST_F(ChoixTextesEssai, TheSummaryWithoutANamedLevelTicksTheDate)
{
    // No level named: boxes 2 to 4 hidden, and with none of them ticked the date box is.
    ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(448, QStringLiteral("00000001"), -1);
    EXPECT_EQ(Visibles(l), Plage({{0, 1}, {5, 10}}));
    EXPECT_TRUE(l.cases[0].cochee);
    EXPECT_TRUE(l.cases[7].cochee);
    // The natal level named and not ticked in the line: the last named level box is ticked.
    l = ChoixTextes::ChargerQorChk(448, QStringLiteral("00000001"), -1,
                                   {QString(), QString(), QStringLiteral("Natal"), QString(), QString()});
    EXPECT_FALSE(l.cases[0].cochee);
    EXPECT_TRUE(l.cases[2].cochee);
    EXPECT_EQ(l.cases[2].libelle.toStdString(), "Natal");
}

}  // namespace

namespace {

TEST_F(ChoixTextesEssai, TheDominantsListFollowsTheMethodOfTheText)
{
    const int16_t methode = MethodeForcesTexte;
    MethodeForcesTexte = 4;
    ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(624, QString(), 14);
    ASSERT_EQ(l.cases.size(), 15u);
    EXPECT_EQ(l.cases[3].libelle.toStdString(), "Calculs");
    EXPECT_EQ(l.cases[14].libelle.toStdString(), "V\u00e9rification du Canevas");
    EXPECT_FALSE(l.cases[14].cochee) << "the keys-only item";
    // Method 18 in French: twelve numbered parts, then the keys-only item at 15.
    MethodeForcesTexte = 18;
    const int16_t langue = LangueCourante;
    LangueCourante = 1;
    l = ChoixTextes::ChargerQorChk(624, QString(), 15);
    ASSERT_EQ(l.cases.size(), 16u);
    EXPECT_EQ(l.cases[3].libelle.toStdString(), "1 - Signes Masculins et F\u00e9minins");
    EXPECT_EQ(l.cases[14].libelle.toStdString(), "12 - Plan\u00e8tes dominantes");
    EXPECT_FALSE(l.cases[15].cochee);
    LangueCourante = langue;
    MethodeForcesTexte = methode;
}

TEST_F(ChoixTextesEssai, ADegreeModuleWithoutItsFileCannotBeTicked)
{
    // No degree module in the program folder of the test: its four boxes are disabled and clear.
    const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(425, QString(), 5);
    ASSERT_EQ(l.cases.size(), 6u);
    EXPECT_TRUE(l.cases[0].cochee);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(l.cases[size_t(i)].active) << i;
        EXPECT_FALSE(l.cases[size_t(i)].cochee) << i;
    }
    EXPECT_EQ(l.cases[1].libelle.toStdString(), "Monom\u00e8res Charubel");
}

// The author portrait's list: eleven boxes, an empty line becomes the six natal sections ticked,
// the solar return's box hidden outside French; four exclusive groups; the chart kind the ticked
// group asks (transits for a forecast, a comparison for the couple, a return, else the natal chart).
TEST_F(ChoixTextesEssai, ThePortraitListItsGroupsAndTheChartKindTheyAsk)
{
    QString ligne = QStringLiteral("   ");
    ChoixTextes::Liste l = ChoixTextes::ChargerTlmChk(ligne, true);
    EXPECT_EQ(ligne, QStringLiteral("111111    "));
    ASSERT_EQ(l.cases.size(), 11u);
    EXPECT_EQ(Visibles(l), Plage({{0, 10}}));
    for (const auto& c : l.cases) EXPECT_EQ(c.cochee, c.position <= 5) << c.position;
    QString autre = QStringLiteral("00000000001");
    l = ChoixTextes::ChargerTlmChk(autre, false);
    EXPECT_EQ(Visibles(l), Plage({{0, 9}}));
    EXPECT_FALSE(l.cases[10].cochee) << "a hidden box is never ticked";
    EXPECT_EQ(autre, QStringLiteral("00000000001")) << "a line with choices is kept";

    const int groupes[] = {-1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 3, -1};
    for (int i = -1; i <= 11; ++i) EXPECT_EQ(ChoixTextes::GroupeTlmChk(i), groupes[i + 1]) << i;

    struct Cas {
        const char* ligne;
        int16_t carte;
    } cas[] = {{"111111    ", 78}, {"           ", 78}, {"00000010000", 104}, {"00000000100", 104},
               {"00000000010", 85},  {"00000000001", 83}, {"10000000011", 85}, {"0000000", 78}, {"", 78}};
    for (const Cas& c : cas) EXPECT_EQ(ChoixTextes::CommandeCarteTlm(QString::fromLatin1(c.ligne)), c.carte) << c.ligne;
}

// The Uranian list (families 3 and 5): 27 boxes, the text options then the points (some two to a
// row) then the keys-only display; a line never saved ticks every box but the keys-only one, which
// is never ticked by a line; the line written back holds 26 characters of "1"/"0" and a blank, a
// disabled box counting as unticked.
TEST_F(ChoixTextesEssai, TheUranianListItsColumnsDefaultsAndLine)
{
    const ChoixTextes::Liste vide = ChoixTextes::ChargerHlvChk(QString());
    ASSERT_EQ(vide.cases.size(), 27u);
    EXPECT_EQ(vide.cases[0].libelle.toStdString(), "En-t\u00eate");
    EXPECT_EQ(vide.cases[1].libelle.toStdString(), "Imprimer Titres Paragraphes");
    EXPECT_EQ(vide.cases[2].libelle.toStdString(), "Tri des mi-points selon la longitude");
    EXPECT_EQ(vide.cases[3].libelle.toStdString(), "Mi-point le plus proche uniquement");
    EXPECT_EQ(vide.cases[26].libelle.toStdString(), "V\u00e9rification du Canevas");
    // The points of the boxes 4 to 25 and their columns (some two to a row).
    const int points[] = {17, 20, 19, 0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
    const int colonnes[] = {0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    for (int i = 4; i <= 25; ++i) {
        EXPECT_EQ(vide.cases[size_t(i)].libelle, GestionOptions::NomPoint(int16_t(points[i - 4]))) << i;
        EXPECT_EQ(vide.cases[size_t(i)].colonne, colonnes[i - 4]) << i;
    }
    for (int i : {0, 1, 2, 3, 26}) EXPECT_EQ(vide.cases[size_t(i)].colonne, 0) << i;
    for (const auto& c : vide.cases) EXPECT_EQ(c.cochee, c.position != 26) << c.position;
    EXPECT_EQ(vide.premiereCaseInit, 4);
    EXPECT_EQ(vide.derniereCaseInit, 25);

    const ChoixTextes::Liste seule = ChoixTextes::ChargerHlvChk(QStringLiteral("000000000000000000000000001"));
    for (const auto& c : seule.cases) EXPECT_FALSE(c.cochee) << c.position;
    EXPECT_EQ(ChoixTextes::LigneHlvChk(seule).toStdString(), "00000000000000000000000000 ");
    const ChoixTextes::Liste courte = ChoixTextes::ChargerHlvChk(QStringLiteral("1001"));
    EXPECT_EQ(ChoixTextes::LigneHlvChk(courte).toStdString(), "10010000000000000000000000 ");
    const ChoixTextes::Liste points2 = ChoixTextes::ChargerHlvChk(QStringLiteral("0101000000000000000011111111"));
    EXPECT_EQ(ChoixTextes::LigneHlvChk(points2).toStdString(), "01010000000000000000111111 ");
    EXPECT_FALSE(points2.cases[26].cochee) << "the keys-only box is cleared at every load";
    ChoixTextes::Liste desactivee = ChoixTextes::ChargerHlvChk(QString());
    desactivee.cases[0].active = false;
    EXPECT_EQ(ChoixTextes::LigneHlvChk(desactivee).toStdString(), "01111111111111111111111111 ");
    EXPECT_EQ(ChoixTextes::LigneHlvChk(vide).toStdString(), "11111111111111111111111111 ");
}

// The children's portrait's list: fifteen boxes, the keys-only one shown under start code 136 only;
// a line never saved ticks every part; the line holds "1" or a blank for boxes 0 to 13, then two
// blanks.
TEST_F(ChoixTextesEssai, TheChildrensPortraitListItsPartsAndLine)
{
    ChoixTextes::Liste l = ChoixTextes::ChargerEnfChk(QString(), 0);
    ASSERT_EQ(l.cases.size(), 15u);
    const char* libelles[] = {"Date", "En-t\u00eate", "Soleil et Asc. en signes", "Lune en signe", "Mercure en signe",
                              "Mars en signe", "Soleil en maison", "Lune en maison", "Ma\u00eetre de l'Ascendant",
                              "Dominantes plan\u00e9taires", "Principaux aspects (plan\u00e8tes rapides)",
                              "Principaux aspects (plan\u00e8tes lentes)", "Autres aspects \u00e9ventuels",
                              "Dominantes du th\u00e8me"};
    for (int i = 0; i <= 13; ++i) EXPECT_EQ(l.cases[size_t(i)].libelle.toStdString(), libelles[i]) << i;
    EXPECT_EQ(Visibles(l), Plage({{0, 13}}));
    for (const auto& c : l.cases) EXPECT_EQ(c.cochee, c.position <= 13) << c.position;
    EXPECT_EQ(ChoixTextes::LigneEnfChk(l).toStdString(), "11111111111111  ");
    l = ChoixTextes::ChargerEnfChk(QStringLiteral("0 1  1        1"), 136);
    EXPECT_EQ(Visibles(l), Plage({{0, 14}}));
    EXPECT_EQ(l.cases[14].libelle.toStdString(), "V\u00e9rification du Canevas");
    EXPECT_TRUE(l.cases[14].cochee);
    EXPECT_EQ(ChoixTextes::LigneEnfChk(l).toStdString(), "  1  1          ") << "the keys-only box writes nothing";
    // A line without any "1" under start code 136: every part, not the keys-only display.
    l = ChoixTextes::ChargerEnfChk(QStringLiteral("0000"), 136);
    EXPECT_FALSE(l.cases[14].cochee);
    EXPECT_TRUE(l.cases[13].cochee);
}

}  // namespace

}  // namespace essai_choix_textes
