// The eclipse path of the sky maps and of the world map, from the menu with its box ticked: drawn
// for a chart dated within two days of the eclipse, left out beyond. The reference moment is NASA's
// greatest eclipse of 2024 April 8, 18:17 UT at 25°17.4'N 104°08.3'W (F. Espenak, NASA/GSFC,
// eclipse.gsfc.nasa.gov); the charts are typed in Paris at one hour east of Greenwich (UT + 1).
// The celestial sphere draws its reference circles with their options off and never the places of
// the world file that the celestial map writes.
#include "CartesDuMenu.h"
#include "FigureEnregistree.h"
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "windows/FrmAstroGeo.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace essai_test_pilote_cartes_ciel {

namespace {

// The centres of the path's crosses: horizontal strokes of 6 units in the ecliptic's colour.
std::vector<QPointF> CroixChemin(const QList<PrimitiveDessin>& p)
{
    std::vector<QPointF> r;
    for (const PrimitiveDessin& q : p)
        if (q.genre == PrimitiveDessin::Genre::Segment && std::fabs(q.debut.y() - q.fin.y()) < 1e-6
            && std::fabs(std::fabs(q.fin.x() - q.debut.x()) - 6) < 1e-4 && q.couleur == OptCouleur[106])
            r.push_back((q.debut + q.fin) / 2);
    return r;
}

class PiloteCartesCiel : public essai::CartesDuMenu {
protected:
    // A map command from the menu bar, its dialog answered as a user would: the flat map and only
    // the eclipse box ticked.
    void CarteDuMenu(FrmPelwick& fenetre, int16_t commande)
    {
        const essai::ReponseCarte r = CarteAPlat(fenetre, commande, {Ressources::Texte(1310)});
        EXPECT_TRUE(r.vu);
        EXPECT_FALSE(r.cochees.isEmpty());
    }
};

TEST_F(PiloteCartesCiel, ThePathIsDrawnForAChartWithinTwoDaysOfTheEclipseOnly)
{
    struct Cas {
        const char* moment;   // local time, UT + 1
        double joursAvant;    // days from the chart to the greatest eclipse (18:17 UT)
        bool trace;
    };
    const Cas cas[] = {
        {"2024040820.18", -0.04, true},
        {"2024040622.00", 1.89, true},    // 2024-04-06 21:00 UT
        {"2024040618.00", 2.05, false},   // 2024-04-06 17:00 UT
        {"2024040520.18", 2.96, false},
        {"2024041016.00", -1.86, true},   // 2024-04-10 15:00 UT
        {"2024041022.00", -2.11, false},  // 2024-04-10 21:00 UT
    };
    for (int16_t commande : {int16_t(300), int16_t(299)}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(
                QStringLiteral("command %1, chart %2").arg(commande).arg(QLatin1String(c.moment)).toStdString());
            const QString ligne = QStringLiteral("Eclipse*Essai,%1,002E2100,48N5200,France #Ile-de-France,Paris,"
                                                 "01E00,M.,,,,")
                                      .arg(QLatin1String(c.moment));
            Demarrer(ligne, [&](FrmPelwick& fenetre) {
                // The chart's moment as typed (days from 2000 January 1.5): the distance in days holds.
                const double eclipse = 2460409.0 - 2451545.0 + (18 + 17.0 / 60 + 16.0 / 3600 - 12) / 24;
                EXPECT_NEAR(eclipse - JourJulienSlot[0], c.joursAvant, 0.02);
                CarteDuMenu(fenetre, commande);
                EXPECT_EQ(OptInt[114], 1);
                const std::vector<QPointF> croix = CroixChemin(essai::FigureEnregistree(commande));
                if (!c.trace) {
                    EXPECT_TRUE(croix.empty()) << croix.size() << " crosses";
                    return;
                }
                ASSERT_GT(croix.size(), 20u);
                // The path passes by the greatest eclipse (x = longitude x 1000/360 less the
                // place's on the sky map, y = -latitude x 1000/180).
                const double lon = -(104 + 8.3 / 60) - (commande == 300 ? LongitudeLieuSlot[1] : 0);
                const double lat = 25 + 17.4 / 60;
                double proche = 1e9;
                for (const QPointF& p : croix)
                    proche = std::min(proche, std::hypot(p.x() * 360 / 1000 - lon, -p.y() * 180 / 1000 - lat));
                EXPECT_LT(proche, 1.5);
            });
        }
    }
}

// The names of the places of the shipped world file (the text before " - ").
QStringList LieuxMonde()
{
    QStringList r;
    QFile f(DossierProgramme + QStringLiteral("World1.geo"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    while (!f.atEnd()) {
        const QString ligne = QString::fromLatin1(f.readLine());
        const qsizetype tiret = ligne.indexOf(QStringLiteral(" - "));
        if (tiret > 0) r << ligne.left(tiret).trimmed();
    }
    return r;
}

QStringList TextesDessines(const QList<PrimitiveDessin>& p)
{
    QStringList r;
    for (const PrimitiveDessin& q : p)
        if (q.genre == PrimitiveDessin::Genre::Texte) r << q.texte;
    return r;
}

TEST_F(PiloteCartesCiel, TheCelestialSphereDrawsItsCirclesWithTheirOptionsOffAndNeverThePlaces)
{
    const QString ligne =
        QStringLiteral("Essai*Sphere,2024040820.18,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Demarrer(ligne, [&](FrmPelwick&) {
        const QStringList lieux = LieuxMonde();
        ASSERT_GT(lieux.size(), 50);
        // Every layer off but the places.
        for (int o = 114; o <= 133; ++o) OptInt[size_t(o)] = 0;
        OptInt[147] = 1;
        auto lieuxEcrits = [&lieux](const QStringList& textes) {
            int n = 0;
            for (const QString& l : lieux) n += textes.contains(l);
            return n;
        };
        // The celestial map writes the places and none of the circles' names.
        const QStringList ciel = TextesDessines(essai::FigureEnregistree(300));
        EXPECT_GT(lieuxEcrits(ciel), 20);
        const QStringList cercles = {Ressources::Texte(3462), Ressources::Texte(3461), Ressources::Texte(3460),
                                     Ressources::Texte(3463)};
        for (const QString& n : cercles) EXPECT_FALSE(ciel.contains(n)) << qPrintable(n);
        // The sphere: horizon, ecliptic, equator and meridian named, the hatching, no place.
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(490);
        const QStringList sphere = TextesDessines(p);
        for (const QString& n : cercles) EXPECT_TRUE(sphere.contains(n)) << qPrintable(n);
        EXPECT_EQ(lieuxEcrits(sphere), 0) << qPrintable(sphere.join(u'|'));
        int hachures = 0;
        for (const PrimitiveDessin& q : p) hachures += q.genre == PrimitiveDessin::Genre::Polygone;
        EXPECT_GE(hachures, 1);
    });
}

}  // namespace

}  // namespace essai_test_pilote_cartes_ciel
