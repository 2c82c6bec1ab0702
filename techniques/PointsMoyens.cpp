/*
 * Averages longitudes as directions rather than as plain numbers: a code picks a fixed group of
 * planets, their stored tropical longitudes are gathered for one slot, and a mean is returned only
 * when the whole group has a position.
 */
#include "techniques/PointsMoyens.h"

#include "core/CartesSlots.h"
#include "core/FC.h"

#include <cmath>

namespace Sebrin {

double MoyenneCirculaire(const std::vector<double>& longitudes)
{
    double x = 0, y = 0, somme = 0;
    for (double l : longitudes) {
        x += std::cos(l);
        y += std::sin(l);
        somme += l;
    }
    if (longitudes.empty()) return 0;
    // The threshold grows with the count because rounding rarely leaves a cancelled sum at exactly
    // zero, and atan2 of such a residue would be an arbitrary angle.
    if (std::hypot(x, y) < 1e-9 * double(longitudes.size()))
        return FC::ModuloReel(somme / double(longitudes.size()), FC::DeuxPi);
    return FC::ModuloReel(std::atan2(y, x), FC::DeuxPi);
}

double PointMoyen(int16_t code, int16_t slot)
{
    if (slot < 0 || slot >= kNombreSlots) return kSansValeur;
    std::vector<int> planetes;
    if (code == 59) planetes = {0, 1, 2, 3};
    else if (code == 63) planetes = {7, 8, 9};
    else return kSansValeur;
    std::vector<double> l;
    for (int p : planetes) {
        const double v = LongitudeTropicalePoint[size_t(slot)][size_t(p)];
        if (!std::isfinite(v) || v == kSansValeur) return kSansValeur;
        l.push_back(v);
    }
    return MoyenneCirculaire(l);
}

}  // namespace Sebrin
