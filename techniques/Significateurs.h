#pragma once
// The nakshatra significators table of command 314 (namespace HI): which planets signify which
// houses through the nakshatras. Every planet is tied to the lord of the nakshatra it occupies; a
// house is signified by its occupants, by the planets in their nakshatras, by its ruler and by the
// planets in the ruler's nakshatras.
//
// Two blocks side by side: the houses in rows 1..12 (column 0 the house, 1 the planets in the
// occupants' nakshatras, 2 the occupants, 3 the planets in the ruler's nakshatras, 4 the ruler) and
// the nine planets in rows 1..9 (column 6 the planet, 7 the house of its nakshatra lord, 8 its
// house, 9 the houses whose ruler is its nakshatra lord, 10 the houses it rules). A chart without
// a birth time has no houses: its house cells read "." and nothing is listed by house.

#include <cstdint>

namespace HI {

// The table index (0..6 the chart points Sun..Saturn, 7 Rahu, 8 Ketu) of the lord of the
// nakshatra of a longitude (degrees).
int16_t SeigneurNakshatraSignificateur(double longitude);
// The ruler of a sign (0..11) as a chart point 0..6.
int16_t MaitreSigneIndien(int16_t signe);

// The table of command 314 for the chart of the current level, through the report frame.
void TableauSignificateurs();

}  // namespace HI
