// bench-libs: charts atlas options core
// The name search across a chart folder of 20 files of 5,000 charts each (every line of every
// file tested), and the birthday search of one period over the same folder. The files are made
// once in a private temporary folder. Budget: the search with accents folded (200) within 1.5
// times the plain one (0): the folding is a table look-up, and a name without accented letters is
// not copied.

#include "charts/ChoixListe.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/RechercheNoms.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kFichiers = 20;
constexpr int kCartes = 5000;

struct Dossier {
    QTemporaryDir dossier;
    Dossier()
    {
        DossierDocuments = dossier.path() + QStringLiteral("/Velmor11/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        DossierProgramme = dossier.path() + QStringLiteral("/programme/");
        QDir().mkpath(DossierCartes);
        QDir().mkpath(DossierProgramme);
        std::mt19937 alea(20);
        std::uniform_int_distribution<int> lettre('A', 'Z');
        std::uniform_int_distribution<int> jour(1, 28), mois(1, 12), annee(1900, 2020);
        for (int f = 0; f < kFichiers; ++f) {
            QStringList lignes;
            lignes.reserve(kCartes);
            for (int i = 0; i < kCartes; ++i) {
                QString nom;
                for (int k = 0; k < 9; ++k) nom += QChar(lettre(alea));
                lignes << QStringLiteral(
                              "%1*Pr\u00E9nom,%2%3%4,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,notes")
                              .arg(nom)
                              .arg(annee(alea))
                              .arg(mois(alea), 2, 10, QChar(u'0'))
                              .arg(jour(alea), 2, 10, QChar(u'0'));
            }
            GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Fichier%1.gam").arg(f),
                                           GestFichiers::LignesEnOctets(lignes));
        }
    }
};

Dossier& Donnees()
{
    static Dossier d;
    return d;
}

void NomDansLeDossier(benchmark::State& state)
{
    Donnees();
    CodeDemarrage = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const S0A::RechercheNom r =
            S0A::ChercherNom(false, 2, QStringLiteral("abc"), DossierCartes + QStringLiteral("Fichier0.gam"));
        benchmark::DoNotOptimize(r.trouvailles.size());
    }
    CodeDemarrage = 0;
    state.SetItemsProcessed(state.iterations() * kFichiers * kCartes);
}
// 0: plain capitals; 200: accents folded.
BENCHMARK(NomDansLeDossier)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void AnniversairesDuDossier(benchmark::State& state)
{
    Donnees();
    JourDat = 15;
    MoisDat = 3;
    const QStringList fichiers = S0A::FichiersDuDossier(DossierCartes);
    for (auto _ : state) {
        const QList<S0A::Trouvaille> t =
            S0A::ChercherDansFichiers(false, fichiers, S0A::TexteAnniversaire(3, 15, 30), false);
        benchmark::DoNotOptimize(t.size());
    }
    state.SetItemsProcessed(state.iterations() * kFichiers * kCartes);
}
BENCHMARK(AnniversairesDuDossier)->Unit(benchmark::kMillisecond);

}  // namespace
