// bench-libs: astro options core
// Cusps of every house system for one chart (the work of one slot's houses).

#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kDegre = 0.017453292519943306;

void Preparer()
{
    OptInt.fill(0);
    // Obliquity and sidereal time go in as radians, while the latitude below stays in degrees:
    // 51.6713 degrees becomes about 0.9018.
    ObliquiteSlot[0] = 23.4435 * kDegre;
    LatitudeLieuSlot[0] = 38.9214f;
    TempsSideralSlot[0] = 51.6713 * kDegre;
}

void BM_CuspesTousSystemes(benchmark::State& state)
{
    Preparer();
    // One iteration runs all nineteen codes, so the reported time covers nineteen calls, not one.
    const int16_t systemes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (auto _ : state) {
        for (int16_t s : systemes) {
            SphereLocale::CalculerMaisons(s, false, 0, 0, 0);
            benchmark::DoNotOptimize(CuspesSlot[0][1]);
        }
    }
}
BENCHMARK(BM_CuspesTousSystemes);

void BM_CuspesPlacidus(benchmark::State& state)
{
    Preparer();
    for (auto _ : state) {
        // Code 0 alone, on the same slot 0 inputs, so its time compares with a nineteenth of the
        // full sweep's.
        SphereLocale::CalculerMaisons(0, false, 0, 0, 0);
        benchmark::DoNotOptimize(CuspesSlot[0][1]);
    }
}
BENCHMARK(BM_CuspesPlacidus);

}  // namespace
