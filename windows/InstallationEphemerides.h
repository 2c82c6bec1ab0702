#pragma once
// The ephemerides' windows as the command layer reaches them: the dispatcher's window
// "GenerationEphemerides" (commands 549 and 550, the command in CommandePrecedente) opens the
// ephemeris and table-of-houses dialog EpGenererEph, modeless, replacing one already open.
//
// Installer (called once at start-up by Programme::InstallerServicesFenetres) chains
// ServicesDispatch.AfficherFenetre: other window names go on to the previous answer; chains
// ServicesDispatch.DessinerFigure: the graphic cycles (class "cycle-graphique": transits,
// progressions, heliocentric, cyclical index) are drawn by GraphicEphemeris::DessinerCycles on the surface of
// the output mode, other figures go on; and installs ServicesDuDessin.GetNombreBandes, the pen width of the graphic
// cycles (GraphicEphemeris::GetEpaisseurTrait).

namespace EphemeridesFenetres {

void Installer();

}  // namespace EphemeridesFenetres
