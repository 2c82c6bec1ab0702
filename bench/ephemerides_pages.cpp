// bench-libs: ephemeris predictive techniques charts astro options platform core
// The ephemerides on the shipped ephemeris files: (a) twelve monthly pages of 2024 with their
// aspectarian drawn on the recording surface (the year's transit search made once before, as the
// page run does), and the same with the search; (b) a table of houses of 360 rows in each of the
// fifteen systems; (c) a graphic ephemeris of one year of the Sun to Pluto with the Moon (a sample
// a day) on the recording surface.
#include "tests/predictive/EnvironnementRecherche.h"
#include "core/GestionDate.h"
#include "ephemeris/Aspectarian.h"
#include "ephemeris/EphemerideGraphique.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/TableMaisons.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

bool Preparer()
{
    static const bool pret = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "bench_ephemerides_pages";
        static char* argv[] = {nom, nullptr};
        static QGuiApplication application(argc, argv);
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const QString donnees =
            QDir::cleanPath(QString::fromStdString(exe.string()) + QStringLiteral("/../share/velmor11")) + u'/';
        QString erreur;
        if (!env_recherche::Preparer(donnees, 2, QStringLiteral("US"), erreur)) return false;
        GestionDate::InitNomsMois();
        return true;
    }();
    return pret;
}

void Pages(benchmark::State& state, bool recherche)
{
    if (!Preparer()) {
        state.SkipWithError("the shipped data of share/velmor11 cannot be loaded");
        return;
    }
    ChoixPageEph = 0;
    CalendrierEphemerides = 0;
    EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    for (auto _ : state) {
        if (recherche) EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647);
        for (int mois = 1; mois <= 12; ++mois) {
            surface.Vider();
            DemiPageEph = 0;
            EpGenEphUser::CalculerMoisDe(2024, mois);
            EpGenEphUser::DessinerPageMois(surface);
        }
        benchmark::DoNotOptimize(surface.Primitives().size());
    }
    state.counters["evenements"] = double(EpGenEphUser::EvenementsAspectarian.size());
}

void DouzePagesMensuelles(benchmark::State& state) { Pages(state, false); }
void DouzePagesMensuellesAvecRecherche(benchmark::State& state) { Pages(state, true); }

void TableMaisons360Lignes15Systemes(benchmark::State& state)
{
    const double obliquite = 23.4361 * 3.14159265358979323846 / 180;
    for (auto _ : state) {
        double somme = 0;
        for (int16_t systeme : EpGenTable::kSystemesTable)
            for (int mc = 0; mc < 360; ++mc) {
                const double ramc = EpGenTable::AscensionDroiteLongitude(mc * 3.14159265358979323846 / 180, obliquite);
                somme += EpGenTable::CalculerCuspidesTable(systeme, false, 48.85, ramc, obliquite).cuspides[1];
            }
        benchmark::DoNotOptimize(somme);
    }
}

void EphemerideGraphiqueAnneeAvecLune(benchmark::State& state)
{
    if (!Preparer()) {
        state.SkipWithError("the shipped data of share/velmor11 cannot be loaded");
        return;
    }
    GraphicEphemeris::ParametresGraphique p;
    p.debut = 8765.5;
    p.fin = p.debut + 366;
    p.points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    SurfaceEnregistreuse surface(QSize(1200, 800), 96);
    surface.Scale(0, 0, 1200, 800);
    size_t morceaux = 0;
    for (auto _ : state) {
        surface.Vider();
        const auto g = GraphicEphemeris::Dessiner(surface, p, GraphicEphemeris::PositionsSlot2(false));
        morceaux = 0;
        for (const auto& c : g.courbes) morceaux += c.morceaux.size();
        benchmark::DoNotOptimize(morceaux);
    }
    state.counters["morceaux"] = double(morceaux);
}

}  // namespace

BENCHMARK(DouzePagesMensuelles)->Unit(benchmark::kMillisecond);
BENCHMARK(DouzePagesMensuellesAvecRecherche)->Unit(benchmark::kMillisecond);
BENCHMARK(TableMaisons360Lignes15Systemes)->Unit(benchmark::kMillisecond);
BENCHMARK(EphemerideGraphiqueAnneeAvecLune)->Unit(benchmark::kMillisecond);
