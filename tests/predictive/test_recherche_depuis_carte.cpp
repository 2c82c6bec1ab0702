// The date search asked from a chart: the command chosen from the chart the gesture starts on, and
// the options written for it. The expected values are the worked examples of the searches started
// from a chart (the drag from transiting Mars to natal Venus, to the natal Ascendant, between two
// moving charts; the periods of the Moon, the Sun and Saturn; the dial of harmonic 16) and the
// slot layout of the date-search options (points, duration, orb kind, aspects of each technique).
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "predictive/RechercheDepuisCarte.h"

#include <gtest/gtest.h>

#include <array>

namespace essai_recherche_depuis_carte {

namespace {

constexpr double kAnnee = 365.24219647;

class RechercheDepuisCarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_int = OptInt;
        m_int2 = OptInt2;
        m_str = OptStr;
        m_reel = OptReel;
        m_jour = JourJulienSlot;
        m_calcul = JourJulienCalculSlot;
        m_commandes = {CommandeCarte, CommandeCourante, CommandePrecedente, SortieRecherche, ModeAffichage};
        OptStr[30] = QString(42, u'0');
        for (int k : {9, 12, 14, 15, 16, 18, 19}) OptStr[size_t(k)] = QString(47, u'2');
        for (int k : {34, 36, 37, 38}) OptStr[size_t(k)] = QStringLiteral("07 04 ");
        JourJulienSlot[1] = 8765.5;
    }
    void TearDown() override
    {
        OptInt = m_int;
        OptInt2 = m_int2;
        OptStr = m_str;
        OptReel = m_reel;
        JourJulienSlot = m_jour;
        JourJulienCalculSlot = m_calcul;
        CommandeCarte = m_commandes[0];
        CommandeCourante = m_commandes[1];
        CommandePrecedente = m_commandes[2];
        SortieRecherche = m_commandes[3];
        ModeAffichage = m_commandes[4];
    }

    // A gesture on a transit chart: slot 0 the natal chart (78), slot 2 the transits (74).
    static D2::GesteRecherche Transits(int16_t slot1, int16_t point1, int16_t slot2, int16_t point2)
    {
        D2::GesteRecherche g;
        g.slot1 = slot1;
        g.point1 = point1;
        g.slot2 = slot2;
        g.point2 = point2;
        g.commande1 = slot1 == 0 ? 78 : 74;
        g.commande2 = slot2 == 0 ? 78 : 74;
        g.natale1 = slot1 == 0;
        g.natale2 = slot2 == 0;
        return g;
    }

private:
    decltype(OptInt) m_int{};
    decltype(OptInt2) m_int2{};
    decltype(OptStr) m_str{};
    decltype(OptReel) m_reel{};
    decltype(JourJulienSlot) m_jour{};
    decltype(JourJulienCalculSlot) m_calcul{};
    std::array<int16_t, 5> m_commandes{};
};

TEST_F(RechercheDepuisCarte, TheChartTheGestureStartsOnChoosesTheCommand)
{
    const struct {
        int16_t commande1, slot1, slot2, point2, genre, optInt94;
        bool composite;
        int16_t commande, technique;
    } cas[] = {
        // Transits: onto a natal planet the transit search, onto a natal angle the aspectarian,
        // between two moving charts the aspectarian of the sky.
        {74, 2, 0, 3, 2, 0, false, 106, 3},
        {74, 2, 0, 20, 2, 0, false, 186, 1},
        {74, 2, 3, 3, 2, 0, false, 113, 1},
        {74, 2, 2, 3, 2, 0, true, 186, 1},
        // The directed charts give their technique.
        {41, 2, 0, 3, 2, 0, false, 99, 5},
        {71, 2, 0, 3, 2, 0, false, 103, 5},
        {71, 2, 3, 3, 2, 0, false, 187, 2},
        {71, 2, 3, 3, 1, 0, false, 103, 5},
        {80, 2, 0, 3, 2, 0, false, 112, 4},
        {80, 2, 0, 3, 2, -1, false, 106, 3},
        {89, 2, 0, 3, 2, 0, false, 121, 5},
        {319, 2, 3, 3, 2, 0, false, 385, 2},
        {319, 2, 0, 3, 2, 0, false, 384, 5},
        {407, 2, 0, 3, 2, 0, false, 408, 2},
        {523, 2, 0, 3, 2, 0, false, 524, 4},
        {620, 2, 0, 3, 2, 0, false, 621, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande1 << " slots " << c.slot1 << "," << c.slot2 << " to " << c.point2);
        D2::GesteRecherche g;
        g.slot1 = c.slot1;
        g.point1 = 4;
        g.slot2 = c.slot2;
        g.point2 = c.point2;
        g.genre = c.genre;
        g.commande1 = c.commande1;
        g.commande2 = 78;
        g.fenetreComposite = c.composite;
        const D2::ChoixRecherche r = D2::ChoisirRecherche(g, c.optInt94);
        EXPECT_EQ(r.commande, c.commande);
        EXPECT_EQ(r.technique, c.technique);
    }
}

TEST_F(RechercheDepuisCarte, AGestureStartedOnTheNatalChartSearchesFromTheOtherChart)
{
    // From natal Venus (slot 0) to transiting Mars (slot 2): the slots are swapped, the points stay.
    D2::GesteRecherche g = Transits(0, 3, 2, 4);
    const D2::ChoixRecherche r = D2::ChoisirRecherche(g, 0);
    EXPECT_EQ(g.slot1, 2);
    EXPECT_EQ(g.slot2, 0);
    EXPECT_EQ(g.commande1, 74);
    EXPECT_EQ(g.point1, 3);
    EXPECT_EQ(r.commande, 106);
}

TEST_F(RechercheDepuisCarte, MarsDraggedOntoNatalVenusSearchesTheTransitsOfMarsToVenus)
{
    D2::GesteRecherche g = Transits(2, 4, 0, 3);
    const D2::ChoixRecherche r = D2::ChoisirRecherche(g, 0);
    ASSERT_EQ(r.commande, 106);
    D2::PreparerRecherche(g, r);
    EXPECT_EQ(CommandeCarte, 106);
    EXPECT_EQ(CommandeCourante, 106);
    EXPECT_EQ(CommandePrecedente, 358);
    EXPECT_EQ(SortieRecherche, 0);
    EXPECT_EQ(ModeAffichage, 1);
    // Transits' points (OptStr 12): Mars alone; natal points (OptStr 9): Venus alone.
    EXPECT_EQ(OptStr[12], QString(4, u'9') + u'2' + QString(42, u'9'));
    EXPECT_EQ(OptStr[9], QString(3, u'9') + u'2' + QString(43, u'9'));
    // Exact dates (orb kind 182 := 1, coefficient 72 := 0), the conjunction put first.
    EXPECT_EQ(OptInt2[182], 1);
    EXPECT_EQ(OptInt2[72], 0);
    EXPECT_EQ(OptStr[34], QStringLiteral("01 07 04 "));
    // The transits' flags: date-sorted (1) and 16 ticked, 41, cusps (6) and signs (11) not.
    for (int p : {1, 16}) EXPECT_EQ(OptStr[30].at(p - 1), u'1') << p;
    for (int p : {6, 11, 41}) EXPECT_EQ(OptStr[30].at(p - 1), u'0') << p;
    // Mars: three years before the start, for six years.
    EXPECT_EQ(OptInt2[55], 72);
    EXPECT_NEAR(JourJulienSlot[1], 8765.5 - 3 * kAnnee, 1e-9);
    EXPECT_EQ(JourJulienCalculSlot[1], JourJulienSlot[1]);
}

TEST_F(RechercheDepuisCarte, ThePeriodFollowsThePointTheGestureStartsFrom)
{
    const struct {
        bool large;
        int16_t point1, point2;
        double avantAnnees;
        int16_t dureeMois;
    } cas[] = {
        {false, 1, 3, 2.0 / 12, 4},    // the Moon: 2 months before, for 4 months
        {false, 0, 3, 2, 48},          // the Sun: 2 years before, for 4 years
        {false, 6, 3, 10, 240},        // Saturn: 10 years before, for 20 years
        {false, 4, 4, 3, 72},          // Mars on natal Mars: two elements
        {true, 6, 6, 1.0 / 12, 2},     // the wide search: one month each side
        {false, 20, 3, 1 / kAnnee, 1},   // from the Ascendant: the day before, for a month
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "from " << c.point1 << " to " << c.point2 << (c.large ? " wide" : ""));
        JourJulienSlot[1] = 8765.5;
        D2::GesteRecherche g = Transits(2, c.point1, 0, c.point2);
        g.large = c.large;
        D2::PreparerRecherche(g, D2::ChoisirRecherche(g, 0));
        EXPECT_NEAR(JourJulienSlot[1], 8765.5 - c.avantAnnees * kAnnee, 1e-9);
        EXPECT_EQ(OptInt2[size_t(CommandeCarte == 106 ? 55 : 58)], c.dureeMois);
    }
}

TEST_F(RechercheDepuisCarte, OneElementOfADialOfHarmonic16SearchesItsPassagesWithTheDialsAspects)
{
    // A click's search on natal Mars alone, on a 22.5° dial: two years each side, the aspects of
    // the dial, the four programmable aspects at the dial's angles, the point marked "3".
    D2::GesteRecherche g = Transits(2, 4, 2, 4);
    g.cadran = true;
    g.harmonique = 16;
    const D2::ChoixRecherche r = D2::ChoisirRecherche(g, 0);
    ASSERT_EQ(r.commande, 113);
    D2::PreparerRecherche(g, r);
    EXPECT_NEAR(JourJulienSlot[1], 8765.5 - 730.4843, 1e-4);
    EXPECT_EQ(OptInt2[58], 48);
    EXPECT_EQ(OptReel[73], 22.5);
    EXPECT_EQ(OptReel[74], 67.5);
    EXPECT_EQ(OptReel[75], 112.5);
    EXPECT_EQ(OptReel[76], 157.5);
    for (const char* code : {"01 ", "07 ", "04 ", "18 ", "20 ", "25 ", "26 ", "27 ", "28 "})
        EXPECT_TRUE(OptStr[37].contains(QLatin1String(code))) << code << " in " << qPrintable(OptStr[37]);
    EXPECT_EQ(OptStr[9], QString(4, u'9') + u'3' + QString(42, u'9'));
    // The aspectarian's presets: stations (19) ticked, the special events cleared.
    EXPECT_EQ(OptStr[30].at(18), u'1');
    for (int p : {9, 14, 22, 36, 40}) EXPECT_EQ(OptStr[30].at(p - 1), u'0') << p;
}

// The preset of a plain transit search prepared by another module: in the flags (positions from
// 1), the transits sorted by date (1), stations as asked (16), no cusps (6), signs (11) or terms
// (41); every other flag as it was, a short string padded to its 42 places first.
TEST(PreselectionRecherche, TheTransitFlagsAreSetAndTheOthersKept)
{
    struct Cas {
        QString avant, stations;
        QString attendu;
    };
    const QString uns(42, u'1');
    const QString zeros(42, u'0');
    const auto changer = [](QString s, std::initializer_list<std::pair<int, QChar>> c) {
        for (const auto& [position, valeur] : c) s[position - 1] = valeur;
        return s;
    };
    const Cas cas[] = {
        {uns, QStringLiteral("1"), changer(uns, {{6, u'0'}, {11, u'0'}, {41, u'0'}})},
        {uns, QStringLiteral("0"), changer(uns, {{6, u'0'}, {11, u'0'}, {16, u'0'}, {41, u'0'}})},
        {zeros, QStringLiteral("1"), changer(zeros, {{1, u'1'}, {16, u'1'}})},
        // Only "1" ticks the stations.
        {zeros, QStringLiteral("x"), changer(zeros, {{1, u'1'}})},
        // A string of an older options file, shorter than the flags: padded with blanks, which
        // leave their events ticked.
        {QStringLiteral("0000000000"), QStringLiteral("1"),
         changer(QStringLiteral("0000000000") + QString(32, u' '), {{1, u'1'}, {11, u'0'}, {16, u'1'}, {41, u'0'}})},
    };
    for (const Cas& c : cas) {
        QString drapeaux = c.avant;
        D2::PreselectionnerRecherche(drapeaux, c.stations);
        EXPECT_EQ(drapeaux, c.attendu) << qPrintable(c.avant) << " / " << qPrintable(c.stations);
    }
}

}  // namespace

}  // namespace essai_recherche_depuis_carte
