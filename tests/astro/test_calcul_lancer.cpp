// The chart command as a whole: the levels computed by LancerCalcul in their order, the slots
// prepared for a command, and the small questions about chart commands and windows.
#include "test_calcul_fixture.h"

#include "astro/Aspects.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"

namespace essai_calcul_lancer {

using namespace test_calcul;

namespace {

// The chart of 1879 through the whole command: the natal level only.
TEST_F(CalculTest, NatalChartThroughTheCommand)
{
    CommandesNiveaux = {78, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 3, 3};
    for (int s = 0; s < 4; ++s) LongitudePoint[s].fill(0);
    JourJulienSlot[2] = kJourUlm + 1000;
    ASTHEME::LancerCalcul();
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][20], 90 + 11 + 38 / 60.0), 0, 1.0);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][19], 330 + 12 + 50 / 60.0), 0, 1.0);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][1], 240 + 14 + 31 / 60.0), 0, 1.0);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    // Nothing else was asked: slot 2 was neither prepared nor computed.
    EXPECT_EQ(JourJulienSlot[2], kJourUlm + 1000);
    EXPECT_FALSE(ThemeCalculeSlot[2]);
    EXPECT_EQ(SlotCourant, 0);
    EXPECT_EQ(CommandeCarte, 78);
}

// Transits on a second level: slot 2 takes the entered data of slot 1 and is computed after the
// natal chart; the command and the natal chart are left as they were.
TEST_F(CalculTest, TransitLevelPreparedAndComputed)
{
    CommandeCarte = CommandeCourante = CommandePrecedente = 74;
    CommandeBaseFenetre = 78;
    CommandesNiveaux = {78, 345, 74, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    NombreNiveauxFenetre = 2;
    JourJulienSlot[1] = kJourUlm + 20;
    JourJulienSlot[2] = kJourUlm - 500;
    ASTHEME::LancerCalcul();
    EXPECT_EQ(CommandeCarte, 74);
    EXPECT_EQ(JourJulienSlot[2], kJourUlm + 20);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    EXPECT_TRUE(ThemeCalculeSlot[2]);
    const double luneTransit = LongitudeTropicalePoint[2][1];
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][1], 240 + 14 + 31 / 60.0), 0, 1.0);
    // The Moon of slot 2 is the Moon of slot 1's date, computed on its own.
    SlotCourant = 1;
    ASTHEME::CalculerTheme(JourJulienSlot[1], 0);
    EXPECT_NEAR(EcartMinutes(luneTransit, Degres(LongitudeTropicalePoint[1][1])), 0, 1e-3);
    EXPECT_FALSE(SlotsDejaPrepares);
}

// A return for a target date is placed a whole number of cycles after the natal date:
// nint((t - natal) / P + 0.05), the even integer for a half.
TEST_F(CalculTest, ReturnPlacedOnWholeCycles)
{
    CommandeCarte = 83;
    const double P = ASTHEME::GetPeriodeRevolution();
    ASSERT_GT(P, 300);
    struct Cas { double cycles; int attendu; };
    const Cas cas[] = {{0.96, 1}, {1.44, 1}, {1.46, 2}, {3.44, 3}, {-0.3, 0}};
    for (const Cas& c : cas) {
        JourJulienSlot[1] = kJourUlm + c.cycles * P;
        SourceLieuSlot[2] = 3;
        ASTHEME::PreparerSlotsCommande();
        EXPECT_NEAR(JourJulienSlot[2], kJourUlm + c.attendu * P, 1e-6) << c.cycles;
        EXPECT_EQ(SourceLieuSlot[2], 3) << "the place source of the return slot is kept";
    }
}

// With the regressive option, a transit chart 10 days after the natal date is computed for 10
// days before it.
TEST_F(CalculTest, RegressiveTransitMirrorsTheDate)
{
    // The command state answers the backward option of a chart command with the check box.
    SphereLocale::Services sl;
    sl.EtatOptionRecherche = [](int16_t) { return RegressifCoche; };
    SphereLocale::InstallerServices(sl);
    CommandeCarte = 74;
    JourJulienSlot[1] = kJourUlm + 10;
    RegressifCoche = true;
    ASTHEME::PreparerSlotsCommande();
    RegressifCoche = false;
    EXPECT_NEAR(JourJulienSlot[2], kJourUlm - 10, 1e-9);
    ASTHEME::PreparerSlotsCommande();
    EXPECT_NEAR(JourJulienSlot[2], kJourUlm + 10, 1e-9);
    SphereLocale::InstallerServices({});
}

// The mid-space mid-time chart of slots 0 and 1 without a file: means of date, place and offset;
// place texts kept when both slots have the same (compared in capitals).
TEST_F(CalculTest, MeanChartOfTwoSlots)
{
    CommandeCarte = 96;
    JourJulienSlot[0] = 100;
    JourJulienSlot[1] = 300;
    LongitudeLieuSlot[0] = 10;
    LongitudeLieuSlot[1] = -20;
    LatitudeLieuSlot[0] = 40;
    LatitudeLieuSlot[1] = 50;
    DecalageUTSlot[0] = 2;
    DecalageUTSlot[1] = 99;   // none
    VilleSlot[0] = "Ulm";
    VilleSlot[1] = "ULM";
    PaysSlot[0] = "A";
    PaysSlot[1] = "B";
    ASTHEME::PreparerSlotsCommande();
    EXPECT_EQ(JourJulienSlot[2], 200);
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[2], -5);
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[2], 45);
    EXPECT_FLOAT_EQ(DecalageUTSlot[2], 2);
    EXPECT_EQ(TypeDecalageSlot[2], 3);
    EXPECT_EQ(VilleSlot[2], "Ulm");
    EXPECT_EQ(PaysSlot[2], "");
    EXPECT_EQ(CompteurCartesLot, 2);
}

TEST(CommandesTheme, ChartCommandsAndCaptions)
{
    for (int c : {33, 78, 83, 406, 573, 523}) EXPECT_TRUE(ASTHEME::EstCommandeTheme(static_cast<int16_t>(c))) << c;
    for (int c : {0, 34, 79, 117, 254, 345, 574}) EXPECT_FALSE(ASTHEME::EstCommandeTheme(static_cast<int16_t>(c))) << c;

    QString legende = "Natal";
    ASTHEME::ServicesCalcul sv;
    sv.LireLegendeFenetre = [&] { return legende; };
    sv.EcrireLegendeFenetre = [&](const QString& t) { legende = t; };
    ASTHEME::InstallerServicesCalcul(sv);
    ASTHEME::AjouterLegendeFenetre("Placidus\r\nTropical");
    ASTHEME::AjouterLegendeFenetre("Placidus\r\nTropical");
    ASTHEME::AjouterLegendeFenetre("");
    EXPECT_EQ(legende, "Natal (Placidus Tropical)");
    ASTHEME::InstallerServicesCalcul({});
}

TEST(CommandesTheme, VisibleWheelsByLayout)
{
    struct Cas { int commande, precedente, type, remplis; bool un, deux, trois; };
    const Cas cas[] = {
        {81, 78, 5, 3, true, false, false},    // graphic cycle: one wheel only
        {78, 78, 9, 3, false, false, false},   // unknown layout
        {78, 78, 2, 3, true, false, false},
        {74, 74, 5, 2, true, true, false},
        {419, 419, 5, 3, false, true, true},
        {117, 117, 8, 2, true, false, true},   // composite: no second wheel, a third one
        {78, 78, 0, 1, true, false, false},
        {33, 33, 1, 1, false, true, false},
    };
    for (const Cas& c : cas) {
        CommandeCarte = static_cast<int16_t>(c.commande);
        CommandePrecedente = static_cast<int16_t>(c.precedente);
        TypeDispositionAffichee = static_cast<int16_t>(c.type);
        ASTHEME::ServicesCalcul sv;
        sv.NombreSlotsRemplis = [n = c.remplis] { return static_cast<int16_t>(n); };
        ASTHEME::InstallerServicesCalcul(sv);
        bool un = true, deux = true, trois = true;
        ASTHEME::GetRouesVisibles(un, deux, trois);
        EXPECT_EQ(un, c.un) << c.commande << " " << c.type;
        EXPECT_EQ(deux, c.deux) << c.commande << " " << c.type;
        EXPECT_EQ(trois, c.trois) << c.commande << " " << c.type;
    }
    ASTHEME::InstallerServicesCalcul({});
    TypeDispositionAffichee = 0;
    CommandeCarte = CommandePrecedente = 254;
}

}  // namespace

namespace {

// The natal level computes slot 3 too when the window carries a level-3 chart; with the option
// that waits for drawn levels nothing is computed.
TEST_F(CalculTest, NatalLevelWithLevelThree)
{
    bool niveau3 = true, dessines = false;
    ASTHEME::ServicesCalcul sv;
    sv.FenetreAvecNiveau3 = [&] { return niveau3; };
    sv.NiveauxDessines = [&] { return dessines; };
    int traces = 0;
    sv.PreparerTraceCarte = [&](int16_t) { ++traces; };
    ASTHEME::InstallerServicesCalcul(sv);
    JourJulienSlot[3] = kJourUlm + 100;
    EXPECT_EQ(ASTHEME::GetSlotNiveau3(), 3);
    ASTHEME::CalculerThemeNatal(0);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    EXPECT_TRUE(ThemeCalculeSlot[3]);
    EXPECT_EQ(JourJulienCalculSlot[3], kJourUlm + 100);
    EXPECT_EQ(SlotCourant, 0);
    EXPECT_EQ(traces, 2);

    niveau3 = false;
    EXPECT_EQ(ASTHEME::GetSlotNiveau3(), 0);
    OptInt[105] = 1;
    ThemeCalculeSlot = {};
    ASTHEME::CalculerThemeNatal(0);
    EXPECT_FALSE(ThemeCalculeSlot[0]);
    dessines = true;
    ASTHEME::CalculerThemeNatal(0);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    EXPECT_FALSE(ThemeCalculeSlot[3]);
    ASTHEME::InstallerServicesCalcul({});
}

}  // namespace

namespace {

// A date-search command computes the natal aspect list with the search flag off, on slots
// (0, 0), and leaves the point-level context and the slot rule as they were.
TEST_F(CalculTest, DateSearchCommandAsksForTheNatalAspects)
{
    SlotsAspects[0] = 2;
    SlotsAspects[1] = 1;
    RechercheDatesActive = true;
    ModePointsSelection = -1;
    RegleSlotsAspects = 2;
    SlotCourant = 0;
    ASTHEME::CalculerThemeCommande(98, 0);
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 0);
    EXPECT_FALSE(RechercheDatesActive);
    EXPECT_EQ(ModePointsSelection, -1);
    EXPECT_EQ(RegleSlotsAspects, 2);
    ModePointsSelection = 0;

    // Any other chart command leaves the aspect slots and the search flag alone.
    SlotsAspects[0] = 2;
    RechercheDatesActive = true;
    ASTHEME::CalculerThemeCommande(78, 0);
    EXPECT_EQ(SlotsAspects[0], 2);
    EXPECT_TRUE(RechercheDatesActive);
    RechercheDatesActive = false;
    SlotsAspects[0] = 0;
}

}  // namespace

}  // namespace essai_calcul_lancer
