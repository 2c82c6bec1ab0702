#pragma once
// Start-up of the options store: lends the option arrays to the foundations that read them
// (display levels, option flags, the point-selection memo) and reads the unit letters of typed
// times. The main window calls it once, before the options are loaded.

namespace GestionOptions {

void InitialiserOptions();

}  // namespace GestionOptions
