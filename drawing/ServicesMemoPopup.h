#pragma once
// What the item menu of the dials and of the Uranian mandala (windows/MemoPopup.h) and the
// midpoint actions of the command layer (shell/ActionsMiPoint.cpp) ask of the Uranian techniques.
// Kept here, below both, so that the command layer reaches the table without including a window.
// Each entry left empty gives its least answer: the dial option set is never in force; a point's
// longitude is its chart longitude (100 the Aries point at 0, 101 its opposite); the points of a
// point menu are the chart's selected points of the slot; the axis codes are none.

#include <QString>
#include <cstdint>
#include <functional>

namespace Visual {

// The main window's tag, read back by the chosen entry's handler: the chart command at every
// build of the item menu.
inline QString TagFenetrePrincipale;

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
};
inline ServicesMemoPopupCarte ServicesMemoPopup;

}  // namespace Visual
