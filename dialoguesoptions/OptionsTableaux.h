#pragma once
// The tables and tools page (command 500): planets in tables as glyphs or names (OptInt(18)),
// table data in colour (OptCouleur(278)), the character size of the table windows in percent
// (OptInt(185), 60 to 150) and the extra frame of the tabbed palette's second page
// (Fichiers(82), "0" to "3", offered while that palette is in use).

#include <QString>
#include <cstdint>
#include <optional>

namespace OptionsTableaux {

struct Etat {
    bool symboles = true;
    bool couleur = true;
    QString taille;
    int16_t complement = -1;   // the chosen frame, -1 none (a value no button shows)
    bool operator==(const Etat&) const = default;
};

Etat Ouvrir();

// The size typed, when it is a number from 60 to 150: rounded, halves to even ("99.5" 100,
// "98.5" 98); nothing otherwise ("45", "150.5", "abc").
std::optional<int16_t> Taille(const QString& texte);

// Writes what differs from `reference` into the options and, with `reglages`, the palette's frame
// into the file settings (saved) and the palette built again. False when the file settings
// could not be saved.
bool Ecrire(const Etat& reference, const Etat& e, bool reglages);

}  // namespace OptionsTableaux
