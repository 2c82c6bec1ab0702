#pragma once
// The launch state of the command panels, read by the dialogs a panel command opens and by the
// chart windows (which ignore their mouse for a second after a click on a panel button).

#include <cstdint>

namespace Metro {

// A command launched from a panel button runs.
inline bool LancementParPanneau = false;
// A panel command runs at once, with the parameters last used for it.
inline bool ExecutionDirecte = false;
// The command of the bar button last clicked.
inline int16_t CommandeBoutonClique = 0;
// The help pop-up of the function screen is shown.
inline bool PopUpAideAffiche = false;
// The function parameters dialog can be shown in place of the chart parameters dialog (set by
// its owner). Until then a launch in that mode goes through the chart parameters dialog.
inline bool DialogueFonctionsDisponible = false;

}  // namespace Metro
