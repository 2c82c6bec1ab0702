#include "techniques/ProchesNoeuds.h"

#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/FC.h"

#include <cmath>

namespace Pellador {

namespace {

constexpr double kMinute = 1.0 / 60;

// Distance bands from 0 degrees up: a distance below `borne` (and at or above the previous one)
// has the class beside it.
struct Bande {
    double borne;
    int16_t classe;
};
constexpr Bande kBandes[] = {
    {6, 1},   {8, 2},   {9, 3},   {10, 4},  {11, 5},  {13 + 20 * kMinute, 0},  {13 + 40 * kMinute, 6},
    {14 + 50 * kMinute, 0},       {15 + 30 * kMinute, 7},   {17 + 50 * kMinute, 0},  {18 + 30 * kMinute, 8},
    {20 + 25 * kMinute, 0},       {20 + 40 * kMinute, 9},   {29, 0}, {31, 10}, {35, 0}, {37, 11},
    {39.5, 0}, {40.3, 12}, {43, 0}, {47, 13}, {51 + 20 * kMinute, 0}, {51 + 30 * kMinute, 14}, {56, 0}, {64, 15},
    {71, 0},  {73, 16}, {79 + 40 * kMinute, 0}, {80 + 20 * kMinute, 17}, {84, 0},
};

bool Connue(double l) { return l != kSansValeur && std::isfinite(l); }

}  // namespace

int16_t ClasseDistanceNoeuds(int16_t point, bool& noeudNord, double& distance)
{
    noeudNord = true;
    distance = -1;
    const int16_t s = SlotCourant >= 0 && SlotCourant < kNombreSlots ? SlotCourant : int16_t(0);
    if (point < 0 || point >= kNombrePoints) return 0;
    const double noeud = LongitudePoint[size_t(s)][12], p = LongitudePoint[size_t(s)][size_t(point)];
    if (!Connue(noeud) || !Connue(p)) return 0;
    double d = std::abs(FC::NormaliserPi(noeud - p)) / FC::Degre;
    if (d > 90) {
        noeudNord = false;
        d = 180 - d;
    }
    distance = d;
    for (const Bande& b : kBandes)
        if (d < b.borne) return b.classe;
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
