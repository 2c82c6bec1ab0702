// bench-libs: predictive charts astro options core
// The transit engine on the shipped ephemeris files: (a) the aspectarian of one year of the
// transits Sun to Pluto among themselves (113: the five major aspects, exact dates, the Moon
// setting the step to half a day); (b) the transits Sun to Pluto to the natal Sun to Pluto over
// one year (186, same aspects); (c) the same for one month with the Ascendant among the moving
// points (step 0.01 day). Counters: steps sampled, points computed, candidates refined, events,
// points computed per event, and those of the refinement alone per event (the ring costs one
// point per moving point and step whatever is found).
#include "tests/predictive/EnvironnementRecherche.h"
#include "predictive/TransitsProgramme.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

bool Preparer()
{
    static const bool pret = [] {
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const QString donnees =
            QDir::cleanPath(QString::fromStdString(exe.string()) + QStringLiteral("/../share/velmor11")) + u'/';
        QString erreur;
        return env_recherche::Preparer(donnees, 2, QStringLiteral("US"), erreur) &&
               env_recherche::ChargerNatal(
                   QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur);
    }();
    if (!pret) return false;
    JourJulienSlot[2] = 8765.5;
    LongitudeLieuSlot[2] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[0];
    SlotCourant = 2;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    return true;
}

DX::ParametresTransits Parametres(bool natal, bool ascendant, double duree)
{
    DX::ParametresTransits p;
    p.commande = natal ? 186 : 113;
    p.debut = 8765.5;   // 2024-01-01 0h UT
    p.fin = p.debut + duree;
    p.mobiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (ascendant) p.mobiles.push_back(20);
    p.aspects = {1, 7, 5, 4, 3};
    if (natal)
        for (int16_t c = 0; c <= 9; ++c) {
            DX::PointFixe f;
            f.code = c;
            f.c = {LongitudePoint[0][size_t(c)] / 0.017453292519943306, 0, 0, 0, 0};
            p.fixes.push_back(f);
        }
    p.pas = DX::PasTransits(p.mobiles, 0, false);
    return p;
}

void Executer(benchmark::State& state, bool natal, bool ascendant, double duree)
{
    if (!Preparer()) {
        state.SkipWithError("the shipped data of share/velmor11 cannot be loaded");
        return;
    }
    const DX::ParametresTransits p = Parametres(natal, ascendant, duree);
    const DX::FonctionMobiles positions = DX::PositionsMobilesSlot2(p.mobiles);
    DX::ResultatTransits r;
    for (auto _ : state) {
        CommandeCarte = p.commande;
        r = DX::ChercherTransits(p, positions);
        benchmark::DoNotOptimize(r.enregistrements.data());
    }
    state.counters["pas"] = double(r.compteurs.pas);
    state.counters["positions"] = double(r.compteurs.positions);
    state.counters["candidats"] = double(r.compteurs.candidats);
    state.counters["evenements"] = double(r.enregistrements.size());
    // The ring alone costs one position per point and step; the rest is the refinement's.
    state.counters["positions_par_evenement"] =
        r.enregistrements.empty() ? 0 : double(r.compteurs.positions) / double(r.enregistrements.size());
    state.counters["affinage_par_evenement"] =
        r.enregistrements.empty() ? 0
                                  : double(r.compteurs.positions - r.compteurs.pas * long(p.mobiles.size())) /
                                        double(r.enregistrements.size());
}

void AspectarienAnnee(benchmark::State& state) { Executer(state, false, false, 366); }
void TransitsNatalAnnee(benchmark::State& state) { Executer(state, true, false, 366); }
void TransitsNatalMoisAscendant(benchmark::State& state) { Executer(state, true, true, 31); }

}  // namespace

BENCHMARK(AspectarienAnnee)->Unit(benchmark::kMillisecond);
BENCHMARK(TransitsNatalAnnee)->Unit(benchmark::kMillisecond);
BENCHMARK(TransitsNatalMoisAscendant)->Unit(benchmark::kMillisecond);
