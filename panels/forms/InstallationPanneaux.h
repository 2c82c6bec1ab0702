#pragma once
// The panels' installer, called once from the program's start-up: every hook the command panels
// answer (the side bands and the panel menu of the main window, the function screen, the chart
// bars and their cursor timer, the automatic buttons of the dispatcher, the keys 583 and 584, the
// palette colours, the button file's name for the options store, the panel window of the
// dispatch's window list).

#include <cstdint>

class QPushButton;
class QWidget;

namespace Panneaux {

void Installer();

// The panels' look of the dialogs a panel launch opens (DialoguesDates::ServicesApparence): while
// a command launched from a panel runs, the dialog on the panels' dark back colour (palette 10)
// with white text, OK in palette 6, Cancel in palette 3, Help in the help category's colour and a
// fourth button in palette 7; otherwise the buttons' own face, the fourth light yellow. A control
// changing state in such a dialog: a frame keeps enabled and shows the state by a bold caption,
// any control takes white text when enabled and palette 7 when not (a frame's caption only: the
// controls inside keep their own colours).
void InstallerApparenceDialogues();
void SetCouleurBouton(QPushButton* bouton, int16_t role);
void SetEtatControle(QWidget* controle, bool actif);

}  // namespace Panneaux
