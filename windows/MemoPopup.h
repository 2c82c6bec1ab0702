#pragma once
// The item menu of the dials and of the Uranian mandala (the main window's menu MnuDiv): its
// entries are built before each showing from the point under the mouse, the chart command and
// the levels drawn; for the mandala's axis menu and for the search box of the text window they
// hold other lists (the axis's points, the recent searches of MemoPop.dat). The chosen entry is
// run by the main window's handler, which reads back the tags written here: the main window's tag
// (TagFenetrePrincipale, the chart command) and the menu's tag (point, a bar, the longitude in
// radians in its Str form).
//
// The Uranian services it asks for are in drawing/ServicesMemoPopup.h.

#include "drawing/ServicesMemoPopup.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace Visual {

// Highest entry index of MnuDiv used so far.
inline int16_t NombreEntreesMenuPoint = 0;

// Loads (when new) entry `index` of MnuDiv, shows it exactly when `texte` is not empty and
// captions it; returns the larger of `plusHaut` and `index`.
int16_t SetEntreeMenuPoint(int16_t plusHaut, int16_t index, const QString& texte);
// Builds MnuDiv for the item in IndexZoneTrouvee (dial positions and/or midpoints appended to
// the point entries); does not show it.
void AfficherMemoPopup(bool positionsDial, bool miPoints);
// The midpoint text of a point entry: "N/name (M[ = M mod A])[ : M mod 22.5]".
QString TexteMiPointMenu(const QString& nomPoint, const QString& nom, double longitude, double longitudeAutre,
                         double arc);

}  // namespace Visual
