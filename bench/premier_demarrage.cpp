// bench-libs: shell charts options core
// The user folders of a first start: the folders made and the shipped files a new user owns copied
// (options, sample chart files, scripts, symbol pictures, key words), into a fresh documents folder
// at each iteration, from the build tree's shipped data (French).
//
// Budget: 150 ms of wall time a first start on a loaded machine (measured: 110 ms wall, 10 ms CPU,
// 11 files, 0.02 MB; when the text modules of every language were copied too: 910 ms wall, 105 ms
// CPU, 113 files, 26 MB). The number of files and megabytes written are given as counters.
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/PremierDemarrage.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_PremierDemarrageDossiers(benchmark::State& state)
{
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    double fichiers = 0, octets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir racine;
        AS1632::InitDossiers(racine.path() + QStringLiteral("/Documents"), racine.path() + QStringLiteral("/data"),
                             racine.path() + QStringLiteral("/local"), racine.path() + QStringLiteral("/tmp"));
        DossierScripts = DossierDocuments + QStringLiteral("Velmor_Dat/");
        state.ResumeTiming();
        int16_t cartes = 0;
        VERSION::ReinitDossiers(true, cartes);
        state.PauseTiming();
        fichiers = octets = 0;
        for (QDirIterator it(DossierDocuments, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            it.next();
            ++fichiers;
            octets += double(it.fileInfo().size());
        }
        state.ResumeTiming();
    }
    state.counters["files"] = fichiers;
    state.counters["MB"] = octets / 1e6;
}

}  // namespace

BENCHMARK(BM_PremierDemarrageDossiers)->Unit(benchmark::kMillisecond);
