// bench-libs: shell drawing astro options platform core ephemgen Qt6::Gui
// Writing a GIF of a drawn wheel: the example chart's natal wheel on a picture of 1000 x 1000
// pixels, reduced to the 125-colour cube and LZW-coded (the file's bytes in memory), and the coding
// alone.
#include "PreparationRoue.h"

#include "drawing/DessinCarte.h"
#include "drawing/Gif.h"
#include "platform/SurfaceImage.h"

#include <benchmark/benchmark.h>

namespace {

QImage RoueExemple() {
    bench_roue::Preparer();
    SurfaceImage surface(QSize(1000, 1000));
    ParametresDessinCarte p;
    p.slotsNiveaux = {0, -1, -1};
    p.commandes = {78, 74, 80};
    Dessin::DessinerCarte(surface, p);
    return surface.Image();
}

void BM_GifRoue1000(benchmark::State& state) {
    const QImage image = RoueExemple();
    for (auto _ : state) {
        const QByteArray octets = GIF::CoderGif(GIF::IndexerImage(image));
        benchmark::DoNotOptimize(octets.size());
    }
}

void BM_GifRoue1000CodageSeul(benchmark::State& state) {
    const GIF::ImageIndexee ix = GIF::IndexerImage(RoueExemple());
    for (auto _ : state) {
        const QByteArray octets = GIF::CoderGif(ix);
        benchmark::DoNotOptimize(octets.size());
    }
}

}  // namespace

BENCHMARK(BM_GifRoue1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifRoue1000CodageSeul)->Unit(benchmark::kMillisecond);
