#pragma once
// The start-up and entry options (command 418): what the program shows when it starts
// (Fichiers(43)), which data the natal and level-2 entry slots take at start (Fichiers(41),
// Fichiers(42)), the fixed chart of the natal slot (Fichiers(40)) and whether the coloured-button
// panel opens at start (the stored value "Metr1Activate").
//
// The record is written on OK only, with what the user changed: a fixed chart chosen and then
// cancelled changes nothing (neither the fixed chart nor the recent chart files). A start value
// that no button shows (a mode of another version) is kept unless the user chooses a button.

#include <QString>
#include <cstdint>

namespace OptionsDemarrage {

struct Etat {
    int16_t affichage = -1;   // 0 nothing, 1 natal, 2 level 2, 3 sphere, 4 transits; -1 none shown
    int16_t natal = -1;       // 0 last entry, 1 the present moment, 2 the fixed chart; -1 none
    int16_t etude = -1;       // 0 last entry, 1 the present moment; -1 none
    bool boutons = false;     // the coloured-button panel opens at start
    QString ligneFixe;        // the fixed chart's line
    QString fichierFixe;      // the chart file the fixed chart was chosen from (empty: none chosen)
    bool operator==(const Etat&) const = default;
};

// The start mode's button for a Fichiers(43) value (-1 for none) and the value of a button.
int16_t BoutonAffichage(const QString& mode);
QString ModeAffichage(int16_t bouton);

// The record as the settings hold it.
Etat Ouvrir();

// The label of the fixed chart: its name, two blanks and its date; empty for a line without a
// comma.
QString LibelleCarte(const QString& ligne);

// Writes what differs from `reference` into the file settings (saved once when one changed) and
// the stored value; a fixed chart chosen from a file also makes that file the current level's
// chart file and the first of the recent chart files. False when the file settings could not be
// saved.
bool Ecrire(const Etat& reference, const Etat& e);

}  // namespace OptionsDemarrage
