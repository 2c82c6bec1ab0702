#pragma once
// The septenary diagram's geometry: the seven traditional planets in the order Moon, Mercury,
// Venus, Sun, Mars, Jupiter, Saturn, each on its ring (radius 2 to 8 ring units) at its zodiacal
// longitude, joined ring after ring by a polyline along which the age grows linearly from the age
// of one ring to that of the next (0, 4, 14, 21, 28, 45 and 65 years). The ages at which the
// polyline crosses one of its own segments, one of the rings or a sign boundary are what the
// diagram marks and lists.
//
// Crossings are found on the segments themselves (parametric form): a vertical segment, or two
// segments of the same slope, need no special value and never divide by zero.

#include <array>
#include <cstdint>
#include <vector>

namespace Sebrin {

// The chart point of ring n (1..7: Moon, Mercury, Venus, Sun, Mars, Jupiter, Saturn), -1 else.
int16_t PointDuCercle(int n);
// The age at the start of ring n (0 for 8, 9 and any other n).
int AgeDebutCercle(int n);

struct Croisement {
    enum Genre { Segments, Cercle, Signe } genre;
    int j = 0;          // the segment (from ring j to ring j + 1)
    int k = 0;          // the other segment, the ring, or the sign (0..11)
    double age = 0;     // the age on segment j
    double ageK = 0;    // for two segments: the age on segment k
    double x = 0, y = 0;   // in ring units, 0 Aries on the negative x axis
};
// The positions of the seven planets on their rings (ring units) from their longitudes (radians,
// Moon to Saturn in ring order).
std::array<std::array<double, 2>, 7> PositionsCercles(const std::array<double, 7>& longitudes);
// Every crossing of the polyline, in the order segments, rings, then sign boundaries for each
// segment. Meetings at a segment's own ends (consecutive segments at their shared planet, a ring
// at an end) are left out; a sign boundary at the start of a segment is kept.
std::vector<Croisement> CroisementsSeptenaire(const std::array<double, 7>& longitudes);

}  // namespace Sebrin
