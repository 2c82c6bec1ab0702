// bench-libs: tables drawing astro options core Qt6::Gui
// The table output at the sizes of long date-search and ephemeris tables: 1,000 and 30,000 rows
// of ten columns written through the producer interface into the grid destination and shown in
// the window's model (column widths measured from cached character advances), then the rows
// sorted by their date column and by their zodiacal-position column. The sort's keys are read
// once per row and the rows ordered by a stable sort; the whole of a 30,000-row table is meant to
// be built in under 100 ms and sorted in under 50 ms on one core.
#include "core/GestionFontes.h"
#include "core/SortieTableau.h"
#include "core/EtatCarte.h"
#include "tables/GrilleTableau.h"
#include "tables/ModeleGrille.h"
#include "tables/TriGrille.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

namespace {

void Application()
{
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// Column codes: a point, a date, a time, a position with its sign, numbers, a coordinate, texts.
const std::vector<int16_t> kCodes = {59, 38, 34, 11, 4, 16, 17, 31, 5, 21};

// The cell texts of the rows, made once: the benchmark measures the table output, not the
// formatting of the producer's numbers.
const std::vector<QStringList>& Textes(int lignes)
{
    static std::map<int, std::vector<QStringList>> cache;
    auto& t = cache[lignes];
    if (!t.empty()) return t;
    uint32_t x = 12345;
    auto hasard = [&x](uint32_t n) {
        x = x * 1103515245u + 12345u;
        return (x >> 8) % n;
    };
    const QChar zero(u'0');
    for (int i = 0; i < lignes; ++i)
        t.push_back({QStringLiteral("Point %1").arg(hasard(47)),
                     QStringLiteral("%1.%2.%3")
                         .arg(hasard(28) + 1, 2, 10, zero)
                         .arg(hasard(12) + 1, 2, 10, zero)
                         .arg(1900 + hasard(200)),
                     QStringLiteral("%1h%2m").arg(hasard(24)).arg(hasard(60)),
                     QStringLiteral("%1°%2' Ari").arg(hasard(30)).arg(hasard(60), 2, 10, zero),
                     QStringLiteral("%1,%2").arg(hasard(10)).arg(hasard(100)), QString::number(hasard(100000) / 100.0),
                     QStringLiteral("%1N%2").arg(hasard(90)).arg(hasard(60)), QStringLiteral("Transit"),
                     QStringLiteral("texte %1").arg(hasard(1000)), QString::number(hasard(360))});
    return t;
}

void Ecrire(int lignes)
{
    const auto& textes = Textes(lignes);
    GestionGrille::DefinirColonnes(kCodes);
    GestionGrille::OuvrirTableau(QStringLiteral("Bench"));
    for (int16_t c : kCodes) GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(QString::number(c), 0));
    GestionGrille::FinLigneTableau();
    for (const QStringList& ligne : textes) {
        for (qsizetype c = 0; c + 1 < ligne.size(); ++c) GestionGrille::AjouterCelluleTexte(ligne[c]);
        GestionGrille::AjouterCelluleTexte(ligne.back(), true);
    }
    GestionGrille::TerminerTableau();
}

// The grid destination of the table windows, its grids put into a model as a window does.
struct Montre;
class DestinationModele final : public DestinationGrille {
public:
    explicit DestinationModele(Montre& m) : m_montre(m) {}
    void Montrer(GrilleTableau&& g) override;

private:
    Montre& m_montre;
};

struct Montre {
    DestinationModele destination{*this};
    ModeleGrille modele;
    MesureTextes mesure;
    PolicesGrille polices;
    std::vector<int> largeurs;
    Montre()
    {
        Application();
        polices.texte = QFont(QStringLiteral("Sans"), 9);
        polices.symboles = polices.symboles2 = polices.texte;
        GestionGrille::InstallerDestination(&destination);
    }
    ~Montre() { GestionGrille::InstallerDestination(nullptr); }
};

void DestinationModele::Montrer(GrilleTableau&& g)
{
    m_montre.largeurs = LargeursColonnes(g, m_montre.polices, m_montre.mesure);
    m_montre.modele.definir(std::move(g), m_montre.polices);
}

void BM_TableauConstruit(benchmark::State& state)
{
    Montre m;
    Textes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Ecrire(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(m.modele.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableauConstruit)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void Trier(benchmark::State& state, int colonne)
{
    Montre m;
    AvecFonteSymboles = true; // positions read with their sign
    Ecrire(static_cast<int>(state.range(0)));
    const GrilleTableau modele = m.modele.grille();
    // The copies are made and freed outside the measure: a window sorts its own grid in place.
    std::optional<GrilleTableau> g;
    for (auto _ : state) {
        state.PauseTiming();
        g.reset();
        g.emplace(modele);
        SensTri = false;
        state.ResumeTiming();
        benchmark::DoNotOptimize(GestionGrille::TrierGrille(*g, colonne));
    }
    AvecFonteSymboles = false;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TriDates(benchmark::State& state)
{
    Trier(state, 1);
}
BENCHMARK(BM_TriDates)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_TriPositions(benchmark::State& state)
{
    Trier(state, 3);
}
BENCHMARK(BM_TriPositions)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
