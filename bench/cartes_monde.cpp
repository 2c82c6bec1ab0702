// bench-libs: astrogeo shell drawing astro options platform core ephemgen Qt6::Gui
// Drawing the world maps into a 1000 x 700 image: the plain world map of the place pick (coastlines
// of the whole-world file, places, graticule), and the whole astro-geographic map of the example
// chart (chart computed, coastlines, the lines of the ten planets with their labels, the parans).
#include "PreparationRoue.h"

#include "astrogeo/CarteMonde.h"
#include "astrogeo/MouvementsCarte.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/CataloguesPoints.h"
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

// A sky map with its layers switched on by the options of `couches` (1 each).
void CarteCiel(benchmark::State& state, int16_t commande, int16_t disposition, std::initializer_list<int> couches)
{
    bench_roue::Preparer();
    SurfaceImage surface(QSize(1000, 700));
    surface.Scale(-500, -500, 500, 500);
    Surfaces.fenetre[0] = &surface;
    NiveauCourant = 0;
    ModeAffichage = 0;
    TypeDisposition = disposition;
    for (int o = 114; o <= 133; ++o) OptInt[size_t(o)] = 0;
    OptInt[147] = 0;
    for (int o : couches) OptInt[size_t(o)] = 1;
    OptInt[141] = GestionListe::kCatalogueAstronomique;
    OptInt2[52] = 12;
    OptStr[22] = QStringLiteral("22222222220000000000000000000000000000000000000");
    JourJulienSlot[1] = JourJulienSlot[0];
    ASTROGEO::ZoneCarte = {};
    for (auto _ : state) {
        surface.Cls();
        CommandeCourante = CommandeCarte = commande;
        ASTROGEO::DessinerCarteMonde();
        benchmark::DoNotOptimize(ASTROGEO::CarteX);
    }
    state.counters["pas"] = double(ASTROGEO::DernierMouvement.pas);
    Surfaces.fenetre[0] = nullptr;
}

// Every layer of the sphere (its options count as on), with the zodiac band and the grid.
void BM_SphereCeleste(benchmark::State& s) { CarteCiel(s, 490, -2, {118, 125}); }
// The star map: grid, constellation boundaries, abbreviations and figures, the four star classes.
void BM_CarteEtoiles(benchmark::State& s) { CarteCiel(s, 301, 0, {121, 122, 123, 124, 125, 126, 127, 129, 130}); }
void BM_CylindreDouzeMois(benchmark::State& s) { CarteCiel(s, 404, 0, {118, 119, 125}); }
void BM_MouvementDouzeMois(benchmark::State& s) { CarteCiel(s, 403, 0, {118, 119, 130, 131}); }

}  // namespace

BENCHMARK(BM_PlanisphereImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarteAstroGeoImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereCeleste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarteEtoiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylindreDouzeMois)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouvementDouzeMois)->Unit(benchmark::kMillisecond);
