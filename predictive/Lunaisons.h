#pragma once
// The lunations of a search and what the aspectarians derive from them: the list of the new and
// full moons of a period (from a month before it to a month and a half after it), found once by
// the transit engine and kept in memory for the whole search; the entries of the Moon into the 28
// lunar houses of each lunation (the first at the new moon, the fifteenth at the full moon, the
// houses of the waxing half counted from the Moon at the opening new moon, those of the waning
// half back from the Moon at the closing new moon); and the new or full moons of the period with
// the sign they fall in. A list that breaks off (two lunations not about half a month apart) is
// logged and ends there. No hook.

#include "predictive/Transits.h"

#include <QString>

#include <functional>
#include <vector>

namespace DX {

inline constexpr double kMoisSynodique = 29.53059;

struct Lunaison {
    double date = 0;            // day number
    double longitudeLune = 0;   // degrees
    int16_t phase = 0;          // 0 new moon, 180 full moon
};

// The lunations from `debut` - one synodic month to `fin` + 1.5 months, new moon first, from the
// Sun (place 0) and the Moon (place 1) of `soleilLune`.
std::vector<Lunaison> EtablirListeLunaisons(double debut, double fin, const FonctionMobiles& soleilLune);

// The Moon's longitude (degrees) and speed (degrees a day) at a day number.
using FonctionLune = std::function<void(double jour, double& longitude, double& vitesse)>;

// The entries of the Moon into the lunar houses within the period: event 112, label `prefixe` and
// the house number on two digits, value the house's starting bound (radians), position 1 the
// Moon, position 2 the reference longitude of the lunation.
std::vector<EnregistrementDate> RechercherMaisonsLunaires(const std::vector<Lunaison>& lunaisons, double debut,
                                                          double fin, const FonctionLune& lune, int16_t commande,
                                                          const QString& prefixe);

// The new moons (point 30) or full moons (31) of the period with their sign: event sign - 34.
std::vector<EnregistrementDate> RechercherSignesLunaisons(const std::vector<Lunaison>& lunaisons, int16_t point,
                                                          double debut, double fin, int16_t commande);

}  // namespace DX
