// bench-libs: charts atlas options core
// Chart files of 100,000 lines: reading every chart, sorting the file by name and writing it
// back (with its backup copy). The file is generated once in a private temporary folder.

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/OrdreCartes.h"
#include "core/Dossiers.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Times reading, sorting, rewriting and inserting on one generated chart file that the four
// benchmarks share on disk. LeFichier builds it on first use and keeps the unsorted lines in
// memory. Each benchmark leaves the file changed for the next, so those that need a given line
// order restore it first.
constexpr int kLignes = 100000;

struct Fichier {
    // Deletes the folder when destroyed, so it has to live as long as the benchmarks use chemin.
    QTemporaryDir dossier;
    QString chemin;
    QStringList lignes;
    Fichier()
    {
        DossierDocuments = dossier.path() + QStringLiteral("/Velmor11/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        QDir().mkpath(DossierCartes);
        // The fixed seed gives the same names and dates on each run of a build, which keeps
        // timings comparable.
        std::mt19937 alea(11);
        std::uniform_int_distribution<int> lettre('A', 'Z');
        // Days stop at 28 so that any month drawn gives a valid date.
        std::uniform_int_distribution<int> jour(1, 28), mois(1, 12), annee(1900, 2020), heure(0, 23), minute(0, 59);
        lignes.reserve(kLignes);
        for (int i = 0; i < kLignes; ++i) {
            QString nom;
            for (int k = 0; k < 8; ++k) nom += QChar(lettre(alea));
            // Zero padding keeps the date at a fixed width: 1965, 3, 15, 14 and 30 give
            // 1965031514.30.
            lignes << QStringLiteral(
                          "%1*Prenom,%2%3%4%5.%6,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,notes %7")
                          .arg(nom)
                          .arg(annee(alea))
                          .arg(mois(alea), 2, 10, QChar(u'0'))
                          .arg(jour(alea), 2, 10, QChar(u'0'))
                          .arg(heure(alea), 2, 10, QChar(u'0'))
                          .arg(minute(alea), 2, 10, QChar(u'0'))
                          .arg(i);
        }
        chemin = DossierCartes + QStringLiteral("bench.gam");
        GestFichiers::EcrireFichierSur(chemin, GestFichiers::LignesEnOctets(lignes));
    }
};

Fichier& LeFichier()
{
    // Built at the first call, which each benchmark makes before its loop, so generation is not
    // timed.
    static Fichier f;
    return f;
}

void BM_LireFichierCartes(benchmark::State& state)
{
    Fichier& f = LeFichier();
    for (auto _ : state) {
        GAM::LecteurCartes lecteur;
        lecteur.ouvrir(f.chemin);
        int64_t n = 0;
        while (lecteur.lireSuivante()) {
            EnregLigneCarte e;
            bool erreur = false;
            SA::DecouperLigneCarte(true, LigneCarteCourante, e, erreur);
            n += e.Nom.size();
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_LireFichierCartes)->Unit(benchmark::kMillisecond);

void BM_TrierFichierCartes(benchmark::State& state)
{
    Fichier& f = LeFichier();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this untimed rewrite, iterations after the first would sort a file already in
        // order.
        GestFichiers::EcrireFichierSur(f.chemin, GestFichiers::LignesEnOctets(f.lignes));
        state.ResumeTiming();
        SA::TrierFichierCartes(f.chemin);
    }
    state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_TrierFichierCartes)->Unit(benchmark::kMillisecond);

void BM_EcrireFichierCartes(benchmark::State& state)
{
    Fichier& f = LeFichier();
    for (auto _ : state) S0A::RemplacerAvecSauvegarde(f.chemin, f.lignes);
    state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_EcrireFichierCartes)->Unit(benchmark::kMillisecond);

// One chart inserted in name order into the file of 100,000 lines (read, insert, backup, write).
void BM_InsererLigneCarte(benchmark::State& state)
{
    Fichier& f = LeFichier();
    // The write benchmark uses the lines in generated order, so the file is sorted before
    // inserting by name.
    SA::TrierFichierCartes(f.chemin);
    // Eight Ms fall near the middle: about 48 % of random names come before it.
    const QString ligne = QStringLiteral("MMMMMMMM*Bench,1965031514.30,002E2100,48N5200,France,Paris,01E00,,,,,");
    RemplacementSilencieux = true;
    for (auto _ : state) S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("bench.gam"), ligne);
    RemplacementSilencieux = false;
}
BENCHMARK(BM_InsererLigneCarte)->Unit(benchmark::kMillisecond);

}  // namespace
