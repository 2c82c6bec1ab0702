// The aspect codes and the aspect search: candidates, orbs, the aspect list, parallels, the
// applying state, the key file, and a natal chart against an independent count.
#include "common/OptionsVides.h"
#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_aspects {

namespace {

// Radians per degree: the position tables and the search work in radians, while the tests state
// their angles in degrees.
constexpr double kDeg = 0.017453292519943306;

// The search reads its settings from global tables, so the fixture puts each one it relies on into
// a known state before a test; otherwise results would depend on which test ran before.
class Aspects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, because the lines below write single entries into the option tables that
        // this call sets up.
        essai::ViderEtInstallerOptions();
        OptStr[10] = QString(47, u'2');   // every natal point shown
        OptStr[11] = QString(47, u'2');
        OptInt2[70] = 100;                // natal coefficient 100 %
        OptInt2[71] = 100;
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandeAuxiliaire = CommandeSecondaire = 0;
        CommandesNiveaux = {345, 345, 345, 345};
        SlotsAspects[0] = SlotsAspects[1] = 0;
        ModeAffichage = 1;
        RechercheDatesActive = ForcerSlotNatal = false;
        ListeAspectsBloquee = ValeurExactitudeAspects = false;
        RegleSlotsAspects = 0;
        CodeDemarrage = 0;
        LigneCommande.clear();
        SlotCourant = 0;
        for (int s = 0; s < kNombreSlots; ++s) {
            LongitudePoint[s].fill(0);
            LatitudePoint[s].fill(0);
            // A speed without value leaves the applying state undetermined, so an aspect is listed
            // with Etat 1 unless a test gives both points a speed.
            VitessePoint[s].fill(static_cast<float>(kSansValeur));
            PositionMondainePoint[s].fill(0);
            ObliquiteSlot[s] = 0;
        }
        // Drops callbacks left by an earlier test, which may hold references to local variables of
        // that test that no longer exist.
        ASP::ServicesVoisinsAspects = {};
        // The list must be unblocked before the next call, since a blocked list is not erased.
        ListeAspectsBloquee = false;
        ASP::EffacerListeAspects();
    }
    void TearDown() override { FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0); }

    static void Orbe(int16_t code, double degres) {
        // Orbs are kept in tenths of a degree at index 17 + code: 8 degrees for code 1 is stored
        // as 80 in OptInt2[18]. Rounding keeps a fraction such as 0.1 from being truncated.
        OptInt2[17 + code] = static_cast<int16_t>(std::lround(degres * 10));
    }
    // These codes and orbs must stay equal to those in kClassiques, or the comparisons with the
    // independent count no longer hold.
    static void ClassicOrbs()
    {
        Orbe(1, 8); Orbe(7, 8); Orbe(5, 6); Orbe(4, 6); Orbe(3, 4);
        Orbe(2, 2); Orbe(6, 2); Orbe(18, 2); Orbe(20, 2);
    }
    // Writes both longitudes into slot 0 and passes the same values to the search, so the tables
    // and the arguments agree. The result is the search's own answer, which is False in the list
    // modes even when an aspect is appended.
    static bool Paire(int16_t mode, double la, double lb, int16_t pa = 0, int16_t pb = 1)
    {
        LongitudePoint[0][pa] = la * kDeg;
        LongitudePoint[0][pb] = lb * kDeg;
        QString ta, tb;
        return ASP::ChercherAspect(mode, 0, pa, la * kDeg, ta, 0, pb, lb * kDeg, tb);
    }
};

TEST(CodesAspects, AngleToCode)
{
    OptReel.fill(0);
    // Angles over 180 are folded first: 210 becomes 150 (code 6) and 225 becomes 135 (code 20).
    // The match is narrow: 51.45 is taken for a seventh of the circle (51.43), while 51.3 gives 0.
    struct { float angle; int16_t code;
    } cas[] = {{210, 6},  {51.45f, 21}, {51.3f, 0},   {0, 1},       {30, 2},
               {135, 20}, {225, 20},    {102.9f, 22}, {154.3f, 23}, {100, 0}};
    for (const auto& c : cas) EXPECT_EQ(ASP::GetAspectAngle(c.angle), c.code) << c.angle;
    OptReel[73 + 3] = 51.3;   // programmable aspect 3 is code 28
    EXPECT_EQ(ASP::GetAspectAngle(51.3f), 28);
    OptReel.fill(0);
}

TEST(CodesAspects, OrdersGroupsSelections)
{
    int16_t code = 0;
    EXPECT_TRUE(ASP::GetAspectOrdre(0, code));
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(ASP::GetAspectOrdre(1, code));
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(ASP::GetAspectOrdre(36, code));
    EXPECT_EQ(code, 34);
    EXPECT_FALSE(ASP::GetAspectOrdre(37, code));
    // A rank past the end still writes to the output, here -17, so the code has a meaning only
    // when the answer is True.
    EXPECT_EQ(code, -17);
    EXPECT_TRUE(ASP::GetRangAspect(80));
    EXPECT_TRUE(ASP::GetRangAspect(24));
    EXPECT_FALSE(ASP::GetRangAspect(35));
    EXPECT_EQ(ASP::EstAspectAffichable(7, 11), -33);
    EXPECT_EQ(ASP::EstAspectAffichable(0, 11), 0);
    EXPECT_EQ(ASP::EstAspectAffichable(21, 14), 0);
    // Groups are negative numbers, which keeps them apart from the positive aspect codes. Code 31
    // gets -99, the value the options store also answers while no aspect services are installed.
    EXPECT_EQ(ASP::GetGroupeAspect(42), -35);
    EXPECT_EQ(ASP::GetGroupeAspect(31), -99);
    EXPECT_TRUE(ASP::EstAspectDansGroupe(-32, 48));
    EXPECT_FALSE(ASP::EstAspectDansGroupe(-31, 48));
    // Set by hand because this is a plain TEST, for which the fixture's SetUp does not run.
    CommandeCourante = 78;
    EXPECT_TRUE(ASP::EstAspectDansSelection(-1, 1));
    EXPECT_FALSE(ASP::EstAspectDansSelection(-3, 1));
    EXPECT_TRUE(ASP::EstAspectDansSelection(-4, 7));
    EXPECT_TRUE(ASP::EstAspectDansSelection(18, 18));
    // A positive selection is more than an equality test: 18 accepts code 5 as well as itself, but
    // refuses 4.
    EXPECT_TRUE(ASP::EstAspectDansSelection(18, 5));
    EXPECT_FALSE(ASP::EstAspectDansSelection(18, 4));
    OptInt2.fill(0);
    EXPECT_EQ(ASP::GetCleFamilleAspect(2), QStringLiteral("+++"));
    // This one option turns the family key from "+++" to "---"; the other entries are still zero.
    OptInt2[149] = 1;
    EXPECT_EQ(ASP::GetCleFamilleAspect(2), QStringLiteral("---"));
    OptInt2.fill(0);
    EXPECT_FALSE(ASP::GetAspectSignes(0, 1, 1));
    EXPECT_TRUE(ASP::GetAspectSignes(0, 2, 1));
    EXPECT_FALSE(ASP::GetAspectSignes(8, 10, 1));
    EXPECT_TRUE(ASP::GetAspectSignes(8, 19, 1));
}

TEST_F(Aspects, ActiveAspectStrings)
{
    OptStr[40] = QStringLiteral(" 01 04 31");
    // With 1 as first argument the parallel, code 31, is left out; with 3 it is kept.
    EXPECT_EQ(ASP::GetChaineAspectsActifs(1, false, 40, QStringLiteral(",")), QStringLiteral("01,04,"));
    EXPECT_EQ(ASP::GetChaineAspectsActifs(3, false, 40, QStringLiteral(",")), QStringLiteral("01,04,31,"));
    // The call must leave the stored option as it was, leading blank included.
    EXPECT_EQ(OptStr[40], QStringLiteral(" 01 04 31"));
    // The options dialog writes each tag as the code followed by a blank.
    OptStr[40] = QStringLiteral("01 04 31 ");
    EXPECT_EQ(ASP::GetChaineAspectsActifs(3, false, 40, QStringLiteral(",")), QStringLiteral("01,04,31,"));
}

TEST_F(Aspects, ConjunctionWithinItsOrb)
{
    Orbe(1, 8);
    // The list modes append and hand nothing further on: they answer False.
    EXPECT_FALSE(Paire(-21, 100.3, 100.0));
    ASSERT_EQ(NbAspects, 1);
    EXPECT_EQ(ListeAspects[0].Code, 1);
    // Valeur is the first longitude minus the second, in degrees: 100.3 - 100.0.
    EXPECT_NEAR(ListeAspects[0].Valeur, 0.3, 1e-4);
    // 8.5 degrees apart exceeds the orb of 8, so the count stays at 1.
    EXPECT_FALSE(Paire(-21, 108.5, 100.0));
    EXPECT_EQ(NbAspects, 1);
    EXPECT_TRUE(Paire(1, 100.3, 100.0));   // conjunctions only: found
    EXPECT_EQ(AspectCourant, 1);
}

TEST_F(Aspects, SemiSquareOnlyWhenOtherOrbsAreZero)
{
    Orbe(18, 2);
    Paire(-21, 45.5, 0.0);
    ASSERT_EQ(NbAspects, 1);
    EXPECT_EQ(ListeAspects[0].Code, 18);
    // Valeur keeps the whole separation, 45.5, and not the 0.5 degree by which it misses the exact
    // angle.
    EXPECT_NEAR(ListeAspects[0].Valeur, 45.5, 1e-4);
    EXPECT_TRUE(Paire(18, 45.5, 0.0));
    EXPECT_EQ(AspectCourant, 18);
}

TEST_F(Aspects, StoppingModeAndOverlappingFamilies)
{
    ClassicOrbs();
    Orbe(10, 5);   // a decile orb wide enough to meet the semi-square
    EXPECT_TRUE(Paire(4, 90.0, 0.0));
    EXPECT_EQ(AspectCourant, 4);
    ASSERT_EQ(NbAspects, 1);   // both points are natal: the aspect is kept
    EXPECT_EQ(ListeAspects[0].Code, 4);
    // Mode 5 looks for code 5 alone: 90 is 30 degrees short of the trine, and the square that does
    // fit is not considered.
    EXPECT_FALSE(Paire(5, 90.0, 0.0));   // trines only
}

TEST_F(Aspects, EveryFamilyIsTriedInTheListMode)
{
    Orbe(18, 5);
    Orbe(14, 5);   // nonile at 40 and semi-square at 45 overlap at 42.5
    Paire(-21, 42.5, 0.0);
    ASSERT_EQ(NbAspects, 2);
    // Both angles are 2.5 degrees away, so closeness does not decide the order; the entries follow
    // the order in which the search tries the families, not their codes.
    EXPECT_EQ(ListeAspects[0].Code, 18);
    EXPECT_EQ(ListeAspects[1].Code, 14);
}

TEST_F(Aspects, ListHoldsAtMost250)
{
    Orbe(1, 8);
    // Starts one short of the limit, so the next aspect takes the last place and the one after it
    // is refused.
    NbAspects = 249;
    Paire(-21, 10, 10.5);
    EXPECT_EQ(NbAspects, 250);
    Paire(-21, 10, 10.5);
    EXPECT_EQ(NbAspects, 250);
    // The slot just past the limit must stay untouched; a write there would show that the limit is
    // checked too late.
    EXPECT_EQ(ListeAspects[250].Code, 0);
}

TEST_F(Aspects, ListLookupSeesAllEntries)
{
    // An aspect at entry 230 of a full list is found (the list keeps 250 entries).
    for (int i = 0; i < 250; ++i) ListeAspects[i] = AspectTrouve{10, 0, 11, 0, 4, 0, 90, 0};
    // Stored as 6 then 5 but looked up as 5 then 6: the lookup must accept a pair either way
    // round.
    ListeAspects[230] = AspectTrouve{6, 0, 5, 0, 5, 0, 120, 0};
    NbAspects = 250;
    const TypTexteCouleur t = ASP::ChercherAspectListe(5, 6);
    // Set only after the lookup, so that the lookup has to find the code in the list and cannot
    // profit from this value.
    AspectCourant = 5;
    int16_t flags = 8;
    const TypTexteCouleur attendu = GestionOptions::TexteAspect(flags);
    EXPECT_EQ(t.Texte, attendu.Texte);
    // "." is the answer for no aspect; without this check the comparison above could pass on two
    // dots.
    EXPECT_NE(t.Texte, QStringLiteral("."));
    EXPECT_EQ(ASP::ChercherAspectListe(7, 8).Texte, QStringLiteral("."));
    ListeAspectsBloquee = true;
    EXPECT_EQ(ASP::ChercherAspectListe(5, 6).Texte, QStringLiteral("."));
}

TEST_F(Aspects, BlockedListIsNeitherErasedNorAppended)
{
    Orbe(1, 8);
    Paire(-21, 10, 11);
    ASSERT_EQ(NbAspects, 1);
    ListeAspectsBloquee = true;
    ASP::EffacerListeAspects();
    EXPECT_EQ(NbAspects, 1);
    // One degree apart is well within the orb of 8, so only the block keeps this pair out.
    Paire(-21, 20, 21);
    EXPECT_EQ(NbAspects, 1);
}

TEST_F(Aspects, ParallelsAndContraParallels)
{
    CommandeAuxiliaire = 184;
    Orbe(31, 1);
    Orbe(32, 1);
    // The conversion below is handed no obliquity, so it is set before any point is placed.
    ObliquiteSlot[0] = 23.4392911 * kDeg;
    // Ecliptic places of given declinations (right ascensions 30 and 200 degrees).
    auto placer = [](int16_t p, double declinaison, double ascension) {
        double b = 0, l = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, declinaison * kDeg, ascension * kDeg, b, l);
        LatitudePoint[0][p] = b;
        LongitudeTropicalePoint[0][p] = l;
    };
    placer(0, 20, 30);
    placer(1, 19.5, 200);
    QString ta, tb;
    // Both longitudes are passed as 0, so the result has to come from the declinations of the
    // stored places.
    ASP::ChercherAspect(-21, 0, 0, 0, ta, 0, 1, 0, tb);
    ASSERT_EQ(NbAspects, 1);
    EXPECT_EQ(ListeAspects[0].Code, 31);
    // For parallels Valeur holds the declination difference times 360: 20 - 19.5 = 0.5 is stored
    // as 180.
    EXPECT_NEAR(ListeAspects[0].Valeur / 360, 0.5, 1e-4);
    EXPECT_EQ(ListeAspects[0].Etat, 1);

    ASP::EffacerListeAspects();
    placer(1, -19.5, 200);
    ASP::ChercherAspect(-21, 0, 0, 0, ta, 0, 1, 0, tb);
    ASSERT_EQ(NbAspects, 1);
    // Declinations of 20 and -19.5 lie on opposite sides of the equator but differ by only 0.5 in
    // size, hence the contra-parallel.
    EXPECT_EQ(ListeAspects[0].Code, 32);
}

TEST_F(Aspects, ApplyingAndSeparating)
{
    Orbe(4, 6);
    // The list is not erased between the cases, so n follows its length and n - 1 is the newest
    // entry.
    int n = 0;
    VitessePoint[0][0] = static_cast<float>(1 * kDeg);
    VitessePoint[0][1] = 0;
    // Point 0 at 10 moves towards point 1 at 95: the square (85 apart) is separating.
    Paire(-21, 10, 95);
    ASSERT_EQ(NbAspects, ++n);
    EXPECT_EQ(ListeAspects[n - 1].Etat, 0);
    // With point 1 moving instead, the gap grows from 85 towards 90: the same square is now
    // applying, Etat -1.
    VitessePoint[0][0] = 0;
    VitessePoint[0][1] = static_cast<float>(1 * kDeg);
    Paire(-21, 10, 95);
    ASSERT_EQ(NbAspects, ++n);
    EXPECT_EQ(ListeAspects[n - 1].Etat, -1);
    // One missing speed is enough to leave the state undetermined, although point 0 still has a
    // speed.
    VitessePoint[0][1] = static_cast<float>(kSansValeur);
    Paire(-21, 10, 95);
    ASSERT_EQ(NbAspects, ++n);
    EXPECT_EQ(ListeAspects[n - 1].Etat, 1);
    // Applying orbs widen by OptInt2(147) percent, separating ones narrow.
    OptInt2[147] = 50;
    VitessePoint[0][0] = static_cast<float>(1 * kDeg);
    VitessePoint[0][1] = 0;
    Paire(-21, 10, 94);       // separating, 4 degrees off, orb 3
    EXPECT_EQ(NbAspects, n);
    VitessePoint[0][0] = 0;
    VitessePoint[0][1] = static_cast<float>(1 * kDeg);
    Paire(-21, 10, 92.5);     // applying, 7.5 degrees off, orb 9
    EXPECT_EQ(NbAspects, n + 1);
    // The separating pair added nothing and n was not advanced, so index n is the new entry.
    EXPECT_EQ(ListeAspects[n].Etat, -1);
}

TEST_F(Aspects, DissociateAspectsInTheBackgroundsColourAreDropped)
{
    Orbe(5, 8);
    OptInt2[2] = 1;
    ModeAffichage = 0;
    int traits = 0;
    // Counting the drawing calls separately from NbAspects shows whether an aspect was drawn,
    // listed or both.
    ASP::ServicesVoisinsAspects.DessinerLigneAspect = [&traits](const ASP::SortieAspect&) { ++traits; };
    // A trine from late Aries to early Virgo is dissociate: in the background's colour it is
    // neither drawn nor listed.
    OptCouleur[238] = OptCouleur[241] = 0xFFFFFF;
    // 152 - 28 = 124 is within the orb of the trine, but the points stand five signs apart instead
    // of four, which makes it dissociate.
    EXPECT_FALSE(Paire(-16, 28, 152));
    EXPECT_EQ(NbAspects, 0);
    EXPECT_EQ(traits, 0);
    // Under the false aspects their own coefficient weighs them instead.
    CodeDemarrage = 285;
    OptInt2[251] = 50;
    // 150 - 28 = 122 is 2 degrees off, still inside the orb of 8 halved to 4. The colours are
    // still equal, so here they no longer cause the drop.
    EXPECT_TRUE(Paire(-16, 28, 150));
    EXPECT_EQ(NbAspects, 1);
    CodeDemarrage = 0;
    OptInt2[251] = 100;
    // In a colour of its own it is drawn and listed, marked dissociate.
    OptCouleur[238] = 0x0000FF;
    EXPECT_TRUE(Paire(-16, 28, 152));
    ASSERT_EQ(NbAspects, 2);
    EXPECT_EQ(ListeAspects[1].Code, 5);
    EXPECT_EQ(ListeAspects[1].Dissocie, -1);
    // One line comes from the case under start code 285 and one from the call just above.
    EXPECT_EQ(traits, 2);
    // An associate trine (Aries with Leo) is kept whatever the colours.
    OptCouleur[238] = OptCouleur[241];
    EXPECT_TRUE(Paire(-16, 10, 130));
    EXPECT_EQ(ListeAspects[2].Dissocie, 0);
}

TEST_F(Aspects, AxisPairIsSkipped)
{
    Orbe(7, 8);
    EXPECT_FALSE(Paire(-16, 175, 0, 19, 21));   // MC and IC with the axis option off
    // The same angle, 5 degrees short of the opposition, with point 5 in place of 21: the refusal
    // above is due to the pair and not to the orb.
    EXPECT_TRUE(Paire(-16, 175, 0, 19, 5));
}

// An independent count of the aspects within the orbs, over a fixed chart.
struct AspectClassique {
    int16_t code;
    double angle, orbe;
};
const AspectClassique kClassiques[] = {{1, 0, 8},   {7, 180, 8}, {5, 120, 6},  {4, 90, 6}, {3, 60, 4},
                                       {2, 30, 2},  {6, 150, 2}, {18, 45, 2},  {20, 135, 2}};

// For a single chart j starts after i, so each pair counts once and no point meets itself: 45
// pairs for ten points. For two charts each point of a meets each point of b: 100 pairs.
int CompteIndependant(const std::vector<double>& a, const std::vector<double>& b, bool memeCarte)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = memeCarte ? i + 1 : 0; j < b.size(); ++j) {
            double d = std::fmod(std::abs(a[i] - b[j]), 360.0);
            // Folds the separation into 0 to 180: 327.96 and 25.25 differ by 302.71, which becomes
            // 57.29, a sextile within its orb of 4.
            if (d > 180) d = 360 - d;
            // There is no early exit, but the ranges in the table do not overlap, so a pair adds
            // one at most.
            for (const auto& c : kClassiques)
                if (std::abs(d - c.angle) < c.orbe) ++n;
        }
    return n;
}

// Geocentric longitudes of the Sun to Pluto at 2000 January 1, 12h TT (degrees).
const std::vector<double> kCarte = {280.37, 223.32, 271.89, 241.57, 327.96, 25.25, 40.40, 314.81, 303.19, 251.45};

TEST_F(Aspects, NatalChartAgainstIndependentCount)
{
    ClassicOrbs();
    // Shows the first ten points and hides the other 37, which all stand at longitude 0 and would
    // add conjunctions the independent count does not know.
    OptStr[10] = QString(10, u'2') + QString(37, u'0');
    for (size_t p = 0; p < kCarte.size(); ++p) LongitudePoint[0][p] = kCarte[p] * kDeg;
    int16_t mode = -21, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
    EXPECT_EQ(NbAspects, CompteIndependant(kCarte, kCarte, true));
    // Keeps the equality above from passing on an empty or nearly empty list.
    EXPECT_GT(NbAspects, 5);
    for (int i = 0; i < NbAspects; ++i) EXPECT_NE(ListeAspects[i].Point1, ListeAspects[i].Point2);
}

TEST_F(Aspects, TwoChartsAgainstIndependentCount)
{
    ClassicOrbs();
    CommandeCarte = CommandePrecedente = 106;
    // SetUp fills only coefficients 70 and 71; this one is set to 100 percent too, because the
    // independent count uses unscaled orbs.
    OptInt2[72] = 100;
    OptStr[10] = QString(10, u'2') + QString(37, u'0');
    OptStr[11] = QString(10, u'2') + QString(37, u'0');
    // The moving chart in slot 2 comes first and the natal chart in slot 0 second, the order also
    // used for the count below.
    SlotsAspects[0] = 2;
    SlotsAspects[1] = 0;
    std::vector<double> transits;
    for (size_t p = 0; p < kCarte.size(); ++p) {
        // A different shift for each point gives the second chart its own pattern; the first
        // becomes 280.37 + 97.3 = 377.67, brought back to 17.67.
        transits.push_back(std::fmod(kCarte[p] + 97.3 * (p + 1), 360.0));
        LongitudePoint[0][p] = kCarte[p] * kDeg;
        LongitudePoint[2][p] = transits.back() * kDeg;
    }
    int16_t mode = -21, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
    EXPECT_EQ(NbAspects, CompteIndependant(transits, kCarte, false));
}

TEST_F(Aspects, AspectKeyFile)
{
    QTemporaryDir dir;
    // The file name is appended directly to this folder, so the closing slash is needed.
    DossierDocuments = dir.path() + QStringLiteral("/");
    LigneCommande = QStringLiteral("/ASPKEY");
    // Gives points 0 to 3 known abbreviations, so the expected lines do not depend on the
    // program's own names.
    for (int p = 0; p < 4; ++p) AbrevsPoints[13 + p] = QStringLiteral("P%1").arg(p);
    OptStr[10] = QStringLiteral("2022") + QString(43, u'0');   // points 0, 2 and 3
    int16_t mode = -21, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
    QFile f(DossierDocuments + QStringLiteral("AspKey.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Point 1 is hidden, so P1 appears in no line. The three visible pairs each give one line
    // ending in 000, and the last pair has a second one ending in +++.
    EXPECT_EQ(lignes, QStringList({QStringLiteral("_P0 P2 000"), QStringLiteral("_P0 P3 000"),
                                   QStringLiteral("_P2 P3 000"), QStringLiteral("_P2 P3 +++")}));
    LigneCommande.clear();
}

}  // namespace

}  // namespace essai_aspects
