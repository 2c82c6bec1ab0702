/*
 * Context 0 is resolved when the help wiring asks, from CommandeCourante at that moment.
 */
#include "charts/forms/AideBouton.h"

#include "core/Commandes.h"
#include "core/forms/DialoguesCommuns.h"

#include <QPushButton>

void BrancherBoutonAide(QPushButton* b, int32_t contexte)
{
    BrancherAideDialogue(b, [contexte] { return contexte ? contexte : int32_t(CommandeCourante); });
}
