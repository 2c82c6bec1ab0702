#pragma once
// Keyboard commands: the keys that chart windows, the tools palettes, the command panels, the
// pop-up text window and the table window hand on. A typed character goes through the keyboard
// table (donnees/Touches.tsv, read by the reader of shell/TableCommandes.h) to a command number;
// modifier keys act on the shown chart (next or previous chart, time steps, palette tabs, option
// files, the converse toggles).
//
// What the keys set off in the windows and in the dispatcher (the table display, the post-dispatch
// runner, the palette, the panels, the level set-up of a typed chart command) is reached through
// ServicesClavier, installed by the owners; an empty entry does nothing.

#include "charts/DialoguesFichiers.h"
#include "shell/EtatDispatch.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>

// Shift, Ctrl and Alt as held at the last key press (the command panel reads them too).
// The time step, the step mode, the running keyboard command and the inner-run flag are the
// dispatch's (shell/EtatDispatch.h).
inline bool ToucheMaj = false;
inline bool ToucheCtrl = false;
inline bool ToucheAlt = false;
// Set back to 0 after each typed command: a table display runs.
inline int16_t AffichageTableauEnCours = 0;
// The help topic shown next is SujetAide, the file dialogs' (charts/DialoguesFichiers.h).

namespace Clavier {

struct ServicesClavier {
    // Command dispatch: the post-dispatch runner, the table display, the natal redraw of the
    // window's command, the dispatcher (with a caption). Installed by the dispatch itself.
    std::function<void()> ApresDispatch;
    std::function<void()> AfficherTableau;
    std::function<void()> AfficherCommandeAvecNatal;
    std::function<void(const QString& libelle)> DispatcherCommande;
    // Point lists: shows list kind n (34..43 the option files of the option-set menu).
    std::function<void(int16_t genre)> AfficherListe;
    // Tools palette: its time step, a tab of it, the new (true) or old palette shown, the time
    // step set up for a new chart command. Default: a step of 1, nothing.
    std::function<float()> GetPasAvanceTemps;
    std::function<void(int16_t onglet)> SelectionnerOngletPalette;
    std::function<void(bool nouvelle)> AfficherPalette;
    std::function<void()> InitAvanceTemps;
    // Command panels: the function screen and the button bars.
    std::function<void()> AfficherEcranFonctions;
    std::function<void()> ActiverBarresBoutons;
    // Help: the help topic of SujetAide.
    std::function<void()> AfficherAideCommande;
    // The command list of command 434 under start code 828. Default: nothing.
    std::function<void()> ListeCommandes;
};
inline ServicesClavier Services;

}  // namespace Clavier

namespace AS {

// The command of a typed character (Windows-1252 code), 254 for none; `superposee` true for the
// keys that show the command superposed on two levels.
int16_t CommandeDeTouche(int16_t code, bool& superposee);
// The key code ToucheEnfoncee reads for a key of the windows (a Qt::Key, `pave` for a key of the
// numeric keypad): the letters and the main keyboard's digits keep their codes, F1 to F24 are 112
// to 135, the arrows 37 to 40 (left, up, right, down), Page Up and Down, End and Home 33 to 36,
// Insert and Delete 45 and 46, the keypad's digits 96 to 105; ">" keeps its 62; the other
// characters (whose Qt codes would be taken for the arrows: "%" is 37) and keys give 0.
int16_t CodeTouche(int touche, bool pave);
// The modifiers as the key and mouse handlers read them: Shift 1, Ctrl 2, Alt 4.
int16_t CodeModifieurs(Qt::KeyboardModifiers modifieurs);
// KeyDown: `codeTouche` the key code (set to 254 when the key was used), `modifieurs` Shift 1,
// Ctrl 2, Alt 4.
void ToucheEnfoncee(int16_t& codeTouche, int16_t modifieurs);
// KeyPress: the typed character. The key of a command whose work is not built yet (the command
// classes) beeps and runs nothing.
void ToucheFrappee(int16_t caractere);
// A key pressed in a chart or panel window handed on as KeyDown (its code, Shift/Ctrl/Alt), then,
// unless the key was used, as KeyPress of the character it types.
void PasserToucheFenetre(int touche, Qt::KeyboardModifiers modifieurs, const QString& texte);
// Runs a command typed or handed on: nothing when the command table refuses it. Option dialogs
// and information windows open at once; a chart command gets its levels set up first (a flagged
// key superposes it on two levels), then goes through the post-dispatch runner.
void ExecuterCommandeClavier(int16_t commande, bool superposee);
// The keyboard help: every typed character whose command can run now, with its caption, in the
// current language, under the help's title line.
QString TexteAideClavier();
// The technical information: the system, the program's version and the language.
QString TexteInformationsTechniques();

}  // namespace AS
