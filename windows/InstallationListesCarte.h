#pragma once
// Wires the point lists of the chart windows: the chart background's list rows build the list of
// the current window (asteroids, Arabic parts, fixed stars, antiscia), the zodiac crown and the click zones read it
// back. Called once at start-up by TableauxCarteFenetres::Installer.

#include <cstdint>

namespace GestionListe {
class ListePoints;
}

namespace ListesCarteFenetres {

// The point list of the current chart window (the enlarged view has its own).
GestionListe::ListePoints& ListeFenetre();

void Installer();

}  // namespace ListesCarteFenetres
