/*
 * Fills three hooks of MiseEnForme::services with small functions, so the date formatters of core
 * reach the slot tables and month lengths held by charts. A hook counts as installed when it is
 * non-empty.
 */
#include "charts/ServicesCartes.h"

#include "charts/GestFichiers.h"
#include "core/CartesSlots.h"
#include "core/MiseEnFormeServices.h"

namespace Cartes {

void InstallerServices()
{
    MiseEnForme::services.CalendrierSlot = [](int16_t slot) -> int16_t {
        // A slot below 0 or from kNombreSlots up answers 0 instead of reading outside the table.
        return slot >= 0 && slot < kNombreSlots ? CalendrierSlot[slot] : int16_t{0};
    };
    MiseEnForme::services.DecalageUTSlot = [](int16_t slot) -> float {
        return slot >= 0 && slot < kNombreSlots ? DecalageUTSlot[slot] : 0.0f;
    };
    MiseEnForme::services.JoursDansMois = [](int16_t calendrier, int16_t mois, int16_t annee) -> int16_t {
        return GestFichiers::JoursDansMois(calendrier, mois, annee);
    };
}

bool ServicesInstalles()
{
    return MiseEnForme::services.CalendrierSlot && MiseEnForme::services.DecalageUTSlot
           && MiseEnForme::services.JoursDansMois;
}

}  // namespace Cartes
