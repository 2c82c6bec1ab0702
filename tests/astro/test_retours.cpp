// Date engines of the derived charts: Sun and Moon searches against published instants of
// equinoxes, solstices and lunar phases; cycle lengths; mirrored dates; time stepping.

#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "test_positions_fixture.h"

#include <cmath>
#include <vector>

namespace essai_retours {

using namespace test_positions;

namespace {

constexpr double kAnnee = 365.24219647;
constexpr double kMinute = 1.0 / 1440;

// Day number of a UT calendar moment (Gregorian).
double Jour(int annee, int mois, int jour, int heure, int minute)
{
    return GestionDate::JourJ2000(0, static_cast<float>(jour), static_cast<float>(mois), static_cast<float>(annee))
           + (heure + minute / 60.0) / 24;
}

class Retours : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        for (int s = 0; s < 4; ++s) CalendrierSlot[s] = 0;
        SphereLocale::InstallerServices({});
        ASTHEME::InstallerServicesDerives({});
    }
    void TearDown() override
    {
        SphereLocale::InstallerServices({});
        ASTHEME::InstallerServicesDerives({});
        PositionsTest::TearDown();
    }
};

}  // namespace

// Equinoxes and solstices (published instants, UT) found as the dates at which the apparent Sun
// reaches 0, 90, 180 and 270 degrees, from a start a few days away, across a year end too. The
// series of the fixture are the low-accuracy solar theory (about 0.01 degree): 15 minutes.
TEST_F(Retours, SunSearchFindsTheSeasons)
{
    struct Cas {
        double degres;
        double attendu;
        double depart;
    };
    const Cas cas[] = {
        {0, Jour(2000, 3, 20, 7, 35), Jour(2000, 3, 14, 0, 0)},
        {90, Jour(2000, 6, 21, 1, 48), Jour(2000, 6, 25, 12, 0)},
        {180, Jour(2000, 9, 22, 17, 28), Jour(2000, 9, 18, 0, 0)},
        {270, Jour(2000, 12, 21, 13, 37), Jour(2001, 1, 2, 0, 0)},     // back across the year end
        {270, Jour(1999, 12, 22, 7, 44), Jour(1999, 12, 17, 0, 0)},
        {359.9999, Jour(2000, 3, 20, 7, 35), Jour(2000, 3, 26, 0, 0)}, // just before 0 Aries
    };
    SlotCourant = 2;
    for (const Cas& c : cas) {
        const double trouve = ASTHEME::ChercherDateSoleil(0, c.depart, c.degres * kDeg);
        EXPECT_NEAR(trouve, c.attendu, 15 * kMinute) << c.degres;
        EXPECT_EQ(JourJulienCalculSlot[2], trouve);
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), c.degres), 0, 0.1 / 3600) << c.degres;
    }
}

// At the solstices the right ascension is 90 and 270 degrees as the longitude is: the search by
// right ascension finds the same instants; at 45 degrees of right ascension it does not.
TEST_F(Retours, SunSearchByRightAscension)
{
    SlotCourant = 2;
    const double parLongitude = ASTHEME::ChercherDateSoleil(0, Jour(2000, 6, 10, 0, 0), 90 * kDeg);
    const double parAscension = ASTHEME::ChercherDateSoleil(1, Jour(2000, 6, 10, 0, 0), 90 * kDeg);
    EXPECT_NEAR(parAscension, parLongitude, 2 * kMinute);
    const double l45 = ASTHEME::ChercherDateSoleil(0, Jour(2000, 5, 1, 0, 0), 45 * kDeg);
    const double a45 = ASTHEME::ChercherDateSoleil(1, Jour(2000, 5, 1, 0, 0), 45 * kDeg);
    // The Sun reaches 45 degrees of right ascension days after 45 degrees of longitude.
    EXPECT_GT(a45 - l45, 1.0);
}

// A solar return for each of several birthdays: the return Sun equals the natal Sun within 0.1",
// near 0 Aries and across a year end too; the return falls within a day of whole tropical years.
TEST_F(Retours, SolarReturnMatchesTheNatalSun)
{
    const double naissances[] = {
        Jour(1950, 3, 20, 22, 10),   // Sun a few minutes of arc before 0 Aries
        Jour(1962, 12, 31, 23, 50),  // returns near the year end
        Jour(1987, 7, 4, 12, 0),
    };
    for (const double naissance : naissances) {
        SlotCourant = 0;
        Calculer(naissance, 0);
        const double natal = LongitudePoint[0][0];
        for (int annees : {1, 30, 52}) {
            SlotCourant = 2;
            JourJulienSlot[2] = naissance + annees * kAnnee - 3;
            ASTHEME::ChercherDateLongitudeSoleil(natal);
            EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), Degres(natal)), 0, 0.1 / 3600) << annees;
            EXPECT_NEAR(JourJulienSlot[2], naissance + annees * kAnnee, 1.0) << annees;
            EXPECT_EQ(JourJulienCalculSlot[2], JourJulienSlot[2]);
        }
    }
}

// A search whose Sun has no speed keeps its start date instead of running away.
TEST_F(Retours, SunWithoutSpeedKeepsTheDate)
{
    ElementsOsculateurs = {};
    ValeursElementsMoyens.fill(0);
    TauxElementsMoyens.fill(0);
    SlotCourant = 2;
    const double trouve = ASTHEME::ChercherDateSoleil(0, 1000.25, 1.0);
    EXPECT_TRUE(std::isfinite(trouve));
    EXPECT_NEAR(trouve, 1000.25, 400);
}

// Lunar phases of January 2000 (published instants, UT) as elongations of 0, 90, 180, 270 degrees.
TEST_F(Retours, MoonPhaseSearch)
{
    struct Cas {
        double angle;
        double attendu;
    };
    const Cas cas[] = {
        {0, Jour(2000, 1, 6, 18, 14)},
        {90, Jour(2000, 1, 14, 13, 34)},
        {180, Jour(2000, 1, 21, 4, 40)},
        {270, Jour(2000, 1, 28, 7, 57)},
    };
    SlotCourant = 2;
    for (const Cas& c : cas) {
        const double depuisProche = ASTHEME::ChercherDatePhaseLune(0, 0, c.attendu - 2, c.angle);
        EXPECT_NEAR(depuisProche, c.attendu, 5 * kMinute) << c.angle;
        // From the mean lunation of the phase, starting anywhere in the lunation.
        const double depuisMoyenne = ASTHEME::ChercherDatePhaseLune(0, 1, Jour(2000, 1, 8, 0, 0), c.angle);
        EXPECT_NEAR(depuisMoyenne, c.attendu, 5 * kMinute) << c.angle;
    }
}

// The mean lunation with its periodic terms lands close to the true phase.
TEST_F(Retours, MeanLunationDate)
{
    const struct {
        int16_t phase;
        double attendu;
    } cas[] = {
        {0, Jour(2000, 1, 6, 18, 14)},
        {1, Jour(2000, 1, 14, 13, 34)},
        {2, Jour(2000, 1, 21, 4, 40)},
        {3, Jour(2000, 1, 28, 7, 57)},
    };
    for (const auto& c : cas) {
        SlotCourant = 2;
        const double d = ASTHEME::ChercherDatePhaseLune(1, 1, Jour(2000, 1, 10, 0, 0), 90.0 * c.phase);
        EXPECT_NEAR(d, c.attendu, 5 * kMinute) << c.phase;
    }
}

// With the save switch on, the Sun and the Moon of the slot are as they were before the search.
TEST_F(Retours, MoonSearchKeepsTheRecordsWhenAsked)
{
    SlotCourant = 2;
    Calculer(0, 0);   // slot 0 only
    SlotCourant = 2;
    LongitudePoint[2][0] = 1.25;
    LongitudePoint[2][1] = 2.5;
    VitessePoint[2][1] = 0.2f;
    ASTHEME::ChercherDatePhaseLune(-1, 0, 5, 0);
    EXPECT_EQ(LongitudePoint[2][0], 1.25);
    EXPECT_EQ(LongitudePoint[2][1], 2.5);
    EXPECT_EQ(VitessePoint[2][1], 0.2f);
    ASTHEME::ChercherDatePhaseLune(0, 0, 5, 0);
    EXPECT_NE(LongitudePoint[2][1], 2.5);
}

TEST_F(Retours, CycleLengths)
{
    const struct {
        int16_t commande;
        double periode;
        int16_t nombre;
    } cas[] = {
        {48, 29.53059, 1}, {50, 29.53059, 1}, {118, 29.53059, 1}, {333, 29.53059, 1},
        {49, kAnnee, 1}, {115, kAnnee, 1}, {51, 27.3215816, 1},
        {83, kAnnee, 1}, {313, kAnnee, 1}, {497, kAnnee, 1},
        {86, 27.3215816, 1}, {456, 27.3215816, 1},
        {352, 29.53059 / 30, 30}, {399, 1, 1}, {452, 1, 1}, {494, 1, 1}, {78, 0, 1}, {74, 0, 1},
    };
    for (const auto& c : cas) {
        CommandeCarte = c.commande;
        EXPECT_DOUBLE_EQ(ASTHEME::GetPeriodeRevolution(), c.periode) << c.commande;
        EXPECT_EQ(ASTHEME::GetNombreRevolutions(), c.nombre) << c.commande;
    }
    CodeDemarrage = 139;
    CommandeCarte = 49;
    EXPECT_DOUBLE_EQ(ASTHEME::GetPeriodeRevolution(), kAnnee / 4);
}

TEST_F(Retours, MirroredDatesOnlyWhenBackwards)
{
    bool arriere = false;
    SphereLocale::Services services;
    services.EtatOptionRecherche = [&arriere](int16_t) { return arriere; };
    SphereLocale::InstallerServices(services);
    JourJulienSlot[0] = 100;
    CommandeCarte = 74;
    EXPECT_EQ(ASTHEME::InverserDateRecherche(110), 110);
    arriere = true;
    EXPECT_EQ(ASTHEME::InverserDateRecherche(110), 90);
    for (int16_t c : {48, 83, 86, 494, 596}) {
        CommandeCarte = c;
        EXPECT_EQ(ASTHEME::InverserDateRecherche(110), 90) << c;
    }
    for (int16_t c : {71, 78, 80, 117}) {
        CommandeCarte = c;
        EXPECT_EQ(ASTHEME::InverserDateRecherche(110), 110) << c;
    }
}

// Stepping the shown chart: the slot and the unit each kind moves by.
TEST_F(Retours, SteppingByTheUnitOfTheKind)
{
    const struct {
        int16_t commande;
        int slot;
        double deplacement;   // for a step of 2
    } cas[] = {
        {74, 2, 2},
        {83, 2, 2 * kAnnee},
        {86, 2, 2 * 27.3215816},
        {48, 2, 2.2 * 29.53059},
        {71, 1, 2 * kAnnee},
        {319, 1, 2 * 27.3215816},
        {352, 2, 2 * 29.53059 / 30},
        {149, 2, 24 * 29.53059},
        {81, 1, 2},
        {78, 0, 2},
    };
    for (const auto& c : cas) {
        for (int s = 0; s < 4; ++s) JourJulienSlot[s] = 1000;
        CommandeCarte = c.commande;
        CommandeCourante = c.commande;
        float pas = 2;
        ASTHEME::AvancerDateTheme(0, pas);
        EXPECT_NEAR(JourJulienSlot[c.slot] - 1000, c.deplacement, 1e-9) << c.commande;
        for (int s = 0; s < 4; ++s) {
            if (s != c.slot) { EXPECT_EQ(JourJulienSlot[s], 1000) << c.commande << " slot " << s; }
        }
    }
}

// The progressed new moon always moves 1.1 lunations forward, or half a lunation back.
TEST_F(Retours, ProgressedNewMoonStepsAreFixed)
{
    double affiche = 0;
    ASTHEME::ServicesDerives services;
    services.AfficherPasAvanceTemps = [&affiche](double pas) { affiche = pas; };
    ASTHEME::InstallerServicesDerives(services);
    CommandeCarte = 69;
    for (float typed : {1.0f, 5.0f, 0.1f}) {
        JourJulienSlot[2] = 0;
        float pas = typed;
        ASTHEME::AvancerDateTheme(0, pas);
        EXPECT_FLOAT_EQ(pas, 1.1f);
        EXPECT_FLOAT_EQ(static_cast<float>(affiche), 1.1f);
        EXPECT_NEAR(JourJulienSlot[2], 1.1 * 29.53059, 1e-9);
    }
    JourJulienSlot[2] = 0;
    float pas = -3;
    ASTHEME::AvancerDateTheme(0, pas);
    EXPECT_FLOAT_EQ(pas, -0.5f);
    EXPECT_NEAR(JourJulienSlot[2], -29.53059 / 2, 1e-9);
}

// The step typed in the palette, backwards for the step-back command and again when the chart
// runs backwards; the month index follows the ingress charts; the run then keeps the dates.
TEST_F(Retours, SteppingReadsThePalette)
{
    ASTHEME::ServicesDerives services;
    services.GetPasAvanceTemps = [] { return 3.0; };
    ASTHEME::InstallerServicesDerives(services);
    CommandeCarte = 49;
    IndexRevolution = 5;
    JourJulienSlot[2] = 0;
    CommandeCourante = 174;
    NombreNiveauxFenetre = 2;
    float pas = 0;
    ASTHEME::AvancerDateTheme(1, pas);
    EXPECT_FLOAT_EQ(pas, -3);
    EXPECT_EQ(IndexRevolution, 2);
    EXPECT_NEAR(JourJulienSlot[2], -3 * kAnnee / 12, 1e-9);
    EXPECT_EQ(CommandeCourante, 59);
    NombreNiveauxFenetre = 1;
}

// The true-Sun progressed date: with slot 1 on the birthday at the birth hour, the natal moment
// plus the years, plus the equation-of-time terms (a fraction of a day).
TEST_F(Retours, TrueSunProgressionOnTheBirthday)
{
    const double naissance = Jour(1970, 5, 17, 9, 30);
    JourJulienSlot[0] = naissance;
    JourJulienSlot[1] = Jour(2000, 5, 17, 9, 30);
    const double d = ASTHEME::CalculerDateProgresseeSoleilVrai();
    EXPECT_NEAR(d, naissance + 30, 0.01);
    // Slot 2 holds the day-for-a-year date.
    EXPECT_NEAR(JourJulienSlot[2], naissance + (JourJulienSlot[1] - naissance) / kAnnee, 1e-9);
    // One day after the birthday moves the date by 3.9425 minutes.
    JourJulienSlot[1] += 1;
    EXPECT_NEAR(ASTHEME::CalculerDateProgresseeSoleilVrai() - d, 3.9425 / 1440, 1e-4);
    // The day before the birthday counts from the year before.
    JourJulienSlot[1] -= 2;
    EXPECT_NEAR(ASTHEME::CalculerDateProgresseeSoleilVrai(), naissance + 29 + 365 * 3.9425 / 1440, 0.01);
}

// A step of the conception chart moves the conception guess a lunation and lets the first
// positions choose the Ascendant's side (rule 2) for that step only: the user's own rule of the
// conception Ascendant is back in the options afterwards, whatever it was. The tools palette is
// refreshed after each step, once the stepped chart is computed.
TEST_F(Retours, ConceptionStepGivesBackTheAscendantRule)
{
    std::vector<int16_t> reglesVues;
    ASTHEME::ServicesDerives services;
    services.CalculerConception = [&reglesVues] { reglesVues.push_back(OptInt[60]); };
    ASTHEME::InstallerServicesDerives(services);
    std::vector<double> palette;
    ASTHEME::ServicesCalcul calcul;
    calcul.AfficherPaletteOutils = [&palette] { palette.push_back(JourJulienCalculSlot[2]); };
    ASTHEME::InstallerServicesCalcul(calcul);
    CommandeCarte = 376;
    CommandeCourante = 376;
    NombreNiveauxFenetre = 1;
    SlotCourant = 2;
    for (int16_t regle : {int16_t(0), int16_t(1)}) {
        OptInt[60] = regle;
        JourJulienSlot[2] = 1000;
        float pas = 1;
        ASTHEME::AvancerDateTheme(0, pas);
        EXPECT_NEAR(JourJulienSlot[2] - 1000, 29.53059, 1e-9);
        EXPECT_EQ(OptInt[60], regle);
    }
    EXPECT_EQ(reglesVues, (std::vector<int16_t>{2, 2}));
    EXPECT_EQ(palette, (std::vector<double>{1000 + 29.53059, 1000 + 29.53059}));
    ASTHEME::InstallerServicesCalcul({});
}

}  // namespace essai_retours
