// bench-libs: speciaux qor11_installation ephemgen
// One day of strength curves: the natal chart computed again every 15 minutes over a day with its
// scores (97 charts with scores; target under 100 ms), as the curves display computes them.
#include "EphemeridesGenerees.h"
#include "ThemeParis.h"
#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/Options.h"
#include "speciaux/CourbesForces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr double kJour = 9200.3;   // 2025-03-09 19:12 UT

void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    DossierProgramme = bench_elements::EphemeridesAutour(kJour, 30)->path() + "/";
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    OptInt.fill(0);
    OptInt[31] = 1;
    for (int k : {10, 11, 20}) OptStr[k] = QString(47, u'0').replace(0, 23, QString(23, u'2'));
    I8::ChoisirMaitrises(0);
    I8::ChoisirExaltations(0);
    bench_elements::CalculerThemeParis(kJour);
    CommandeCarte = 78;
}

void BM_CourbesForcesDUnJour(benchmark::State& state)
{
    Preparer();
    size_t pas = 0;
    int notes = 0;
    for (auto _ : state) {
        const MA::CourbesForces c = MA::CalculerCourbes();
        pas = c.moments.size();
        notes = 0;
        for (float s : c.scores.back()) notes += s != 360000.0f;
        benchmark::DoNotOptimize(pas);
    }
    state.counters["charts"] = double(pas);
    state.counters["scored points"] = notes;
}
BENCHMARK(BM_CourbesForcesDUnJour)->Unit(benchmark::kMillisecond);

}  // namespace
