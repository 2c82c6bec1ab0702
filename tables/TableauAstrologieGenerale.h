#pragma once
// The general astrology table (command 625): one row a planet of the chart of SlotCourant with,
// in the columns the user chose for the table (grid 3 of the user grids), its house, its lunar
// mansion, the points it disposes of, its rulers by domicile, exaltation, exile and fall, its
// decan, triplicity and term rulers, and its scores under strength methods; with two strength
// columns or more each score is the planet's share of the column's total, and a last column gives
// each planet's average share ("Moy.Fo."), above a totals row.
//
// Produire declares the user's columns, opens the table, writes it and shows it with the chart's
// title; the chart's scores are those of its own method again afterwards.

#include <QString>
#include <cstdint>

namespace TableauAstrologieGenerale {

// A strength cell: one strength column (or code 103) the score itself ("#00.0" for codes 91 and
// 93); with several, the share of the column's total in whole percent (halves to even), in
// brackets when negative; empty for a total of 0.
QString TexteForce(int16_t code, float score, double total, int colonnesForces);
// The average share of a planet counted in `compte` strength columns, in whole percent.
QString TexteMoyenne(double sommeParts, int compte);

// The lunar mansion (1..28) of a longitude of a slot by the Moon's progress since the new moon
// before the chart (the elongation method).
int16_t MaisonLunaireProgres(double longitude, int16_t slot);

// Writes the heading row and the rows on the open table, by the table's column codes.
void Ecrire();
// Command 625 whole: columns, table, title.
void Produire();

}  // namespace TableauAstrologieGenerale
