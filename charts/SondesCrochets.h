#pragma once
// Read access to the hooks that charts keeps inside its .cpp files behind their installers, for
// the register of hooks (charts/CrochetsCharts.cpp) alone.

namespace GAM {
// The statistics' own saving of Stat.gam is installed (InstallerSauvegardeStatistiques).
bool SauvegardeStatistiquesInstallee();
}  // namespace GAM
