/*
 * Translates axis texts to dialog rows and back, and carries the combinations, the one in use and
 * the orb index between the global options and an editable copy, so edits reach the options only
 * through Appliquer.
 */
#include "techniques/MultiAxial.h"

#include "core/LigneCommande.h"
#include "options/Options.h"

#include <algorithm>

namespace Uranian {

LignesAxes LignesDeTexte(const QString& texte)
{
    LignesAxes lignes{};
    const std::vector<AxePicture> axes = LireAxesPictures(texte);
    // Axes beyond the ninth are dropped.
    for (size_t i = 0; i < axes.size() && i < lignes.size(); ++i)
        lignes[i] = {true, axes[i].point1, axes[i].point2};
    return lignes;
}

QString TexteDeLignes(const LignesAxes& lignes)
{
    std::vector<AxePicture> axes;
    for (const LigneAxe& l : lignes) {
        if (!l.coche) continue;
        int16_t p = l.point1, q = l.point2;
        if (p < 0 && q >= 0) std::swap(p, q);
        // After the swap, a negative p means that both points are none.
        if (p < 0) continue;
        // A midpoint axis holds two points of the chart (codes 100 and 101 are axes of their own).
        if (q >= 0 && (p > 46 || q > 46)) q = -1;
        // The first point survives: (100, 5) is stored as (100, -1).
        axes.push_back({p, q});
    }
    return TexteAxesPictures(axes);
}

int16_t IndexOrbeValable(int16_t index) { return index < 0 || index > 3 ? int16_t(3) : index; }

float OrbeMultiAxial(int16_t index) { return float(IndexOrbeValable(index) + 1) / 4.0f; }

int16_t NombreCombinaisons() { return CodeDemarrage == 164 ? int16_t(9) : int16_t(3); }

EtatMultiAxial EtatMultiAxial::Lire()
{
    EtatMultiAxial e;
    const int16_t n = NombreCombinaisons();
    for (int16_t k = 0; k < n; ++k) e.combinaisons.push_back(OptStr[size_t(55 + k)]);
    // An index of 5 stored under start code 164 falls back to 0 when only three combinations
    // exist.
    e.courante = OptInt[179] >= 0 && OptInt[179] < n ? OptInt[179] : int16_t(0);
    e.indexOrbe = IndexOrbeValable(OptInt2[252]);
    return e;
}

void EtatMultiAxial::Appliquer() const
{
    // The bound keeps writes within strings 55 to 63, the nine-combination maximum.
    for (size_t k = 0; k < combinaisons.size() && 55 + k <= 63; ++k) OptStr[55 + k] = combinaisons[k];
    OptInt[179] = courante;
    OptInt2[252] = IndexOrbeValable(indexOrbe);
}

}  // namespace Uranian
