// bench-libs: astro options core
// The positions of the Sun, the Moon, Mercury to Pluto and the lunar node of one slot, from the
// shipped ephemeris files (share/velmor11 beside the build's bin folder):
//   - 10,000 random dates of the files' span (each date moves every window: a file of charts);
//   - 10,000 consecutive days (a date search or an ephemeris table);
// and the opening of the ephemeris files (done once at start-up and whenever they are reopened).
// Budget: a chart's eleven bodies under 5 us at random dates and under 3 us on consecutive days;
// the other node and the three Black Moons shown as well add under 1 us a chart (under 4 us on
// consecutive days).
// The records of every body's windows (the planets', Chiron's and Ceres') are asked of memory at
// once at the start of a chart, so that their fetches from the mapped files overlap (at random
// dates most of them miss the cache); a date within two days of the last one asks nothing.
//
// Measured on 8 cores shared with other work (load average 15-23), the light test data, CPU time a
// chart (the least of 60 runs, this build and the one before alternated; three rounds), with the
// instructions a chart that callgrind counts in CalculerPositions beside them (independent of the
// load):
//   random dates         4.78-5.27 -> 4.48-4.60 us   (61.9k -> 54.9k instructions)
//   consecutive days     3.95-4.15 -> 3.54-3.58 us   (56.3k -> 45.5k)
//   with the Black Moons 5.72-5.93 -> 4.72-4.83 us   (78.3k -> 59.6k)
// Measured again at load 14-20 (the least of 30 runs, three rounds alternated), with the true
// node and its motion from one walk over the node's terms, the Moon's three-moment sums reading
// their terms prepared when compiling, and the window records read and checked without loops:
//   random dates         5.06-5.08 -> 4.51-4.74 us   (54.9k -> 51.8k instructions)
//   consecutive days     3.64-3.79 -> 3.43-3.59 us   (45.5k -> 43.7k)
//   with the Black Moons 4.85-5.10 -> 4.79-4.98 us   (59.6k -> 57.8k)
// (the old build's first round, disturbed, gave 7.33 and 5.43 us; the times move with the load,
// the instructions do not). Every value is the same as before to the 13 digits the reference
// files keep.
// The 3 us of consecutive days is still not met. Where a consecutive day's 43.7k instructions go:
// the Moon's osculating orbit for the true node's distance 9.3k (its three vectors from the lunar
// series, about 50 instructions a term; the elements themselves 0.3k), the windows moved (a dozen a
// day for the bodies of short steps) 5.0k, the true node with its motion 1.9k, the true apogee
// (the node's distance needs it) 2.1k with the node's multiples, Chiron and Ceres about 7k, the
// points' selection (FC::PointSelectionne, fourteen calls) 1.5k.
// Measured again on a machine of 15 cores at 2 GHz shared with other builds (load 11-20), the full
// data, the least of 24 runs (three rounds, this build and the one before alternated; two such
// measures), with: the Moon's turns over the centred difference of its osculating orbit, and the
// true node's spread factors, made once for the days around a date; the Sun of the day before and
// after read from the window held before, leaving the date's window in place; a window just loaded
// read without a second check; a planet's latitude and distance taking the longitude's choice of
// source when their tables span the same days; a window's spread told served by one test. Every
// value of the eleven bodies, Chiron and Ceres the same to the 13 digits of the reference files but
// the node's motion (one single's last bit at 2 dates of 1,000), the Black Moons' latitudes within
// 4e-8":
//   random dates         9.27-9.95 -> 9.25-9.39 us   (51.8k -> 51.5k instructions)
//   consecutive days     7.69-7.85 -> 6.67-6.95 us   (43.7k -> 39.0k)
//   with the Black Moons 10.1-10.2 -> 9.20-9.63 us   (57.8k -> 53.1k)
// This machine runs the same instructions about twice as slowly as the one of the figures above;
// scaled by the instructions, consecutive days come to about 3.1-3.2 us there: 3 us is still not
// met. Where a consecutive day's 39.0k instructions go now: the Moon's osculating orbit 7.6k (each
// term's rotation, one or two products, and its six sums), the windows moved 4.4k, the true node
// with its motion 3.1k (the multiples of its arguments 1.4k), the true apogee 1.4k, the Sun the day
// before and after (Chiron's and Ceres' motions) 2.3k, the points' selection 1.8k, the day's
// obliquity and nutation 1.0k.
// Measured again the same way (load 23-27, the least of 8 repetitions, three rounds alternated),
// with: the D M products of the osculating orbit made where they are stored from a list fixed when
// compiling, each argument's multiples made only over the range the terms hold, the true node's
// distance without the orbit's inclination; a window's move taking the table's last window from
// one place per header and its floor without the library's sequence, and not asking again whether
// the window covers the date; the Sun's neighbour read at once from a window covering it. Every
// value of the three reference files the same to their 13 digits:
//   random dates         18.0-19.6 -> 15.8-17.7 us   (51.5k -> 48.6k instructions)
//   consecutive days     12.1-13.9 -> 11.8-12.3 us   (39.0k -> 37.2k)
//   with the Black Moons 16.2-17.4 -> 15.3-17.3 us   (53.1k -> 50.8k)
// (a second measure at load 14-29 gave 12.6-14.6 -> 11.7-13.5 us on consecutive days; at these loads
// the build before ran 1.6-1.8 times slower than at 11-20, and the times overlap). Scaled
// by the instructions to the first machine, consecutive days come to about 2.96-3.05 us: the 3 us
// is at the edge, not met with a margin. Where a consecutive day's 37.2k go now: the osculating
// orbit 6.5k (sixty terms of about 27 instructions, nine sines and cosines of the library), the true
// node with its motion 2.9k and the multiples of its arguments 1.2k, the true apogee 1.4k, the
// windows moved 4.1k (fourteen a day, each read, checked and kept as the one held before), their
// coefficients and values 2.2k, the Sun the day before and after 1.9k, the choice of each planet's
// sources 1.5k, the points' selection 1.8k.
// Measured again the same way (load 17-31, the least of 8 repetitions, three rounds alternated),
// with: the points shown asked of the slot's selection made once a chart (its string, centre rule
// and houses' rule read once, not for each of the fourteen points); the day's obliquity and
// nutation worked out without the mean elements they do not use; the choice of a planet's sources
// and the hypothetical planets' test inlined. Every value of the three reference files the same to
// their 13 digits:
//   random dates         8.82-9.11 -> 8.60-8.73 us   (43.5k -> 42.5k instructions)
//   consecutive days     6.25-6.36 -> 6.09-6.14 us   (37.2k -> 36.1k)
//   with the Black Moons 8.64-8.84 -> 8.34-8.51 us   (50.8k -> 49.6k)
// (the random dates' figures of the round before, 51.5k -> 48.6k, were counted on other data; the
// build before gives 43.5k on these.) Scaled by the instructions to the first machine, consecutive
// days come to about 2.87-2.96 us: under 3 us, with a margin of a few per cent only. Where a
// consecutive day's 36.1k go now: the osculating orbit 6.5k, the true node with its motion 2.9k and
// the multiples of its arguments 1.2k, the true apogee 1.4k, the windows moved 4.1k and their values
// 2.2k, the Sun the day before and after 1.9k, the choice of each planet's sources 1.2k, the points'
// selection 1.1k (a call of about 80 instructions for each point), the day's obliquity and
// nutation 0.6k (six sines and cosines of the library), the rest of CalculerPositions itself 0.9k.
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

#include <random>
#include <vector>

namespace {

constexpr int kNombreDates = 10000;

// Sun to Pluto (0-9) and the node (12) shown, with the other node and the three Black Moons when
// `lunesNoires`; nothing else.
void Preparer(bool lunesNoires = false)
{
    OptInt.fill(0);
    QString selection(47, u'0');
    for (int p = 0; p <= 9; ++p) selection[p] = u'1';
    selection[12] = u'1';
    if (lunesNoires)
        for (int p : {13, 14, 15, 18}) selection[p] = u'1';
    OptStr[10] = selection;
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    CANEW::InstallerServicesMoment();
    SlotCourant = 0;
}

bool OuvrirFichiers()
{
    const bench_fichiers::FichiersOuverts& f = bench_fichiers::OuvrirFichiersLivres();
    return f.longitudes && f.latitudes;
}

// The span of the Moon's longitude table less a margin of a month at each end.
bool Etendue(benchmark::State& state, double& debut, double& fin, bool lunesNoires = false)
{
    Preparer(lunesNoires);
    if (!OuvrirFichiers()) {
        state.SkipWithError("ephemeris files not found in share/velmor11");
        return false;
    }
    EtatJeuEphemerides = 1;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][1];
    debut = e.Debut + 30;
    fin = e.Fin - 30;
    // One computation to see that the positions come from the files.
    double jour = (debut + fin) / 2;
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
    if (EtatPointSlot[0][9] != kEtatFichier || EtatPointSlot[0][1] != kEtatFichier) {
        state.SkipWithError("the positions did not come from the files");
        return false;
    }
    return true;
}

void Calculer(double jour)
{
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
}

void BM_DixMilleDatesAuHasard(benchmark::State& state)
{
    double debut = 0, fin = 0;
    if (!Etendue(state, debut, fin)) return;
    std::mt19937_64 alea(20260101);
    std::uniform_real_distribution<double> loi(debut, fin);
    std::vector<double> dates(kNombreDates);
    for (double& d : dates) d = loi(alea);
    for (auto _ : state) {
        for (double d : dates) Calculer(d);
        benchmark::DoNotOptimize(LongitudePoint[0][9]);
    }
    state.SetItemsProcessed(state.iterations() * kNombreDates);
}
BENCHMARK(BM_DixMilleDatesAuHasard)->Unit(benchmark::kMillisecond);

void BM_DixMilleJoursConsecutifs(benchmark::State& state)
{
    double debut = 0, fin = 0;
    if (!Etendue(state, debut, fin)) return;
    const double premier = std::max(debut, -3652.5);   // from 1990 when the files reach it
    for (auto _ : state) {
        for (int j = 0; j < kNombreDates; ++j) Calculer(premier + j + 0.3);
        benchmark::DoNotOptimize(LongitudePoint[0][1]);
    }
    state.SetItemsProcessed(state.iterations() * kNombreDates);
}
BENCHMARK(BM_DixMilleJoursConsecutifs)->Unit(benchmark::kMillisecond);

// The same days with both nodes and the three Black Moons shown as well (true node, corrected
// apogee): the Moon's osculating orbit serves the node's distance, the true apogee and the
// corrected one.
void BM_DixMilleJoursAvecLunesNoires(benchmark::State& state)
{
    double debut = 0, fin = 0;
    if (!Etendue(state, debut, fin, true)) return;
    OptInt[55] = 2;
    const double premier = std::max(debut, -3652.5);
    for (auto _ : state) {
        for (int j = 0; j < kNombreDates; ++j) Calculer(premier + j + 0.3);
        benchmark::DoNotOptimize(LongitudePoint[0][14]);
    }
    state.SetItemsProcessed(state.iterations() * kNombreDates);
}
BENCHMARK(BM_DixMilleJoursAvecLunesNoires)->Unit(benchmark::kMillisecond);

void BM_OuvrirLesFichiers(benchmark::State& state)
{
    Preparer();
    if (!OuvrirFichiers()) {
        state.SkipWithError("ephemeris files not found in share/velmor11");
        return;
    }
    for (auto _ : state) {
        // Closing (unmapping) is not part of the measure.
        state.PauseTiming();
        CANEW::FermerFichiersEphemerides(0, 5);
        state.ResumeTiming();
        benchmark::DoNotOptimize(CANEW::OuvrirFichiersEphemerides());
    }
}
BENCHMARK(BM_OuvrirLesFichiers)->Unit(benchmark::kMicrosecond);

}  // namespace
