#pragma once
// The heliocentric chart drawn as a map of the solar system: the Sun at the centre of a square
// grid, each shown body at its heliocentric longitude and at a radius that grows with its distance
// from the Sun, a legend of the distances in astronomical units, and the orbit of each planet over
// one of its periods centred on the chart's date. The chart painter draws it in the place of the
// wheel when the heliocentric chart's "Carte en distance" box is ticked.

#include <QString>
#include <cstdint>
#include <vector>

namespace AZI {

// The scales: 0 logarithmic (1 AU at 90 units, 10 AU at 180), 1 the Sun to Mars (150 units an
// AU), 2 Jupiter to Pluto (6 units an AU).
double RayonDistance(double distance, int16_t echelle);
// The radius of a point's distance in the current slot.
double CalculerRayonDistance(int16_t point, int16_t echelle);
// A body is shown: not the Moon, in the slot's selection, with a distance, and of the scale's
// part of the system (the inner bodies below Jupiter on scale 1, the outer ones on scale 2).
bool EstPointCarteDistances(int16_t point, int16_t echelle);
// The orbital period in tropical years of the planets drawn with their orbit (0 for the others).
double PeriodeOrbitale(int16_t point);
// The legend: point numbers from the highest down, with their distances written "0.000".
struct LigneLegende {
    int16_t point = 0;
    QString distance;
};
std::vector<LigneLegende> LegendeDistances(int16_t echelle);
// Draws the map on the surface of the output mode (-1, 0 or 7). The chart of slot 0 is as it was
// afterwards, the orbits' computations undone.
void DessinerCarteDistances(int16_t echelle);

}  // namespace AZI
