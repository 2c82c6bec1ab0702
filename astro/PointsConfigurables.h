#pragma once
// The configurable points 24 to 46 of a chart slot, filled after the positions from their
// definition records: fixed stars, Arabic parts, midpoints, local-sphere points, fixed degrees,
// hypothetical bodies and special points chosen by code. Also the south node, the angles, the
// Part of Fortune (16) and the prenatal new and full moon (30, 31).

#include "core/CartesSlots.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// Definition records of the configurable points: element n - 24 for point n. The calculation
// reads the type, the first code (`Code`: point, catalogue line, part line, special code or
// option index) and the second point of a midpoint or local-sphere pair (`Code2`); -1 is none.
inline std::array<PointSupplementaire, 23> TablePointsSupplementaires{};

namespace ASTHEME {

// Completes SlotCourant after its positions. `a` 0 normally; any other value computes the
// opposite angles only and skips the special points.
void CalculerPointsSupplementaires(int16_t a);
// The Part of Fortune into a point of a slot; mode 0 the day formula.
void CalculerPartFortune(int16_t point, int16_t mode, int16_t slot);
// Points 30 and 31 of SlotCourant: the Moon at the last new and full moon before the slot's
// date (when they are selected); the two dates come out (0 when not wanted).
void CalculerSyzygiePrenatale(double& nouvelleLune, double& pleineLune);
// The two points of local-sphere pair `code` (0 the Sun's, 1 the Moon's) into the given point
// numbers of the slot (-1 not wanted), without speed.
void PlacerPointsSphereLocale(int16_t slot, int16_t code, int16_t premier, int16_t second);

// The point of a special code (the codes of the points chosen by code, and the elliptic bodies
// 176..183) computed in point 23 of the slot, the scratch point, whether or not point 23 is
// shown: its tropical longitude (0..2 pi), latitude and daily motion; false when it has no
// position. The caller gives point 23 back when it needs it.
bool CalculerPointCode(int16_t slot, int16_t code, double& tropicale, double& latitude, float& vitesse);

// The tropical longitude (radians) of the East point of a slot, or of the point opposite it: the
// ecliptic degree rising on the equator's east point (the Ascendant at the equator for the slot's
// apparent RAMC, directed as the slot's chart is).
double LongitudePointEst(int16_t slot, bool oppose);
// Whether chart point n is an East point (the standard point 32, or a point chosen by the East
// point's codes), and whether it is the point opposite it.
bool EstPointEst(int16_t point, bool& oppose);

// Record of point n (24..46), nullptr for any other point.
PointSupplementaire* PointSupplementaireDe(int16_t point);
// Lends the records to the point selection test of the foundations and to the naming services.
void PreterTablePointsSupplementaires();

// ---- Services of the subsystems above, installed by them ----------------------------------
struct ServicesPoints {
    // Puts a configurable point back to the default of its number. Default: type -12, first
    // code the point number, second code and the next one -1.
    std::function<void(int16_t point)> ReinitialiserPointSupplementaire;
    // Fixed star of catalogue line `code` into the point. Default: nothing.
    std::function<void(int16_t point, int16_t slot, int16_t code)> CalculerPointEtoile;
    // Arabic part of line `code` of the parts file into the point (`genre` -1 or -21).
    // Default: nothing (the point keeps its value).
    std::function<void(int16_t point, int16_t code, int16_t genre)> CalculerPartieArabe;
    // Element text of a hypothetical body (points 39..46 and the special codes of hypothetical
    // bodies). Default: "" (no elements: the body has no value).
    std::function<QString(int16_t code)> ElementsPlaneteHypothetique;
    // The mean points of special codes 59 (the Sun to Venus) and 63 (Uranus to Pluto) in a
    // slot, tropical longitude. Default: no value.
    std::function<double(int16_t code, int16_t slot)> PointMoyen;
    // Mean direction of the shown planets of the slot, tropical longitude, kept with its strength
    // in the point. Default: no value.
    std::function<double(int16_t point, int16_t slot)> BarycentrePlanetes;
    // Syzygy value of kind 3 for the slot's date. Default: no value.
    std::function<double(int16_t slot)> ValeurSyzygie;
    // Place of a place-point code: longitude and latitude in degrees. Default: 0 and 0.
    std::function<void(int16_t code, double& longitude, double& latitude)> GetLieuPoint;
    // The point's drawing position is cleared. Default: nothing.
    std::function<void(int16_t slot, int16_t point)> EffacerPositionDessin;
    // Day number of the last moment before `jour` at which the Moon stands `angle` degrees from
    // the Sun. Default: an iteration on the Moon and the Sun of slot 2.
    std::function<double(double angle, double jour)> ChercherLunaisonPrecedente;
};
void InstallerServicesPoints(ServicesPoints s);
ServicesPoints& ServicesPointsInstalles();
// The default of a configurable point's number when no point list resets it: type -12, `Code`
// the point number, `Code2` and `Code3` -1.
void ReinitialiserPointParDefaut(int16_t point);

}  // namespace ASTHEME
