#pragma once
// The predictive settings dialogs at start-up: the date-search options window ("frmOpt5"), the
// cyclic indices window ("frmIndice") and the graphic cycles page ("frmOpt5Cyc") in the options
// loop; the parameters dialog's sub-dialog hook ServicesParametres.AfficherSousDialogue, which
// shows the rate of the symbolic directions ("DirSymb") and the Fatum constants ("FrmFatum"); and
// the command layer's form hook ServicesDispatch.AfficherFormulaire, which shows the multiple date
// searches ("MultiDat"), the cycle of two planets ("frmOptCyc2"), the step-by-step zodiacal
// search ("FrmRechPas", its search mode, the options saved after OK) and, for command 433, the
// minimum numbers of aspects ("AspFigures", the options file saved after OK). The other names of
// both hooks belong to subsystems not built: sub-dialogs show nothing, forms count as accepted
// (the hooks' least answers). Installed by app/InstallationProgramme.cpp.

namespace ReglagesDates {

void Installer();

}  // namespace ReglagesDates
