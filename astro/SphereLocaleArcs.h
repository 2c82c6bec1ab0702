#pragma once
// The five-point zero search of the local sphere, and what it solves for the primary directions:
// the ecliptic latitude that brings a longitude to a given semi-arc mundane position (the refined
// semi-arc pole uses it too).

#include <array>
#include <cstdint>
#include <functional>

namespace SphereLocale {

// The ecliptic latitude (radians) of the point of longitude `longitude` whose semi-arc mundane
// position equals `positionMondaine`; 360000 when the search does not converge.
double CalculerArcPrimaire(double positionMondaine, double longitude);

// Zero of the five-point interpolation: five samples at centre + i * pas (i = -2 .. 2); x receives
// the zero and `compte` the number of iterations (30 when it does not converge, 0 when the zero
// lies more than half a step from the centre).
void ChercherZeroCinqPoints(const std::array<double, 5>& valeurs, double pas, double centre, double& x,
                            int16_t& compte);

// Refines x, a first guess of a zero of `ecart`, by `passes` passes of the five-point search, the
// step divided by 10 after each pass. A pass takes its zero when the search converges within
// `portee` steps of its centre; otherwise the search stops there, x keeps the value reached and
// the result is false.
bool AffinerZero(const std::function<double(double)>& ecart, double& x, double pas, int passes, double portee);

}  // namespace SphereLocale
