#pragma once
// Element tables of the benchmarks: the textbook mean elements of the Sun's apparent orbit, so
// that the series run without the shipped data.
#include "astro/Analytique.h"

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

}  // namespace bench_elements
