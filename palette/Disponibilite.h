#pragma once
// Command availability (GestionRevaru::GetCommandeDisponible): one rule set that decides, for a
// command and the current window, whether the command applies to the window's kind and whether
// it may run now. The palette's buttons, the executor, the button panels, the chart-window bar
// and the table strip all ask it. It reads the chart state only; a refresh of the palette's
// buttons is one refresh round of the command table (TableCommandes::TourneeFichiers), which
// looks at the disk once per file condition, not once per button.

#include <QString>
#include <cstdint>
#include <vector>

namespace GestionRevaru {

struct Disponibilite {
    bool resultat = false;       // may run now
    bool applicable = false;     // makes sense for the window's kind
    bool avantAjustement = false;
};

// The question asked by the palette (depuisPanneau false) or by a panel or the chart bar (true).
Disponibilite DisponibiliteCommande(bool depuisPanneau, int16_t commande);
bool GetCommandeDisponible(bool depuisPanneau, int16_t commande);
// True when one of the levels shows a natal chart (75, 78 or 107).
bool NiveauAvecNatal();
// The highest aspect-level setting (the slot pair the aspects take) among the chart levels that
// show a chart, 0 when none: the palettes offer the browsing of aspect pairs (76, 77) under start
// code 301 only when some level has one.
int16_t NiveauAspectsMax();
// The bar of the older palette that browses the aspect pairs of the levels (76, 77): under start
// code 301, when the command table offers 77 and some level has an aspect-level setting.
bool BarreAspectsTousOfferte();

// The palette's buttons: design command numbers of the tabbed layout (index 0..86; page 3's
// from ColorerPage) and of the older one (0..65).
const std::vector<int16_t>& CommandesPaletteOnglets();
const std::vector<int16_t>& CommandesPaletteAncienne();
// The enabled state of every button of the layout in use (the command table offers the command
// and the rules let it run now).
std::vector<bool> EtatsBoutonsPalette(const std::vector<int16_t>& commandes);

}  // namespace GestionRevaru

namespace GestionRevaru {

// ---- The palette's buttons run their commands ----
// A click: the command run as from a menu (GroupeMenu 0, CommandeCourante, CommandePalette and
// CommandeAide set), through the after-dispatch runner; 324 runs as 285.
void ExecuterCommandePalette(int16_t commande);
// A command run from the palette goes onto the button bar of the chart kind unless it is one of
// the data transfers, redisplays and file commands that never stand there, or the command table
// does not offer it. True when it was handed to the bar.
bool EstCommandeBarreCarte(int16_t commande);
bool AjouterBoutonBarreCarte(int16_t commande);
// What a right click on a button does.
enum class ActionClicDroit { Executer, MenuFond, MenuNiveau, Executeur, Tableau };
ActionClicDroit ActionDuClicDroit(int16_t commande);
// The time step of a right click on the past (174: backwards) or future (175) button.
float PasClicDroit(int16_t commande);
// The mouse-down of a button before its click (the right button and the Shift variants): true
// when the right-click action ran (the click then does nothing more).
bool AppuyerCommandePalette(int16_t commande, bool droit, bool shift);
// The caption and tool tip of a palette button from the command table (parts 2 and 3 of the
// command's title text; "@" for a command without one). False when the table does not offer it.
bool LegendeBoutonPalette(int16_t commande, QString& legende, QString& bulle, int16_t& groupe);

}  // namespace GestionRevaru
