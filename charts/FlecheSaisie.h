#pragma once
// The arrow label of the simplified entry form ("=>", LibCli): on a level that is being filled
// anew it stands at the left of the row the user is to fill next (the name, the country, the
// town, the date ...), and it blinks while a chart's data are being entered. The full form has no
// arrow: placing it there does nothing.

#include <QString>
#include <cstdint>

struct EtatFlecheSaisie {
    bool placee = false;    // placed on a new level; shown while that level stays new
    int16_t niveau = 0;     // the level whose row it points at
    int haut = 1560;        // its top in twips within the level's column
    bool gras = true;       // the blinking: bold or plain
    bool bascule = false;   // what the next tick gives to `gras`
};
inline EtatFlecheSaisie FlecheSaisie;

namespace S0A {

// Puts the arrow of the current level at a top in twips: shown only while the level is new
// (NiveauNouveau); nothing in the full form.
void PlacerFlecheNiveau(int haut);
// The same at the designed top of a control of the simplified form ("CmdNom", "CmdPay",
// "CmdVil", "Txts" for the date row ...); an unknown name leaves the arrow where it is.
void PlacerFlecheControle(const QString& controle);
// Whether the arrow is to be seen now: placed, and its level still new.
bool FlecheVisible();
// One tick of the half-second timer: while the previous command is the chart data entry (249),
// the arrow takes the bold state of the flag, which is then inverted. True when it changed.
bool ClignoterFleche();

}  // namespace S0A
