// bench-libs: panels_forms panels windows shell drawing astro options platform core Qt6::Widgets
// The command panels offscreen: the function screen built from a 92-tile button file (the file
// read, the tiles made, placed and painted), and a chart bar's activation as the mouse comes over
// the chart (laid over the window, its grid, the availability and colours of its buttons, the
// mask, the repaint).
#include "core/Dossiers.h"
#include "panels/Couleurs.h"
#include "panels/Listes.h"
#include "panels/Panneau.h"
#include "panels/forms/FenetresPanneaux.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_panneaux";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

Metro::SourcesPanneau Sources()
{
    Metro::SourcesPanneau s;
    s.Disponible = [](int32_t c) { return c > 0; };
    s.Texte = [](int32_t n) { return n == 5051 ? QStringLiteral("Aide sur les boutons") : QString::number(n); };
    s.LegendeBarre = [](int32_t c) { return QStringLiteral("Button %1|The command %1").arg(c); };
    s.JeuOptionsNomme = [](int32_t) { return true; };
    return s;
}

void BM_EcranFonctions92Tuiles(benchmark::State& state)
{
    Application();
    QTemporaryDir dossier;
    DossierDocuments = dossier.path() + u'/';
    {
        // The 92 commands of the internal list, twelve to a column.
        Metro::FichierBoutons f(Metro::NomFichierBoutons(DossierDocuments, true, 0), Metro::Grille::Ecran());
        int k = 0;
        for (int16_t c : Metro::LireListeCouleurs(Metro::GetEcranFonctionsDefaut())) {
            const QString legende = c == 575 ? QStringLiteral("Aide sur les boutons") : QStringLiteral("Command number %1").arg(c);
            f.EcrirePlace({k / 12, k % 12}, Metro::BoutonMetro::Bouton(c, 0xFFFFFF, Metro::GetCouleurPalette(k % 9), legende));
            ++k;
        }
        f.Enregistrer();
    }
    for (auto _ : state) {
        Metro::FrmMetro1 ecran(nullptr, Sources());
        ecran.resize(1024, 720);
        ecran.ConstruirePanneau();
        QCoreApplication::processEvents();
        if (ecran.Modele().Tuiles().size() != 92) state.SkipWithError("the screen does not hold 92 tiles");
        benchmark::DoNotOptimize(ecran.CmdMetro.data());
    }
}
BENCHMARK(BM_EcranFonctions92Tuiles)->Unit(benchmark::kMillisecond);

void BM_ActivationBarre(benchmark::State& state)
{
    Application();
    QTemporaryDir dossier;
    DossierDocuments = dossier.path() + u'/';
    QWidget carte;
    carte.resize(900, 650);
    carte.show();
    Metro::FrmMetroCart barre(0, 78, Sources());
    barre.PlacerSur(&carte);
    barre.Construire();
    barre.show();
    QCoreApplication::processEvents();
    if (barre.Modele().Tuiles().empty()) state.SkipWithError("the bar has no button");
    for (auto _ : state) {
        barre.PlacerSur(&carte);
        barre.MajBoutons();
        barre.raise();
        barre.repaint();
        benchmark::DoNotOptimize(barre.mask().rectCount());
    }
}
BENCHMARK(BM_ActivationBarre)->Unit(benchmark::kMicrosecond);

}  // namespace
