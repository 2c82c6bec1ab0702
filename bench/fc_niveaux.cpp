// Display-level test of chart points, asked for every point of every ring, aspect pair, list
// line and search step.
// bench-libs: core

#include "core/EtatCarte.h"
#include "core/FC.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Times FC::PointSelectionne on points 0 to 46, once for command 78 and once for command 406 with
// CentreSlot[1] set. Preparer must run before each loop: it hands FC these two arrays by address
// and size, and the loops then depend on shared globals.
std::array<int16_t, 501> g_int{};
std::array<QString, 101> g_str{};

void Preparer()
{
    for (int n : {9, 10, 11, 20}) g_str[n] = QStringLiteral("22220222221100000002222000000000000000000000000");
    FC::InstallerTableauxOptions(g_int.data(), static_cast<int>(g_int.size()), g_str.data(),
                                 static_cast<int>(g_str.size()));
    CommandeCarte = 78;
}

void BM_PointSelectionneNatal(benchmark::State& etat)
{
    Preparer();
    for (auto _ : etat) {
        int n = 0;
        for (int16_t p = 0; p < 47; ++p) n += FC::PointSelectionne(false, 0, p, 1);
        benchmark::DoNotOptimize(n);
    }
    etat.SetItemsProcessed(etat.iterations() * 47);
}
BENCHMARK(BM_PointSelectionneNatal);

void BM_PointSelectionneSynastrieHeliocentrique(benchmark::State& etat)
{
    Preparer();
    CommandeCarte = 406;
    CentreSlot[1] = 1;
    for (auto _ : etat) {
        int n = 0;
        for (int16_t p = 0; p < 47; ++p) n += FC::PointSelectionne(true, 1, p, 2);
        benchmark::DoNotOptimize(n);
    }
    etat.SetItemsProcessed(etat.iterations() * 47);
    // Put back to 0 because the centre is global and Preparer does not reset it; CommandeCarte can
    // stay at 406, as Preparer sets 78 again.
    CentreSlot[1] = 0;
}
BENCHMARK(BM_PointSelectionneSynastrieHeliocentrique);

}  // namespace
