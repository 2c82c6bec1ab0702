#pragma once
// The two mean points a configurable point can hold: code 59, the sensorium (the Sun, the Moon,
// Mercury and Venus) and code 63, the point of transformation (Uranus, Neptune, Pluto).
//
// Each is the circular mean of the tropical longitudes of its planets: the direction of the sum
// of their unit vectors, so that the Sun at 350 degrees and three planets at 10 degrees give 5.04
// degrees, not 95. The result is tropical; the chart calculation derives the sidereal value from
// it like that of any other point. When the vectors cancel (planets spread evenly round the
// circle) there is no direction: the arithmetic mean of the longitudes reduced to 0..360 stands in.

#include <cstdint>
#include <vector>

namespace Sebrin {

// Circular mean of longitudes in radians, in 0..2 pi.
double MoyenneCirculaire(const std::vector<double>& longitudes);
// The tropical longitude of the mean point of special code 59 or 63 in a chart slot; kSansValeur
// when a planet has no position or for another code.
double PointMoyen(int16_t code, int16_t slot);

}  // namespace Sebrin
