// bench-libs: astro options core
// Reading and interpolating the ephemeris files: the Sun, the Moon and the planets (longitude,
// latitude and distance) for 1,000 consecutive days, as a date search or an ephemeris table does.
#include "FichiersLivres.h"
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

bool Ouvrir()
{
    const bench_fichiers::FichiersOuverts& f = bench_fichiers::OuvrirFichiersLivres();
    return f.longitudes && f.latitudes;
}

}  // namespace

static void Ephemerides_MilleJoursTousCorps(benchmark::State& state)
{
    if (!Ouvrir()) {
        state.SkipWithError("ephemeris files not found in share/velmor11");
        return;
    }
    double debut = 7000.25;   // 2019
    for (auto _ : state) {
        double somme = 0;
        for (int jour = 0; jour < 1000; ++jour)
            for (int corps = 0; corps <= 9; ++corps)
                for (int c = 0; c < 3; ++c) {
                    double v = 0;
                    CANEW::ValeurEphemeride(c, corps, debut + jour, v);
                    somme += v;
                }
        benchmark::DoNotOptimize(somme);
        debut += 1000;   // a new stretch each time: every window is read afresh
        if (debut > 60000) debut = 7000.25;
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 10);
}
BENCHMARK(Ephemerides_MilleJoursTousCorps)->Unit(benchmark::kMillisecond);
