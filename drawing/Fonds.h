#pragma once
// Backgrounds the device layer draws itself: the colour gradient over a whole surface or the
// central disc of a wheel, the plain fill of that disc, and the grey hatching of the half of the
// aspect disc below the horizon. Whether a background is drawn at all, on screen or on paper,
// follows the background options.

#include <array>

namespace GR {

bool EstDiagrammeSeptenaire();
bool EstFondImprimable();
// kind 0 top to bottom, 1 left to right, 2 concentric; frame (x1, y1, x2, y2) in user units.
void DessinerDegrade(bool centre, int genre, float rayon, const std::array<float, 4>& cadre);
void HachurerSousHorizon(bool slotAspects);

}  // namespace GR

namespace GR1 {
void DessinerFondDisque(bool dessinerUni, float rayon, float rayonDegrade);
}  // namespace GR1
