#pragma once
// Wires the table output and the table windows into the program at start-up: the grid
// destination of output modes 0 and 1 (its finished grids shown in the table windows), the text
// buffer of mode 11, the current-table-window hooks of FC::services and of the titles
// (ServicesDesTitres.IndexFenetreTableau), the table generator of the command layer
// (ServicesDispatch.GenererTableau), the heading row of the aspect tables
// (ASP::ServicesTableaux.EcrireLigneUser) and the showing of a point's aspect table
// (ServicesActionsMenus.AfficherFenetreTableau), the column layouts of the table kinds
// (ServicesActionsMenus.DefinirColonnesTableau), the grid menu's row editing and cell readers
// (ServicesActionsMenus.TableauExiste, ActionTableau, TexteCellule, TexteLigneSelection,
// LignesSuivantes), the column codes of the current table window (ServicesDuDessin.GenreColonne)
// and the current window's command and font flag for the logo menu's redraw
// (ServicesMenusCartes.CommandeTableauCourant, DrapeauTableauCourant), and the table of a printed
// chart page (ServicesImpression.ImprimerTableau, FermerTableau), the grid menu's rich-text file
// (ServicesActionsMenus.EcrireTableauRtf, Lancer) and the spreadsheet command
// (ServicesDispatch.ExporterTableur), and the printer options dialog (windows/FrmImprimante: the
// options loop's "FrmImprimante" and, in front of ServicesDispatch.AfficherFormulaire, the print
// command's), and the row actions of the table windows (windows/ActionLigneTableau:
// ServicesActionsMenus.AfficherEvenementLigne and the double-click).
// Called once by Programme::InstallerServicesFenetres.

#include <QString>

namespace Tableaux {

void Installer();

// The file name proposed for the workbook of a table: its title and the chart's name.
QString NomClasseur(const QString& titre, const QString& carte);

} // namespace Tableaux
