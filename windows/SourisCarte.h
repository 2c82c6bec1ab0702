#pragma once
// The mouse on the chart pictures: what a press, a move and a release do, the popup menu that
// fits the item under the mouse, and the item's description (the picture's tooltip and the
// menu's title). The items are found in the click zones (drawing/ZonesClic.h), never recomputed.
//
// On wheels the mouse shows the description of the item under it; a click on a point draws its
// aspects; dragging a point onto another starts a date search; a right click opens the menu or
// steps the graduated strip. Dials turn when dragged inside their disc. The one-second guard
// after a panel button press and the double-click guard after a turn use a monotonic clock.
//
// Services of windows and engines not built here are in ServicesSouris (least answers noted).

#include "core/MiseEnFormeTypes.h"
#include "drawing/DescriptionsCarte.h"
#include "texts/LecteurScript.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class SurfaceDessin;

namespace Visual {

// ---- State across events ----
inline int16_t TypeZoneEnfoncee = 0;
inline int16_t IndexZoneEnfoncee = -1;
inline int16_t SlotZoneEnfoncee = 0;
// Maps: the rectangle dragged (x1, y1 the press); dials: the press point and the current point
// relative to the surface offset.
inline std::array<int16_t, 4> RectangleSouris{};
inline std::array<int16_t, 4> RectangleSourisPrecedent{};
inline bool RectangleSourisVide = true;
inline bool CarteNonZoomable = false;
inline std::array<float, 2> DernierPointInfoBulle{};
// Mouse events are dropped while an interpretation script runs (the script engine's flag).
using SC::ScriptEnCours;
// The shift state of the last press or release, kept for the menu handlers.
inline int16_t DerniereMajuscule = 0;
// The left button went down on a chart picture and is not released yet: a drag is under way. What
// is redrawn meanwhile keeps the drawing type on show (GlissementCarte of the options).
inline bool GlissementEnCours = false;
// The chart window shows the table of heliocentric values instead of a wheel (set by that table).
inline bool TableHelioAffichee = false;
// The description shown last (the picture's tooltip).
inline QString InfoBulleCourante;
// The view of the circular maps (sky map, celestial sphere, local space, astro-geographic map in
// the full-window layout, time cylinder): elevation (-90..90) and azimuth (-180..180) in degrees,
// turned by a drag inside the disc and read by the map drawing.
inline float ElevationVueCarte = 0;
inline float AzimutVueCarte = 0;
// The output mode of the last map rectangle started (-1 at start).
inline int16_t ModeRectanglePrecedent = -1;
// The contextual information window shows a description.
inline bool InfoContextuelleOuverte = false;
// Place picking on the world map: the longitude (east positive) and latitude in degrees under
// the mouse, kept by each move; the click hands them to the entry.
inline std::array<double, 2> PositionCarteMonde{};

// Stamps a press on a command-panel button (also done at start-up).
void NoterClicPanneau();
// Less than one second has passed since the last panel button press.
bool DansGardePanneau();
// More than one second has passed since the last turn of a dial or circular map.
bool UneSecondeDepuisRotation();

struct ServicesSourisCarte {
    // Date search for a point dropped on another item: pressed slot and point, released slot,
    // item and kind. Default: nothing is searched.
    std::function<void(int16_t slotDepart, int16_t pointDepart, int16_t slotArrivee, int16_t indexArrivee,
                       int16_t genreArrivee)>
        RechercheDepuisMenu;
    // A dial drawn at an angle (radians): `apercu` true while dragging. Default: the angle is
    // kept in AngleCadran of the level, nothing is drawn.
    std::function<void(bool apercu, float angle)> DessinerCadran;
    // Harmonic factor of the dial drawn (1 when 0). Default: 1.
    std::function<int16_t()> HarmoniqueCadran;
    // The chart-logo menu (title block) and the emblem menu (marker). Default: nothing.
    std::function<void()> AfficherMenuLogoCarte;
    std::function<void()> AfficherMenuRosace;
    // A palette command is available for the chart. Default: true.
    std::function<bool(int16_t commande)> CommandeDisponible;
    // The chart window's contextual information window shows a text (empty: closes it).
    // Default: nothing.
    std::function<void(const QString& texte)> InfoContextuelle;
    // The tooltip of the current picture. Default: the current chart window's level picture.
    std::function<void(const QString& texte)> InfoBulle;
    // A file exists (pop-up texts). Default: QFileInfo.
    std::function<bool(const QString& chemin)> FichierExiste;
    // The circular figure of the chart's selected points drawn again after one of its points was
    // moved (its click centres rewritten in the point zones of slot 0, view 0). Default: nothing
    // is drawn.
    std::function<void()> DessinerFigureCirculaire;
    // The world map drawn on the chart window between the surface preparation and completion
    // (zoomed to RectangleSouris when it holds a rectangle). Default: nothing (no map is redrawn).
    std::function<void()> DessinerCarteMonde;
    // The palette line of the chart data refreshed (first and last slot). Default: nothing.
    std::function<void(int16_t premier, int16_t dernier)> AfficherDonneesPalette;
    // The text key of the star or part of list record n (empty when it has no text). Default:
    // empty.
    std::function<QString(int16_t n)> ClefPartieEtoile;
    // The palette's indicator text cleared and shown again after a click on a wheel. Default:
    // nothing.
    std::function<void()> AfficherIndicateurPalette;
    // The world map of the place pick: its horizontal and vertical scales in units per arc minute.
    // Default: none (false: no position is shown or kept).
    std::function<bool(double& horizontale, double& verticale)> EchellesCarteMonde;
    // Start code 261: the table of the dial's command shown in its table window instead of the
    // turned dial. Default: the command layer's table display.
    std::function<void()> AfficherTableauCadran;
    // Start code 411: the Uranian points of the chart (codes and longitudes in radians) and the
    // orb in degrees of a harmonic. Default: the chart points 0..46 of the current slot, and no
    // orb (no line is drawn).
    std::function<std::vector<std::pair<int16_t, double>>()> ListePointsUraniens;
    std::function<float(float harmonique)> OrbeHarmonique;
};
inline ServicesSourisCarte ServicesSouris;

// The circular figure: the point 0..55 of slot 0 (view 0) nearest under the mouse, within twice
// the default click radius (the last one that matches wins); -1 when none. Points marked as not
// shown (Y of 29999 or more) and empty zones are skipped.
int16_t PointFigureSousSouris(float x, float y);
// The next aspect line under the last tooltip position from entry `depuis` of the aspect list on;
// -1 when there is none. The item found last is kept.
int16_t AspectSuivantSousSouris(int16_t depuis);
// Installs what the mouse handlers provide and ask: the window index of the descriptions, the
// description and the next aspect under the mouse for the chart menus, the tooltip refreshed
// when the zones are emptied, the chart-logo and rosette menus of a right click, the tooltip of
// the picture under the mouse, the information window of the contextual mode, the test of a
// pop-up texts file, the entry slot of a level for the click-zone search and the item held under
// the pressed button for the aspect lines.
void InstallerSourisCarte();
// The table of the current command in its table window (ServicesSouris.AfficherTableauCadran,
// else the command layer's table display).
void AfficherTableauCarte();

void SourisEnfoncee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);
void SourisDeplacee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);
void SourisRelachee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);

// The caption of a world-map position: absolute longitude (in time when the entry shows hours),
// "E" or "W", three blanks, absolute latitude, "N" or "S".
QString LegendePositionCarteMonde(double longitude, double latitude, bool heures);
// Start code 411: the pairs of Uranian points whose nearer midpoint lies within `orbe` degrees
// of `longitude` on the dial of harmonic h (positions folded by the harmonic); each pair once,
// the point of the longitude itself left out.
std::vector<std::pair<int16_t, int16_t>> PairesMilieuSurPoint(const std::vector<std::pair<int16_t, double>>& points,
                                                              int16_t point, double longitude, int16_t h, double orbe);
// The map rectangle dragged from (x1, y1) to (x, y), keeping the proportions of the surface's
// scale width and height (nearest integers).
std::array<int16_t, 2> CoinRectangleCarte(int16_t x1, int16_t y1, float x, float y, float largeur, float hauteur);
// A release inside the disc of a circular map turns its view: the elevation by the vertical drag
// times the vertical ratio / 6 (held within -90..90), the azimuth by the horizontal drag / 4 the
// other way (the same way on the time cylinder 404), brought into -180..180.
void TournerVueCarte(float dx, float dy, float rapport, bool cylindre);
// The description of the item under the mouse shown (tooltip or contextual window), unless the
// contextual information is switched off or the command gets none; while an options dialog
// previews the chart, text 4827 instead. With `testDistance` only after a move of 2.5 units.
void DecrireSousSouris(float x, float y, int16_t shift, bool testDistance);
// Finds the item under the mouse and shows the fitting popup menu, or steps the strip.
void AfficherMenuContextuel(float x, float y, int16_t shift);
// Shows a description as the tooltip (or in the contextual window); an empty text receives the
// item's own description.
void AfficherInfoBulle(QString& texte);
// The pop-up text file of the current language: "Tlm" first, "Hlv" second, else "Qor".
QString GetFichierTextesPopup(bool premier, bool second);
// Puts a search text at the head of MemoPop.dat (at most 30 lines, a repeat of the text
// dropped whatever its case). Errors on the memo file are ignored.
void EnregistrerMemoPopup(const QString& texte);

// The conditions of the menus, as far as the window knows them; filled by
// AfficherMenuContextuel, readable by tests.
struct ContexteMenus {
    bool etudesPoints = true;
    bool agrandi = false;
    bool lecon = false;
    int16_t anneaux = 1;
    bool memeCartePrecedente = false;
    bool jeuxOptions = false;
    int16_t nombreJeux = 0;
    bool f0 = false, f1 = false, f2 = false;
    int16_t point = -1;
    int16_t slot = 0;
    bool roue = false, planete = false, simple = false, pointLune = false;
};
// Whether the zodiac crown may be drawn on the current chart: not on dials, not on the double
// zodiac when option 77 is 2 or 3, not on the lunar-phase charts nor for commands 299, 458, 459.
bool EstCouronnePossible();
// Sets the entries of the dial background menu (MnuHlv).
void RemplirMenuHlv();
// Sets the entries of the background menu; true when at least one entry beyond the title and
// separators is shown.
bool RemplirMenuFond(const ContexteMenus& c);
// Sets the entries of the point menu for the point of `c`.
void RemplirMenuPoint(const ContexteMenus& c);
// What the window knows now (commands, levels, pop-up files) for the item found last.
ContexteMenus ContexteCourant();

}  // namespace Visual
