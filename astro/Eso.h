#pragma once
// The rulership table of the current chart: one row per displayed chart point with its strength
// score, its ray and, in the column of the sign it occupies, the dignities it holds there
// (domicile, exaltation, esoteric ruler, from the rulership strings of the options) and the rays
// of that sign. Seven rays: each planet carries one, each sign three.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Eso {

// The ray of a chart point: 1..7 for the Sun to Pluto, 0 for any other point.
int16_t RayonPoint(int16_t point);
// The rays (1..7) whose signs include the sign 0..11; none for any other value.
std::vector<int16_t> RayonsDuSigne(int16_t signe);
// The dignity labels of a point in a sign (0..11), ", " between them, from the rulership
// strings OptStr(27), (28), (29), (25), (26).
QString DignitesPoint(int16_t point, int16_t signe);

// Writes the rulership table of SlotCourant into the table output.
void AfficherMaitrises();

// Services of the strengths module, installed by it.
struct Services {
    // Computes the strengths of the slot and answers the score of a planet 0..9.
    // Default: no strengths (the cell shows the empty mark).
    std::function<bool(int16_t slot)> CalculerForces;
    std::function<int16_t(int16_t planete)> ScorePlanete;
};
void InstallerServices(Services s);

}  // namespace Eso
