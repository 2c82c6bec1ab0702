/*
 * Holds one notice function for the whole program; each notice goes to it, or to a message box
 * while it is empty.
 */
#include "core/Signalement.h"

#include "core/Messages.h"

namespace Signalement {

namespace {

Signaleur& courant()
{
    static Signaleur s;
    return s;
}

}  // namespace

void Installer(Signaleur signaleur) { courant() = std::move(signaleur); }

void Signaler(const QString& texte)
{
    if (courant()) courant()(texte);
    else Messages::Afficher(texte);
}

}  // namespace Signalement
