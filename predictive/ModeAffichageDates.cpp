/*
 * Answers layout questions about a results table from the global command and display settings,
 * keeping no state of its own.
 */
#include "predictive/ModeAffichageDates.h"

#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "predictive/Appariement.h"
#include "options/Options.h"

namespace DAT1 {

bool EstRechercheParCycle()
{
    if (CommandePrecedente == 181) return true;
    if (CommandePrecedente == 303 || CommandePrecedente == 339 || CommandePrecedente == 522) return false;
    return SortieRecherche >= 2 && SortieRecherche <= 7 && OptInt[103] != 1;
}

bool EstSortieListeDates(bool forcer)
{
    return EstSortieListeDates(forcer, CommandePrecedente, CommandeCourante, SortieRecherche);
}

int16_t SlotReferenceTexte(int16_t commande)
{
    // The level class is tested first, so a command in both classes takes the entry slot of the
    // first level.
    if (AS::DansClasseCommande("texte-reference-niveau", commande)) return SaisiesNiveaux[0];
    if (AS::DansClasseCommande("texte-reference-natal", commande)) return 0;
    return 2;
}

}  // namespace DAT1
