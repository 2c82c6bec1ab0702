#pragma once
// The predictive settings dialogs at start-up: the date-search options window in the options loop
// ("frmOpt5") and the parameters dialog's sub-dialog hook ServicesParametres.AfficherSousDialogue,
// which shows the rate of the symbolic directions ("DirSymb") and the Fatum constants ("FrmFatum").
// The other sub-dialogs named there (the check-box and method choices, the external point) belong
// to the general options dialogs, not built: their names show nothing. Installed by
// app/InstallationProgramme.cpp.

namespace ReglagesDates {

void Installer();

}  // namespace ReglagesDates
