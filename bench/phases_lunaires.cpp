// bench-libs: speciaux qor11_installation
// The yearly new moons table: thirteen new moons searched from a date into slot 2 (the phase
// points and their captions) and listed with the eclipse cell of each, into the memory table.
// Element tables hold the textbook mean elements of the Sun so that the series run without the
// shipped data.
#include "ElementsSoleil.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/SortieTableau.h"
#include "speciaux/PhasesLunaires.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kDepart = 8765.5;   // 2024 January 1, 0h UT

void BM_TreizeNouvellesLunesAvecEclipses(benchmark::State& state)
{
    bench_elements::SoleilLuneSlot0(kDepart);
    CommandeCarte = 149;
    for (auto _ : state) {
        JourJulienSlot[1] = kDepart;
        JourJulienSlot[2] = kDepart;
        const int16_t n = NLPROG::ChercherPhases();
        GestionGrille::InitColonnesTableau(5, 0, 0);
        GestionGrille::OuvrirTableau();
        for (int16_t i = 0; i < n; ++i) {
            const NLPROG::PhaseTrouvee p = NLPROG::Phase(i);
            NLPROG::LigneLunaison(i, p.soleil, p.lune, 0, p.jour);
        }
        GestionGrille::TerminerTableau();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_TreizeNouvellesLunesAvecEclipses)->Unit(benchmark::kMillisecond);

}  // namespace
