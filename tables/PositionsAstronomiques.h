#pragma once
// The astronomical positions of the points of SlotCourant (command 57): ecliptic longitude and
// latitude, speed, right ascension, declination, distance, altitude and azimuth, domitude,
// horizontal distance, ascensional difference, oblique ascension and descension, mixed
// ascension, pole, degree of passage, longitude via declination and visibility. Two forms:
// - a table, one row a shown point and, for a chart with a local frame, one row a house, one
//   cell a column code of the user grid of command 57;
// - the coordinates of one point as a pop-up text (output mode 11), one line a coordinate,
//   appended to LigneCarteCourante.
//
// ProducteursCarte::Installer registers the table under its command.

#include <QString>
#include <cstdint>

namespace PositionsAstronomiques {

// The mark of a value whose point lies outside the range of its data.
inline constexpr double kHorsLimites = 360360.0;
inline constexpr double kJamaisLeve = -9999.0;

// The values of one point of SlotCourant, radians (distance in astronomical units); kSansValeur
// where there is none, kHorsLimites where the point's longitude is out of bounds.
struct Valeurs {
    double longitude = 0, latitude = 0, vitesse = 0, distance = 0;
    double declinaison = 0, ascension = 0, hauteur = 0, azimut = 0;
    double domitude = 0, facteurQuadrant = 0, demiArc = 0;
    bool cote = false;   // the domitude lies in the eastern half (mixed ascension "<")
    double differenceAscensionnelle = 0, pole = 0, ascensionOblique = 0, descensionOblique = 0;
    double ascensionMixte1 = 0, ascensionMixte2 = 0, passage = 0, distanceHoraire = 0;
    double longitudeDeclinaison = 0;
    QString visibilite;
    bool horsLimites = false;
    bool calculable = false;   // the semi-arc and the declination are known
};

// The values of point p of SlotCourant, with the Sun's altitude (kSansValeur when the Sun is not
// shown). The mundane positions of the slot must be computed.
Valeurs CalculerValeurs(int16_t p, double hauteurSoleil);

// "Est visible" or "Est invisible" (altitudes in radians).
QString TexteVisibilite(int16_t point, double hauteurSoleil, double hauteur);

// Writes the table rows (point -1: every point) on the table output, or under output mode 11
// the pop-up text of the one point into LigneCarteCourante.
void TableauPositionsAstronomiques(int16_t point);

// The whole table of command 57: the columns of its user grid, the heading row, the rows.
void Produire();

} // namespace PositionsAstronomiques
