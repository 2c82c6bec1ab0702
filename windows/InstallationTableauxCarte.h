#pragma once
// Wires the chart tables into the point menu: the coordinates item (rank 12) writes the
// astronomical positions of the clicked point into the pop-up text. The other ranks go on to the
// answer installed before (the tables of other parts of the program). Called once by
// Programme::InstallerServicesFenetres, after the table windows' own installer.

namespace TableauxCarteFenetres {

void Installer();

}  // namespace TableauxCarteFenetres
