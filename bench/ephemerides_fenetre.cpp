// bench-libs: qor11_installation windows ephemeris_forms ephemeris charts_forms shell drawing astro atlas charts
// options_forms options platform core_forms toolsprogram core Qt6::Widgets Special > Ephemerides as the user meets it:
// the program started as main() starts it (offscreen, in a home folder of its own), the command sent as the menu sends
// it, the year 2024 and the monthly page with its aspectarian chosen, then OK ("Screen"): the time until the viewer
// shows January, each iteration on a year whose aspects were not searched yet. Budget: the first page within 0.5 s of
// OK (every other window opens within 0.4 s); the other months are made while the user reads, or when asked.
#include "DemarrageBanc.h"
#include "app/InstallationProgramme.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/SequenceDemarrage.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_PremierePageEphemerides(benchmark::State& state)
{
    QTemporaryDir maison, temp;
    banc_qt::PreparerProgramme(maison, temp);
    {
        FrmPelwick fenetre;
        if (!banc_qt::DemarrerFenetre(fenetre, state)) return;
        int annee = 2024;
        for (auto _ : state) {
            state.PauseTiming();
            CommandeCourante = 549;
            GroupeMenu = 0;
            QString libelle;
            AS::DispatcherCommande(libelle);
            QApplication::processEvents();
            EpGenererEph* d = EpGenererEph::Instance();
            if (!d) {
                state.SkipWithError("the ephemerides dialog did not open");
                break;
            }
            d->TxtAnnee[0]->setText(QString::number(annee));
            d->ChxLaOuDe[size_t(state.range(0))]->click();
            state.ResumeTiming();
            d->CmdOk[1]->click();
            QApplication::processEvents();   // the viewer laid out and painted
            EpPageEph* v = d->Visionneuse();
            if (!v || v->Image().isNull() || v->Mois() != 1 || v->Annee() != annee) {
                state.SkipWithError("the viewer does not show January");
                break;
            }
            state.PauseTiming();
            d->close();
            QApplication::processEvents();
            ++annee;   // a year whose aspects were not searched yet
            state.ResumeTiming();
        }
        fenetre.close();
    }
    Ressources::ChargerLangue(false);
}

}  // namespace

// 0: the monthly page with its aspectarian; 1: the table of the month (the dialog's default).
BENCHMARK(BM_PremierePageEphemerides)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

VELMOR_BANC_MAIN_QT()
