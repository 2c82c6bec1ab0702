#pragma once
// Shared set-up of the position tests: tropical charts without delta T or parallax, the
// option arrays lent to the foundations, and element tables filled with published mean
// elements (the Sun's apparent orbit and the Earth-Moon mean motions of the standard
// textbook low-accuracy solar theory), so that the series can run without "Pldat.dat".

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace test_positions {

inline constexpr double kDeg = 0.0174532925199433;
inline constexpr double kPi = 3.141592653589795;

// Degrees and degrees per Julian century to radians and radians per day.
inline void Element(int k, double degres, double degresParSiecle)
{
    ValeursElementsMoyens[k] = degres * kDeg;
    TauxElementsMoyens[k] = degresParSiecle / 36525 * kDeg;
}

// The Sun's apparent orbit: mean longitude 280.46646 + 36000.76983 T, mean anomaly
// 357.52911 + 35999.05029 T, eccentricity 0.016708634, a = 1.000001018 AU, in the ecliptic.
inline void ElementsSoleil()
{
    Element(0, 280.46646, 36000.76983);
    Element(1, 357.52911, 35999.05029);
    Element(2, 280.46646, 36000.76983);   // argument of latitude = mean longitude: node at 0
    ElementsOsculateurs.DemiGrandAxe[0] = 1.000001018;
    ElementsOsculateurs.Excentricite[0] = 0.016708634;
    ElementsOsculateurs.Inclinaison[0] = 0;
}

// Mars and Jupiter (mean equinox of date): L, perihelion, node as mean longitude, mean
// anomaly and argument of latitude; a, e, i.
inline void ElementsPlanete(int b, double l, double lt, double peri, double perit, double noeud, double noeudt,
                            double a, double e, double i)
{
    Element(3 * b, l, lt);
    Element(3 * b + 1, l - peri, lt - perit);
    Element(3 * b + 2, l - noeud, lt - noeudt);
    ElementsOsculateurs.DemiGrandAxe[b] = a;
    ElementsOsculateurs.Excentricite[b] = e;
    ElementsOsculateurs.Inclinaison[b] = i * kDeg;
}

inline void ElementsPlanetes()
{
    ElementsPlanete(4, 355.433000, 19141.6964471, 336.060234, 1.8410449, 49.558093, 0.7720959, 1.523679342,
                    0.09340065, 1.849726);
    ElementsPlanete(5, 34.351519, 3036.3027748, 14.331207, 1.6126352, 100.464407, 1.0209774, 5.202603209,
                    0.04849793, 1.303267);
    ElementsPlanete(6, 50.077444, 1223.5110686, 93.057237, 1.9637613, 113.665503, 0.8770880, 9.554909192,
                    0.05554814, 2.488879);
}

class PositionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OptInt.fill(0);
        OptStr.fill(QString());
        OptReel.fill(0);
        OptStr[10] = QString(47, u'1');
        OptStr[11] = QString(47, u'1');
        OptStr[20] = QString(47, u'1');
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        ZodiaquesNiveaux = {-2, -2, -2};
        for (auto& r : CentreSlot) r = 0;
        CommandeCarte = 254;
        CommandePrecedente = 254;
        CommandeBaseFenetre = 254;
        CodeDemarrage = 0;
        SlotCourant = 0;
        ChargementDialogue = false;
        AyanamsaCourant = 0;
        JourCalculSoleil = -2451545.0;
        EtatJeuEphemerides = 2;
        ValeursElementsMoyens.fill(0);
        TauxElementsMoyens.fill(0);
        ElementsOsculateurs = {};
        ElementsSoleil();
        ElementsPlanetes();
        CANEW::InstallerServicesMoment();
        for (int s = 0; s < 4; ++s) {
            AyanamsaSlot[s] = 0;
            NutationSlot[s] = 0;
            ObliquiteSlot[s] = 0;
            DeltaTSlot[s] = 0;
            JourJulienSlot[s] = 0;
        }
    }
    void TearDown() override
    {
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        AutresCalAstronomie::InstallerPreparerDateTheme(nullptr);
        ValeursElementsMoyens.fill(0);
        TauxElementsMoyens.fill(0);
        ElementsOsculateurs = {};
        OptInt.fill(0);
        OptStr.fill(QString());
    }

    // Computes one point (or all with -1) of slot 0 at a day number.
    static void Calculer(double jour, int16_t point, int16_t mode = 0)
    {
        double d = jour;
        int16_t p = point, m = mode;
        CANEW::CalculerPositions(d, p, m);
    }
};

// Degrees of an angle in radians, brought near a reference (for comparisons across 0).
inline double Degres(double radians) { return radians / kDeg; }
inline double EcartDegres(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace test_positions
