// bench-libs: drawing astro options platform core ephemgen Qt6::Gui
// Drawing a chart wheel: the natal wheel and the three-level wheel of the example chart, on the
// image surface of 1000 x 1000 pixels and on the recording surface.
#include "../tests/drawing/ThemeExemple.h"

#include "core/GestionFontes.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinCarte.h"
#include "drawing/GeometrieRoue.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImage.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    static int argc = 1;
    static char nom[] = "bench_roue";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    static auto fichiers = theme_exemple::Calculer();
    if (!fichiers) std::abort();
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const QString donnees = QString::fromStdString((exe.parent_path() / "share" / "velmor11").string()) + "/";
    const QDir fontes(donnees + "fonts");
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")})) QFontDatabase::addApplicationFont(fontes.filePath(f));
    DossierProgramme = donnees;
    DossierFontes = donnees + "fonts/";
    GestionFontes::LireTableFonte();
    AvecFonteSymboles = true;
    CatalogueSymboles::InitNumerosSymboles();
    OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
    OptInt[41] = OptInt[71] = OptInt[83] = OptInt[188] = 1;
    OptCouleur[241] = 0xFFFFFF;
}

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
