// bench-libs: shell drawing astro options platform core ephemgen Qt6::Gui
// The natal chart command end to end without windows: command 78 dispatched, its parameters
// accepted at once, the example chart computed through the chart calculation and the wheel drawn
// on the image surface of 1000 x 1000 pixels.
#include "PreparationRoue.h"

#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DispatchNatalImage(benchmark::State& state)
{
    bench_roue::Preparer();
    SurfaceImage image(QSize(1000, 1000));
    Surfaces.fenetre[0] = &image;
    int dessins = 0;
    PeintreRoue = [&dessins](SurfaceDessin& s, const ParametresDessinCarte& p) {
        ++dessins;
        Dessin::DessinerCarte(s, p);
    };
    for (auto _ : state) {
        CommandeCourante = 78;
        GroupeMenu = 1;
        CarteCalculee = false;
        QString libelle = QStringLiteral("Natal");
        AS::DispatcherCommande(libelle);
        benchmark::DoNotOptimize(LongitudePoint[0][0]);
    }
    if (dessins != int(state.iterations())) state.SkipWithError("the wheel was not drawn once a command");
    Surfaces.fenetre[0] = nullptr;
}

}  // namespace

BENCHMARK(BM_DispatchNatalImage)->Unit(benchmark::kMillisecond);
