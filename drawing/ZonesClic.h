#pragma once
// The click zones of the chart pictures: every item a user can point at (a sign glyph, a point
// glyph of a ring, a house number, the middle of an aspect line, an item of a point list, a
// lunation mark, a point of the septenary diagram, the graduated strip) leaves a centre and a radius behind while it is
// drawn, in the scale units of its surface plus the surface offset. The mouse handlers, the popup menus and the
// descriptions never recompute the drawing: they look up the item under the mouse here.
//
// Owns: ZonesClic (one table set for the chart window pictures, the enlarged view and the lesson
// picture; most tables carry a view index, 0 for the window, 1 for the enlarged view), the
// search results (TypeZoneTrouvee, IndexZoneTrouvee, SlotZoneTrouvee, NiveauPointTrouve) and the
// default click radius RayonClicDefaut (15 times the wheel's scale, set by the window's
// preparation). Installs (Dessin::InstallerServices) the drawing's MemoriserZoneClic hook.
// Asks ServicesZones for the counts of the point list and of the lunation marks (least answer:
// the highest item recorded) and for the two outer points of the septenary diagram (least answer:
// none). The septenary points are not recorded: they are read from the diagram's list file
// ("Sept.tmp", "SeptZ.tmp" in the enlarged view; a missing file means nothing is found).
// Everything runs on the user-interface thread.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace Visual {

inline constexpr int kPremierPointZone = -3;
inline constexpr int kDernierPointZone = 55;
inline constexpr int kNombrePointsZone = kDernierPointZone - kPremierPointZone + 1;
inline constexpr int kMaxAspectsZone = 250;
inline constexpr int kMaxElementsListe = 385;
inline constexpr int kMaxMarquesLunaison = 16;

// Kinds of zone (TypeZoneTrouvee).
enum GenreZone : int16_t {
    ZoneAucune = 0,
    ZoneSigne = 1,
    ZonePoint = 2,
    ZoneMaison = 3,
    ZoneAspect = 4,
    ZoneListe = 5,
    ZoneListeTrace = 6,
    ZoneLunaison = 7,
    ZoneSeptenaire = 8,
    ZoneReglette = 9,
};

template <size_t N>
using ParVue = std::array<std::array<int16_t, 2>, N>;
using PointsParSlotVue = std::array<std::array<std::array<int16_t, 2>, 4>, kNombrePointsZone>;
using MaisonsParSlotVue = std::array<std::array<std::array<int16_t, 2>, 4>, 12>;

// The dial pointer's angle at rest: it points at the dial's 0 mark.
inline constexpr float kAiguilleRepos = float(-3.14159265358979323846 / 2);

struct ZonesClicType {
    // Points -3..55 (index point + 3) x slot 0..3 x view.
    PointsParSlotVue pointsX{}, pointsY{}, pointsR{};
    ParVue<12> signesX{}, signesY{};
    std::array<int16_t, 2> signesR{};
    MaisonsParSlotVue maisonsX{}, maisonsY{};
    std::array<int16_t, 2> maisonsR{};
    // Aspect entries of ListeAspects: no view index.
    std::array<int16_t, kMaxAspectsZone + 1> aspectsX{}, aspectsY{};
    std::array<int16_t, 2> aspectsR{};
    int16_t nombreAspects = 0;
    ParVue<kMaxElementsListe + 1> listeX{}, listeY{};
    std::array<int16_t, 2> listeR{};
    int16_t typeZonesListe = 5;
    ParVue<kMaxMarquesLunaison + 1> lunaisonsX{}, lunaisonsY{};
    std::array<int16_t, 2> lunaisonsR{};
    std::array<int16_t, 2> regletteX{}, regletteY{};
    // Radius of the turning disc of a dial or circular map, by view; turning angle of the dial's
    // pointer in each level picture, in (-pi, pi], kAiguilleRepos while at rest (every angle,
    // 0 included, is a turned pointer).
    std::array<float, 2> rayonDisque{};
    std::array<float, 4> angleCadran{kAiguilleRepos, kAiguilleRepos, kAiguilleRepos, kAiguilleRepos};
};
inline ZonesClicType ZonesClic;
// Puts the pointers of the four level pictures back at rest (a new dial).
inline void ReposerAiguillesCadran() { ZonesClic.angleCadran.fill(kAiguilleRepos); }
// The 60-character labels of the lunation marks 1..16 drawn on the lunar-phase charts, kept by
// the drawing that records their zones (kind 7); the description of a mark is its label.
inline std::array<QString, kMaxMarquesLunaison + 1> LibellesLunaisons{};

// ---- The result of the last search ----
inline int16_t TypeZoneTrouvee = 0;
inline int16_t IndexZoneTrouvee = -1;
inline int16_t SlotZoneTrouvee = 0;
inline int16_t NiveauPointTrouve = 0;
// Default click radius (a given radius of 0 takes it).
inline float RayonClicDefaut = 15.0f;

struct ServicesZonesClic {
    // Records in the window's point list, capped at 385. Default: the highest item recorded.
    std::function<int16_t()> NombrePointsListe;
    // Lunation marks held by the lunar-phase drawing. Default: the highest mark recorded.
    std::function<int16_t()> NombreMarquesLunaison;
    // Visual.GetSlotSaisieNiveau: the entry slot of a level, -1 to skip it. Default: the level's
    // entry slot, slot 0 skipped while the current level picture is 1 or 2.
    std::function<int16_t(int16_t niveau)> SlotSaisieNiveau;
    // The mouse pointer (0 default, 2 cross). Default: Visual::SetPointeurSouris.
    std::function<void(int16_t)> Pointeur;
    // The two outer points of the septenary diagram (the Vertex and the mean of the three outer
    // planets), as chart point numbers, kept by the diagram at each drawing. Default: none
    // ({-1, -1}) while the diagram is not built.
    std::function<std::array<int16_t, 2>()> PointsExterieursSeptenaire;
    // The tooltip of the current picture shown again from the item last found (empty when none),
    // after the zones were emptied. Default: nothing (the chart windows install it).
    std::function<void()> RafraichirInfoBulle;
};
inline ServicesZonesClic ServicesZones;

// View index of the output mode: 1 for the enlarged view (mode -1), else 0.
int VueCourante();
// Records one zone (kind 1..9) drawn at (x, y) in drawing units, before the surface offset.
// Out-of-range items and other kinds leave the tables unchanged. Returns the radius stored.
float MemoriserZoneClic(int16_t genre, int16_t index, float x, float y, float rayon);
// Stores `rayon`, to the nearest whole number, as the click radius of `point` (-3..55) of `slot`
// in the current view, without touching its centre: the glyphs of the special-value rings keep
// their radius there beside their own (kind 7) zones. Out-of-range points and slots and the output
// modes without zones leave the tables unchanged.
void MemoriserRayonPoint(int16_t point, int16_t slot, float rayon);
// The mouse (x, y) lies strictly inside 1.5 radii of the zone centred at (zx, zy); the vertical
// difference is divided by the surface's vertical ratio (0 counts as 1). Empty zones never match.
bool EstDansZone(float x, float y, int16_t zx, int16_t zy, int16_t r);
// Searches one kind of zone. `depart` non-zero starts at the first item; 0 continues from
// IndexZoneTrouvee (that item included). `slot` is the ring of kinds 2 and 3.
void ChercherZone(bool depart, int16_t genre, float x, float y, int16_t slot);
// Finds the item under the mouse in the fixed order: points, signs, aspects, list items,
// lunation marks, houses, strip. With `selection`, a point found also chooses the aspect pair.
void TrouverZone(bool selection, float x, float y, bool fixerAspects, int16_t shift);
// Searches the septenary list file of the view for the record nearest the mouse (kind 8).
void ChercherSeptenaire(float x, float y);
// Empties the zones of the current slot before a drawing, as the layout asks.
void EffacerZonesClic();
// Distance of the mouse from the surface offset, the vertical difference divided by the ratio.
float DistanceCentre(float x, float y);

}  // namespace Visual
