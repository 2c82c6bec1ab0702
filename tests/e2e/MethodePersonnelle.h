#pragma once
// The techniques page as a test meets it on the way to the personal strengths method: method 15
// chosen, its button clicked (the dialogs it opens answered by the test's other watchers), then the
// page cancelled. `offerte`, when given, notes whether the method's button was enabled.
#include "ProgrammeEssai.h"

#include "dialoguesoptions/forms/FrmOpt6.h"

#include <QPushButton>
#include <QRadioButton>

namespace essai {

inline Veilleur::Reponse OuvrirMethodePersonnelle(bool* offerte = nullptr)
{
    return [offerte](QWidget* w) {
        auto* f = static_cast<FrmOpt6*>(w);
        for (QRadioButton* b : f->ChxFor)
            if (b->property("Tag").toInt() == 15) {
                if (offerte) *offerte = b->isEnabled();
                b->click();
            }
        f->CmdUser->click();
        f->CmdOP[1]->click();
    };
}

}  // namespace essai
