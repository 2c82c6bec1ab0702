// The options of the graphic cycles page turned into the graph's parameters: the period from the
// start date and the length, the transiting points, the kind of passage with its scale, the
// harmonic taken from the default when 0, the presentation and the passages of OptStr(30).

#include "EnvironnementEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "astro/ThemesDerives.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_cycles_options {

namespace {

using namespace GraphicEphemeris;

void Options(int16_t genre, int16_t nordSud, int16_t harmonique)
{
    JourJulienSlot[1] = 8765.5;
    OptInt[113] = genre;
    OptInt[217] = nordSud;
    OptInt[170] = harmonique;
    OptInt[43] = 4;
    OptInt[161] = 0;
    OptInt[174] = 0;
    OptInt[175] = 6;
    OptStr[21] = QString(47, u'0');
    OptStr[21][0] = u'2';
    OptStr[21][5] = u'2';
    OptStr[21][9] = u'1';   // a "1" is not a transiting point of the page
    OptStr[30] = QString(30, u'1');
    TypeDisposition = 0;
}

TEST(CyclesOptions, TheKindOfPassageChoosesTheValuesAndTheScale)
{
    env_ephemerides::Preparer();
    struct Cas {
        const char* nom;
        int16_t genre, nordSud;
        bool declinaison, latitude, replie;
        int graduations;   // on the value axis: 5° steps over the kind's range
    } cas[] = {
        {"longitude", 0, 1, false, false, false, 0},
        {"declination told apart", 1, 1, true, false, false, 13},   // -30..30
        {"declination folded", 1, 0, true, false, true, 8},         // 0..35
        {"latitude", 2, 1, true, true, false, 7},                   // -15..15
        {"distance drawn as longitude", 3, 1, false, false, false, 0},
    };
    for (const Cas& c : cas) {
        Options(c.genre, c.nordSud, 1);
        const ParametresGraphique p = ParametresDesOptions(81);
        EXPECT_EQ(p.declinaison, c.declinaison) << c.nom;
        EXPECT_EQ(p.latitude, c.latitude) << c.nom;
        EXPECT_EQ(p.valeursAbsolues, c.replie) << c.nom;
        EXPECT_EQ(p.points, (std::vector<int16_t>{0, 5})) << c.nom;
        EXPECT_DOUBLE_EQ(p.debut, 8765.5) << c.nom;
        EXPECT_NEAR(p.fin - p.debut, 365.24219 / 2, 1e-3) << c.nom;
        // The signs are passed with the longitudes only; the cusps on every axis, the first six
        // when north and south are folded.
        EXPECT_TRUE(p.passagesSignes) << c.nom;
        EXPECT_EQ(p.cuspides.size(), c.replie ? 6u : 12u) << c.nom;
        if (c.declinaison) {
            SurfaceEnregistreuse s(QSize(1200, 800), 96);
            s.Scale(0, 0, 1200, 800);
            ParametresGraphique q = p;
            q.fin = q.debut + 10;
            EXPECT_EQ(Dessiner(s, q, [](int16_t, double) { return 0.1; }).graduations, c.graduations) << c.nom;
        }
    }
}

// The passage "Déclinaison 23°27" of the page (place 23 of command 81, 26 of 383 and 603) draws the
// tropics across a declination or latitude graph: both lines when north and south are told
// apart, the northern one alone when they are folded, none when the box is cleared or on a
// longitude graph; each in the colour of option 180 at 23.45° (the value the axis is scaled by:
// 0.5 - 23.45/70 of the plot from its top for the declination's ±35°), labelled 23°27 in the
// band, as the axis's own numbers are.
TEST(CyclesOptions, TheTropicsAreDrawnWhenTheirPassageIsChosen)
{
    env_ephemerides::Preparer();
    struct Cas {
        const char* nom;
        int16_t commande, genre, nordSud;
        int place;          // 1-based place of the box in OptStr(30)
        char coche;
        int lignes;
    } cas[] = {
        {"declination told apart", 81, 1, 1, 23, '1', 2},
        {"declination folded", 81, 1, 0, 23, '1', 1},
        {"box cleared", 81, 1, 1, 23, '0', 0},
        {"progressions", 383, 1, 1, 26, '1', 2},
        {"progressions, box cleared", 383, 1, 1, 26, '0', 0},
        {"longitude", 81, 0, 1, 23, '1', 0},
    };
    const int32_t couleur = OptCouleur[180];
    OptCouleur[180] = 0x0000C0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Options(c.genre, c.nordSud, 1);
        OptStr[30][c.place - 1] = QChar::fromLatin1(c.coche);
        const ParametresGraphique p = ParametresDesOptions(c.commande);
        SurfaceEnregistreuse s(QSize(1200, 800), 96);
        s.Scale(0, 0, 1200, 800);
        ParametresGraphique q = p;
        q.fin = q.debut + 10;
        const Graphique g = Dessiner(s, q, [](int16_t, double) { return 0.1; });
        EXPECT_EQ(g.tropiques, c.lignes);
        int lignes = 0, libelles = 0;
        for (const auto& prim : s.Primitives()) {
            if (prim.genre == PrimitiveDessin::Genre::Segment && prim.couleur == 0x0000C0 &&
                std::fabs(prim.debut.x() - g.trace.gauche) < 1e-6 && std::fabs(prim.fin.x() - g.trace.droite) < 1e-6) {
                ++lignes;
                // North at the top: 0.5 - 23.45/70 of the plot's height from its top, south as far below
                // the middle; folded, 2 x 23.45/70 of it up from the bottom.
                const double f = c.nordSud ? 0.5 - 23.45 / 70 : 2 * 23.45 / 70;
                const double nord = c.nordSud ? g.trace.haut + f * g.trace.hauteur : g.trace.bas - f * g.trace.hauteur;
                const double sud = g.trace.haut + (1 - f) * g.trace.hauteur;
                EXPECT_TRUE(std::fabs(prim.debut.y() - nord) < 1e-3 ||
                            (c.nordSud && std::fabs(prim.debut.y() - sud) < 1e-3))
                    << prim.debut.y();
            }
            if (prim.genre == PrimitiveDessin::Genre::Texte && prim.couleur == 0x0000C0 &&
                prim.texte.contains(QStringLiteral("23")) && prim.texte.contains(QStringLiteral("27")))
                ++libelles;
        }
        EXPECT_EQ(lignes, c.lignes);
        EXPECT_EQ(libelles, c.lignes);
    }
    OptCouleur[180] = couleur;
}

TEST(CyclesOptions, TheHarmonicComesFromTheDefaultWhenNoneIsChosenAndTheDatesMayRunDown)
{
    env_ephemerides::Preparer();
    Options(0, 1, 0);
    TypeDisposition = -4;
    OptStr[30][13] = u'0';   // no sign passages (place 14 of command 81)
    const ParametresGraphique p = ParametresDesOptions(81);
    EXPECT_EQ(p.harmonique, 4);
    EXPECT_EQ(OptInt[170], 4);
    EXPECT_FALSE(p.datesHorizontales);
    EXPECT_FALSE(p.passagesSignes);
    TypeDisposition = 0;
}

// "Double the lines" (OptInt 193) draws the curves with a pen of 2.
TEST(CyclesOptions, DoubledLinesDrawTheCurvesWithAWiderPen)
{
    env_ephemerides::Preparer();
    for (const int16_t doubler : {0, 1}) {
        Options(0, 1, 1);
        OptInt[193] = doubler;
        ParametresGraphique p = ParametresDesOptions(81);
        p.fin = p.debut + 30;
        SurfaceEnregistreuse s(QSize(1200, 800), 96);
        s.Scale(0, 0, 1200, 800);
        Dessiner(s, p, [](int16_t point, double jour) { return point * 0.5 + jour * 0.01; });
        int courbes = 0;
        for (const auto& q : s.Primitives())
            if (q.genre == PrimitiveDessin::Genre::Polyligne && q.plume.Couleur == CouleurCourbe(0)) {
                EXPECT_EQ(q.plume.Largeur, doubler ? 2 : 1);
                ++courbes;
            }
        EXPECT_GT(courbes, 0);
    }
    OptInt[193] = 0;
}

// A run of the graphic cycles hands the span of its period to the tools palette as the time-advance
// step (in civil days, the progressed period counting a year a day), leaves slot 2 at the start of
// the period and the transiting points as the user chose them, and computes the heliocentric
// cycles from the Sun for the time of the run only.
TEST(CyclesOptions, ARunGivesItsSpanToThePaletteAndPutsBackWhatItBorrowed)
{
    env_ephemerides::Preparer();
    struct Cas {
        int16_t commande;
        int16_t duree;      // OptInt(175), months (years for the progressions)
        double pas;         // days
    } cas[] = {{81, 6, 365.24219647 / 2}, {603, 12, 365.24219647}, {383, 2, 2 * 365.24219647}};
    const ASTHEME::ServicesDerives avant = ASTHEME::ServicesDerivesInstalles();
    double pas = 0;
    ASTHEME::ServicesDerives d = avant;
    d.AfficherPasAvanceTemps = [&pas](double p) { pas = p; };
    ASTHEME::InstallerServicesDerives(d);
    for (const Cas& c : cas) {
        Options(0, 1, 1);
        OptInt[173] = 0;
        OptInt[175] = c.duree;
        OptInt[171] = 1;   // midpoints asked, with a pair whose points were not chosen
        for (QString& r : OptMiPoints) r = QString(47, u'0');
        OptMiPoints[2][3] = u'1';
        JourJulienSlot[0] = 8000.5;
        const QString points = OptStr[21];
        SurfaceEnregistreuse s(QSize(600, 400), 96);
        s.Scale(0, 0, 1200, 800);
        const Graphique g = DessinerCycles(s, c.commande);
        EXPECT_NEAR(pas, c.pas, 1e-6) << c.commande;
        EXPECT_EQ(JourJulienSlot[2], JourJulienSlot[1]) << c.commande;
        EXPECT_EQ(OptStr[21], points) << c.commande;
        EXPECT_EQ(CentreSlot[0], 0) << c.commande;
        EXPECT_EQ(CentreSlot[2], 0) << c.commande;
        EXPECT_EQ(OptInt[173], 1) << c.commande;
        // The midpoints: Mercury and Venus join the list for their pair (not for the
        // heliocentric cycles, whose page does not offer them).
        EXPECT_EQ(g.courbes.size(), c.commande == 603 ? 2u : 16u) << c.commande;
    }
    ASTHEME::InstallerServicesDerives(avant);
    OptInt[171] = 0;
}

// The start codes that change what is plotted: 510 the latitude against the longitude (north and
// south told apart, dates across, no natal lines); 353 the distances of the points from the Earth
// taken as numbers on the longitude axis, here the Sun and Mars at the first date of January 2024
// against astronomy-engine 2.1.19 (data/references_cycles.tsv, its .mjs beside it); the
// distances of the chosen pairs for the passage "in distance" otherwise.
TEST(CyclesOptions, StartCodesAndTheDistanceKindChangeWhatIsPlotted)
{
    env_ephemerides::Preparer();
    const int32_t code = CodeDemarrage;
    Options(0, 0, 1);
    OptInt[161] = 1;
    OptStr[9] = QString(47, u'2');
    TypeDisposition = -4;
    CodeDemarrage = 510;
    ParametresGraphique p = ParametresDesOptions(81);
    EXPECT_TRUE(p.latitudeLongitude && p.latitude && p.declinaison);
    EXPECT_FALSE(p.valeursAbsolues);
    EXPECT_TRUE(p.datesHorizontales);
    EXPECT_TRUE(p.pointsNatals.empty());
    EXPECT_TRUE(p.cuspides.empty());
    OptInt[161] = 0;
    TypeDisposition = 0;

    CodeDemarrage = 353;
    Options(0, 1, 1);
    OptStr[21] = QString(47, u'0');
    OptStr[21][0] = OptStr[21][4] = u'2';
    OptInt[174] = 1;
    OptInt[175] = 14;   // days
    SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Scale(0, 0, 1200, 800);
    const Graphique g = DessinerCycles(s, 81);
    CodeDemarrage = code;
    QFile f(QStringLiteral(VELMOR_TEST_DATA "references_cycles.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList distances;
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine()).trimmed();
        if (l.startsWith(QStringLiteral("distance\t"))) distances = l.split(u'\t');
        if (!distances.isEmpty()) break;
    }
    ASSERT_EQ(distances.size(), 5);
    ASSERT_EQ(g.courbes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const QPointF q = g.courbes[i].morceaux.front().front();
        const double lue = (q.y() - g.trace.haut) / g.trace.hauteur * 2 * 3.14159265358979323846;
        EXPECT_NEAR(lue, distances[3 + static_cast<qsizetype>(i)].toDouble(), 1e-4) << g.courbes[i].point;
    }

    // "In distance" with two chosen pairs: their angular distances on an axis of 180 degrees.
    Options(3, 1, 1);
    for (QString& r : OptMiPoints) r = QString(47, u'0');
    OptMiPoints[0][4] = OptMiPoints[4][5] = u'1';
    p = ParametresDesOptions(81);
    EXPECT_TRUE(p.distances);
    EXPECT_EQ(p.paires, (std::vector<std::pair<int16_t, int16_t>>{{0, 4}, {4, 5}}));
    EXPECT_EQ(p.membresPaires, (std::vector<int16_t>{4}));
    for (QString& r : OptMiPoints) r = QString(47, u'0');
    EXPECT_FALSE(ParametresDesOptions(81).distances);   // no pair: drawn as longitudes
}

}  // namespace

}  // namespace essai_cycles_options
