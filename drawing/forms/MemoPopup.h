#pragma once
// The item menu of the dials and of the Uranian mandala (the main window's menu MnuDiv): its
// entries are built before each showing from the point under the mouse, the chart command and
// the levels drawn; for the mandala's axis menu and for the search box of the text window they
// hold other lists (the axis's points, the recent searches of MemoPop.dat). The chosen entry is
// run by the main window's handler, which reads back the tags written here: the main window's tag
// (TagFenetrePrincipale, the chart command) and the menu's tag (point, a bar, the longitude in
// radians in its Str form).
//
// The Uranian services (subsystem not built yet) are in ServicesMemoPopup, each with its least
// answer: the dial option set is never in force; a point's longitude is its chart longitude (100
// the Aries point at 0, 101 its opposite); the points of a point menu are the chart's selected
// points of the slot; the axis codes are none.

#include <QString>
#include <cstdint>
#include <functional>

namespace Visual {

// The main window's tag: the chart command at every build.
inline QString TagFenetrePrincipale;
// Highest entry index of MnuDiv used so far.
inline int16_t NombreEntreesMenuPoint = 0;

struct ServicesMemoPopupCarte {
    // The dial option set is in force (mode 2 of the dial options). Default: false.
    std::function<bool()> OptionsDialEnVigueur;
    // Loads (true) the dial option set, or restores the options (false). Default: nothing.
    std::function<void(bool charger)> ChargerOptionsDial;
    // Longitude (radians) of a Uranian point code in a slot. Default: the chart point's longitude
    // (0..46), 0 for the Aries point 100, pi for 101, 0 otherwise.
    std::function<double(int16_t code, int16_t slot)> LongitudePointUranien;
    // The points of a formula (true) or of the chart for a point's menu, three characters a code.
    // Default: the selected points 0..46 of the current slot other than the point.
    std::function<QString(bool formule, int16_t point)> ListePointsFormule;
    // The code string of the points of the dial lists. Default: empty.
    std::function<QString(bool)> ListeCodesPoints;
    // The first kind byte of record n of the window's point list (the mandala's axes). Default:
    // read from the window's list file; 0 when missing.
    std::function<int16_t(int16_t n)> CodeAxe;
};
inline ServicesMemoPopupCarte ServicesMemoPopup;

// Loads (when new) entry `index` of MnuDiv, shows it exactly when `texte` is not empty and
// captions it; returns the larger of `plusHaut` and `index`.
int16_t SetEntreeMenuPoint(int16_t plusHaut, int16_t index, const QString& texte);
// Builds MnuDiv for the item in IndexZoneTrouvee (dial positions and/or midpoints appended to
// the point entries); does not show it.
void AfficherMemoPopup(bool positionsDial, bool miPoints);
// The midpoint text of a point entry: "N/name (M[ = M mod A])[ : M mod 22.5]".
QString TexteMiPointMenu(const QString& nomPoint, const QString& nom, double longitude, double longitudeAutre, double arc);

}  // namespace Visual
