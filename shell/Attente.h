#pragma once
// The busy indicator of long runs, the enabling of the program's windows around them, the state
// of the File menu's save, copy and print items, and the narrowing of the font flags to the fonts
// the printer offers. The windows themselves (busy strip, stop window, main window, palettes,
// chart and table windows, printer) are reached through ServicesAttente, installed by their
// owners; an empty entry does nothing (the printer offers no font).

#include "core/SortieTableau.h"
#include "shell/EtatDispatch.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The stop window is offered while a run lasts.
inline bool FenetreEscActive = false;
// The fonts the screen and the printer offer ("MS Sans Serif", "Times New Roman", the symbol
// font; "Arial" is PoliceArialPresente of core/GestionFontes.h).
inline bool PoliceMSSansSerif = false;
inline bool PoliceTimes = false;
inline bool PoliceSymboles = false;
// The command whose output the active window shows and whether the active window is a chart
// window are the dispatch's (CommandeFenetreActive, FenetreCarteActive of shell/EtatDispatch.h);
// here: a chart was prepared in the active window since its state was last read, the printer
// page's width over height (0 when no printer is usable). The table windows' marks are
// FenetresTableauOuvertes (core/SortieTableau.h).
inline bool CartePreparee = false;
inline float RapportImprimante = 0;

namespace Attente {

// The program's windows as ActiverFenetre names them.
enum class Fenetre { Principale, Palette, Carte, Tableau };

struct ServicesAttente {
    std::function<void(Fenetre genre, int16_t index, bool actif)> ActiverFenetre;
    // Printing: ends the printer's document (a print run the user stopped).
    std::function<void()> AnnulerImpression;
    // The busy strip (with its progress bar or its caption) and the stop window.
    std::function<void(bool barre)> AfficherAttente;
    std::function<void()> FermerAttente;
    std::function<void(bool visible)> AfficherArret;
    // Main window: enables a File menu item by its command.
    std::function<void(int16_t commande, bool actif)> ActiverMenu;
    // Tools palette: its frames for the kind of the active window.
    std::function<void(int16_t genre)> RafraichirPalette;
    // Printing: the printer's font names; its text made transparent.
    std::function<QStringList()> PolicesImprimante;
    std::function<void()> TexteTransparentImprimante;
    // Chart entry: the entry is switching between its full and simple forms.
    std::function<bool()> SaisieEnBascule;
};
inline ServicesAttente Services;

}  // namespace Attente

namespace AS {

// Enables (true) or disables the main window, the palette shown, and the open chart and table
// windows; enabling after a stopped printout ends the print job first.
void ActiverFenetres(bool actif);
// -2 busy strip with a progress bar, -1 with a caption, 0 closes; `arret` offers the stop window.
void GestionAttente(int16_t mode, bool arret);
// The save, copy and print items for the active window: 0 a chart window, 1 a table window, -1
// neither.
void ActiverMenusFichier(int16_t genre);
// Clears the font flags of the fonts the printer does not offer.
void VerifierPolicesImprimante();

}  // namespace AS
