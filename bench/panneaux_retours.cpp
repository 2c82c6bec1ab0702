// bench-libs: panels shell drawing astro options platform core ephemgen Qt6::Widgets
// The returns of the compact parameters dialog on the example chart: twelve solar returns (83) or
// lunar returns (86) listed around the second chart's date, as the dialog's opening lists them,
// and one "next return" step from the proposed one.
#include "PreparationRoue.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "shell/ListeRetours.h"
#include "shell/PostMenu.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Preparer(int16_t commande)
{
    bench_roue::Preparer();
    static QTemporaryDir temp;
    DossierTemp = temp.path() + u'/';
    CommandeCarte = CommandeCourante = commande;
    JourJulienSlot[1] = JourJulienSlot[0] + 30 * 365.25;
}

void BM_ListeRetours(benchmark::State& state)
{
    Preparer(int16_t(state.range(0)));
    const double depart = JourJulienSlot[1];
    for (auto _ : state) {
        JourJulienSlot[1] = depart;
        const int choisi = Retours::ListerRetours(12, false, Retours::FormeLibelle::Compact);
        if (choisi < 0) state.SkipWithError("no return listed");
        benchmark::DoNotOptimize(DateProposeeDialogue);
    }
}
BENCHMARK(BM_ListeRetours)->Arg(83)->Arg(86)->Unit(benchmark::kMillisecond);

void BM_RetourSuivant(benchmark::State& state)
{
    Preparer(83);
    if (Retours::ListerRetours(12, false, Retours::FormeLibelle::Compact) < 0) {
        state.SkipWithError("no return listed");
        return;
    }
    const double date = DateProposeeDialogue;
    const float numero = NumeroProposeDialogue;
    for (auto _ : state) {
        DateProposeeDialogue = date;
        NumeroProposeDialogue = numero;
        Retours::AvancerRetourPropose(1, Retours::FormeLibelle::Compact);
        benchmark::DoNotOptimize(DateProposeeDialogue);
    }
    // One year on, within a day.
    if (std::abs(DateProposeeDialogue - date - 365.2422) > 1) state.SkipWithError("the next return is not a year on");
}
BENCHMARK(BM_RetourSuivant)->Unit(benchmark::kMillisecond);

}  // namespace
