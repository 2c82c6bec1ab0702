// bench-libs: astro options core
// The aspect-figure search over a full aspect list (250 entries between the planets of two
// charts) and over the list of a natal chart.
#include "astro/Aspects.h"
#include "astro/FiguresAspects.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void Remplir(int nombre)
{
    SlotCourant = 0;
    for (int p = 0; p < 10; ++p) LongitudePoint[0][p] = std::fmod(p * 137.508 + 11.3, 360.0) * FC::Degre;
    NbAspects = 0;
    const uint8_t codes[] = {1, 3, 4, 5, 7, 6, 2};
    for (int i = 0; NbAspects < nombre; ++i) {
        AspectTrouve& e = ListeAspects[static_cast<size_t>(NbAspects++)];
        e.Point1 = static_cast<uint8_t>(i % 10);
        e.Point2 = static_cast<uint8_t>((i % 10 + 1 + (i / 10) % 9) % 10);
        e.Slot1 = 0;
        e.Slot2 = static_cast<uint8_t>((i / 90) % 2 ? 2 : 0);
        e.Code = codes[i % 7];
    }
}

void BM_FiguresListePleine(benchmark::State& state)
{
    Remplir(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Blason::TrouverFigures());
}
BENCHMARK(BM_FiguresListePleine)->Arg(45)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
