#pragma once
// The windows of the command layer, installed at start-up into the hooks that reach them: the
// pop-up text window (ServicesFenetreTexte, and ServicesDispatch.AfficherFenetre for the name
// "FrmShowPopUp", the other names going on to the hook installed before), and the enlarged chart
// window (the enlarged view's services, its return, size and mouse).

namespace FenetresDispatch {

void Installer();

}  // namespace FenetresDispatch
