// bench-libs: panels_forms panels windows shell drawing astro options platform core Qt6::Widgets
// The command panels offscreen: the function screen built from a 92-tile button file (the file
// read, the tiles made, placed and painted), and a chart bar's activation as the mouse comes over
// the chart (laid over the window, its grid, the availability and colours of its buttons, the
// mask, the repaint).
#include "ApplicationBanc.h"
#include "core/Dossiers.h"
#include "panels/Couleurs.h"
#include "panels/Listes.h"
#include "panels/Panneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "panels/forms/FrmPostMetro1.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/MemoMenu.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication& Application()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return banc_qt::Application<QApplication>();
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
            const QString legende =
                c == 575 ? QStringLiteral("Aide sur les boutons") : QStringLiteral("Command number %1").arg(c);
            f.EcrirePlace({k / 12, k % 12},
                          Metro::BoutonMetro::Bouton(c, 0xFFFFFF, Metro::GetCouleurPalette(k % 9), legende));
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

// The compact parameters dialog opened on a command, offscreen: its presentations, aspect kind,
// frames and row of buttons, then the form built and laid out (the chart window's saved state,
// a file copy, is left out: it is the same for every dialog of the program).
void BM_DialogueFonction(benchmark::State& state)
{
    Application();
    CommandeCarte = int16_t(state.range(0));
    TypeDessinCarte = 0;
    for (auto _ : state) {
        PostMetro::ModelePostMetro m;
        int16_t choix = ChoixPresentation;
        m.offres = PostMetro::ChoisirPresentations(CommandeCarte, TypeDessinCarte, choix);
        m.GenreAspect = PostMetro::GenreAspects(CommandeCarte, TypeDessinCarte);
        m.ChoixCommande(CommandeCarte, 0);
        const int16_t c = CommandeCarte;
        m.Boutons = PostMetro::ConstruireBoutons(c, m.offres, TypeDessinCarte,
                                                [c](int n) { return PostMetro::LegendeAspect(c, n, QString()); },
                                                m.Niveau3Utilise);
        FrmPostMetro1 d(m, QStringLiteral("Bench"));
        d.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(d.CmdMetro.data());
    }
}
BENCHMARK(BM_DialogueFonction)->Arg(78)->Arg(83)->Arg(86)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace

VELMOR_BANC_MAIN_QT()
