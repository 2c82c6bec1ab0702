/*
 * Creates a help button with a shared caption and the given object name, then hands its context to
 * BrancherBoutonAide.
 */
#include "predictive/forms/BoutonsDialogue.h"

#include "charts/forms/AideBouton.h"
#include "core/Ressources.h"

namespace DialoguesDates {

QPushButton* BoutonAide(QWidget* parent, int32_t contexte, const QString& nom)
{
    auto* b = new QPushButton(Ressources::Texte(1201), parent);
    b->setObjectName(nom);
    BrancherBoutonAide(b, contexte);
    return b;
}

}  // namespace DialoguesDates
