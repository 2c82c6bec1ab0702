#pragma once
// The automatic button of the command panel: a command dispatched from a menu gets a button of
// its own on the command panel when the panel is loaded, the user has not turned the option off
// (the per-user option "Metr1Add" holds "No") and the panel has none for it yet; an option set of
// the Options menu (901-999) gets a button on the chart windows' button bar.
//
// The panel and the button bar are reached through ServicesPanneau, installed by their owners
// (the command panels and the tools palette); an empty entry means no panel is there.

#include <QString>
#include <cstdint>
#include <functional>

namespace BoutonAutomatique {

struct ServicesPanneau {
    // The command panel window is loaded. Default: false (no button is made).
    std::function<bool()> PanneauCharge;
    // The command never gets a button of its own. Default: false.
    std::function<bool(int16_t commande)> EstCommandeSansBouton;
    // The panel has a button for the command already. Default: false.
    std::function<bool(int16_t commande)> ABouton;
    // The panel shown by the function screen (6 and 8 colour their buttons by menu group).
    // Default: 0.
    std::function<int16_t()> PanneauCourant;
    // The colour index of the menu group of the menu item of the command (sets GroupeMenu).
    // Default: -1.
    std::function<int16_t(int16_t commande)> IndexCouleurCommande;
    // Creates the button at the panel's first free place with the caption, the command and the
    // colour index (-1 the panel's usual colour). Default: nothing.
    std::function<void(int16_t commande, const QString& libelle, int16_t indexCouleur)> CreerBouton;
    // The chart windows' button bar gets the command's button. Default: nothing.
    std::function<void(int16_t commande)> AjouterBoutonBarreCarte;
};
inline ServicesPanneau Services;

}  // namespace BoutonAutomatique

namespace AS {

// The panel button and the button-bar button of the command being dispatched (CommandeCourante)
// with its caption.
void AjouterBoutonAutomatique(const QString& libelle);

}  // namespace AS
