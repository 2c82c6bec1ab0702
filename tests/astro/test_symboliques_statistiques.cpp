// The statistics date search (its natal points, the options it puts back, the event count) and
// the table of the oblique ascensions of the Ascendant's semi-arcs.

#include "astro/Symboliques.h"
#include "astro/SphereLocale.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "test_calcul_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <cmath>

namespace essai_symboliques_statistiques {

namespace {

using test_calcul::CalculTest;
using test_calcul::kDeg;

// The services installed by these tests hold lambdas that refer to locals of the test body, so
// they must not outlive it.
class Passages : public CalculTest {
protected:
    void TearDown() override
    {
        // An empty set replaces those lambdas before the base class tears down, so no later call
        // can reach a local that is gone.
        Symboliques::InstallerServicesStatistiques({});
        CalculTest::TearDown();
    }
};

TEST_F(Passages, TheNearestPlanetToTheMcIsNeverItsRuler)
{
    // MC at 1.5 radians (Gemini, ruled by Mercury under this string); values exact in binary.
    OptStr[27] = QStringLiteral("050403020106040503070809");
    // Point 19 is the MC, set in both longitude arrays so that the two agree.
    LongitudePoint[0][19] = LongitudeTropicalePoint[0][19] = 1.5;
    // Points 1 to 9 first go to 4.1 to 4.9 radians, at least 2.6 from the MC, so that just the
    // three moved below compete.
    for (int p = 1; p <= 9; ++p) LongitudeTropicalePoint[0][p] = 4 + 0.1 * p;
    LongitudeTropicalePoint[0][2] = 1.5 + 0.0625;   // the ruler, nearest of all
    LongitudeTropicalePoint[0][6] = 1.25;           // 0.25 radian
    LongitudeTropicalePoint[0][4] = 1.75;           // 0.25 radian too: the lower number wins
    // The order is 0, the ruler 2, the MC 19, then the nearest planet. Point 2 is 0.0625 radian
    // away and would come last as well if the ruler were not passed over.
    EXPECT_EQ(Symboliques::PointsPassagesPlanetes(), (std::vector<int16_t>{0, 2, 19, 4}));
}

TEST_F(Passages, TheSearchOptionsComeBackAndTheCountNeverFallsBelowNone)
{
    OptStr[9] = QStringLiteral("user natal");
    OptStr[12] = QStringLiteral("user transits");
    // The three values differ from one another, so an option left changed or put back in the wrong
    // place shows.
    OptInt2[55] = 12;
    OptInt2[182] = 3;
    OptInt2[21] = 7;
    OptInt[107] = 100;
    CommandeCourante = 78;
    AngleAspectCourant = 42;
    // The count starts at zero because the search lowers it by one when it ends (3 becomes 2 in
    // the next test); here that must not give -1.
    int32_t compte = 0;
    QString natalsVus;
    Symboliques::ServicesStatistiques s;
    // The selection is in OptStr[9] just while the search runs, so this callback copies it at that
    // moment for the checks below.
    s.RechercherDates = [&] { natalsVus = OptStr[9]; };
    s.NombreEvenements = [&] { return compte; };
    s.EcrireNombreEvenements = [&](int32_t n) { compte = n; };
    Symboliques::InstallerServicesStatistiques(s);
    Symboliques::ChercherPassagesPlanetes();
    // The search saw its own selection; the user's options are back.
    EXPECT_EQ(natalsVus.size(), 46);
    // The string is indexed by point number, and '2' marks a selected point: 0 and 19 both figure
    // in the list checked by the test above.
    EXPECT_EQ(natalsVus[0], u'2');
    EXPECT_EQ(natalsVus[19], u'2');
    EXPECT_EQ(OptStr[9], QStringLiteral("user natal"));
    EXPECT_EQ(OptStr[12], QStringLiteral("user transits"));
    EXPECT_EQ(OptInt2[55], 12);
    EXPECT_EQ(OptInt2[182], 3);
    EXPECT_EQ(OptInt2[21], 7);
    EXPECT_EQ(CommandeCarte, 78);
    // No event: the aspect value keeps its content and the count stays at none.
    EXPECT_EQ(AngleAspectCourant, 42.0f);
    EXPECT_EQ(compte, 0);
}

TEST_F(Passages, TheLastEventReadLeavesItsValues)
{
    CommandeCourante = 78;
    OptInt[107] = 100;
    int32_t compte = 3;
    float valeur2 = 0;
    Symboliques::ServicesStatistiques s;
    // The row named FIN ends the list and carries no event. Its 9 and 9 differ from the other
    // values, so reading it as an event would show in the checks: 3.5 and 4.5 must come from row
    // b.
    s.LireResultats = [] {
        return std::vector<Symboliques::ServicesStatistiques::Resultat>{
            {QStringLiteral("a"), 1.5f, 2.5f}, {QStringLiteral("b"), 3.5f, 4.5f}, {QStringLiteral("FIN"), 9, 9}};
    };
    s.NombreEvenements = [&] { return compte; };
    s.EcrireNombreEvenements = [&](int32_t n) { compte = n; };
    s.EcrireValeurAspectCourant = [&](float v) { valeur2 = v; };
    Symboliques::InstallerServicesStatistiques(s);
    Symboliques::ChercherPassagesPlanetes();
    EXPECT_EQ(AngleAspectCourant, 3.5f);
    EXPECT_EQ(valeur2, 4.5f);
    EXPECT_EQ(compte, 2);
}

class SphereLocaleTable : public CalculTest {};

TEST_F(SphereLocaleTable, RowZeroIsTheNatalAscendant)
{
    CalculerNatal();
    const auto lignes = Symboliques::CalculerTableSphereLocale();
    ASSERT_EQ(lignes.size(), 12u);
    // Normalising the difference, not each angle, keeps a pair on either side of 0 degrees from
    // looking a full turn apart.
    EXPECT_NEAR(FC::NormaliserPi(lignes[0].degreLevant - LongitudeTropicalePoint[0][20]), 0, 1e-6);
    GestionGrille::InstallerDestination(nullptr);
    Symboliques::AfficherTableSphereLocale();
    const TableauMemoire& t = GestionGrille::Memoire();
    // One heading row and the twelve rows of the table: row 1 is numbered 00 and row 12 is
    // numbered 11.
    ASSERT_EQ(t.lignes.size(), 13u);
    EXPECT_EQ(t.Texte(1, 0), QStringLiteral("00"));
    EXPECT_EQ(t.Texte(12, 0), QStringLiteral("11"));
}

TEST_F(SphereLocaleTable, AtTheEquatorTheObliqueAscensionsStepByThirtyDegrees)
{
    // The latitude is set before the chart is computed. At latitude 0 the ascensional difference,
    // asin(tan(phi) tan(dec)), is zero for every declination, which leaves equal steps of 30
    // degrees.
    for (int s = 0; s < 4; ++s) LatitudeLieuSlot[s] = 0;
    CalculerNatal();
    const auto lignes = Symboliques::CalculerTableSphereLocale();
    ASSERT_EQ(lignes.size(), 12u);
    // The step is normalised to a full turn, so that passing from 350 to 20 degrees counts as 30
    // and not as -330.
    for (size_t i = 1; i < 12; ++i)
        EXPECT_NEAR(FC::NormaliserDeuxPi(lignes[i].ascensionOblique - lignes[i - 1].ascensionOblique) / kDeg, 30, 1e-9)
            << i;
}

class SphereMondaineTable : public CalculTest {
protected:
    void SetUp() override
    {
        CalculTest::SetUp();
        // The start code is a global that a test here overwrites; it is kept after the base set-up
        // and put back before the base tear-down.
        m_code = CodeDemarrage;
    }
    void TearDown() override
    {
        CodeDemarrage = m_code;
        CalculTest::TearDown();
    }

private:
    int32_t m_code = 0;
};

TEST_F(SphereMondaineTable, CuspsStepByThirtyDegreesAndSevenYearsEachBackwardsFromTheAscendant)
{
    CalculerNatal();
    const auto entrees = Symboliques::CalculerTableSphereMondaine();
    int cuspes = 0;
    for (size_t i = 0; i < entrees.size(); ++i) {
        const auto& e = entrees[i];
        SCOPED_TRACE(testing::Message() << "entry " << i << ", code " << e.code << " at " << e.position);
        if (i > 0) { EXPECT_LE(entrees[i - 1].position, e.position); }
        EXPECT_GE(e.position, 0.0);
        EXPECT_LT(e.position, 360.0);
        // One house of 30 degrees lasts seven years, counted back from 360: position 330 gives 7
        // years, 180 gives 42 and 0 gives 84.
        EXPECT_NEAR(e.jour - JourJulienSlot[0], (360 - e.position) / 30 * 7 * 365.24219647, 1e-6);
        // Codes -22 to -11 are the twelve cusps in house order: -22 is at 0, -16 at 180 and -11 at
        // 330 degrees.
        if (e.code >= -22 && e.code <= -11) {
            ++cuspes;
            EXPECT_NEAR(e.position, (e.code + 22) * 30.0, 1e-9);
            EXPECT_EQ(e.valeur, 0.0);
        }
    }
    EXPECT_EQ(cuspes, 12);
    // The twelfth-house cusp comes seven years after birth.
    const auto douze = std::find_if(entrees.begin(), entrees.end(), [](const auto& e) { return e.code == -11; });
    ASSERT_NE(douze, entrees.end());
    EXPECT_NEAR(douze->jour - JourJulienSlot[0], 7 * 365.24219647, 1e-6);
}

TEST_F(SphereMondaineTable, EachShownPointIsShiftedByEveryAspectBothWaysButConjunctionAndOpposition)
{
    CalculerNatal();
    const int16_t conjonction = OptInt2[17 + 1], opposition = OptInt2[17 + 7];
    OptInt2[17 + 1] = 80;   // the conjunction and the opposition are active
    OptInt2[17 + 7] = 80;
    const auto entrees = Symboliques::CalculerTableSphereMondaine();
    // The orbs are put back before the checks, since ASSERT_FALSE leaves the test at once when it
    // fails.
    OptInt2[17 + 1] = conjonction;
    OptInt2[17 + 7] = opposition;
    // A multiset keeps repeated angles, so an aspect listed twice for one point is caught by the
    // counts below.
    std::map<int16_t, std::multiset<double>> angles;
    for (const auto& e : entrees) {
        if (e.code < 0) continue;
        SCOPED_TRACE(testing::Message() << "point " << e.code << ", angle " << e.valeur);
        EXPECT_FALSE(e.code >= 19 && e.code <= 22) << "an angle is listed";
        // The listed position is the point's own plus the signed angle, wrapped: a point at 350
        // with an angle of 60 is listed at 50.
        EXPECT_NEAR(FC::Normaliser360(PositionMondainePoint[0][e.code] / kDeg + e.valeur), e.position, 1e-4);
        angles[e.code].insert(e.valeur);
    }
    ASSERT_FALSE(angles.empty());
    for (const auto& [point, a] : angles) {
        SCOPED_TRACE(testing::Message() << "point " << point);
        // Every point gets the same aspects; the conjunction and the opposition once, every other
        // aspect forwards and backwards.
        EXPECT_EQ(a, angles.begin()->second);
        EXPECT_EQ(a.count(0.0), 1u);
        EXPECT_EQ(a.count(180.0), 1u);
        // A shift of -180 would land on the same place as +180 and list the opposition twice.
        EXPECT_EQ(a.count(-180.0), 0u);
        for (double x : a)
            if (x != 0 && x != 180) { EXPECT_EQ(a.count(x), a.count(-x)) << x; }
    }
}

TEST_F(SphereMondaineTable, WithTheMidheavenAtAriesZeroAriesIsAtTheMidheavenAndLibraAtTheLowerHeaven)
{
    CalculerNatal();
    // The sidereal time is replaced after the chart is computed, so that the table starts from
    // this value.
    TempsSideralSlot[0] = 0;   // RAMC 0: 0 Aries culminates
    const auto entrees = Symboliques::CalculerTableSphereMondaine();
    const auto position = [&](int16_t code) {
        for (const auto& e : entrees)
            if (e.code == code) return e.position;
        // No listed position is negative, so a code that is absent fails the comparison.
        return -1.0;
    };
    EXPECT_NEAR(position(-34), 270.0, 1e-6);
    // Codes -34 and -28 are six signs apart, hence 180 degrees between the two positions here.
    EXPECT_NEAR(position(-28), 90.0, 1e-6);
}

TEST_F(SphereMondaineTable, OnlyStartCode253AddsTheSecondTable)
{
    CalculerNatal();
    GestionGrille::InstallerDestination(nullptr);
    CodeDemarrage = 0;
    Symboliques::AfficherTableSphereLocale();
    EXPECT_EQ(GestionGrille::Memoire().lignes.size(), 13u);
    CodeDemarrage = 253;
    // The number of rows depends on the active aspects, so it is taken from the calculation
    // instead of being written as a constant.
    const size_t attendues = Symboliques::CalculerTableSphereMondaine().size();
    Symboliques::AfficherTableSphereLocale();
    const TableauMemoire& t = GestionGrille::Memoire();
    // The second table adds its own heading at row 13, so its entries begin at row 14.
    ASSERT_EQ(t.lignes.size(), 13u + 1 + attendues);
    // The last row holds the greatest position.
    const auto dernier = Symboliques::CalculerTableSphereMondaine().back();
    EXPECT_EQ(t.Texte(t.lignes.size() - 1, 3), Vb::Format(dernier.position, QStringLiteral("#0.00")));
    EXPECT_FALSE(t.Texte(14, 0).isEmpty());
}

}  // namespace

}  // namespace essai_symboliques_statistiques
