// bench-libs: astro options core
// Searches of the derived charts: one solar return (the Sun brought back to its natal longitude
// from a start three days off), eighty years of solar returns in a row, and a lunar return.
// Element tables hold the textbook mean elements of the Sun so that the series run without the
// shipped data.
#include "ElementsSoleil.h"
#include "astro/Analytique.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>

namespace {

using bench_elements::kDeg;
constexpr double kAnnee = 365.24219647;
constexpr double kNaissance = -9105.3;   // 1975 January 23, 16:48 UT


// The natal Sun and Moon in slot 0; the searches run in slot 2.
void Preparer()
{
    bench_elements::SoleilLuneSlot0(kNaissance);
    SlotCourant = 2;
}

void BM_RetourSolaire(benchmark::State& state)
{
    Preparer();
    const double natal = LongitudePoint[0][0];
    for (auto _ : state) {
        const double d = ASTHEME::ChercherDateSoleil(0, kNaissance + 40 * kAnnee - 3, natal);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_RetourSolaire);

void BM_QuatreVingtsRetoursSolaires(benchmark::State& state)
{
    Preparer();
    const double natal = LongitudePoint[0][0];
    for (auto _ : state) {
        for (int n = 1; n <= 80; ++n) {
            JourJulienSlot[2] = kNaissance + n * kAnnee;
            ASTHEME::ChercherDateLongitudeSoleil(natal);
        }
        benchmark::DoNotOptimize(JourJulienSlot[2]);
    }
}
BENCHMARK(BM_QuatreVingtsRetoursSolaires)->Unit(benchmark::kMillisecond);

void BM_NouvelleLune(benchmark::State& state)
{
    Preparer();
    for (auto _ : state) {
        const double d = ASTHEME::ChercherDatePhaseLune(0, 1, kNaissance + 1000, 0);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_NouvelleLune);

}  // namespace
