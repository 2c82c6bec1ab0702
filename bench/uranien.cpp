// bench-libs: shell drawing techniques astro options platform core ephemgen Qt6::Gui
// Uranian astrology: the positions of a chart slot with the eight hypothetical planets shown and
// without them (the difference is their cost, to stay within 15% of the chart: the Sun is evaluated
// once for all of them, each element text is read once with what it fixes whatever the date (the
// inclination's cosine and sine, sqrt(1 - e^2), sqrt(a)), the cosine and sine of an unmoving node or
// perihelion are kept, Kepler's equation takes Newton's steps, and a chart computed again at the same
// date takes their heliocentric places of the last computation), for the same chart again and for a
// new date each time, and the 90-degree dial with three rings
// of the example chart on an image of 1024 x 768 pixels (under 16 ms, so that the pointer follows a
// drag).
#include "ElementsSoleil.h"
#include "PreparationRoue.h"

#include "drawing/DessinCarte.h"
#include "drawing/ZonesClic.h"
#include "platform/SurfaceImage.h"
#include "techniques/InstallationUranien.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

void BM_PositionsAvecPlanetesHypothetiques(benchmark::State& state)
{
    OptInt.fill(0);
    OptStr[10] = QString(47, u'1');
    if (state.range(0) == 0)
        for (int p = 39; p <= 46; ++p) OptStr[10][p] = u'0';
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    bench_elements::ElementsSoleil();
    CANEW::InstallerServicesMoment();
    Techniques::InstallerUranien();
    // Points 39..46 are the hypothetical planets when shown (the chart windows' point list).
    CANEW::ServicesPositions positions;
    const bool avec = state.range(0) != 0;
    positions.EstPlaneteHypothetique = [avec](int16_t p) { return avec && p >= 39 && p <= 46; };
    CANEW::InstallerServicesPositions(std::move(positions));
    EtatJeuEphemerides = 2;
    SlotCourant = 0;
    // range(1) 0: the same chart computed again (a redraw, a turn of the dial, a table); 1: a new
    // date at every computation (a chart list, a search), where no earlier result serves.
    const bool nouvelle = state.range(1) != 0;
    double jour = -2636.5;
    for (auto _ : state) {
        int16_t point = -1, mode = 0;
        JourCalculSoleil = -2451545.0;
        double d = jour;
        CANEW::CalculerPositions(d, point, mode);
        if (nouvelle) jour += 0.37;
        benchmark::DoNotOptimize(LongitudePoint[0][46]);
    }
}
BENCHMARK(BM_PositionsAvecPlanetesHypothetiques)
    ->ArgNames({"hypothetiques", "dateNouvelle"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1});

// The same cost measured on a loaded machine: the chart with and without the hypothetical planets
// computed in turn, at the same date again or a new date each time, each computation timed alone; the smallest time of
// each (the one least disturbed) and their ratio are reported as counters.
void BM_CoutHypothetiquesEnAlternance(benchmark::State& state)
{
    OptInt.fill(0);
    OptStr[10] = QString(47, u'1');
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    bench_elements::ElementsSoleil();
    CANEW::InstallerServicesMoment();
    Techniques::InstallerUranien();
    bool avec = false;
    CANEW::ServicesPositions positions;
    positions.EstPlaneteHypothetique = [&avec](int16_t p) { return avec && p >= 39 && p <= 46; };
    CANEW::InstallerServicesPositions(std::move(positions));
    EtatJeuEphemerides = 2;
    SlotCourant = 0;
    double jour = -2636.5;
    double minimum[2] = {1e30, 1e30};
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            avec = k == 1;
            OptStr[10] = QString(47, u'1');
            if (!avec)
                for (int p = 39; p <= 46; ++p) OptStr[10][p] = u'0';
            int16_t point = -1, mode = 0;
            JourCalculSoleil = -2451545.0;
            double d = jour;
            const auto debut = std::chrono::steady_clock::now();
            CANEW::CalculerPositions(d, point, mode);
            const double ns =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - debut).count();
            minimum[k] = std::min(minimum[k], ns);
            benchmark::DoNotOptimize(LongitudePoint[0][46]);
        }
        if (state.range(0) != 0) jour += 0.37;
    }
    state.counters["sans_ns"] = minimum[0];
    state.counters["avec_ns"] = minimum[1];
    state.counters["surcout_pct"] = 100 * (minimum[1] / minimum[0] - 1);
}
BENCHMARK(BM_CoutHypothetiquesEnAlternance)->ArgName("dateNouvelle")->Arg(0)->Arg(1);

void BM_CadranTroisAnneaux(benchmark::State& state)
{
    bench_roue::Preparer();
    SurfaceImage surface(QSize(1024, 768));
    ParametresDessinCarte p;
    p.typeDessin = 13;
    p.slotsNiveaux = {0, 1, 2};
    p.commandes = {78, 74, 80};
    float angle = -1.5f;
    for (auto _ : state) {
        // The pointer turned a little at each frame, as under a drag.
        Visual::ZonesClic.angleCadran[0] = angle;
        angle += 0.01f;
        Dessin::DessinerCarte(surface, p);
        benchmark::DoNotOptimize(LongitudePoint[0][23]);
    }
}
BENCHMARK(BM_CadranTroisAnneaux)->Unit(benchmark::kMillisecond);

}  // namespace
