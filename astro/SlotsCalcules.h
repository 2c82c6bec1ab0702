#pragma once
// Routines of the computed chart slots: the angles 19 to 22 from the cusps, and the refresh of the
// planets whose longitude came from an ephemeris file. (The point records and the date of a slot
// are read and written by the routines declared with the slot arrays, core/CartesSlots.h.)

#include "core/CartesSlots.h"

#include <cstdint>

namespace ASTHEME {

// Points 19 (MC) and 20 (Ascendant) of the slot from its cusps, with their speeds, then the
// opposite angles. A chart without hour on a level whose houses are drawn has no angles.
void CalculerAngles(int16_t slot);
// Points 21 (IC) and 22 (Descendant) opposite 19 and 20, with their speeds.
void CalculerAnglesOpposes(int16_t slot);
// Latitude, distance and speed of the planets 0 to 9 whose longitude came from an ephemeris file,
// computed again by the series when the files are closed; their longitudes are kept.
void ActualiserPlanetesSlot(int16_t slot);

// Lends the point arrays, the dates and the current slot of the chart slots to the foundations
// (FC::donneesSlots), for the point tests, midpoints and opposite points they compute.
void PreterSlotsCalcules();

}  // namespace ASTHEME
