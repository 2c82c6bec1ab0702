// bench-libs: techniques astro options core ephemgen
// The strengths of one computed natal chart by each method built here (target: under 1 ms a
// method, method 0 under 0.1 ms, method 18 under 20 ms (it computes the chart again twice, in its
// own options and back in the user's), so that the statistics may run them over whole chart files; the
// weights file of method 0 is parsed once, not at each chart).
#include "EphemeridesGenerees.h"
#include "ThemeParis.h"
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double kJour = 9200.3;   // 2025-03-09 19:12 UT

void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    DossierProgramme = bench_elements::EphemeridesAutour(kJour, 30)->path() + "/";
    // Method 13 reads the rulers of the degrees.
    if (!QFile::copy(QStringLiteral(VELMOR_DATA_DIR "MaitDeg.dat"), DossierProgramme + "MaitDeg.dat")) std::abort();
    // Method 18 reads star catalogue 2 (C1), a short list of chosen stars that the list takes
    // whole (at most 385 entries): the 385 brightest stars of the shipped catalogue stand in for
    // it, each in the first star category so that every one is listed and weighed.
    {
        QFile source(QStringLiteral(VELMOR_DATA_DIR "StarAll.dat")), cible(DossierProgramme + "StarQuenfor.dat");
        if (!source.open(QIODevice::ReadOnly) || !cible.open(QIODevice::WriteOnly)) std::abort();
        int etoiles = 0;
        for (const QByteArray& ligne : source.readAll().split('\n')) {
            QList<QByteArray> champs = ligne.split(',');
            if (champs.size() >= 10) {
                if (++etoiles > 385) break;
                champs[1] = "0";
            }
            cible.write(champs.join(',') + '\n');
        }
    }
    DossierTemp = DossierProgramme;
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    OptInt.fill(0);
    OptInt[31] = 1;
    for (int k : {10, 11, 20}) OptStr[k] = QString(47, u'0').replace(0, 23, QString(23, u'2'));
    I8::ChoisirMaitrises(0);
    I8::ChoisirExaltations(0);
    bench_elements::CalculerThemeParis(kJour);
}

void BM_Forces(benchmark::State& state)
{
    Preparer();
    const int16_t methode = int16_t(state.range(0));
    OptInt[38] = methode;
    double total = 0;
    for (auto _ : state) {
        SlotCourant = 0;
        FORCES::CalculerForces();
        total += ForcesPlanetes[0][0];
        benchmark::DoNotOptimize(total);
    }
    state.counters["soleil"] = total / double(state.iterations());
}
BENCHMARK(BM_Forces)->Arg(0)->Arg(2)->Arg(5)->Arg(13)->Arg(17)->Arg(21)->Arg(23)->Arg(18)->Unit(
    benchmark::kMicrosecond);

}  // namespace
