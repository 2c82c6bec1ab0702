// The look-up function every language library exports beside its table. The main program
// reads the table as data; this function serves other programs that ask a text by number.

#include "core/TableLangue.h"

#include <algorithm>
#include <cstdio>

extern "C" LEXA11_EXPORT const Lexa11Table lexa11_table;

// Copies the text of `numero` into `tampon` (at most `capacite` UTF-16 units, no terminator)
// and returns its length. 0 or less gives an empty text (0); a number without a text gives -1
// after writing "Er Ressource <number>" on the error stream.
extern "C" LEXA11_EXPORT int32_t Lexa11Aff(int32_t numero, char16_t* tampon, int32_t capacite)
{
    if (numero <= 0) return 0;
    const Lexa11Entree* debut = lexa11_table.entrees;
    const Lexa11Entree* fin = debut + lexa11_table.nombre;
    const Lexa11Entree* e = std::lower_bound(debut, fin, numero,
        [](const Lexa11Entree& a, int32_t n) { return a.numero < n; });
    if (e == fin || e->numero != numero) {
        std::fprintf(stderr, "Er Ressource %d\n", static_cast<int>(numero));
        return -1;
    }
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(e->longueur), capacite);
    if (tampon) std::copy_n(lexa11_table.textes + e->debut, n, tampon);
    return static_cast<int32_t>(e->longueur);
}
