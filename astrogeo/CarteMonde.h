#pragma once
// The map driver of the astro-geography family and its layers that draw the world: the plain
// world map of the place pick (commands 249 and 337) with its graticule, and the astro-geographic
// world map of a chart (command 299) with its coastlines, the planetary lines of the chart's
// points, their edge labels, the parans and the eclipse path. The driver reads the command, the
// layout, the output mode, the chart slots and the map options, sets the extent (whole map or a
// zone dragged with the mouse), the scales and the projection, then calls the layers in order.

#include "astro/Eclipse.h"
#include "astrogeo/LignesPlanetes.h"
#include "techniques/ListePointsCarte.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ASTROGEO {

// ---- Zoom and view, shared with the chart window's mouse handlers ----------------------------
inline std::array<int16_t, 4> ZoneCarte{};            // x1, y1, x2, y2 of the zone shown; all 0: none
inline std::array<int16_t, 4> ZoneCartePrecedente{};  // the zone shown when a new drag started on a zoomed map
inline bool ZoneDepuisCartePleine = true;             // the drag started on the whole map
inline float LatitudeVue = 0, LongitudeVue = 0;       // centre of the globe's view, degrees
// The view was set back by a reset of the chart levels: the mouse handlers' view takes it.
inline bool VueReinitialisee = false;
// The parans found by the last drawing of command 299 (also stored in the window's point list).
inline std::vector<Paran> ParansCarte;
// The curves of the last drawing of command 299 (point, kind, longitudes every 2.5 degrees).
inline std::vector<CourbeCarte> CourbesCarte;

// The view centre of a new chart: 45 degrees east of the natal place, 15 degrees south.
void ReinitialiserVue(float longitudeNatale);

// The extent of a flat map: its bounds in degrees, offsets and scales, the span that chooses the
// coastline file, and the zone as carried into whole-map units.
struct EtendueCarte {
    bool zoomee = false;
    float ouest = -180, est = 180, nord = 90, sud = -90;
    float decalageX = 0, decalageY = 0;
    float echelleX = 0, echelleY = 0;
    double etendue = 360;
    std::array<int16_t, 4> zone{};
};
// A zone is selected when it is more than 20 units wide and more than 20 high.
bool EstZoneSelectionnee(const std::array<int16_t, 4>& zone);
// The extent for a command and zone (steps of the driver): the whole map spans -180..180 and
// +-limit degrees with the vertical scale of 180 degrees; a zone dragged on the whole map gives
// its bounds directly; one dragged on a zoomed map is first carried into whole-map units through
// the previous zone. `orientationPage` is that of the printed page (1 portrait, 2 landscape, 0 not
// printed): a zone printed in portrait takes its vertical span from its longitudes.
EtendueCarte CalculerEtendue(int16_t commandeCarte, const std::array<int16_t, 4>& zone,
                             const std::array<int16_t, 4>& precedente, bool depuisCartePleine, float limiteLatitude,
                             int16_t orientationPage = 0);

// The whole driver: draws the map of CommandeCourante (249, 337, 299, 300, 301, 393, 490) on the
// current surface. Other commands draw nothing. The options and the chart slots are as they were
// afterwards.
void DessinerCarteMonde();
// The commands the driver draws.
bool EstCommandeCarteMonde(int16_t commande);
// The sky maps of the chart of slot 0 (after the driver's preparation): the celestial map (300),
// the local space map (393) with the azimuth lines of the cusps and points, the celestial sphere
// (490) with every reference circle.
void DessinerCarteCeleste(int16_t commande);
// The path of a central solar eclipse within two days of the chart (option 114), on the world
// map or, in geographic coordinates, on the sky maps.
void DessinerEclipseCarte(bool carteCiel);
// The points of that path, as the eclipse layer draws them (every 5 minutes, the central moments
// only); empty when no central eclipse is within two days of the chart of slot 0. The chart slots
// are as they were afterwards.
std::vector<Eclipse::PointLigneEclipse> LigneEclipseTheme();
// The star map (301): horizon, grid, constellation boundaries and abbreviations, zodiac and
// points, constellation figures and the stars of the classes shown.
void DessinerCarteEtoiles();
// The plain world map from FichierCotesCarte, zoomed into ZoneCarte, and its dotted graticule.
void DessinerPlanisphere();
void DessinerGraticule();
// The lines of the chart's points on the world map, their edge labels and, with option 209, the
// parans (the table of command 546, the window's point list and their marks).
void CalculerParans();
// The parans of the chart of the current slot (its points as the map shows them), in geographic
// longitudes.
std::vector<Paran> ParansDuTheme();
// The rows of the paran table (number, first curve, second curve, latitude, longitude).
void EcrireLignesParans(const std::vector<Paran>& parans);
// The lines of the chart's points as tab-separated rows: point code, line kind (MC, IC, ASC,
// DSC), latitude and longitude in degrees, every `pas` degrees of latitude from -90 to 90 (the
// rows where a point never rises or sets are left out), after a heading row. The points and the
// chart are those of the world map (slot 0, the map's selection).
QStringList LignesPlanetesTsv(double pas);
// The path of a central eclipse on the map shown (ServicesInstalles of Eclipse). Each path
// replaces the eclipse points of the window's list, but while LignesEclipsesCumulees is set (the
// eclipses of a year), when they are added after those of the paths before.
void DessinerLigneEclipseCarte(const std::vector<Eclipse::PointLigneEclipse>& ligne);
inline bool LignesEclipsesCumulees = false;
// Start code -1, after the planets-motion map and the temporal cylinder: the plain world map and
// the paths of the central solar eclipses (total, annular, annular-total) of the year that starts
// at the new moon nearest the chart of slot 0, found lunation after lunation. Slots 1 and 2 and
// the current command are put back. Gives the number of paths drawn.
int DessinerEclipsesAnnee(double etendue);
// The equatorial places of the points that the map shows for the current slot.
std::vector<PointEquatorial> PointsDeLaCarte();

// ---- Services of the layers above -----------------------------------------------------------
struct ServicesCarteMonde {
    // The paran table (command 546) of the chart shown, in its table window, in the place of the
    // one it showed before. Unset: no table is shown (the parans stay in the window's list).
    std::function<void()> AfficherTableauParans;
    // The point list of the chart window shown (parans, eclipse path). Unset: none (the parans go
    // to the table only and are not marked).
    std::function<GestionListe::ListePoints*()> ListeFenetre;
};
inline ServicesCarteMonde ServicesCarte;

}  // namespace ASTROGEO
