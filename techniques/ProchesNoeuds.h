#pragma once
// The planets near the axis of the lunar nodes (namespace Pellador): the class of a point's
// distance from the nearer node, by the bands of the author's method (within 6 degrees, 6 to 8,
// 8 to 9, 9 to 10, 10 to 11, then narrow bands around 13°30', 15°, 18°, 20°30', 30°, 36°, 40°,
// 45°, 51°25', 60°, 72°, 80° and from 84 degrees to the square), and the table rows of the ten
// planets that fall in a band: the node, the planet and the distance as the orb. No hook.

#include <cstdint>

namespace Pellador {

// The class 0..18 of the distance of `point` from the node axis of chart slot SlotCourant (0: in
// no band); `noeudNord` true when the north node is the nearer, `distance` the distance in degrees
// (0..90). Class 0 with a distance of -1 when the point or the node has no position.
int16_t ClasseDistanceNoeuds(int16_t point, bool& noeudNord, double& distance);

// Writes to the open table the heading row, then one aspect row for each of the ten planets of
// SlotCourant in a band: the nearer node (12 north, 13 south), the planet, the distance as the orb.
void ListerProchesNoeuds();

}  // namespace Pellador
