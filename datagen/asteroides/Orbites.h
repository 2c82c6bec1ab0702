#pragma once
// Orbits of the asteroids of the asteroid files: osculating elements read from elements.tsv,
// two-body (Keplerian) states, the perturbing planets tabulated from VSOP87D, the equations of
// motion of a body of negligible mass about the Sun, and a fixed-step Adams-Bashforth-Moulton
// integrator.
//
// Frame: heliocentric, ecliptic and equinox J2000, rectangular; AU and AU per day.
// Times: day numbers in dynamical time, t = JD(TT) - 2451545.

#include "Theories.h"

#include <array>
#include <string>
#include <vector>

namespace AsteroidesGen {

using Vect = std::array<double, 3>;

// Gaussian gravitational constant: k^2 is the Sun's GM in AU^3 / day^2.
inline constexpr double kGauss = 0.01720209895;
inline constexpr double kGMSoleil = kGauss * kGauss;

struct Etat {
    Vect r{}, v{};
};

// One line of elements.tsv: osculating heliocentric elements at an epoch, ecliptic J2000.
struct Elements {
    int code = 0;           // the program's asteroid code (220 + entry)
    int numero = 0;         // minor-planet number
    std::string nom;
    double epoque = 0;      // day number (TDB)
    double a = 0;           // semi-major axis, AU
    double e = 0;
    double i = 0;           // inclination, radians
    double noeud = 0;       // longitude of the ascending node, radians
    double perihelie = 0;   // argument of perihelion, radians
    double anomalie = 0;    // mean anomaly at the epoch, radians
};

// Reads elements.tsv (tab-separated, a header line, '#' comments; angles in degrees, epoch a
// Julian day). False with a message naming the line on a malformed or implausible line.
bool LireElements(const std::string& fichier, std::vector<Elements>& elements, std::string& erreur);

// Two-body state at day t from the elements (elliptic orbits), for a central mass gm.
Etat EtatKepler(const Elements& el, double t, double gm = kGMSoleil);

// Angular speed at perihelion, radians per day.
double VitessePerihelie(const Elements& el);

// Rotation of a vector from the ecliptic and equinox J2000 to the mean ecliptic and equinox of
// date (Lieske's precession, as the planet generator uses it), and back.
struct MatricePrecession {
    std::array<Vect, 3> m{};   // rows: date = m * J2000
    Vect VersDate(const Vect& v) const;
    Vect VersJ2000(const Vect& v) const;
};
MatricePrecession Precession(double t);

// The planets that perturb the asteroids: Mercury, Venus, the Earth-Moon barycentre, Mars,
// Jupiter, Saturn, Uranus, Neptune, each tabulated once on its own grid (heliocentric, J2000)
// and interpolated by an eight-point Lagrange polynomial.
class Perturbateurs {
public:
    static constexpr int kNombre = 8;
    // Mass of each planet (Mercury .. Neptune, the Earth with the Moon) over the Sun's (DE405).
    static const std::array<double, kNombre> kMasses;

    // Tabulates the planets from VSOP87D over [debut, fin] (day numbers) with `fils` threads.
    void Tabuler(const EphemGen::Vsop87& vsop, double debut, double fin, unsigned fils);
    bool Couvre(double t) const;
    // Positions (and velocities, AU per day, when asked for) at day t.
    void Positions(double t, std::array<Vect, kNombre>& p, std::array<Vect, kNombre>* vitesses = nullptr) const;
    // The heliocentric J2000 position of a planet computed from the theory directly (not
    // interpolated).
    static Vect PositionTheorie(const EphemGen::Vsop87& vsop, int planete, double t);

private:
    struct Grille {
        double debut = 0, pas = 1;
        std::vector<Vect> points;
    };
    std::array<Grille, kNombre> m_grilles;
};

// Equations of motion of a body of negligible mass: the Sun, and, when `planetes` is given, the
// attraction of the eight planets. The motion is integrated about the barycentre of the Sun and
// the planets, so that the fast reflex motion of the Sun (the indirect terms of a heliocentric
// integration, with the 88-day period of Mercury and the month of the Moon) never enters the
// steps; states are converted from and to heliocentric ones at the ends.
struct Modele {
    const Perturbateurs* planetes = nullptr;
    // Acceleration at the barycentric position r.
    Vect Acceleration(double t, const Vect& r) const;
    // Position and velocity of the Sun about the barycentre (0 without planets).
    Etat Soleil(double t) const;
    Etat VersBarycentre(double t, const Etat& heliocentrique) const;
    Etat VersHeliocentre(double t, const Etat& barycentrique) const;
};

// Adams-Bashforth-Moulton of order 12 in predict-evaluate-correct-evaluate mode, fixed step h
// (negative to go back in time); the first steps are made by fourth-order Runge-Kutta on
// sub-steps. Two evaluations of the acceleration per step.
class Integrateur {
public:
    static constexpr int kOrdre = 11;   // backward differences of the predictor
    Integrateur(const Modele& modele, double pas);
    void Demarrer(double t, const Etat& e);
    void Avancer();
    double Temps() const { return m_t; }
    const Etat& EtatCourant() const { return m_etat; }

    // One fourth-order Runge-Kutta step of length h cut into n sub-steps.
    static Etat PasRungeKutta(const Modele& modele, double t, const Etat& e, double h, int n);

private:
    using Derivee = std::array<double, 6>;
    Derivee Evaluer(double t, const Etat& e) const;

    const Modele& m_modele;
    double m_h;
    double m_t = 0;
    Etat m_etat;
    std::array<Derivee, kOrdre> m_historique{};   // f(n), f(n-1), ..., f(n-kOrdre+1)
    std::array<double, kOrdre> m_beta{};           // predictor weights of the ordinates
    double m_gammaK = 0;                           // corrector weight of the last difference
    std::array<double, kOrdre + 1> m_binome{};     // (-1)^i C(kOrdre, i)
    int m_remplies = 0;
};

// Heliocentric states of a body on the grid t = ancre + j * pas, for j = jDebut .. jFin,
// integrated from the elements' epoch (brought to the nearest grid point by Runge-Kutta)
// forwards and backwards.
struct Trajectoire {
    double ancre = 0, pas = 1;
    long jDebut = 0;
    std::vector<Etat> etats;
    double Temps(std::size_t k) const { return ancre + pas * static_cast<double>(jDebut + static_cast<long>(k)); }
};
Trajectoire Integrer(const Elements& el, const Modele& modele, double ancre, double pas, long jDebut, long jFin);
// The same from a heliocentric state at an epoch.
Trajectoire IntegrerEtat(const Etat& heliocentrique, double epoque, const Modele& modele, double ancre, double pas,
                         long jDebut, long jFin);

}  // namespace AsteroidesGen
