#pragma once
// The risings table: for the date of chart slot 2 and its place, the moments at which each chosen
// point rises, culminates at the MC, sets and passes the IC within the day, with the date, the
// universal time and the point's position then; under start code 292, the minutes at which each
// point becomes visible or invisible in the twilight. The moments are refined on the point's
// mundane position (0 rising, -pi/2 at the MC, pi setting, pi/2 at the IC) in slot 2, whose date
// is given back at the end. Owns no hook: the table producers call TableauLeversAngles.

#include <cstdint>
#include <functional>
#include <vector>

namespace DX {

// One passage of a point over an angle: 0 rising, 1 MC, 2 setting, 3 IC.
struct PassageAngle {
    int16_t point = 0;
    int16_t angle = 0;
    double jour = 0;        // day number, UT
    double longitude = 0;   // the point's chart longitude then, degrees
};

// One change of the heliacal visibility of a point.
struct ChangementVisibilite {
    int16_t point = 0;
    bool visible = false;
    double jour = 0;
};

// The passages of `point` over the four angles from one hour before `jour` to one day after it,
// in slot 2 at its place: from jour - 1/24 - 0.5, each moment refined (at most 30 steps, until the
// correction is below 0.0002 radian), the next angle sought 6 hours later. A passage that does
// not settle is left out and the search goes on.
std::vector<PassageAngle> ChercherPassagesAngles(int16_t point, double jour);

// The minutes at which `point` changes its heliacal visibility from `jour` to one day after it
// (the state of the minute before `jour` is the starting state, invisible at first).
std::vector<ChangementVisibilite> ChercherVisibilites(int16_t point, double jour);

// Writes the rows of the risings table for the date of slot 2 into the open table: `point` -1
// every chosen point, else that point; with `entete`, the header row and the passages. Under
// start code 292 the visibility rows follow. Slot 2's date is given back.
void TableauLeversAngles(int16_t point, bool entete);

}  // namespace DX
