// Display levels of chart points, the stop request and the protected pumping of events.

#include "core/FC.h"
#include "test_application.h"
#include "test_fc_slots.h"
#include "core/LigneCommande.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace essai_fc_niveaux {

namespace {

// FC works on this array through the pointer lent in SetUp, so a test changes an option by writing
// here and sees here what FC writes.
std::array<int16_t, 501> g_int{};
// The highest string a test needs is 100 (command 601), hence 101 places.
std::array<QString, 101> g_str{};
std::set<int> g_dependDeHeure;       // points that depend on the birth time
bool g_sansHeure = false;            // the chart of the slot has no birth hour
// One place for each point 0 to 46. The lambda in SetUp indexes it without a bounds check.
int16_t g_typePoint[47] = {};        // types of the configurable points
int g_annulations = 0;
bool g_occupe = false;
int16_t g_fenetreTableau = 0;
int g_restaurations = 0;

// FC keeps its state in globals, so this fixture puts back what point selection reads before each
// test. GoogleTest builds T before SetUp and destroys it after TearDown, so the slot arrays stay
// lent during both.
class FCNiveaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_int.fill(0);
        g_str.fill(QString());
        // Only addresses and sizes are handed over. Later writes to g_int and g_str therefore
        // reach FC without a second installation.
        FC::InstallerTableauxOptions(g_int.data(), static_cast<int>(g_int.size()), g_str.data(),
                                     static_cast<int>(g_str.size()));
        g_dependDeHeure = {16, 19, 20, 21, 22};   // Part of Fortune and the angles
        g_sansHeure = false;
        std::fill(std::begin(g_typePoint), std::end(g_typePoint), 0);
        // Starting from empty services drops what an earlier test installed. The three set below
        // are the base that a test may add to.
        FC::services = FC::Services{};
        FC::services.PointDependDeHeure = [](bool, int16_t p) { return g_dependDeHeure.count(p) > 0; };
        // The slot number is ignored: one flag answers for all slots, and true makes the
        // time-dependent points refused.
        FC::services.AfficheMaisonsNiveau = [](int16_t) { return g_sansHeure; };
        FC::services.TypePointSupplementaire = [](int16_t p) { return g_typePoint[p]; };
        ModePointsSelection = 0;
        CommandeCarte = 78;
        CommandePrecedente = 0;
        CommandeTrace = 78;
        CodeDemarrage = 0;
        FacteurDivisionnel = 0;
        SousCarteGrille = 0;
        // With 0 neither centre rule applies. The heliocentric test sets 1 and then 2 for its
        // slot.
        for (auto& r : CentreSlot) r = 0;
    }
    void TearDown() override
    {
        // Services and option arrays are withdrawn here, so FC keeps no pointer to them between
        // tests.
        FC::services = FC::Services{};
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        CodeDemarrage = 0;
    }
    SlotsDeTest T;
    // A point-selection string with digit d for point p, "0" elsewhere.
    static QString Chaine(std::initializer_list<std::pair<int, char>> chiffres)
    {
        // The position in the string is the point number, so 47 characters cover points 0 to 46.
        // For example {{7, '3'}} gives a "3" at index 7 and "0" at the other 46 places.
        QString s(47, u'0');
        for (const auto& [p, d] : chiffres) s[p] = QLatin1Char(d);
        return s;
    }
};

// A digit is not a simple threshold. Digits 0, 1 and 2 show the point from level 0 up to that
// level; 3 shows it at levels 1, 2 and 3, and 4 at levels 1, 2 and 4, both without level 0.
TEST_F(FCNiveaux, NatalChartReadsStringTenByLevel)
{
    g_str[10] = Chaine({{0, '2'}, {1, '0'}, {2, '3'}, {3, '4'}, {4, '1'}});
    g_str[11] = Chaine({{0, '0'}});   // the level-2 string is not read for slot 0
    struct Cas { int16_t point; bool n0, n1, n2, n3, n4; };
    const Cas cas[] = {
        {0, true, true, true, false, false},     // "2"
        {1, true, false, false, false, false},   // "0"
        {2, false, true, true, true, false},     // "3"
        {3, false, true, true, false, true},     // "4"
        {4, true, true, false, false, false},    // "1"
    };
    for (const auto& c : cas) {
        EXPECT_EQ(FC::PointSelectionne(false, 0, c.point, 0), c.n0) << c.point;
        EXPECT_EQ(FC::PointSelectionne(false, 0, c.point, 1), c.n1) << c.point;
        EXPECT_EQ(FC::PointSelectionne(false, 0, c.point, 2), c.n2) << c.point;
        EXPECT_EQ(FC::PointSelectionne(false, 0, c.point, 3), c.n3) << c.point;
        EXPECT_EQ(FC::PointSelectionne(false, 0, c.point, 4), c.n4) << c.point;
        // Level 5 is refused for all five digits.
        EXPECT_FALSE(FC::PointSelectionne(false, 0, c.point, 5)) << c.point;
    }
}

TEST_F(FCNiveaux, DateSearchesReadStringNineWhateverTheCommand)
{
    // Only string 9 holds a digit that passes level 2. Reading string 10 or 20 instead would give
    // "0" and fail the test.
    g_str[9] = Chaine({{5, '2'}});
    g_str[10] = Chaine({{5, '0'}});
    g_str[20] = Chaine({{5, '0'}});
    // The value -1 selects string 9 for slots 0 and 3 alike, ahead of the choice by command.
    ModePointsSelection = -1;
    for (int16_t commande : {78, 40, 120, 299, 573}) {
        CommandeCarte = commande;
        EXPECT_TRUE(FC::PointSelectionne(false, 0, 5, 2)) << commande;
        EXPECT_TRUE(FC::PointSelectionne(false, 3, 5, 2)) << commande;
    }
}

TEST_F(FCNiveaux, StringChosenByCommandForSlotsOneAndTwo)
{
    // The string can depend on the previous command too: 99 reads string 14 after 296 but 18
    // otherwise, and 596 reads 15 after 296 but 19 otherwise.
    struct Cas { int16_t commande; int16_t precedente; int chaine; };
    const Cas cas[] = {
        {81, 0, 21}, {98, 0, 14}, {99, 296, 14}, {99, 0, 18}, {104, 0, 7}, {529, 0, 12}, {526, 0, 13},
        {595, 0, 15}, {120, 0, 10}, {596, 296, 15}, {596, 0, 19}, {553, 0, 16}, {310, 0, 17}, {591, 0, 19},
        {406, 0, 20}, {601, 0, 100}, {78, 0, 11}, {405, 0, 12},
    };
    for (const auto& c : cas) {
        // All strings are emptied for each case, so a wrong choice reads an empty string, counts
        // as "0" and fails at level 3.
        g_str.fill(QString());
        g_str[c.chaine] = Chaine({{7, '3'}});
        CommandeCarte = c.commande;
        CommandePrecedente = c.precedente;
        EXPECT_TRUE(FC::PointSelectionne(false, 1, 7, 3)) << c.commande;
        EXPECT_TRUE(FC::PointSelectionne(false, 2, 7, 3)) << c.commande;
        // Digit 1 does not pass level 3. The answer must follow this string, which shows that the
        // earlier true did not come from elsewhere.
        g_str[c.chaine] = Chaine({{7, '1'}});
        EXPECT_FALSE(FC::PointSelectionne(false, 1, 7, 3)) << c.commande;
    }
    // Slot 3: string 20, or 4 under command 573.
    g_str.fill(QString());
    g_str[20] = Chaine({{2, '2'}});
    EXPECT_TRUE(FC::PointSelectionne(false, 3, 2, 2));
    // String 20 still holds its digit, so the refusal shows that it is no longer read under 573.
    // String 4 is empty until the next step.
    CommandeCarte = 573;
    EXPECT_FALSE(FC::PointSelectionne(false, 3, 2, 2));
    g_str[4] = Chaine({{2, '2'}});
    EXPECT_TRUE(FC::PointSelectionne(false, 3, 2, 2));
}

TEST_F(FCNiveaux, DirectedChartsForceWithTheLevelTwoString)
{
    CommandeCarte = 41;
    // String 10 refuses both points above level 0, so a true answer below can come only from
    // string 11.
    g_str[10] = Chaine({});
    g_str[11] = Chaine({{3, '1'}, {4, '2'}});
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 3, 1));   // without avecNiveau2 only string 10
    EXPECT_TRUE(FC::PointSelectionne(true, 0, 3, 1));     // digit 1: forced at level 1
    EXPECT_FALSE(FC::PointSelectionne(true, 0, 3, 2));    // but not at level 2
    // By the plain digit rule a "2" does not pass level 3. The true answer here therefore comes
    // from the forcing, not from an ordinary reading of string 11.
    EXPECT_TRUE(FC::PointSelectionne(true, 0, 4, 3));     // digit 2 forces any other level
}

TEST_F(FCNiveaux, PointBeyondTheStringReadsZero)
{
    // Two characters only: point 0 reads "2", point 1 reads "x", and point 30 lies past the end.
    g_str[10] = QStringLiteral("2x");
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 30, 1));
    // Reading as "0" is not the same as a refusal, since digit 0 still passes level 0.
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 30, 0));
    // A character that is not a digit reads 0 as well.
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 1, 1));
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 1, 0));
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 0, 2));
}

// A negative point asks for a write: point p is passed as -(p + 1), because 0 has no negative, and
// the level argument becomes the digit. So -1 with 2 puts "2" at index 0, and -4 with 3 puts "3"
// at index 3.
TEST_F(FCNiveaux, WriteModePutsTheDigitAndAnswersFalse)
{
    g_str[10] = QStringLiteral("0000");
    EXPECT_FALSE(FC::PointSelectionne(false, 0, -1, 2));
    EXPECT_EQ(g_str[10], QStringLiteral("2000"));
    EXPECT_FALSE(FC::PointSelectionne(false, 0, -4, 3));
    EXPECT_EQ(g_str[10], QStringLiteral("2003"));
    // Slot 1 of a synastry writes string 11; a string too short is filled with "0" first.
    g_str[11] = QStringLiteral("1");
    // Point 5 needs index 5 but the string has one character. It is first filled to "10000", then
    // the "4" is added, which gives "100004".
    EXPECT_FALSE(FC::PointSelectionne(false, 1, -6, 4));
    EXPECT_EQ(g_str[11], QStringLiteral("100004"));
    // The digit just written is read back with the positive number: 4 passes level 4.
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 5, 4));
}

TEST_F(FCNiveaux, HeliocentricRuleRefusesTimeAndGeocentricPoints)
{
    // Every point has digit 2 and would pass level 1, so each refusal below comes from the centre
    // rule and not from the string.
    g_str[11] = QString(47, u'2');
    CentreSlot[1] = 1;
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 20, 1));   // Ascendant, time-dependent
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 12, 1));   // lunar nodes
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 13, 1));
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 1, 1));    // the Moon without OptInt(259)
    // This option lifts the refusal for the Moon.
    g_int[259] = 1;
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 1, 1));
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 4, 1));     // Mars
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 29, 1));    // point 29 outside start code 354
    // The start code alone changes the answer for point 29; the string and the centre stay as they
    // were.
    CodeDemarrage = 354;
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 29, 1));
    // The geocentric rule shows the nodes and the Moon.
    g_int[259] = 0;
    CentreSlot[1] = 2;
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 12, 1));
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 1, 1));
    // The start code is still 354 here, so its refusal of point 29 goes with centre 1 and does not
    // apply to centre 2.
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 29, 1));
}

TEST_F(FCNiveaux, ChartWithoutBirthHourRefusesTimeDependentPoints)
{
    // Digit 2 everywhere leaves the missing hour as the only reason for a refusal.
    g_str[10] = QString(47, u'2');
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 19, 1));
    g_sansHeure = true;
    for (int16_t p : {16, 19, 20, 21, 22}) EXPECT_FALSE(FC::PointSelectionne(false, 0, p, 1)) << p;
    // Point 0 is not in g_dependDeHeure, so the missing hour does not touch it.
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 0, 1));
}

TEST_F(FCNiveaux, SumPointsHiddenOnDivisionalChartsAndGrids)
{
    g_str[10] = QString(47, u'2');
    // Point 30 gets type 1 while point 31 keeps type 0 and serves as the comparison.
    g_typePoint[30] = 1;   // a point computed from other points
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 30, 1));
    // Any refusal from here on is due to the drawing context, as the digit stays 2.
    FacteurDivisionnel = 9;
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 30, 1));
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 31, 1));   // an ordinary point stays
    TypeDessinCarte = 13;                                  // a dial, but only under 183 / 411
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 30, 1));
    // The dial exception needs both values: type 13 alone was refused just above, and with start
    // code 411 the point comes back.
    CodeDemarrage = 411;
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 30, 1));
    // The divisional factor and the start code go back to 0 so that the grid rule is tested by
    // itself.
    FacteurDivisionnel = 0;
    CodeDemarrage = 0;
    SousCarteGrille = 2;
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 30, 1));
    // The grid rule depends on the drawing command: it hides the point under 78, set in SetUp, and
    // not under 40.
    CommandeTrace = 40;
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 30, 1));
}

// The strings are all empty in this test. A true answer can come only from options 84 and 85,
// which hold the two point numbers.
TEST_F(FCNiveaux, CommandOneEightyOneShowsTheTwoChosenPoints)
{
    CommandeCarte = 181;
    g_int[84] = 3;
    g_int[85] = 9;
    for (int16_t p = 0; p < 47; ++p)
        EXPECT_EQ(FC::PointSelectionne(false, 1, p, 1), p == 3 || p == 9) << p;
    // The write form answers from the two points too, and writes no string.
    EXPECT_TRUE(FC::PointSelectionne(false, 1, -4, 2));
    EXPECT_FALSE(FC::PointSelectionne(false, 1, -5, 2));
    for (int chaine : {11, 12, 13, 14, 21}) EXPECT_TRUE(g_str[chaine].isEmpty()) << chaine;
}

TEST_F(FCNiveaux, CompositeRuleMasksWithStringTen)
{
    // Under this command a point of slot 1 must pass in string 11 and also in string 10. Point 4
    // has "2" in the first but "0" in the second, so it is refused at level 1.
    CommandeCarte = 117;
    g_str[11] = Chaine({{2, '2'}, {3, '2'}, {4, '2'}});
    g_str[10] = Chaine({{2, '1'}, {3, '2'}, {4, '0'}});
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 2, 1));    // digit 1 in string 10 passes level 1
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 2, 2));   // but not level 2
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 3, 2));
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 4, 1));
    // A configurable point of type 4 answers at once from string 20 at level 1.
    g_typePoint[26] = 4;
    // Strings 10 and 11 both hold "0" for point 26, so this true answer comes from string 20
    // alone.
    g_str[20] = Chaine({{26, '1'}});
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 26, 1));
    // The reverse case: strings 10 and 11 would now both accept the point, yet the "0" in string
    // 20 decides.
    g_str[20] = Chaine({});
    g_str[10] = Chaine({{26, '2'}});
    g_str[11] = Chaine({{26, '2'}});
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 26, 1));
    // The write form of such a point at level 1 answers from string 20 and writes nothing; at
    // level 3 it writes its digit into string 11.
    g_str[20] = Chaine({{26, '3'}});
    // A copy taken before the call lets the test see that string 11 was not written.
    const QString avant = g_str[11];
    EXPECT_TRUE(FC::PointSelectionne(false, 1, -27, 1));
    EXPECT_EQ(g_str[11], avant);
    // -27 means point 26. At level 3 the shortcut through string 20 does not apply, so the call is
    // an ordinary write and answers false.
    EXPECT_FALSE(FC::PointSelectionne(false, 1, -27, 3));
    EXPECT_EQ(g_str[11].mid(26, 1), QStringLiteral("3"));
}

TEST_F(FCNiveaux, DirectionsHideTheAnglesAndTheFirstPoints)
{
    CommandeCarte = 405;
    // Command 405 reads string 12 for this slot. With digit 2 everywhere, points 2 and 19 can be
    // refused only by the rule for directions.
    g_str[12] = QString(47, u'2');
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 2, 1));
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 19, 1));
    EXPECT_TRUE(FC::PointSelectionne(false, 1, 4, 1));
    FC::services.EstModeDirectionsSpecial = [](int16_t) { return true; };
    EXPECT_FALSE(FC::PointSelectionne(false, 1, 4, 1));   // string 19 now, empty
}

TEST_F(FCNiveaux, SecondaryBodiesAndPointsWithoutFile)
{
    g_str[10] = QString(47, u'2');
    // A secondary point is refused only while its state in the slot is 2. With state 0 the same
    // point is shown.
    T.EtatPointSlot[0][10] = 2;
    FC::services.EstPointSecondaire = [](int16_t p) { return p == 10; };
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 10, 1));
    T.EtatPointSlot[0][10] = 0;
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 10, 1));
    // A point without file is refused under start code 5 but not under 0, so the service's answer
    // does not decide alone.
    FC::services.EstPointSansFichier = [](int16_t, int16_t p) { return p == 5; };
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 5, 1));
    CodeDemarrage = 5;
    EXPECT_FALSE(FC::PointSelectionne(false, 0, 5, 1));
    // While positions are being computed the point must stay selected, even under start code 5.
    T.CalculPositionsEnCours = true;
    EXPECT_TRUE(FC::PointSelectionne(false, 0, 5, 1));
}

TEST_F(FCNiveaux, SupplementaryPointsAndSimpleForm)
{
    g_str[10] = QString(47, u'2');
    // A type other than 0 is needed as well as the digit. Point 31 has digit 2 but type 0 and is
    // refused.
    g_typePoint[30] = -12;
    EXPECT_TRUE(FC::PointSupplementaireSelectionne(false, 0, 30, 1));
    EXPECT_FALSE(FC::PointSupplementaireSelectionne(false, 0, 31, 1));   // type 0
    // Point 46 gets the same type as point 30, so its refusal comes from its number.
    g_typePoint[46] = -12;
    EXPECT_FALSE(FC::PointSupplementaireSelectionne(false, 0, 46, 1));   // 46 never
    EXPECT_FALSE(FC::PointSupplementaireSelectionne(false, 0, 5, 1));
    EXPECT_TRUE(FC::PointSelectionneSimple(7, 7, 0, 5, 2));
}

TEST_F(FCNiveaux, OptionFlagsAndComputedPoints)
{
    FC::SetOptionOui(18, true);
    EXPECT_EQ(g_int[18], 1);
    EXPECT_TRUE(FC::OptionOui(18));
    FC::MettreOptionOui(18, false);
    EXPECT_EQ(g_int[18], 0);
    // -1 counts as yes too, so a reader of the option must not compare it with 1.
    g_int[19] = -1;
    EXPECT_TRUE(FC::OptionOui(19));
    // PointCalcule looks at the current slot, read through the pointer T lent, so the values go
    // into row 2.
    T.SlotCourant = 2;
    T.LongitudePoint[2][0] = 1.0;
    // 360000 in a longitude marks a point that was not computed.
    T.LongitudePoint[2][1] = 360000;
    T.LongitudePoint[2][16] = 360000;
    EXPECT_TRUE(FC::PointCalcule(0));
    // A row has 47 columns, so 119, 120 and 121 cannot be plain column numbers; PointCalcule
    // treats them apart.
    EXPECT_TRUE(FC::PointCalcule(119));
    EXPECT_FALSE(FC::PointCalcule(1));
    EXPECT_FALSE(FC::PointCalcule(120));
    EXPECT_FALSE(FC::PointCalcule(121));
    T.SlotCourant = 0;
}

// TestInterruption answers true to go on and false to stop. Only with the flag set in display mode
// 7 does it also cancel the print job.
TEST_F(FCNiveaux, StopRequestCancelsThePrintJob)
{
    FC::services.AnnulerImpression = [] { ++g_annulations; };
    g_annulations = 0;
    FlagAbandon = false;
    ModeAffichage = 7;
    EXPECT_TRUE(FC::TestInterruption());
    EXPECT_EQ(g_annulations, 0);
    FlagAbandon = true;
    EXPECT_FALSE(FC::TestInterruption());
    EXPECT_FALSE(FC::TestInterruption());
    EXPECT_EQ(g_annulations, 2);   // at every call while the flag stays set
    // Outside printing the stop is still reported, but the count stays at 2 because there is no
    // job to cancel.
    ModeAffichage = 0;
    EXPECT_FALSE(FC::TestInterruption());
    EXPECT_EQ(g_annulations, 2);
    // SetUp does not reset this global; left true, it would stop whatever reads it in a later
    // test.
    FlagAbandon = false;
}

class FCEvenements : public FCNiveaux {
protected:
    // Runs once before the first test of the suite. The timer used below needs Qt's event
    // dispatching, which needs an application object.
    static void SetUpTestSuite() { ApplicationDeTest(); }
};

TEST_F(FCEvenements, ProtectedPumpingRestoresTheComputationContext)
{
    // A pending event changes the globals that a command handler would change.
    g_fenetreTableau = 3;
    g_restaurations = 0;
    // These two services read and write g_fenetreTableau, so the test can see the window number
    // being saved and put back.
    FC::services.FenetreTableauCourante = [] { return g_fenetreTableau; };
    FC::services.DefinirFenetreTableauCourante = [](int16_t n) { g_fenetreTableau = n; };
    FC::services.RestaurerContexteFenetre = [] { ++g_restaurations; };
    CommandeCarte = 78; CommandePrecedente = 74; ModeAffichage = 7;
    SlotsAspects[0] = 0; SlotsAspects[1] = 1; T.JourJulienSlot[2] = 1234.5; T.JourJulienSlot[1] = 7;
    bool execute = false;
    // A timer of 0 ms does not run at once: it fires when events are next processed, here inside
    // DoEventsProtege. That is how a handler comes to change globals in the middle of a
    // computation.
    QTimer::singleShot(0, [&] {
        execute = true;
        CommandeCarte = 300; CommandePrecedente = 301; ModeAffichage = 1;
        SlotsAspects[0] = 2; SlotsAspects[1] = 3; T.JourJulienSlot[2] = 0; T.JourJulienSlot[1] = 8;
        g_fenetreTableau = 5;
        EvenementsEnCours = true;
    });
    FC::DoEventsProtege();
    // Without this check the comparisons below would also hold if the event had never run.
    EXPECT_TRUE(execute);
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(CommandePrecedente, 74);
    EXPECT_EQ(ModeAffichage, 7);
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 1);
    EXPECT_EQ(T.JourJulienSlot[2], 1234.5);
    EXPECT_EQ(T.JourJulienSlot[1], 8);   // only the slot-2 date is kept
    EXPECT_EQ(g_fenetreTableau, 3);
    // The window context is restored exactly once for one pumping.
    EXPECT_EQ(g_restaurations, 1);
    EXPECT_FALSE(EvenementsEnCours);
    // SetUp leaves the display mode alone, so the printing value must not stay for the next test.
    ModeAffichage = 0;
}

TEST_F(FCEvenements, PumpingOnlyWhenFree)
{
    // A static variable can be used by the lambda without a capture. It keeps its value between
    // runs, hence the reset to 0.
    static int pompages = 0;
    pompages = 0;
    // The counter replaces the real pumping, so only the decision to pump is tested.
    FC::services.PomperEvenements = [] { ++pompages; };
    FC::services.PointeurOccupeAffiche = [] { return g_occupe; };
    g_occupe = false;
    ModeAffichage = 0;
    FC::DoEventsSiLibre();
    EXPECT_EQ(pompages, 1);
    // The busy pointer on screen output: nothing; while printing the events run.
    g_occupe = true;
    // The count stays at 1: with display mode 0 the busy pointer is enough to prevent the pumping.
    FC::DoEventsSiLibre();
    EXPECT_EQ(pompages, 1);
    ModeAffichage = 7;
    FC::DoEventsSiLibre();
    EXPECT_EQ(pompages, 2);
    // Each guard blocks the pumping.
    for (bool* garde : {&EvenementsBloquesCarte, &EvenementsBloquesTexte, &EvenementsEnCours}) {
        *garde = true;
        // Display mode is still 7, the state that has just allowed a pumping, so a refusal can
        // come only from the guard set in this pass.
        FC::DoEventsSiLibre();
        *garde = false;
    }
    EXPECT_EQ(pompages, 2);
    ModeAffichage = 0;
}

}  // namespace

}  // namespace essai_fc_niveaux
