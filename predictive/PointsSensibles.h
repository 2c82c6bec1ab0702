#pragma once
// The list of sensitive points: the targets of a date search set up from the options, listed in
// increasing longitude instead of chased. Each natal point at each aspect (at the exact angle or
// at the ends of its orb), the house cusps and the signs, under a heading row for every sign the
// list enters. Writes through the table output; installs no hook.

#include "predictive/Recherche.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace DAT1 {

// One row of the list: a sign heading, or a target with its code (natal point or house cusp
// code), aspect and longitude.
struct LignePointSensible {
    bool enteteSigne = false;
    int16_t signe = 0;         // 1..12, the sign of the longitude
    int16_t code = 0;          // natal point 0..46, or house cusp -22..-11
    int16_t codeAspect = 0;    // 0 for a cusp
    float angle = 0;           // the aspect's angle in degrees (positive)
    int16_t genre = 0;         // -1 the applying end of the orb, 1 the separating end, 0 exact
    double longitude = 0;      // degrees, [0, 360)
};

// The rows of the targets in increasing longitude: a heading before the first target of each
// new sign; sign starts give no row of their own. `arret` is asked before each target.
std::vector<LignePointSensible> LignesPointsSensibles(const DX::PreparationCibles& p,
                                                      const std::function<bool()>& arret = {});

// Sets the targets up from the options of the sensitive points: the technique of the letter tab
// chosen in the settings dialog (`lettre`, the command of the letter code; the natal tab gives
// 78) for the aspects, the orbs and the event kinds. False, with the message shown, when no
// target can be made.
bool PreparerPointsSensibles(int16_t lettre, DX::PreparationCibles& preparation);

// Writes the rows into the open table: the column titles "Planets" and "Positions", the sign
// headings "*** Sign ***", then the name, the aspect and the position of each target.
void EcrireLignesPointsSensibles(const std::vector<LignePointSensible>& lignes);

}  // namespace DAT1
