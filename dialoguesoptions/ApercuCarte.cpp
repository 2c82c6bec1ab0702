/*
 * Redraws the current chart by running the options refresh with the chart's own command code, or
 * does nothing when Possible finds no chart to redraw.
 */
#include "dialoguesoptions/ApercuCarte.h"

#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

namespace ApercuCarte {

bool Possible() { return CarteCalculee && CommandeCarte != 0 && CommandeFenetre != 254; }

void Redessiner()
{
    if (!Possible()) return;
    // Restored when the function returns, so the redraw leaves no trace.
    Restaurer<int16_t> courante(CommandeCourante);
    Restaurer<int16_t> precedente(CommandePrecedente);
    Restaurer<int16_t> secondaire(CommandeSecondaire);
    Restaurer<bool> annule(DialogueAnnule);
    AS::RechargerOptionsRafraichir(true, false, CommandeCarte);
}

}  // namespace ApercuCarte
