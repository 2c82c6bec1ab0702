#pragma once
// Delta T: terrestrial (ephemeris) time minus universal time, in seconds, for a decimal year.
// The published rules by era (two ancient parabolas, a table of even years 1620-1990, a table of
// dated steps 1990-2050, the long-term parabola) joined so that the value is continuous at every
// joint (DeltaT.cpp says how). Used by the positions and by the sidereal zodiacs tied to a star.

namespace DELTAT {

// `annee`: decimal year (2000.5 is mid-2000). Callers form it from a day number as
// 2000 + day / 365.24219647 and divide the result by 86400 to get days. NaN gives 0.
float CalculerDeltaT(float annee);

// The universal time of a day number given in dynamical time (what the mean-lunation and
// eclipse series give): the day number less Delta T of its year.
double TempsUniversel(double jourDynamique);

}  // namespace DELTAT
