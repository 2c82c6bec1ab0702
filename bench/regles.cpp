// bench-libs: techniques astro options core
// The rules library is asked per point by the drawing, the date searches and the statistics: a
// sign, a house, a domicile ruler or a whole dignity list must each cost well under a
// microsecond once the scheme tables are decoded.

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kDeg = FC::Pi / 180.0;

void Preparer()
{
    I8::ChoisirMaitrises(0);
    I8::ChoisirExaltations(0);
    I8::ChoisirTriplicites(3);
    I8::ChoisirDecans(1);
    OptInt[112] = 1;
    for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = FC::NormaliserDeuxPi((17.0 + 31.0 * i) * kDeg);
    LongitudeTropicalePoint[0][0] = 300.0 * kDeg;
    PositionMondainePoint[0][0] = float(270.0 * kDeg);
    PositionMondainePoint[0][1] = float(45.0 * kDeg);
}

void SigneDeLongitude(benchmark::State& etat)
{
    Preparer();
    double l = 0.1;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(I8::SigneDeLongitude(l));
        l += 0.37;
    }
}
BENCHMARK(SigneDeLongitude);

void MaisonDeLongitude(benchmark::State& etat)
{
    Preparer();
    double l = 0.1;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(I8::MaisonDeLongitude(0, true, 0.0f, l));
        l = FC::NormaliserDeuxPi(l + 0.37);
    }
}
BENCHMARK(MaisonDeLongitude);

void MaitreDuSigne(benchmark::State& etat)
{
    Preparer();
    int16_t s = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(I8::MaitreDuSigne(s));
        s = int16_t((s + 5) % 12);
    }
}
BENCHMARK(MaitreDuSigne);

void CalculerDignites(benchmark::State& etat)
{
    Preparer();
    double l = 0.1;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(I8::CalculerDignites(1, l));
        l = FC::NormaliserDeuxPi(l + 0.37);
    }
}
BENCHMARK(CalculerDignites);

}  // namespace
