/*
 * Both questions go to the hooks of ServicesCatalogue; each hook is tested first because calling
 * an empty std::function throws.
 */
#include "core/Commandes.h"

#include "core/CatalogueCommandes.h"

namespace AS {

bool EstRechercheSpeciale(int16_t commande)
{
    return ServicesCatalogue.EstRechercheSpeciale && ServicesCatalogue.EstRechercheSpeciale(commande);
}

bool DansClasseCommande(const char* classe, int16_t commande)
{
    return ServicesCatalogue.DansClasse && ServicesCatalogue.DansClasse(QLatin1String(classe), commande);
}

}  // namespace AS
