// The Indian planetary and house strengths and the dating of planetary phenomena.
#include "techniques/ForcesIndiennes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_forces_indiennes {

namespace {

using namespace HI;

// Phenomena nearest to a start day, from astronomy-engine 2.1.19 (data/references_phenomenes.mjs):
// point, kind (0 opposition or inferior conjunction, 1 conjunction or superior conjunction), start
// and phenomenon as day numbers from J2000.0. The Mercury case is also Meeus' example 36.a
// (Astronomical Algorithms, 2nd ed.): inferior conjunction on 1993 November 6.14.
struct CasPhenomene {
    int16_t point, genre;
    double debut, date;
};
constexpr CasPhenomene kPhenomenes[] = {
    {2, 0, -2283.5, -2247.356}, {2, 1, 9023.5, 9039.370}, {3, 0, 1600.5, 1619.859},  {3, 1, 7729.5, 7754.765},
    {4, 0, 1307.5, 1335.245},   {4, 1, 7182.5, 7183.959}, {5, 0, 8704.5, 8706.701},   {5, 1, 3711.5, 3710.950},
    {6, 0, -12540.5, -12534.857}, {6, 1, 120.5, 130.327},
};

// The short periodic terms keep the mean dates within a day and a half of the true phenomena.
TEST(ForcesIndiennes, MeanPhenomenaFallWithinADayAndAHalfOfTheComputedOnes)
{
    for (const CasPhenomene& c : kPhenomenes) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " kind " << c.genre);
        EXPECT_NEAR(DatePhenomene(c.debut, c.point, c.genre, 0), c.date, 1.5);
    }
    // The example of the rules: day 0, Mars, conjunction: J0 = 162.414, k = 0, M = 157.6047.
    const double m = 157.6047 * M_PI / 180;
    EXPECT_NEAR(DatePhenomene(0, 4, 1, 0),
                162.414 + 0.3 + 9.7 * std::sin(m) - 18.3 * std::cos(m) - 1.6 * std::sin(2 * m) - 2.6 * std::cos(2 * m) -
                    0.7 * std::sin(3 * m),
                1e-9);
    // A step moves the phenomenon by about one synodic period (Mars 779.94 days).
    EXPECT_NEAR(DatePhenomene(1307.5, 4, 0, 1) - DatePhenomene(1307.5, 4, 0, 0), 779.94, 40);
    EXPECT_NEAR(DatePhenomene(1307.5, 4, 0, 0) - DatePhenomene(1307.5, 4, 0, -1), 779.94, 40);
}

TEST(ForcesIndiennes, AspectValuesWithTheSpecialAspects)
{
    struct {
        int16_t aspectant;
        double angle, valeur;
    } const cas[] = {
        {4, 120, 60},    // Jupiter on the 5th sign: 30 + its special 30
        {6, 90, 45},     // Saturn 90 degrees: (120 - 90) / 2 + 30, no special aspect in the 4th
        {6, 60, 60},     // Saturn on the 3rd sign: 15 + 45
        {2, 100, 55},    // Mars on the 4th sign: (120 - 100) / 2 + 30 + 15
        {0, 180, 60},    // opposition
        {0, 45, 7.5},    // (45 - 30) / 2
        {0, 20, 0},      // closer than 30 degrees
        {0, 310, 0},     // beyond 300 degrees
        {0, 240, 30},    // (300 - 240) / 2
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(ValeurAspectIndien(c.aspectant, c.angle), c.valeur) << c.angle;
    EXPECT_DOUBLE_EQ(TiersAngle(180), 60);
    EXPECT_DOUBLE_EQ(TiersAngle(-90), 30);
    EXPECT_DOUBLE_EQ(TiersAngle(360), 0);
}

TEST(ForcesIndiennes, DivisionalDignityAndHouseDirection)
{
    const double valeurs[] = {1.875, 3.75, 7.5, 15, 22.5, 30, 0, 45};   // codes -2..5
    for (int16_t code = -2; code <= 5; ++code) EXPECT_DOUBLE_EQ(ValeurDigniteVarga(code), valeurs[code + 2]) << code;
    // 10 Gemini (a human sign) in the 1st and 4th houses; 20 and 10 Sagittarius in the 10th.
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(0, 70), 60);
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(3, 70), 30);
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(9, 260), 60);
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(9, 250), 30);
    // A water sign is strongest in the 4th, Scorpio in the 7th.
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(3, 100), 60);
    EXPECT_DOUBLE_EQ(ForceDirectionnelleMaison(6, 220), 60);
}

// A chart with the planets spread apart (no war), the Sun at noon on its exaltation degree.
DonneesForces Fixture(int16_t methode)
{
    DonneesForces d;
    d.methode = methode;
    d.longitude = {10, 200, 250, 40, 130, 300, 60, 80, 260};
    d.connue.fill(true);
    d.declinaison = {24, 0, 0, -10, 0, 0, 0};
    d.maison = {9, 4, 6, 10, 2, 8, 0};
    d.cuspes = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    d.ascendant = 0;
    d.mc = 270;
    d.descendant = 180;
    d.fondCiel = 90;
    d.heureSolaire = 0;
    d.positionSoleil = 180;
    d.seigneurs = {6, 6, 6, 6};
    return d;
}

TEST(ForcesIndiennes, ComponentsOfTheRules)
{
    const ResultatForces r6 = CalculerForcesIndiennes(Fixture(6));
    // The Sun on its exaltation degree, Saturn (200 is its exaltation) 140 degrees away from it.
    EXPECT_DOUBLE_EQ(r6.composantes[0][kExaltation], 60);
    // The Sun at +24 degrees of declination under method 6: (24 + 24) / 24 x 30 x 2.
    EXPECT_DOUBLE_EQ(r6.composantes[0][kDeclinaison], 120);
    // Mercury's declination counts by its size: (10 + 24) / 24 x 30.
    EXPECT_NEAR(r6.composantes[3][kDeclinaison], 42.5, 1e-12);
    // The Sun at local noon and Mercury always have the full day-and-night strength.
    EXPECT_DOUBLE_EQ(r6.composantes[0][kJourNuit], 60);
    EXPECT_DOUBLE_EQ(r6.composantes[3][kJourNuit], 60);
    EXPECT_DOUBLE_EQ(r6.composantes[1][kJourNuit], 0);
    // Natural strengths and the lords of time (Saturn lord of all four: 15 + 30 + 45 + 60).
    EXPECT_DOUBLE_EQ(r6.composantes[0][kNaturelle], 60);
    EXPECT_NEAR(r6.composantes[6][kNaturelle], 60.0 / 7, 1e-12);
    EXPECT_DOUBLE_EQ(r6.composantes[6][kSeigneursTemps], 150);
    // The third of the day: Jupiter always, and the lord of the Sun's fourth sixth (Int(180 / 60)
    // = 3: Saturn).
    EXPECT_DOUBLE_EQ(r6.composantes[4][kTiersJour], 60);
    EXPECT_DOUBLE_EQ(r6.composantes[6][kTiersJour], 60);
    // Rahu and Ketu are examined under method 6 only, for their dignity and exaltation.
    EXPECT_GT(r6.total[7], 0);
    EXPECT_DOUBLE_EQ(r6.total[7], r6.composantes[7][kDignite] + r6.composantes[7][kExaltation]);
    EXPECT_DOUBLE_EQ(CalculerForcesIndiennes(Fixture(8)).total[7], 0);
    // Every total is the sum of its components.
    for (size_t i = 0; i < 7; ++i) {
        double s = 0;
        for (double v : r6.composantes[i]) s += v;
        EXPECT_NEAR(r6.total[i], s, 1e-9) << i;
    }
    // The house strengths of method 6: the 1st house (Aries, Mars's) has Mars's total and, for a
    // four-footed sign, the direction (0 - 3) mod 12 = 9 -> 3: 30.
    EXPECT_EQ(r6.maitresMaisons[0], 4);
    EXPECT_DOUBLE_EQ(r6.maisons[0][0], r6.total[2]);
    EXPECT_DOUBLE_EQ(r6.maisons[0][1], 30);
    EXPECT_NEAR(r6.maisons[0][3], r6.maisons[0][0] + r6.maisons[0][1] + r6.maisons[0][2], 1e-9);
    EXPECT_EQ(r6.nombreGuerres, 0);
}

// The aspects cast on a house cusp count a quarter of their value, a malefic's taken away and a
// benefic's added, except those of Jupiter and Mercury, which count whole (B. V. Raman, Graha and
// Bhava Balas, the aspect strength of the houses); a full aspect is 60 virupas (Brihat Parashara
// Hora Shastra, ch. 26: Jupiter's special aspect on the 5th and 9th signs, Saturn's on the 3rd and
// 10th). Equal houses from 0 Aries, Jupiter at 0 Leo and Saturn at 0 Gemini.
TEST(ForcesIndiennes, TheAspectsOnAHouseCountAQuarterButJupitersAndMercurysWhole)
{
    DonneesForces d = Fixture(6);
    d.longitude[4] = 120;   // Jupiter, a benefic
    d.longitude[6] = 60;    // Saturn, a malefic
    const ResultatForces r = CalculerForcesIndiennes(d);
    ASSERT_EQ(r.marques[4], u'+');
    ASSERT_EQ(r.marques[6], u'-');
    // Jupiter on the cusps of the 9th (0 Sagittarius, its 5th sign) and of the 1st (0 Aries, its
    // 9th sign): 60 each.
    EXPECT_DOUBLE_EQ(r.aspectsCuspes[8][4], 60);
    EXPECT_DOUBLE_EQ(r.aspectsCuspes[0][4], 60);
    // Saturn on the cusps of the 5th (0 Leo, its 3rd sign) and of the 12th (0 Pisces, its 10th
    // sign): 60 each, a quarter of it taken away.
    EXPECT_DOUBLE_EQ(r.aspectsCuspes[4][6], -15);
    EXPECT_DOUBLE_EQ(r.aspectsCuspes[11][6], -15);
    // Saturn opposite the cusp of the 9th: a full opposition, a quarter taken away.
    EXPECT_DOUBLE_EQ(r.aspectsCuspes[8][6], -15);
    // Each house adds its lord's strength, its direction and the aspects it receives.
    for (size_t h = 0; h < 12; ++h) {
        double aspects = 0;
        for (size_t a = 0; a < 7; ++a) aspects += r.aspectsCuspes[h][a];
        EXPECT_NEAR(r.maisons[h][2], aspects, 1e-9) << h;
        EXPECT_NEAR(r.maisons[h][3], r.maisons[h][0] + r.maisons[h][1] + aspects, 1e-9) << h;
    }
}

TEST(ForcesIndiennes, MoolatrikonaAndExaltationTables)
{
    // Mars at 5 Aries: in its moolatrikona under method 6 (0..18), so its own sign counts 45 in the
    // first divisional chart, and the six others add at least 1.875 each. 5.5 degrees falls in the
    // same part of every varga and gives the same sum.
    DonneesForces a = Fixture(6), b = Fixture(6);
    a.longitude[2] = 5;
    b.longitude[2] = 5.5;
    EXPECT_DOUBLE_EQ(CalculerForcesIndiennes(a).composantes[2][kDignite],
                     CalculerForcesIndiennes(b).composantes[2][kDignite]);
    EXPECT_GE(CalculerForcesIndiennes(a).composantes[2][kDignite], 45 + 6 * 1.875);
    // Method 8 takes the Sun's exaltation at 19 Aries.
    DonneesForces s8 = Fixture(8);
    s8.longitude[0] = 19;
    EXPECT_DOUBLE_EQ(CalculerForcesIndiennes(s8).composantes[0][kExaltation], 60);
    // The debilitation point gives nothing.
    DonneesForces s6 = Fixture(6);
    s6.longitude[0] = 190;
    EXPECT_DOUBLE_EQ(CalculerForcesIndiennes(s6).composantes[0][kExaltation], 0);
}

TEST(ForcesIndiennes, PlanetaryWarGoesToTheSmallerLongitude)
{
    DonneesForces d = Fixture(8);
    d.longitude[2] = 100.2;   // Mars
    d.longitude[5] = 100.6;   // Venus
    const ResultatForces r = CalculerForcesIndiennes(d);
    ASSERT_EQ(r.nombreGuerres, 1);
    EXPECT_EQ(r.guerres[0].gagnant, 2);
    EXPECT_EQ(r.guerres[0].perdant, 5);
    // The gain is the difference of the totals before the war over that of the discs (9.4, 16.6).
    const double avantMars = r.total[2] - r.composantes[2][kGuerre] - r.composantes[2][kAspects];
    const double avantVenus = r.total[5] - r.composantes[5][kGuerre] - r.composantes[5][kAspects];
    EXPECT_NEAR(r.guerres[0].valeur, std::fabs(avantMars - avantVenus) / 7.2, 1e-9);
    EXPECT_DOUBLE_EQ(r.composantes[2][kGuerre], r.guerres[0].valeur);
    EXPECT_DOUBLE_EQ(r.composantes[5][kGuerre], -r.guerres[0].valeur);
    // One degree apart: no war.
    d.longitude[5] = 101.2;
    EXPECT_EQ(CalculerForcesIndiennes(d).nombreGuerres, 0);
}

TEST(ForcesIndiennes, MotionStrengthOfASyntheticPlanet)
{
    // A position that cannot be computed stops the motion strength at the first date asked.
    int appels = 0;
    const LongitudeADate echec = [&](int16_t, double, double&, double&) {
        ++appels;
        return false;
    };
    EXPECT_TRUE(std::isnan(ForceMouvementPlanete(4, 1335.0, echec)));
    EXPECT_EQ(appels, 1);
    // An unknown motion adds nothing to the planet's total.
    DonneesForces d = Fixture(8);
    const ResultatForces connu = CalculerForcesIndiennes(d);
    d.mouvement[2] = kMouvementInconnu;
    const ResultatForces r = CalculerForcesIndiennes(d);
    EXPECT_TRUE(r.mouvementInconnu[2]);
    EXPECT_FALSE(connu.mouvementInconnu[2]);
    EXPECT_DOUBLE_EQ(r.total[2], connu.total[2]);
    EXPECT_FALSE(std::isnan(r.total[2]));
    // A model of Mars retrograde for 36 days either side of its mean opposition: the station is
    // found after the opposition and the strength stays within its range.
    const LongitudeADate mars = [](int16_t, double t, double& l, double& v) {
        const double o = DatePhenomene(1335.0, 4, 0, 0);
        const double x = t - o;
        v = std::fabs(x) < 36 ? -0.3 : 0.5;
        l = std::fmod(310 + 0.5 * x + 720, 360.0);
        return true;
    };
    const double f = ForceMouvementPlanete(4, 1335.0, mars);
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 60);
}

TEST(ForcesIndiennes, StrengthFormat)
{
    EXPECT_EQ(FormatForce(5.34), QStringLiteral("05.3"));
    EXPECT_EQ(FormatForce(123.45), QStringLiteral("123.5"));
    EXPECT_EQ(FormatForce(-2.25), QStringLiteral("-02.3"));
    EXPECT_EQ(FormatForce(0), QStringLiteral("00.0"));
}

}  // namespace

}  // namespace essai_forces_indiennes
