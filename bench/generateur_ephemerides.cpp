// bench-libs: ephemgen astro options core
// The ephemeris generator's evaluation of the theories: a year of the Moon every half day and of
// Mercury every half day (longitude, latitude, distance), by the recurrences along the grid that
// the generator uses, beside the direct evaluation of every term at every date.
#include "SerieGrille.h"
#include "Theories.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const EphemGen::Ephemeride& Theories()
{
    static const EphemGen::Ephemeride eph = [] {
        EphemGen::Ephemeride e;
        e.Charger(VELMOR_EPHEM_DONNEES, 1e-9);
        return e;
    }();
    return eph;
}

constexpr std::size_t kDates = 730;   // a year, every half day
constexpr double kDebut = -1826000;   // about -3000

}  // namespace

static void Generateur_LuneGrille(benchmark::State& state)
{
    const auto& elp = Theories().elp();
    const EphemGen::SerieGrille series[3] = {elp.Grille(0), elp.Grille(1), elp.Grille(2)};
    std::vector<double> v(kDates);
    for (auto _ : state)
        for (const auto& s : series) {
            s.Evaluer(kDebut / 36525.0, 0.5 / 36525.0, kDates, v.data());
            benchmark::DoNotOptimize(v.data());
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kDates));
}
BENCHMARK(Generateur_LuneGrille)->Unit(benchmark::kMillisecond);

static void Generateur_LuneDirecte(benchmark::State& state)
{
    const auto& elp = Theories().elp();
    for (auto _ : state)
        for (std::size_t i = 0; i < kDates; ++i)
            benchmark::DoNotOptimize(elp.Geocentrique(kDebut + 0.5 * static_cast<double>(i)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kDates));
}
BENCHMARK(Generateur_LuneDirecte)->Unit(benchmark::kMillisecond);

static void Generateur_MercureGrille(benchmark::State& state)
{
    const auto& vsop = Theories().vsop();
    const EphemGen::SerieGrille series[3] = {vsop.Grille(0, 0), vsop.Grille(0, 1), vsop.Grille(0, 2)};
    std::vector<double> v(kDates);
    for (auto _ : state)
        for (const auto& s : series) {
            s.Evaluer(kDebut / 365250.0, 0.5 / 365250.0, kDates, v.data());
            benchmark::DoNotOptimize(v.data());
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kDates));
}
BENCHMARK(Generateur_MercureGrille)->Unit(benchmark::kMillisecond);

static void Generateur_MercureDirecte(benchmark::State& state)
{
    const auto& vsop = Theories().vsop();
    for (auto _ : state)
        for (std::size_t i = 0; i < kDates; ++i)
            benchmark::DoNotOptimize(vsop.Heliocentrique(0, kDebut + 0.5 * static_cast<double>(i)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kDates));
}
BENCHMARK(Generateur_MercureDirecte)->Unit(benchmark::kMillisecond);
