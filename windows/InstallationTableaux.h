#pragma once
// Wires the table output and the table windows into the program at start-up: the grid
// destination of output modes 0 and 1 (its finished grids shown in the table windows), the text
// buffer of mode 11, the current-table-window hooks of FC::services and of the titles
// (ServicesDesTitres.IndexFenetreTableau), the table generator of the command layer
// (ServicesDispatch.GenererTableau), the heading row of the aspect tables
// (ASP::ServicesTableaux.EcrireLigneUser) and the showing of a point's aspect table
// (ServicesActionsMenus.AfficherFenetreTableau). Called once by Programme::InstallerServicesFenetres.

namespace Tableaux {

void Installer();

} // namespace Tableaux
