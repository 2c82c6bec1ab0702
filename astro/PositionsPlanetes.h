#pragma once
// Positions of the chart points of the current slot: ephemeris files where they cover the date,
// the series elsewhere, a blend near the ends of a file; heliocentric and geocentric
// conversion, daily motions, the Moon's parallax, and the tropical and chart-zodiac longitudes.

#include "core/CartesSlots.h"

#include <array>
#include <cstdint>
#include <functional>

// Heliocentric longitude of each point as the series last computed it (the Earth's for point 0).
inline std::array<float, 47> LongitudeHeliocentriquePoint{};
// The Moon's geocentric longitude of each slot before the parallax correction.
inline ParSlot<double> LongitudeLuneGeocentriqueSlot{};
// Whether the Moon of the slot was corrected for parallax.
inline ParSlot<int16_t> ParallaxeSlot{};
// The working date at which the Sun's series were last evaluated.
inline double JourCalculSoleil = -2451545.0;
// 1 when every ephemeris file that should be open is open, 2 when one failed to open; 0 before
// the files were ever opened (a computation then opens them).
inline int16_t EtatJeuEphemerides = 0;

namespace CANEW {

// Fills the arrays of SlotCourant: `point` -1 all points, 0..46 one point, 132..154 or
// 220..900 one asteroid computed into point 23. `modeSource`: 0 files where they reach,
// 1 series only, 2 files and series.
void CalculerPositions(double& jour, int16_t& point, int16_t& modeSource);
// Sun to Pluto (the points 0..9 marked) of SlotCourant at one date, as a CalculerPositions of each
// in turn would leave them (source mode 0), with the working date, the elements and nutation of
// the day and the Sun's evaluation made once for all of them.
void CalculerPositionsPlanetes(double jour, const std::array<bool, 10>& points);
// Tropical longitude = computed longitude + nutation; chart longitude = tropical - offset.
double AppliquerNutationEtAyanamsa(int16_t point);
// A point of a slot without a position at the date: longitudes, latitude, distance and mundane
// position 0, no speed, state 2.
void EffacerPoint(int s, int p);
bool EstPointEphemeride(int16_t point);
// Points 26-29 are Pallas, Juno, Vesta and the Black Sun (start code 354) rather than Haumea,
// Makemake, Eris and Sedna.
bool EstJeuAsteroidesClassique();
// A planet Mercury to Pluto of the slot computed from the series although the planet files are open.
bool EstPointSansFichier(int16_t slot, int16_t point);

// Services of the chart lists asked by the positions, installed by their owner.
struct ServicesPositions {
    // The configurable point (39..46) is a hypothetical planet. Default: false.
    std::function<bool(int16_t point)> EstPlaneteHypothetique;
    // The `Code` of the record of a configurable point 24..46: for a point of type -5 its entry
    // 0..120 in the asteroid files. Default: none (-1), and such a point has no position.
    std::function<int(int16_t point)> CodePointSupplementaire;
};
void InstallerServicesPositions(ServicesPositions s);

}  // namespace CANEW
