// Directed charts moved from the natal chart by an arc, primary directions, the latitude at a
// mundane position and the five-point zero search behind it.

#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleArcs.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "test_positions_fixture.h"

#include <array>
#include <cmath>

namespace essai_derives {

using namespace test_positions;

namespace {

constexpr double kObliquite = 23.4392911 * kDeg;

class Derives : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        niveaux_ = CommandesNiveaux;
        ASTHEME::PreterTablePointsSupplementaires();
        for (auto& p : TablePointsSupplementaires) p = PointSupplementaire{};
        SphereLocale::InstallerServices({});
        ASTHEME::InstallerServicesDerives({});
        OptSimple.fill(0);
        for (int s = 0; s < 4; ++s) {
            ObliquiteSlot[s] = kObliquite;
            CentreSlot[s] = 0;
            InversionSignesSlot[s] = 0;
            SystemeMaisonsSlot[s] = 0;
            for (int p = 0; p < 47; ++p) {
                LongitudePoint[s][p] = LongitudeTropicalePoint[s][p] = 0;
                LatitudePoint[s][p] = 0;
                DistancePoint[s][p] = 0;
                VitessePoint[s][p] = 0;
                EtatPointSlot[s][p] = 0;
            }
        }
        // A natal chart: point p at 7.3 p + 11 degrees, latitude 0.1 p degrees, each moving forward.
        for (int p = 0; p < 47; ++p) {
            const double l = std::fmod(7.3 * p + 11, 360) * kDeg;
            LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = l;
            LatitudePoint[0][p] = 0.1 * p * kDeg;
            DistancePoint[0][p] = 1.5f;
            VitessePoint[0][p] = 0.01f;
            EtatPointSlot[0][p] = p == 7 ? 4 : 0;
        }
        LongitudePoint[0][21] = LongitudeTropicalePoint[0][21] = FC::NormaliserDeuxPi(LongitudePoint[0][19] + kPi);
        LongitudePoint[0][22] = LongitudeTropicalePoint[0][22] = FC::NormaliserDeuxPi(LongitudePoint[0][20] + kPi);
        LongitudePoint[0][13] = LongitudeTropicalePoint[0][13] = FC::NormaliserDeuxPi(LongitudePoint[0][12] + kPi);
        for (int k = 0; k < 14; ++k)
            CuspesSlot[0][k] = CuspesTropicalesSlot[0][k] = std::fmod(30.0 * k + 5, 360) * kDeg;
        SystemeMaisonsSlot[0] = 7;
        SlotCourant = 2;
    }
    void TearDown() override
    {
        SphereLocale::InstallerServices({});
        ASTHEME::InstallerServicesDerives({});
        CommandesNiveaux = niveaux_;
        PositionsTest::TearDown();
    }
    std::array<int16_t, 4> niveaux_{};
};

// Points recomputed after the direction (the Part of Fortune, the configurable points) are left
// out of the comparisons.
bool Compare(int p) { return p < 24 && p != 16; }

}  // namespace

// The solar arc moves every point and cusp by the same arc, keeps latitude and distance, and
// gives the slot the natal house-system word.
TEST_F(Derives, SolarArcMovesEveryPointByTheSameArc)
{
    CommandeCarte = 407;
    const double arc = 37.25 * kDeg;
    Symboliques::CalculerThemeDirige(arc);
    for (int p = 0; p < 47; ++p) {
        if (!Compare(p)) continue;
        EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[2][p]), Degres(LongitudeTropicalePoint[0][p]) + 37.25),
                    0, 1e-9)
            << p;
        EXPECT_NEAR(LongitudePoint[2][p], LongitudeTropicalePoint[2][p], 1e-12) << p;
        EXPECT_EQ(EtatPointSlot[2][p], EtatPointSlot[0][p]) << p;
        if (p >= 19) continue;   // the opposite angles are completed without latitude
        EXPECT_EQ(LatitudePoint[2][p], LatitudePoint[0][p]) << p;
        EXPECT_EQ(DistancePoint[2][p], DistancePoint[0][p]) << p;
    }
    for (int k = 0; k < 14; ++k) {
        EXPECT_NEAR(EcartDegres(Degres(CuspesTropicalesSlot[2][k]), Degres(CuspesTropicalesSlot[0][k]) + 37.25), 0,
                    1e-9)
            << k;
        EXPECT_NEAR(EcartDegres(Degres(CuspesSlot[2][k]), Degres(CuspesSlot[0][k]) + 37.25), 0, 1e-9) << k;
    }
    EXPECT_EQ(SystemeMaisonsSlot[2], 7);
}

// In a sidereal chart the arc is applied to the tropical longitudes and the chart longitudes
// follow with the natal offset.
TEST_F(Derives, SiderealChartKeepsItsOffset)
{
    const double ayanamsa = 24 * kDeg;
    AyanamsaSlot[0] = static_cast<float>(ayanamsa);
    for (int p = 0; p < 47; ++p) LongitudePoint[0][p] = FC::NormaliserDeuxPi(LongitudeTropicalePoint[0][p] - ayanamsa);
    CommandeCarte = 407;
    Symboliques::CalculerThemeDirige(10 * kDeg);
    for (int p = 0; p < 23; ++p) {
        if (!Compare(p)) continue;
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][p]), Degres(LongitudePoint[0][p]) + 10), 0, 1e-9) << p;
    }
}

// A point without a value stays without a value.
TEST_F(Derives, PointWithoutValueStaysSo)
{
    LongitudeTropicalePoint[0][5] = kSansValeur;
    CommandeCarte = 407;
    Symboliques::CalculerThemeDirige(0.5);
    EXPECT_EQ(LongitudePoint[2][5], kSansValeur);
    EXPECT_EQ(LongitudeTropicalePoint[2][5], kSansValeur);
}

// Symbolic directions with retrograde points directed backwards: a retrograde point moves by
// minus the arc with minus the speed; the others forward.
TEST_F(Derives, RetrogradePointsBackwards)
{
    CommandeCarte = 89;
    CommandesNiveaux[2] = 89;
    OptSimple[9] = 1;
    OptInt[208] = 1;
    VitessePoint[0][5] = -0.002f;
    Symboliques::CalculerThemeDirige(3 * kDeg);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][5]), Degres(LongitudePoint[0][5]) - 3), 0, 1e-9);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][4]), Degres(LongitudePoint[0][4]) + 3), 0, 1e-9);
    EXPECT_NEAR(VitessePoint[2][5], -1 * kDeg, 1e-7);
    EXPECT_NEAR(VitessePoint[2][4], 1 * kDeg, 1e-7);
    // Without the option every point moves forward.
    OptInt[208] = 0;
    Symboliques::CalculerThemeDirige(3 * kDeg);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][5]), Degres(LongitudePoint[0][5]) + 3), 0, 1e-9);
}

// The backwards move follows the command of the slot's level, not the command that computes the
// slot: a solar-arc computation into a level that shows symbolic directions turns the retrograde
// point back, and symbolic directions computed into a solar-arc level move it forward. Expected
// longitudes: natal 7.3 * 5 + 11 = 47.5 degrees, plus or minus the 3-degree arc.
TEST_F(Derives, RetrogradeRuleFollowsTheLevelCommand)
{
    struct Cas {
        int16_t commande, commandeNiveau;
        double attendu;   // degrees
    };
    const Cas cas[] = {
        {89, 89, 44.5},   {407, 89, 44.5},  {407, 620, 44.5}, {41, 620, 44.5},
        {89, 407, 50.5},  {620, 407, 50.5}, {89, 345, 50.5},  {407, 407, 50.5},
    };
    OptSimple[9] = 1;
    OptInt[208] = 1;
    VitessePoint[0][5] = -0.002f;
    for (const Cas& c : cas) {
        CommandeCarte = c.commande;
        CommandesNiveaux[2] = c.commandeNiveau;
        SlotCourant = 2;
        Symboliques::CalculerThemeDirige(3 * kDeg);
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][5]), c.attendu), 0, 1e-9)
            << c.commande << " " << c.commandeNiveau;
        // A point moving forward always takes the arc forward.
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][4]), 7.3 * 4 + 11 + 3), 0, 1e-9)
            << c.commande << " " << c.commandeNiveau;
    }
}

// Profections: 30 degrees a year; the directed cusps keep their spacing.
TEST_F(Derives, ProfectionsThirtyDegreesAYear)
{
    CommandeCarte = 41;
    JourJulienSlot[0] = 0;
    double taux = 0;
    const double arc = Symboliques::CalculerArcDirection(2.5 * 365.24219647, -1, taux);
    EXPECT_NEAR(arc, 75, 1e-9);
    Symboliques::CalculerThemeDirige(arc * kDeg);
    for (int k = 0; k < 12; ++k) {
        const int suivante = (k + 1) % 12;
        EXPECT_NEAR(EcartDegres(Degres(CuspesSlot[2][suivante] - CuspesSlot[2][k]), 30), 0, 1e-9) << k;
        EXPECT_NEAR(EcartDegres(Degres(CuspesSlot[2][k]), Degres(CuspesSlot[0][k]) + 75), 0, 1e-9) << k;
    }
}

// The nodal chart turns the chart so that the lunar node stands at 0 degrees.
TEST_F(Derives, NodalChartPutsTheNodeAtZero)
{
    CommandeCarte = 335;
    SlotCourant = 2;
    for (int p = 0; p < 47; ++p) {
        LongitudePoint[2][p] = LongitudePoint[0][p];
        LongitudeTropicalePoint[2][p] = LongitudeTropicalePoint[0][p];
        VitessePoint[2][p] = VitessePoint[0][p];
    }
    const double noeud = Degres(LongitudePoint[2][12]);
    const double soleil = Degres(LongitudePoint[2][0]);
    Symboliques::CalculerThemeDirige(0);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][12]), 0), 0, 1e-9);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][0]), soleil - noeud), 0, 1e-9);
}

// Harmonic chart: with the harmonic number 2 a natal 100 degrees becomes 200 degrees.
TEST_F(Derives, HarmonicChart)
{
    CommandeCarte = 88;
    OptSimple[10] = 2;
    LongitudePoint[0][3] = LongitudeTropicalePoint[0][3] = 100 * kDeg;
    LongitudePoint[0][4] = LongitudeTropicalePoint[0][4] = 250 * kDeg;
    Symboliques::CalculerThemeDirige(0);
    EXPECT_NEAR(Degres(LongitudePoint[2][3]), 200, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[2][4]), 140, 1e-9);
    // Natal cusps kept with option 4.
    OptInt[178] = 4;
    Symboliques::CalculerThemeDirige(0);
    for (int k = 0; k < 14; ++k) EXPECT_NEAR(CuspesSlot[2][k], CuspesSlot[0][k], 1e-12) << k;
}

// Primary directions in the equator: each point keeps its declination and gains the arc in
// right ascension (one degree a year); compared with the spherical formulas written here.
TEST_F(Derives, PrimaryDirectionsInTheEquator)
{
    CommandeCarte = 80;
    OptInt[94] = -1;
    OptInt[244] = 0;
    const double arc = 12 * kDeg;
    Symboliques::CalculerThemeDirige(arc);
    const double e = kObliquite;
    for (int p : {0, 1, 2, 5, 9}) {
        const double l = LongitudeTropicalePoint[0][p];
        const double delta = std::asin(std::sin(e) * std::sin(l));
        const double alpha = std::atan2(std::cos(e) * std::sin(l), std::cos(l)) + arc;
        const double lambda =
            std::atan2(std::sin(alpha) * std::cos(e) + std::tan(delta) * std::sin(e), std::cos(alpha));
        EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[2][p]), Degres(lambda)), 0, 1e-7) << p;
        EXPECT_NEAR(VitessePoint[2][p], kDeg, 1e-7) << p;
    }
    // Converse: the arc the other way.
    OptInt[100] = 1;
    Symboliques::CalculerThemeDirige(arc);
    const double l = LongitudeTropicalePoint[0][0];
    const double delta = std::asin(std::sin(e) * std::sin(l));
    const double alpha = std::atan2(std::cos(e) * std::sin(l), std::cos(l)) - arc;
    const double lambda = std::atan2(std::sin(alpha) * std::cos(e) + std::tan(delta) * std::sin(e), std::cos(alpha));
    EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[2][0]), Degres(lambda)), 0, 1e-7);
}

// The five-point interpolation is exact for a polynomial of degree four: its zero is found.
TEST_F(Derives, FivePointZero)
{
    auto f = [](double x) { return (x - 0.13) * (1 + x * x) * (2 - x); };
    const double pas = 0.5, centre = 0.0;
    std::array<double, 5> y{};
    for (int i = -2; i <= 2; ++i) y[i + 2] = f(centre + i * pas);
    double x = 0;
    int16_t compte = 0;
    SphereLocale::ChercherZeroCinqPoints(y, pas, centre, x, compte);
    EXPECT_NEAR(x, 0.13, 1e-6);
    EXPECT_GT(compte, 0);
    EXPECT_LT(compte, 30);
    // A zero more than half a step from the centre is refused.
    for (int i = -2; i <= 2; ++i) y[i + 2] = centre + i * pas - 0.4;
    SphereLocale::ChercherZeroCinqPoints(y, pas, centre, x, compte);
    EXPECT_EQ(compte, 0);
    // A flat curve has no zero.
    y.fill(1.0);
    SphereLocale::ChercherZeroCinqPoints(y, pas, centre, x, compte);
    EXPECT_TRUE(compte == 0 || compte == 30);
}

// The latitude at a mundane position: the latitude that put the point there is found again
// while it lies within half the first step (0.05 radian) of the ecliptic; farther the search
// gives no value.
TEST_F(Derives, LatitudeAtAMundanePosition)
{
    SlotCourant = 0;
    LatitudeCourante = 48.85 * kDeg;
    TempsSideralCourant = 200 * kDeg;
    for (double lambda : {40.0, 130.0, 275.0}) {
        for (double beta : {-2.5, 0.0, 1.3, 2.8}) {
            double delta = 0, alpha = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, beta * kDeg, lambda * kDeg, delta, alpha);
            const double M = SphereLocale::CalculerPositionMondaine(2, alpha, delta);
            const double trouve = SphereLocale::CalculerArcPrimaire(M, lambda * kDeg);
            EXPECT_NEAR(Degres(trouve), beta, 1e-4) << lambda << " " << beta;
        }
    }
    double delta = 0, alpha = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, -4 * kDeg, 40 * kDeg, delta, alpha);
    EXPECT_EQ(SphereLocale::CalculerArcPrimaire(SphereLocale::CalculerPositionMondaine(2, alpha, delta), 40 * kDeg),
              kSansValeur);
    // A position that no latitude near the ecliptic reaches gives no value.
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, 40 * kDeg, delta, alpha);
    const double M = SphereLocale::CalculerPositionMondaine(2, alpha, delta);
    EXPECT_EQ(SphereLocale::CalculerArcPrimaire(FC::NormaliserDeuxPi(M + kPi), 40 * kDeg), kSansValeur);
}

// Primary directions along the semi-arcs spent backwards (523, converse): a point keeps the
// ecliptic, except under start code 280, where it takes the latitude that puts it exactly at its
// new mundane position (the semi-arc position of the sphere, recomputed here from the latitude and
// the longitude written; the pole of the longitude alone places it only near there).
TEST_F(Derives, ConverseSemiArcDirectionsSolveTheLatitudeUnderTheirStartCode)
{
    for (int s = 0; s < 4; ++s) {
        LatitudeLieuSlot[s] = 48.85f;
        TempsSideralSlot[s] = 200 * kDeg;
        JourJulienSlot[s] = 0;
    }
    JourJulienSlot[2] = 20 * 365.24219647;
    CommandeCarte = 523;
    OptInt[100] = 1;
    OptInt[244] = 0;
    struct Cas {
        int32_t code;
        bool surLEcliptique;
    } const cas[] = {{0, true}, {280, false}};
    for (const Cas& c : cas) {
        CodeDemarrage = c.code;
        SlotCourant = 0;
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        TempsSideralCourant = TempsSideralSlot[0];
        SphereLocale::CalculerPositionsMondaines(2, 0, false);
        SlotCourant = 2;
        Symboliques::CalculerThemeDirige(0);
        SlotCourant = 0;
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        TempsSideralCourant = TempsSideralSlot[0];
        int places = 0, ecartes = 0;
        for (int p : {1, 2, 3, 4, 5, 6, 8, 9}) {
            if (LongitudeTropicalePoint[2][p] == kSansValeur) continue;
            double delta = 0, alpha = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[2][p], LongitudeTropicalePoint[2][p],
                                                               delta, alpha);
            const double ecart = std::fabs(FC::NormaliserPi(SphereLocale::CalculerPositionMondaine(2, alpha, delta) -
                                                            PositionMondainePoint[2][p]));
            if (c.surLEcliptique) { EXPECT_EQ(LatitudePoint[2][p], 0) << p; }
            (ecart < 1e-5 ? places : ecartes) += 1;
        }
        if (c.surLEcliptique) {
            EXPECT_GT(ecartes, 0);
        } else {
            EXPECT_EQ(ecartes, 0);
            EXPECT_EQ(places, 8);
        }
        SlotCourant = 2;
    }
}

}  // namespace essai_derives
