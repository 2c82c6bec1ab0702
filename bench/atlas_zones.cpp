// The zone file looked up for the town of an entry, as the automatic UT offset does at every
// change of the date, the time or the town: a town of a country with thousands of town sections
// (Russia) that has a section, one that has none, and the first look-up, which reads the file.
// bench-libs: atlas options core

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The build's data folder: share/velmor11/ beside the folder of the benchmark's executable.
void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    DossierProgramme = QString::fromStdString((exe.parent_path().parent_path() / "share" / "velmor11").string()) + u'/';
    Blowfish::InitCle(CleChiffre::TexteCle());
    servicesSaisie.AfficherMessageSaisie = [](const QString&, int32_t) {};
    JourSaisie = GestionDate::JourJ2000(0, 15.0f, 1.0f, 2000.0f);
}

void Chercher(benchmark::State& state, const QString& ville, double lat, double lon, bool relire)
{
    Preparer();
    LatitudeSaisie = lat;
    LongitudeSaisie = float(lon);
    for (auto _ : state) {
        if (relire) Ete::ViderListeZones();
        int32_t pays = 9162;
        float ete = 0;
        QString texte;
        Ete::ChercherZoneVille(pays, ville, ete, texte);
        benchmark::DoNotOptimize(ete);
    }
}

void BM_VilleAvecSection(benchmark::State& state) {
    Chercher(state, QStringLiteral("YEKATERINBURG"), 56.85, 60.61, false);
}
void BM_VilleSansSection(benchmark::State& state) { Chercher(state, QStringLiteral("MOSCOW"), 55.75, 37.62, false); }
void BM_PremiereRecherche(benchmark::State& state) { Chercher(state, QStringLiteral("MOSCOW"), 55.75, 37.62, true); }

}  // namespace

BENCHMARK(BM_VilleAvecSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VilleSansSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PremiereRecherche)->Unit(benchmark::kMillisecond);
