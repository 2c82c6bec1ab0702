#pragma once
// Element tables of the benchmarks: the textbook mean elements of the Sun's apparent orbit, so
// that the series run without the shipped data.
#include "astro/Analytique.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"

#include <QString>

namespace bench_elements {

inline constexpr double kDeg = 0.0174532925199433;

inline void Element(int k, double degres, double degresParSiecle)
{
    ValeursElementsMoyens[k] = degres * kDeg;
    TauxElementsMoyens[k] = degresParSiecle / 36525 * kDeg;
}

inline void ElementsSoleil()
{
    Element(0, 280.46646, 36000.76983);
    Element(1, 357.52911, 35999.05029);
    Element(2, 280.46646, 36000.76983);
    ElementsOsculateurs.DemiGrandAxe[0] = 1.000001018;
    ElementsOsculateurs.Excentricite[0] = 0.016708634;
}

// Empty options with every point selected, the Sun's elements, and the Sun and the Moon of `jour`
// computed into slot 0.
inline void SoleilLuneSlot0(double jour)
{
    OptInt.fill(0);
    OptStr[10] = QString(47, u'1');
    OptStr[11] = QString(47, u'1');
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    ElementsSoleil();
    CANEW::InstallerServicesMoment();
    SlotCourant = 0;
    for (int16_t point : {0, 1}) {
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(jour, p, mode);
    }
}

}  // namespace bench_elements
