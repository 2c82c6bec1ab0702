// bench-libs: techniques astro options core
// The Trutine of Hermes of one natal chart: forty conception charts (ten guesses, four rule
// pairs), each iteration computing only the Moon and the Ascendant (target: under 0.5 s).
#include "ElementsSoleil.h"
#include "core/CartesSlots.h"
#include "techniques/Trutine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kNaissance = -9105.3;   // 1975 January 23, 16:48 UT

void Preparer()
{
    bench_elements::SoleilLuneSlot0(kNaissance);
    JourJulienSlot[0] = kNaissance;
    LongitudeLieuSlot[0] = 2.35f;     // Paris
    LatitudeLieuSlot[0] = 48.85f;
}

void BM_TrutineTheme(benchmark::State& state)
{
    Preparer();
    size_t n = 0;
    for (auto _ : state) {
        const std::vector<Ancien::SolutionTrutine> s = Ancien::ChercherTrutineTheme();
        n = s.size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["solutions"] = double(n);
}
BENCHMARK(BM_TrutineTheme)->Unit(benchmark::kMillisecond);

}  // namespace
