#pragma once
// The program's start-up in its order, the quit routine and the welcome drawing.
//
// Demarrage::Demarrer runs the main window's load: start code and traces, the start-up values
// (InitDemarrage), the window shown and sized, the first-run installation, the foundations
// (file settings, options, Temp.Do0), the summer-time and atlas data, the start charts of entry
// slots 0, 1 and 3, the chart state's starting values, the ephemeris and the extra points, the
// first chart window with the welcome drawing, the menu bar, the start mode (a first chart
// computed and drawn through the dispatcher) and the popup menus. What only a window can do is
// asked through FenetreDemarrage, set by the main window; empty hooks leave the start-up without
// windows (the tests and the benchmark), drawing on the dispatch's own surfaces.
//
// A2::Quitter empties the program's temporary files (the *.tmp of DossierLocal, every file of
// DossierTemp, each only when the folder's path holds "Velmor11"), removes the private temporary
// folder, frees the language library and ends the program. Nothing is saved there.

#include "shell/GeometrieFenetre.h"

#include <QString>
#include <cstdint>
#include <functional>

// ---- Values set at start-up ----
inline double HeureDemarrage = 0;          // seconds since midnight when the start-up began

inline bool TraceStop2 = false;            // "STOP2": boxes at the "2@" checkpoints
inline int16_t CommandeDepart = 0;         // the start mode's command (0 none)
inline bool TempDo0Lu = false;             // Temp.Do0 was read at start
inline int16_t ContexteAideCourant = 0;
inline int16_t CommandeApercu = 254;
inline int16_t IndexFenetreCarteSauvee = -1;
inline bool InfoBullesMasquees = true;
inline double DateFichierEte = -2451545.0;

// The welcome frame: the area of the picture in which glyphs are placed, and the number of
// drawings since the picture was last cleared.
struct CadreAccueilType {
    float Largeur = 0;
    float Hauteur = 0;
    int16_t Gauche = 0;
    int16_t Haut = 0;
    int16_t Compteur = 0;
};
inline CadreAccueilType CadreAccueil;

// What the start-up asks of the main window. Every hook may be empty.
struct FenetreDemarrage {
    // The screen: its size in twips and twips per pixel.
    float ecranLargeur = 1280 * 15.0f, ecranHauteur = 1024 * 15.0f;
    int32_t twipsParPixelX = 15, twipsParPixelY = 15;
    std::function<void()> Montrer;
    std::function<void(const TailleDemarrage&)> Tailler;
    // The first chart window (created when missing; its pictures registered in Surfaces).
    std::function<void()> CreerFenetreCarte;
    // The menu bar has been built (the window shows it).
    std::function<void()> MenusConstruits;
    // The window lays out now what the start put in it (the menu bar, the palette): the work area
    // takes its lasting size before the first chart is drawn in it.
    std::function<void()> Disposer;
    // A message box of a checkpoint.
    std::function<void(const QString&)> PointControle;
};

// The tools palette, reached through these hooks until it exists. Every hook may be empty.
struct ServicesPaletteType {
    // Chooses the palette layout; true for the tabbed palette (kept in PaletteOnglets,
    // core/Commandes.h). Default: false (the other one).
    std::function<bool()> ChoisirPalette;
    // Fills the palette's buttons. Default: nothing.
    std::function<void(bool tout)> ConstruirePalette;
    // Shows the palette chosen (tabbed or not). Default: nothing.
    std::function<void(bool onglets)> MontrerPalette;
    // Writes the date components (ComposantesSaisie) into the palette's fields from its current
    // field on; true when applied. Default: nothing.
    std::function<bool()> AppliquerTamponPalette;
    // Shows a slot's date, time and place on a palette line. Default: nothing.
    std::function<void(int16_t ligne, int16_t slot)> AfficherDonneesPalette;
    // The local sphere's start: the time stepping switched off and its step box disabled, the
    // step " 15" in degrees ("°"), shown in the palette. Default: nothing.
    std::function<void(const QString& pas, const QString& unite)> AvanceTempsSphere;
    // The graph of dates: its span in days becomes the remembered time-advance step, shown in the
    // palette. Default: nothing.
    std::function<void(const QString& pas)> MemoriserPasAvance;
};
inline ServicesPaletteType ServicesPalette;

namespace Demarrage {

// The panel the function screen opens on: the number stored as "Metr1Idx", 7 when it is absent,
// not a number or 0.
int16_t PanneauDepart(const QString& metr1Idx);

// The start-chart kinds of entry slots 0, 1 and 3 from the file-settings lines 41 and 42.
struct TypesDepart {
    int16_t k0 = 1, k1 = 2, k3 = 2;
};
TypesDepart TypesCartesDepart(const QString& ligne41, const QString& ligne42, bool tempLu, int32_t codeDemarrage);
// The start command of a start mode ("nat" 78, "niv2" 256, "sphere" 490, "trans" 74, else 0);
// compared with case.
int16_t CommandeDepartDe(const QString& mode);

// The start-up values: clock, twips per pixel, start code, cipher test, date order, clock format,
// texts of the language, frame sizes.
void InitDemarrage(const FenetreDemarrage& fenetre);
// The start charts of entry slots 0, 1 and 3 and the copies kept of them.
void ChargerCartesDepart();
// The starting values of the chart state and of the window bookkeeping.
void EtatInitial();
// The start mode: remembered parameters, then, for "nat", "niv2", "sphere" and "trans", the
// levels laid out and the first chart run through the dispatcher. True when a chart was run. A mode
// whose command this build cannot run yet (AS::EstCommandeConstruite) starts as "nat".
bool AppliquerModeDepart(const QString& mode);

// The hooks of the start-up that the dialogs and the options store use (no window needed).
void InstallerServicesPrincipaux();
// The whole load of the main window. False when the program must end at once (the orbital
// elements cannot be read; the user has been told).
bool Demarrer(FenetreDemarrage& fenetre);

// The drawing surfaces the dispatch draws on while no chart window exists.
void AssurerSurfacesDispatch();

}  // namespace Demarrage

namespace A2 {

// Steps of the quit routine that empty the temporary files; true when DossierTemp was removed.
bool NettoyerFichiersTemporaires();
// The quit routine: temporary files, help, language library, then ServicesQuitter.Terminer.
void Quitter();
// The welcome drawing (premier: once at start, the frame measured; then each timer tick).
void AfficherAccueil(bool premier);
// The status text of a download's state change: 1 not connected (text 4052), 9 disconnecting
// (4053), 11 an error (4054), any other state the empty text.
QString TexteEtatTransfert(int16_t etat);

}  // namespace A2

// How the program really ends (the application's event loop left). Default: nothing.
inline std::function<void()> TerminerProgramme;
// Closes the help windows (the help viewer) when the program ends. Default: nothing.
inline std::function<void()> FermerAide;
