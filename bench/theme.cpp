// bench-libs: astro options core ephemgen
// One natal chart end to end (sidereal time, houses, the 47 points from the ephemeris files, the
// configurable points, the angles' speeds), and the same with the prenatal syzygy and a few
// midpoints among the configurable points. The files are written once by the generator for a
// few weeks around the chart date.
#include "EphemeridesGenerees.h"
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double kJour = 9200.3;   // 2025-03-09 19:12 UT

QTemporaryDir* Fichiers()
{
    return bench_elements::EphemeridesAutour(kJour, 45);
}

void Preparer(bool complet)
{
    DossierProgramme = Fichiers()->path() + "/";
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    OptInt.fill(0);
    OptInt[31] = 1;
    for (int k : {10, 11, 20}) OptStr[k] = QString(47, complet ? u'1' : u'0').replace(0, 23, QString(23, u'1'));
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    CANEW::InstallerServicesMoment();
    ASTHEME::PreterTablePointsSupplementaires();
    for (int16_t n = 24; n <= 46; ++n) ASTHEME::ReinitialiserPointParDefaut(n);
    if (complet) {
        TablePointsSupplementaires[40 - 24].Type = -7;
        TablePointsSupplementaires[40 - 24].Code = 0;
        TablePointsSupplementaires[40 - 24].Code2 = 1;
        TablePointsSupplementaires[41 - 24].Type = -7;
        TablePointsSupplementaires[41 - 24].Code = 20;
        TablePointsSupplementaires[41 - 24].Code2 = 19;
    }
    CommandeCarte = CommandeCourante = CommandePrecedente = CommandeBaseFenetre = 78;
    JourJulienSlot[0] = kJour;
    LongitudeLieuSlot[0] = 2.35f;
    LatitudeLieuSlot[0] = 48.85f;
    SlotCourant = 0;
}

void BM_ThemeNatal(benchmark::State& state)
{
    Preparer(state.range(0) != 0);
    for (auto _ : state) {
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        benchmark::DoNotOptimize(LongitudePoint[0][1]);
    }
    CANEW::FermerFichiersEphemerides(0, 5);
}
BENCHMARK(BM_ThemeNatal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The natal chart through the whole chart command (levels, aspect list of the command).
void BM_LancerCalculNatal(benchmark::State& state)
{
    Preparer(true);
    CommandesNiveaux = {78, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 3, 3};
    for (auto _ : state) {
        SlotCourant = 0;
        ASTHEME::LancerCalcul();
        benchmark::DoNotOptimize(LongitudePoint[0][20]);
    }
    CANEW::FermerFichiersEphemerides(0, 5);
}
BENCHMARK(BM_LancerCalculNatal)->Unit(benchmark::kMicrosecond);

}  // namespace
