#pragma once
// The windows of the command layer, installed at start-up into the hooks that reach them: the
// pop-up text window (ServicesFenetreTexte, and ServicesDispatch.AfficherFenetre for the name
// "FrmShowPopUp", the other names going on to the hook installed before), the enlarged chart
// window (the enlarged view's services, its return, size and mouse), the outside programs and
// documents (ServicesDispatch.DemarrerProgramme: the programs found at start-up; the desktop's
// program for a file: ServicesBureau::OuvrirFichier and ServicesDispatch.OuvrirDocument; its file
// manager for a folder: ServicesBureau::OuvrirDossier) and the
// copy of the chart windows' drawing tables between slots (ServicesCopies::CopierDessinSlot), and
// the chronocrators dialog (ServicesDispatch.ReglerChronocrates, windows/FrmChronocrates.h) and the
// Indian periods dialog (ServicesDispatch.ReglerDasas, windows/FrmPeriodesIndiennes.h).

#include <cstdint>

namespace FenetresDispatch {

void Installer();
// The drawing tables of a slot copied to another: the angle each point is drawn at, the click
// zones of points 0..46 in both views, the last rank of the display order and the wheel rotation;
// with `ajusterAspects`, the aspect slot pair of the current level takes the target for the source.
void CopierDessinSlot(int16_t cible, int16_t source, bool ajusterAspects);

}  // namespace FenetresDispatch
