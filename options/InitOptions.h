#pragma once
// Start-up of the options store: lends the option arrays to the foundations that read them
// (display levels, option flags, the point-selection memo), gives the formatters the sign
// boundaries and the naming of signs, houses and zodiacs, and reads the unit letters of typed
// times. The main window calls it once, before the options are loaded.

namespace GestionOptions {

void InitialiserOptions();

}  // namespace GestionOptions
