#pragma once
// The table of chart windows and the bracket around every drawing in them.
//
// Owns: FenetresCarte (up to ten FrmCarte, children of the main window's document area
// ZonePrincipale, made when a slot is first taken), BorneFenetresCarte, DerniereFenetreDessinee,
// the drawing flags (DessinCarteEnCours, RedimensionnementCarte, ReactiverFenetreCarte,
// ChargementFormulaire), the position of the last window placed, and the one application timer
// that runs the chart windows' once-a-second duties. The current window is FenetreCarteCourante
// and the slot states EtatFenetresCarte (shell/EtatFenetres.h).
//
// InstallerFenetresCarte (called once at start-up) installs what the windows provide:
// ServicesDispatch.PreparerFenetreCarte, FinaliserFenetreCarte, ChoisirFenetreLibre and
// SauverChargerSession; the creation of a window for the state layer and the device layer; the
// size of the level pictures for the drawing queries; the item under the mouse for the aspect
// tables and the slot of the current level for the aspect search; of its own ServicesFenetres, the
// option set of an activated window, the preview buttons' answers and the end of the busy
// windows. Services the windows need of windows not built here are in ServicesFenetres (least
// answers noted).

#include "drawing/ChoixFenetreCarte.h"
#include "options/Options.h"
#include "shell/GeometrieFenetre.h"

#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class FrmCarte;
class QMdiArea;
class QProgressBar;
class QTimer;

namespace GestionCarte {

inline std::array<QPointer<FrmCarte>, NbMaxFenetresCarte> FenetresCarte{};
inline int16_t BorneFenetresCarte = 0;
inline int16_t DerniereFenetreDessinee = 0;
inline bool DessinCarteEnCours = false;
inline bool RedimensionnementCarte = false;
inline bool ReactiverFenetreCarte = false;
// True while a window is shown by code: the window's handlers skip their user-action work.
inline bool ChargementFormulaire = false;
// The command of the options dialog whose effect the chart window previews (254: no preview):
// the options loop's own record of the running preview, so that the buttons that end it show.
inline int16_t& CommandeApercu = DialogueEnApercu;
// Position and size of the chart window last placed or resized (pixels of the document area).
inline QRect PositionFenetreCarte;
// The chart size option kept while a chart prints at its fixed size.
inline int16_t TailleCarteSauvee = 100;
// The step lock of the tools palette: a palette step sets it to 2 and is refused while it is
// above 0; the windows' timer counts it down once a second.
inline int16_t VerrouPasPalette = 0;

// Where windows are placed, in twips: the first fills the free area; each other one is cascaded
// 400 twips down and right and 400 smaller than the previous; a stored rectangle (when its width
// or height is not 0) replaces the computed one. The top is always applied, the left only above
// 0, the width and height only above 500 (else the design size stays). Under the command-line
// switch "/SCR" the stored rectangle of a slot is its record of WinXY.dat (A2::LireFenetreXY), and
// a window moved or resized by the user writes its record back (A2::EcrireFenetreXY).
using RectTwips = ::RectTwips;
RectTwips PlacementFenetre(int16_t index, const RectTwips& premiere, const RectTwips& precedente,
                           const RectTwips& memorisee, const RectTwips& conception);

// Which busy windows a drawing shows while it runs: the stop window (and every window disabled)
// and the busy window with its bar at a tenth.
struct FenetresOccupation {
    bool arret = false;
    bool attente = false;
    bool bandeau = false;   // the busy window is shown (attente, but not for the clock charts)
    bool operator==(const FenetresOccupation&) const = default;
};
// actionPopup322: a popup action under way under start code 322 shows neither window.
FenetresOccupation ChoisirFenetresOccupation(int16_t mode, int16_t commandeCourante, int16_t commandeCarte,
                                             bool cycleGraphique, bool actionPopup322 = false);
// PoliceSymboleTexte for the option and the glyph styles.
bool ChoisirPoliceSymboleTexte(int16_t option76, int16_t styleSignes, int16_t stylePoints);

// Start code 96: the outline of a window with arc corners, 121 points in pixels, from the
// window's half width rx and half height ry and its left and top before it is moved.
QPolygon ContourCoinsArrondis(double gauche, double haut, double rx, double ry);

// "/SCR" is on the command line: the chart windows keep their rectangles in WinXY.dat.
bool RectanglesMemorises();

struct ServicesFenetresCarte {
    // The background of the main window's second picture bar repainted before a drawing on the
    // screen (the command panels). Default: nothing.
    std::function<void(int16_t genre)> DessinerFondEcran;
    // The enlarged view of the current chart (double click, a maximised window). Default: nothing.
    std::function<void()> AfficherPleinEcran;
    // The busy and stop windows closed and the windows enabled again. Default: the busy pointer
    // ends.
    std::function<void()> FermerAttente;
    // The progress bar of the update dialog while that dialog drives a download (stepped once a
    // second); null when the dialog is not shown. Default: none (the busy window's bar steps).
    std::function<QProgressBar*()> BarreMiseAJour;
    // The welcome drawing adds a figure while no chart is shown. Default: nothing.
    std::function<void()> AfficherAccueil;
    // The time-advance box of the palette is ticked. Default: false.
    std::function<bool()> AvanceTempsActive;
    // The palette refreshes its menus and tool tips after an activation. Default: nothing.
    std::function<void()> MajMenusPalette;
    // Option sets: the window's set becomes the current options file and its menu entries are
    // checked. Default: nothing.
    std::function<void(int16_t jeu)> ChoisirJeuOptions;
    // Preview buttons: the options written to the current options file; the options put back
    // from their snapshot; the next (+1) or previous (-1) presentation. Default: nothing.
    std::function<void()> ValiderOptionsApercu;
    std::function<void()> AnnulerOptionsApercu;
    std::function<void(int16_t sens)> ApercuPresentationSuivante;
    // End of the place pick on the world map: the main window's top menus enabled again and the
    // older palette's picture bars shown (the mouse pointer is reset here). Default: nothing.
    std::function<void()> FinMappeMonde;
    // The entry form shows the picked place (its model holds it already) and goes behind the
    // other windows. Default: nothing (the form shows the place when it is next refreshed).
    std::function<void()> MontrerLieuSaisie;
    // The next-page window of the graph of dates, when it is open, brought to the front after a
    // drawing (true). Default: none is open (false).
    std::function<bool()> AmenerPageSuivante;
};
inline ServicesFenetresCarte ServicesFenetres;
// The entry form waits for the place being picked on the world map: the click hands the place
// over and the entry goes on by itself (no command is run again).
inline bool LieuSaisieAttendu = false;

// A picked map coordinate rounded to the nearest arc minute, in degrees.
double ArrondirMinute(double degres);
// The update dialog's progress bar after one tick: two more, back to 2 once above 98.
int PasBarreMiseAJour(int valeur);
// The place picked on the world map goes to the current level of the entry: its town box is
// unticked and the longitude and latitude (degrees, rounded to the arc minute) are written by
// the entry's coordinate writer, which shows hours itself when the level asks for them.
void EcrireLieuSaisie(double longitude, double latitude);

// The area the windows go into: ZoneMdiPrincipale, or one a test sets.
QMdiArea* ZonePrincipale();
// The window of a slot, made (and added to the area) when the slot has none.
FrmCarte* Fenetre(int16_t index);
// The current chart window, or null.
FrmCarte* FenetreCourante();

// Picks the slot for the next chart, creates its window when needed, marks it "1", shows it.
void CreerFenetreCarte();
// Prepares the surface of the output mode for a drawing (mode 0: the current window's level
// picture, placed, scaled -500..500, cleared in the background colour).
void PreparerFenetreCarte(bool avecTitres);
// Ends the drawing: caption line, marker, preview buttons, window in front, state saved.
void FinaliserFenetreCarte();
// Makes a clicked level picture current (two- and three-picture layouts only).
void ActiverNiveauClique(int16_t niveau);
// The enlarged view of the current window's chart, its zoom button put on the chart windows'
// button bar first.
void OuvrirVueAgrandie();
// SlotCourant for the command of a level picture.
void DefinirSlotNiveau(int16_t commande);
// The once-a-second duties of the chart windows (one timer for all of them).
void TickSeconde();
// One step of the turning celestial sphere: slot 1's longitude less `pas` degrees, in -180..180,
// and its place no longer an atlas town (country, region and town emptied).
void TournerLieuSphere(double pas);
// Called when a window closes: its slot is marked closed.
void FenetreFermee(int16_t slot);
// A window resized or moved by the user: its rectangle becomes PositionFenetreCarte and, under
// "/SCR" and unless a window is being shown by code, its record of WinXY.dat.
void NoterPositionFenetre(FrmCarte* f);

// Installs the windows' services (see above); creates the application timer.
void InstallerFenetresCarte();
// The size of the current window's level pictures for the drawing queries (twips).
void InstallerTailleImages();
// The timer of the once-a-second duties (null before the installation).
QTimer* MinuterieFenetres();

}  // namespace GestionCarte
