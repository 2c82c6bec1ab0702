#include "windows/InstallationTextesFenetres.h"

#include "core/Commandes.h"
#include "drawing/EtatTitres.h"
#include "shell/EtatDispatch.h"
#include "texts/AccesTexte.h"
#include "texts/forms/FrmUnTexte.h"

namespace TextesFenetres {

void Installer()
{
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (commande == 506)
            FrmUnTexte::Afficher(commande);
        else if (suivant)
            suivant(commande);
    };
    AccesTexte::ServicesAcces.PreparerTableau = [](int16_t genre) { CommandeTableau = genre; };
}

}  // namespace TextesFenetres
