/*
 * Gives the command in CommandeCourante a button on the loaded command panel when no condition
 * forbids it, and separately passes commands 901 to 999 to the chart windows' button bar.
 */
#include "shell/BoutonAutomatique.h"

#include "core/Commandes.h"
#include "core/RegKeys.h"
#include "shell/TableCommandes.h"

namespace AS {

void AjouterBoutonAutomatique(const QString& libelle)
{
    const auto& s = BoutonAutomatique::Services;
    const int16_t c = CommandeCourante;
    const bool sansBouton = s.EstCommandeSansBouton && s.EstCommandeSansBouton(c);
    const bool charge = s.PanneauCharge && s.PanneauCharge();
    if (!sansBouton && charge && RegKeys::LireOption(QStringLiteral("Metr1Add")) != QLatin1String("No") &&
        AS1FO::TitreCommande(c) && !(s.ABouton && s.ABouton(c))) {
        int16_t couleur = -1;
        const int16_t panneau = s.PanneauCourant ? s.PanneauCourant() : int16_t(0);
        if (panneau == 6 || panneau == 8) {
            GroupeMenu = 6;
            couleur = s.IndexCouleurCommande ? s.IndexCouleurCommande(c) : int16_t(-1);
        }
        if (s.CreerBouton) s.CreerBouton(c, libelle, couleur);
    }
    // Outside the test above, so an option set reaches the bar even with the panel unloaded or
    // Metr1Add at "No".
    if (c >= 901 && c <= 999 && s.AjouterBoutonBarreCarte) s.AjouterBoutonBarreCarte(c);
}

}  // namespace AS
