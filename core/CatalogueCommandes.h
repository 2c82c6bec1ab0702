#pragma once
// The questions about commands that core and the layers between it and the command layer ask
// of the command catalogue, which lives in the command layer above:
// InstallationCommandes::InstallerServicesClasses installs them at start-up. Unset, each
// answers false.

#include <QString>

#include <cstdint>
#include <functional>

namespace AS {

struct ServicesCatalogueCommandes {
    // Under start code 317, the date searches of the natal chart that take the date of the search
    // itself as their technique date.
    std::function<bool(int16_t commande)> EstRechercheSpeciale;
    // The command belongs to the named class of the command classes (the date searches ask which
    // command runs which engine, which point lists and which steps, instead of lists of numbers).
    std::function<bool(const QString& classe, int16_t commande)> DansClasse;
};
inline ServicesCatalogueCommandes ServicesCatalogue;

// The command belongs to the named class of the command classes (false while the catalogue is not
// installed).
bool DansClasseCommande(const char* classe, int16_t commande);

}  // namespace AS
