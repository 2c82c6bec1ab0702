#pragma once
// The Moon from a lunar series, and the lunar nodes and apogee (the Black Moons) with the
// distances and latitudes that the osculating elements of the lunar orbit give them.
// Working dates are day numbers plus delta T; angles in radians.

#include <cstdint>

namespace CANEW {

inline constexpr double kUniteAstronomique = 149597870.66;   // km
// Kinds: node 0 true, 1 mean; apogee 0 true, 1 mean, 2..4 corrected; -1 none.

// Longitude, latitude, distance (AU) and daily motion of the Moon into point 1 of SlotCourant.
void CalculerLune(double jour);
// The node and apogee longitudes (radians, not reduced). With `drapeau` 0 also the distances
// and latitudes of the given points (-1 for none) of SlotCourant.
void CalculerNoeudsEtApogee(double jour, int16_t drapeau, int16_t genreNoeud, int16_t pointNord, int16_t pointSud,
                            int16_t genreApogee, int16_t pointApogee, double& noeud, double& apogee);
// The daily motions of the node point and of the apogee point of the slot.
void CalculerVitessesNoeuds(double jour, int16_t slot, int16_t genreNoeud, int16_t pointNoeud, int16_t genreApogee,
                            int16_t pointApogee);

// Osculating elements of the lunar orbit at a working date: semi-major axis (km),
// eccentricity, inclination (radians).
struct ElementsOrbiteLune { double a = 0, e = 0, i = 0; };
ElementsOrbiteLune CalculerElementsOrbiteLune(double jour);

}  // namespace CANEW
