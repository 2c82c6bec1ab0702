#pragma once
// The area covered by the atlas towns of a country, and the atlas towns near a point.

#include <QString>
#include <QStringList>

// ---- Extent of the last country measured (degrees) ---------------------------------------------
inline float LatMaxPays = 0.0f;
inline float LatMinPays = 0.0f;
inline float LonMaxPays = 0.0f;
inline float LonMinPays = 0.0f;

namespace Geo {

// True when the coordinates of the entry form lie within the extent of the level's country
// (a margin that shrinks as the country has more towns; one shift across the date line).
bool ControlerCoordonneesPays();

// The atlas towns within a fifth of a degree of a point, and the countries whose extent holds
// it. Shown in the exchange window; also given back for the caller.
struct VillesProches {
    QString legende;
    QStringList lignes;
};
VillesProches ChercherVillesProches(double longitude, double latitude);

}  // namespace Geo
