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

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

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
inline bool StyleAffichageTemporaire = false;
// Mouse events are dropped while an interpretation script runs.
inline bool ScriptEnCours = false;
// The shift state of the last press or release, kept for the menu handlers.
inline int16_t DerniereMajuscule = 0;
// The chart window shows the table of heliocentric values instead of a wheel (set by that table).
inline bool TableHelioAffichee = false;
// The description shown last (the picture's tooltip).
inline QString InfoBulleCourante;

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
    // Builds the dial or mandala item menu (dial positions, midpoints). Default: entry 0 only.
    std::function<void(bool positions, bool miPoints)> AfficherMemoPopup;
    // A palette command is available for the chart. Default: true.
    std::function<bool(int16_t commande)> CommandeDisponible;
    // The chart window's contextual information window shows a text (empty: closes it).
    // Default: nothing.
    std::function<void(const QString& texte)> InfoContextuelle;
    // The tooltip of the current picture. Default: the current chart window's level picture.
    std::function<void(const QString& texte)> InfoBulle;
    // A file exists (pop-up texts). Default: QFileInfo.
    std::function<bool(const QString& chemin)> FichierExiste;
};
inline ServicesSourisCarte ServicesSouris;

void SourisEnfoncee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);
void SourisDeplacee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);
void SourisRelachee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y);

// Finds the item under the mouse and shows the fitting popup menu, or steps the strip.
void AfficherMenuContextuel(float x, float y, int16_t shift);
// Description of the item found last: short, or detailed; with the position of a point.
TypTexteCouleur GetTexteZone(bool avecPosition, bool detail);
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
// Sets the entries of the background menu; true when at least one entry beyond the title and
// separators is shown.
bool RemplirMenuFond(const ContexteMenus& c);
// Sets the entries of the point menu for the point of `c`.
void RemplirMenuPoint(const ContexteMenus& c);
// What the window knows now (commands, levels, pop-up files) for the item found last.
ContexteMenus ContexteCourant();

}  // namespace Visual
