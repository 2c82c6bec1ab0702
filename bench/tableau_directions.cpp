// bench-libs: qor11_installation windows charts_forms shell drawing astro atlas charts options_forms options platform
// core_forms toolsprogram core Qt6::Widgets The batch table of directions over a list of 1,000 charts (to stay under 5
// s): every chart computed with its natal, solar-arc directed and event levels, two special midpoints followed through
// both columns, the table built and its tab-separated text made. The program is started as main() starts it, offscreen,
// in a home folder of its own.
#include "DemarrageBanc.h"
#include "app/InstallationProgramme.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "shell/SequenceDemarrage.h"
#include "windows/FrmPelwick.h"
#include "windows/TableauDirections.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_TableauDirectionsMilleCartes(benchmark::State& state)
{
    QTemporaryDir maison, temp;
    banc_qt::PreparerProgramme(maison, temp);
    FrmPelwick fenetre;
    if (!banc_qt::DemarrerFenetre(fenetre, state)) return;
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 3, QStringLiteral("Evenement,2026061512.00,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                          mauvaise);
    // 1,000 chart lines through the chart-line writer.
    QByteArray liste;
    for (int n = 0; n < 1000; ++n) {
        EnregLigneCarte e;
        SA::ViderEnregCarte(e);
        e.Nom = QStringLiteral("Essai%1").arg(n);
        e.DateHeure = QStringLiteral("%1%2%3%4.%5")
                          .arg(1920 + n % 80)
                          .arg(1 + n % 12, 2, 10, QLatin1Char('0'))
                          .arg(1 + (n * 7) % 28, 2, 10, QLatin1Char('0'))
                          .arg((n * 5) % 24, 2, 10, QLatin1Char('0'))
                          .arg((n * 13) % 60, 2, 10, QLatin1Char('0'));
        e.Longitude = QStringLiteral("002E2100");
        e.Latitude = QStringLiteral("48N5200");
        e.Pays = QStringLiteral("France");
        e.Ville = QStringLiteral("Paris");
        e.CodeDecalage = QStringLiteral("UT");
        liste += SA::RecomposerLigneCarte(e).toUtf8() + "\r\n";
    }
    const QString fichier = DossierTemp + QStringLiteral("Mille.gam");
    if (!GestFichiers::EcrireFichierSur(fichier, liste)) {
        state.SkipWithError("the list could not be written");
        return;
    }
    Korbel::ReglagesDirections r;
    r.fichierListe = fichier;
    r.miPoints = {{0, 4}, {2, 5}};
    for (auto _ : state) {
        const Korbel::ResultatDirections res = Korbel::Calculer(r);
        if (res.cartes != 1000) {
            state.SkipWithError("not every chart was computed");
            break;
        }
        benchmark::DoNotOptimize(Korbel::TexteTabule(res.lignes));
    }
    fenetre.close();
    Ressources::ChargerLangue(false);
}

}  // namespace

BENCHMARK(BM_TableauDirectionsMilleCartes)->Unit(benchmark::kMillisecond)->Iterations(3);

VELMOR_BANC_MAIN_QT()
