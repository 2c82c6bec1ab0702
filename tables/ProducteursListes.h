#pragma once
// The chart tables of the point lists in the table output, registered with the table producers
// (ProducteursTableaux) under their commands, so that the command layer and the developer's tool
// TableauCommande reach them the same way:
// - the positions table of the chart levels (56): the shown points and the house cusps of every
//   filled level side by side, one block of columns a level (table kind 13), with the division
//   column that option 52 asks for;
// - the distances tables of two charts (table kind 10): the points of the first slot of
//   SlotsAspects (rows) crossed with the planets of the second (columns), the cell value chosen by
//   the command: 29 the spherical distance, 31 in domitude, 47 in longitude, 92 the midpoint,
//   495 the part Asc + row - column, 623 in declination.
//
// Installer is called once at start-up by Programme::InstallerServicesFenetres, after the table
// windows' own installer.

#include <QString>
#include <cstdint>

class GrilleMemoire;

namespace ProducteursListes {

void Installer();

// The cell text of the distances tables for a row point and a column point of two slots under
// a command ("." the same point of one chart or a row point without position, empty a column point
// without position). `ordre` is the order of OrdreDistancesHarmoniques, read by command 47 under
// start code 226.
QString TexteDistance(int16_t commande, int16_t slotLigne, int16_t ligne, int16_t slotColonne, int16_t colonne,
                      const QString& ordre = QString());
// The points shown in a slot as two-digit numbers each followed by ",", in ascending order of
// their whole degree within the sign.
QString OrdreDistancesHarmoniques(int16_t slot);

// The position of a point (point >= 0) or of a house cusp (ligneMaison, cusp `index`) of a slot
// in row `ligne` from column `colonne`: its glyph part in the next column when that column is a
// glyph column (code 73), then the division that option 52 asks for when the column after it
// holds one (codes 27, 45, 1; under 5 the ruler of the term as its name or glyph).
void EcrirePositionCellule(GrilleMemoire& g, int ligne, size_t colonne, int16_t slot, int16_t point, double longitude,
                           bool retro, bool ephemeride, int32_t couleur, bool ligneMaison, int16_t index);

// A point's position in the second display system of kind `genre` (option 52: 1 and 6 the house,
// 2 the nakshatra with its quarter and the equal lunar mansion, 3, 4 and 7 the equal lunar
// mansion), measured from the reference point of option 53 when one is set; empty for the other
// kinds (the term's ruler, 5, is a cell of its own) and for houses of a chart without ordinary
// houses. Longitude in radians.
QString PositionSecondaire(int16_t genre, int16_t point, double longitude, int16_t slot);
}  // namespace ProducteursListes
