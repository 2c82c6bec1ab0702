#pragma once
// The index table of a chart (command 295): up to three blocks side by side in one table, the
// positions of the shown points of the current slot, the positions of its house cusps, and an
// aspect grid crossing the points of the two slots of the aspect pair (SlotsAspects), each cell
// holding the glyphs of the aspects found between its row point and its column point. Options
// 283, 284 and 285 choose the blocks (285 = 2 adds the declination aspects to the grid).
//
// The grid's cells are filled through the aspect finder's AjouterGlypheCellule service, which
// Installer puts in place: each aspect found adds its glyph to the cell being built. A printed
// index is written whole, page after page (the table output paginates).
//
// ProducteursCarte::Installer registers the table and calls Installer.

#include "core/MiseEnFormeTypes.h"

#include <cstdint>
#include <vector>

namespace TableauIndex {

// The point visited at position `position` (0 to 46): under option 92 = 25 the positions 14, 16
// and 18 stand for the points 18, 14 and 16.
int16_t OrdrePointIndex(int16_t position);
// The point is offered in the slot at the level mode (the IC and the Descendant of a chart with
// itself only when OptInt2 256 and 257 ask for them; point 23 never; the configurable points only
// with the flag, under start code 409 or when they are computed points of type -12).
bool PointOffertIndex(int16_t niveau, bool drapeau, int16_t slot, int16_t point);
// The column codes of the index table for the options and SlotCourant.
std::vector<int16_t> ColonnesIndex();

// The cell that the aspects found are added to.
inline TypCelluleTableau CelluleAspects;

void Installer();
void Produire();

} // namespace TableauIndex
