// The graphic cycles as a user runs them in the real program, offscreen: the natal chart loaded
// from its chart line, a graphic cycles command chosen in the menu bar, its options page accepted;
// the chart window then shows the graph, each curve at the value of its point at sampled dates:
// the transits, the progressions, the heliocentric cycles, the midpoints of a pair and the
// cyclical index; the transits' graph printed keeps its axes on paper.
#include "CyclesEssai.h"
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "core/LigneCommande.h"
#include "drawing/GestionCouleurs.h"
#include "predictive/forms/FrmIndice.h"
#include "shell/BarreMenus.h"
#include "predictive/forms/FrmOpt5Cyc.h"
#include "windows/FenetreArret.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/ImpressionCarteForms.h"
#include "common/LignesPdf.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QTextStream>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

namespace essai_cycles_graphiques {

namespace {

using essai::ChargerNatal;
using essai::LancerCycles;
using essai::OptionsCommunes;
using essai::PointsMobiles;

// Longitudes of the Sun (column 2), the Moon (3) and Mars (6) at 0h UT for each day of January
// 2024, from the reference table of the ephemeris tests (astronomy-engine 2.1.19, see
// tests/ephemeris/data/references_ephemerides.mjs), by day of the month.
std::map<int, std::map<int16_t, double>> References()
{
    std::map<int, std::map<int16_t, double>> r;
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/tests/ephemeris/data/references_ephemerides.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!f.atEnd()) {
        const QStringList c = QString::fromLatin1(f.readLine()).trimmed().split(u'\t');
        if (c.size() < 7) continue;
        const int jour = c[0].right(2).toInt();
        r[jour] = {{0, c[2].toDouble()}, {1, c[3].toDouble()}, {4, c[6].toDouble()}};
    }
    return r;
}

using CyclesGraphiques = ProgrammeEssai;

// The natal chart, then a year from 1 January 2024 of the Sun, the Moon and Mars, longitudes, dates
// across.
void AnneeSoleilLuneMars()
{
    ChargerNatal();
    OptionsCommunes();
    JourJulienSlot[1] = 8765.5;
    OptInt[175] = 12;
    PointsMobiles({0, 1, 4});
}

TEST_F(CyclesGraphiques, TheTransitsOfAYearAreDrawnInTheChartWindowAtTheirLongitudes)
{
    Executer([&](FrmPelwick& fenetre) {
        AnneeSoleilLuneMars();
        const GraphicEphemeris::Graphique* trace = LancerCycles(fenetre, 81);
        ASSERT_NE(trace, nullptr);
        const GraphicEphemeris::Graphique& g = *trace;
        ASSERT_EQ(g.courbes.size(), 3u);
        // The period is the year from the start date; with the Moon, a sample every day at 0h.
        EXPECT_DOUBLE_EQ(g.debut, 8765.5);
        EXPECT_NEAR(g.fin - g.debut, 365.24219, 0.001);
        EXPECT_DOUBLE_EQ(g.pasJours, 1.0);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        const QImage& image = carte->Pic[0]->Surface().Image();

        const auto references = References();
        const GraphicEphemeris::Trace& t = g.trace;
        for (const auto& c : g.courbes) {
            int vus = 0;
            for (const int jour : {5, 15, 25}) {
                // The sample of that day: its place on the time axis, then its point on the curve.
                const double x = t.gauche + (jour - 1) * t.largeur / (g.fin - g.debut);
                const QPointF* trouve = nullptr;
                for (const auto& morceau : c.morceaux)
                    for (const QPointF& q : morceau)
                        if (std::fabs(q.x() - x) < 1e-6 && q.y() > t.haut && q.y() < t.bas) trouve = &q;
                ASSERT_NE(trouve, nullptr) << c.point << " day " << jour;
                const double longitude = (trouve->y() - t.haut) / t.hauteur * 360;
                EXPECT_NEAR(longitude, references.at(jour).at(c.point), 0.01) << c.point << " day " << jour;
                // The window's picture shows the curve there, in its point's colour: the colour the
                // chart windows give that point.
                const QPoint pixel = carte->Pic[0]->Surface().VersPixels(*trouve).toPoint();
                const int32_t couleur = GestionCouleurs::CouleurPoint(c.point);
                const QColor attendue(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
                bool montre = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (image.valid(pixel + QPoint(dx, dy)) && image.pixelColor(pixel + QPoint(dx, dy)) == attendue)
                            montre = true;
                EXPECT_TRUE(montre) << c.point << " day " << jour;
                ++vus;
            }
            EXPECT_EQ(vus, 3);
        }
    });
}

// The graph of a year of transits printed from the chart window, read back from the PDF file: the
// months of the time axis across the top in their order, and under them the value axis numbered
// every 30° from 0 at the top to 360 at the bottom, evenly spaced down the page.
TEST_F(CyclesGraphiques, TheTransitsOfAYearPrintedShowTheirAxesOnPaper)
{
    if (ProgrammePdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dossier;
    Executer([&](FrmPelwick& fenetre) {
        AnneeSoleilLuneMars();
        ASSERT_NE(LancerCycles(fenetre, 81), nullptr);
        const QString chemin = dossier.filePath(QStringLiteral("cycles.pdf"));
        ASSERT_TRUE(ImpressionCarteFenetres::ImprimerCarteVersPdf(chemin));
        const auto pages = LignesMotsPdf(chemin, 0.6);
        ASSERT_EQ(pages.size(), 1u);
        // The months' line: February to December from left to right.
        std::vector<double> mois;
        double yMois = -1;
        for (const LignePdf& l : pages[0]) {
            if (!l.Texte().contains(QStringLiteral("06.2024"))) continue;
            yMois = l.y;
            for (int m = 2; m <= 12; ++m)
                for (const MotPdf& w : l.mots)
                    if (w.texte == QStringLiteral("%1.2024").arg(m, 2, 10, QLatin1Char('0'))) mois.push_back(w.x);
        }
        ASSERT_EQ(mois.size(), 11u) << "the months of 2024 on one line";
        EXPECT_TRUE(std::is_sorted(mois.begin(), mois.end()));
        // The numbers of the value axis, the leftmost word of their line.
        std::map<int, double> graduations;   // value, base line
        for (const LignePdf& l : pages[0]) {
            bool ok = false;
            const int v = l.mots.front().texte.toInt(&ok);
            if (ok && v % 30 == 0 && v >= 0 && v <= 360 && !graduations.count(v)) graduations[v] = l.y;
        }
        ASSERT_EQ(graduations.size(), 13u);
        EXPECT_GT(graduations.at(0), yMois) << "the time axis above the plot";
        const double pas = (graduations.at(360) - graduations.at(0)) / 12;
        ASSERT_GT(pas, 10);
        for (const auto& [v, y] : graduations) EXPECT_NEAR(y, graduations.at(0) + v / 30 * pas, 0.01 * pas) << v;
    });
}

// The rows of a kind of the graphic cycles' reference table (astronomy-engine 2.1.19, see
// tests/ephemeris/data/references_cycles.mjs): the day number, then the values.
std::vector<std::vector<double>> ReferencesCycles(const QString& genre)
{
    std::vector<std::vector<double>> r;
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/tests/ephemeris/data/references_cycles.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() < 4 || c[0] != genre) continue;
        std::vector<double> v;
        for (qsizetype i = 2; i < c.size(); ++i) v.push_back(c[i].toDouble());
        r.push_back(v);
    }
    return r;
}

// The value a curve shows at a day (dates across): its place on the time axis, the drawn line
// there read back on the value axis of `etendue` degrees (-1 when the curve is not there).
double ValeurLue(const GraphicEphemeris::Graphique& g, const GraphicEphemeris::Courbe& c, double jour, double etendue)
{
    const double place = essai::PlaceSurAxe(g, c, jour);
    return place == -1 ? -1 : place * etendue;
}

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// Secondary progressions over 30 years of life from 1 January 2024: the period runs from the
// progressed moment of the start date (a day of the ephemeris a year of life from the birth), and
// the curves stand at the progressed longitudes of the Sun, Mercury, Venus and Mars there and
// 10 and 20 years later.
TEST_F(CyclesGraphiques, TheProgressionsStartAtTheProgressedMomentOfTheStartDate)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptionsCommunes();
        JourJulienSlot[1] = 8765.5;
        OptInt[175] = 30;   // years
        PointsMobiles({0, 2, 3, 4});
        const GraphicEphemeris::Graphique* g = LancerCycles(fenetre, 383);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->courbes.size(), 4u);
        const auto references = ReferencesCycles(QStringLiteral("progresse"));
        ASSERT_EQ(references.size(), 3u);
        EXPECT_NEAR(g->debut, references[0][0], 1e-4);
        EXPECT_NEAR(g->fin - g->debut, 30.0, 1e-6);
        for (const auto& r : references)
            for (size_t i = 0; i < 4; ++i) {
                const double v = ValeurLue(*g, g->courbes[i], r[0], 360);
                EXPECT_LT(Ecart(v, r[1 + i]), 0.02) << g->courbes[i].point << " at " << r[0] << ": " << v;
            }
        // The start of the period is back in slot 2.
        EXPECT_EQ(JourJulienSlot[2], 8765.5);
    });
}

// The heliocentric cycles of 2024: the Earth, Mercury, Venus and Mars at their heliocentric
// longitudes (seen from the Sun), whatever the kind of passage the options hold.
TEST_F(CyclesGraphiques, TheHeliocentricCyclesFollowTheLongitudesSeenFromTheSun)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptionsCommunes();
        OptInt[113] = 1;    // declination: not offered by this command
        JourJulienSlot[1] = 8765.5;
        OptInt[175] = 12;
        PointsMobiles({0, 2, 3, 4});
        const GraphicEphemeris::Graphique* g = LancerCycles(fenetre, 603);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->courbes.size(), 4u);
        for (const auto& r : ReferencesCycles(QStringLiteral("helio")))
            for (size_t i = 0; i < 4; ++i) {
                const double v = ValeurLue(*g, g->courbes[i], r[0], 360);
                // Mercury moves 6 degrees a day at its perihelion, sampled 1.2 days apart.
                EXPECT_LT(Ecart(v, r[1 + i]), i == 1 ? 0.15 : 0.02)
                    << g->courbes[i].point << " at " << r[0] << ": " << v;
            }
        // The run leaves the centre rules as the command set them: the natal and the moving charts
        // seen from the Sun.
        EXPECT_EQ(CentreSlot[0], 1);
        EXPECT_EQ(CentreSlot[2], 1);
    });
}

// The transits of the Sun and Mars with their midpoint (the pair chosen in the midpoint list):
// both points' own curves, the pair's curve dashed at the mean of the two longitudes, and no curve
// for the pair taken the other way round.
TEST_F(CyclesGraphiques, TheMidpointOfAChosenPairIsDrawnBetweenItsPoints)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptionsCommunes();
        JourJulienSlot[1] = 8765.5;
        OptInt[175] = 1;
        OptInt[171] = 1;
        PointsMobiles({0, 4});
        OptMiPoints[0][4] = u'1';
        const GraphicEphemeris::Graphique* g = LancerCycles(fenetre, 81);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->courbes.size(), 4u);   // (Sun, Sun), (Sun, Mars), (Mars, Sun), (Mars, Mars)
        const GraphicEphemeris::Courbe& paire = g->courbes[1];
        EXPECT_EQ(paire.point, 0);
        EXPECT_EQ(paire.second, 4);
        EXPECT_TRUE(g->courbes[2].morceaux.empty());
        ASSERT_FALSE(paire.tirets.empty());
        EXPECT_TRUE(paire.tirets[0]);
        EXPECT_FALSE(g->courbes[0].tirets[0]);
        for (const auto& r : ReferencesCycles(QStringLiteral("milieu"))) {
            EXPECT_LT(Ecart(ValeurLue(*g, g->courbes[0], r[0], 360), r[1]), 0.02) << r[0];
            EXPECT_LT(Ecart(ValeurLue(*g, g->courbes[3], r[0], 360), r[2]), 0.02) << r[0];
            EXPECT_LT(Ecart(ValeurLue(*g, paire, r[0], 360), r[3]), 0.02) << r[0];
        }
        // The pair is labelled with both points at its ends.
        int etiquettes = 0;
        for (const auto& e : g->etiquettes) etiquettes += e.point == 0 && e.second == 4;
        EXPECT_EQ(etiquettes, 2);
    });
}

// Under start code 85 the planetary index window leads to the cyclical index of Jupiter to Pluto:
// one curve, at 360 degrees less the sum of the distances of the ordered pairs over five.
TEST_F(CyclesGraphiques, TheCyclicalIndexSumsTheDistancesOfTheSlowPlanets)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 85;
        // The menu bar built under this start code offers the item.
        A2::ConstruireMenus();
        OptionsCommunes();
        JourJulienSlot[1] = 9131.5;   // 1 January 2025
        OptInt[175] = 20;             // years
        PointsMobiles({5, 6, 7, 8, 9});
        const GraphicEphemeris::Graphique* g = LancerCycles(fenetre, 492);
        CodeDemarrage = code;
        A2::ConstruireMenus();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->courbes.size(), 1u);
        const auto references = ReferencesCycles(QStringLiteral("indice"));
        ASSERT_EQ(references.size(), 3u);
        // The length typed in the page counts years.
        EXPECT_NEAR(g->fin - g->debut, 20 * 365.24219647, 1e-6);
        // The first date is a sample; later ones are read on the chord between samples 25 days
        // apart, while Jupiter loops.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_LT(Ecart(ValeurLue(*g, g->courbes[0], references[k][0], 360), references[k][6]), k == 0 ? 0.01 : 0.3)
                << references[k][0];
    });
}

// A long run stopped by the user: the stop window is up while the curves are drawn; its button
// ends the run at the current date, the pieces drawn so far stay, and the windows take input again
// once the stop window is gone.
TEST_F(CyclesGraphiques, TheStopButtonEndsALongRunWithWhatIsDrawn)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptionsCommunes();
        JourJulienSlot[1] = 8765.5;
        OptInt[174] = 0;
        OptInt[175] = 1200;   // a hundred years of the Moon: a sample a day
        PointsMobiles({1});
        bool vue = false;
        QTimer arret;
        QObject::connect(&arret, &QTimer::timeout, [&] {
            if (FrmEsc* f = FenetreArret::Courante(); f && f->isVisible() && !vue) {
                vue = true;
                EXPECT_FALSE(fenetre.menuBar()->isEnabled());
                f->Bouton()->click();
                // At once, before the run sees the request: the windows take input, the stop
                // window is gone.
                EXPECT_TRUE(fenetre.menuBar()->isEnabled());
                EXPECT_FALSE(FenetreArret::Courante() && FenetreArret::Courante()->isVisible());
            }
        });
        arret.start(2);
        const GraphicEphemeris::Graphique* g = LancerCycles(fenetre, 81);
        arret.stop();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(vue);
        EXPECT_TRUE(g->interrompu);
        ASSERT_EQ(g->courbes.size(), 1u);
        EXPECT_GT(g->courbes[0].dates.size(), 0u);
        EXPECT_LT(g->courbes[0].dates.size(), 36000u);
        EXPECT_TRUE(FenetreArret::Courante() == nullptr || !FenetreArret::Courante()->isVisible());
        EXPECT_TRUE(fenetre.menuBar()->isEnabled());
    });
}

}  // namespace

}  // namespace essai_cycles_graphiques
