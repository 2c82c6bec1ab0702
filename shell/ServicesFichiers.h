#pragma once
// Start-up of the chart files and of the file settings, called once by InitialiserFondations
// before the options are read (the options file is named in the file settings): installs the
// services of the chart layer and the file settings, creates the user's chart folders, copies
// the shipped empty chart files a first run needs, reads Fichiers.dat and Temp.Do0.

namespace Demarrage {

void InstallerServicesFichiers();
// True when every hook installed above is set.
bool ServicesFichiersInstalles();
// Creates the chart folders and copies every shipped *.gam of DossierProgramme that the chart
// folder lacks (nothing is overwritten; "/NGAM" on the command line copies none).
void CompleterDossiersCartes();

}  // namespace Demarrage
