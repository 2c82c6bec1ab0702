// bench-libs: predictive shell charts astro options core
// The date search of transits to a natal chart over one year: Sun to Pluto (with and without the
// Moon) chasing the ten planets and the four angles of a fixed chart at the five major aspects,
// exact dates, with the stations and the sign ingresses; the shipped ephemeris files and station
// table. Counters: positions computed by the chase, longitudes computed to find stations, events.
//
// The least work a chase can do is one position per event found plus one per target passed to
// step towards it; the counters show how close it comes: the positions per event are printed.
#include "tests/predictive/EnvironnementRecherche.h"
#include "predictive/Recherche.h"
#include "shell/InstallationCommandes.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

bool Preparer(bool lune)
{
    static const bool pret = [] {
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const QString donnees =
            QDir::cleanPath(QString::fromStdString(exe.string()) + QStringLiteral("/../share/velmor11")) + u'/';
        QString erreur;
        InstallationCommandes::InstallerServicesClasses();
        return env_recherche::Preparer(donnees, 2, QStringLiteral("US"), erreur) &&
               env_recherche::ChargerNatal(
                   QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur);
    }();
    if (!pret) return false;
    OptStr[9] = QString(10, u'2') + QString(9, u'0') + QStringLiteral("2222") + QString(24, u'0');
    OptStr[12] = QStringLiteral("2") + (lune ? u'2' : u'0') + QString(8, u'2') + QString(37, u'0');
    OptStr[34] = QStringLiteral(" 01 07 05 04 03");
    OptStr[30] = QString(42, u'0');
    OptStr[30][10] = u'1';   // sign ingresses
    OptStr[30][15] = u'1';   // stations
    OptInt2[182] = 1;        // exact dates
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = 8766.0 - 0.5;   // 2024-01-01 0h UT
    return true;
}

void RechercheAnnee(benchmark::State& state, bool lune)
{
    if (!Preparer(lune)) {
        state.SkipWithError("the shipped data of share/velmor11 cannot be loaded");
        return;
    }
    DX::ResultatRecherche r;
    for (auto _ : state) {
        r = DX::RechercherDates(106, QString());
        benchmark::DoNotOptimize(r.enregistrements.data());
    }
    state.counters["positions"] = double(r.compteurs.positions);
    state.counters["affinages"] = double(r.compteurs.affinages);
    state.counters["evenements"] = double(r.enregistrements.size());
    state.counters["positions_par_evenement"] =
        r.enregistrements.empty() ? 0 : double(r.compteurs.positions) / double(r.enregistrements.size());
}

void TransitsSansLune(benchmark::State& state) { RechercheAnnee(state, false); }
void TransitsAvecLune(benchmark::State& state) { RechercheAnnee(state, true); }

}  // namespace

BENCHMARK(TransitsSansLune)->Unit(benchmark::kMillisecond);
BENCHMARK(TransitsAvecLune)->Unit(benchmark::kMillisecond);
