#pragma once
// Sorting the rows of a table window by one column. A column's code gives its sort kind (dates,
// times, zodiacal positions, coordinates, Roman house numbers, glyphs and names of points and
// aspects, numbers with a degree sign or a decimal comma, plain text). The key of every row is
// computed once before the sort, and the rows are then ordered by a stable sort on the keys:
// rows with equal keys keep their order in both directions. The structure of the table stays: a
// row whose key cell is empty separates groups that are sorted each on its own, and an italic row
// right after such a separator is a group heading that stays in place.
//
// The direction (SensTri) is shared by every table window and turns after every sort: the first
// sort of a table shown sorted starts from SensTri false (numbers, times and keys ascending, dates
// newest first). A long sort polls the stop request (FlagAbandon) between groups and, through
// `arret`, inside a group; a stopped sort leaves the table as it was. A group of dates that ends
// past row 500 is sorted under the busy window (ServicesDialogues) captioned "Tri des dates"
// (text 1833), its bar moving, the events let through so that the stop request can be made.

#include "tables/GrilleTableau.h"

#include <QString>
#include <cstdint>
#include <functional>

// The direction of the next sort (false: the first order of each kind).
inline bool SensTri = false;

namespace GestionGrille {

// The sort kind of column `colonne` of a table with these codes: -1..13 (see the column table);
// `avecSymboles` makes 1 the default kind, else 2.
int16_t GenreTriColonne(const std::vector<int16_t>& codes, int colonne, bool avecSymboles);
// True when the column's code is sorted as plain text, case ignored (codes 0, 19, 31, 43, 44, 51,
// 52, 69, 88 to 115, -1, -2).
bool EstColonneTexteSimple(int16_t code);

// Decimal hours of a time text ("1h30m", "10:15:30"); -1 when the text holds no hour mark.
double LireHeureTexte(const QString& texte);
// Key of a geographic coordinate text: "48N52" 48.52, "2W20" -2.2.
double CleCoordonnee(const QString& texte);
// Key of a zodiacal position text: 30 x the sign found (its glyph character) + the degrees read.
double CleSigneDegre(const QString& texte);
// Point 0..46 named by the first three letters (two in English) of a text; -1 when none.
int16_t NumeroPointAbrege(const QString& texte);

// Sorts the data rows (1 ..) of the grid by column `colonne` in the direction SensTri, then turns
// SensTri. Does nothing (and returns false) when the column is not sortable. `arret` is polled
// during the sort (with FlagAbandon); when it answers true the rows are left as they were.
bool TrierGrille(GrilleTableau& grille, int colonne, const std::function<bool()>& arret = {});

} // namespace GestionGrille
