// bench-libs: shell drawing astro options platform core ephemgen Qt6::Gui
// Drawing a chart wheel: the natal wheel and the three-level wheel of the example chart, on the
// image surface of 1000 x 1000 pixels and on the recording surface.
#include "PreparationRoue.h"

#include "drawing/DessinCarte.h"
#include "drawing/GeometrieRoue.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImage.h"

#include <benchmark/benchmark.h>

namespace {

using bench_roue::Preparer;

template <typename Surface>
void Dessiner(benchmark::State& state, std::array<int16_t, 3> niveaux)
{
    Preparer();
    Surface surface(QSize(1000, 1000));
    ParametresDessinCarte p;
    p.slotsNiveaux = niveaux;
    p.commandes = {78, 74, 80};
    for (auto _ : state) {
        if constexpr (std::is_same_v<Surface, SurfaceEnregistreuse>) surface.Vider();
        Dessin::DessinerCarte(surface, p);
        benchmark::DoNotOptimize(PositionsAffichees[0][0]);
    }
}

void BM_RoueNataleImage(benchmark::State& s) { Dessiner<SurfaceImage>(s, {0, -1, -1}); }
void BM_RoueTroisNiveauxImage(benchmark::State& s) { Dessiner<SurfaceImage>(s, {0, 1, 2}); }
void BM_RoueNataleEnregistree(benchmark::State& s) { Dessiner<SurfaceEnregistreuse>(s, {0, -1, -1}); }
void BM_RoueTroisNiveauxEnregistree(benchmark::State& s) { Dessiner<SurfaceEnregistreuse>(s, {0, 1, 2}); }

}  // namespace

BENCHMARK(BM_RoueNataleImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoueTroisNiveauxImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoueNataleEnregistree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoueTroisNiveauxEnregistree)->Unit(benchmark::kMillisecond);
