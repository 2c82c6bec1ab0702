#pragma once
// The main window's two side bars and the panel menu: the left bar is the handle of the function
// screen (the floating panel of command buttons), the right bar that of the current chart
// window's button bar. Their mouse events, the items of the panel menu (MnuMetr), the
// 200-millisecond cursor timer that hides a chart window's button bar once the mouse has left
// the band above that window, and the status text of the update download live here, apart from
// the widgets (windows/FrmPelwick.h forwards its events).
//
// The command panels themselves are reached through Metro::ServicesPanneaux, installed by their
// owner; each entry's least answer is noted beside it (no panel: nothing is shown).

#include <QString>
#include <cstdint>
#include <functional>

// The panel the function screen opens on ("Metr1Idx", 7 when absent or 0).
inline int16_t PanneauFonctions = 7;
// The last status text of the update download (empty when none).
inline QString TagTransfert;

namespace Metro {

// The state of the current chart window's button bar that the cursor timer reads.
struct EtatBarreCarte {
    bool barre = false;              // a bar belongs to the current chart
    bool fenetreExiste = false;      // its chart window still exists
    int16_t commandeTitre = 0;       // the Tag of the bar's title label (0 or 254: no command)
    bool visible = false;
    // The number of the bar's showing: it changes each time a bar is shown, so that the timer
    // knows whether the cursor has been over this showing of the bar.
    uint32_t montrage = 0;
    // The chart window inside the main window's area, twips.
    float gauche = 0, haut = 0, hauteur = 0;
};

struct ServicesPanneauxType {
    // Shows the function screen. Default: nothing.
    std::function<void()> AfficherEcranFonctions;
    // The function screen is loaded. Default: false.
    std::function<bool()> EcranFonctionsCharge;
    // Brings the function screen to the front when shown, loads it hidden when not loaded (after
    // the panel menu closed it). Default: nothing.
    std::function<void()> AmenerEcranDevant;
    // Prepares the panel menu for the way it is opened. Default: nothing.
    std::function<void()> MenuEcranFonctions;
    // Brings the function screen or the chart window's bar to the front unless the bars stay
    // behind ("MetrCartDeActivate"), or always when forced. Default: nothing.
    std::function<void(bool force)> ActiverBarresBoutons;
    // The chart windows' bars: set up, the current chart window has one, create it, show it.
    // Defaults: nothing, false, nothing, nothing.
    std::function<void()> InitBarresCartes;
    std::function<bool()> BarreCarteExiste;
    std::function<void()> CreerBarreCarte;
    std::function<void()> MontrerBarreCarte;
    // Builds the current panel. Default: nothing.
    std::function<void(bool force)> ConstruirePanneau;
    // Lays the buttons out (sorted alphabetically when asked): the function screen's, or the
    // current chart window's bar. Default: nothing.
    std::function<void(bool ecranFonctions, bool trie)> DisposerEcran;
    // Opens the function screen on PanneauFonctions; unloads it. Defaults: nothing.
    std::function<void()> OuvrirEcranFonctions;
    std::function<void()> DechargerEcranFonctions;
    // Deletes the button file of the current chart kind; applies the function screen's
    // transparency. Defaults: nothing.
    std::function<void()> EffacerFichierBarre;
    std::function<void()> SetTransparenceEcran;
    // The panel options dialog, modal. Default: nothing.
    std::function<void()> AfficherOptionsPanneau;
    // The help topic of a command. Default: nothing.
    std::function<void(int16_t commande)> AfficherAideCommande;
    // The cursor timer: the current chart's bar, its visibility, the pop-up window.
    // Defaults: no bar; nothing; false; nothing.
    std::function<EtatBarreCarte()> EtatBarre;
    std::function<void(bool visible)> MontrerBarre;
    std::function<bool()> PopUpVisible;
    std::function<void()> DechargerPopUp;
    // Paints the main window's two side bands and shows them (once, at start-up). Default: they
    // stay hidden.
    std::function<void()> DessinerBandesLaterales;
};
inline ServicesPanneauxType ServicesPanneaux;

// True when the panel menu was last opened from the function screen (left bar), false from a
// chart window's bar (right bar).
inline bool MenuDepuisEcran = true;
// A command started from the function screen is running.
inline bool CommandeEcranEnCours = false;
// Seconds since midnight of the last click on a panel button (the chart windows read it).
inline double HeureDernierClicBouton = -10;
// True while the chart windows ignore the mouse on their pictures: less than one second since the
// last click on a panel button, so that the click that launched a command does not also act on the
// chart it produced. `maintenant` is the time in seconds since midnight; a click stored before
// midnight (more than an hour ahead of the clock) counts from the day before.
bool SourisCarteRetenue(double maintenant);

// ---- The side bars' events ----
void CliquerBarreGauche();
void SourisBarreGauche(bool deplacement, int16_t bouton, bool ctrl);
void SourisBarreDroite(bool deplacement, int16_t bouton);
void DoubleCliquerBarreDroite();

// The panel menu's item k in the mode of its last opening.
void CliquerMenuPanneau(int16_t k);

// ---- The cursor timer ----
struct PositionsCurseur {
    float curseurX = 0, curseurY = 0;         // twips
    float bordFenetre = 0;                    // the window frame width measured at start-up
    float principaleGauche = 0, principaleHaut = 0, principaleLargeur = 0, principaleHauteur = 0;
    float carteGauche = 0, carteHaut = 0, carteHauteur = 0;
};
// True when the cursor is inside the band above the chart window where its bar stays shown.
bool CurseurDansBande(const PositionsCurseur& p);
// One tick: hides the current chart window's bar once the cursor (twips) has left the band above
// its chart window, for the main window's place and size. A bar shown while the cursor is
// elsewhere (by a key, a menu or a command) stays until the cursor has come over it and left.
void MinuterieCurseur(PositionsCurseur p);

}  // namespace Metro

namespace A2 {

// The download transfer's state changed: TagTransfert takes its status text.
void ChangerEtatTransfert(int16_t etat);

}  // namespace A2
