#include "core/Commandes.h"

#include "core/CatalogueCommandes.h"

namespace AS {

bool EstRechercheSpeciale(int16_t commande)
{
    return ServicesCatalogue.EstRechercheSpeciale && ServicesCatalogue.EstRechercheSpeciale(commande);
}

}  // namespace AS
