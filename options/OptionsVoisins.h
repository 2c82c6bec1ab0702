#pragma once
// The services that the naming part of the options store already reaches (colours, extra-point
// records, script point numbers, birth-time dependence, chart-window state, graphic cycles,
// asteroid names, the command-panel flag) are used through Voisin:: (GestionOptionsNomsVoisins.h).
//
// What the options store asks of the subsystems above it (main window, command dispatch,
// chart lists, colours, aspects, scripts, traditional astrology, command panels, tool palette)
// and of the command state they own. Each owner installs its function at start-up; until then
// an entry answers with the least its service promises (noted for each), so that the options
// store works, and is tested, on its own.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// The command globals (CommandeCourante, CommandeCarte, CommandePrecedente, DialogueAnnule,
// CommandesNiveaux ...) are core's (core/Commandes.h, core/EtatCarte.h, core/FC.h).

namespace OptionsVoisins {

// State kept by the command dispatch, the drawing and the command panels that is not in core,
// read and written by the options store through Lire / Ecrire.
enum class Etat {
    CommandeCarteMemo,     // the word kept after CommandeCarte: the previous chart command
    JeuSymbolesSignes,     // glyph set of the signs in use by the drawing
    JeuSymbolesPoints,     // glyph set of the points in use by the drawing
    PageEcranFonctions,    // page of the function screen shown first
    NombreNiveaux,         // number of chart levels of the chart window
    SlotCourant,           // chart slot, while chart calculation has not lent its own (FC::donneesSlots)
    Nombre
};

struct Services {
    // ---- State ----
    // Default: a store of the options store's own (all 0 at first).
    std::function<int16_t(Etat)> LireEtat;
    std::function<void(Etat, int16_t)> EcrireEtat;

    // ---- File settings (main window): the lines of the file-settings file ----
    // Default: a list of lines of the options store's own; saving does nothing.
    std::function<QString(int)> LigneFichiers;
    std::function<void(int, const QString&)> DefinirLigneFichiers;
    std::function<void()> SauverFichiers;

    // ---- Options file: point definitions (chart lists, text modules) ----
    // Gives point i its default definition line and record. Default: nothing.
    std::function<void(int16_t)> AjouterPointCode;
    // Parses the fields of a definition line into the extra-point record. Default: nothing.
    std::function<void(const QStringList&)> LirePointListe;
    // Fills the three-letter abbreviations of the text language when entry 13 is empty.
    // Default: nothing.
    std::function<void()> InitAbreviationsSiVides;
    // Three-letter abbreviation of entry n (signs 1-12, points 13 + point). Default: empty.
    std::function<QString(int16_t)> Abreviation;

    // ---- Colours (chart windows) ----
    // Takes the window background colour apart. Default: nothing.
    std::function<void()> InitCouleurFond;
    // Hue (0..255) of the window background kept by InitCouleurFond. Default: 0.
    std::function<int16_t()> TeinteFond;
    // Colour of full saturation with that hue and lightness (0..255). Default: our own HLS
    // conversion on 0..255 scales.
    std::function<int32_t(int16_t teinte, int16_t luminosite)> CouleurDeTeinte;
    // Loads cursor set OptInt(231). Default: nothing.
    std::function<void()> ChargerCurseurs;

    // ---- Validation services of other subsystems ----
    // Sets the rulership and exaltation schemes 0 into their option strings. Default: nothing.
    std::function<void()> ChoisirMaitrisesExaltations0;
    // Checks the rulership tables (OptStr 23-25, 27-29) and puts the default scheme in place of a
    // damaged one, telling the user which. Default: nothing checked.
    std::function<void()> ReparerTablesMaitrises;
    // Category number of a point-category code text, and the code text of a category number
    // (scripts). Default: the numeric value, and the number written in decimal.
    std::function<int16_t(const QString&)> IndexDeCategoriePoint;
    std::function<QString(int16_t)> CodeDeCategoriePoint;
    // Orb of point n against itself between slots 0 and 2 for the conjunction (aspects); the
    // aspect being named is set to the conjunction first. Default: none installed, and the
    // per-point orbs are left for a later validation.
    std::function<double(int16_t point)> OrbeConjonctionPoint;
    // Abbreviation and full name of point i in the point-name tables. Default: nothing.
    std::function<void(int16_t, const QString&, const QString&)> RenommerPoint;
    // Chart-slot obliquity 23.45 degrees and nutation 0 (chart calculation). Default: nothing.
    std::function<void()> ReinitialiserObliquiteNutation;
    // Sign names chosen again from the options (main window). Default: nothing.
    std::function<void()> NomsSignesSelonOptions;

    // ---- Options file lifecycle ----
    // Path of the button file of the function screen (command panels). Default: none
    // installed, and the function screen is left as it is.
    std::function<QString()> NomFichierBoutons;
    // Applies the school preset at the head of the school list. Default: nothing.
    std::function<void()> AppliquerEcoleOptions;
    // Caption of the main window (title of questions). Default: empty.
    std::function<QString()> TitreFenetrePrincipale;

    // ---- Option sets: menus and windows ----
    std::function<void()> ConstruireMenus;           // main window menus built again
    std::function<void()> RemplirMenuJeuxOptions;    // chart popup menus' option-set entries
    std::function<void()> InitNomsNiveaux23;         // none: level captions are built when shown
    std::function<void()> RedessinerPalette;         // tool palette
    std::function<void()> RechargerOptionsRafraichir;// shown chart redrawn with the options
    std::function<void()> MajBarresCartes;           // button bars of the chart windows
    std::function<void(int16_t commande, bool actif, bool visible)> EtatMenuCommande;
    std::function<void()> Bip;
    // Entry of the menus changed their check marks (CocheJeuxOptions). Default: nothing.
    std::function<void()> MajCochesJeuxOptions;
    // School dialog in its new-set mode: the user chooses what the new set starts with; false
    // when cancelled; the proposed title in `titre`. Default: accepted, options unchanged, title empty.
    std::function<bool(const QString& legende, QString& titre)> ChoisirDebutNouveauJeu;
    // Text-entry dialog; false when cancelled. Default: accepted with the text unchanged.
    std::function<bool(const QString& legende, const QString& libelle, QString& texte)> SaisirTexte;
    // Option-file dialog (copy or delete). Default: nothing.
    std::function<void(const QString& legende, const QString& tag)> DialogueFichierOptions;

    // ---- Options dialog loop (the dialogs themselves register with GestionOptions) ----
    std::function<void()> PreparerFenetreCarte;      // new or first free chart window
    std::function<void()> SauverSession;             // current chart window to its temp files
    std::function<void()> RafraichirControles;       // controls of the new tool palette, when it is the one shown
    std::function<void()> ReinitNiveaux;             // chart levels reset to one natal chart
    std::function<void()> DisposerNiveaux;           // level pictures laid out again
    std::function<void(int16_t)> DefinirZodiaqueNiveau2;
};

inline Services services;

// The state read through LireEtat, or the store's own value.
int16_t Lire(Etat e);
void Ecrire(Etat e, int16_t valeur);
// The file-settings line n, and setting it.
QString Fichiers(int n);
void DefinirFichiers(int n, const QString& valeur);
// The contextual information (tool tips, the chart's and the grids' descriptions under the mouse)
// is switched off: file-settings line 77 starts with "y". The advanced options write its first
// three characters together; this one reading serves the start-up, the dialog and the windows.
bool InfoContextuelleCoupee();
// The divisional factor last set when no owner is installed.

// Colour conversions of the default entries.
int32_t CouleurDeTeinteDefaut(int16_t teinte, int16_t luminosite);

// Calls an entry when installed.
template <typename F, typename... A>
void Appeler(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

}  // namespace OptionsVoisins
