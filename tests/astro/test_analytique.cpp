// Positions from mean elements and element texts.
#include "test_positions_fixture.h"

#include <cmath>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_analytique {

using namespace test_positions;

class Analytique : public PositionsTest {};

TEST_F(Analytique, MeanElementsIndex16ReturnsJupiterAndSaturnAnomalies)
{
    int16_t index = 16;
    const CANEW::ElementsMoyensResultat r = CANEW::CalculerElementsMoyens(1000, index, 1);
    EXPECT_EQ(index, 18);
    EXPECT_NEAR(r.e1, std::fmod(ValeursElementsMoyens[16] + TauxElementsMoyens[16] * 1000, 2 * kPi), 1e-12);
    EXPECT_NEAR(r.e2, std::fmod(ValeursElementsMoyens[19] + TauxElementsMoyens[19] * 1000 + 20 * kPi, 2 * kPi), 1e-12);
    EXPECT_EQ(r.e3, 0);   // option 1 asks for two elements only
}

TEST_F(Analytique, ShortNutationAndObliquityOfTheFullCall)
{
    // 1987 April 10, 0h TD (day -4648.5): nutation -3.788", obliquity 23 deg 26' 36.850"
    // in the textbook example; the short series is good to about half an arc second.
    int16_t index = 0;
    CANEW::CalculerElementsMoyens(-4648.5, index, 5);
    EXPECT_NEAR(NutationSlot[0] / 4.848136811095362e-6, -3.788, 0.5);
    EXPECT_NEAR(Degres(ObliquiteSlot[0]), 23 + 26 / 60.0 + 36.850 / 3600, 0.5 / 3600);
    // A negative option leaves the slot alone.
    NutationSlot[0] = 0;
    CANEW::CalculerElementsMoyens(-4648.5, index, -5);
    EXPECT_EQ(NutationSlot[0], 0);
    // The obliquity and nutation alone: the same example, and the same bits as the full call over
    // the files' centuries (a chart's positions take them so).
    CANEW::CalculerObliquiteEtNutationMoyennes(-4648.5);
    EXPECT_NEAR(NutationSlot[0] / 4.848136811095362e-6, -3.788, 0.5);
    EXPECT_NEAR(Degres(ObliquiteSlot[0]), 23 + 26 / 60.0 + 36.850 / 3600, 0.5 / 3600);
    for (double jour = -365250; jour <= 365250; jour += 7304.9) {
        index = 0;
        CANEW::CalculerElementsMoyens(jour, index, 5);
        const double obliquite = ObliquiteSlot[0];
        const float nutation = NutationSlot[0];
        ObliquiteSlot[0] = 0;
        NutationSlot[0] = 0;
        CANEW::CalculerObliquiteEtNutationMoyennes(jour);
        EXPECT_EQ(ObliquiteSlot[0], obliquite) << jour;
        EXPECT_EQ(NutationSlot[0], nutation) << jour;
    }
}

TEST_F(Analytique, MeanLongitudePointText)
{
    // "G" text: mean longitude 262.683 deg at JD 2415021 and 110287.14 deg a century.
    DefinitionPointUtilisateur = QStringLiteral("G,2415021,262.683,110287.14");
    int16_t code = 7;
    double omega = 0;
    bool dispo = false;
    CANEW::CalculerPlaneteAnalytique(0, 0, 23, code, omega, dispo);
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(dispo);
    const double attendu = (262.683 + 110287.14 * (2451545 - 2415021) / 36525.0) * kDeg;
    EXPECT_NEAR(LongitudePoint[0][23], attendu, 1e-9);
    EXPECT_EQ(LatitudePoint[0][23], 360000);
    EXPECT_EQ(DistancePoint[0][23], 0);
    EXPECT_NEAR(VitessePoint[0][23], 110287.14 / 36525 * kDeg, 1e-9);
    EXPECT_TRUE(DefinitionPointUtilisateur.isEmpty());   // a text serves once
    // Without motion the point has no speed; an epoch of 0 computes nothing.
    DefinitionPointUtilisateur = QStringLiteral("G,2415021,10,0");
    CANEW::CalculerPlaneteAnalytique(0, 0, 23, code, omega, dispo);
    EXPECT_EQ(VitessePoint[0][23], 360000.0f);
    DefinitionPointUtilisateur = QStringLiteral("HG,0,40,0.1,1,10,0,20,0,30,0");
    code = 5;
    LongitudePoint[0][23] = 1.25;
    CANEW::CalculerPlaneteAnalytique(0, 0, 23, code, omega, dispo);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(LongitudePoint[0][23], 1.25);
}

TEST_F(Analytique, HeliocentricAndGeocentricTexts)
{
    int16_t code = 0;
    double omega = 0;
    bool dispo = true;
    CANEW::CalculerPlaneteAnalytique(100, 0, 0, code, omega, dispo);   // the Earth's vectors
    const VecteurCorps terre = PositionTerre;
    DefinitionPointUtilisateur = QStringLiteral("HH,2451545,40,0.2,10,30,0,50,0,20,0");
    CANEW::CalculerPlaneteAnalytique(100, 0, 23, code, omega, dispo);
    EXPECT_EQ(code, 23);
    const VecteurCorps helio = PositionCorps;
    DefinitionPointUtilisateur = QStringLiteral("HG,2451545,40,0.2,10,30,0,50,0,20,0");
    CANEW::CalculerPlaneteAnalytique(100, 0, 23, code, omega, dispo);
    EXPECT_NEAR(PositionCorps[0], helio[0] - terre[0], 1e-12);
    EXPECT_NEAR(PositionCorps[1], helio[1] - terre[1], 1e-12);
    EXPECT_NEAR(PositionCorps[2], helio[2], 1e-12);   // z is not changed
    EXPECT_NEAR(std::sqrt(helio[0] * helio[0] + helio[1] * helio[1] + helio[2] * helio[2]),
                40 * (1 - 0.2 * std::cos(0.0)), 40 * 0.2 * 2);   // on its orbit
}

TEST_F(Analytique, ZeroEccentricityOrbitIsACircle)
{
    int16_t code = 0;
    double omega = 0;
    bool dispo = true;
    DefinitionPointUtilisateur = QStringLiteral("HH,2451545,2.5,0,0,0,0,0,0,77,0");
    CANEW::CalculerPlaneteAnalytique(0, 0, 23, code, omega, dispo);
    const double r = std::sqrt(PositionCorps[0] * PositionCorps[0] + PositionCorps[1] * PositionCorps[1]);
    EXPECT_NEAR(r, 2.5, 1e-12);
    EXPECT_NEAR(Degres(std::atan2(PositionCorps[1], PositionCorps[0])), 77, 1e-9);
    // Circular speed: k / sqrt(a) AU a day.
    const double v = std::hypot(VitesseCorps[0], VitesseCorps[1]);
    EXPECT_NEAR(v, 0.01720209895 / std::sqrt(2.5), 1e-12);
}

TEST_F(Analytique, EarthHeliocentricLongitudeIsTheSunsPlusPi)
{
    int16_t code = 0;
    double omega = 0;
    bool dispo = true;
    CANEW::CalculerPlaneteAnalytique(-2636.5, 0, 0, code, omega, dispo);
    const double soleil = std::atan2(PositionCorps[1], PositionCorps[0]);
    EXPECT_NEAR(EcartDegres(Degres(LongitudeHeliocentriquePoint[0]), Degres(soleil) + 180), 0, 1e-5);
    EXPECT_NEAR(PositionTerre[0], -PositionCorps[0], 1e-15);
    // The argument of perihelion of the Sun's apparent orbit: 282.94 deg in 1992.
    EXPECT_NEAR(EcartDegres(Degres(omega), 282.9373 + 1.71946 * (-2636.5 / 36525)), 0, 1e-3);
}

TEST_F(Analytique, AsteroidElementsExistOnlyFrom1900To2050)
{
    ElementsOsculateurs.DemiGrandAxe[10] = 13.7;
    ElementsOsculateurs.Excentricite[10] = 0.38;
    ElementsOsculateurs.Inclinaison[10] = 6.9 * kDeg;
    int16_t code = 0;
    double omega = 0;
    bool dispo = true;
    CANEW::CalculerPlaneteAnalytique(0, 0, 0, code, omega, dispo);
    for (double jour : {-36526.0, 18264.0}) {
        CANEW::CalculerPlaneteAnalytique(jour, 0, 10, code, omega, dispo);
        EXPECT_FALSE(dispo) << jour;
    }
    CANEW::CalculerPlaneteAnalytique(0, 0, 10, code, omega, dispo);
    EXPECT_TRUE(dispo);
    EXPECT_EQ(code, 10);
    CodeDemarrage = 217;
    CANEW::CalculerPlaneteAnalytique(-40000, 0, 10, code, omega, dispo);
    EXPECT_TRUE(dispo);
}

TEST_F(Analytique, AsteroidPolynomials)
{
    double l, p, n;
    // Ceres at day 0: T' = 1.
    ASSERT_TRUE(CANEW::CalculerElementsAsteroide(0, 11, l, p, n));
    EXPECT_NEAR(l, 7821.4 + 259.6, 1e-9);
    EXPECT_NEAR(n, -81.6, 1e-9);
    EXPECT_NEAR(p, 71.1 + 81.6, 1e-9);
    // Chiron after 1920 (T' > 0.8) takes the extra term.
    ASSERT_TRUE(CANEW::CalculerElementsAsteroide(0, 10, l, p, n));
    EXPECT_NEAR(l, 217.1 + 1.92 - 2.4, 1e-9);
    EXPECT_FALSE(CANEW::CalculerElementsAsteroide(0, 12, l, p, n));
}

TEST_F(Analytique, PositionSeenFromAnObserver)
{
    double l = 0, b = 0, d = 2;
    CANEW::CalculerPositionVecteur({1, 0, 0}, l, b, d);
    EXPECT_NEAR(l, 0, 1e-15);
    EXPECT_NEAR(d, 1, 1e-15);
    l = kPi / 2;
    b = 0;
    d = 1;
    CANEW::CalculerPositionVecteur({1, 0, 0}, l, b, d);
    EXPECT_NEAR(Degres(l), 135, 1e-9);
    EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
}

#ifdef VELMOR_AVEC_ERFA
TEST_F(Analytique, PlanetsAgainstAnIndependentTheory)
{
    // Geocentric ecliptic longitude of Mars from mean elements against the IAU standard
    // routines (heliocentric planet and Earth, equinox J2000 turned to the equinox of date by
    // the general precession). Mars has no correction term: Kepler's equation on the textbook
    // mean elements is good to a few hundredths of a degree.
    for (double jour : {-7000.0, 0.0, 5000.0}) {
        const double t = jour / 36525;
        double pvh[2][3], pvb[2][3];
        eraEpv00(2451545.0, jour, pvh, pvb);
        for (int16_t p : {4}) {
            int16_t code = 0;
            double omega = 0;
            bool dispo = true;
            CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, dispo);
            CANEW::CalculerPlaneteAnalytique(jour, 0, p, code, omega, dispo);
            const double notre = Degres(std::atan2(PositionCorps[1], PositionCorps[0]));
            double pv[2][3];
            eraPlan94(2451545.0, jour, p, pv);
            double g[3];
            for (int k = 0; k < 3; ++k) g[k] = pv[0][k] - pvh[0][k];
            const double eps = 84381.406 / 3600 * kDeg;
            const double y = g[1] * std::cos(eps) + g[2] * std::sin(eps);
            const double lon = Degres(std::atan2(y, g[0])) + 5029.0966 / 3600 * t;
            EXPECT_NEAR(EcartDegres(notre, lon), 0, 0.05) << p << " " << jour;
        }
    }
}
#endif

// A chart computes its hypothetical planets again at the same date for every redraw: the second
// computation gives the same bits as the first, seen from the Earth of its call, and another date
// or another text is computed afresh.
TEST_F(Analytique, ElementsAtTheSameDateGiveTheSameBitsAgain)
{
    int16_t code = 0;
    double omega = 0;
    bool dispo = true;
    const QString texte =
        QStringLiteral("HG,2415020.5,40.99837,0.00460,1.0833,129.8325,1.396,171.4333,0,163.7409,137.13640");
    auto calculer = [&](double jour, const QString& t) {
        code = 0;
        CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, dispo);   // the Earth's vectors of the day
        DefinitionPointUtilisateur = t;
        code = 0;
        CANEW::CalculerPlaneteAnalytique(jour, 0, 23, code, omega, dispo);
        EXPECT_EQ(code, 23);
        return std::array<double, 5>{PositionCorps[0], PositionCorps[1], PositionCorps[2], VitesseCorps[0], omega};
    };
    const auto premier = calculer(100, texte);
    EXPECT_EQ(calculer(100, texte), premier);
    const auto autre = calculer(9000, texte);
    EXPECT_NE(autre[0], premier[0]);
    EXPECT_EQ(calculer(100, texte), premier);
    // The same numbers read heliocentric: the Earth is not taken off.
    QString helio = texte;
    helio[1] = u'H';
    const auto h = calculer(100, helio);
    EXPECT_NE(h[0], premier[0]);
    EXPECT_NEAR(h[0] - premier[0], PositionTerre[0], 1e-12);
    EXPECT_EQ(calculer(100, texte), premier);
}

// The heliocentric place of element texts against Kepler's equation solved here (Newton's method
// to convergence, the true anomaly by the half-angle formula, the orbit turned by omega, i and
// Omega: Meeus, Astronomical Algorithms, ch. 30 and 33), for nearly circular, eccentric and
// circular orbits, in and out of the ecliptic, at dates a century apart; the heliocentric
// longitude kept for the point agrees too.
TEST_F(Analytique, ElementTextsFollowKeplersEquationAtEveryEccentricity)
{
    struct Cas {
        double a, e, i, noeud, perihelie, anomalie, mouvement;   // AU, -, degrees, degrees a century
    } const cas[] = {
        {40.99837, 0.00460, 1.0833, 129.8325, 171.4333, 163.7409, 137.13640},
        {2.7, 0.08, 10.6, 80.3, 73.1, 10.0, 7800.0},
        {13.7, 0.38, 6.9, 209.3, 339.4, 250.0, 1400.0},
        {1.5, 0.75, 20.0, 30.0, 100.0, 359.0, 20000.0},
        {77.25568, 0, 0, 0, 55.8983, 0, 53.015987},
    };
    for (const Cas& c : cas) {
        const QString texte = QStringLiteral("HH,2451545,%1,%2,%3,%4,0,%5,0,%6,%7")
                                  .arg(c.a, 0, 'g', 12)
                                  .arg(c.e, 0, 'g', 12)
                                  .arg(c.i, 0, 'g', 12)
                                  .arg(c.noeud, 0, 'g', 12)
                                  .arg(c.perihelie, 0, 'g', 12)
                                  .arg(c.anomalie, 0, 'g', 12)
                                  .arg(c.mouvement, 0, 'g', 12);
        for (const double jour : {-36525.0, -2636.5, 0.0, 18262.25}) {
            SCOPED_TRACE(qPrintable(texte + QStringLiteral(" day %1").arg(jour)));
            int16_t code = 0;
            double omega = 0;
            bool dispo = true;
            DefinitionPointUtilisateur = texte;
            CANEW::CalculerPlaneteAnalytique(jour, 0, 23, code, omega, dispo);
            ASSERT_EQ(code, 23);
            const double t = jour / 36525;
            const double M = std::remainder((c.anomalie + c.mouvement * t) * kDeg, 2 * M_PI);
            double E = M;
            for (int k = 0; k < 100; ++k) E -= (E - c.e * std::sin(E) - M) / (1 - c.e * std::cos(E));
            const double nu =
                2 * std::atan2(std::sqrt(1 + c.e) * std::sin(E / 2), std::sqrt(1 - c.e) * std::cos(E / 2));
            const double r = c.a * (1 - c.e * std::cos(E));
            const double u = nu + c.perihelie * kDeg, O = c.noeud * kDeg, i = c.i * kDeg;
            const double x = r * (std::cos(O) * std::cos(u) - std::sin(O) * std::sin(u) * std::cos(i));
            const double y = r * (std::sin(O) * std::cos(u) + std::cos(O) * std::sin(u) * std::cos(i));
            const double z = r * std::sin(u) * std::sin(i);
            EXPECT_NEAR(PositionCorps[0], x, 1e-10 * c.a);
            EXPECT_NEAR(PositionCorps[1], y, 1e-10 * c.a);
            EXPECT_NEAR(PositionCorps[2], z, 1e-10 * c.a);
            EXPECT_NEAR(EcartDegres(Degres(LongitudeHeliocentriquePoint[23]), Degres(std::atan2(y, x))), 0,
                        3e-5); // kept as a float
        }
    }
}

}  // namespace essai_analytique
