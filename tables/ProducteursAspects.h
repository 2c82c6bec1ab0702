#pragma once
// The aspect tables of a chart beyond the pair tables: the stars in aspect with the chart (52),
// the star positions (53), the aspects in domitude (30), the parallels (184, 190), the traditional
// aspects (371), the antiscia (372), the repeated aspects of every level (586), the aspects from
// house to house (599), the rulership triangles (350), the oblique ascensions of the local sphere
// (541), the aspects of the Arabic parts (508), the conjunctions of the Uranian figures (514) and
// the planets near the axis of the lunar nodes (124).
// Each producer sets its columns, opens the table, writes its rows through the generator of its
// subsystem (astro/, the point lists) and shows the table with the chart's title lines; the chart
// is left as it was (slots, the working point 23, the command globals).
//
// The list table TableauPointsChoisis writes the tables' point list as the aspects of each entry
// (the parts, the figures) or, with the orb flag, as the entries within a dial orb of a longitude.
//
// Installer registers the producers with the table producers (ProducteursTableaux), so that the
// command layer and the developer's tool TableauCommande reach them the same way.

#include <QString>
#include <cstdint>

namespace GestionListe {
class ListePoints;
}

namespace ProducteursAspects {

// Writes the entries of `liste` on the open table (heading row with an empty title first).
// `orbe` false: each entry is lent to point 23 of the first slot of SlotsAspects and its aspects
// with the chart are searched and written. `orbe` true: the entries whose longitude, brought into
// [0, periode), lies within the harmonic orb of `harmonique` from `reference` (radians), one row
// each: name, distance in degrees and `fin` as the last cell.
void TableauPointsChoisis(GestionListe::ListePoints& liste, bool orbe, const QString& fin, double reference,
                          double periode, float harmonique);

// The table of the entries of `liste` (table kind 21): the heading row with `titre`, then one row
// an entry, its trimmed name and its distance (Valeur3) in degrees.
void TableauListeUser(GestionListe::ListePoints& liste, const QString& titre);

// The rulership kind of the signs-and-rulers table (561-563) for the domicile scheme option
// (OptInt 111): the esoteric (7) and hierarchy (8) rulers and the fixed tables as they are; the
// usual scheme (0) and the other exile kinds read the options' domicile table (27), not the
// rulers in exile.
int16_t GenreMaitrisesTableau(int16_t schema);

void Installer();

}  // namespace ProducteursAspects
