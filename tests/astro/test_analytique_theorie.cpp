// Geocentric positions from the shipped mean elements (data/elements_moyens.txt, as the generator
// turns them into Pldat.dat) against the full theory of the ephemeris files (VSOP87D, Pluto's
// periodic series). Kepler's equation on linear elements with the Sun's, Jupiter's, Saturn's
// and Uranus's corrections cannot follow the other long-period perturbations; the bounds below
// are what the method reaches with good elements, with a margin of about a third.
#include "test_positions_fixture.h"

#include "Ecriture.h"
#include "Theories.h"

#include <algorithm>
#include <cmath>

namespace essai_analytique_theorie {

using namespace test_positions;

namespace {

const EphemGen::Ephemeride& Theorie()
{
    static const EphemGen::Ephemeride eph = [] {
        EphemGen::Ephemeride e;
        EXPECT_TRUE(e.Charger(VELMOR_EPHEM_DONNEES));
        return e;
    }();
    return eph;
}

class AnalytiqueTheorie : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        std::vector<EphemGen::ElementMoyen> moyens;
        std::vector<EphemGen::ElementsOrbite> osc;
        std::string erreur;
        ASSERT_TRUE(EphemGen::LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                                 osc, erreur))
            << erreur;
        for (int k = 0; k < 30; ++k) {
            ValeursElementsMoyens[k] = moyens[k].valeur;
            TauxElementsMoyens[k] = moyens[k].taux;
        }
        for (int j = 0; j < 15; ++j) {
            ElementsOsculateurs.DemiGrandAxe[j] = osc[j].a;
            ElementsOsculateurs.Excentricite[j] = osc[j].e;
            ElementsOsculateurs.Inclinaison[j] = osc[j].i;
        }
    }
    // Geocentric ecliptic longitude (degrees) and its daily motion from the elements; the Sun
    // is evaluated first, as the positions do.
    static double Longitude(double jour, int16_t p, double* vitesse = nullptr)
    {
        int16_t code = 0;
        double omega = 0;
        bool dispo = true;
        CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, dispo);
        if (p != 0) CANEW::CalculerPlaneteAnalytique(jour, 0, p, code, omega, dispo);
        const double x = PositionCorps[0], y = PositionCorps[1];
        if (vitesse) *vitesse = Degres((x * VitesseCorps[1] - y * VitesseCorps[0]) / (x * x + y * y));
        return Degres(std::atan2(y, x));
    }
    // Error in degrees against the theory, false where the theory does not reach.
    static bool Ecart(double jour, int16_t p, double& ecart)
    {
        EphemGen::Spherique s;
        if (!Theorie().Apparente(p, jour, s)) return false;
        ecart = EcartDegres(Longitude(jour, p), Degres(s.lon));
        return true;
    }
};

struct Borne {
    int16_t point;
    double en2000;    // degrees, years 1990-2010
    double partout;   // degrees, 1800-2200 (Pluto: where its series reaches, 1886-2100)
};

// Measured with the shipped elements, 1800-2200 every 20 days: Sun 0.003, Mercury 0.017,
// Venus 0.047, Mars 0.111, Jupiter 0.115, Saturn 0.134, Uranus 0.195, Neptune 0.063,
// Pluto 0.023; in 1990-2010: Sun 0.0024, Mercury 0.013, Venus 0.027, Mars 0.088 (Jupiter's
// pull, which the series leave out), Jupiter and Saturn 0.058, Uranus 0.053, Neptune 0.018,
// Pluto 0.022.
const Borne kBornes[] = {
    {0, 0.0035, 0.004}, {2, 0.02, 0.025}, {3, 0.035, 0.065}, {4, 0.12, 0.15},  {5, 0.075, 0.16},
    {6, 0.075, 0.18},   {7, 0.07, 0.26},  {8, 0.025, 0.085}, {9, 0.03, 0.035},
};

}  // namespace

TEST_F(AnalytiqueTheorie, GeocentricLongitudesNear2000)
{
    for (const Borne& b : kBornes) {
        for (double an = 1990; an <= 2010; an += 0.37) {
            const double jour = (an - 2000) * 365.25;
            double e = 0;
            ASSERT_TRUE(Ecart(jour, b.point, e));
            EXPECT_LT(std::fabs(e), b.en2000) << "point " << b.point << " year " << an;
        }
    }
}

TEST_F(AnalytiqueTheorie, GeocentricLongitudesFrom1800To2200)
{
    for (const Borne& b : kBornes) {
        double pire = 0, ou = 0;
        int n = 0;
        for (double jour = -73049; jour <= 73049; jour += 173.3) {
            double e = 0;
            if (!Ecart(jour, b.point, e)) continue;
            ++n;
            if (std::fabs(e) > pire) {
                pire = std::fabs(e);
                ou = 2000 + jour / 365.25;
            }
        }
        EXPECT_GT(n, 400) << b.point;
        EXPECT_LT(pire, b.partout) << "point " << b.point << " worst in " << ou;
    }
}

TEST_F(AnalytiqueTheorie, DailyMotionsFollowTheTheory)
{
    // The velocity is not turned by the corrections: its error stays within a few thousandths of
    // a degree a day (Jupiter's retrograde loops included).
    for (const Borne& b : kBornes) {
        double pire = 0;
        for (double jour = -36500; jour <= 36500; jour += 613.7) {
            EphemGen::Spherique s1, s2;
            if (!Theorie().Apparente(b.point, jour - 0.5, s1) || !Theorie().Apparente(b.point, jour + 0.5, s2))
                continue;
            double v = 0;
            Longitude(jour, b.point, &v);
            pire = std::max(pire, std::fabs(v - EcartDegres(Degres(s2.lon), Degres(s1.lon))));
        }
        EXPECT_LT(pire, 0.004) << b.point;
    }
}

TEST_F(AnalytiqueTheorie, VenusOfTheTextbookExample)
{
    // 1992 December 20, 0h TD (day -2568.5): apparent geocentric longitude of Venus 313.08102
    // degrees with the nutation of +16.749"; the elements give the mean equinox of date.
    const double lambda = Longitude(-2568.5, 3);
    EXPECT_NEAR(EcartDegres(lambda, 313.08102 - 16.749 / 3600), 0, 0.02);
}

}  // namespace essai_analytique_theorie
