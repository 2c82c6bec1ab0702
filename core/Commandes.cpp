#include "core/Commandes.h"

#include "core/LigneCommande.h"

namespace AS {

bool EstRechercheSpeciale(int16_t commande)
{
    if (CodeDemarrage != 317) return false;
    switch (commande) {
    case 66: case 71: case 98: case 103: case 383: case 395: case 396: return true;
    default: return false;
    }
}

}  // namespace AS
