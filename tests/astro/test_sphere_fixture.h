#pragma once
// The state that the house and local-sphere tests start from: no options, the start-up command of
// a chart, slot 0 current, no centre, nutation, ayanamsa, polar rule nor house system set in any
// slot. Each fixture then sets the place and time of its own example.

#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <cmath>

namespace TestSphere {

constexpr double kDegre = 0.017453292519943306;

// Radians to degrees in [0, 360).
inline double Deg(double r) { return std::fmod(r / kDegre + 720, 360); }

// The distance in degrees between two longitudes, across 0 if shorter.
inline double Ecart(double a, double b) { return std::abs(std::fmod(a - b + 540, 360) - 180); }

inline void RemettreEtatSphere()
{
    OptInt.fill(0);
    CodeDemarrage = 0;
    CommandeCarte = 254;
    CommandeCourante = 254;
    CommandesNiveaux = {345, 345, 345, 345};
    SlotCourant = 0;
    SystemeMaisonsImpose = 0;
    AyanamsaCourant = 0;
    for (int s = 0; s < 4; ++s) {
        CentreSlot[s] = 0;
        NutationSlot[s] = 0;
        AyanamsaSlot[s] = 0;
        InversionSignesSlot[s] = 0;
        SystemeMaisonsSlot[s] = 0;
    }
}

} // namespace TestSphere
