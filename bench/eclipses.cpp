// bench-libs: astro options core
// The eclipses of a century (2001 to 2100) as events of the date searches: the syzygies of 1237
// lunations classified, and the Sun and the Moon computed at each of the about 450 eclipses.
// Element tables hold the textbook mean elements of the Sun so that the series run without the
// shipped data.
#include "ElementsSoleil.h"
#include "astro/Eclipse.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kDebut = 366.5;            // 2001 January 1
constexpr double kSiecle = 36524.2;

void Preparer()
{
    bench_elements::SoleilLuneSlot0(kDebut);
}

void BM_EclipsesDUnSiecle(benchmark::State& state)
{
    Preparer();
    int trouvees = 0;
    Eclipse::Services s;
    s.EnregistrerEvenement = [&](double, int16_t, int16_t, int16_t, const QString&, double, double, int16_t) {
        ++trouvees;
    };
    Eclipse::InstallerServices(s);
    for (auto _ : state) {
        trouvees = 0;
        Eclipse::ChercherEclipses(true, 0, kDebut, kDebut + kSiecle);
        benchmark::DoNotOptimize(trouvees);
    }
    state.counters["eclipses"] = trouvees;
    Eclipse::InstallerServices({});
}
BENCHMARK(BM_EclipsesDUnSiecle)->Unit(benchmark::kMillisecond);

// The classification alone, lunation by lunation.
void BM_ClassementSyzygies(benchmark::State& state)
{
    for (auto _ : state) {
        int codes = 0;
        for (int k = 0; k < 1237; ++k) codes += Eclipse::ClasserSyzygie(kDebut + k * 29.530588).code != 0;
        benchmark::DoNotOptimize(codes);
    }
}
BENCHMARK(BM_ClassementSyzygies);

}  // namespace
