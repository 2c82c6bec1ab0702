// The records of the small settings windows of the cycle displays and of the multiple date
// searches: what their OK stores from what the user chose, and what they refuse. Expected texts:
// the French string table; expected rules: the windows' documented edge cases (a period of 0 or
// -3 years stored as 1, a "1" read as a ticked point and stored as "2", eleven planets laid out
// six and five, equal stored planets opened as 5 or 6).
#include "EssaiFrancais.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "predictive/CodageOptionsDates.h"
#include "predictive/CyclesDeuxPlanetes.h"
#include "predictive/CyclesGraphiques.h"
#include "predictive/CyclesIndices.h"
#include "predictive/MultiRecherches.h"
#include "predictive/PairesMiPoints.h"
#include "predictive/RecherchePasAPas.h"

#include <gtest/gtest.h>

namespace essai_reglages_cycles {

namespace {

// Exercises the settings models without opening a window: a typical test seeds global options,
// calls Charger, edits the model's fields as a user would, calls Enregistrer, then reads the
// globals back. Charger takes its starting values from those globals, so seeds must be written
// before it. A refusal comes back as an optional holding a message and the name of the box at
// fault, and the seeds must then still be in place. The fixture pins the point order, on which row
// counts and row indexes depend; tests of functions that need no stored option use plain TEST
// instead.
class ReglagesCyclesEssai : public EssaiFrancais {
protected:
    void SetUp() override
    {
        // The base class sets up first, so the order saved next is the one it leaves; TearDown
        // undoes the two steps in reverse.
        EssaiFrancais::SetUp();
        m_ordre = OrdrePointsListe;
        // Two digits per point, codes 00 to 09 in numeric order. Tests that index rows by point
        // code, such as planetes[3], count on this order.
        OrdrePointsListe = QStringLiteral("00010203040506070809");
    }
    void TearDown() override
    {
        OrdrePointsListe = m_ordre;
        EssaiFrancais::TearDown();
    }
    QString m_ordre;
};

TEST(IndicesCycles, ElevenPlanetsStandSixAndFive)
{
    // The expected values fit n / 2 + 1, capped at n: 10 gives 6 and leaves 4 for the second
    // column, while 2 gives 2 and leaves none.
    const struct {
        int n, premiere;
    } cas[] = {{11, 6}, {10, 6}, {1, 1}, {0, 0}, {2, 2}};
    for (const auto& c : cas) EXPECT_EQ(IndicesCycles::BoitesPremiereColonne(c.n), c.premiere) << c.n;
}

TEST_F(ReglagesCyclesEssai, ThePlanetaryIndexStoresThePeriodDisplayAndPlanetsOnOk)
{
    // Presentation indexes 0, 1 and 2 are stored as -4, 0 and -5, and no choice (-1) also falls
    // back to -4. An empty duration counts as 1, like zero and negative ones, and 32767, the
    // int16_t maximum, is still accepted.
    const struct {
        QString duree;
        int16_t presentation;     // ChxPres index, -1 none
        int16_t annees, code172;  // stored
    } cas[] = {
        {QStringLiteral("0"), 1, 1, 0},       {QStringLiteral("-3"), 2, 1, -5},
        {QString(), -1, 1, -4},               {QStringLiteral("12"), 0, 12, -4},
        {QStringLiteral("32767"), 1, 32767, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree.toStdString());
        // Rebuilt for each case, because the previous pass has stored its own ticks in the same
        // string. Only point 1 starts ticked.
        OptStr[21] = QString(60, u'0');
        OptStr[21][1] = u'1';
        // This seed and the next are non-zero, so the zeros checked after OK cannot be leftovers.
        OptInt[113] = 1;
        OptInt[171] = 7;
        IndicesCycles::Modele m;
        m.Charger();
        ASSERT_EQ(m.planetes.size(), 10u);
        EXPECT_EQ(m.planetes[0].code, 0);
        EXPECT_FALSE(m.planetes[0].coche);
        EXPECT_TRUE(m.planetes[1].coche);
        EXPECT_TRUE(m.NordSudVisible());
        m.duree = c.duree;
        m.presentation = c.presentation;
        m.planetes[3].coche = true;
        m.coordonnee = 0;
        ASSERT_FALSE(m.Enregistrer().has_value());
        EXPECT_EQ(OptInt[175], c.annees);
        EXPECT_EQ(OptInt[172], c.code172);
        // The display code goes to two places, OptInt[172] and this global, and they must agree.
        EXPECT_EQ(TypeDisposition, c.code172);
        EXPECT_EQ(OptInt[113], 0);
        EXPECT_EQ(OptInt[171], 0);
        // The character index is the point code. Point 1 was read from a "1" and point 3 was
        // ticked by the test; both are written as "2", which gives 0, 2, 0, 2, 0.
        EXPECT_EQ(OptStr[21].left(5), QStringLiteral("02020"));
    }
}

TEST_F(ReglagesCyclesEssai, ThePlanetaryIndexRefusesAWrongDateOrLengthAndStoresNothing)
{
    // Each row has exactly one wrong entry, so the expected champ shows which check refused it. A
    // duration above 32767 is refused here, not clamped, whereas 0 or a negative one is accepted
    // and raised to 1.
    const struct {
        QString date, duree, message, champ;
    } cas[] = {
        {QStringLiteral("31.13.2024"), QStringLiteral("5"), QStringLiteral("Date incorrecte."),
         QStringLiteral("TxtDat")},
        {QStringLiteral("abc"), QStringLiteral("5"), QStringLiteral("Date incorrecte."), QStringLiteral("TxtDat")},
        {QStringLiteral("15.03.2024"), QStringLiteral("40000"),
         QStringLiteral("La durée doit être un nombre entier, 32767 au plus."), QStringLiteral("TxtDur")},
        {QStringLiteral("15.03.2024"), QStringLiteral("dix"),
         QStringLiteral("La durée doit être un nombre entier, 32767 au plus."), QStringLiteral("TxtDur")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date.toStdString() + " " + c.duree.toStdString());
        // The seeds 9 and 3 differ from what these entries would store (a period of 5, display
        // code 0), so a store made before the checks would show.
        OptInt[175] = 9;
        OptInt[172] = 3;
        const QString points = OptStr[21];
        const double jour = JourJulienSlot[1];
        IndicesCycles::Modele m;
        m.Charger();
        m.date = c.date;
        m.duree = c.duree;
        m.presentation = 1;
        // Every tick is inverted so that the points string would change if the ticks were written
        // before the date and the duration were checked.
        for (auto& p : m.planetes) p.coche = !p.coche;
        const auto refus = m.Enregistrer();
        // ASSERT rather than EXPECT: the lines below dereference the optional, so the test must
        // stop if there was no refusal.
        ASSERT_TRUE(refus.has_value());
        EXPECT_EQ(refus->message, c.message);
        EXPECT_EQ(refus->champ, c.champ);
        EXPECT_EQ(OptInt[175], 9);
        EXPECT_EQ(OptInt[172], 3);
        EXPECT_EQ(OptStr[21], points);
        EXPECT_EQ(JourJulienSlot[1], jour);
    }
}

TEST_F(ReglagesCyclesEssai, TheMultipleSearchRowsFollowTheStartCodeAndWhatCanRun)
{
    const auto tout = [](int16_t) { return true; };
    // There are fourteen rows. Row 3 needs start code 300 or 92, and rows 13 and 14 appear under
    // 92 only. In the last case the availability callback rejects codes 112 and 113, which hides
    // rows 1 and 9 as well.
    const struct {
        int32_t code;
        std::function<bool(int16_t)> disponible;
        QString visibles;   // "x" per shown row
    } cas[] = {
        {0, tout, QStringLiteral("xx.xxxxxxxxx..")},
        {300, tout, QStringLiteral("xxx.xxxxxxxx..")},
        {92, tout, QStringLiteral("xxx.xxxxxxxxxx")},
        {0, [](int16_t c) { return c != 112 && c != 113; }, QStringLiteral(".x.xxxxx.xxx..")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        // Every row is ticked in the stored choice, so a space in the result can only come from
        // the row being hidden.
        OptStr[8] = QString(14, u'1');
        MultiRecherches::Modele m;
        m.Charger(296, c.code, c.disponible);
        QString vus;
        for (const auto& l : m.lignes) vus += l.visible ? u'x' : u'.';
        EXPECT_EQ(vus, c.visibles);
        // A hidden row never gives a "1", even when the choice string had one.
        const MultiRecherches::Resultat r = m.Enregistrer();
        EXPECT_FALSE(r.annule);
        QString attendu = c.visibles;
        // Turns the visibility pattern into the expected selection: a shown row gives "1" and a
        // hidden one a space, not "0". For example "xx.x" becomes "11 1".
        attendu.replace(u'x', u'1').replace(u'.', u' ');
        EXPECT_EQ(r.selection, attendu);
    }
    MultiRecherches::Modele m;
    // Start code 92 is used because it is the one among the cases that shows the last two rows,
    // whose captions are checked here.
    m.Charger(296, 92, tout);
    EXPECT_EQ(m.lignes[12].legende, QStringLiteral("des Transits (Transit/Natal) 1 Converses"));
    EXPECT_EQ(m.lignes[13].legende, QStringLiteral("des Cycles Vrais ou Transits (Transit/Transit) Converses"));
}

TEST_F(ReglagesCyclesEssai, NoRowTickedIsCancelAndCommand349KeepsOneOfTheFirstEight)
{
    const auto tout = [](int16_t) { return true; };
    OptStr[8] = QString(14, u'1');
    MultiRecherches::Modele m;
    m.Charger(296, 0, tout);
    // Cocher takes an index from 0, while the remarks in this test count rows from 1.
    for (int i = 0; i < MultiRecherches::kLignes; ++i) m.Cocher(i, false);
    const MultiRecherches::Resultat vide = m.Enregistrer();
    EXPECT_TRUE(vide.annule);
    // A cancelled result still carries a full-length selection of fourteen spaces, so code that
    // indexes it by row stays within bounds.
    EXPECT_EQ(vide.selection, QString(14, u' '));

    OptInt[58] = 0;
    MultiRecherches::Modele u;
    u.Charger(349, 0, tout);
    for (const auto& l : u.lignes) EXPECT_FALSE(l.coche);   // every box starts unticked
    // The order of the three clicks matters. Ticking row 10 clears rows 1 to 8, so doing it last
    // would remove row 5 and leave a single "1".
    u.Cocher(9, true);      // row 10: clears rows 1 to 8, none ticked yet
    u.Cocher(1, true);
    u.Cocher(4, true);      // clears row 2, keeps row 10
    u.affichage = 1;
    const MultiRecherches::Resultat r = u.Enregistrer();
    // Characters 5 and 10 are set, for the clicks on indexes 4 and 9.
    EXPECT_EQ(r.selection, QStringLiteral("    1    1    "));
    // The command follows the position of the row, not the order of the clicks: row 5 was ticked
    // last, yet row 10 decides.
    EXPECT_EQ(r.commandeCarte, 359);   // the last ticked row in row order
    // The display choice counts from 0 in the model and from 1 in the option, so 1 is stored as 2.
    EXPECT_EQ(OptInt[58], 2);
}

TEST(CyclesDeuxPlanetes, EqualStoredPlanetsOpenAsTwoDifferentOnes)
{
    // The second planet never changes in these cases. When both are equal the first becomes 5, or
    // 6 if the shared planet is already 5; pairs that differ pass through in their given order.
    const struct {
        int16_t p1, p2, o1, o2;
    } cas[] = {{5, 5, 6, 5}, {3, 3, 5, 3}, {2, 7, 2, 7}, {6, 5, 6, 5}};
    for (const auto& c : cas) {
        const auto [a, b] = CyclesDeuxPlanetes::PlanetesOuverture(c.p1, c.p2);
        EXPECT_EQ(a, c.o1) << c.p1 << " " << c.p2;
        EXPECT_EQ(b, c.o2) << c.p1 << " " << c.p2;
    }
}

TEST_F(ReglagesCyclesEssai, TheTwoPlanetCycleKeepsTheLastTwoPlanetsAndItsDurationRange)
{
    // A duration that is out of range or unreadable is no refusal in this window: OK succeeds and
    // the stored 7 stays. "1,4" is read with a decimal comma and rounded to 1.
    const struct {
        QString duree;
        int16_t stockee;
    } cas[] = {{QStringLiteral("24"), 24}, {QStringLiteral("31999"), 31999}, {QStringLiteral("40000"), 7},
               {QStringLiteral("0"), 7},   {QStringLiteral("x"), 7},          {QStringLiteral("1,4"), 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree.toStdString());
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 356;   // the clicks store the planets at once
        OptInt[84] = 2;
        OptInt[85] = 7;
        OptInt[86] = 7;
        CyclesDeuxPlanetes::Modele m;
        m.Charger(356);
        // Put back before the clicks, so the immediate storing checked below cannot depend on the
        // global's value at click time.
        CodeDemarrage = code;
        ASSERT_GE(m.codes.size(), 10u);
        EXPECT_TRUE(m.Coche(2));
        EXPECT_TRUE(m.Coche(7));
        // The model holds 2 and 7, and a third planet pushes one out: 4 takes the place of 2,
        // giving the pair 4 and 7.
        m.Cliquer(4);   // replaces Mercury, the older
        m.Cliquer(7);   // a ticked planet stays ticked
        EXPECT_FALSE(m.Coche(2));
        EXPECT_TRUE(m.Coche(4));
        EXPECT_TRUE(m.Coche(7));
        // Checked before Enregistrer is called, which proves that the click itself wrote the
        // option.
        EXPECT_EQ(OptInt[84], 4);   // stored at the click
        EXPECT_EQ(OptInt[85], 7);
        m.duree = c.duree;
        ASSERT_FALSE(m.Enregistrer().has_value());
        EXPECT_EQ(OptInt[86], c.stockee);
    }
    // Cancel puts back the planets stored on opening.
    OptInt[84] = 2;
    // Equal planets open as a pair that differs, so Cancel has to restore the raw stored values 2
    // and 2, not the adjusted pair the model displayed.
    OptInt[85] = 2;
    CyclesDeuxPlanetes::Modele m;
    m.Charger(356);
    m.Cliquer(3);
    m.Annuler();
    EXPECT_EQ(OptInt[84], 2);
    EXPECT_EQ(OptInt[85], 2);
}

TEST_F(ReglagesCyclesEssai, TheTwoPlanetCycleRefusesAWrongDateBeforeStoringAnything)
{
    OptInt[84] = 2;
    OptInt[85] = 7;
    OptInt[86] = 7;
    const double jour = JourJulienSlot[1];
    CyclesDeuxPlanetes::Modele m;
    // With start code 0 a click stays inside the model: OptInt[84] must still be 2 at the end,
    // although planet 4 was clicked.
    m.Charger(0);
    m.Cliquer(4);
    // A valid duration unlike the stored 7, so a duration written before the date check would be
    // noticed.
    m.duree = QStringLiteral("30");
    m.date = QStringLiteral("00.01.2024");
    const auto refus = m.Enregistrer();
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->message, QStringLiteral("Date incorrecte."));
    EXPECT_EQ(refus->titre, QStringLiteral("Dates des Cycles de deux planètes"));
    EXPECT_EQ(refus->champ, QStringLiteral("TxtDat"));
    EXPECT_EQ(OptInt[84], 2);
    EXPECT_EQ(OptInt[86], 7);
    EXPECT_EQ(JourJulienSlot[1], jour);
}

}  // namespace

namespace {

TEST_F(ReglagesCyclesEssai, HeliocentricCyclesOfferNeitherTheNodesNorTheMoonUnlessAsked)
{
    // OptInt[259] opens code 1, the Moon, and nothing else here: code 13 is still refused with the
    // option on.
    const struct {
        int16_t code, option259;
        bool offert;
    } cas[] = {{0, 0, true},   {1, 0, false},  {1, 1, true},   {9, 0, true},  {12, 0, false},
               {13, 1, false}, {15, 0, false}, {18, 0, false}, {30, 0, false}, {31, 0, false}};
    for (const auto& c : cas) {
        OptInt[259] = c.option259;
        EXPECT_EQ(CyclesGraphiques::PointSelectionnableHelio(c.code), c.offert) << c.code;
    }
    // Thirteen boxes split into 7 and 6, the same division as in the planetary index window.
    EXPECT_EQ(CyclesGraphiques::BoitesPremiereColonne(13), 7);
}

TEST_F(ReglagesCyclesEssai, TheGraphicCyclesPageChecksItsNumbersBeforeStoringAnything)
{
    // An empty message marks a row that must be accepted; longueur and rang are not read for the
    // refused rows. Zero and empty text both become 1, for the duration as for the harmonic.
    const struct {
        QString duree, harmonique, message, champ;
        int16_t longueur, rang;   // stored when accepted
    } cas[] = {
        {QStringLiteral("0"), QStringLiteral("0"), {}, {}, 1, 1},
        {QString(), QString(), {}, {}, 1, 1},
        {QStringLiteral("18"), QStringLiteral("64"), {}, {}, 18, 64},
        {QStringLiteral("18"), QStringLiteral("65"),
         QStringLiteral("Le numéro d'harmonique doit être un nombre entier de 1 à 64."), QStringLiteral("TxtHarmo"), 0,
         0},
        {QStringLiteral("40000"), QStringLiteral("5"),
         QStringLiteral("La durée doit être un nombre entier, 32767 au plus."), QStringLiteral("TxtDur"), 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree.toStdString() + " " + c.harmonique.toStdString());
        // 9 and 7 differ from every value the cases would store, so both a missing write and a
        // premature one are visible.
        OptInt[175] = 9;
        OptInt[170] = 7;
        OptInt[172] = 3;   // neither presentation: stored as vertical dates
        CyclesGraphiques::Modele m;
        m.Charger(81, 0, QStringLiteral("Cycles &Graphiques..."));
        // The title is made from the menu text by dropping the "&" and the trailing dots.
        EXPECT_EQ(m.titre, QStringLiteral("Cycles Graphiques"));
        EXPECT_EQ(m.presentation, -1);
        m.duree = c.duree;
        m.harmonique = c.harmonique;
        const auto refus = m.Enregistrer();
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(refus.has_value());
            EXPECT_EQ(refus->message, c.message);
            EXPECT_EQ(refus->champ, c.champ);
            EXPECT_EQ(OptInt[175], 9);
            EXPECT_EQ(OptInt[170], 7);
            EXPECT_EQ(OptInt[172], 3);
            continue;
        }
        ASSERT_FALSE(refus.has_value());
        EXPECT_EQ(OptInt[175], c.longueur);
        EXPECT_EQ(OptInt[170], c.rang);
        // The opening value 3 matched no presentation, so none was selected, and OK replaced it
        // with the default -4.
        EXPECT_EQ(OptInt[172], -4);
    }
}

// The heliocentric command keeps the passage, harmonic, midpoints and two of the three passage
// flags of the other commands; its period is in months.
TEST_F(ReglagesCyclesEssai, HeliocentricCyclesLeaveTheSettingsOfTheOtherCommands)
{
    // Positions of the three passage flags within OptStr[30], counted from 1. Each command has its
    // own set, though some positions are shared: 14 serves both 81 and 603.
    const struct {
        int16_t commande;
        std::array<int16_t, 3> positions;
    } cas[] = {{81, {9, 14, 23}}, {603, {10, 14, 26}}, {383, {10, 15, 26}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        // All the options start switched on and the model is switched off below, so a value that
        // is still on after OK was deliberately left alone.
        OptInt[113] = 1;
        OptInt[170] = 5;
        OptInt[171] = 1;
        OptInt[174] = 1;
        OptInt[217] = 1;
        OptStr[30] = QString(40, u'1');
        CyclesGraphiques::Modele m;
        m.Charger(c.commande, 0, QString());
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m.drapeaux[i].position, c.positions[i]);
        const bool helio = c.commande == 603;
        // Command 603 opens on passage 0 whatever is stored, and OK does not write its passage
        // back, so the 1 in OptInt[113] survives for the other commands.
        EXPECT_EQ(m.passage, helio ? 0 : 1);
        EXPECT_EQ(m.unite, helio ? 0 : 1);
        EXPECT_EQ(m.HarmoniqueVisible(), !helio);
        EXPECT_EQ(m.PassageOffert(1), !helio);
        EXPECT_FALSE(m.PassageOffert(3));   // distance only under its start codes
        for (auto& d : m.drapeaux) d.coche = false;
        m.passage = 2;
        m.harmonique = QStringLiteral("3");
        m.miPoints = false;
        m.nordSud = false;
        ASSERT_FALSE(m.Enregistrer().has_value());
        // Unlike the settings that 603 leaves alone, the period unit is written by it: the stored
        // 1 becomes 0.
        EXPECT_EQ(OptInt[174], helio ? 0 : 1);
        EXPECT_EQ(OptInt[113], helio ? 1 : 2);
        EXPECT_EQ(OptInt[170], helio ? 5 : 3);
        EXPECT_EQ(OptInt[171], helio ? 1 : 0);
        EXPECT_EQ(OptInt[217], helio ? 1 : 0);
        for (size_t i = 0; i < 3; ++i) {
            // For 603 the flags at positions 10 and 26 keep their "1" and only the middle one, at
            // 14, is cleared. The other two commands clear all three.
            const bool garde = helio && i != 1;   // the signs box is offered to 603 too
            // Positions count from 1 and QString from 0, hence the subtraction.
            EXPECT_EQ(OptStr[30].at(c.positions[i] - 1), garde ? u'1' : u'0') << i;
        }
    }
}

TEST_F(ReglagesCyclesEssai, TheHarmonicIsAWholeNumberFrom1To64)
{
    // The text is rounded before the upper limit is applied: "64,4" gives 64 and passes, "64,6"
    // gives 65 and is refused. Below the range there is no refusal: 0, negative numbers and empty
    // text become 1.
    const struct {
        QString texte;
        bool valide;
        int16_t valeur;
    } cas[] = {{QStringLiteral("1"), true, 1},    {QStringLiteral("64"), true, 64}, {QStringLiteral("64,4"), true, 64},
               {QStringLiteral("0"), true, 1},    {QStringLiteral("-5"), true, 1},  {QString(), true, 1},
               {QStringLiteral("65"), false, 0},  {QStringLiteral("64,6"), false, 0},
               {QStringLiteral("abc"), false, 0}, {QStringLiteral("1e9"), false, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        const DAT1::LectureNombre l = DAT1::LireHarmonique(c.texte);
        EXPECT_EQ(l.valide, c.valide);
        if (c.valide) EXPECT_EQ(l.valeur, c.valeur);
        else EXPECT_EQ(l.message, QStringLiteral("Le numéro d'harmonique doit être un nombre entier de 1 à 64."));
    }
}

TEST(CyclesGraphiques, AspectsAreEnabledByTheKindOfPassage)
{
    // Code 1 is active with passage 0, 31 with passage 1 and 32 with passage 2; 33 is inactive
    // under both passages tried. The last row shows that hiding the aspects disables even a code
    // that matches its passage.
    const struct {
        int16_t passage, code;
        bool affiches, actif;
    } cas[] = {{0, 1, true, true},   {0, 31, true, false}, {0, 33, true, false}, {1, 31, true, true},
               {2, 32, true, true},  {2, 1, true, false},  {1, 33, true, false}, {0, 1, false, false}};
    for (const auto& c : cas) {
        // No Charger call: the answer is expected from the two fields set here, so no stored
        // option is involved.
        CyclesGraphiques::Modele m;
        m.passage = c.passage;
        m.affAsp = c.affiches;
        EXPECT_EQ(m.AspectActif(c.code), c.actif) << c.passage << " " << c.code;
    }
}

}  // namespace

namespace {

TEST_F(ReglagesCyclesEssai, MidpointPairsFollowTheCandidatesOrderAndThePreset)
{
    // The sequence matters as well as the content: pairs are formed in this order, the earlier
    // candidate first.
    const std::vector<int16_t> candidats{0, 1, 4, 5, 6, 7, 8, 9};
    const struct {
        int16_t commande;
        // Eight candidates give 8 x 7 / 2 = 28 pairs. Command 46 adds 7 pairs of a point with
        // itself, which makes 35.
        size_t paires;
    } cas[] = {{81, 28}, {383, 28}, {492, 28}, {46, 35}};   // 28 pairs of 8; 7 points with themselves
    for (const auto& c : cas) {
        PairesMiPoints::Modele m;
        m.Charger(candidats, c.commande, 0);
        EXPECT_EQ(m.paires.size(), c.paires) << c.commande;
    }
    // Clears the whole table, so the two cells set next are the only chosen pairs. The row is the
    // first point of a pair and the column the second.
    for (QString& ligne : OptMiPoints) ligne = QString(47, u'0');
    OptMiPoints[0][1] = u'1';    // Sun/Moon, listed: stays
    OptMiPoints[2][3] = u'1';    // Mercury/Venus, not listed: unchosen by OK
    PairesMiPoints::Modele m;
    m.Charger(candidats, 81, 0);
    EXPECT_EQ(m.titre, QStringLiteral("MiPoints"));
    EXPECT_TRUE(m.paires.front().coche);
    EXPECT_TRUE(m.paires.front().gras);
    EXPECT_FALSE(m.paires[1].gras);
    m.Enregistrer();
    EXPECT_EQ(OptMiPoints[0][1], u'1');
    EXPECT_EQ(OptMiPoints[2][3], u'0');

    // A preset replaces the current ticks instead of adding to them: the pair 0 and 1, ticked
    // until now, is absent from the expected list.
    m.Preset(0);
    std::vector<std::pair<int16_t, int16_t>> coches;
    for (const auto& p : m.paires)
        if (p.coche) coches.emplace_back(p.i, p.j);
    const std::vector<std::pair<int16_t, int16_t>> attendu{{4, 6}, {5, 9}, {6, 7}, {6, 8}, {7, 8}};
    EXPECT_EQ(coches, attendu);
    // Saturn/Neptune is known with Saturn first only: Neptune before Saturn in the candidates.
    PairesMiPoints::Modele inverse;
    // These candidates form the pair (8, 6), but the preset holds (6, 8). The match depends on
    // order, so the box stays unticked.
    inverse.Charger({8, 6}, 81, 0);
    inverse.Preset(0);
    ASSERT_EQ(inverse.paires.size(), 1u);
    EXPECT_FALSE(inverse.paires[0].coche);
    // The Ascendant before the MC: their pair sits in the Ascendant's row.
    PairesMiPoints::Modele angles;
    // Start code 202 changes the window title. The pair is built as (20, 19), so OK writes row 20,
    // column 19 and leaves the mirrored cell at "0".
    angles.Charger({20, 19}, 81, 202);
    EXPECT_EQ(angles.titre, QStringLiteral("Couples planétaires"));
    ASSERT_EQ(angles.paires.size(), 1u);
    angles.paires[0].coche = true;
    angles.Enregistrer();
    EXPECT_EQ(OptMiPoints[20][19], u'1');
    EXPECT_EQ(OptMiPoints[19][20], u'0');
}

}  // namespace

namespace {

TEST(RecherchePasAPas, TheSignOfTwoBoundsIsShownOnlyForAWholeSign)
{
    // A sign is start / 30 when the zone runs exactly from one multiple of 30 to the next: 330 to
    // 360 gives 11, and an end of 0 counts as 360. A 60 degree zone or a start of 360 gives -1.
    // The current sign is kept for 45 to 75, which is 30 wide but off the boundaries, and for text
    // that is not a number.
    const struct {
        const char *debut, *fin;
        int16_t courant, signe;
    } cas[] = {{"330", "360", -1, 11}, {"330", "0", -1, 11}, {"0", "30", 5, 0},    {"30", "90", 3, -1},
               {"45", "75", 3, 3},     {"360", "390", 2, -1}, {"120", "150", -1, 4}, {"x", "30", 7, 7}};
    for (const auto& c : cas)
        EXPECT_EQ(RecherchePasAPas::SigneDesBornes(QString::fromLatin1(c.debut), QString::fromLatin1(c.fin), c.courant),
                  c.signe)
            << c.debut << " " << c.fin;
}

TEST_F(ReglagesCyclesEssai, TheStepByStepSearchChecksTheStepAndEveryBoundBeforeStoring)
{
    // The second row sits on the upper limits, step 366 and bound 360, and both are accepted. An
    // empty titre means that the title is not checked.
    const struct {
        QString pas;
        QString borne;   // start bound of the Sun's row
        QString message, titre;
    } cas[] = {
        {QStringLiteral("0,5"), QStringLiteral("350"), {}, {}},
        {QStringLiteral("366"), QStringLiteral("360"), {}, {}},
        {QStringLiteral("0.05"), QStringLiteral("350"), QStringLiteral("Le pas doit être compris entre 0,1 et 366"),
         {}},
        {QStringLiteral("400"), QStringLiteral("350"), QStringLiteral("Le pas doit être compris entre 0,1 et 366"),
         {}},
        {QStringLiteral("1"), QStringLiteral("400"), QStringLiteral("Valeur hors limite (de 0 à 360)"),
         QStringLiteral("Soleil")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pas.toStdString() + " " + c.borne.toStdString());
        OptReel[16] = 2;
        OptStr[7] = QString(47, u'0');
        OptStr[64] = QStringLiteral("R");   // short: made 47 characters by OK
        // Start bounds occupy indexes 17 to 31 and end bounds 32 to 46, so the two blocks of
        // fifteen never overlap.
        for (int p = 0; p <= 14; ++p) OptReel[size_t(17 + p)] = OptReel[size_t(32 + p)] = 0;
        RecherchePasAPas::Modele m;
        m.Charger();
        // Ten rows come from the pinned point order and one more is added at the end for point 14.
        ASSERT_EQ(m.lignes.size(), 11u);
        EXPECT_EQ(m.lignes.back().point, 14);
        EXPECT_FALSE(m.lignes[0].mouvementOffert);
        EXPECT_TRUE(m.lignes[2].mouvementOffert);
        // The row's name becomes the title of the refusal for a bound out of limits, so it is
        // fixed here to make that title predictable.
        m.lignes[0].nom = QStringLiteral("Soleil");
        m.pas = c.pas;
        // Ticks the rows whose zone is still 0 to 0 too, to show that a tick alone does not make a
        // point take part.
        for (auto& l : m.lignes) l.coche = true;
        m.lignes[0].debut = c.borne;
        // With a start of 350 this zone passes through 0 degrees, so an end smaller than the start
        // must be accepted.
        m.lignes[0].fin = QStringLiteral("10");
        // The clicks leave three states to store: row 2 has both boxes ticked and gives "R", row 3
        // has Station alone and gives "D", row 4 ends with neither and gives a space.
        m.CocherRetro(2, true);             // ticks Station as well
        m.CocherStation(3, true);
        m.CocherRetro(4, true);
        m.CocherStation(4, false);          // clears Retrograde
        const auto refus = m.Enregistrer();
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(refus.has_value());
            EXPECT_EQ(refus->message, c.message);
            if (!c.titre.isEmpty()) { EXPECT_EQ(refus->titre, c.titre); }
            EXPECT_EQ(OptReel[16], 2);
            EXPECT_EQ(OptStr[7], QString(47, u'0'));
            EXPECT_EQ(OptStr[64], QStringLiteral("R"));
            continue;
        }
        ASSERT_FALSE(refus.has_value());
        EXPECT_FLOAT_EQ(float(OptReel[16]), c.pas == QStringLiteral("366") ? 366.0f : 0.5f);
        EXPECT_EQ(OptStr[7].left(3), QStringLiteral("200"));   // the Moon's zone 0 to 0: no part
        EXPECT_EQ(OptStr[64].size(), 47);
        // Row 0 offers no movement choice, so its old "R" is carried over. Row 1 was not touched
        // and gives a space; rows 2 to 4 follow as "R", "D" and a space.
        EXPECT_EQ(OptStr[64].left(5), QStringLiteral("R RD "));   // the Sun keeps its letter
        EXPECT_EQ(OptReel[17], c.borne.toDouble());
        EXPECT_EQ(OptReel[32], 10);
    }
}

TEST_F(ReglagesCyclesEssai, AnEndDateBeforeTheStartShowsTenYearsLaterAndIsStoredByOkOnly)
{
    // A copy of all the slots, not a reference, so the dates found on entry can be put back after
    // the test has changed them.
    const auto garde = JourJulienSlot;
    JourJulienSlot[1] = 8800.5;
    // The end lies 800 days before the start, which triggers the replacement of the end date.
    JourJulienSlot[3] = 8000.5;
    RecherchePasAPas::Modele m;
    m.Charger();
    // The corrected end date exists only in the model at this point; opening the window must not
    // alter the stored one.
    EXPECT_EQ(JourJulienSlot[3], 8000.5);
    ASSERT_FALSE(m.Enregistrer().has_value());
    // Ten tropical years of 365.24219647 days, to the day.
    EXPECT_NEAR(JourJulienSlot[3] - JourJulienSlot[1], 3652.42, 1.0);
    JourJulienSlot = garde;
}

TEST_F(ReglagesCyclesEssai, TheChartFileModeAsksNoPeriodAndStoresTheFileAndHousePositionsOnOkOnly)
{
    const auto garde = JourJulienSlot;
    JourJulienSlot[1] = 8800.5;
    JourJulienSlot[3] = 9000.5;
    // Entry 5 holds the file name and entry 7 its folder, with the closing slash.
    OptionsVoisins::DefinirFichiers(5, QStringLiteral("Celebres.gam"));
    OptionsVoisins::DefinirFichiers(7, QStringLiteral("/maison/cartes/"));
    OptReel[16] = 3;
    OptInt[236] = 0;
    const struct {
        bool domitude;
        bool fichierChoisi;
        int16_t optInt236;
        const char* nom;
        const char* dossier;
    } cas[] = {{true, true, 1, "Amis.gam", "/tmp/cartes/"}, {false, false, 0, "Celebres.gam", "/maison/cartes/"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RecherchePasAPas::Modele m;
        m.Charger(307);
        ASSERT_TRUE(m.modeFichier);
        EXPECT_FALSE(m.domitude);   // unticked at each opening
        // The caption puts the file name in lower case but leaves the folder as it is; the stored
        // name keeps its capital.
        EXPECT_EQ(m.LegendeFichier(), QStringLiteral("celebres.gam (/maison/cartes/)"));
        // The period and the step are not asked: a date box left wrong is no refusal.
        m.dateDebut = QStringLiteral("99.99.9999");
        m.domitude = c.domitude;
        if (c.fichierChoisi) {
            // The full path is split after its last slash, and the two parts are stored separately
            // by OK.
            m.ChoisirFichier(QStringLiteral("/tmp/cartes/Amis.gam"));
            EXPECT_EQ(m.LegendeFichier(), QStringLiteral("amis.gam (/tmp/cartes/)"));
            // Nothing is stored before OK.
            EXPECT_EQ(OptionsVoisins::Fichiers(5), QStringLiteral("Celebres.gam"));
        }
        ASSERT_FALSE(m.Enregistrer().has_value());
        EXPECT_EQ(OptInt[236], c.optInt236);
        EXPECT_EQ(OptionsVoisins::Fichiers(5), QString::fromLatin1(c.nom));
        EXPECT_EQ(OptionsVoisins::Fichiers(7), QString::fromLatin1(c.dossier));
        // The step and both dates must come through untouched, since this mode does not ask for
        // them.
        EXPECT_EQ(OptReel[16], 3);
        EXPECT_EQ(JourJulienSlot[1], 8800.5);
        EXPECT_EQ(JourJulienSlot[3], 9000.5);
        // The first case has stored another file, so the names are reset for the next pass.
        OptionsVoisins::DefinirFichiers(5, QStringLiteral("Celebres.gam"));
        OptionsVoisins::DefinirFichiers(7, QStringLiteral("/maison/cartes/"));
    }
    // The search mode writes house positions off at every OK.
    OptInt[236] = 1;
    RecherchePasAPas::Modele r;
    // OptInt[236] was set to 1 just before, so the 0 expected after OK has to be written by it.
    r.Charger(0);
    EXPECT_FALSE(r.modeFichier);
    ASSERT_FALSE(r.Enregistrer().has_value());
    EXPECT_EQ(OptInt[236], 0);
    JourJulienSlot = garde;
}

}  // namespace

}  // namespace essai_reglages_cycles
