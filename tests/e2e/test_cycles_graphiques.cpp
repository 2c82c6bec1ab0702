// The graphic cycles of the transits as a user runs them in the real program, offscreen: the natal
// chart loaded from its chart line, "Graphic cycles" chosen in the menu bar, the options page
// accepted with a year of the Sun, the Moon and Mars; the chart window then shows the graph, each
// curve at the longitude of its point at the sampled dates.
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "predictive/forms/FrmOpt5Cyc.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QTest>
#include <cmath>
#include <map>

namespace {

// 15 June 1990 12:30 UT in Paris; the graph from 1 January 2024 0h UT (day number 8765.5).
void ChargerNatal()
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                          mauvaise);
    ASSERT_FALSE(mauvaise);
    GardeSlotCourant garde(0);
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
}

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

TEST_F(CyclesGraphiques, TheTransitsOfAYearAreDrawnInTheChartWindowAtTheirLongitudes)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* cycles = nullptr;
        for (QAction* a : fenetre.findChildren<QAction*>())
            if (!a->menu() && a->data().toInt() == 81) cycles = a;
        ASSERT_NE(cycles, nullptr);
        ASSERT_TRUE(cycles->isEnabled());

        // A year from 1 January 2024, the Sun, the Moon and Mars, longitudes, dates across.
        JourJulienSlot[1] = 8765.5;
        CalendrierSlot[1] = 0;
        OptInt[113] = 0;
        OptInt[170] = 1;
        OptInt[171] = 0;
        OptInt[174] = 0;
        OptInt[175] = 12;
        OptInt[161] = 0;
        OptInt[172] = 0;
        OptStr[21] = QString(47, u'0');
        for (const int c : {0, 1, 4}) OptStr[21][c] = u'2';
        Veilleur veilleur({{QStringLiteral("frmOpt5Cyc"), [](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdOk->click(); }}});
        cycles->trigger();
        for (int i = 0; i < 250 && GraphicEphemeris::DernierGraphique().courbes.empty(); ++i) QTest::qWait(20);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const GraphicEphemeris::Graphique& g = GraphicEphemeris::DernierGraphique();
        ASSERT_EQ(g.courbes.size(), 3u);
        EXPECT_EQ(CommandeCarte, 81);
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
                // The window's picture shows the curve there, in its point's colour.
                const QPoint pixel = carte->Pic[0]->Surface().VersPixels(*trouve).toPoint();
                const int32_t couleur = GraphicEphemeris::CouleurCourbe(c.point);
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

}  // namespace
