#pragma once
// The questions about commands that core asks of the command catalogue, which lives in the
// command layer above: InstallationCommandes::InstallerServices installs them at
// start-up. Unset, each answers false.

#include <cstdint>
#include <functional>

namespace AS {

struct ServicesCatalogueCommandes {
    // Under start code 317, the date searches of the natal chart that take the date of the search
    // itself as their technique date.
    std::function<bool(int16_t commande)> EstRechercheSpeciale;
};
inline ServicesCatalogueCommandes ServicesCatalogue;

}  // namespace AS
