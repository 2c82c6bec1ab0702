#pragma once
// Notices that inform without stopping the user: the windowed layer shows them in a window that
// does not wait for an answer (BoitesMessages installs it); without one (and in tests that install
// none) a notice is an ordinary message box (Messages::Afficher).

#include <QString>
#include <functional>

namespace Signalement {

using Signaleur = std::function<void(const QString& texte)>;

// Installs the function that shows notices; an empty function restores the message box.
void Installer(Signaleur signaleur);

// Shows a notice.
void Signaler(const QString& texte);

}  // namespace Signalement
