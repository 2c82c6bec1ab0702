#pragma once
// The table windows: ten slots, each with its window (FrmDonne) and the descriptor of what the
// window shows (the table's command and kind, the chart command it was made from, the chart's
// date and place, its columns). A slot is "-" never used, "+" its window was closed, "1" it holds
// an open window. A new table takes the first slot marked "-" or "+"; with ten windows open it
// replaces the window of the slot after the current one (over the slots below the highest one
// created). The windows are children of the main window's document area when there is one.
//
// Installed by windows/InstallationTableaux: the grid destination of output modes 0 and 1 shows
// its finished grids here (Montrer); FC::services' current-table-window hooks read and set the
// current slot; SurActivation tells the command layer that a table window is active.

#include "core/ChoixTableauRecherche.h"
#include "tables/GrilleTableau.h"
#include "tables/ModeleGrille.h"

#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FrmDonne;

namespace FenetresTableau {

inline constexpr int16_t kNombre = 10;

struct Descripteur {
    int16_t genre = 0;           // the table kind (a command number)
    int16_t commande = 0;        // the current command at the opening
    int16_t commandeOrigine = 0; // the chart command of the chart window
    bool avecSymboles = false;
    bool fontesSeparees = false; // glyphs of the second symbol font beside a text font
    int16_t styleLogo = 0;       // the step of the logo's cycle (0 glyphs as set, 1/11 the other font, 2/12 names)
    // The table was made with the memorized level-3 chart (RechercheSurNiveau3 at the opening),
    // and was asked for as a converse table (ConverseTableauSuivant at the opening).
    bool niveauMemorise = false;
    bool converse = false;
    // The search started from a chart that filled the table (GesteTableauSuivant at the opening).
    GesteTableau geste;
    double jourJulien = 0;
    float longitude = 0;
    float latitude = 0;
    std::vector<int16_t> colonnes;
    // The axis rule of the first level (CentreSlot[0]) when the table was made, and the primary
    // directions' settings it was searched with: OptInt(46), OptInt(47), OptInt(45), OptInt(48).
    int16_t regleAxe = 0;
    std::array<int16_t, 4> primaires{};
    // The first chart's parallax mark and the zodiac chosen for the predictive charts when the
    // table was made (OptInt(167) and the derived levels' own, ZodiaquesNiveaux(1), -2 none in
    // force): a row's chart opens under them again.
    bool parallaxe = false;
    int16_t choixParametres = 0;
    int16_t zodiaqueNiveau2 = -2;
};

// Run when a table window becomes the active window (its context given back first): the command
// layer notes that the active window is a table window showing its table's command. Set by
// windows/InstallationTableaux.
inline std::function<void()> SurActivation;
// Run once the last open table window was closed (closing one of two runs nothing): the current
// chart window comes to the front. Set by windows/InstallationTableaux.
inline std::function<void()> SurDerniereFermee;
// Run by a double-click on a data row of the current table window (the row and cell made
// current first): the row's action. Set by windows/ActionLigneTableau.
inline std::function<void()> SurDoubleClic;
// Run by a plain left click on a data row of the current table window (the row and cell made
// current first): the browsing of a text module's keys shows the row's paragraph. Set by
// windows/InstallationTextesFenetres.
inline std::function<void()> SurClicLigne;

// Run by a key pressed in a table window, before its grid acts on it: the key (a Qt::Key), the
// held modifiers and the typed text go to the program's key handler, as from a chart window.
// Set by windows/InstallationTableaux.
inline std::function<void(int touche, Qt::KeyboardModifiers modifieurs, const QString& texte)> SurTouche;

// Computes again the table of a window filled by a search started from a chart: the same search
// joining the same two elements, into this window. Set by windows/InstallationRecherches.
inline std::function<void(const GesteTableau&)> RepeterGeste;

// The current table window was made with the memorized level-3 chart.
bool CouranteAvecNiveau3();

// The marks of the ten slots ("-", "+", "1").
QString Marques();
int16_t Courante();
void DefinirCourante(int16_t slot);
FrmDonne* Fenetre(int16_t slot);
const Descripteur& DescripteurSlot(int16_t slot);
int NombreOuvertes();

// The fonts and colours of the grids from the options.
PolicesGrille Polices();

// Shows a finished grid in the window of a newly chosen slot and makes it current; while the
// current table is computed again in its own window (RecalculEnPlace), in the place of the
// windows of the current window's kind.
FrmDonne* Montrer(GrilleTableau&& grille);
bool RecalculEnPlace();
void DefinirRecalculEnPlace(bool enPlace);
Descripteur& DescripteurModifiable(int16_t slot);
// Closes the windows of table kind `genre` and shows the grid in the place of the first of them
// (a new slot when there was none). With `memeCarte`, nothing is done (false) when such a window
// already shows the chart of slot 0.
bool Remplacer(int16_t genre, bool memeCarte, GrilleTableau&& grille);
// The chart command the table of a window was made from (the chart window's when the table was
// shown), whatever chart was opened since; for a window outside the slots, the current one.
int16_t CarteDeFenetre(const FrmDonne& fenetre);
// Gives the program the context of the current table window again (its command and columns).
void RestaurerContexte();
void FermerCourante();
// Closes every table window (the marks keep their history).
void FermerTout();

} // namespace FenetresTableau
