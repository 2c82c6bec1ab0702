#pragma once
// The world maps in the chart windows: the plain world map of the place pick (commands 249 and
// 337) and the astro-geographic map of a chart (command 299) drawn as the commands' figure
// (ServicesDispatch.DessinerFigure, chained before the previous answer) and drawn again by the
// mouse after a zoom drag or a turn of the globe (Visual::ServicesSouris.DessinerCarteMonde); the
// zoom zone and the view centre handed between the mouse state and the map state; the scales of
// the place pick (EchellesCarteMonde) and its end (FinMappeMonde, MontrerLieuSaisie); the eclipse
// path on the map (Eclipse::Services.DessinerLigneEclipse); the paran table (command 546) through
// the table output, in the place of the one shown before; the point list of the chart window;
// the maps' dialog FrmAstroGeo in the options loop.
// Installer is called once at start-up by Programme::InstallerServicesFenetres.

namespace CartesMondeFenetres {

void Installer();
// Starts the place pick: the plain world map in a chart window under command 337, the main
// window's menus disabled until a click on the map hands its longitude and latitude to the entry
// of the current entry level.
void ChoisirLieuSurCarte();
// The place pick of the entry form (servicesEntree.ChoisirLieuSurCarte): the map shown as above,
// then the wait until a click hands the place over (true), or until Escape or the closing of the
// map's window gives the pick up (false: the menus and the command of before come back).
bool ChoisirLieuSurCarteAttendu();

}  // namespace CartesMondeFenetres
