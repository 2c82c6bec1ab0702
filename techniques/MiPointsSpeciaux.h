#pragma once
// The special midpoints that the batch table of directions follows through a chart list, and the
// rows pasted for it:
// - a typed midpoint: point abbreviations separated by "/" or "." ("JU/ME"), read into the
//   three-digit codes of its points in increasing point order ("002005"); what matches no point
//   is given back so that the form can show it;
// - pasted midpoint lines: the first two characters name the first point (the last point whose
//   abbreviation matches), characters 4 and 5 the second (the first that matches);
// - the stored forms "002005" and "+02+05" both read as the pair (2, 5);
// - pasted spreadsheet rows: a backslash separates fields like a tab, five fields a row;
// - the pairs of the vernal point, the Sun or the node with another point that fall on a special
//   midpoint within the orb on the 22.5-degree dial (strictly: a pair at exactly the orb is left
//   out), each pair once, its points in the order of the formula list; the vernal point alone is
//   no pair.
// The abbreviations come from the caller (the text modules' point abbreviations in the program).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Uranian {

using Abreviations = std::function<QString(int16_t point)>;

// The codes of a typed midpoint ("" when nothing matches); `reste` receives what is left over
// (empty when every part named a point).
QString CodesMiPointTape(const QString& texte, const Abreviations& abrev, QString& reste);
// The names shown under a typed midpoint: each abbreviation followed by "." turned into the point's
// name and a blank, the rest kept (a "." left means an unknown abbreviation).
QString NomsMiPointTape(const QString& texte, const Abreviations& abrev, const Abreviations& noms);

// One entry per pasted line (the number of line breaks + 1 entries; a text ending with a line
// break gives a last empty entry).
std::vector<QString> MiPointsColles(const QString& texte, const Abreviations& abrev);

// The two codes of a stored midpoint (-1 for a missing one).
std::pair<int16_t, int16_t> LireMiPointSpecial(const QString& texte);

// The rows of pasted spreadsheet text, five fields each (missing ones empty). A last row of ten
// characters or fewer is not read.
std::vector<QStringList> LignesCollees(const QString& texte);

// The pairs on a special midpoint at dial position `position` (degrees, 0..22.5): `longitudes`
// of points 0..46 in radians (kSansValeur for none), `formule` the formula points in list order,
// `sansHeure` leaves out the angles, `affiche` says whether a point passes the display test.
std::vector<std::pair<int16_t, int16_t>> PairesSurMiPoint(const std::array<double, 47>& longitudes, double position,
                                                          float orbe, const std::vector<int16_t>& formule,
                                                          bool sansHeure, const std::function<bool(int16_t)>& affiche);

}  // namespace Uranian
