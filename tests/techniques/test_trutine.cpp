// The Trutine of Hermes on skies whose answers are known, and the prenatal lunation of the Hyleg
// against published lunation times.

#include "astro/Lune.h"
#include "astro/test_positions_fixture.h"
#include "techniques/Trutine.h"
#include "techniques/VieTraditionnelle.h"

#include "core/Commandes.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <cmath>

namespace essai_trutine {

namespace {

// A sky of uniform motions: the Moon at its mean daily motion, the Ascendant turning once a
// sidereal day (360.9856 degrees a day), from other origins at the birth place and at the
// conception place. `facteurVitesse` misreports the Ascendant's motion (a search that cannot
// converge in its ten corrections), `arret` stops it (a polar latitude where it stands still).
Ancien::CielTrutine CielUniforme(double facteurVitesse = 1, bool arret = false)
{
    Ancien::CielTrutine c;
    c.Lune = [](double t, double& l, double& v) {
        l = FC::Normaliser360(100 + 13.176396 * t);
        v = 13.176396;
    };
    c.Ascendant = [=](double t, bool natal, double& l, double& v) {
        l = arret ? 10.0 : FC::Normaliser360((natal ? 30 : 50) + 360.98564736629 * t);
        v = arret ? 0.0 : 360.98564736629 * facteurVitesse;
    };
    return c;
}

double Ecart(double a, double b) { return std::abs(FC::Normaliser180(a - b)); }

TEST(Trutine, EverySolutionSatisfiesBothConditions)
{
    const Ancien::CielTrutine ciel = CielUniforme();
    const double naissance = 1000.3;
    double ascendant = 0, v = 0;
    ciel.Ascendant(naissance, true, ascendant, v);
    const std::vector<Ancien::SolutionTrutine> r = Ancien::ChercherTrutine(ciel, naissance, ascendant);
    ASSERT_GE(r.size(), 4u);
    ASSERT_LE(r.size(), size_t(Ancien::kMaxSolutionsTrutine));
    for (size_t i = 0; i < r.size(); ++i) {
        const Ancien::SolutionTrutine& s = r[i];
        double luneC = 0, ascC = 0, luneN = 0, ascN = 0;
        ciel.Lune(s.conception, luneC, v);
        ciel.Ascendant(s.conception, false, ascC, v);
        ciel.Lune(s.naissance, luneN, v);
        ciel.Ascendant(s.naissance, true, ascN, v);
        // The Moon at conception on the (rectified) Ascendant or Descendant of birth; the
        // Ascendant of conception on the Moon of birth or opposite it.
        EXPECT_LT(Ecart(luneC + 180.0 * s.regleLune, ascN), 0.5) << i;
        EXPECT_LT(Ecart(ascC + 180.0 * s.regleAsc, luneN), 0.01) << i;
        // Guesses 5.5 to 10 lunar months back: about 162 to 295 days, a day or so either way.
        EXPECT_GT(naissance - s.conception, 5.5 * 29.53 - 15) << i;
        EXPECT_LT(naissance - s.conception, 10 * 29.53 + 15) << i;
        // A rectification within half a day (the Ascendant corrects within a turn).
        EXPECT_LT(std::abs(s.naissance - naissance), 0.5) << i;
        if (i > 0) {
            EXPECT_LT(r[i - 1].conception, s.conception) << i;
        }
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(r[j].regleAsc == s.regleAsc && r[j].regleLune == s.regleLune &&
                         std::abs(r[j].conception - s.conception) < 0.0001);
        }
    }
}

// A birth whose time already satisfies the rule keeps it.
TEST(Trutine, ABirthThatAlreadyFitsIsNotMoved)
{
    const Ancien::CielTrutine ciel = CielUniforme();
    const double naissance = 1000.3;
    double ascendant = 0, v = 0;
    ciel.Ascendant(naissance, true, ascendant, v);
    const std::vector<Ancien::SolutionTrutine> r = Ancien::ChercherTrutine(ciel, naissance, ascendant);
    ASSERT_FALSE(r.empty());
    const std::array<QString, 7> t = Ancien::TextesSolution(r.front(), naissance, 0);
    const double decalage = std::abs(r.front().naissance - naissance) * 24;
    EXPECT_EQ(t[6].left(1), r.front().naissance < naissance ? QStringLiteral("-") : QStringLiteral("+"));
    EXPECT_EQ(t[1], QString::number(std::lround(naissance - r.front().conception)));
    EXPECT_LT(decalage, 12.0);
}

// The days between the conception and the birth as the table writes them: rounded to the nearest
// whole day, a half day to the even one (200.5 days read 200, 201.5 read 202), and the lunations
// (of 29.53059 days) to a tenth.
TEST(Trutine, TheDaysOfASolutionRoundAHalfDayToTheEvenDay)
{
    struct {
        double jours;
        const char* texte;
        const char* lunaisons;
    } cas[] = {{200.5, "200", "6.8"}, {201.5, "202", "6.8"}, {200.4, "200", "6.8"}, {295.3, "295", "10.0"}};
    const double naissance = 1000.25;
    for (const auto& c : cas) {
        Ancien::SolutionTrutine s;
        s.conception = naissance - c.jours;
        s.naissance = naissance;
        const std::array<QString, 7> t = Ancien::TextesSolution(s, naissance, 0);
        EXPECT_EQ(t[1], QString::fromLatin1(c.texte)) << c.jours;
        EXPECT_EQ(t[0], QString::fromLatin1(c.lunaisons)) << c.jours;
    }
}

// Corrections that do not converge (a misreported motion) or cannot be made (an Ascendant that
// stands still) give no solution at all rather than wrong ones.
TEST(Trutine, CorrectionsThatDoNotConvergeAreDropped)
{
    for (const auto& [nom, ciel] : {std::pair{"motion ten times too fast", CielUniforme(10)},
                                    std::pair{"an Ascendant standing still", CielUniforme(1, true)}}) {
        const std::vector<Ancien::SolutionTrutine> r = Ancien::ChercherTrutine(ciel, 1000.3, 40);
        EXPECT_TRUE(r.empty()) << nom;
        const Ancien::SolutionTrutine s = Ancien::CalculerConception(ciel, 1000.3 - 200, 1000.3, 40, 0, 0);
        EXPECT_FALSE(s.verifiee) << nom;
    }
}

// The prenatal lunation computed by the program's Moon and Sun series, against published times:
// the new moon of 1977 February 18, 3h37m42s TD (J. Meeus, Astronomical Algorithms, example
// 49.a), the full moon of 2000 January 21, 4h40m UT (the total lunar eclipse of that night, NASA
// eclipse tables), the new moon of 2000 January 6, 18h14m UT (the same tables' phases).
class LunaisonPrenatale : public test_positions::PositionsTest {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        PositionsTest::SetUp();
    }
    void TearDown() override
    {
        PositionsTest::TearDown();
        m_options.Remettre();
    }
    InstantaneOptions m_options;
};

TEST_F(LunaisonPrenatale, PublishedLunationTimes)
{
    struct Cas {
        const char* nom;
        double naissance;   // Julian day of the birth
        int16_t regle;
        bool diurne;
        double attendu;     // Julian day of the lunation
        bool pleine;
    };
    const double h = 1.0 / 24, m = h / 60;
    const std::vector<Cas> cas{
        {"new moon 1977-02-18 by day", 2443200.0, 2, true, 2443192.5 + 3 * h + 37 * m + 42 * m / 60, false},
        {"full moon 2000-01-21 by night", 2451570.0, 2, false, 2451564.5 + 4 * h + 40 * m, true},
        {"new moon 2000-01-06 by day", 2451570.0, 2, true, 2451549.5 + 18 * h + 14 * m, false},
        {"rule 4: the later, the full moon", 2451570.0, 4, true, 2451564.5 + 4 * h + 40 * m, true},
        {"a birth 1 hour after the full moon", 2451564.5 + 5 * h + 40 * m, 2, false, 2451564.5 + 4 * h + 40 * m, true},
    };
    for (const Cas& c : cas) {
        JourJulienSlot[0] = c.naissance - 2451545.0;
        JourJulienSlot[2] = 123.0;
        LongitudePoint[2][1] = 0.5;
        SlotCourant = 0;
        const Ancien::Lunaison l = Ancien::LunaisonPrenatale(c.regle, c.diurne);
        EXPECT_NEAR((l.jour + 2451545.0 - c.attendu) * 24 * 60, 0, 4) << c.nom << " (minutes)";
        EXPECT_EQ(l.pleine, c.pleine) << c.nom;
        // Slot 2 and the current slot are given back.
        EXPECT_EQ(JourJulienSlot[2], 123.0) << c.nom;
        EXPECT_EQ(LongitudePoint[2][1], 0.5) << c.nom;
        EXPECT_EQ(SlotCourant, 0) << c.nom;
    }
}

}  // namespace

namespace {

// The Trutine of a natal chart in the program's own sky (the Moon's series, the Ascendant of the
// house circle), each solution checked against the Ascendant of the textbook formulas: mean
// sidereal time (J. Meeus, Astronomical Algorithms, 12.4) and tan ASC = -cos RAMC / (sin e tan phi
// + cos e sin RAMC) with the mean obliquity (22.2), at Paris (2.35 E, 48.85 N).
class TrutineTheme : public LunaisonPrenatale {};

using test_positions::kDeg;

double AscendantManuel(double jour, double longitudeEst, double latitude)
{
    const double t = jour / 36525.0;
    const double ramc = FC::Normaliser360(280.46061837 + 360.98564736629 * jour + longitudeEst) * kDeg;
    const double e = (23.4392911 - 0.0130042 * t) * kDeg, phi = latitude * kDeg;
    return FC::Normaliser360(std::atan2(std::cos(ramc), -(std::sin(e) * std::tan(phi) + std::cos(e) * std::sin(ramc))) /
                             kDeg);
}

double LuneSerie(double jour)
{
    SlotCourant = 0;
    CANEW::CalculerLune(jour);
    return LongitudePoint[0][1] / kDeg;
}

// The conception chart (376) stands at the place of the second chart (New York, 74.0 W 40.71 N,
// here), or at the birth place (Paris) when its dialog gives the second level the natal place; the
// birth is rectified at the birth place either way. The search from another chart keeps the birth
// place whatever choice is left.
TEST_F(TrutineTheme, SolutionsHoldInTheTextbookSkyAtTheConceptionPlace)
{
    JourJulienSlot[0] = 2442436.2 - 2451545.0;   // 1975 January 23, 16:48 UT
    LongitudeLieuSlot[0] = 2.35f;
    LatitudeLieuSlot[0] = 48.85f;
    JourJulienSlot[1] = 9000.0;
    LongitudeLieuSlot[1] = -74.0f;
    LatitudeLieuSlot[1] = 40.71f;
    JourJulienSlot[2] = 77.0;
    LongitudeLieuSlot[2] = 5.5f;
    const auto choix = ChoixLieuxNiveaux;
    const int16_t commande = CommandeCarte;
    struct Cas {
        int16_t commande, choixLieu;
        double longitude, latitude;   // of the conception chart
    };
    for (const Cas& c : {Cas{376, 1, 2.35, 48.85}, Cas{376, 0, -74.0, 40.71}, Cas{376, -1, -74.0, 40.71},
                         Cas{78, 0, 2.35, 48.85}}) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.choixLieu);
        CommandeCarte = c.commande;
        ChoixLieuxNiveaux[1] = c.choixLieu;
        const std::vector<Ancien::SolutionTrutine> r = Ancien::ChercherTrutineTheme();
        EXPECT_EQ(JourJulienSlot[2], 77.0);
        EXPECT_FLOAT_EQ(LongitudeLieuSlot[2], 5.5f);
        ASSERT_GE(r.size(), 4u);
        for (size_t i = 0; i < r.size(); ++i) {
            const Ancien::SolutionTrutine& s = r[i];
            const double ascN = AscendantManuel(s.naissance, 2.35, 48.85);
            const double ascC = AscendantManuel(s.conception, c.longitude, c.latitude);
            const double luneN = LuneSerie(s.naissance), luneC = LuneSerie(s.conception);
            EXPECT_LT(Ecart(ascC + 180.0 * s.regleAsc, luneN), 0.05) << i;
            EXPECT_LT(Ecart(luneC + 180.0 * s.regleLune, ascN), 0.55) << i;
        }
    }
    // A second chart without data leaves the birth place to the conception.
    CommandeCarte = 376;
    ChoixLieuxNiveaux[1] = 0;
    JourJulienSlot[1] = kSansDate;
    EXPECT_EQ(Ancien::SlotLieuConception(), 0);
    ChoixLieuxNiveaux = choix;
    CommandeCarte = commande;
}

}  // namespace

}  // namespace essai_trutine
