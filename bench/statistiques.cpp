// bench-libs: qor11_installation statistics windows shell astro charts options core Qt6::Widgets
// The distribution statistics over a file of 100,000 charts, with the program started offscreen
// for a new user as main() starts it:
//   - planets in signs (kind 0): each chart loaded, computed and counted, then the table;
//   - the conjunction matrix (kind 12) of the points shown with aspects.
//   - the selection of the Sun in Aries into Stat.gam.
// The charts are the 5th of every month at noon UT over the centuries the ephemeris files cover,
// in Paris, written with the program's own chart-line writer.
// The distributions are spread over copies of the program, one per core (their counts do not
// depend on the order of the charts); the selection runs on one core. Times are wall-clock; the
// CPU time is the program's own, the copies' CPU is the counter cpu_copies_s. Budgets: planets in
// signs under 2 s on 8 free cores (3 s on one core, VELMOR_BENCH_COPIES=1), the selection under
// 5 s, the conjunction matrix under 20 s on one core. On a machine loaded past its cores the copies save little: note
// the load with the figures. The chart file is read as a stream: the memory of a run does not grow with the number of
// charts (VELMOR_BENCH_CARTES=20000 and 100000 peak at the same resident size), each copy holding its own few
// megabytes.
//
// Measured on 8 cores shared with other work (load average 18-28; the other sessions' processes
// take most of the cores, so the copies get a fraction of them): planets in signs 4.3-7.7 s on
// one core (4.3-6.4 s CPU), 2.6-4.6 s spread over 8 copies (6.3-7.9 s CPU in all); the conjunction
// matrix 5.4 s spread; peak resident size 117-126 MB either way (114 MB for 20,000 charts).
// Measured again at load 17-23: planets in signs 4.2-5.3 s on one core (3.95-4.5 s CPU, 42-53 us a
// chart), 2.3-5.8 s spread over 8 copies (6.0-7.4 s CPU in the copies). Where one core's time goes
// (callgrind, 5,000 charts, one copy): about 200k instructions a chart besides the busy window, the
// script's run on the chart (reading the script's text and the chart's computation, 130k, of which
// the positions 80k); the busy window's repaint, every 20 ms at most, costs 8.9 million
// instructions each (its label's text drawn).
// Most of that script's share was the busy window drawn again at every chart: the script names its
// command in the label ("Commande : ...") at every chart, and the label's drawing (about 140k
// instructions) cost more than the chart; the window is now drawn again only when what it shows
// changes. With that, the nutation terms multiplying only their nonzero multiples (the sidereal
// time's equation of the equinoxes, three dates a chart for the angles' speeds) and the digits of a
// chart line's coordinates read at once, callgrind counts 187k instructions a chart (3,000 charts,
// one copy) against 340k before, of which the positions 72k, the sidereal times 22k, the chart
// line's reading 18k and the script's queries 23k. CPU time and wall clock of the old and the new
// build alternated (load 15-20): planets in signs on one core 3.6-4.7 s CPU (3.9-6.0 s wall) ->
// 2.0-2.3 s CPU (2.2-3.0 s wall); spread over 8 copies 5.5-7.0 s CPU in the copies (3.1-4.6 s wall)
// -> 3.3-4.4 s CPU (1.8-2.4 s wall), about 0.5 s of CPU a copy, so the 2 s on 8 free cores is met;
// at load 26 (the other sessions' builds) the walls stretch to 4-7 s while the CPU stays 2.6-3.2 s
// on one core and 4.1-4.4 s in the copies (before: 5.0 s and 6.7-8.4 s). The selection of the Sun
// in Aries (no busy window at each chart) goes from 151k to 137k instructions a chart (2,000
// charts), 1.9-2.3 s CPU either way at load 28.
#include "app/InstallationProgramme.h"
#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/GenerateurConditions.h"
#include "statistics/SelectionCartes.h"
#include "texts/RequetesScript.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>

namespace {

// VELMOR_BENCH_CARTES sets another number of charts (for profiling a shorter run);
// VELMOR_BENCH_COPIES the copies a distribution is spread over (1: one core);
// VELMOR_BENCH_REQUETES_RELUES reads every query of the scripts anew at each chart (the engine's
// queries read once switched off), to measure what reading them once saves.
const int kCartes =
    qEnvironmentVariableIsSet("VELMOR_BENCH_CARTES") ? qEnvironmentVariableIntValue("VELMOR_BENCH_CARTES") : 100000;

struct EtatBanc {
    QTemporaryDir racine;
    FrmPelwick* principale = nullptr;
    QString fichier;
    bool pret = false;
};

EtatBanc& Demarre()
{
    static EtatBanc p;
    if (p.pret || !p.racine.isValid()) return p;
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    // The program's windows and hooks live until the process ends: once the results are printed the
    // process ends without taking the application down under them (run before its destructor,
    // this handler was registered after it was built). The benchmark's folders go first: no
    // destructor runs after it.
    std::atexit([] {
        std::fflush(nullptr);
        p.racine.remove();
        std::_Exit(0);
    });
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, p.racine.path() + QStringLiteral("/config"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11-bench"));
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    if (!Ressources::ChargerLangue(true)) return p;
    const QString temp = p.racine.path() + QStringLiteral("/tmp/Velmor11");
    QDir().mkpath(temp);
    AS1632::InitDossiers(p.racine.path() + QStringLiteral("/Documents"), p.racine.path() + QStringLiteral("/data"),
                         p.racine.path() + QStringLiteral("/local/Velmor11"), temp);
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    static Messages::Enregistreur messages;
    Programme::InstallerServicesFenetres();
    // The main window lives as long as the process (it must not outlive the application).
    p.principale = new FrmPelwick;
    FenetreDemarrage services = p.principale->ServicesDemarrage();
    if (!Demarrage::Demarrer(services)) return p;
    SC2::RequetesLues = !qEnvironmentVariableIsSet("VELMOR_BENCH_REQUETES_RELUES");
    // The chart file.
    p.fichier = DossierCartes + QStringLiteral("Cent-mille.gam");
    QFile f(p.fichier);
    if (!f.open(QIODevice::WriteOnly)) return p;
    QByteArray contenu;
    for (int n = 0; n < kCartes; ++n) {
        EnregLigneCarte e;
        SA::ViderEnregCarte(e);
        e.Nom = QStringLiteral("Essai%1").arg(n);
        e.DateHeure = QStringLiteral("%1%2%3%4.%5")
                          .arg(1700 + (n / 12) % 500, 4, 10, QLatin1Char('0'))
                          .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                          .arg(5, 2, 10, QLatin1Char('0'))
                          .arg(12, 2, 10, QLatin1Char('0'))
                          .arg(n % 60, 2, 10, QLatin1Char('0'));
        e.Longitude = QStringLiteral("002E2100");
        e.Latitude = QStringLiteral("48N5200");
        e.Pays = QStringLiteral("France");
        e.Ville = QStringLiteral("Paris");
        e.CodeDecalage = QStringLiteral("UT");
        contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
    }
    f.write(contenu);
    p.pret = true;
    return p;
}

void Repartition(benchmark::State& state, int16_t genre)
{
    EtatBanc& p = Demarre();
    if (!p.pret) {
        state.SkipWithError("the program did not start");
        return;
    }
    CommandeCourante = 36;
    if (qEnvironmentVariableIsSet("VELMOR_BENCH_COPIES"))
        GENSTT::ProcessusRepartition = int16_t(qEnvironmentVariableIntValue("VELMOR_BENCH_COPIES"));
    int32_t n = 0;
    rusage avant{};
    getrusage(RUSAGE_CHILDREN, &avant);
    for (auto _ : state) {
        n = GENSTT::RepartirFichiers({p.fichier}, genre);
        benchmark::DoNotOptimize(n);
    }
    rusage apres{};
    getrusage(RUSAGE_CHILDREN, &apres);
    const auto secondes = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    state.counters["cpu_copies_s"] = secondes(apres.ru_utime) + secondes(apres.ru_stime) - secondes(avant.ru_utime)
                                     - secondes(avant.ru_stime);
    if (n != kCartes) state.SkipWithError("not every chart was counted");
    state.counters["charts"] = n;
    // Seconds per chart, shown in microseconds.
    state.counters["us_per_chart"] = benchmark::Counter(double(n) * double(state.iterations()) / 1e6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlanetesEnSignes100000(benchmark::State& state) { Repartition(state, 0); }

// The selection of the Sun in Aries (one condition) into Stat.gam.
void BM_SelectionSoleilBelier100000(benchmark::State& state)
{
    EtatBanc& p = Demarre();
    if (!p.pret) {
        state.SkipWithError("the program did not start");
        return;
    }
    OptInt2[278] = 3;
    CommandeCourante = 245;
    GENSTT::ChoixConditionEditeur c;
    c.points1 = {0, 0, QStringLiteral("Soleil")};
    c.signesS = {0, 0, QStringLiteral("Belier")};
    GENSTT::AppliquerCondition(c, false);
    GENSTT::ResultatSelection r;
    for (auto _ : state) {
        r = GENSTT::SelectionnerFichiers({p.fichier}, 3);
        benchmark::DoNotOptimize(r.selectionnes);
    }
    // One chart in twelve is an April chart, whose Sun stands in Aries.
    if (r.examines != kCartes || r.selectionnes != kCartes / 12 + (kCartes % 12 > 3 ? 1 : 0))
        state.SkipWithError("the selection did not find the April charts");
    state.counters["charts"] = r.examines;
    state.counters["selected"] = r.selectionnes;
}
void BM_ConjonctionsMatrice100000(benchmark::State& state) { Repartition(state, 12); }

}  // namespace

BENCHMARK(BM_PlanetesEnSignes100000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SelectionSoleilBelier100000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ConjonctionsMatrice100000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
