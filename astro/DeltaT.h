#pragma once
// Delta T: terrestrial (ephemeris) time minus universal time, in seconds, for a decimal year.

namespace DELTAT {

// `annee`: decimal year (2000.5 is mid-2000). Callers form it from a day number as
// 2000 + day / 365.24219647 and divide the result by 86400 to get days.
float CalculerDeltaT(float annee);

}  // namespace DELTAT
