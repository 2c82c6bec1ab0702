// bench-libs: astro options core
// The positions of the whole astronomical star catalogue (StarAll.dat, about 9,100 stars) for one
// chart: every line read and its star placed, as the star table and the wheel marks do, in the
// tropical zodiac and with the rigorous precession (start code 991); and the whole star table
// written to the memory table. The catalogue is the one the build ships (share/velmor11 beside
// the benchmark's bin folder).
#include "astro/Etoiles.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

bool Preparer(Etoiles::FichierEtoiles& fichier)
{
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    DossierProgramme = Dossiers::DossierDonneesInstalle(QString::fromStdString(exe.string()));
    OptInt.fill(0);
    for (int c = 121; c <= 124; ++c) OptInt[c] = 1;
    OptInt[141] = 1;
    SlotCourant = 0;
    JourJulienSlot[0] = -3000.25;   // 1991-10-14 18h UT
    CANEW::PreparerDateTheme(JourJulienSlot[0]);
    const bool ok = Etoiles::OuvrirFichierEtoiles(false, fichier) == Etoiles::kFichierAstronomique;
    Etoiles::RestaurerAyanamsa();
    return ok && fichier.lignes.size() > 9000;
}

void PositionsCatalogue(benchmark::State& state, int32_t code)
{
    Etoiles::FichierEtoiles f;
    if (!Preparer(f)) {
        state.SkipWithError("StarAll.dat of the build not found");
        return;
    }
    CodeDemarrage = code;
    for (auto _ : state) {
        Etoiles::EtatLecture etat;
        double somme = 0;
        qsizetype i = 0;
        Etoiles::Etoile e;
        while (Etoiles::LireEtoileSuivante(f, i, etat, e)) {
            somme += Etoiles::CalculerPositionEtoile(4.0, etat.precession, e.ascension, e.declinaison).longitude;
        }
        benchmark::DoNotOptimize(somme);
    }
    CodeDemarrage = 0;
    Etoiles::RestaurerAyanamsa();
    state.SetItemsProcessed(state.iterations() * f.lignes.size());
}

void BM_PositionsCatalogue(benchmark::State& state) { PositionsCatalogue(state, 0); }
void BM_PositionsCatalogueRigoureuses(benchmark::State& state) { PositionsCatalogue(state, 991); }

void BM_TableEtoiles(benchmark::State& state)
{
    Etoiles::FichierEtoiles f;
    if (!Preparer(f)) {
        state.SkipWithError("StarAll.dat of the build not found");
        return;
    }
    for (auto _ : state) {
        GestionGrille::OuvrirTableau();
        GestionGrille::Memoire().lignes.clear();
        Etoiles::AfficherListeEtoiles(false);
        benchmark::DoNotOptimize(GestionGrille::Memoire().lignes.size());
    }
}

}  // namespace

BENCHMARK(BM_PositionsCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionsCatalogueRigoureuses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableEtoiles)->Unit(benchmark::kMillisecond);
