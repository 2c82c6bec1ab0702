#pragma once
// The column layouts of the predefined table kinds: a producer asks DefinirColonnesTableau(kind)
// before it opens its table, and the codes, alignments and sort of the table output
// (core/SortieTableau.h) are set for that kind from the chart context (the command, the options,
// the filled slots, the glyph fonts). With glyphs shown beside plain text (OptInt(18) = 1 and the
// second glyph font), each point column gets a glyph column (code 73) inserted to its right.
//
// Installed by windows/InstallationTableaux as ServicesActionsMenus.DefinirColonnesTableau.

#include <cstdint>

namespace GenresTableaux {

// Every kind from 1 to 27 has its layout (the index table, kind 9, takes the columns of the points
// the point lists show); any other number is no kind.
bool EstGenreConstruit(int16_t genre);

// Sets the columns of table kind `genre` (1 to 27). False, and nothing changed, for a number out
// of range.
bool DefinirColonnesTableau(int16_t genre);

// Inserts a glyph column (code 73, left-aligned) to the right of each point column (codes 15,
// 18, `code1`, `code2`), which becomes right-aligned (and code 18 unless it is 33, 37, 41 or 42);
// only while glyphs are shown in the second glyph font.
void InsererColonnesSymboles(int16_t code1, int16_t code2);

// Keeps the codes and alignments aside (true) or puts them back (false; nothing without a kept
// layout).
void MemoriserColonnes(bool sauver);

} // namespace GenresTableaux
