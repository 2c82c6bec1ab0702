// Point-selection strings, code lists, local angle points, chart switches and the aspect grid.
#include "options/ListesPoints.h"
#include "options/Orbes.h"
#include "core/Vb.h"

#include <algorithm>
#include "test_noms_commun.h"

#include <stdexcept>

namespace essai_listes {

using namespace GestionOptions;

namespace {

// Checks the option functions that build and read point-selection strings, lists of fixed-width
// codes and the aspect grid. These functions work on shared global tables and hooks, so a test
// first writes the state it needs, then calls the function and compares the returned text or the
// changed table. The fixture resets the globals it names before each test and lends the option
// tables to FC until TearDown. In a selection string the index is the point number and the
// character there is its digit, 0 meaning not selected.
class Listes : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        // FC gets raw pointers and sizes, so the tables must not be resized while a test runs;
        // TearDown withdraws them with null pointers.
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        CommandeCarte = 0;
        OrdrePointsListe.clear();
        ListeCodesCourante.clear();
        LieuxPointsLocaux = {100, 100, 100, 100};
        NombreThemesListe = 0;
        DernierIndexGrille = -1;
    }
    void TearDown() override
    {
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        EtatNoms::TearDown();
    }
    // The level-1 string with the given points at digit 2.
    static void Montrer(std::initializer_list<int> points)
    {
        // The string is rebuilt on every call, so points shown by an earlier call are hidden
        // again; point numbers must stay below 47.
        OptStr[10] = QString(47, u'0');
        for (int p : points) OptStr[10][p] = u'2';
    }
};

}  // namespace

TEST_F(Listes, PreparingAndMarkingSelectionStrings)
{
    // A one-character string is too short and becomes 47 characters: the first ten at 2, the other
    // 37 at 0.
    OptStr[5] = QStringLiteral("1");
    PreparerChainePoints(5);
    EXPECT_EQ(OptStr[5], QString(10, u'2') + QString(37, u'0'));
    // A longer string keeps its length: only the first ten characters are overwritten, so 50
    // sevens end as ten 2s and 40 sevens.
    OptStr[5] = QString(50, u'7');
    PreparerChainePoints(5);
    EXPECT_EQ(OptStr[5], QString(10, u'2') + QString(40, u'7'));
    EffacerChainePoints(5);
    EXPECT_EQ(OptStr[5], QString(47, u'0'));

    struct Cas { int16_t slot, chaine; };
    // Slots 1 and 2 share string 11 and slot 3 has string 20; the slots tried outside 0 to 3, -1
    // and 7, get string 10 like slot 0.
    for (const Cas c : {Cas{0, 10}, {-1, 10}, {1, 11}, {2, 11}, {3, 20}, {7, 10}})
        EXPECT_EQ(ChainePointsDeLaCarte(c.slot), c.chaine) << c.slot;

    OptStr[10] = OptStr[11] = OptStr[20] = QString(47, u'0');
    // String number -1 marks the point in strings 10, 11 and 20 in one call.
    MarquerPointsChaine(-1, u'2', {17});
    for (int k : {10, 11, 20}) EXPECT_EQ(OptStr[k][17], u'2') << k;
    MarquerPointsChaine(12, u'1', {0, 3});
    EXPECT_EQ(OptStr[12], QStringLiteral("1001"));   // a short string is padded with "0"
}

TEST_F(Listes, ShownPoints)
{
    Montrer({0, 1, 17});
    EXPECT_EQ(CompterPointsAffiches(0, 1), 3);
    // The flag moves point 17 to the front; without it 17 keeps its numeric place, and once 17 is
    // hidden both forms are equal.
    EXPECT_EQ(ListePointsAffiches(true, 0, 1, QStringLiteral("+")), QStringLiteral("17+00+01+"));
    EXPECT_EQ(ListePointsAffiches(false, 0, 1, QStringLiteral("+")), QStringLiteral("00+01+17+"));
    Montrer({0, 1});
    EXPECT_EQ(ListePointsAffiches(true, 0, 1, QStringLiteral("+")),
              ListePointsAffiches(false, 0, 1, QStringLiteral("+")));
    EXPECT_EQ(CodePointSiAffiche(1, 0, 1, QStringLiteral(",")), QStringLiteral("01,"));
    // A hidden point gives no separator either, so results can be joined without leaving empty
    // fields.
    EXPECT_EQ(CodePointSiAffiche(2, 0, 1, QStringLiteral(",")), QString());

    // In the order of the texts: Ascendant, MC, the display order without the angles, then 24 and 25.
    Montrer({0, 1, 19, 20, 21, 24, 25});
    // The order reads 21, 19, 00, 01, 25. The result starts with 20 and 19, keeps 00, 01 and 25
    // from the order (19 and 21 are dropped there), then appends 24 and 25, so 25 appears twice.
    OrdrePointsListe = QStringLiteral("2119000125");
    EXPECT_EQ(ListePointsTexte(0, QString()), QStringLiteral("20190001252425"));
}

TEST_F(Listes, PointsSortedByDistance)
{
    Montrer({0, 1, 2});
    // Points 0 and 1 tie at 1.0 and stay in number order behind point 2 at 0.5, which gives 02,
    // 00, 01.
    LongitudePoint[0][0] = 1.0;
    LongitudePoint[0][1] = 1.0;
    LongitudePoint[0][2] = 0.5;
    EXPECT_EQ(ListePointsParDistance(0, 2 * Vb::Pi), QStringLiteral("020100"));
    // Less one period this is 1.5, so point 2 now comes last; unreduced values would also put it
    // last, but the distance compared is the one within the period.
    LongitudePoint[0][2] = 2 * Vb::Pi + 1.5;   // brought into the period first
    EXPECT_EQ(ListePointsParDistance(0, 2 * Vb::Pi), QStringLiteral("000102"));
    Montrer({});
    EXPECT_EQ(ListePointsParDistance(0, 2 * Vb::Pi), QString());
}

TEST_F(Listes, OfferedCodes)
{
    // The order reads 00, 01, 21, 22, 94. The first argument is the width of each code, and the
    // flag decides whether 21 and 22 are kept.
    OrdrePointsListe = QStringLiteral("0001212294");
    EXPECT_EQ(ListeCodesPointsOfferts(2, false, 0), QStringLiteral("000194"));
    EXPECT_EQ(ListeCodesPointsOfferts(3, true, 0), QStringLiteral("000001021022094"));
    EXPECT_EQ(ListeCodesPointsOfferts(2, false, 2), QStringLiteral("0001942425"));
    CommandeCarte = 383;   // a graphic cycle leaves the local angle points out
    EXPECT_EQ(ListeCodesPointsOfferts(2, false, 0), QStringLiteral("0001"));
    CommandeCarte = 0;
    // Mode 1: the external points only when they stand for a Moon.
    std::array<PointSupplementaire, 47> table{};
    // The hook refers to a table local to this test, so it must not be called after the test has
    // ended.
    Voisins.PointSupplementaireDe = [&table](int16_t p) { return &table[p]; };
    // Point 25 gets the type that lets it through in mode 1; point 24 keeps the default type and
    // stays out.
    table[25].Type = -19;
    EXPECT_EQ(ListeCodesPointsOfferts(2, false, 1), QStringLiteral("00019425"));
}

TEST_F(Listes, FixedListsFiltersAndSearches)
{
    EXPECT_EQ(ListeDixPremiersPoints(), QStringLiteral("00010203040506070809"));
    EXPECT_EQ(ListeCodesPointsForces(), QStringLiteral("101126272829"));
    NombreThemesListe = 3;
    EXPECT_EQ(ListeCodesHypothetiques(QStringLiteral("00")), QStringLiteral("000102"));
    NombreThemesListe = 0;
    EXPECT_EQ(ListeCodesHypothetiques(QStringLiteral("00")), QString());
    // Each entry is three characters, two digits and a separator; 16 and 20 are filtered out. In
    // the next two cases an incomplete last entry is dropped and an entry that is no number is
    // kept.
    EXPECT_EQ(FiltrerCodesListe(QStringLiteral("00+16+20+94+"), 3), QStringLiteral("00+94+"));
    EXPECT_EQ(FiltrerCodesListe(QStringLiteral("00+16+2"), 3), QStringLiteral("00+"));
    EXPECT_EQ(FiltrerCodesListe(QStringLiteral("xx+05+"), 3), QStringLiteral("xx+05+"));

    ListeCodesCourante = QStringLiteral("000003007");
    EXPECT_EQ(RangCodeListe(3, 7), 2);
    EXPECT_EQ(RangCodeListe(3, 0), 0);
    // The text splits into 003 and an incomplete 07, so code 7 is not found and the rank is -1;
    // ranks count from 0.
    ListeCodesCourante = QStringLiteral("00307");
    EXPECT_EQ(RangCodeListe(3, 7), -1);
    // Codes are compared in pairs, 10 and 11, so the digit 1 alone does not match.
    EXPECT_TRUE(CodeDansListe(QStringLiteral("1011"), 11));
    EXPECT_FALSE(CodeDansListe(QStringLiteral("1011"), 1));
    EXPECT_FALSE(CodeDansListe(QString(), 0));
}

TEST_F(Listes, LocalAnglePoints)
{
    std::array<PointSupplementaire, 47> table{};
    Voisins.PointSupplementaireDe = [&table](int16_t p) { return &table[p]; };
    // The points 162 and 163 stand in slots 30 and 31, selected in both strings.
    table[30] = {-17, 162, QString(), QString(), -1, -1, false};
    table[31] = {-17, 163, QString(), QString(), -1, -1, false};
    table[35] = {-17, 94, QString(), QString(), -1, -1, false};
    OptStr[10] = OptStr[11] = QString(47, u'0');
    OptStr[10][30] = u'1';
    OptStr[10][31] = u'2';
    OptStr[11][30] = u'2';
    OptStr[11][31] = u'3';   // digit 3 is left alone
    // Only code 94 is accepted, into the slot proposed; -1 refuses the others, so 162 and 163
    // cannot come back once cleared.
    Voisins.AjouterPointFictif = [](int16_t code, int16_t propose) { return code == 94 ? propose : int16_t(-1); };
    // The place name comes padded with spaces, which must be gone from the long name checked
    // below.
    Voisins.GetLieuPoint = [](int16_t) { return QStringLiteral("Lyon                          "); };
    // 101 gives the first level a place, while 100 stands for no place.
    LieuxPointsLocaux = {101, 100, 100, 100};
    ActiverPointsLocaux();
    EXPECT_EQ(OptStr[10][30], u'0');
    EXPECT_EQ(OptStr[10][31], u'0');
    EXPECT_EQ(OptStr[11][30], u'0');
    EXPECT_EQ(OptStr[11][31], u'3');
    // The level-1 point 94 went into its proposed slot 35, named after its place.
    EXPECT_EQ(OptStr[10][35], u'1');
    EXPECT_EQ(OptStr[11][35], u'1');
    EXPECT_EQ(table[35].NomLong, NomPointLocal(94, 1) + QStringLiteral(": Lyon"));
    // A natal-only command leaves the level-2 string alone.
    OptStr[10][35] = OptStr[11][35] = u'0';
    Voisins.EstCommandeNatale = [](int16_t) { return true; };
    ActiverPointLocal(0, 94);
    EXPECT_EQ(OptStr[10][35], u'1');
    EXPECT_EQ(OptStr[11][35], u'0');
    EXPECT_EQ(NumeroTexteNom, 4228);
    // No place: the point is taken out again.
    LieuxPointsLocaux[0] = 100;
    ActiverPointLocal(0, 94);
    EXPECT_EQ(OptStr[10][35], u'0');
}

TEST_F(Listes, ChartSwitches)
{
    OptInt[143] = 1;
    EXPECT_TRUE(ParallaxeActive());
    // This command switches the parallax off although its option is still 1.
    CommandeCarte = 553;
    EXPECT_FALSE(ParallaxeActive());
    OptInt[6] = -2;
    ZodiaquesNiveaux = {0, 0, 0};
    for (int16_t s = 0; s < 4; ++s) {
        SlotCourant = s;
        EXPECT_FALSE(ZodiaqueSideralActif(s)) << s;
    }
    // With the first slot current, the choice of the first level counts for all four slots, even
    // though the other two levels are still 0.
    ZodiaquesNiveaux[0] = 3;
    SlotCourant = 0;
    for (int16_t s = 0; s < 4; ++s) EXPECT_TRUE(ZodiaqueSideralActif(s)) << s;
    // A level-2 choice of −2 is written back as 0.
    ZodiaquesNiveaux = {0, -2, 0};
    // Called for its side effect on the level table; the returned value does not matter here.
    ZodiaqueSideralActif(1);
    EXPECT_EQ(ZodiaquesNiveaux[1], 0);
    OptInt[6] = 4;
    EXPECT_TRUE(ZodiaqueSideralActif(2));
    OptInt[11] = 0;
    EXPECT_FALSE(ConstellationsInegalesActives());
    OptInt[11] = 1;
    EXPECT_TRUE(ConstellationsInegalesActives());
    EXPECT_TRUE(ZodiaqueDeLaCarte(0, 4));
    EXPECT_FALSE(ZodiaqueDeLaCarte(3, 4));
}

TEST_F(Listes, AspectLists)
{
    EXPECT_EQ(ListeCodesVersTexte({1, 7}), QStringLiteral("01,07,"));
    // Code 5 is already listed and is not doubled, while 1 is placed in front of it.
    OptStr[40] = QStringLiteral("05 ");
    AjouterCodesListe(40, {1, 5});
    EXPECT_EQ(OptStr[40], QStringLiteral("01 05 "));
    OptStr[100] = QString();
    EXPECT_THROW(AjouterCodesListe(101, {1}), std::out_of_range);
    // The default list is not in numeric order, so its order has to be kept as written.
    InitListeAspectsDefaut(40);
    EXPECT_EQ(OptStr[40], QStringLiteral("01 07 05 04 03 "));
    MajEnfonceeCases = true;
    DerniereCaseCliquee[0] = 4;
    ReinitSelectionCases();
    EXPECT_FALSE(MajEnfonceeCases);
    EXPECT_EQ(DerniereCaseCliquee[0], -1);
}

TEST_F(Listes, AspectGridSkipsByKindAndCommand)
{
    // A row height of 1 and a very low bottom limit leave room for every box, so a missing code
    // was skipped by kind or command. Column and count restart at 0 on each call.
    auto codes = [](QChar lettre) {
        int16_t col = 0, compte = 0;
        std::vector<int16_t> r;
        for (const CaseAspect& c : DisposerGrilleAspects(lettre, 0, 1, 100000, col, compte)) r.push_back(c.code);
        return r;
    };
    auto contient = [](const std::vector<int16_t>& v, int16_t c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    OptReel[73] = 20;   // programmable aspect 0 (code 25) in use, the others at 0
    std::vector<int16_t> t = codes(u'T');
    for (int16_t c : {31, 32, 33, 34, 8, 9, 16, 19, 24}) EXPECT_FALSE(contient(t, c)) << c;
    EXPECT_TRUE(contient(t, 25));
    EXPECT_FALSE(contient(t, 26));   // angle 0: no box
    EXPECT_EQ(t.front(), 1);
    CommandeCarte = 186;
    std::vector<int16_t> a = codes(u'A');
    EXPECT_TRUE(contient(a, 16));
    // One programmable aspect has an angle, so 42 offered less 13 without one leaves 29 boxes.
    EXPECT_EQ(a.size(), 42u - 13u);   // every offered aspect but the 13 programmable ones at 0
    CommandeCarte = 100;
    a = codes(u'A');
    EXPECT_FALSE(contient(a, 16));
    EXPECT_TRUE(contient(a, 33));
    CommandeCarte = 457;
    a = codes(u'a');
    for (int16_t c : {31, 33, 8, 16}) EXPECT_FALSE(contient(a, c)) << c;
}

TEST_F(Listes, AspectGridLayoutAndReadBack)
{
    OptStr[34] = QStringLiteral("07 03 ");
    // Room for three rows: rows 0..2 in column 0, then in column 1, then no more boxes.
    int16_t colonne = 0, compte = 0;
    // Rows start at 280, 520 and 760 with a limit of 1240. A fourth would start at 1000 and end
    // exactly on the limit, and it is already refused.
    const int h = 240;
    std::vector<CaseAspect> cases = DisposerGrilleAspects(u'T', 120, h, 280 + 4 * h, colonne, compte);
    EXPECT_EQ(colonne, 2);
    ASSERT_EQ(cases.size(), 6u);
    // The count returned is the index of the last box, 5 for six boxes, and LireGrilleAspects
    // takes it back in that form.
    EXPECT_EQ(compte, 5);
    EXPECT_EQ(DernierIndexGrille, 5);
    const int tops[6] = {280, 280 + h, 280 + 2 * h, 280, 280 + h, 280 + 2 * h};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cases[i].top, tops[i]) << i;
        EXPECT_EQ(cases[i].left, 120 + 1200 * (i / 3)) << i;
    }
    EXPECT_EQ(cases[1].tag, QStringLiteral("07 "));
    EXPECT_TRUE(cases[1].coche);
    EXPECT_FALSE(cases[2].coche);
    EXPECT_TRUE(cases[0].gras);   // conjunction: a major aspect
    EXPECT_FALSE(cases[5].gras);  // semi-sextile
    EXPECT_EQ(cases[2].legende, QStringLiteral("120°"));
    // Read pass: the checked boxes, in display order; none checked gives "".
    LireGrilleAspects(u'T', [](int16_t i) { return i == 4 || i == 0; }, compte);
    EXPECT_EQ(OptStr[34], QStringLiteral("01 03 "));
    LireGrilleAspects(u'T', [](int16_t) { return false; }, compte);
    EXPECT_EQ(OptStr[34], QString());
    // Letter A under the heliocentric aspectarians writes OptStr(99).
    CommandePrecedente = 601;
    EXPECT_EQ(ChaineGrille(u'A'), 99);
    EXPECT_EQ(ChaineGrille(u'b'), 38);
    EXPECT_EQ(ChaineGrille(u'Q'), -1);
    EXPECT_EQ(TableauCasesGrille(u'P'), QStringLiteral("ChkAsp1"));
}

TEST_F(Listes, NatalDistanceInFrontOfTheGrid)
{
    // This pair of previous command and start code puts an extra box, code 80, before the usual
    // first aspect.
    CommandePrecedente = 113;
    CodeDemarrage = 356;
    int16_t colonne = 0, compte = 0;
    std::vector<CaseAspect> cases = DisposerGrilleAspects(u'A', 0, 200, 100000, colonne, compte);
    ASSERT_FALSE(cases.empty());
    EXPECT_EQ(cases.front().code, 80);
    EXPECT_EQ(cases.front().legende, Ressources::Texte(5469).left(6));
    // The fixture's own SetUp does not assign this global, so the test puts it back itself.
    CodeDemarrage = 0;
}

TEST(PagesCouleurs, FramesByLetter)
{
    PagesCouleurs p = PagesCouleursPourLettre(u'P', true);
    EXPECT_TRUE(p.CadPla && p.CadCoPl && !p.CadZod && !p.CadAsp);
    p = PagesCouleursPourLettre(u'A', true);
    EXPECT_TRUE(p.CadAsp && p.CadAspTraits && !p.CadPla);
    // For letter A the flag decides whether the aspect frames show; D and Z show their frame even
    // with the flag off.
    p = PagesCouleursPourLettre(u'A', false);
    EXPECT_FALSE(p.CadAsp || p.CadAspTraits || p.CadPla || p.CadZod || p.CadDiv);
    EXPECT_TRUE(PagesCouleursPourLettre(u'D', false).CadDiv);
    EXPECT_TRUE(PagesCouleursPourLettre(u'Z', false).CadZod);
}

}  // namespace essai_listes
