#pragma once
// What the index of planets, houses and aspects shows (the table of command 295): the planets
// (OptInt 283), the houses (284) and the aspects (285: 1 in longitude, 2 in longitude and
// declination, 0 none). The record of the index dialog (windows/FrmIndex), written on OK only.

#include <cstdint>

namespace Uranian {

struct ReglagesIndex {
    bool planetes = true;
    bool maisons = true;
    int16_t aspects = 1;   // 1, 2 or 0

    // From the options: an aspects value other than 2 and 0 reads as 1.
    static ReglagesIndex Lire();
    void Ecrire() const;
};

}  // namespace Uranian
