// Derived charts computed whole into their slot by the dispatcher: returns, lunations, ingresses,
// progressions, solar arc and primary directions, the composite and the charts left without sky.

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "test_positions_fixture.h"

#include <cmath>
#include <optional>

namespace essai_derives_themes {

using namespace test_positions;

namespace {

constexpr double kAnnee = 365.24219647;
constexpr double kMoisSideral = 27.3215816;
constexpr double kMinute = 1.0 / 1440;
constexpr double kSeconde = 1.0 / 3600;   // degrees

double Jour(int annee, int mois, int jour, int heure, int minute)
{
    return GestionDate::JourJ2000(0, static_cast<float>(jour), static_cast<float>(mois), static_cast<float>(annee))
           + (heure + minute / 60.0) / 24;
}

class ThemesDerives : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        ASTHEME::PreterTablePointsSupplementaires();
        ASTHEME::InstallerServicesCalcul({});
        ASTHEME::InstallerServicesPoints({});
        ASTHEME::InstallerServicesDerives({});
        SphereLocale::InstallerServices({});
        for (int16_t n = 24; n <= 46; ++n) {
            TablePointsSupplementaires[n - 24] = PointSupplementaire{};
            ASTHEME::ReinitialiserPointParDefaut(n);
        }
        OptSimple.fill(0);
        CommandesNiveaux = {78, 345, 345, 345};
        NombreNiveauxFenetre = 1;
        NiveauCalcul = 1;
        NiveauCourant = 0;
        TypeSaisieNiveau3 = 0;
        QuartLunaisonActif = false;
        SlotReferenceRevolution = 0;
        SlotsDejaPrepares = false;
        IndexRevolution = 0;
        for (int s = 0; s < 4; ++s) {
            CentreSlot[s] = 0;
            SansHeureSlot[s] = 0;
            CalendrierSlot[s] = 0;
            SystemeMaisonsSlot[s] = 0;
            SourceDonneesSlot[s] = 0;
            LongitudeLieuSlot[s] = 2.35f;
            LatitudeLieuSlot[s] = 48.85f;
        }
        m_messages.emplace();
        FC::donneesSlots = {&LongitudePoint[0][0], &LongitudeTropicalePoint[0][0], &LatitudePoint[0][0],
                            &DistancePoint[0][0], &VitessePoint[0][0], &EtatPointSlot[0][0], JourJulienSlot.data(),
                            &SlotCourant, &m_calculEnCours};
    }
    void TearDown() override
    {
        m_messages.reset();
        FC::donneesSlots = {};
        ASTHEME::InstallerServicesCalcul({});
        ASTHEME::InstallerServicesPoints({});
        SphereLocale::InstallerServices({});
        PositionsTest::TearDown();
    }

    // The natal chart of slot 0 at a date.
    static void Natal(double jour)
    {
        JourJulienSlot[0] = jour;
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(78, 0);
    }
    // Runs the dispatcher for a kind with slot 2 prepared at a date.
    static void Deriver(int16_t commande, double jour2)
    {
        CommandeCarte = CommandeCourante = CommandePrecedente = commande;
        JourJulienSlot[2] = jour2;
        SlotCourant = 2;
        ASTHEME::CalculerThemeDerive(0);
    }

    std::optional<Messages::Enregistreur> m_messages;
    bool m_calculEnCours = false;
};

}  // namespace

// Solar returns: the Sun of the return chart equals the natal Sun within 0.1", near 0 Aries and
// across a year end too; the chart is computed at the return moment (its Ascendant is that of
// the moment and the place).
TEST_F(ThemesDerives, SolarReturn)
{
    const double naissances[] = {Jour(1950, 3, 20, 22, 10), Jour(1962, 12, 31, 23, 50), Jour(1975, 1, 23, 16, 48)};
    for (const double naissance : naissances) {
        Natal(naissance);
        const double soleil = LongitudePoint[0][0];
        for (int n : {1, 25, 49}) {
            Deriver(83, naissance + n * kAnnee);
            EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), Degres(soleil)), 0, 0.1 * kSeconde) << n;
            EXPECT_NEAR(JourJulienSlot[2], naissance + n * kAnnee, 1.0);
            EXPECT_EQ(JourJulienCalculSlot[2], JourJulienSlot[2]);
            const double ramc = AutresCalAstronomie::TempsSideralLocal(JourJulienSlot[2], 2.35);
            const double asc = SphereLocale::CalculerAscendant(48.85 * kDeg, ramc);
            EXPECT_NEAR(EcartDegres(Degres(CuspesTropicalesSlot[2][12]), Degres(asc)), 0, 0.05) << n;
            EXPECT_EQ(SlotCourant, 2);
        }
    }
    EXPECT_TRUE(m_messages->textes.isEmpty());
}

// Lunar returns: the Moon of the return chart equals the natal Moon within 0.1".
TEST_F(ThemesDerives, LunarReturn)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    const double lune = LongitudePoint[0][1];
    for (int n : {1, 13, 300, 601}) {
        Deriver(86, naissance + n * kMoisSideral);
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][1]), Degres(lune)), 0, 0.1 * kSeconde) << n;
        EXPECT_NEAR(JourJulienSlot[2], naissance + n * kMoisSideral, 1.5) << n;
    }
}

// The secondary progression: the progressed date is the natal date plus one day for each year
// of age, and the progressed Sun is the Sun computed directly at that date.
TEST_F(ThemesDerives, SecondaryProgression)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    for (double age : {0.5, 30.25, 61.0}) {
        JourJulienSlot[1] = naissance + age * kAnnee;
        Deriver(71, 0);
        EXPECT_NEAR(JourJulienSlot[2], naissance + age, 1e-9) << age;
        const double progresse = LongitudePoint[2][0];
        SlotCourant = 3;
        JourJulienSlot[3] = naissance + age;
        double d = naissance + age;
        int16_t p = 0, m = 0;
        CANEW::CalculerPositions(d, p, m);
        EXPECT_NEAR(EcartDegres(Degres(progresse), Degres(LongitudePoint[3][0])), 0, 1e-6) << age;
        // About a degree a year.
        EXPECT_NEAR(EcartDegres(Degres(progresse), Degres(LongitudePoint[0][0])), age * 1.0, 0.05 * age + 0.02);
    }
}

// The solar arc chart: the arc is the progressed Sun less the natal Sun, and every point and
// cusp moved by it.
TEST_F(ThemesDerives, SolarArc)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    Deriver(407, naissance + 40 * kAnnee);
    SlotCourant = 3;
    double d = naissance + 40;
    int16_t p = 0, m = 0;
    CANEW::CalculerPositions(d, p, m);
    const double arc = FC::NormaliserDeuxPi(LongitudePoint[3][0] - LongitudePoint[0][0]);
    EXPECT_NEAR(ArcDirectionUranien, arc, 1e-9);
    for (int k : {0, 1, 2, 4, 5, 6, 12, 19, 20}) {
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][k]), Degres(LongitudePoint[0][k] + arc)), 0, 1e-7) << k;
    }
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(EcartDegres(Degres(CuspesSlot[2][k]), Degres(CuspesSlot[0][k] + arc)), 0, 1e-7) << k;
}

// Primary directions in the equator at one degree of right ascension a year.
TEST_F(ThemesDerives, PrimaryDirectionInTheEquator)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    OptInt[94] = -1;
    Deriver(80, naissance + 20 * kAnnee);
    const double e = ObliquiteSlot[0];
    const double l = LongitudeTropicalePoint[0][0];
    const double delta = std::asin(std::sin(e) * std::sin(l));
    const double alpha = std::atan2(std::cos(e) * std::sin(l), std::cos(l)) + 20 * kDeg;
    const double lambda = std::atan2(std::sin(alpha) * std::cos(e) + std::tan(delta) * std::sin(e), std::cos(alpha));
    EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[2][0]), Degres(lambda)), 0, 1e-6);
    // The directed slot keeps no sky of its own.
    EXPECT_EQ(TempsSideralSlot[2], 0);
    EXPECT_NEAR(ObliquiteSlot[2], 23.45 * kDeg, 1e-12);
}

// The composite chart: midpoints of the natal and the second chart, houses by the option, no sky.
TEST_F(ThemesDerives, CompositeChart)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    JourJulienSlot[1] = Jour(1980, 8, 2, 5, 0);
    LongitudeLieuSlot[1] = -3.7f;
    LatitudeLieuSlot[1] = 40.4f;
    OptInt[3] = 0;
    OptInt[1] = 0;
    CommandeCarte = CommandeCourante = CommandePrecedente = 117;
    SlotCourant = 1;
    ASTHEME::CalculerThemeDerive(0);
    for (int k : {0, 1, 4, 5, 6}) {
        const double a = Degres(LongitudePoint[0][k]);
        const double b = Degres(LongitudePoint[1][k]);
        double m = (a + b) / 2;
        if (std::fabs(a - b) > 180) m -= 180;
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][k]), m), 0, 1e-9) << k;
    }
    // Equal houses from the composite Ascendant.
    EXPECT_EQ(SystemeMaisonsSlot[2], 5);
    for (int k = 1; k < 12; ++k)
        EXPECT_NEAR(EcartDegres(Degres(CuspesTropicalesSlot[2][k]), Degres(CuspesTropicalesSlot[2][0]) + 30 * k), 0,
                    1e-6);
    EXPECT_EQ(TempsSideralSlot[2], 0);
}

// The natal chart kind leaves the derived slot without sky.
TEST_F(ThemesDerives, NatalKindResetsTheDerivedSlot)
{
    TempsSideralSlot[2] = 1.2;
    ObliquiteSlot[2] = 0.4;
    NutationSlot[2] = 0.001f;
    SystemeMaisonsSlot[2] = 7;
    Deriver(78, 0);
    EXPECT_EQ(TempsSideralSlot[2], 0);
    EXPECT_EQ(NutationSlot[2], 0);
    EXPECT_EQ(SystemeMaisonsSlot[2], 0);
    EXPECT_NEAR(ObliquiteSlot[2], 23.45 * kDeg, 1e-12);
}

// New moon chart: the new moon of the lunation that holds the date plus a tenth of a lunation,
// so a date just after a new moon gives that new moon (before the date) and a date near the end
// of a lunation the next one; full moon likewise. Published instants, UT.
TEST_F(ThemesDerives, LunationCharts)
{
    Natal(Jour(1975, 1, 23, 16, 48));
    const struct {
        int16_t commande;
        double date;
        double attendu;
    } cas[] = {
        {48, Jour(2000, 1, 7, 0, 0), Jour(2000, 1, 6, 18, 14)},
        {48, Jour(2000, 2, 3, 0, 0), Jour(2000, 2, 5, 13, 3)},
        {50, Jour(2000, 1, 7, 0, 0), Jour(2000, 1, 21, 4, 40)},
    };
    for (const auto& c : cas) {
        Deriver(c.commande, c.date);
        EXPECT_NEAR(JourJulienSlot[2], c.attendu, 5 * kMinute) << c.commande;
        const double elongation = Degres(FC::NormaliserDeuxPi(LongitudePoint[2][1] - LongitudePoint[2][0]));
        EXPECT_NEAR(EcartDegres(elongation, c.commande == 48 ? 0 : 180), 0, 1 * kSeconde);
    }
    // With the quarter switch the new moon chart is the first quarter.
    QuartLunaisonActif = true;
    Deriver(48, Jour(2000, 1, 7, 0, 0));
    EXPECT_NEAR(JourJulienSlot[2], Jour(2000, 1, 14, 13, 34), 5 * kMinute);
}

// Stepping a shown full moon chart or lunar return by one unit of its kind, forward or back, and
// computing it again gives the neighbouring full moon or return, as the step keys do. Reference
// instants (UT day numbers from 2000 January 1, 12h): tests/astro/references_pas_derives.mjs,
// astronomy-engine 2.1.19 (full moons: SearchMoonPhase(180); returns: the Moon's apparent
// longitude of date back at its natal value of 1975 January 23, 16:48 UT).
TEST_F(ThemesDerives, AStepOfTheShownChartGivesTheNeighbouringFullMoonOrReturn)
{
    Natal(Jour(1975, 1, 23, 16, 48));
    const struct {
        int16_t commande;
        double depart;               // the first chart's prepared date
        double attendus[4];          // the first chart, one step forward, two steps back
    } cas[] = {
        {50, 8785.0, {8790.24633, 8820.02164, 8790.24633, 8760.52353}},
        {86, 8784.0, {8785.83383, 8813.06479, 8785.83383, 8758.58435}},
    };
    for (const auto& c : cas) {
        Deriver(c.commande, c.depart);
        EXPECT_NEAR(JourJulienSlot[2], c.attendus[0], 2 * kMinute) << c.commande;
        const float pas[] = {1, -1, -1};
        for (int i = 0; i < 3; ++i) {
            float p = pas[i];
            ASTHEME::AvancerDateTheme(0, p);
            EXPECT_EQ(CommandeCourante, 44) << c.commande;
            // The stepped date is refined again by the chart's own search.
            SlotCourant = 2;
            ASTHEME::CalculerThemeDerive(0);
            EXPECT_NEAR(JourJulienSlot[2], c.attendus[i + 1], 2 * kMinute) << c.commande << " step " << i;
            EXPECT_EQ(JourJulienCalculSlot[2], JourJulienSlot[2]) << c.commande;
        }
    }
    EXPECT_TRUE(m_messages->textes.isEmpty());
}

// Solar ingress with the month index 13: stored back as 1, the Sun enters Taurus (published
// 2000 April 19, 18:40 UT); the tithi index 31 is stored back as 1 and aims at 12 degrees.
TEST_F(ThemesDerives, IngressAndTithiIndexes)
{
    Natal(Jour(1975, 1, 23, 16, 48));
    IndexRevolution = 13;
    Deriver(49, Jour(2000, 4, 12, 0, 0));
    EXPECT_EQ(IndexRevolution, 1);
    EXPECT_NEAR(JourJulienSlot[2], Jour(2000, 4, 19, 18, 40), 15 * kMinute);
    EXPECT_NEAR(Degres(LongitudePoint[2][0]), 30, 0.1 * kSeconde);

    IndexRevolution = 31;
    Deriver(352, Jour(2000, 1, 7, 0, 0));
    EXPECT_EQ(IndexRevolution, 1);
    const double elongation = Degres(FC::NormaliserDeuxPi(LongitudePoint[2][1] - LongitudePoint[2][0]));
    EXPECT_NEAR(elongation, 12, 1 * kSeconde);
}

// Profections and symbolic directions: a directed chart without sky whose house-system word
// follows the option.
TEST_F(ThemesDerives, DirectedChartsHouseWords)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    const struct {
        int16_t option;
        int16_t mot;
    } cas[] = {{0, -1}, {1, -3}, {2, 9}, {5, 0}};
    for (int16_t commande : {41, 89}) {
        OptSimple[9] = 1;
        for (const auto& c : cas) {
            OptInt[27] = c.option;
            Deriver(commande, naissance + 3 * kAnnee);
            EXPECT_EQ(SystemeMaisonsSlot[2], c.mot) << commande << " " << c.option;
            EXPECT_EQ(TempsSideralSlot[2], 0);
            const double arc = commande == 41 ? 90 : 3;
            EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][4]), Degres(LongitudePoint[0][4]) + arc), 0, 1e-6)
                << commande;
        }
    }
}

// The progressed solar return: the Sun of the chart stands where the progressed Sun of the
// date stands.
TEST_F(ThemesDerives, ProgressedSolarReturn)
{
    const double naissance = Jour(1975, 1, 23, 16, 48);
    Natal(naissance);
    Deriver(399, naissance + 20 * kAnnee + 100);
    const double attendu = naissance + (20 * kAnnee + 100) / kAnnee;
    EXPECT_NEAR(DateRSProgressee, attendu, 1.0);
    SlotCourant = 3;
    double d = DateRSProgressee;
    int16_t p = 0, m = 0;
    CANEW::CalculerPositions(d, p, m);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), Degres(LongitudePoint[3][0])), 0, 0.1 * kSeconde);
    // The transiting Sun meets the progressed one within the year around the date.
    EXPECT_NEAR(JourJulienSlot[2], naissance + 20 * kAnnee + 100, kAnnee / 2);
    EXPECT_EQ(JourJulienCalculSlot[2], JourJulienSlot[2]);
}

// The composite of two progressed charts: each chart progressed to the date (a day for a year
// from its own birth), then their midpoints; the transits on a composite keep the natal charts.
TEST_F(ThemesDerives, CompositeOfProgressedCharts)
{
    const double a = Jour(1975, 1, 23, 16, 48);
    const double b = Jour(1980, 8, 2, 5, 0);
    const double date = Jour(2020, 6, 1, 12, 0);
    auto soleil = [](double jour) {
        GardeSlotCourant garde(3);
        double d = jour;
        int16_t p = 0, m = 0;
        CANEW::CalculerPositions(d, p, m);
        return Degres(LongitudePoint[3][0]);
    };
    auto milieu = [](double x, double y) {
        double m = (x + y) / 2;
        if (std::fabs(x - y) > 180) m -= 180;
        return m;
    };
    const double attendu636 = milieu(soleil(a + (date - a) / kAnnee), soleil(b + (date - b) / kAnnee));
    const double attendu637 = milieu(soleil(a), soleil(b));

    for (int16_t commande : {636, 637}) {
        JourJulienSlot[0] = a;
        JourJulienSlot[1] = b;
        JourJulienSlot[3] = date;
        JourJulienCalculSlot[4] = date;
        OptInt[291] = 71;
        OptInt[3] = 1;
        CommandeCarte = CommandeCourante = CommandePrecedente = commande;
        SlotCourant = 2;
        ASTHEME::CalculerThemeDerive(0);
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), commande == 636 ? attendu636 : attendu637), 0, 1e-6)
            << commande;
        EXPECT_EQ(SystemeMaisonsSlot[2], -2);
        EXPECT_EQ(SlotCourant, 2);
        // The entered data of the two charts are kept.
        EXPECT_EQ(JourJulienSlot[0], a);
        EXPECT_EQ(JourJulienSlot[1], b);
    }
    // Transits on the composite: the level-3 chart at its own date.
    const double niveau3 = Degres(LongitudePoint[3][0]);
    EXPECT_NEAR(EcartDegres(niveau3, soleil(date)), 0, 1e-6);
    EXPECT_GT(std::fabs(EcartDegres(niveau3, soleil(a))), 1);
}

// Each chart of a composite of progressed charts is progressed from its own birth, at its own
// place: the sidereal time of a progressed chart is that of the progressed day at the birth's
// time of day. Reference: Greenwich mean sidereal time, Meeus, Astronomical Algorithms, 2nd ed.,
// formula 12.3 with T of the progressed moment, plus 360 degrees a day for the birth's UT time of
// day, plus the chart's own east longitude; the equation of the equinoxes stays below 0.005
// degree. The two births are eleven hours and 76 degrees of longitude apart: the second chart
// cast at the first one's hour or place is off by tens of degrees.
TEST_F(ThemesDerives, EachProgressedChartOfACompositeKeepsItsOwnBirthHourAndPlace)
{
    struct Carte {
        const char* lieu;
        double jour, heureUT;   // heureUT in hours
        float longitude, latitude;
    };
    // Paris and New York (east longitudes, degrees).
    const Carte cartes[2] = {{"Paris", Jour(1975, 1, 23, 16, 48), 16.8, 2.35f, 48.85f},
                             {"New York", Jour(1980, 8, 2, 5, 0), 5.0, -74.0f, 40.71f}};
    const double date = Jour(2020, 6, 1, 12, 0);
    for (int16_t s = 0; s < 2; ++s) {
        JourJulienSlot[s] = cartes[s].jour;
        LongitudeLieuSlot[s] = cartes[s].longitude;
        LatitudeLieuSlot[s] = cartes[s].latitude;
    }
    JourJulienSlot[3] = date;
    JourJulienCalculSlot[4] = date;
    OptInt[291] = 71;
    OptInt[3] = 1;
    CommandeCarte = CommandeCourante = CommandePrecedente = 636;
    SlotCourant = 2;
    ASTHEME::CalculerThemeDerive(0);
    for (int16_t s = 0; s < 2; ++s) {
        const Carte& c = cartes[s];
        const double T = (c.jour + (date - c.jour) / kAnnee) / 36525;   // a day for a year
        const double attendu = std::fmod(100.46061837 + 36000.770053608 * T + 0.000387933 * T * T
                                             + 360 * c.heureUT / 24 + c.longitude,
                                         360.0);
        EXPECT_NEAR(EcartDegres(Degres(TempsSideralSlot[s]), attendu), 0, 0.01) << c.lieu;
        // The entered data of each chart are kept.
        EXPECT_EQ(JourJulienSlot[s], c.jour) << c.lieu;
        EXPECT_EQ(LongitudeLieuSlot[s], c.longitude) << c.lieu;
        EXPECT_EQ(LatitudeLieuSlot[s], c.latitude) << c.lieu;
    }
}

}  // namespace essai_derives_themes
