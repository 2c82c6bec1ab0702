// The command line of the developer's tool TableauCommande: one argument a line. Sound arguments
// must give a chart line and a command number in range; any other input a message.

#include "OutilsFuzz.h"
#include "tables/ArgumentsTableauCommande.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ArgumentsTableauCommande a;
    const QString erreur = LireArgumentsTableauCommande(texte.split(u'\n'), a);
    if (erreur.isEmpty() && (a.carte.trimmed().isEmpty() || a.commande < 0 || a.commande > 999)) std::abort();
    if (erreur.isEmpty() && a.de.isValid() && a.a < a.de) std::abort();
    if (erreur.isEmpty() && (a.methodeForces < -1 || a.methodeForces > 23)) std::abort();
    return 0;
}
