#pragma once
// Glyph texts for tables: a cell that holds a symbol-font character or a glyph number of the
// symbol catalogue is turned back into words (the name or script code of its item, the meaning
// of a mark in its column) for the cell descriptions of the table window and for HTML tables,
// and the symbol-font characters are mapped to the symbol face used by HTML output.

#include <QString>
#include <cstdint>

namespace GR1 {

// Label kinds: 0 the names of the naming services, 1 to 3 the script codes.
QString GetTexteSymboleGrille(int16_t genre, int16_t caractere);
QString GetTexteNumeroSymbole(int16_t genre, int16_t glyphe);
QString GetTexteCelluleSymbole(int16_t genre, int16_t colonne, int16_t glyphe);
// The HTML symbol face's character of a symbol-font character, 0 for an ordinary character.
int16_t CaractereSymboleHtml(int16_t caractere);

}  // namespace GR1
