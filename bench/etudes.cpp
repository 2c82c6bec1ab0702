// The study engine: one natal study written as cards (the shown study with every section, and the
// complete study for printing), and the study chart itself; the year of daily study positions
// that a one-year dated forecast computes; the one-year forecast itself and a couple study.
// Targets: a natal study under 50 ms, a one-year forecast under 300 ms.
// bench-libs: texts techniques charts astro atlas options core
#include "texts/EtudeCouple.h"
#include "texts/EtudeDates.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"
#include "texts/EtudePlanetes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EtudeNataleMontree(benchmark::State& state)
{
    const QString ligne(21, u'1');
    QString l = ligne;
    l[1] = u'0';
    for (auto _ : state) {
        ZvNatal natal;
        ZvFiche fiche;
        natal.ZvGenererNatal(fiche, 20, 0.0, 48.85, 2.35, QStringLiteral("F"), l);
        benchmark::DoNotOptimize(fiche.GetFicheNb());
    }
}
BENCHMARK(BM_EtudeNataleMontree)->Unit(benchmark::kMillisecond);

void BM_EtudeNataleComplete(benchmark::State& state)
{
    for (auto _ : state) {
        ZvNatal natal;
        ZvFiche fiche;
        natal.ZvGenererNatal(fiche, 23, -3650.25, 45.75, 4.85, QStringLiteral("M"));
        benchmark::DoNotOptimize(fiche.GetFicheNb());
    }
}
BENCHMARK(BM_EtudeNataleComplete)->Unit(benchmark::kMillisecond);

void BM_CarteEtude(benchmark::State& state)
{
    for (auto _ : state) {
        ZvNatal natal;
        ZvPos pos;
        natal.ZVNatalCalcul(pos, 1234.5, 48.85, 2.35);
        benchmark::DoNotOptimize(pos.getMais(0));
    }
}
BENCHMARK(BM_CarteEtude)->Unit(benchmark::kMicrosecond);

void BM_AnneeDePositions(benchmark::State& state)
{
    for (auto _ : state) {
        ZvCalculPlanetes calcul;
        calcul.INIMAISPLA();
        double somme = 0;
        for (int j = 0; j < 365; ++j) {
            ZvPos pos;
            somme += calcul.Planetes(&pos, 9000.0 + j);
        }
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_AnneeDePositions)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_PrevisionUneAnnee(benchmark::State& state)
{
    for (auto _ : state) {
        ZVDates dates;
        dates.SetTypEtude(31);
        dates.SetSexe(QStringLiteral("F"));
        ZvFiche fiche;
        dates.ZVDatesTransits(fiche, 0, 0.0, 48.85, 2.35, 1, 1, 2024, 12);
        benchmark::DoNotOptimize(fiche.GetFicheNb());
    }
}
BENCHMARK(BM_PrevisionUneAnnee)->Unit(benchmark::kMillisecond);

void BM_EtudeCouple(benchmark::State& state)
{
    for (auto _ : state) {
        ZvCouple couple;
        ZvFiche fiche;
        couple.ZvGenererCouple(25, fiche, -3518.4, 45.75, 4.85, QStringLiteral("F"), -4077.25, 48.85, 2.35);
        benchmark::DoNotOptimize(fiche.GetFicheNb());
    }
}
BENCHMARK(BM_EtudeCouple)->Unit(benchmark::kMillisecond);

}  // namespace
