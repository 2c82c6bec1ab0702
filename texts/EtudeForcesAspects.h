#pragma once
// Strengths method 16: the study engine's weighing of the ten planets of the chart of SlotCourant
// by twelve criteria in whole points (rulers of the angles, planets on the angles, rulers of the
// angles on the angles, domicile, conjunctions with the lights, rulers of crowded houses,
// clusters, major aspects from the lights and the angles, aspects between planets, dispositors of
// the lights and of the Ascendant, planets on the cusps, heads of the rulership chains), in
// Placidus houses and with the study's point selection. The options it changes for the time of
// the computation, and the chart of the slot, are as before afterwards.
//
// Under start code 502 only the criteria that do not use the angles and the houses count.
// While the strengths write their criteria table, each criterion writes its row: the points
// each planet gained at its column and the criterion's caption.

#include <QString>
#include <cstdint>

namespace ZV {

// Separation of two longitudes (radians) in single precision: v in units of 30 degrees (0 to
// 6), g the nearest multiple (a half rounds up), orbe the distance to it in degrees.
struct SeparationVossel {
    float v = 0;
    int16_t g = 0;
    float orbe = 0;
};
SeparationVossel SeparerVossel(double a, double b);

// The primary and secondary ruler of a sign (0 Aries .. 11 Pisces, wrapped) in the study's
// scheme: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto, Jupiter, Saturn, Uranus,
// Neptune; Mars beside Pluto, Saturn beside Uranus, Jupiter beside Neptune; -1 for none.
int16_t MaitreVossel(int16_t signe, bool primaire);

// The heads of the rulership chains of the ten planets: groups " NN" (a blank and two digits).
// `maitre` gives the primary ruler of each point 0..9 (-1 for none).
QString AmontChainesMaitrises(const int16_t (&maitre)[10]);

// Method 16 on SlotCourant.
void ForcesAspects();

}  // namespace ZV
