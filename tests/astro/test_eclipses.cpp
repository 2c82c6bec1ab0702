// Eclipses against published values: the worked examples of Meeus, Astronomical Algorithms
// (2nd ed., ch. 54: the partial solar eclipse of 1993 May 21 and the penumbral lunar eclipse of
// 1973 June 15) and the NASA five-millennium canons (Espenak & Meeus: the total solar eclipse of
// 2009 July 22, the total lunar eclipse of 1997 September 16), and the eclipses of a year.

#include "astro/Eclipse.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "test_calcul_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <vector>

namespace essai_eclipses {

namespace {

using test_calcul::CalculTest;

constexpr double kJ2000 = 2451545.0;
// NASA (Espenak & Meeus, five-millennium canon): the greatest eclipse of 2009 July 22 at 02:35:21
// UT, 02:36:25 TD.
constexpr double kMaximum2009UT = 2455034.5 - kJ2000 + (2 + 35 / 60.0 + 21 / 3600.0) / 24;

struct CasEclipse {
    const char* nom;
    double jourApproche;      // a day number near the syzygy (0h UT of the date)
    int16_t code;
    double maximumJde;        // published JDE of the greatest eclipse
    double toleranceJours;
    double gamma;
    double toleranceGamma;
    double magnitude;         // partial solar, umbral or penumbral; -1 not checked
    double toleranceMagnitude;
};

TEST(Eclipses, PublishedEclipsesAreClassifiedWithTheirMaximumGammaAndMagnitude)
{
    const CasEclipse cas[] = {
        // Meeus example 54.a: k = -82, JDE 2449129.0979, gamma 1.1348, magnitude 0.740.
        {"1993 May 21 partial solar", 2449128.5 - kJ2000, 196, 2449129.0979, 0.0003, 1.1348, 0.0003, 0.740, 0.001},
        // NASA canon: greatest eclipse 02:36:25 TD, gamma 0.0698 (total, the magnitude is 0 here).
        {"2009 July 22 total solar", 2455034.5 - kJ2000, 191, 2455034.6086, 0.004, 0.0698, 0.002, 0.0, 1e-9},
        // Meeus example 54.b: k = -328.5, JDE 2441849.3687, penumbral magnitude 0.4625, gamma -1.325.
        {"1973 June 15 penumbral lunar", 2441848.5 - kJ2000, 199, 2441849.3687, 0.0003, -1.325, 0.0015, 0.4625, 0.001},
        // NASA canon: greatest eclipse 18:47:08 TD, gamma -0.3768, umbral magnitude 1.1868.
        {"1997 September 16 total lunar", 2450707.5 - kJ2000, 197, 2450708.2827, 0.004, -0.3768, 0.003, 1.1868, 0.01},
    };
    for (const CasEclipse& c : cas) {
        SCOPED_TRACE(c.nom);
        const Eclipse::Syzygie s = Eclipse::ClasserSyzygie(c.jourApproche);
        EXPECT_EQ(s.code, c.code);
        EXPECT_NEAR(s.maximum + kJ2000, c.maximumJde, c.toleranceJours);
        EXPECT_NEAR(s.gamma, c.gamma, c.toleranceGamma);
        EXPECT_NEAR(s.magnitude, c.magnitude, c.toleranceMagnitude);

        bool centrale = false;
        double maximum = 0;
        float magnitude = 0;
        int16_t code = -1;
        Eclipse::CalculerEclipse(c.jourApproche, centrale, maximum, magnitude, code);
        EXPECT_EQ(code, c.code);
        EXPECT_DOUBLE_EQ(maximum, s.maximum);
        if (c.code == 191) { EXPECT_TRUE(centrale); }
    }
}

TEST(Eclipses, TheLunationIndexIsTheNearestNewOrFullMoon)
{
    // Meeus example 54.a gives k = -82 for the new moon of 1993 May 21 and 54.b k = -328.5 for
    // the full moon of 1973 June 15; six days either side keep the same syzygy.
    for (double ecart : {-6.0, -2.0, 0.0, 2.0, 6.0}) {
        EXPECT_DOUBLE_EQ(Eclipse::ClasserSyzygie(2449129.0979 - kJ2000 + ecart).k, -82.0) << ecart;
        EXPECT_DOUBLE_EQ(Eclipse::ClasserSyzygie(2441849.3687 - kJ2000 + ecart).k, -328.5) << ecart;
    }
    EXPECT_FALSE(Eclipse::ClasserSyzygie(2449129.0979 - kJ2000).lunaire);
    EXPECT_TRUE(Eclipse::ClasserSyzygie(2441849.3687 - kJ2000).lunaire);
}

TEST(Eclipses, MeanLunationFindsThePhasesWithinMinutes)
{
    // Meeus example 49.a: new moon of 1977 February 18, JDE 2443192.6512; example 49.b: the
    // first last quarter of 2044, JDE 2467636.4893 (January 21). A day falls in the lunation
    // that its last mean new moon opens.
    EXPECT_NEAR(Eclipse::GetDateLunaison(2443196.0 - kJ2000, 0) + kJ2000, 2443192.6512, 0.005);
    EXPECT_NEAR(Eclipse::GetDateLunaison(2443190.0 - kJ2000, 0) + kJ2000, 2443192.6512 - 29.53, 0.05);
    EXPECT_NEAR(Eclipse::GetDateLunaison(2467622.0 - kJ2000, 3) + kJ2000, 2467636.4893, 0.005);
}

TEST(Eclipses, CodesAndTypeTexts)
{
    EXPECT_TRUE(Eclipse::EstCodeEclipse(191));
    EXPECT_TRUE(Eclipse::EstCodeEclipse(199));
    EXPECT_FALSE(Eclipse::EstCodeEclipse(190));
    EXPECT_FALSE(Eclipse::EstCodeEclipse(200));
    int16_t genre = 5;
    EXPECT_EQ(Eclipse::GetTypeEclipse(192, genre),
              Ressources::Texte(1669) + QStringLiteral(" (") + Ressources::Texte(3052) + QStringLiteral(")"));
    EXPECT_EQ(genre, 0);
    EXPECT_EQ(Eclipse::GetTypeEclipse(197, genre), Ressources::Texte(1669));
    EXPECT_EQ(genre, 1);
    EXPECT_EQ(Eclipse::GetTypeEclipse(0, genre), Ressources::Texte(1668));
    EXPECT_EQ(genre, -1);
}

TEST(Eclipses, ACentralPhaseWithoutMotionAcrossTheAxisHasNoDuration)
{
    // The central point moving only along the axis: the old formula divided by zero.
    EXPECT_EQ(Eclipse::DureePhaseCentrale(0.01, 0, 0, 0, 0, 0, 1), 0.0f);
    EXPECT_EQ(Eclipse::DureePhaseCentrale(0.01, 0, 0, 0.002, 0, 0, 1), 0.0f);
    // Across the axis at 0.001 Earth radius in 0.1 minute, a radius of 0.01: 1 minute.
    EXPECT_NEAR(Eclipse::DureePhaseCentrale(0.01, 0.001, 0, 0, 0, 0, 1), 1.0f, 1e-6);
}

class EclipsesPeriode : public CalculTest {};

// The eclipses of 2009 (NASA canons): Jan 26 annular, Feb 9 penumbral, Jul 7 penumbral, Jul 22
// total, Aug 6 penumbral, Dec 31 partial lunar.
TEST_F(EclipsesPeriode, TheEclipsesOfAYearAreListedAndSlotTwoComesBack)
{
    CalculerNatal();
    // A chart shown in slot 2 that the search must give back.
    JourJulienSlot[2] = 1234.5;
    LongitudePoint[2][0] = 0.5;
    LongitudePoint[2][1] = 1.5;
    LatitudeLieuSlot[2] = 12.0f;
    VilleSlot[2] = QStringLiteral("Ulm");
    EtatPointSlot[2][1] = kEtatFichier;
    const auto longitudes = LongitudePoint[2];

    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::OuvrirTableau();
    SlotCourant = 1;
    const double debut = 2454832.5 - kJ2000;   // 2009 January 1
    Eclipse::ChercherEclipses(false, 0, debut, debut + 365);
    GestionGrille::TerminerTableau();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 6u);
    const int16_t attendus[] = {193, 199, 199, 191, 199, 198};
    for (size_t i = 0; i < 6; ++i) {
        int16_t genre = 0;
        EXPECT_EQ(t.Texte(i, 3), Eclipse::GetTypeEclipse(attendus[i], genre)) << i;
        EXPECT_TRUE(t.Texte(i, 2).endsWith(Ressources::Texte(1212))) << i;
    }
    // The total eclipse of July 22 under the heading "UT": NASA's greatest eclipse at 02:35:21 UT
    // (02:36:25 TD), the row's minute within half a minute of it; the dynamical time of the series
    // (02:36:36) would show 02h 37.
    QStringList proches;
    for (int k = -3; k <= 3; ++k)
        proches << MiseEnForme::FormatDateHeure(4, 2, 0, kMaximum2009UT + k * 10.0 / 86400) + QStringLiteral(" ")
                       + Ressources::Texte(1212);
    EXPECT_TRUE(proches.contains(t.Texte(3, 2))) << qPrintable(t.Texte(3, 2)) << " " << qPrintable(proches.join(u','));

    EXPECT_EQ(SlotCourant, 1);
    EXPECT_EQ(JourJulienSlot[2], 1234.5);
    EXPECT_EQ(LongitudePoint[2], longitudes);
    EXPECT_EQ(LatitudeLieuSlot[2], 12.0f);
    EXPECT_EQ(VilleSlot[2], QStringLiteral("Ulm"));
    EXPECT_EQ(EtatPointSlot[2][1], kEtatFichier);
}

TEST_F(EclipsesPeriode, InResultsModeEachEclipseIsAnEventAtItsMaximum)
{
    CalculerNatal();
    struct Evenement {
        double jour;
        int16_t code, genre, point2;
        double position;
    };
    std::vector<Evenement> evenements;
    Eclipse::Services s;
    s.EnregistrerEvenement = [&](double jour, int16_t, int16_t p2, int16_t genre, const QString&, double position,
                                 double, int16_t code) { evenements.push_back({jour, code, genre, p2, position}); };
    Eclipse::InstallerServices(s);
    const double debut = 2455000.5 - kJ2000;   // 2009 June 18 to August 17
    Eclipse::ChercherEclipses(true, 0, debut, debut + 60);
    Eclipse::InstallerServices({});
    ASSERT_EQ(evenements.size(), 3u);
    EXPECT_EQ(evenements[1].code, 191);
    EXPECT_EQ(evenements[1].genre, 0);
    EXPECT_EQ(evenements[1].point2, -60);
    // NASA: greatest eclipse at 02:35:21 UT; the series' 02:36:36 TD less the program's Delta T.
    EXPECT_NEAR(evenements[1].jour, kMaximum2009UT, 30.0 / 86400);
    // The Moon at the total eclipse of 2009 July 22: 29 degrees of Cancer.
    EXPECT_NEAR(evenements[1].position / test_calcul::kDeg, 119.45, 0.2);
    EXPECT_EQ(evenements[0].genre, 1);
    EXPECT_EQ(evenements[2].genre, 1);
}

TEST_F(EclipsesPeriode, TheCentralLineOfTwoThousandNineJulyTwentySecond)
{
    // NASA: greatest eclipse at 02:35:21 UT, 24.2 N 144.1 E, central duration 6 min 39 s.
    GardeSlotCourant garde(2);
    const double d = 2455034.5 - kJ2000 + (2 + 35.35 / 60) / 24;
    float longitude = 0, latitude = 0, duree = 0;
    double L2 = 0, L1 = 0;
    int16_t code = 0;
    Eclipse::CalculerLigneCentrale(d, longitude, latitude, duree, L2, L1, code);
    EXPECT_EQ(code, 191);
    EXPECT_NEAR(latitude, 24.2, 1.0);
    EXPECT_NEAR(longitude, 144.1, 1.5);
    EXPECT_GT(duree, 0.0f);
    EXPECT_TRUE(std::isfinite(duree));
    // Half a day later the shadow misses the Earth.
    Eclipse::CalculerLigneCentrale(d + 0.5, longitude, latitude, duree, L2, L1, code);
    EXPECT_NE(code, 191);
    EXPECT_EQ(duree, 0.0f);
}

TEST_F(EclipsesPeriode, TheChartTextNamesAnEclipseWithinTwoDaysOnly)
{
    CalculerNatal();
    CommandeCourante = 78;
    JourJulienSlot[0] = 2455034.6 - kJ2000;
    EXPECT_TRUE(Eclipse::GetTexteEclipse().contains(Ressources::Texte(1669)));
    // The moment of the greatest eclipse in UT (NASA 02:35:21), not in the series' dynamical time.
    bool proche = false;
    for (int k = -3; k <= 3; ++k)
        proche = proche || Eclipse::GetTexteEclipse().endsWith(
                               MiseEnForme::FormatDateHeure(4, 2, 0, kMaximum2009UT + k * 10.0 / 86400));
    EXPECT_TRUE(proche) << qPrintable(Eclipse::GetTexteEclipse());
    JourJulienSlot[0] = 2455034.6 - kJ2000 + 2.5;
    EXPECT_TRUE(Eclipse::GetTexteEclipse().isEmpty());
    CommandeCourante = 101;
    EXPECT_FALSE(Eclipse::GetTexteEclipse().isEmpty());
}

// The path of the total eclipse of 2017 August 21 (new moon at 18:30 UT). NASA (Espenak):
// greatest eclipse at 18:25:32 UT at 36.97 N 87.67 W; the umbra touches the Earth at 16:48:33
// and leaves it at 20:01:42 UT (first and last contacts of the central line), crossing the Oregon
// coast near 44.8 N 124.1 W at about 17:16 UT. The central line of this method is good to about
// a degree (as for 2009 July 22).
TEST_F(EclipsesPeriode, ThePathOfTwoThousandSeventeenAugustTwentyFirstFollowsThePublishedCentralLine)
{
    CalculerNatal();
    const double nouvelleLune = 2457986.5 - kJ2000 + (18 + 30.0 / 60) / 24;
    // Two days into that lunation: its new moon is the one found.
    JourJulienSlot[1] = nouvelleLune + 2 - 14.765295;
    std::vector<Eclipse::PointLigneEclipse> dessinee;
    Eclipse::Services s = Eclipse::ServicesInstalles();
    s.DessinerLigneEclipse = [&](const std::vector<Eclipse::PointLigneEclipse>& l) { dessinee = l; };
    Eclipse::InstallerServices(s);
    Eclipse::DessinerLigneEclipse();
    Eclipse::InstallerServices({});
    EXPECT_NEAR(DateSyzygieEclipse, nouvelleLune, 10.0 / 1440);
    ASSERT_FALSE(dessinee.empty());

    // Every 5 minutes from 16:50 to 20:00, whole minutes of UT, all total.
    EXPECT_GE(dessinee.size(), 37u);
    EXPECT_LE(dessinee.size(), 40u);
    const double jour0 = 2457986.5 - kJ2000;
    for (size_t i = 0; i < dessinee.size(); ++i) {
        const double minutes = (dessinee[i].jour - jour0) * 1440;
        SCOPED_TRACE(testing::Message() << "point " << i << " at " << minutes << " min");
        EXPECT_NEAR(minutes, std::round(minutes / 5) * 5, 1e-4);
        if (i > 0) { EXPECT_NEAR(dessinee[i].jour - dessinee[i - 1].jour, 5.0 / 1440, 1e-6); }
        EXPECT_EQ(dessinee[i].code, 191);
        EXPECT_LT(dessinee[i].L2, 0.0);
        EXPECT_GT(dessinee[i].L1, 0.5);
        EXPECT_FALSE(dessinee[i].libelle.isEmpty());
    }
    EXPECT_NEAR((dessinee.front().jour - jour0) * 1440, 16 * 60 + 48.55, 5.0);
    EXPECT_NEAR((dessinee.back().jour - jour0) * 1440, 20 * 60 + 1.7, 5.0);

    const auto aMinute = [&](double heures) -> const Eclipse::PointLigneEclipse* {
        for (const auto& p : dessinee)
            if (std::fabs((p.jour - jour0) * 24 - heures) < 1e-6) return &p;
        return nullptr;
    };
    struct Cas {
        const char* quoi;
        double heures, latitude, longitude, tolerance;
    };
    const Cas cas[] = {
        {"greatest eclipse (18:25:32)", 18 + 25.0 / 60, 36.97, -87.67, 1.0},
        {"Oregon coast (about 17:16)", 17 + 15.0 / 60, 44.8, -124.1, 1.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Eclipse::PointLigneEclipse* p = aMinute(c.heures);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->latitude, c.latitude, c.tolerance);
        EXPECT_NEAR(p->longitude, c.longitude, c.tolerance);
    }
}

TEST_F(EclipsesPeriode, ANewMoonWithoutCentralEclipseHasNoPath)
{
    // Five days into the lunation of the new moon of 2017 November 18: no eclipse near it.
    CalculerNatal();
    JourJulienSlot[1] = 2458075.5 - kJ2000 + 5 - 14.765295;
    EXPECT_TRUE(Eclipse::CalculerLigneEclipse().empty());
    // Unset, the map draws nothing and nothing fails.
    Eclipse::DessinerLigneEclipse();
}

}  // namespace

}  // namespace essai_eclipses
