#pragma once
// The choices of the date-search dialog that go with the table of the search that follows: the
// dialog sets them on OK, the dispatcher and the table window read them. They live in the lowest
// layer that the three of them reach.

// The date search starts from the level-3 chart (the level-3 box of the dialog; the dispatcher
// clears it before the searches). The next table window notes it in its descriptor and clears it.
inline bool RechercheSurNiveau3 = false;
// One-shot: the next table window is a converse table (the converse box of the dialog); the table
// window takes it over at its opening and clears it.
inline bool ConverseTableauSuivant = false;
// The dialog has given the converse choice of the search that follows (true or false): until
// the table window of that search takes it over, the search reads it there, not in the current
// table window.
inline bool ChoixConverseEnAttente = false;
// Under start code 266 the heliocentric aspectarian to the natal chart (602) may keep the natal
// chart seen from the Earth: the dialog's box sets it on OK, the transit search clears it when it
// ends. The level rules read it through NatalGeocentriqueGarde.
inline bool NatalGeocentriqueForce = false;

#include "core/LigneCommande.h"

#include <cstdint>

// The natal level of the heliocentric aspectarians stays geocentric (start code 266 with the box).
inline bool NatalGeocentriqueGarde() { return CodeDemarrage == 266 && NatalGeocentriqueForce; }

// A date search started from a chart (a point dropped on another, a point's menu): the two
// elements it joins. One-shot: the next table window keeps it in its descriptor and clears it;
// computing that window's table again repeats the same search.
struct GesteTableau {
    bool actif = false;
    int16_t slot1 = 0, point1 = -1;
    int16_t slot2 = 0, point2 = -1;
};
inline GesteTableau GesteTableauSuivant;
