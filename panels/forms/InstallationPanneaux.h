#pragma once
// The panels' installer, called once from the program's start-up: every hook the command panels
// answer (the side bands and the panel menu of the main window, the function screen, the chart
// bars and their cursor timer, the automatic buttons of the dispatcher, the keys 583 and 584, the
// palette colours, the button file's name for the options store, the panel window of the
// dispatch's window list).

namespace Panneaux {

void Installer();

}  // namespace Panneaux
