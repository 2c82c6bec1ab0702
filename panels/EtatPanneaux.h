#pragma once
// The launch state of the command panels, read by the dialogs a panel command opens and by the
// chart windows (which ignore their mouse for a second after a click on a panel button).

#include "shell/EtatDispatch.h"

#include <cstdint>
#include <functional>

namespace Metro {

// A command launched from a panel button runs (the command layer's flag, which the ring
// preparation reads).
inline bool& LancementParPanneau = ::LancementPanneau;
// A panel command runs at once, with the parameters last used for it.
inline bool ExecutionDirecte = false;
// The command of the bar button last clicked.
inline int16_t CommandeBoutonClique = 0;
// The help pop-up of the function screen is shown.
inline bool PopUpAideAffiche = false;
// The function parameters dialog can be shown in place of the chart parameters dialog (set by
// its owner). Until then a launch in that mode goes through the chart parameters dialog.
inline bool DialogueFonctionsDisponible = false;

// What the chart bars ask of the tools palette's rule set. Least answer noted.
struct ServicesDisponibiliteType {
    // For a command and the current chart window: `offerte`, the command is offered for the chart
    // shown (a generated bar gives it a button only then); `active`, it can act on that chart as
    // drawn now (its caption is grey otherwise and a click does not run it). Default: both true
    // for every command the command table offers and the program builds.
    std::function<void(int16_t commande, bool& offerte, bool& active)> CommandeDisponible;
};
inline ServicesDisponibiliteType ServicesDisponibilite;

}  // namespace Metro
