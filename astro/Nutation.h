#pragma once
// Nutation in longitude and the obliquity of the ecliptic (IAU 1980 theory of nutation with four
// further terms; Laskar's mean obliquity). Day numbers are days from J2000.0 in the time scale
// the caller passes. The last day evaluated is kept, so asking the three values of one day in
// turn costs one evaluation.

namespace Nutation {

double GetNutationLongitude(double jour);   // delta psi, radians
double GetObliquiteVraie(double jour);      // true obliquity, radians
double GetObliquiteMoyenne(double jour);    // mean obliquity, radians
void CalculerSerieNutation(double jour);

// The IAU 1980 theory alone (its 106 terms, without the four further ones) and the IAU 1980 mean
// obliquity, radians: what the standard equation of the equinoxes of sidereal time is made of.
double NutationLongitudeIau1980(double jour);
double ObliquiteMoyenneIau1980(double jour);

}  // namespace Nutation

// State of the last evaluation (day 0 means none: day 0 is always evaluated again).
inline double JourNutationMemo = 0;
inline double NutationLongitudeMemo = 0;
inline double ObliquiteVraieMemo = 0;
inline double ObliquiteMoyenneMemo = 0;
