#pragma once
// The Help button of a dialog: a click shows the help of `contexte` (the command being run when 0),
// the right button the other help format, this once (core/forms/DialoguesCommuns.h,
// BrancherAideDialogue). While no help is installed the button is disabled.

#include <cstdint>

class QPushButton;

void BrancherBoutonAide(QPushButton* bouton, int32_t contexte);
