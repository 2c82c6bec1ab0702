// bench-libs: astrogeo shell drawing astro options platform core ephemgen Qt6::Gui
// Drawing the world maps into a 1000 x 700 image: the plain world map of the place pick (coastlines
// of the whole-world file, places, graticule), and the whole astro-geographic map of the example
// chart (chart computed, coastlines, the lines of the ten planets with their labels, the parans).
#include "PreparationRoue.h"

#include "astrogeo/CarteMonde.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "options/Options.h"
#include "platform/SurfaceImage.h"

#include <benchmark/benchmark.h>

namespace {

void Carte(benchmark::State& state, int16_t commande)
{
    bench_roue::Preparer();
    SurfaceImage surface(QSize(1000, 700));
    surface.Scale(-500, -500, 500, 500);
    Surfaces.fenetre[0] = &surface;
    NiveauCourant = 0;
    ModeAffichage = 0;
    TypeDisposition = 0;
    OptInt[209] = 1;
    OptInt[147] = 1;
    OptStr[22] = QStringLiteral("22222222220000000000000000000000000000000000000");
    ASTROGEO::ZoneCarte = {};
    for (auto _ : state) {
        surface.Cls();
        CommandeCourante = CommandeCarte = commande;
        ASTROGEO::DessinerCarteMonde();
        benchmark::DoNotOptimize(ASTROGEO::CarteX);
    }
    state.counters["courbes"] = double(ASTROGEO::CourbesCarte.size());
    state.counters["parans"] = double(ASTROGEO::ParansCarte.size());
    Surfaces.fenetre[0] = nullptr;
}

void BM_PlanisphereImage(benchmark::State& s) { Carte(s, 249); }
void BM_CarteAstroGeoImage(benchmark::State& s) { Carte(s, 299); }

}  // namespace

BENCHMARK(BM_PlanisphereImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarteAstroGeoImage)->Unit(benchmark::kMillisecond);
