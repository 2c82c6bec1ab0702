#pragma once
// The graphic cycles on the user's road: the natal chart loaded from its chart line, the options
// of a graph set as the cycles' options page holds them, and a graphic cycles command run from its
// menu item with its options page accepted.
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "predictive/forms/FrmIndice.h"
#include "predictive/forms/FrmOpt5Cyc.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <initializer_list>

namespace essai {

// 15 June 1990 12:30 UT in Paris; the graph from 1 January 2024 0h UT (day number 8765.5).
inline void ChargerNatal()
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                          mauvaise);
    ASSERT_FALSE(mauvaise);
    GardeSlotCourant garde(0);
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
}

// Only the given points move.
inline void PointsMobiles(std::initializer_list<int> points)
{
    OptStr[21] = QString(47, u'0');
    for (const int c : points) OptStr[21][c] = u'2';
}

// The options the graphs of the tests share (longitudes, a graph of transits, dates across, no
// midpoint pair); each test sets its period and its points.
inline void OptionsCommunes()
{
    CalendrierSlot[1] = 0;
    OptInt[113] = 0;
    OptInt[170] = 1;
    OptInt[171] = 0;
    OptInt[161] = 0;
    OptInt[162] = 0;
    OptInt[172] = 0;
    OptInt[174] = 0;
    TypeDisposition = 0;
    for (QString& r : OptMiPoints) r = QString(47, u'0');
}

// Where a curve of a graph with the dates across stands on a day (a day number): its drawn line
// there, as a fraction of the value axis from the top (-1 when the curve is not there).
inline double PlaceSurAxe(const GraphicEphemeris::Graphique& g, const GraphicEphemeris::Courbe& c, double jour)
{
    const GraphicEphemeris::Trace& t = g.trace;
    const double x = t.gauche + (jour - g.debut) * t.largeur / (g.fin - g.debut);
    for (const auto& morceau : c.morceaux)
        for (size_t k = 1; k < morceau.size(); ++k) {
            const QPointF a = morceau[k - 1], b = morceau[k];
            if (a.x() > x || b.x() < x || b.x() == a.x()) continue;
            return (a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) - t.haut) / t.hauteur;
        }
    return -1;
}

// A graphic cycles command run from its menu item, its options page accepted as the options stand;
// no other window comes up and the chart window shows the command.
inline const GraphicEphemeris::Graphique* LancerCycles(FrmPelwick& fenetre, int16_t commande)
{
    QAction* action = nullptr;
    for (QAction* a : fenetre.findChildren<QAction*>())
        if (!a->menu() && a->data().toInt() == commande) action = a;
    EXPECT_NE(action, nullptr) << commande;
    if (!action) return nullptr;
    EXPECT_TRUE(action->isEnabled()) << commande;
    Veilleur veilleur({{QStringLiteral("frmOpt5Cyc"), [](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdOk->click(); }},
                       {QStringLiteral("FrmIndice"), [](QWidget* w) { static_cast<FrmIndice*>(w)->CmdOk->click(); }}});
    action->trigger();
    for (int i = 0; i < 250 && CommandeCarte != commande; ++i) QTest::qWait(20);
    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    EXPECT_EQ(CommandeCarte, commande);
    return &GraphicEphemeris::DernierGraphique();
}

}  // namespace essai
