#pragma once
// The fixed-star filler of the point lists: the stars of the chosen catalogue, or of the
// constellation trace file, with their positions for the chart of SlotCourant.

#include "techniques/ListePointsCarte.h"

#include <QString>
#include <cstdint>

namespace GestionListe {

// The name a star takes in the list: the leading "." of the short name dropped, the long name
// when it contains the short one. In the sky-chart style (`ciel`) only the brightest named stars
// keep a name (an empty name: the star is not listed); `glyphe` comes back 5 for the brightest of
// them, else 8.
QString NomEtoileListe(const QString& court, const QString& longNom, bool ciel, int16_t& glyphe);

// Empties the list and fills it with the stars of the catalogue of OptInt(141) whose category
// is shown (or, with `trace`, every star of the constellation trace file), for the chart of
// SlotCourant: kind = category, longitude, latitude, mundane position, magnitude; codes 71, the
// glyph code + 48, the figure mark (1 for the first star of a figure line, 2 for a star drawn
// alone), 0. A missing file leaves the list empty; the list stops at 385 entries. The list is
// closed afterwards.
void AjouterEtoilesListe(ListePoints& liste, bool trace);

}  // namespace GestionListe
