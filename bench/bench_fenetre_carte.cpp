// bench-libs: windows shell drawing astro options platform core ephemgen Qt6::Widgets
// A chart window resized to 1000 x 800: the natal chart drawn again at the new size into the
// window's kept picture (preparation, wheel, titles, completion), offscreen.
#include "ApplicationBanc.h"
#include "PreparationRoue.h"

#include "core/forms/ZoneMdi.h"
#include "drawing/EtatDessin.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"

#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_RedessinFenetreRedimensionnee(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    banc_qt::Application<QApplication>();
    bench_roue::Preparer();
    QTemporaryDir temp;
    DossierTemp = DossierAppData = DossierLocal = temp.path() + u'/';
    GestionCarte::InstallerFenetresCarte();
    QMdiArea zone;
    zone.resize(1400, 1100);
    zone.show();
    ZoneMdiPrincipale = &zone;
    EtatFenetresCarte = QStringLiteral("----------");
    FenetreCarteCourante = 0;
    CommandeCourante = 78;
    GroupeMenu = 1;
    QString libelle = QStringLiteral("Natal");
    AS::DispatcherCommande(libelle);
    FrmCarte* f = GestionCarte::FenetresCarte[0];
    if (!f) {
        state.SkipWithError("no chart window was made");
        return;
    }
    QWidget* cadre = f->parentWidget();
    bool grand = false;
    for (auto _ : state) {
        // Between 1000 x 800 and a slightly smaller size, so that every step is a real resize.
        grand = !grand;
        cadre->resize(grand ? QSize(1000, 800) : QSize(990, 790));
        benchmark::DoNotOptimize(f->Pic[0]->Surface().Image().constBits());
    }
    if (f->Pic[0]->Surface().Image().isNull()) state.SkipWithError("the picture is empty");
    GestionCarte::FenetresCarte = {};
    delete cadre;
    ZoneMdiPrincipale = nullptr;
}

}  // namespace

BENCHMARK(BM_RedessinFenetreRedimensionnee)->Unit(benchmark::kMillisecond);

VELMOR_BANC_MAIN_QT()
