#include "astro/SphereLocale.h"

#include "core/CartesSlots.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>

namespace SphereLocale {

double CalculerLatitudeGeocentrique(double hauteur, double phi)
{
    constexpr double kRapport = 0.9966471868221031;   // polar over equatorial radius
    const double u = std::atan(kRapport * std::tan(phi));
    return std::atan((hauteur / 6378140 * std::sin(phi) + kRapport * std::sin(u))
                     / (std::cos(u) + hauteur / 6378140 * std::cos(phi)));
}

double GetLatitudeRadians(int slot)
{
    const double phi0 = LatitudeLieuSlot[slot] * Vb::Degre;
    return OptInt[216] == 1 ? CalculerLatitudeGeocentrique(0, phi0) : phi0;
}

}  // namespace SphereLocale
