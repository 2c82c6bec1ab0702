#pragma once
// Positions from orbital elements where the ephemeris files do not reach: mean elements that
// change linearly with time (the table of "Pldat.dat"), Kepler's equation, a few periodic
// corrections for the Sun, Jupiter, Saturn and Uranus, polynomial elements of Chiron, Ceres,
// Pallas, Juno and Vesta, and element texts for the user point and the hypothetical planets;
// also the Moon's mean arguments and the short nutation and obliquity of every chart.
// Angles in radians, day numbers from J2000.0, T in Julian centuries.

#include "core/CartesSlots.h"

#include <QString>
#include <array>
#include <functional>

// ---- Element tables, loaded from "Pldat.dat" by the ephemeris file reader ----
// Mean element k (0..29): value at day 0 (radians) and rate (radians a day). Body b uses
// 3b (mean longitude), 3b + 1 (mean anomaly) and 3b + 2 (mean argument of latitude).
inline std::array<double, 30> ValeursElementsMoyens{};
inline std::array<double, 30> TauxElementsMoyens{};
// Element sets 0..14: semi-major axis (AU), eccentricity, inclination (radians). Sets 10..14
// belong to Chiron, Ceres, Pallas, Juno and Vesta.
struct ElementsOsculateursTable {
    std::array<double, 15> DemiGrandAxe{};
    std::array<double, 15> Excentricite{};
    std::array<double, 15> Inclinaison{};
};
inline ElementsOsculateursTable ElementsOsculateurs{};

// ---- State left by CANEW::CalculerPlaneteAnalytique ----
using VecteurCorps = std::array<double, 3>;
// Rectangular ecliptic position (AU) of the last body: geocentric, or heliocentric for an
// "HH" element text; and its velocity (AU a day).
inline VecteurCorps PositionCorps{};
inline VecteurCorps VitesseCorps{};
// The Earth's heliocentric position and velocity (the negated Sun vectors).
inline VecteurCorps PositionTerre{};
inline VecteurCorps VitesseTerre{};
// Ascending-node point of the last body's orbit and the opposite point, made geocentric like
// the position.
inline std::array<VecteurCorps, 2> NoeudCorps{};

// Element text of the user point or of a hypothetical planet; emptied once used.
inline QString DefinitionPointUtilisateur;

namespace CANEW {

struct ElementsMoyensResultat {
    double e1 = 0, e2 = 0, e3 = 0;        // elements index, index + 1, index + 2
    double lune = 0, anomalieLune = 0, argumentLatitudeLune = 0;   // L', M', F
};

// The elements index, index + 1 and, when |option| > 1, index + 2 at the day (an index of 16
// becomes 18 before the second element); with |option| >= 3 the Moon's mean arguments; with
// option >= 3 too, the obliquity and nutation of SlotCourant. Option 5 is the full call.
ElementsMoyensResultat CalculerElementsMoyens(double jour, int16_t& index, int16_t option);
// The obliquity and nutation of SlotCourant alone, as CalculerElementsMoyens(jour, 0, 5) sets them.
void CalculerObliquiteEtNutationMoyennes(double jour);

// Computes the body of a point from elements, leaving the module vectors. `codeCorps`: the
// element set used, 23 for a text, -1 for a mean-longitude point (already stored), unchanged
// when the point has no elements. `disponible` is false outside the range of the polynomial
// elements of Chiron, Ceres, Pallas, Juno and Vesta.
void CalculerPlaneteAnalytique(double jour, int16_t corpsReference, int16_t point, int16_t& codeCorps,
                               double& argumentPerihelie, bool& disponible);

// The Sun's correction in longitude, radians.
double CalculerPerturbations(double jour, double soleil, double lune, double argumentLatitudeLune);
// The longitude correction of Jupiter (5), Saturn (6) or Uranus (7), radians.
void CalculerPositionHeliocentrique(double jour, int16_t corps, double anomalie, double& correction);
// Mean longitude, longitude of perihelion and minus the node (degrees) of points 10, 11, 26,
// 27, 28; false for any other point.
bool CalculerElementsAsteroide(double jour, int16_t point, double& longitudeMoyenne, double& perihelie,
                               double& moinsNoeud);

using Vecteur6 = std::array<double, 6>;
Vecteur6 ConvertirSpheriqueRectangulaire(double longitude, double latitude, double rayon);
// The spherical position seen from the observer vector.
void CalculerPositionVecteur(const VecteurCorps& observateur, double& longitude, double& latitude, double& distance);

// The element text of a hypothetical planet (point 39..46), from Uranian astrology; installed
// by it. Without it the hypothetical planets have no elements.
void InstallerElementsPlaneteHypothetique(std::function<QString(int16_t point)> f);

}  // namespace CANEW
