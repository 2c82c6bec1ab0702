#pragma once
// The aspect emblem of a chart: the ten planets (Sun to Pluto) are cut into groups by the wide
// empty arcs between them, each group is classed by its width ("P" at least 3 degrees wide, "S"
// narrower), and the pattern of the groups selects one of 44 named emblems, from "La Rosace" (1)
// to "L'Hexagramme" (44); 0 is no emblem. This is the computation only, from the planets'
// longitudes; the drawing of the groups as hatched sectors is drawing/EmblemeDessin.h.
//
// A group is known to exist by its own flag, never by a boundary longitude of 0, so that a
// planet standing at exactly 0 degrees counts like any other.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Blason {

// The emblem number of the last drawing (0 none), stored by the callers.
inline int16_t NumeroBlason = 0;

struct GroupeBlason {
    int16_t premier = 0;    // planet number (0..9) of the group's first planet
    int16_t dernier = 0;    // and of its last one
    double debut = 0;       // longitudes (degrees) of the first and last planet
    double fin = 0;
    double largeur = 0;     // degrees, 0.00001 for a single planet
};

struct ResultatBlason {
    int16_t numero = 0;
    std::vector<GroupeBlason> groupes;   // up to 7, in gap order
    QString lettres;                     // "P" / "S" of groups 0..5
    std::array<double, 10> ecarts{};     // G(0..9): the arcs between planets of consecutive rank
    std::array<double, 10> larges{};     // W(0..9): the wide gaps (0 when not wide)
};

// From the longitudes (degrees) of planets 0..9.
ResultatBlason CalculerBlason(const std::array<double, 10>& longitudes);
// The emblem's name (text 4511 + n); empty for 0.
QString GetNomBlason(int16_t numero);

}  // namespace Blason
