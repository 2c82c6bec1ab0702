#pragma once
// Directed and progressed charts: time keys between real and symbolic days, arcs of direction,
// the direction chart kinds and the harmonic or divisional longitude of a point.

#include <cstdint>
#include <functional>

namespace Symboliques {

// Services of traditional and Indian astrology, installed by them.
struct Services {
    // Divisional longitude (degrees in, degrees out) of division h. Default: h times the
    // longitude.
    std::function<double(double longitudeDegres, double division)> LongitudeVarga;
};
void InstallerServices(Services s);

// Real date to technique date (versTechnique true) or back, for CommandeCarte.
double GetCleTemps(bool inverse, bool& versTechnique, double& jour);
// Arc of direction in degrees at a day number; vitesse comes in as degrees a year and goes out
// as degrees a day.
double CalculerArcDirection(double jour, int16_t point, double& vitesse);
bool EstCommandeDirection(int16_t commande);
float InverserAngle(float angle);
// Harmonic (division <= 0) or divisional longitude, 0 to 2 pi.
double GetAngleAffichage(float& division, double longitude);
// Moves every point and cusp of the source chart (slot 0, or SlotCourant itself for the nodal
// chart) into SlotCourant by the arc of the technique of CommandeCarte (radians).
void CalculerThemeDirige(double arc);

}  // namespace Symboliques
