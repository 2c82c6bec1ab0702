#pragma once
// Solar and lunar eclipses: the syzygy of a mean lunation with its periodic terms, its
// classification (total, annular, partial, penumbral ...) by the Moon's distance from the node,
// the eclipses of a period (a table, or events of the date searches), the eclipse line of chart
// headings, and the central line of a solar eclipse from the geocentric positions of the Sun and
// the Moon in Earth radii. The searches borrow slot 2 as their working slot and give it back as
// it was.
//
// Eclipse codes, which are also event codes of the date searches: 191 total, 192 total not
// central, 193 annular, 194 annular-total, 195 annular not central, 196 partial (solar);
// 197 total, 198 partial, 199 penumbral (lunar); 0 none.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The new moon whose path the world map draws.
inline double DateSyzygieEclipse = 0;

namespace Eclipse {

inline constexpr int16_t kSlotTravail = 2;

// Day number of phase q (0 new moon, 1 first quarter, 2 full moon, 3 last quarter) of the
// lunation in which the day number falls (dynamical time).
double GetDateLunaison(double jour, int16_t phase);

// Everything the classification of a syzygy finds.
struct Syzygie {
    double k = 0;            // lunation index (whole: new moon, half: full moon)
    bool lunaire = false;
    double gamma = 0;        // least distance of the shadow axis from the Earth's centre, Earth radii
    double u = 0;            // radius of the umbral cone in the fundamental plane
    bool centrale = false;   // solar only
    float magnitude = 0;     // partial solar, umbral (197, 198) or penumbral (199) magnitude
    double maximum = -2451545.0;   // day number (dynamical time) of the greatest eclipse
    int16_t code = 0;
};
// Classifies the syzygy nearest the day number.
Syzygie ClasserSyzygie(double jour);
// The same through out arguments; `centrale` is written for new moons only.
void CalculerEclipse(double jour, bool& centrale, double& maximum, float& magnitude, int16_t& code);

// Text of a code; `genre` -1 none, 0 solar, 1 lunar.
QString GetTypeEclipse(int16_t code, int16_t& genre);
bool EstCodeEclipse(int16_t code);

// Eclipses between two day numbers, for the Sun and Moon of a slot: a table row each, or in
// results mode an event of the date search, at the greatest eclipse in UT (the program's Delta T
// taken from the series' dynamical time). Slot 2 is the working slot and is put back.
void ChercherEclipses(bool modeResultats, int16_t slot, double debut, double fin);
// The eclipse table of a year from the date of SlotCourant (four columns).
void AfficherTableEclipses();

// The eclipse within two days of the date of SlotCourant ("" when none; under the eclipse table
// command the syzygy's eclipse whatever its distance), its greatest eclipse in UT; in table
// output mode its cells too.
QString GetTexteEclipse();
// The texts of the charts of the current window, joined with ", ".
QString GetTexteEclipsesThemes();

// Geocentric equatorial rectangular coordinates of the Sun and the Moon at a day number, in
// Earth radii (SlotCourant's chart moment).
void CalculerPositionsSoleilLune(double jour, float& xs, float& ys, float& zs, float& xl, float& yl, float& zl);
// Shadow axis at a day number: the central point on the Earth (x, y, z), the axis (ux, uy, uz),
// the umbra L2 (negative inside the umbral cone) and the penumbra L1, and the code.
void CalculerCirconstancesEclipse(double jour, double& x, double& y, double& z, double& ux, double& uy, double& uz,
                                  double& L2, double& L1, int16_t& code);
// Point of the central line at a day number: longitude (degrees east), latitude (degrees) and
// duration of the central phase (minutes), 0 when the eclipse is not central there.
void CalculerLigneCentrale(double jour, float& longitude, float& latitude, float& duree, double& L2, double& L1,
                           int16_t& code);
// Duration in minutes of the central phase from the motion of the central point in 0.1 minute
// (B, C, Dz, with the Earth's rotation taken out) and the axis; 0 when the point does not move
// across the axis.
float DureePhaseCentrale(double L2, double B, double C, double Dz, double ux, double uy, double uz);
// The new moon after slot 1's date into slot 2 (the slot of the map), with slot 1's place.
void ChercherSyzygieProche();

// One point of the path of a central eclipse: the moment (day number, UT), the central point
// (degrees, east and north positive), the radii of the umbra (L2 > 0 an annular eclipse) and of
// the penumbra in Earth radii, the code (191 total, 193 annular) and the moment's text.
struct PointLigneEclipse {
    double jour = 0;
    float longitude = 0, latitude = 0;
    double L2 = 0, L1 = 0;
    int16_t code = 0;
    QString libelle;
};
// The path of the new moon after slot 1's date: the central line every 5 minutes over six hours
// either side of the new moon brought to the nearest 5 minutes, the central moments only.
// DateSyzygieEclipse and slot 2 receive the new moon, as ChercherSyzygieProche leaves them.
std::vector<PointLigneEclipse> CalculerLigneEclipse();
// The path handed to the world map (Services::DessinerLigneEclipse).
void DessinerLigneEclipse();

// ---- Services of the subsystems above, installed by them --------------------------------------
struct Services {
    // Date searches: records one found event (date in UT, first and second point, kind, label,
    // position, second value, event code). Default: nothing recorded.
    std::function<void(double jour, int16_t point1, int16_t point2, int16_t genre, const QString& libelle,
                       double position, double valeur2, int16_t code)> EnregistrerEvenement;
    // Chart drawing: the description of the technique of a slot for headings. Default: "".
    std::function<QString(int16_t slot, int16_t commande)> GetDescriptionTechnique;
    // Command catalogue: the phase and nodal charts, the composites, and the composites with the
    // combined chart, whose level slot has no eclipse of its own. Unset: false.
    std::function<bool(int16_t commande)> EstPhaseOuNodal;
    std::function<bool(int16_t commande)> EstComposite;
    std::function<bool(int16_t commande)> EstCompositeSynastrie;
    // World map (astro-geography): draws the path of a central eclipse on the map shown (each
    // visible point a cross, the umbra's circle in white when annular, the penumbra's circle),
    // adds the points to the window's point list with their click zones, and refreshes the map.
    // Unset: nothing is drawn.
    std::function<void(const std::vector<PointLigneEclipse>& ligne)> DessinerLigneEclipse;
};
void InstallerServices(Services s);
const Services& ServicesInstalles();

}  // namespace Eclipse
