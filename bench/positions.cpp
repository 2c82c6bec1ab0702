// bench-libs: astro options core
// The positions of the 47 chart points of one slot, once and over 1,000 consecutive days (the
// load of a date search): from the shipped ephemeris files (share/velmor11 beside the build's
// bin folder), and from the series alone with the files closed. Element tables start with the
// textbook mean elements of the Sun, Mars, Jupiter and Saturn, replaced by those of Pldat.dat
// when the shipped files are found.
#include "ElementsSoleil.h"
#include "FichiersLivres.h"
#include "astro/Analytique.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"

#include <benchmark/benchmark.h>

namespace {

using bench_elements::Element;
using bench_elements::kDeg;


void Preparer()
{
    OptInt.fill(0);
    OptStr[10] = QString(47, u'1');
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    bench_elements::ElementsSoleil();
    const double planetes[][9] = {
        {4, 355.433, 19141.6964471, 336.060234, 1.8410449, 49.558093, 0.7720959, 1.523679342, 0.09340065},
        {5, 34.351519, 3036.3027748, 14.331207, 1.6126352, 100.464407, 1.0209774, 5.202603209, 0.04849793},
        {6, 50.077444, 1223.5110686, 93.057237, 1.9637613, 113.665503, 0.877088, 9.554909192, 0.05554814},
    };
    for (const auto& p : planetes) {
        const int b = static_cast<int>(p[0]);
        Element(3 * b, p[1], p[2]);
        Element(3 * b + 1, p[1] - p[3], p[2] - p[4]);
        Element(3 * b + 2, p[1] - p[5], p[2] - p[6]);
        ElementsOsculateurs.DemiGrandAxe[b] = p[7];
        ElementsOsculateurs.Excentricite[b] = p[8];
    }
    // The other planets borrow Saturn's orbit: the cost, not the value, is measured.
    for (int b : {2, 3, 7, 8, 9}) {
        for (int k = 0; k < 3; ++k) {
            ValeursElementsMoyens[3 * b + k] = ValeursElementsMoyens[18 + k];
            TauxElementsMoyens[3 * b + k] = TauxElementsMoyens[18 + k];
        }
        ElementsOsculateurs.DemiGrandAxe[b] = 9.55;
        ElementsOsculateurs.Excentricite[b] = 0.055;
    }
    CANEW::InstallerServicesMoment();
    SlotCourant = 0;
}

// The shipped files, opened once; false when the build has none.
bool OuvrirFichiers()
{
    const bench_fichiers::FichiersOuverts& f = bench_fichiers::OuvrirFichiersLivres();
    return f.longitudes;
}

// The files or the series alone for the next computations.
bool ChoisirSource(benchmark::State& state, bool fichiers)
{
    Preparer();
    if (!OuvrirFichiers()) {
        state.SkipWithError("ephemeris files not found in share/velmor11");
        return false;
    }
    if (fichiers) {
        EtatJeuEphemerides = 0;   // reopened by the first computation
    } else {
        CANEW::FermerFichiersEphemerides(0, 5);
        EtatJeuEphemerides = 2;
    }
    // One computation to see that the source asked for is the one measured.
    double jour = -2636.5;
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
    if ((EtatPointSlot[0][5] == kEtatFichier) != fichiers) {
        state.SkipWithError("the positions did not come from the source asked for");
        return false;
    }
    return true;
}

void BM_TousLesPointsDUnSlot(benchmark::State& state)
{
    if (!ChoisirSource(state, state.range(0) != 0)) return;
    double jour = -2636.5;
    for (auto _ : state) {
        int16_t point = -1, mode = 0;
        JourCalculSoleil = -2451545.0;
        CANEW::CalculerPositions(jour, point, mode);
        benchmark::DoNotOptimize(LongitudePoint[0][9]);
    }
}
BENCHMARK(BM_TousLesPointsDUnSlot)->ArgName("fichiers")->Arg(1)->Arg(0);

void BM_MilleJoursConsecutifs(benchmark::State& state)
{
    if (!ChoisirSource(state, state.range(0) != 0)) return;
    for (auto _ : state) {
        for (int j = 0; j < 1000; ++j) {
            double jour = -2636.5 + j;
            int16_t point = -1, mode = 0;
            CANEW::CalculerPositions(jour, point, mode);
        }
        benchmark::DoNotOptimize(LongitudePoint[0][1]);
    }
}
BENCHMARK(BM_MilleJoursConsecutifs)->ArgName("fichiers")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
