#pragma once
// The Uranian tables in the table output, registered under their commands with the table
// producers (ProducteursTableaux), so that the command layer and the developer's tool
// TableauCommande reach them the same way:
// - 411 the Uranian positions (each Uranian point with its longitude and its positions folded on
//   the 22.5, 45, 90 and 360-degree circles);
// - 412 the distances, 414 the half distances, 451 both from the directing arc, 413 the midpoints,
//   in five groups of columns read down, one group after the other;
// - 410 the Uranian tables: 414, 412 and 413, then 411;
// - 426 the year list: the distances and half distances that the solar arc meets in the degree
//   after it, a quarter of a degree (three months) a column, with the month of each;
// - 513 the six house systems of the personal points;
// - 626 the planetary pictures on the three mandala axes.
// Every list runs in dial mode (Uranian::ModeDial): the dial's point selection is in force while
// it is computed and written, and the user's options are back whole afterwards.
//
// Installer also gives the chart titles their solar-arc and complementary-arc captions and the
// item menu of the dials its Uranian answers (drawing/ServicesMemoPopup.h). Called once at start-up
// by Programme::InstallerServicesFenetres.

#include "techniques/PicturesUraniennes.h"

#include <QString>
#include <cstdint>

// Start code 261: a point clicked outside a dial's disc shows the midpoint list instead of turning
// the dial; while the list is written from that click, the clicked point's name reads "[ name ]".
inline bool RecalculDepuisCarte = false;
inline int16_t PointSurvole = -1;

namespace ProducteursUraniens {

void Installer();

// The table of a command (411, 412, 413, 414, 426, 451, 410, 513, 626) written through the table output.
void Produire(int16_t commande);

// The planetary pictures of `slot` (626 the mandala axes on the 22.5-degree dial, 460 the axes of
// the multi-axial analysis): one column per axis with its heading (label, longitude for an axis of
// the text, dial position), the matching entries ("* name *" for a point alone, "A/B" for a
// midpoint) and, with `avecCompteurs`, the counts of the points three a cell and the summary
// "total/partial = class".
void TableauPictures(int16_t commande, int16_t slot, float orbe, const QString& texteAxes, bool avecCompteurs,
                     bool trie);

// What the last pictures table found (read by the tests and the mandala).
inline Uranian::ResultatPictures DernieresPictures;

}  // namespace ProducteursUraniens
