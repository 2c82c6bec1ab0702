#pragma once
// The preview of the school presets: while a chart window previews them, its "next" and
// "previous" buttons step through the presets offered. The presets belong to the options dialogs,
// which install these services at start-up (dialoguesoptions/Ecoles.cpp).

#include <QString>
#include <cstdint>
#include <functional>

namespace GestionCarte {

struct ServicesApercuEcoles {
    // The presets offered, "NN|" a preset ("-1|" included). Default: empty (no step).
    std::function<QString()> ListeEcoles;
    // Applies a preset to the options in memory. Default: nothing is applied.
    std::function<bool(int16_t ecole)> AppliquerEcole;
};
inline ServicesApercuEcoles ServicesEcoles;

// The preset `pas` entries from `actuel` in `liste` ("NN|" entries), going round at both ends;
// a preset not listed counts as standing just before the first one. -2 for an empty list.
int16_t EcoleVoisine(const QString& liste, int16_t actuel, int16_t pas);

}  // namespace GestionCarte
