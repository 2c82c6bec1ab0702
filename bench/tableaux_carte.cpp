// bench-libs: shell tables drawing techniques astro options platform core ephemgen Qt6::Gui
// All the tables of one natal chart built by their producers into the memory table, as the
// command layer asks them: the positions of the levels (56), the distances tables (29, 31, 47,
// 92, 495, 623), the astronomical positions (57), the domitude tables (87, 461), the technical data
// (183), the index table (295), and the point-list tables of the parts (37), the asteroids (493),
// the midpoints (93, 91, 188) and the other astronomical points (189), and the aspect tables: the
// stars (52, 53), domitude (30), parallels (184), the nodes (124), the triangles (350), the
// traditional aspects (371), the antiscia (372), the Uranian figures (505, 514), the parts (508),
// the towns on the chart's angles (518), the local sphere (541), the repeated aspects (586), the
// aspects from house to house (599), the general astrology table (625), the strengths (70) and the
// signs and their rulers (561).
// The whole set is meant to take under 20 ms.
#include "PreparationRoue.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/SortieTableau.h"
#include "tables/ProducteursListes.h"
#include "tables/ProducteursTableaux.h"
#include "tables/ProducteursTraditionnels.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int16_t kCommandes[] = {56,  29,  31,  47,  92,  495, 623, 57,  87,  461, 183, 295,
                                  37,  493, 93,  91,  188, 189, 30,  52,  53,  124, 184, 350,
                                  371, 372, 505, 508, 514, 518, 541, 586, 599, 625, 70,  561};

// The natal chart of the wheel benchmarks in slot 0, at every level, with the list producers.
void Preparer()
{
    bench_roue::Preparer();
    ProducteursListes::Installer();
    ProducteursTraditionnels::Installer();
    CommandesNiveaux = {78, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 3, 3};
    SlotsAspects[0] = SlotsAspects[1] = 0;
}

void BM_TableauxDUnTheme(benchmark::State& state)
{
    Preparer();
    size_t lignes = 0;
    for (auto _ : state) {
        lignes = 0;
        for (const int16_t c : kCommandes) {
            SlotCourant = 0;
            ModeAffichage = 1;
            if (!ProducteursTableaux::Produire(c)) {
                state.SkipWithError("a table has no producer");
                return;
            }
            lignes += GestionGrille::Memoire().lignes.size();
        }
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["rows"] = double(lignes);
}
BENCHMARK(BM_TableauxDUnTheme)->Unit(benchmark::kMillisecond);

// Each table alone (the argument is the command), to find the costly one.
void BM_TableauDUnTheme(benchmark::State& state)
{
    Preparer();
    const int16_t c = int16_t(state.range(0));
    for (auto _ : state) {
        SlotCourant = 0;
        ModeAffichage = 1;
        ProducteursTableaux::Produire(c);
        benchmark::DoNotOptimize(GestionGrille::Memoire().lignes.size());
    }
}
BENCHMARK(BM_TableauDUnTheme)->Apply([](benchmark::internal::Benchmark* b) {
    for (const int16_t c : kCommandes) b->Arg(c);
})->Unit(benchmark::kMillisecond);

}  // namespace
