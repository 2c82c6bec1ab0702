// bench-libs: astro options core
// The aspect list of a natal chart (47 points, one slot) and of two charts (47 x 47 points).
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Times the aspect search on invented positions, with no chart computed first. The set-up fills
// the global options, orbs, longitudes and speeds, and each benchmark then chooses the command and
// the pair of slots before its loop. Every pass empties the aspect list before building it again,
// so results don't pile up.
void Preparer()
{
    OptInt.fill(0);
    OptInt2.fill(0);
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    for (int n : {10, 11, 12}) OptStr[n] = QString(47, u'2');
    OptInt2[70] = OptInt2[71] = OptInt2[72] = 100;
    const int16_t orbes[][2] = {{1, 80}, {7, 80}, {5, 60}, {4, 60}, {3, 40}, {2, 20}, {6, 20}, {18, 20}, {20, 20},
                                {10, 10}, {11, 10}, {13, 10}, {14, 10}, {21, 10}};
    // The first number of a pair counts from 17: {1, 80} puts 80 in OptInt2[18] and {21, 10} puts
    // 10 in OptInt2[38]. This has to come after the fill with zeros.
    for (const auto& o : orbes) OptInt2[17 + o[0]] = o[1];
    ModeAffichage = 1;
    for (int p = 0; p < kNombrePoints; ++p) {
        // Positions spread over the circle as a real chart is, not on a regular grid.
        LongitudePoint[0][p] = std::fmod(p * 137.508 + 11.3, 360.0) * FC::Degre;
        LongitudePoint[2][p] = std::fmod(p * 83.77 + 201.9, 360.0) * FC::Degre;
        // Speeds run from 0 to 0.06 here, so points 0, 7, 14 and so on stand still.
        VitessePoint[0][p] = static_cast<float>(0.01 * (p % 7));
        VitessePoint[2][p] = static_cast<float>(0.013 * (p % 5));
    }
}

void BM_AspectsCarteNatale(benchmark::State& state)
{
    Preparer();
    CommandeCarte = CommandeCourante = CommandePrecedente = 78;
    SlotsAspects[0] = SlotsAspects[1] = 0;
    for (auto _ : state) {
        ASP::EffacerListeAspects();
        int16_t mode = -21, choix = 0;
        ASP::CalculerAspectsThemes(mode, choix);
        benchmark::DoNotOptimize(NbAspects);
    }
}
BENCHMARK(BM_AspectsCarteNatale);

void BM_AspectsDeuxCartes(benchmark::State& state)
{
    Preparer();
    CommandeCarte = CommandeCourante = CommandePrecedente = 106;
    // Slots 2 and 0 are the two that Preparer fills.
    SlotsAspects[0] = 2;
    SlotsAspects[1] = 0;
    for (auto _ : state) {
        ASP::EffacerListeAspects();
        int16_t mode = -21, choix = 0;
        ASP::CalculerAspectsThemes(mode, choix);
        benchmark::DoNotOptimize(NbAspects);
    }
}
BENCHMARK(BM_AspectsDeuxCartes);

}  // namespace
