#pragma once
// The double-click on a row of a table window and what it opens (tables/EvenementLigne decides):
// the chart of a dated event at the row's date, on the levels of its technique (three for the
// transits over the progressions, the progressions over the solar return and the tables searched
// with the memorized third level), with the row's moving point alone selected while the chart is
// computed, or the chart of a chart line. The chart opens under the parallax mark and the
// predictive charts' zodiac its table was made with. The options the row changes for that run
// (the moving points OptStr(7), the span OptInt(169) and OptInt(190)) get their values back
// afterwards, and so do the charts entered in slots 1 and 2 that the transits over the
// progressions lend.
//
// Installer() sets ServicesActionsMenus.AfficherEvenementLigne (the grid menu's rectification
// item calls it too) and the table windows' double-click (FenetresTableau::SurDoubleClic).
// Called by Tableaux::Installer.

namespace EvenementLigne { struct Plan; }

namespace ActionLigneTableau {

// Acts on the selected row of the current table window.
void AfficherEvenementLigne();
// The chart state set from a plan and the chart run (nothing when the plan opens nothing).
void Executer(const EvenementLigne::Plan& plan);
void Installer();

}  // namespace ActionLigneTableau
