#pragma once
// Registers the pages of this library with the options loop, by their form names: "frmOpt1" the
// graphics and display page, "frmOpt2" the planets and points page, "frmOptSymb" the
// symbols page, "FrmParts" the parts and figures editor; and the option files
// dialog of the options store (OptionsVoisins::services.DialogueFichierOptions). Called once by the program's
// start-up (app/InstallationProgramme.cpp).

namespace DialoguesOptions {
void Installer();
}  // namespace DialoguesOptions
