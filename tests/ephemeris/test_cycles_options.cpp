// The options of the graphic cycles page turned into the graph's parameters: the period from the
// start date and the length, the transiting points, the kind of passage with its scale, the
// harmonic taken from the default when 0, the presentation and the passages of OptStr(30).

#include "EnvironnementEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "astro/ThemesDerives.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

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
        // The signs are passed with the longitudes only; the cusps too.
        EXPECT_TRUE(p.passagesSignes) << c.nom;
        if (c.declinaison) EXPECT_TRUE(p.cuspides.empty()) << c.nom;
        if (c.declinaison) {
            SurfaceEnregistreuse s(QSize(1200, 800), 96);
            s.Scale(0, 0, 1200, 800);
            ParametresGraphique q = p;
            q.fin = q.debut + 10;
            EXPECT_EQ(Dessiner(s, q, [](int16_t, double) { return 0.1; }).graduations, c.graduations) << c.nom;
        }
    }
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
        EXPECT_EQ(RegleCentreSlot[0], 0) << c.commande;
        EXPECT_EQ(RegleCentreSlot[2], 0) << c.commande;
        // The midpoints: Mercury and Venus join the list for their pair (not for the
        // heliocentric cycles, whose page does not offer them).
        EXPECT_EQ(g.courbes.size(), c.commande == 603 ? 2u : 16u) << c.commande;
    }
    ASTHEME::InstallerServicesDerives(avant);
    OptInt[171] = 0;
}

}  // namespace
