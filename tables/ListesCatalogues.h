#pragma once
// Fillers of the point lists: the asteroids of the user's asteroid list, the Arabic parts or
// Uranian figures of the parts and figures files, and the sum points of two chosen points,
// computed for one chart slot.
//
// Each empties the list it is given, fills it and closes it (written once to its file); the
// window's list for the chart background rows, the tables' list for the point-list tables.

#include "techniques/ListePointsCarte.h"

#include <cstdint>

namespace GestionListe {

// A chart slot the fillers can read (0 to kNombreSlots - 1).
bool SlotValide(int16_t slot);

// The asteroid of entry i (0..120) of the asteroid files is asked by the body code 220 + i.
inline constexpr int16_t kPremierCodeAsteroide = 220;

// The slot's point that the list fillers compute one point after another into, given back after.
inline constexpr int16_t kPointTravail = 23;

// One entry per named asteroid of the list (the unnamed and the unusable "@" entries are skipped
// without a gap): name, colour of the asteroid's glyph record; Valeur1 longitude, Valeur2
// latitude, Valeur3 body code, Valeur4 daily motion, all computed in point 23 of `slot`;
// kind -5; codes 71, the list index, the colour index, 0. Stops at 385 entries. The chart's own
// point 23 is given back afterwards.
void AjouterAsteroidesListe(ListePoints& liste, int16_t slot);

// The parts (figures false) or figures of the file in use for `slot`, one entry a data line that
// gives a value, an identical entry once: name, colour OptCouleur(272), kind -1, Valeur1 the
// longitude brought into 0..2 pi, the line's codes. `composite`: the chart is a composite (day and night unknown).
// A missing file leaves the list as it was. At most 1151 lines are read.
void ChargerPartsFigures(ListePoints& liste, bool figures, int16_t slot, bool composite);

// The sum points A + p - B of the chosen points A and B with each point p shown in `slot`: label
// "p+A-B" by the points' abbreviations, colour OptCouleur(272), Valeur1 the sum brought into
// 0..2 pi; kind -1; codes p, A, B (each + 48), 0.
void AjouterPointsSommes(ListePoints& liste, int16_t slot, int16_t a, int16_t b);

}  // namespace GestionListe
