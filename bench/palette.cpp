// bench-libs: palette panels shell drawing astro charts options platform core ephemgen Qt6::Gui
// The tools palette: the availability of its 87 buttons for a natal chart window (the rules, the
// command table and the command classes for each button, as a refresh asks them), and one time
// step as the user holds the key or Shift-clicks the day: the natal line stepped by a day, the
// chart computed and the wheel drawn on the image surface of 1000 x 1000 pixels; and one step of
// the slow planets' animation as the chart windows' timer runs it (command 559: the date stepped,
// slot 2 computed, the wheel drawn).
#include "PreparationRoue.h"

#include "core/Commandes.h"
#include "core/Ressources.h"
#include "shell/ClassesCommandes.h"
#include "shell/TableCommandes.h"
#include "drawing/EtatDessin.h"
#include "palette/Disponibilite.h"
#include "palette/Animation.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "platform/SurfaceImage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>

namespace {

void ChargerAnglais()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    LangueCourante = 2;
    CodeLangueTexte = QStringLiteral("US");
    if (!Ressources::ChargerLangue(true)) std::abort();
}

// The refresh of the palette's buttons; with `sansCache` the same questions are asked outside a
// refresh round of the command table (the cost its kept file answers save).
void Disponibilites(benchmark::State& state, bool sansCache)
{
    bench_roue::Preparer();
    ChargerAnglais();
    CommandeFenetre = CommandeCarte = CommandePrecedente = 78;
    const std::vector<int16_t>& commandes = GestionRevaru::CommandesPaletteOnglets();
    size_t actifs = 0;
    for (auto _ : state) {
        std::vector<bool> etats;
        if (sansCache) {
            // The same questions outside a refresh round: every file condition looks at the disk.
            for (int16_t c : commandes)
                etats.push_back(GestionRevaru::GetCommandeDisponible(false, c) && AS1FO::TitreCommande(c) &&
                                AS::EstCommandeConstruite(c));
        } else {
            etats = GestionRevaru::EtatsBoutonsPalette(commandes);
        }
        actifs = size_t(std::count(etats.begin(), etats.end(), true));
        benchmark::DoNotOptimize(actifs);
    }
    state.counters["boutons"] = double(commandes.size());
    state.counters["actifs"] = double(actifs);
    if (actifs == 0) state.SkipWithError("no button is available: the command table was not read");
}

void BM_DisponibiliteBoutonsPalette(benchmark::State& state) { Disponibilites(state, false); }
void BM_DisponibiliteBoutonsPaletteSansCache(benchmark::State& state) { Disponibilites(state, true); }

void BM_PasDeTempsRedessine(benchmark::State& state)
{
    bench_roue::Preparer();
    SurfaceImage image(QSize(1000, 1000));
    Surfaces.fenetre[0] = &image;
    int dessins = 0;
    PeintreRoue = [&dessins](SurfaceDessin& s, const ParametresDessinCarte& p) {
        ++dessins;
        Dessin::DessinerCarte(s, p);
    };
    PaletteOnglets = true;
    GestionRevaru::MajPaletteCartes();
    for (auto _ : state) {
        ChampPalette = 0;
        if (!GestionRevaru::AppliquerChampPalette(true, 1)) state.SkipWithError("the day was not stepped");
        CommandeCourante = 78;
        GroupeMenu = 1;
        CarteCalculee = false;
        QString libelle = QStringLiteral("Natal");
        AS::DispatcherCommande(libelle);
        benchmark::DoNotOptimize(LongitudePoint[0][0]);
    }
    if (dessins != int(state.iterations())) state.SkipWithError("the wheel was not drawn once a step");
    Surfaces.fenetre[0] = nullptr;
}

void BM_PasAnimationDessine(benchmark::State& state)
{
    bench_roue::Preparer();
    SurfaceImage image(QSize(1000, 1000));
    Surfaces.fenetre[0] = &image;
    int dessins = 0;
    PeintreRoue = [&dessins](SurfaceDessin& s, const ParametresDessinCarte& p) {
        ++dessins;
        Dessin::DessinerCarte(s, p);
    };
    const auto figure = ServicesDispatch.DessinerFigure;
    ServicesDispatch.DessinerFigure = [](int16_t c) {
        if (c == 72 || c == 104) HOR::AnimerCarte();
    };
    PaletteOnglets = true;
    ModeAffichage = 0;
    GroupeMenu = 0;
    CommandeCourante = CommandeCarte = CommandePrecedente = CommandeFenetre = 104;
    AS::CalculerAfficherType();
    const int depart = HOR::PasDessines();
    for (auto _ : state) {
        CommandeCourante = 559;
        GroupeMenu = 0;
        AS::CalculerAfficherCourant();
        benchmark::DoNotOptimize(LongitudePoint[2][0]);
    }
    if (HOR::PasDessines() - depart != int(state.iterations())) state.SkipWithError("a step was not drawn");
    state.counters["roues"] = double(dessins);
    ServicesDispatch.DessinerFigure = figure;
    Surfaces.fenetre[0] = nullptr;
}

}  // namespace

BENCHMARK(BM_DisponibiliteBoutonsPalette)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisponibiliteBoutonsPaletteSansCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasDeTempsRedessine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasAnimationDessine)->Unit(benchmark::kMillisecond);
