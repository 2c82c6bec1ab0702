#pragma once
// General precession in longitude from J2000.0, and the long-term precession matrix
// (Vondrak, Capitaine and Wallace 2011, with frame bias) applied to star vectors.

#include <array>
#include <functional>

using Vecteur3 = std::array<double, 3>;
using Matrice3 = std::array<double, 9>;   // row by row
using VecteurEtoile = std::array<double, 6>;   // position then speed

namespace Precession {

// Precession in longitude from J2000.0 to a day number, radians. The rule depends on the zodiac
// of the current chart: Spica kept at 180 deg 51', a rate of 51" a year, or the polynomial.
double CalculerPrecessionLongitude(double jour);
// The star vector turned to the mean equator and equinox of the day (mode 3: with frame bias).
VecteurEtoile PrecesserEtoile(int mode, double jour, const VecteurEtoile& v);
void CalculerPolynomesPQ(double jour, Vecteur3& pole);   // pole of the ecliptic of date
void CalculerPolynomesXY(double jour, Vecteur3& pole);   // pole of the mean equator of date
void CalculerMatricePrecession(double jour, Matrice3& m);
void AppliquerMatricePrecession(double jour, Matrice3& m);

// The tropical longitude of Spica at a (dynamical) day number, given by the star catalogue
// routines; installed by them. Without it the Spica zodiac falls back on the polynomial rule.
using LongitudeSpica = std::function<double(double jour)>;
void InstallerLongitudeSpica(LongitudeSpica f);

// Whether the chart of a slot uses a given zodiac code; installed by the options naming
// services. Without it the zodiac option of the options file is compared.
using ZodiaqueDeLaCarte = std::function<bool(int slot, int code)>;
void InstallerZodiaqueDeLaCarte(ZodiaqueDeLaCarte f);

}  // namespace Precession

inline Matrice3 MatricePrecession{};
inline double JourMatricePrecessionMemo = 0;
inline double PrecessionSpicaMemo = 0;
inline double JourPrecessionSpicaMemo = -2451545.0;
