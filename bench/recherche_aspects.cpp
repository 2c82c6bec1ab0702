// bench-libs: techniques astro options core ephemgen
// The search of dates by numbers of aspects over one month: 744 hourly charts computed and their
// aspects counted (target: under 1 s), with the file of the periods written.
#include "EphemeridesGenerees.h"
#include "ThemeParis.h"
#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "techniques/RechercheAspects.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double kJour = 9200.0;   // 2025-03-09 12:00 UT

void Preparer()
{
    static bool fait = false;
    static QTemporaryDir temp;
    if (fait) return;
    fait = true;
    DossierProgramme = bench_elements::EphemeridesAutour(kJour + 15, 30)->path() + "/";
    DossierTemp = temp.path() + "/";
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    // The factory options: their orbs, points and aspect lists.
    if (!OPNEW::LireEcrireFichierOptions(0, QStringLiteral(VELMOR_DATA_DIR "Options.Bak"), false)) std::abort();
    bench_elements::CalculerThemeParis(kJour);
    // At least two trines and no opposition.
    OptStr[40] = QString(100, u' ');
    OptStr[40].replace(10, 2, QStringLiteral(" 2"));
    OptStr[40].replace(14, 2, QStringLiteral("-1"));
}

void BM_RechercheAspectsMois(benchmark::State& state)
{
    Preparer();
    for (auto _ : state) {
        JourJulienSlot[0] = kJour;
        JourJulienSlot[1] = kJour + 31 - 1.0 / 24;   // 744 hours
        CommandeCourante = 433;   // a date search: its chart computation fills the aspect list
        if (!AspFigure::RechercherDatesAspects()) std::abort();
    }
    // The lines of the file: the heading, the conditions, an empty line, the periods and the last.
    QFile f(AspFigure::CheminResultat());
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    state.counters["lignes"] = double(f.readAll().count('\n'));
}
BENCHMARK(BM_RechercheAspectsMois)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
