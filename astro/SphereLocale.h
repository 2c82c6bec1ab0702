#pragma once
// The local sphere: latitudes of a chart's place, technique dates, mundane positions.

namespace SphereLocale {

// Latitude of a slot's place in radians, geocentric when the options ask for it (OptInt(216) = 1).
double GetLatitudeRadians(int slot);
// Geocentric latitude of a geographic latitude at a height in metres.
double CalculerLatitudeGeocentrique(double hauteur, double latitude);

}  // namespace SphereLocale
