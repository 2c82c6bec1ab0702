#pragma once
// Wires the pop-up text window into the table output: a table written in output mode 16 opens
// the pop-up text window (FrmShowPopUp) under the table's title, is written into its rich-text
// box, and the window is sized to it when the table ends. The printed list of a chart file heads
// its pages with the listing output's page head. Called once by
// Programme::InstallerServicesFenetres.

namespace ListesFenetres {

void Installer();

}  // namespace ListesFenetres
