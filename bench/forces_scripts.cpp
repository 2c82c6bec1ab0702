// bench-libs: texts techniques charts astro options core ephemgen
// The strengths of one computed natal chart by the scripted methods (3, 4, 11, 12: the shipped
// scripts read and run by the script engine at each chart) and by the study engine's method 16
// (target: under 1 ms a method, so that the statistics may run them over whole chart files).
#include "EphemeridesGenerees.h"
#include "ThemeParis.h"
#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/EtudeForcesAspects.h"
#include "texts/LecteurScript.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr double kJour = 9200.3;   // 2025-03-09 19:12 UT

void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    DossierProgramme = bench_elements::EphemeridesAutour(kJour, 30)->path() + "/";
    for (int m : {3, 4, 11, 12}) {
        const QString nom = QStringLiteral("FORCES%1FR.dat").arg(m);
        if (!QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + nom, DossierProgramme + nom)) std::abort();
    }
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();
    OptInt.fill(0);
    OptInt[31] = 1;
    for (int k : {10, 11, 20}) OptStr[k] = QString(47, u'0').replace(0, 23, QString(23, u'2'));
    OptStr[27] = QStringLiteral("050403020103041006070809");
    OptStr[28] = QStringLiteral("000000000000000500000706");
    OptStr[29] = QStringLiteral("0102..06..0307....05..04");
    I8::ChoisirMaitrises(0);
    I8::ChoisirExaltations(0);
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    // The engines as the program installs them at start-up.
    FORCES::ServicesRequetesForces.ExecuterScriptForces = [](const QString& chemin) {
        SC2::VariablesScript.assign(1, 0.0f);
        SC::VariablesADimensionner = true;
        SC2::ReinitialiserEtat();
        GestionShowTextes::InitAbreviations(1);
        SC::LireScript(2, chemin);
    };
    FORCES::ServicesRequetesForces.ForcesAspects = &ZV::ForcesAspects;
    ServicesForcesScript.ForcePoint = [](int16_t slot, int16_t point) { return FORCES::Force(slot, point); };
    ServicesForcesScript.FixerForcePoint = [](int16_t slot, int16_t point, float valeur) {
        ForcesPlanetes[size_t(slot)][size_t(point)] = valeur;
    };
    bench_elements::CalculerThemeParis(kJour);
}

void BM_ForcesScriptees(benchmark::State& state)
{
    Preparer();
    OptInt[38] = int16_t(state.range(0));
    double total = 0;
    for (auto _ : state) {
        SlotCourant = 0;
        FORCES::CalculerForces();
        total += ForcesPlanetes[0][0];
        benchmark::DoNotOptimize(total);
    }
    state.counters["soleil"] = total / double(state.iterations());
}
BENCHMARK(BM_ForcesScriptees)->Arg(3)->Arg(4)->Arg(11)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
