// bench-libs: techniques astro options core ephemgen
// The Indian strengths of one natal chart under method 8 (target: under 20 ms, so that statistics
// may run them over whole chart files): the chart's data with the motion strength of Mercury to
// Saturn (their phenomena, stations and positions at those dates), then the components. The
// ephemeris files are written once by the generator for the two synodic periods around the chart.
#include "EphemeridesGenerees.h"
#include "ThemeParis.h"
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/ForcesIndiennes.h"

#include <QTemporaryDir>

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

constexpr double kJour = 9200.3;   // 2025-03-09 19:12 UT

QTemporaryDir* Fichiers()
{
    return bench_elements::EphemeridesAutour(kJour, 1700);
}

void BM_ForcesIndiennesMethode8(benchmark::State& state)
{
    DossierProgramme = Fichiers()->path() + "/";
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    OptInt.fill(0);
    OptInt[31] = 1;
    OptInt[6] = 3;
    for (int k : {10, 11, 20}) OptStr[k] = QString(47, u'0').replace(0, 23, QString(23, u'1'));
    bench_elements::CalculerThemeParis(kJour);
    // The chart must have its planets and their motion strengths before the timing.
    const HI::DonneesForces d = HI::DonneesDuSlot(0, 8);
    for (size_t i = 0; i < 7; ++i)
        if (!d.connue[i] || std::isnan(d.mouvement[i])) std::abort();
    double total = 0;
    for (auto _ : state) {
        SlotCourant = 0;
        const HI::ResultatForces r = HI::CalculerForcesIndiennes(HI::DonneesDuSlot(0, 8));
        total += r.total[6];
        benchmark::DoNotOptimize(total);
    }
    state.counters["saturne"] = total / double(state.iterations());
    CANEW::FermerFichiersEphemerides(0, 5);
}
BENCHMARK(BM_ForcesIndiennesMethode8)->Unit(benchmark::kMillisecond);

}  // namespace
