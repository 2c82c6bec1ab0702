#include "techniques/ProchesNoeuds.h"

#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/FC.h"

#include <cmath>

namespace Pellador {

namespace {

constexpr double kMinuteArc = 1.0 / 60;

// Distance bands from 0 degrees up: a distance below `borne` (and at or above the previous one)
// has the class beside it.
struct BandeNoeuds {
    double borne;
    int16_t classe;
};
constexpr BandeNoeuds kBandesNoeuds[] = {
    {6, 1},   {8, 2},   {9, 3},   {10, 4},  {11, 5},  {13 + 20 * kMinuteArc, 0},  {13 + 40 * kMinuteArc, 6},
    {14 + 50 * kMinuteArc, 0},       {15 + 30 * kMinuteArc, 7},   {17 + 50 * kMinuteArc, 0},  {18 + 30 * kMinuteArc, 8},
    {20 + 25 * kMinuteArc, 0},       {20 + 40 * kMinuteArc, 9},   {29, 0}, {31, 10}, {35, 0}, {37, 11},
    {39.5, 0}, {40.3, 12}, {43, 0}, {47, 13}, {51 + 20 * kMinuteArc, 0}, {51 + 30 * kMinuteArc, 14}, {56, 0}, {64, 15},
    {71, 0},  {73, 16}, {79 + 40 * kMinuteArc, 0}, {80 + 20 * kMinuteArc, 17}, {84, 0},
};

bool LongitudeConnue(double l) { return l != kSansValeur && std::isfinite(l); }

}  // namespace

int16_t ClasseDistanceNoeuds(int16_t point, bool& noeudNord, double& distance)
{
    noeudNord = true;
    distance = -1;
    const int16_t s = SlotCourant >= 0 && SlotCourant < kNombreSlots ? SlotCourant : int16_t(0);
    if (point < 0 || point >= kNombrePoints) return 0;
    const double noeud = LongitudePoint[size_t(s)][12], p = LongitudePoint[size_t(s)][size_t(point)];
    if (!LongitudeConnue(noeud) || !LongitudeConnue(p)) return 0;
    double d = std::abs(FC::NormaliserPi(noeud - p)) / FC::Degre;
    if (d > 90) {
        noeudNord = false;
        d = 180 - d;
    }
    distance = d;
    // A distance within a billionth of a degree below an edge is on the edge: a planet set on it in
    // degrees stays on it after the radian round trip (6 degrees is class 2, not 1).
    for (const BandeNoeuds& b : kBandesNoeuds)
        if (d < b.borne - 1e-9) return b.classe;
    return 18;
}

void ListerProchesNoeuds()
{
    if (ASP::ServicesTableaux.EcrireLigneUser) ASP::ServicesTableaux.EcrireLigneUser(QString());
    for (int16_t i = 0; i <= 9; ++i) {
        bool nord = true;
        double distance = 0;
        if (ClasseDistanceNoeuds(i, nord, distance) == 0) continue;
        ASP::EcrireAspectGrille(0, nord ? int16_t(12) : int16_t(13), QString(), i, QString(), distance, 1, false);
    }
}

}  // namespace Pellador
