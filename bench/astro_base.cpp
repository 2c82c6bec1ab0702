// bench-libs: astro options core
// The routines every point of every chart and every step of a date search calls.
#include "astro/AutresCalAstronomie.h"
#include "astro/DeltaT.h"
#include "astro/LuneBas.h"
#include "astro/Nutation.h"
#include "astro/Precession.h"

#include <benchmark/benchmark.h>

// Times single astronomical routines, each in a loop that moves the day, year or longitude before
// the call. Successive calls therefore get different arguments, and a result kept from the
// previous call can't simply be returned again. The results go to DoNotOptimize so that the
// compiler keeps the work.
static void Nutation_NouveauJour(benchmark::State& state)
{
    double jour = 0.5;
    for (auto _ : state) {
        jour += 1.0;
        benchmark::DoNotOptimize(Nutation::GetNutationLongitude(jour));
    }
}
BENCHMARK(Nutation_NouveauJour);

static void DeltaT(benchmark::State& state)
{
    float annee = 1600;
    for (auto _ : state) {
        annee += 0.37f;
        // Keeps the year between 1600 and 2100; a sweep takes about 1350 calls.
        if (annee > 2100) annee = 1600;
        benchmark::DoNotOptimize(DELTAT::CalculerDeltaT(annee));
    }
}
BENCHMARK(DeltaT);

static void NoeudEtApogeeVrais(benchmark::State& state)
{
    double jour = 0;
    for (auto _ : state) {
        jour += 1.0;
        // The mean node is computed inside the call, so its cost is timed too, as is the mean
        // apogee's.
        benchmark::DoNotOptimize(LuneBas::CalculerNoeudVrai(jour, LuneBas::CalculerNoeudMoyen(jour)));
        benchmark::DoNotOptimize(LuneBas::CalculerApogeeVrai(jour, LuneBas::CalculerApogeeMoyen(jour)));
    }
}
BENCHMARK(NoeudEtApogeeVrais);

static void MatricePrecessionAvecBiais(benchmark::State& state)
{
    Matrice3 m;
    double jour = 0;
    for (auto _ : state) {
        jour += 1.0;
        Precession::AppliquerMatricePrecession(jour, m);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(MatricePrecessionAvecBiais);

static void EcliptiqueVersEquateur(benchmark::State& state)
{
    // In radians, about 23.4 degrees.
    ObliquiteSlot[0] = 0.409;
    double l = 0, d, a;
    for (auto _ : state) {
        l += 0.01;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.02, l, d, a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(EcliptiqueVersEquateur);
