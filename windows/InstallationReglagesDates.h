#pragma once
// The predictive settings dialogs at start-up: the date-search options window in the options loop
// ("frmOpt5") and the parameters dialog's sub-dialog hook ServicesParametres.AfficherSousDialogue,
// which shows the rate of the symbolic directions ("DirSymb"). The other sub-dialogs named there
// (the Fatum coefficients, the check-box and method choices, the external point) are not built:
// their names show nothing. Installed by app/InstallationProgramme.cpp.

namespace ReglagesDates {

void Installer();

}  // namespace ReglagesDates
