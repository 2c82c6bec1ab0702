/*
 * Copies a point's position between the per-slot arrays, indexed by slot then point, and a
 * PositionPoint, so that what was read can be written back unchanged. A shorter writer sets a
 * point from a bare signed longitude in radians, and the last function picks a slot's date.
 */
#include "core/CartesSlots.h"

#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>

namespace ASTHEME {

PositionPoint LirePositionPoint(int point, int slot)
{
    PositionPoint p;
    p.Longitude = LongitudePoint[slot][point];
    p.LongitudeTropicale = LongitudeTropicalePoint[slot][point];
    p.Latitude = LatitudePoint[slot][point];
    p.Distance = DistancePoint[slot][point];
    p.Vitesse = VitessePoint[slot][point];
    p.PositionMondaine = PositionMondainePoint[slot][point];
    return p;
}

void EcrirePositionPoint(const PositionPoint& p, int point, int slot)
{
    LongitudePoint[slot][point] = p.Longitude;
    LongitudeTropicalePoint[slot][point] = p.LongitudeTropicale;
    LatitudePoint[slot][point] = p.Latitude;
    DistancePoint[slot][point] = p.Distance;
    VitessePoint[slot][point] = p.Vitesse;
    PositionMondainePoint[slot][point] = p.PositionMondaine;
}

void EcrireLongitudePoint(int point, int slot, double v)
{
    // The sign of v only carries the direction: -1.2 is stored as longitude 1.2 with the
    // retrograde marker as speed, and 0 counts as direct. The mundane position keeps its former
    // value.
    const double l = std::fabs(v);
    LongitudePoint[slot][point] = l;
    // OptInt(6) is the zodiac: 0 tropical, otherwise sidereal.
    LongitudeTropicalePoint[slot][point] =
        OptInt[6] != 0 ? Vb::ModuloPositif(l + AyanamsaCourant, 2 * Vb::Pi) : l;
    VitessePoint[slot][point] = v >= 0 ? static_cast<float>(kSansValeur) : kVitesseRetrogradeSansVitesse;
    LatitudePoint[slot][point] = 0;
    DistancePoint[slot][point] = 0;
}

double GetDateSlot(int index)
{
    // Any index outside 0 to 2, negative ones included, reads entry 3 of the calculation dates.
    return index >= 0 && index <= 2 ? JourJulienSlot[index] : JourJulienCalculSlot[3];
}

}  // namespace ASTHEME
