#pragma once
// The point-list tables: a point list filled for a table command, read back and written one row
// an entry, one cell a column, the content of each cell chosen by the column's code (name,
// position, latitude, mundane position, dial positions, asteroid family, glyph ...).
//
// Registered with the table producers: 37 (the Arabic parts of the chart), 493 (the asteroids of
// the user's list) and 505 (the Uranian figures). The midpoint tables (91, 93, 188) and the
// astronomical points (189) wait for their fillers.

#include <cstdint>

namespace GestionListe {
class ListePoints;
}

namespace TableauListePoints {

// The tables' list (list kind 0) that the fillers of these tables fill.
GestionListe::ListePoints& ListeTableaux();

// Writes the heading row and one row per entry of the tables' list on the open table, in the
// order of the list, or by ascending Valeur1 when the table's sort mode (TriTableau) is neither
// -1 nor -2. `point` -1 lists every entry; a point number keeps, for command 91, the entries
// whose third point is that point.
void EcrireTableauListe(int16_t point);

// Fills the tables' list for command `commande` and writes its table through the table output
// (columns of its table kind, heading, rows, chart title); `point` as for EcrireTableauListe.
void Produire(int16_t commande, int16_t point = -1);

void Installer();

}  // namespace TableauListePoints
