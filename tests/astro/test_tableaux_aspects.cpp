// The aspect tables: the applying sign, the row of one aspect (order of the points, left/right,
// orb text), the table by aspect in rank order, the rows of a computed chart against an
// independent count, and the tables that must leave the chart and the aspect list unchanged.
#include "common/OptionsVides.h"
#include "astro/TableauxAspects.h"
#include "astro/CodesAspects.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "test_calcul_fixture.h"

#include <algorithm>
#include <cmath>

namespace essai_tableaux_aspects {

namespace {

constexpr double kRad = 0.017453292519943306;

// The aspect code works on global options, commands, slots and callbacks, so each test starts by
// resetting those it relies on.
class TableauxAspects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This runs first, because the settings that follow are written on top of the state it
        // leaves.
        essai::ViderEtInstallerOptions();
        // One character per point, 47 in all: points 0 to 9 are selected with '2' and the other 37
        // are off.
        OptStr[10] = QString(10, u'2') + QString(37, u'0');
        OptStr[11] = OptStr[10];
        OptInt2[70] = OptInt2[71] = OptInt2[72] = 100;
        // Orbs are in tenths of a degree, at 17 plus the aspect code: conjunction (1) and
        // opposition (7) 8 degrees, trine (5) and square (4) 6, sextile (3) 4.
        for (const auto& [code, orbe] : {std::pair{1, 80}, {7, 80}, {5, 60}, {4, 60}, {3, 40}})
            OptInt2[17 + code] = orbe;
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandeAuxiliaire = CommandeSecondaire = 0;
        CommandesNiveaux = {78, 345, 345, 345};
        SlotsAspects[0] = SlotsAspects[1] = 0;
        ModeAffichage = 1;
        CodeDemarrage = 0;
        FlagAbandon = false;
        ListeAspectsBloquee = false;
        SlotCourant = 0;
        for (int s = 0; s < kNombreSlots; ++s) {
            // With all longitudes at 0, any selected points a test does not move are in
            // conjunction with one another.
            LongitudePoint[s].fill(0);
            LongitudeTropicalePoint[s].fill(0);
            VitessePoint[s].fill(1.0f);
        }
        // The callbacks are emptied before the standard ones are installed; the other way round
        // would wipe out what was just installed. A test sets its own afterwards.
        ASP::ServicesVoisinsAspects = {};
        ASP::ServicesTableaux = {};
        ASP::InstallerServicesTableaux();
        ASP::InstallerServicesOptions();
        ASP::EffacerListeAspects();
        GestionGrille::InstallerDestination(nullptr);
        GestionGrille::DefinirColonnes(ASP::ColonnesAspectsParDefaut());
        GestionGrille::OuvrirTableau();
    }
    void TearDown() override
    {
        // Callbacks set by a test refer to its locals and must go before the next test runs.
        ASP::ServicesVoisinsAspects = {};
        ASP::ServicesTableaux = {};
        CodesColonnesTableau.clear();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    }
    static const TableauMemoire& Table() { return GestionGrille::Memoire(); }
};

}  // namespace

TEST(AspectAppliquant, SignOfTheDifferenceAndSpeeds)
{
    // The expected sign is that of d times the relative speed a - b. For d = 2, a = -1 and b = 0.5
    // the relative speed is -1.5, so the result is -1.
    struct Cas { double d, a, b; int16_t attendu; };
    const Cas cas[] = {
        {-2, 1, 0.5, -1}, {2, 1, 0.5, 1},      // both direct
        {2, -1, -0.5, -1}, {-2, -1, -0.5, 1},  // both retrograde
        {2, 1, -0.5, 1}, {-2, 1, -0.5, -1},    // signs differ
        {2, -1, 0.5, -1}, {-2, -1, 0.5, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.a << " " << c.b);
        EXPECT_EQ(ASP::EstAspectAppliquant(c.d, c.a, c.b), c.attendu);
    }
}

TEST_F(TableauxAspects, PointsOfOneSlotOrderedByTheSignOfTheValue)
{
    // Texte takes a place in this list, not a column code: place 3 holds code 4, the orb, and
    // place 5 holds code 6, the left or right text.
    GestionGrille::DefinirColonnes({1, 3, 2, 4, 5, 6});
    ASP::EcrireAspectGrille(4, 3, QStringLiteral("Vénus"), 5, QStringLiteral("Jupiter"), -3.5, -1, false);
    // Same points, positive value: within one slot this swaps them, so Jupiter comes first in the
    // second row and the left or right text changes with it.
    ASP::EcrireAspectGrille(4, 3, QStringLiteral("Vénus"), 5, QStringLiteral("Jupiter"), 3.5, 0, false);
    ASSERT_EQ(Table().lignes.size(), 2u);
    EXPECT_EQ(Table().Texte(0, 0), QStringLiteral("Vénus"));
    EXPECT_EQ(Table().Texte(0, 2), QStringLiteral("Jupiter"));
    EXPECT_EQ(Table().Texte(0, 5), ASP::GetTexteDextreSenestre(true, 2));
    EXPECT_EQ(Table().Texte(1, 0), QStringLiteral("Jupiter"));
    EXPECT_EQ(Table().Texte(1, 2), QStringLiteral("Vénus"));
    EXPECT_EQ(Table().Texte(1, 5), ASP::GetTexteDextreSenestre(false, 2));
    // The orb as a whole number, halves to even.
    EXPECT_EQ(Table().Texte(0, 3), QStringLiteral("4"));
    EXPECT_EQ(NbLignesTableau, 2);
    // Two slots: no swap.
    SlotsAspects[0] = 2;
    // The value is positive again, but the slots are now 2 and 0, so Venus stays first.
    ASP::EcrireAspectGrille(4, 3, QStringLiteral("Vénus"), 5, QStringLiteral("Jupiter"), 3.5, 0, false);
    EXPECT_EQ(Table().Texte(2, 0), QStringLiteral("Vénus"));
}

TEST_F(TableauxAspects, OrbTextByCommand)
{
    CommandeCourante = 30;
    EXPECT_EQ(ASP::TexteOrbeAspect(-2.5), MiseEnForme::FormatAngle(2.5, 31));
    CommandeCourante = 184;
    // Under this command the value is divided by 360 before it is written: 90 becomes 0.25.
    EXPECT_EQ(ASP::TexteOrbeAspect(90), MiseEnForme::FormatAngle(0.25, 31));
    EXPECT_EQ(ASP::ColonnesAspectsParDefaut(), (std::vector<int16_t>{1, 3, 2, 4}));
    CommandeCourante = 78;
    EXPECT_EQ(ASP::TexteOrbeAspect(2.5), QStringLiteral("2"));
    // With 2.5 giving 2 just above, 3.5 giving 4 shows rounding to even; rounding halves up would
    // have given 3 for the first.
    EXPECT_EQ(ASP::TexteOrbeAspect(3.5), QStringLiteral("4"));
    CodeDemarrage = 115;
    // Start code 115 brings back the angle format under command 78, where the same 2.5 was written
    // as 2.
    EXPECT_EQ(ASP::TexteOrbeAspect(2.5), MiseEnForme::FormatAngle(2.5, 31));
}

TEST_F(TableauxAspects, TableByAspectFollowsTheRanksAndLeavesOutTheLastThree)
{
    // Sun 0, Moon 119, Mercury 181, Venus 58: one opposition, two trines, three sextiles; the
    // antiscia have orbs but are never listed by this table.
    const double l[] = {0, 119, 181, 58};
    // The separations are 119 and 123 (trines), 179 (opposition), 58, 62 and 61 (sextiles), each
    // inside its orb.
    for (int p = 0; p < 4; ++p) LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = l[p] * kRad;
    // Points 4 to 9 are switched off, since they stand at 0 with the Sun and would add
    // conjunctions.
    OptStr[10] = QString(4, u'2') + QString(43, u'0');
    OptStr[11] = OptStr[10];
    OptInt2[17 + 33] = 20;
    OptInt2[17 + 34] = 20;
    std::vector<int16_t> codes;
    // The callback notes the code, then passes the row on to the standard writer; without that
    // call the table would hold no aspect rows to count.
    ASP::ServicesVoisinsAspects.EcrireAspectGrille = [&codes](const ASP::SortieAspect& s) {
        codes.push_back(s.code);
        ASP::EcrireAspectGrille(s.code, s.pointA, s.texteA, s.pointB, s.texteB, s.ecart, s.etat, s.dissocie);
    };
    ASP::AfficherTableauAspects(-1, -1);
    // The order is by rank of aspect, not by pair: opposition, trines, sextiles.
    EXPECT_EQ(codes, (std::vector<int16_t>{7, 5, 5, 3, 3, 3}));
    // The title row, then one row an aspect.
    EXPECT_EQ(Table().lignes.size(), 1u + codes.size());
}

TEST_F(TableauxAspects, RepeatedAspectsWorkOnACopyOfTheList)
{
    CommandesNiveaux = {78, 106, 345, 345};
    SaisiesNiveaux = {0, 2, 3, 3};
    CommandeSecondaire = 586;
    GestionGrille::DefinirColonnes({1, 2, 1, 73, 3, 2, 74});
    OptStr[12] = OptStr[20] = OptStr[10];
    for (int s = 0; s < kNombreSlots; ++s) LongitudePoint[s].fill(0.5 * s);
    // Venus and Mars in trine in the natal chart and again between the two charts.
    LongitudePoint[0][3] = 100 * kRad;
    // Points 3 and 4 are 120 degrees apart in slot 0. Across the slots, 100 to 221 gives 121 and
    // 220 to 340 gives 120, both within the 6 degrees of the trine.
    LongitudePoint[0][4] = 220 * kRad;
    LongitudePoint[2][3] = 340 * kRad;
    LongitudePoint[2][4] = 221 * kRad;
    ASP::CalculerAspectsTousThemes();
    ASSERT_GE(NbAspects, 2);
    std::vector<AspectTrouve> avant(ListeAspects.begin(), ListeAspects.begin() + NbAspects);
    // The list is left as the search found it: no entry consumed, no points swapped.
    for (int16_t i = 0; i < NbAspects; ++i) EXPECT_NE(ListeAspects[i].Etat, 9999);
    // A pair with the higher number first must still be in the list, which shows that the table
    // did not reorder the entries themselves.
    bool inverse = false;
    for (int16_t i = 0; i < NbAspects; ++i) inverse = inverse || ListeAspects[i].Point1 > ListeAspects[i].Point2;
    EXPECT_TRUE(inverse);
    EXPECT_GE(Table().lignes.size(), 2u);
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 0);
}

TEST_F(TableauxAspects, ClickedHouseIsLentToPoint23AndGivenBack)
{
    // The two longitudes differ, so giving one back in place of the other would be noticed.
    LongitudePoint[0][23] = 1.25;
    LongitudeTropicalePoint[0][23] = 1.5;
    NomsPoints[13 + 23] = QStringLiteral("Point");
    // The point orbs start at OptInt2[80], so 103 is that of point 23. It must read 15 while the
    // table is written and 77 again afterwards.
    OptInt2[103] = 77;
    OptInt2[6] = 15;
    // Stands for the item under the mouse: at 40 degrees, with a category whose orb is the 15 set
    // just above.
    ASP::ServicesTableaux.ItemSousSouris = [] {
        ASP::ServicesTableauxAspects::ItemPointe i;
        i.genre = 6;
        i.choisi = true;
        i.position = 40 * kRad;
        i.nom = QStringLiteral("Aldébaran");
        i.categorie = 0;
        return i;
    };
    // Half a degree from the item, which gives point 23 a conjunction to write.
    LongitudePoint[0][0] = 40.5 * kRad;
    OptStr[10][23] = u'2';
    // Stays at -1 if no row is written, so the check on 23 also proves that the callback ran.
    int16_t lu = -1;
    double longitude = 0;
    // This callback writes no row; it looks at the borrowed longitude and orb while they are in
    // place, since both are given back before the call returns.
    ASP::ServicesVoisinsAspects.EcrireAspectGrille = [&](const ASP::SortieAspect& s) {
        lu = s.pointA == 23 ? s.pointA : s.pointB;
        longitude = LongitudePoint[0][23];
        EXPECT_EQ(OptInt2[103], 15);   // the category's orb while the table is written
    };
    ASP::AfficherTableauAspectsPointe();
    EXPECT_EQ(lu, 23);
    EXPECT_NEAR(longitude, 40 * kRad, 1e-12);
    // Given back afterwards.
    EXPECT_DOUBLE_EQ(LongitudePoint[0][23], 1.25);
    EXPECT_DOUBLE_EQ(LongitudeTropicalePoint[0][23], 1.5);
    EXPECT_EQ(NomsPoints[13 + 23], QStringLiteral("Point"));
    EXPECT_EQ(OptInt2[103], 77);
}

TEST_F(TableauxAspects, AntisciaTableWithinTheCombinedOrb)
{
    NiveauCourant = 0;
    SlotsAspectsNiveaux[0][0] = SlotsAspectsNiveaux[0][1] = 0;
    OptStr[10] = QString(47, u'1');
    OptInt2[17 + 33] = 20;   // 2 degrees at 100 %
    for (int p = 0; p <= 46; ++p) OptInt2[80 + p] = 100;
    OptInt2[1] = 0;
    // Antiscion axis Cancer/Capricorn: 10 and 170 are antiscia; 10 and 173 are 3 degrees off.
    LongitudeTropicalePoint[0][0] = 10 * kRad;
    // The antiscion of 10 is 170, so 171 misses it by 1 degree and lies within the orb of 2, while
    // 173 misses it by 3.
    LongitudeTropicalePoint[0][1] = 171 * kRad;
    LongitudeTropicalePoint[0][2] = 173 * kRad;
    // The other points lie between 301 and 318 degrees, where no pair adds up to nearly 180 or
    // 540, so they form no antiscion.
    for (int p = 3; p <= 46; ++p) LongitudeTropicalePoint[0][p] = (300 + p * 0.37) * kRad;
    GestionGrille::DefinirColonnes({1, 3, 2, 4});
    ASP::CalculerAspectsSelection(false, 0);
    int trouves = 0;
    // Place 3 is the orb column, and the pair 10 and 171 is expected there as 1.
    for (size_t i = 0; i < Table().lignes.size(); ++i) trouves += Table().Texte(i, 3) == QStringLiteral("1");
    EXPECT_GE(trouves, 1);
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{1, 3, 2, 4}));   // layout put back
}

// The rows of a computed chart: one row per pair within the classic orbs, with the orb shown.
using test_calcul::CalculTest;

TEST_F(CalculTest, AspectTableOfTheUlmChart)
{
    CalculerNatal();
    // The options are cleared after the chart is computed, so its calculation keeps its own
    // options and the table sees just the orbs set next.
    OptInt2.fill(0);
    for (const auto& [code, orbe] : {std::pair{1, 80}, {7, 80}, {5, 60}, {4, 60}, {3, 40}}) OptInt2[17 + code] = orbe;
    OptInt2[70] = 100;
    OptStr[10] = QString(10, u'2') + QString(37, u'0');
    OptStr[11] = OptStr[10];
    ModeAffichage = 1;
    SlotsAspects[0] = SlotsAspects[1] = 0;
    ASP::ServicesVoisinsAspects = {};
    ASP::ServicesTableaux = {};
    ASP::InstallerServicesTableaux();
    ASP::InstallerServicesOptions();
    ASP::EffacerListeAspects();
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::DefinirColonnes({1, 3, 2, 4, 5});
    GestionGrille::OuvrirTableau();
    ASP::AfficherTableauAspects(-1, 0);

    // Independent: the pairs of the Sun..Pluto within the orbs, their deviations rounded.
    const struct { double angle, orbe; } aspects[] = {{0, 8}, {180, 8}, {120, 6}, {90, 6}, {60, 4}};
    // The ranges do not overlap (0-8, 56-64, 84-96, 114-126, 172-180), so a pair counts for at
    // most one aspect.
    std::vector<int> attendus;
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b) {
            double d = std::fmod(std::abs(LongitudePoint[0][a] - LongitudePoint[0][b]) / kRad, 360.0);
            // Takes the shorter way round: 350 degrees becomes 10.
            if (d > 180) d = 360 - d;
            for (const auto& x : aspects)
                if (std::abs(d - x.angle) < x.orbe) {
                    // The value compared is the separation of the pair, not its distance from the
                    // exact aspect: longitudes 10 and 131 give 121.
                    const double v = std::abs(FC::Normaliser180((LongitudePoint[0][a] - LongitudePoint[0][b]) / kRad));
                    attendus.push_back(static_cast<int>(std::nearbyint(v)));
                }
        }
    std::vector<int> lus;
    // Row 0 is the title, so reading starts at row 1.
    for (size_t i = 1; i < GestionGrille::Memoire().lignes.size(); ++i)
        lus.push_back(GestionGrille::Memoire().Texte(i, 3).toInt());
    // The table goes by aspect and the loops above by pair, so both lists are sorted before they
    // are compared.
    std::sort(attendus.begin(), attendus.end());
    std::sort(lus.begin(), lus.end());
    // Keeps the comparison from passing on two empty or very short lists.
    EXPECT_GT(attendus.size(), 5u);
    EXPECT_EQ(lus, attendus);
    // This test runs on the other fixture, so it clears the callbacks and column codes itself.
    ASP::ServicesVoisinsAspects = {};
    CodesColonnesTableau.clear();
}

}  // namespace essai_tableaux_aspects
