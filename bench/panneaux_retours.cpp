// bench-libs: panels_forms panels windows shell drawing astro options platform core ephemgen Qt6::Widgets
// The returns of the compact parameters dialog on the example chart: twelve solar returns (83) or
// lunar returns (86) listed around the second chart's date, as the dialog's opening lists them,
// and one "next return" step from the proposed one; the whole opening of the dialog (the chart
// window's state saved, the frames, the twelve charts of 83 and 86 listed, the form built, laid
// out and shown offscreen).
#include "ApplicationBanc.h"
#include "PreparationRoue.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "shell/ListeRetours.h"
#include "shell/PostMenu.h"
#include "panels/PostMetro.h"
#include "panels/forms/FrmPostMetro1.h"

#include <QApplication>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication& Application();

void Preparer(int16_t commande)
{
    Application();   // the widgets' application, before the wheel's preparation makes one of its own
    bench_roue::Preparer();
    static QTemporaryDir temp;
    DossierTemp = temp.path() + u'/';
    CommandeCarte = CommandeCourante = commande;
    JourJulienSlot[1] = JourJulienSlot[0] + 30 * 365.25;
}

void BM_ListeRetours(benchmark::State& state)
{
    Preparer(int16_t(state.range(0)));
    const double depart = JourJulienSlot[1];
    for (auto _ : state) {
        JourJulienSlot[1] = depart;
        const int choisi = Retours::ListerRetours(12, false, Retours::FormeLibelle::Compact);
        if (choisi < 0) state.SkipWithError("no return listed");
        benchmark::DoNotOptimize(DateProposeeDialogue);
    }
}
BENCHMARK(BM_ListeRetours)->Arg(83)->Arg(86)->Unit(benchmark::kMillisecond);

void BM_RetourSuivant(benchmark::State& state)
{
    Preparer(83);
    if (Retours::ListerRetours(12, false, Retours::FormeLibelle::Compact) < 0) {
        state.SkipWithError("no return listed");
        return;
    }
    const double date = DateProposeeDialogue;
    const float numero = NumeroProposeDialogue;
    for (auto _ : state) {
        DateProposeeDialogue = date;
        NumeroProposeDialogue = numero;
        Retours::AvancerRetourPropose(1, Retours::FormeLibelle::Compact);
        benchmark::DoNotOptimize(DateProposeeDialogue);
    }
    // One year on, within a day.
    if (std::abs(DateProposeeDialogue - date - 365.2422) > 1) state.SkipWithError("the next return is not a year on");
}
BENCHMARK(BM_RetourSuivant)->Unit(benchmark::kMillisecond);

QApplication& Application()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return banc_qt::Application<QApplication>();
}

void BM_OuvertureDialogue(benchmark::State& state)
{
    Application();
    Preparer(int16_t(state.range(0)));
    const double depart = JourJulienSlot[1];
    for (auto _ : state) {
        JourJulienSlot[1] = depart;
        PostMetro::ModelePostMetro m;
        m.Ouvrir();
        FrmPostMetro1 d(m, QStringLiteral("Bench"));
        d.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(d.CmdMetro.data());
        state.PauseTiming();
        d.reject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OuvertureDialogue)->Arg(78)->Arg(83)->Arg(86)->Unit(benchmark::kMillisecond);

}  // namespace

VELMOR_BANC_MAIN_QT()
