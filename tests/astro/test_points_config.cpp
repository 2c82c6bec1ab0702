// The configurable points 24..46 as the chart calculation fills them from their definition
// records: midpoints, Arabic parts, local-sphere points, fixed degrees, special codes, the Part of
// Fortune by day and night, the prenatal syzygy and the reset of type 4.
#include "test_calcul_fixture.h"

#include "astro/PositionsPlanetes.h"
#include "astro/SlotsCalcules.h"

namespace essai_points_config {

using namespace test_calcul;

namespace {

void Definir(int16_t point, int16_t type, int16_t code, int16_t code2 = -1)
{
    PointSupplementaire& r = TablePointsSupplementaires[point - 24];
    r.Type = type;
    r.Code = code;
    r.Code2 = code2;
    r.Code3 = -1;
}

double Tropicale(int p) { return Degres(LongitudeTropicalePoint[0][p]); }

// Nearer midpoint in degrees of two tropical longitudes in degrees.
double MilieuProche(double a, double b)
{
    double m = (a + b) / 2;
    if (std::fabs(a - b) > 180) m += 180;
    return std::fmod(m + 360, 360.0);
}

// Midpoints: of two planets, of an angle and a planet, and of an earlier configurable point (already
// filled in this run) with a planet.
TEST_F(CalculTest, MidpointsUseTheValuesAtTheirTurn)
{
    Definir(40, -7, 0, 1);    // Sun / Moon
    Definir(41, -7, 20, 4);   // Ascendant / Mars
    Definir(30, -7, 2, 3);    // Mercury / Venus
    Definir(31, -7, 30, 5);   // the point before and Jupiter
    CalculerNatal();
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][40], MilieuProche(Tropicale(0), Tropicale(1))), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][41], MilieuProche(Tropicale(20), Tropicale(4))), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][30], MilieuProche(Tropicale(2), Tropicale(3))), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][31], MilieuProche(Tropicale(30), Tropicale(5))), 0, 1e-6);
    // The midpoint moves at the mean speed of its two components.
    EXPECT_NEAR(VitessePoint[0][40], (VitessePoint[0][0] + VitessePoint[0][1]) / 2, 1e-7);
    EXPECT_EQ(EtatPointSlot[0][40], kEtatCalcule);
    // Its latitude and distance are those of a fictitious point.
    EXPECT_EQ(LatitudePoint[0][40], 0);
    EXPECT_EQ(DistancePoint[0][40], 0);
}

// A midpoint with a component that has no speed has no speed; one with a component that has no
// value has no value.
TEST_F(CalculTest, MidpointOfPointsWithoutValue)
{
    Definir(40, -7, 0, 20);
    SansHeureSlot[0] = 1;   // no angles
    CalculerNatal();
    EXPECT_EQ(LongitudePoint[0][40], kSansValeur);
    EXPECT_EQ(EtatPointSlot[0][40], kEtatEfface);
    SansHeureSlot[0] = 0;
    CalculerNatal();
    EXPECT_NE(LongitudePoint[0][40], kSansValeur);
    EXPECT_EQ(VitessePoint[0][40], VitessePoint[0][20] / 2 + VitessePoint[0][0] / 2);
    Definir(30, -7, 0, 19);
    Definir(31, -7, 30, 16);   // the Part of Fortune has a speed, point 30 has one
    CalculerNatal();
    EXPECT_NE(VitessePoint[0][31], static_cast<float>(kSansValeur));
}

// The order of one run: a point built on the Ascendant sees the cusps of this run, not those of
// the previous chart computed into the slot.
TEST_F(CalculTest, ConfigurablePointSeesTheCuspsOfTheSameRun)
{
    Definir(40, -17, 98);   // Ascendant - 90
    Definir(41, -17, 99);   // Ascendant + 90
    CalculerNatal();
    JourJulienSlot[0] = kJourUlm + 0.25;   // six hours later: another Ascendant
    CalculerNatal();
    const double asc = Degres(CuspesTropicalesSlot[0][12]);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][40], asc - 90), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][41], asc + 90), 0, 1e-6);
    // The default point 34 is the same construction.
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][34], asc - 90), 0, 1e-6);
    EXPECT_EQ(VitessePoint[0][34], static_cast<float>(kSansValeur));
}

// Special codes: copies, 0 degrees, the precession of code 186, 2 Moon - Sun.
TEST_F(CalculTest, SpecialCodes)
{
    Definir(40, -17, 60);
    Definir(41, -17, 4);     // copy of Mars
    Definir(42, -17, 169);
    Definir(43, -17, 186);
    Definir(44, -17, 500);   // unknown code: the point keeps its value
    CalculerNatal();
    EXPECT_EQ(LongitudeTropicalePoint[0][40], 0);
    EXPECT_EQ(VitessePoint[0][40], 0);   // 0, not the no-speed marker
    EXPECT_EQ(LongitudeTropicalePoint[0][41], LongitudeTropicalePoint[0][4]);
    EXPECT_EQ(LatitudePoint[0][41], LatitudePoint[0][4]);
    EXPECT_EQ(VitessePoint[0][41], VitessePoint[0][4]);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][42], 2 * Tropicale(1) - Tropicale(0)), 0, 1e-6);
    // Code 186 has no value in the natal slot.
    EXPECT_EQ(LongitudePoint[0][43], kSansValeur);
    EXPECT_EQ(EtatPointSlot[0][43], kEtatEfface);

    // One tropical year after the natal date: -6 degrees, that is 354.
    JourJulienSlot[1] = kJourUlm + 365.24219647;
    SlotCourant = 1;
    ASTHEME::CalculerTheme(JourJulienSlot[1], 0);
    EXPECT_NEAR(Degres(LongitudeTropicalePoint[1][43]), 354, 1e-9);
}

// A fixed degree read from the real options (type -19), and the default points 24 and 25 that
// take theirs by slot; a negative degree is drawn retrograde.
TEST_F(CalculTest, FixedDegreesBySlot)
{
    Definir(40, -19, 120);
    OptReel[120] = -15.5;
    OptReel[10] = 100;   // point 24, slot 0
    OptReel[11] = 110;   // point 24, slots 1 and 2
    OptReel[12] = 120;   // point 24, slot 3
    OptReel[13] = 200;   // point 25, slot 0
    CalculerNatal();
    EXPECT_NEAR(Degres(LongitudePoint[0][40]), 15.5, 1e-9);
    EXPECT_EQ(VitessePoint[0][40], kVitesseRetrogradeSansVitesse);
    EXPECT_NEAR(Degres(LongitudePoint[0][24]), 100, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[0][25]), 200, 1e-9);
    for (auto [slot, attendu] : {std::pair{1, 110.0}, std::pair{2, 110.0}, std::pair{3, 120.0}}) {
        SlotCourant = static_cast<int16_t>(slot);
        ASTHEME::CalculerTheme(JourJulienSlot[slot], 0);
        EXPECT_NEAR(Degres(LongitudePoint[slot][24]), attendu, 1e-9) << slot;
    }
}

// An Arabic part among the configurable points switches points 0 to 24 on for the run (the parts
// routine finds them computed) and the user's selection is back afterwards.
TEST_F(CalculTest, ArabicPartSwitchesItsComponentsOnForTheRunOnly)
{
    Definir(40, -1, 7);
    QString choix(47, u'0');
    choix[0] = u'1';
    for (int k : {10, 11, 20}) OptStr[k] = choix;
    QString vuPendant;
    int16_t ligne = -99;
    ASTHEME::ServicesPoints sp;
    sp.CalculerPartieArabe = [&](int16_t point, int16_t code, int16_t genre) {
        vuPendant = OptStr[10];
        ligne = code;
        EXPECT_EQ(point, 40);
        EXPECT_EQ(genre, -1);
    };
    ASTHEME::InstallerServicesPoints(sp);
    CalculerNatal();
    EXPECT_EQ(ligne, 7);
    EXPECT_EQ(vuPendant.left(25), QString(25, u'1'));
    // Mars was computed although the user switched it off.
    EXPECT_NE(LongitudePoint[0][4], kSansValeur);
    for (int k : {10, 11, 20}) EXPECT_EQ(OptStr[k], choix) << k;
}

// Midpoints and local-sphere points switch their components on the same way.
TEST_F(CalculTest, MidpointSwitchesItsComponentsOn)
{
    Definir(40, -7, 4, 5);
    QString choix(47, u'0');
    choix[0] = u'1';
    choix[40] = u'1';
    for (int k : {10, 11, 20}) OptStr[k] = choix;
    CalculerNatal();
    EXPECT_NE(LongitudePoint[0][40], kSansValeur);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][40], MilieuProche(Tropicale(4), Tropicale(5))), 0, 1e-6);
    for (int k : {10, 11, 20}) EXPECT_EQ(OptStr[k], choix) << k;
}

// A point of type 4 goes back to the default of its number the first time a chart is computed,
// is switched off in the level-2 selection, and stays so.
TEST_F(CalculTest, TypeFourPointIsResetForGood)
{
    Definir(44, 4, 12);
    CalculerNatal();
    EXPECT_EQ(TablePointsSupplementaires[44 - 24].Type, -12);
    EXPECT_EQ(TablePointsSupplementaires[44 - 24].Code, 44);
    EXPECT_EQ(OptStr[20][44], u'0');
    EXPECT_EQ(OptStr[10][44], u'1');
    // A second run leaves it and the selection alone.
    OptStr[20][44] = u'1';
    CalculerNatal();
    EXPECT_EQ(OptStr[20][44], u'1');
    EXPECT_EQ(TablePointsSupplementaires[44 - 24].Type, -12);
}

// The Part of Fortune by day and by night (OptInt(56) = 1 reverses it at night); the Sun exactly
// on the Ascendant is a day chart.
TEST_F(CalculTest, PartOfFortuneDayAndNight)
{
    OptInt[56] = 1;
    struct Cas { double soleil; int jourNuit; double attendu; };
    // Ascendant 100, Moon 40.
    const Cas cas[] = {
        {100, 0, 40},    // on the Ascendant: day
        {130, 1, 190},   // 30 degrees past the Ascendant, under the horizon: night, Asc - Moon + Sun
        {70, 0, 70},     // above the horizon: day, Asc + Moon - Sun
        {10, 0, 130},    // 90 degrees before the Ascendant: day
    };
    for (const Cas& c : cas) {
        CuspesTropicalesSlot[0][12] = 100 * kDeg;
        LongitudeTropicalePoint[0][1] = 40 * kDeg;
        LongitudeTropicalePoint[0][0] = c.soleil * kDeg;
        VitessePoint[0][20] = 6.3f;
        VitessePoint[0][1] = 0.23f;
        VitessePoint[0][0] = 0.017f;
        NutationSlot[0] = 0;
        ASTHEME::CalculerPartFortune(16, 0, 0);
        EXPECT_EQ(JourNuitSlot[0], c.jourNuit) << c.soleil;
        EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][16]), c.attendu, 1e-9) << c.soleil;
        const float k = c.jourNuit ? -1.0f : 1.0f;
        EXPECT_NEAR(VitessePoint[0][16], 6.3f + k * (0.23f - 0.017f), 1e-6) << c.soleil;
    }
    // Without the option a night chart keeps the day formula.
    OptInt[56] = 0;
    LongitudeTropicalePoint[0][0] = 130 * kDeg;
    ASTHEME::CalculerPartFortune(16, 0, 0);
    EXPECT_EQ(JourNuitSlot[0], 0);
    EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][16]), 10, 1e-9);
}

// The prenatal new and full moon: the Moon of the last syzygies before the birth, with their
// dates; slot 2 lent to the search is left as it was.
TEST_F(CalculTest, PrenatalSyzygy)
{
    JourJulienSlot[2] = 123.0;
    CalculerNatal();
    EXPECT_EQ(JourJulienSlot[2], 123.0);
    SlotCourant = 0;
    double nouvelle = 0, pleine = 0;
    ASTHEME::CalculerSyzygiePrenatale(nouvelle, pleine);
    for (auto [date, point, angle] : {std::tuple{nouvelle, 30, 0.0}, std::tuple{pleine, 31, 180.0}}) {
        EXPECT_LT(date, kJourUlm) << point;
        EXPECT_GT(date, kJourUlm - 29.6) << point;
        // At that date the Moon stands at the phase angle from the Sun (within a minute).
        SlotCourant = 1;
        JourJulienSlot[1] = date;
        ASTHEME::CalculerTheme(date, 0);
        EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[1][1] - LongitudeTropicalePoint[1][0], angle), 0, 1.0)
            << point;
        EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][point], Degres(LongitudeTropicalePoint[1][1])), 0, 0.1)
            << point;
        SlotCourant = 0;
    }
    EXPECT_NE(nouvelle, pleine);
}

}  // namespace

namespace {

// Default points 37 and 38: the forward midpoints between Saturn and Uranus when both are shown;
// with one of them switched off the point keeps what the positions gave it and is still stored
// (no speed, computed state).
TEST_F(CalculTest, SaturnUranusPointsFollowTheSelection)
{
    CalculerNatal();
    const double six = Tropicale(6), sept = Tropicale(7);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][37], sept + std::fmod(six - sept + 720, 360.0) / 2), 0, 1e-6);
    EXPECT_NEAR(EcartMinutes(LongitudeTropicalePoint[0][38], six + std::fmod(sept - six + 720, 360.0) / 2), 0, 1e-6);
    EXPECT_NEAR(std::fabs(EcartMinutes(LongitudeTropicalePoint[0][37], Tropicale(38))), 180 * 60, 1e-6);

    OptStr[10][7] = u'0';
    SlotCourant = 0;
    LongitudeTropicalePoint[0][37] = 1.25;
    VitessePoint[0][37] = 0.5f;
    EtatPointSlot[0][37] = kEtatEfface;
    ASTHEME::CalculerPointsSupplementaires(0);
    EXPECT_DOUBLE_EQ(LongitudeTropicalePoint[0][37], 1.25);
    EXPECT_EQ(VitessePoint[0][37], static_cast<float>(kSansValeur));
    EXPECT_EQ(EtatPointSlot[0][37], kEtatCalcule);
}

// The external chart of level 3 is typed by the user: every point from the real options, the
// south node and the opposite angles derived, the cusps from the typed angles.
TEST_F(CalculTest, ExternalChartTypedByTheUser)
{
    CommandeCarte = 573;
    for (int n = 0; n <= 46; ++n) OptReel[104 + n] = 7.0 * n;
    OptReel[104 + 19] = 250;   // MC
    OptReel[104 + 20] = 340;   // Ascendant
    OptReel[104 + 12] = 33;
    SlotCourant = 3;
    ASTHEME::CalculerPointsSupplementaires(0);
    EXPECT_NEAR(Degres(LongitudePoint[3][5]), 35, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[3][13]), 213, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[3][21]), 70, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[3][22]), 160, 1e-9);
    EXPECT_NEAR(Degres(CuspesTropicalesSlot[3][12]), 340, 1e-9);
    EXPECT_NEAR(Degres(CuspesTropicalesSlot[3][13]), 70, 1e-9);
    EXPECT_EQ(VitessePoint[3][5], static_cast<float>(kSansValeur));
    SlotCourant = 0;
}

}  // namespace

namespace {

// Planets read from the ephemeris files keep their longitude when the files are closed and their
// latitude, distance and speed are computed again by the series.
TEST_F(CalculTest, PlanetsFromFilesRefreshedWhenFilesClosed)
{
    JourJulienSlot[0] = 80;   // 2000 Mar 21, inside the files
    CalculerNatal();
    ASSERT_EQ(EtatPointSlot[0][4], kEtatFichier);
    const double lon = LongitudePoint[0][4], lat = LatitudePoint[0][4];
    ASTHEME::ActualiserPlanetesSlot(0);   // files open: nothing to do
    EXPECT_EQ(LatitudePoint[0][4], lat);
    LatitudePoint[0][4] = 1.0;
    DistancePoint[0][4] = 0;
    SlotCourant = 2;
    CANEW::FermerFichiersEphemerides(0, 5);
    ASTHEME::ActualiserPlanetesSlot(0);
    EXPECT_EQ(SlotCourant, 2);
    EXPECT_EQ(LongitudePoint[0][4], lon);
    EXPECT_NEAR(LatitudePoint[0][4], lat, 0.01);
    EXPECT_GT(DistancePoint[0][4], 0.5f);
    SlotCourant = 0;
}

}  // namespace

}  // namespace essai_points_config
