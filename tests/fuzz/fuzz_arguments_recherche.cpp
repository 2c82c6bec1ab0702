// The command line of the developer's tool RechercheDates: one argument a line. Sound arguments
// must give a chart line, a command, a period whose end follows its start, moving points the
// search takes, finite angles, a limit, a start code and a display kind in range; any other input a
// message.

#include "OutilsFuzz.h"
#include "predictive/ArgumentsRechercheDates.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ArgumentsRechercheDates a;
    const QString erreur = LireArgumentsRechercheDates(texte.split(u'\n'), a);
    if (!erreur.isEmpty()) return 0;
    if (a.carte.isEmpty() || a.commande < 1 || a.commande > 999) std::abort();
    if (!a.de.isValid() || !a.a.isValid() || !(a.a > a.de)) std::abort();
    for (const int16_t m : a.mobiles)
        if (m < 0 || m > 23 || m == 17 || m == 18) std::abort();
    for (const double x : a.angles)
        if (!std::isfinite(x)) std::abort();
    if (a.limite < 0 || a.limite > 32767) std::abort();
    if (a.codeDemarrage < 0 || a.codeDemarrage > 9999) std::abort();
    if (a.affichage < -1 || a.affichage > 7) std::abort();
    return 0;
}
