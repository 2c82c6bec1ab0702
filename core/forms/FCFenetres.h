#pragma once
// The windowed side of module FC: placing a form on the screen, and the pumping of window events
// inside long computations, which lets through only the stop window and the Escape key.

#include <QWidget>

namespace FC {

// Places the form in the upper part of the screen, centred across.
void CentrerFenetre(QWidget* form);

// Installs the filtered pump as FC::services.PomperEvenements.
void InstallerPompeEvenements();
// The window whose controls stay usable while events are pumped (nullptr for none).
void DefinirFenetreArret(QWidget* fenetre);

}  // namespace FC
