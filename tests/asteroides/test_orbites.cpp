// The orbit machinery of the asteroid generator: elements to states, the integrator against the
// exact two-body motion, the tabulated planets against their theory, the precession matrix
// against the planet generator's own precession, and the reading of the element file.
#include "Orbites.h"
#include "Tables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace essai_orbites {

using namespace AsteroidesGen;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSec = kPi / 180 / 3600;

double Norme(const Vect& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
Vect Croix(const Vect& a, const Vect& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Scalaire(const Vect& a, const Vect& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

const std::vector<Elements>& ElementsLivres()
{
    static const std::vector<Elements> elements = [] {
        std::vector<Elements> e;
        std::string erreur;
        EXPECT_TRUE(LireElements(VELMOR_ASTEROIDES_ELEMENTS, e, erreur)) << erreur;
        return e;
    }();
    return elements;
}

const Elements& Corps(const std::string& nom)
{
    for (const Elements& e : ElementsLivres())
        if (e.nom == nom) return e;
    ADD_FAILURE() << nom << " missing";
    return ElementsLivres().front();
}

// Bodies that span the kinds of orbits of the files: main belt, a near-Earth orbit, an eccentric
// Jupiter crosser, centaurs, a Trojan and distant, eccentric trans-Neptunian objects.
const char* const kCorpsTypes[] = {"Ceres",  "Pallas",   "Eros", "Hidalgo", "Chiron",
                                   "Pholus", "Achilles", "Eris", "Sedna"};

}  // namespace

// The state from the elements gives the elements back through the usual inverse formulas
// (vis-viva, the eccentricity vector, the angular momentum).
TEST(Kepler, StateGivesTheElementsBack)
{
    for (const char* nom : kCorpsTypes) {
        const Elements& el = Corps(nom);
        for (double dt : {0.0, 1000.0, -25000.0}) {
            const Etat s = EtatKepler(el, el.epoque + dt);
            const double r = Norme(s.r), v2 = Scalaire(s.v, s.v);
            const double a = 1 / (2 / r - v2 / kGMSoleil);
            EXPECT_NEAR(a / el.a, 1, 1e-12) << nom;
            const Vect h = Croix(s.r, s.v);
            Vect evec{};
            const Vect vh = Croix(s.v, h);
            for (int k = 0; k < 3; ++k) evec[k] = vh[k] / kGMSoleil - s.r[k] / r;
            EXPECT_NEAR(Norme(evec), el.e, 1e-12) << nom;
            EXPECT_NEAR(std::acos(h[2] / Norme(h)), el.i, 1e-12) << nom;
            const double noeud = std::atan2(h[0], -h[1]);
            EXPECT_NEAR(std::remainder(noeud - el.noeud, 2 * kPi), 0, 1e-11) << nom;
            // Argument of perihelion: angle from the node to the eccentricity vector.
            const Vect n{std::cos(noeud), std::sin(noeud), 0};
            double w = std::acos(std::clamp(Scalaire(n, evec) / Norme(evec), -1.0, 1.0));
            if (evec[2] < 0) w = 2 * kPi - w;
            EXPECT_NEAR(std::remainder(w - el.perihelie, 2 * kPi), 0, 1e-9) << nom;
            // Mean anomaly advanced by the mean motion.
            const double cosE = (1 - r / a) / el.e, sinE = Scalaire(s.r, s.v) / std::sqrt(kGMSoleil * a) / el.e;
            const double E = std::atan2(sinE, cosE);
            const double M = E - el.e * std::sin(E);
            const double attendu = el.anomalie + std::sqrt(kGMSoleil / (a * a * a)) * dt;
            EXPECT_NEAR(std::remainder(M - attendu, 2 * kPi), 0, 1e-9) << nom << " " << dt;
        }
    }
}

// Perturbers off, a century each way from the epoch: the integration follows the exact Kepler
// orbit within 1e-9 of the distance and keeps the energy and the angular momentum within 1e-9.
TEST(Integrateur, FollowsTheTwoBodyOrbitForACentury)
{
    const Modele deuxCorps{};
    for (const char* nom : kCorpsTypes) {
        const Elements& el = Corps(nom);
        const double h = PasIntegration(el);
        const long n = std::lround(36525 / h);
        // The grid is not anchored at the epoch: the start goes through the Runge-Kutta leg too.
        const double ancre = el.epoque + 0.3 * h;
        const Trajectoire tr = Integrer(el, deuxCorps, ancre, h, -n, n);
        const Etat e0 = EtatKepler(el, el.epoque);
        const double energie0 = Scalaire(e0.v, e0.v) / 2 - kGMSoleil / Norme(e0.r);
        const Vect moment0 = Croix(e0.r, e0.v);
        double pirePosition = 0, pireEnergie = 0, pireMoment = 0;
        for (std::size_t k = 0; k < tr.etats.size(); ++k) {
            const Etat& e = tr.etats[k];
            const Etat kepler = EtatKepler(el, tr.Temps(k));
            Vect d{};
            for (int i = 0; i < 3; ++i) d[i] = e.r[i] - kepler.r[i];
            pirePosition = std::max(pirePosition, Norme(d) / Norme(kepler.r));
            const double energie = Scalaire(e.v, e.v) / 2 - kGMSoleil / Norme(e.r);
            pireEnergie = std::max(pireEnergie, std::fabs(energie / energie0 - 1));
            const Vect m = Croix(e.r, e.v);
            Vect dm{};
            for (int i = 0; i < 3; ++i) dm[i] = m[i] - moment0[i];
            pireMoment = std::max(pireMoment, Norme(dm) / Norme(moment0));
        }
        EXPECT_LT(pirePosition, 1e-9) << nom << " step " << h;
        EXPECT_LT(pireEnergie, 1e-9) << nom;
        EXPECT_LT(pireMoment, 1e-9) << nom;
    }
}

// The method is of high order: halving a coarse step divides the error by far more than a
// fourth-order method would (2^4 = 16).
TEST(Integrateur, HighOrder)
{
    const Modele deuxCorps{};
    const Elements& el = Corps("Vesta");
    auto erreur = [&](double h) {
        const long n = std::lround(3650 / h);
        const Trajectoire tr = Integrer(el, deuxCorps, el.epoque, h, 0, n);
        const Etat k = EtatKepler(el, tr.Temps(tr.etats.size() - 1));
        Vect d{};
        for (int i = 0; i < 3; ++i) d[i] = tr.etats.back().r[i] - k.r[i];
        return Norme(d);
    };
    const double grossier = erreur(40), fin = erreur(20);
    EXPECT_GT(grossier, 1e-9);
    EXPECT_GT(grossier / fin, 200) << grossier << " " << fin;
}

class AvecPlanetes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_vsop = new EphemGen::Vsop87;
        ASSERT_TRUE(s_vsop->Charger(std::string(VELMOR_EPHEM_DONNEES) + "vsop87d.txt", 1e-6));
        s_planetes = new Perturbateurs;
        s_planetes->Tabuler(*s_vsop, kDebut - 100, kFin + 100, 2);
    }
    static void TearDownTestSuite()
    {
        delete s_planetes;
        delete s_vsop;
    }
    // 1970 to 2070.
    static constexpr double kDebut = -10957.5, kFin = 25567.5;
    static EphemGen::Vsop87* s_vsop;
    static Perturbateurs* s_planetes;
};
EphemGen::Vsop87* AvecPlanetes::s_vsop = nullptr;
Perturbateurs* AvecPlanetes::s_planetes = nullptr;

// Between the grid points the planets stay within 1e-7 AU of the theory, and the velocities
// (used for the Sun about the barycentre) agree with the theory's own rate of change within
// 1e-5 of the speed of Mercury.
TEST_F(AvecPlanetes, TabulatedPlanetsFollowTheTheory)
{
    for (double t = kDebut + 3.3; t < kFin; t += 1234.567) {
        std::array<Vect, Perturbateurs::kNombre> p, v;
        ASSERT_TRUE(s_planetes->Couvre(t));
        s_planetes->Positions(t, p, &v);
        for (int k = 0; k < Perturbateurs::kNombre; ++k) {
            const Vect theorie = Perturbateurs::PositionTheorie(*s_vsop, k, t);
            Vect d{};
            for (int i = 0; i < 3; ++i) d[i] = p[k][i] - theorie[i];
            EXPECT_LT(Norme(d), 1e-7) << "planet " << k << " at " << t;
            const Vect avant = Perturbateurs::PositionTheorie(*s_vsop, k, t - 0.01);
            const Vect apres = Perturbateurs::PositionTheorie(*s_vsop, k, t + 0.01);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[k][i], (apres[i] - avant[i]) / 0.02, 3e-7) << k;
        }
    }
    EXPECT_FALSE(s_planetes->Couvre(kFin + 1000));
}

// The Earth-Moon barycentre: 4,670 km from the Earth towards the Moon.
TEST_F(AvecPlanetes, BarycentreOfTheEarthAndTheMoon)
{
    for (double t : {0.0, 7.0, 14.0, 8255.5}) {
        const Vect b = Perturbateurs::PositionTheorie(*s_vsop, 2, t);
        const Vect terre = Precession(t).VersJ2000(EphemGen::VersRectangulaire(s_vsop->Heliocentrique(2, t)));
        Vect d{};
        for (int i = 0; i < 3; ++i) d[i] = b[i] - terre[i];
        EXPECT_NEAR(Norme(d) * EphemGen::kKmParUA, 4670, 300) << t;
    }
}

// With the planets, the step each body gets is small enough: halving it moves the positions by
// less than 0.005" over forty years each way.
TEST_F(AvecPlanetes, StepOfEachKindOfOrbitIsConverged)
{
    const Modele modele{s_planetes};
    for (const char* nom : {"Ceres", "Eros", "Hidalgo", "Chiron"}) {
        const Elements& el = Corps(nom);
        const double h = PasIntegration(el);
        const long n = std::lround(14610 / h);
        const Trajectoire a = Integrer(el, modele, 8255.5, h, -n, n);
        const Trajectoire b = Integrer(el, modele, 8255.5, h / 2, -2 * n, 2 * n);
        double pire = 0;
        for (std::size_t k = 0; k < a.etats.size(); ++k) {
            const Vect& ra = a.etats[k].r;
            const Vect& rb = b.etats[2 * k].r;
            ASSERT_EQ(a.Temps(k), b.Temps(2 * k));
            Vect d{};
            for (int i = 0; i < 3; ++i) d[i] = ra[i] - rb[i];
            pire = std::max(pire, Norme(d) / Norme(ra));
        }
        EXPECT_LT(pire / kSec, 0.005) << nom << " step " << h;
    }
}

// The planets change the orbits: Ceres twenty years from the epoch is far from its Kepler
// ellipse (by about a degree), which the integration with the planets must show.
TEST_F(AvecPlanetes, PlanetsPerturbTheOrbit)
{
    const Modele modele{s_planetes};
    const Elements& el = Corps("Ceres");
    const Trajectoire tr = Integrer(el, modele, 8255.5, 4, -1826, 0);
    const Etat kepler = EtatKepler(el, tr.Temps(0));
    Vect d{};
    for (int i = 0; i < 3; ++i) d[i] = tr.etats[0].r[i] - kepler.r[i];
    EXPECT_GT(Norme(d) / Norme(kepler.r), 0.002);
    EXPECT_LT(Norme(d) / Norme(kepler.r), 0.1);
}

// The rotation to the ecliptic of date is the planet generator's precession, and its inverse.
TEST(Precession, MatrixAgreesWithThePlanetGenerator)
{
    for (double t : {-1826000.0, -73048.5, 0.0, 8255.5, 73048.5, 146000.0})
        for (double lon : {0.3, 2.0, 4.5})
            for (double lat : {-1.0, 0.0, 0.4}) {
                const EphemGen::Spherique s{lon, lat, 1};
                const EphemGen::Spherique d = EphemGen::PrecesserEcliptiqueJ2000(s, t);
                const Vect v = Precession(t).VersDate(EphemGen::VersRectangulaire(s));
                const EphemGen::Spherique w = EphemGen::VersSpherique(v);
                EXPECT_NEAR(std::remainder(w.lon - d.lon, 2 * kPi) / kSec, 0, 1e-6) << t;
                EXPECT_NEAR((w.lat - d.lat) / kSec, 0, 1e-6) << t;
                const Vect retour = Precession(t).VersJ2000(v);
                const Vect depart = EphemGen::VersRectangulaire(s);
                for (int i = 0; i < 3; ++i) EXPECT_NEAR(retour[i], depart[i], 1e-15);
            }
    // A century of general precession: about 5029".
    const EphemGen::Spherique p = PositionDate({EphemGen::VersRectangulaire({1.0, 0, 1}), {}}, 36525);
    EXPECT_NEAR((p.lon - 1.0) / kSec, 5029, 30);
}

TEST(Elements, ShippedFileHoldsTheBodiesAtTheirCodes)
{
    const std::vector<Elements>& e = ElementsLivres();
    ASSERT_EQ(e.size(), 121u);
    const std::pair<int, const char*> fixes[] = {{238, "Ceres"}, {243, "Chiron"}, {256, "Eris"},
                                                 {265, "Haumea"}, {285, "Juno"}, {290, "Makemake"},
                                                 {306, "Pallas"}, {321, "Sedna"}, {338, "Vesta"}};
    for (const auto& [code, nom] : fixes) EXPECT_EQ(e[static_cast<std::size_t>(code - 220)].nom, nom);
    // Ceres as the JPL database gives it for 2022 Aug 9 (JD 2459800.5).
    EXPECT_EQ(e[18].epoque, 8255.5);
    EXPECT_NEAR(e[18].a, 2.7666, 1e-4);
    EXPECT_NEAR(e[18].e, 0.0786, 1e-4);
}

TEST(Elements, MalformedFilesAreRefusedWithTheLine)
{
    const std::string entete = "code\tnumero\tnom\tepoque\ta\te\ti\tnoeud\tperihelie\tanomalie\tclasse\n";
    const std::string ceres = "220\t1\tCeres\t2459800.5\t2.77\t0.08\t10.6\t80.3\t73.5\t334.3\tMBA\n";
    struct Cas { const char* quoi; std::string texte; const char* message; };
    const Cas cas[] = {
        {"no header", ceres, "header"},
        {"codes out of order",
         entete + ceres + "222\t2\tPallas\t2459800.5\t2.77\t0.23\t34.9\t172.9\t310.8\t315.1\tMBA\n", "line 3"},
        {"hyperbola", entete + "220\t1\tX\t2459800.5\t2.77\t1.2\t10\t80\t73\t334\tMBA\n", "ellipse"},
        {"negative axis", entete + "220\t1\tX\t2459800.5\t-2.77\t0.1\t10\t80\t73\t334\tMBA\n", "ellipse"},
        {"text for a number", entete + "220\t1\tX\t2459800.5\tdeux\t0.1\t10\t80\t73\t334\tMBA\n", "field 5"},
        {"short line", entete + "220\t1\tX\t2459800.5\n", "10 fields"},
        {"comma in a name", entete + "220\t1\tA,B\t2459800.5\t2.77\t0.1\t10\t80\t73\t334\tMBA\n", "name"},
        // UTF-8 would not read back through the Windows-1252 name file.
        {"accented name",
         entete + "220\t1\tL\xc3\xa9"
                  "a\t2459800.5\t2.77\t0.1\t10\t80\t73\t334\tMBA\n",
         "ASCII"},
        {"empty", entete, "no body"},
    };
    QTemporaryDir dossier;
    for (const Cas& c : cas) {
        const std::string chemin = dossier.path().toStdString() + "/e.tsv";
        std::ofstream(chemin, std::ios::trunc) << c.texte;
        std::vector<Elements> e;
        std::string erreur;
        EXPECT_FALSE(LireElements(chemin, e, erreur)) << c.quoi;
        EXPECT_NE(erreur.find(c.message), std::string::npos) << c.quoi << ": " << erreur;
    }
    std::vector<Elements> e;
    std::string erreur;
    EXPECT_FALSE(LireElements(dossier.path().toStdString() + "/absent.tsv", e, erreur));
}

// The accepted years of the spans of the build: those of the planet files.
TEST(Couverture, YearsOfTheBuildSpans)
{
    struct Cas { double debut, fin; int min, max; };
    const Cas cas[] = {{2378496.5, 2524593.5, 1800, 2199}, {2268932.5, 2634531.5, 1500, 2500},
                       {625649.5, 2597641.5, -2999, 2399}, {2451544.5, 2466154.5, 2000, 2039}};
    for (const Cas& c : cas) {
        const Couverture v = CouvertureAnnees(c.debut - 2451545, c.fin - 2451545);
        EXPECT_EQ(v.anneeMin, c.min);
        EXPECT_EQ(v.anneeMax, c.max);
        // The anchor is 0h of the day that holds the start of the first year.
        EXPECT_LE(v.ancre, (c.min - 2000) * kJoursAnnee);
        EXPECT_GT(v.ancre + 1, (c.min - 2000) * kJoursAnnee);
        EXPECT_EQ(v.ancre - std::floor(v.ancre), 0.5);
        EXPECT_DOUBLE_EQ(v.fin, (c.max + 1 - 2000) * kJoursAnnee);
    }
}

}  // namespace essai_orbites
