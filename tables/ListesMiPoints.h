#pragma once
// The midpoint fillers of the point lists: the plain midpoints of pairs of chart points (kind 93),
// the midpoints that meet a third point on a harmonic dial (91) or on one of its parts (188, the
// midpoint tree), the pairs at the same place of the dial (464) and the sum-difference points
// A + B - C that meet a reference position (516).
//
// The pairs come from three point lists: list A of the first slot of SlotsAspects, list B of its
// second slot and list C of the aspected slot (SlotAspecte), each the Uranian point list of its
// slot. Everything is measured on the dial circle of period E = 2 pi / harmonic.

#include "techniques/ListePointsCarte.h"

#include <QString>
#include <cstdint>

namespace GestionListe {

// A point of a code list: number, longitude (radians) in its slot, and whether it is shown there
// with a position.
struct PointCode {
    int16_t point = -1;
    double longitude = 0;
    bool valide = false;
};

// Element `index` of a string of two-digit point numbers ("00".."46") read in `slot`; with an
// empty string the index itself is the point. A "-1" element is no point; at index 5 of a Uranian
// list it stands for the Aries point (point 100, valid when Jupiter and Mercury are shown).
PointCode LirePointCode(bool uranien, const QString& codes, int16_t index, int16_t slot);

struct DemandeMiPoints {
    int16_t genre = 93;          // 91, 93, 188, 464 or 516
    float harmonique = 1.0f;     // the dial's harmonic (1 the full circle)
    int16_t pointChoisi = -1;    // a point number, or -1
    double reference = 0;        // radians, for 516
    bool menuFond = false;       // run from the chart background menu (93: planet pairs only)
};

// Empties the list, fills it with the entries of the kind and closes it (written once). The
// point-selection strings, the current command and the options it touches are given back.
void AjouterMiPointsListe(ListePoints& liste, const DemandeMiPoints& demande);

}  // namespace GestionListe
