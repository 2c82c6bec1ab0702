#pragma once
// The tables of positions in mundo (domitude: a point's place in the local sphere, measured like
// the houses):
// - command 87: for every level of the chart window, the domitude of each point, for the levels
//   other than the natal one also its domitude in the natal chart's sphere, and its latitude; the
//   levels side by side, their rows level with each other;
// - command 461: for each point of the slot, its domitude, its echo (the domitude reflected about
//   the 90-270 degree axis) and the zodiac point of that echo.
//
// ProducteursCarte::Installer registers both under their commands.

#include <QString>
#include <cstdint>

namespace TableauxDomitude {

// The mundane method of the domitude table: OptInt(4) when OptInt(30) is 0, 2 when it is 1 to 3,
// else 0.
int16_t MethodeMondaine();
// A phases or nodal chart command: its level on the derived slot has a table of its own.
bool EstPhaseOuNodal(int16_t commande);
// A latitude (radians) as "04°45 N": degrees and minutes, the north or south letter.
QString TexteLatitude(double latitude);

void ProduireDomitude();
void ProduireEchos();

} // namespace TableauxDomitude
