#pragma once
// Reading a table's cells back and describing them in words: the tooltip of a clicked cell, the
// caption of the grid menu's text item and the key of a row. A glyph cell is read character by
// character (the marks of motion, aspects and midpoints, the glyphs of the symbol font by the
// mapping in use); a plain cell by the point its abbreviation names, or as a list of them.
//
// Description modes (the label kind of points): 0 names, 1 and 3 three-letter codes, 2 short
// abbreviations. Works on a grid (GrilleTableau) and its column codes; owns nothing. The table
// windows (tables/forms) apply them to the current window's grid.

#include "core/MiseEnFormeTypes.h"
#include "tables/GrilleTableau.h"

#include <QString>
#include <cstdint>

namespace LectureCellules {

// A grid cell as a cell record (text, glyph flags, colour, size); an empty record outside.
TypCelluleTableau LireCellule(const GrilleTableau& grille, int ligne, int colonne);

// The name of the point an abbreviation names ("" when none, the text kept). A text that begins
// with the word for a house is given back unchanged. In mode 1 the point's three-letter code.
// `texte` is emptied when a point was found (or a house given back).
QString NomPointAbreviation(int16_t mode, QString& texte);

// The description of cell (ligne, colonne) (the grid's numbering, header row 0), possibly with
// blanks around it. `texte` is the cell's text; a list cell leaves in it what was not read.
QString TexteCellule(const GrilleTableau& grille, int16_t mode, int ligne, int colonne, QString& texte);

// The description of the group of cells around column `colonne` of row `ligne`: the group's width
// follows the table's kind and glyphs (4 columns with glyphs, 2 without, for most tables); date
// cells (code 52) are left out. Trimmed.
QString TexteLigneSelection(const GrilleTableau& grille, int16_t mode, int ligne, int colonne);

} // namespace LectureCellules
