#pragma once
// The house cusps of the study engine: Placidus cusps from the local sidereal time and the
// latitude, with the obliquity folded into two constants (tan = 0.4338, 1 / cos = 1.09),
// independent of the program's house systems and options. Beyond 66 degrees of latitude, north
// or south, cusps 2, 3, 5 and 6 divide the quadrants into three equal parts (in the south the
// Placidus iteration has no solution there, so the same trisection is used on both sides).
//
// Owns nothing global; installs no hook.

class ZvPos;

class ZvCalculMaisons {
public:
    // Stores cusps 0..11 into `positions` from the sidereal time (right ascension of the
    // Midheaven, radians) and the latitude (radians, north positive); `jour` is not used.
    // Returns cusp 0, the Ascendant.
    double MAISONS(ZvPos& positions, double jour, double tempsSideral, double latitude);

    static constexpr double LimiteLatitude = 1.1519173063162582;   // 66 degrees

private:
    static double QuotientSinus(double angle, double valeur);
};
