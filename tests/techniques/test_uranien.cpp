// Uranian astrology: the hypothetical planets against a Kepler solution of their published
// elements written here, the element texts, the solar arc, the point codes, the dial arithmetic
// and the dial option set.

#include "../astro/test_positions_fixture.h"
#include "ElementsHypothetiques.h"

#include "astro/AgeUranien.h"
#include "astro/PointsConfigurables.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "techniques/InstallationUranien.h"
#include "techniques/MiPointsUraniens.h"
#include "techniques/Uranien.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_uranien {

using namespace test_positions;
using test_positions::kDeg;   // over the rules fixture's kDeg of the same batch
using namespace elements_hypothetiques;
using test_positions::kDeg;   // the same name as the rules fixture's, which may share its compile batch

namespace {

class PlanetesHypothetiques : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        Techniques::InstallerUranien();
        // Points 39..46 hold their hypothetical planets (the chart windows' point list answers so
        // for points of the standard type).
        CANEW::ServicesPositions positions;
        positions.EstPlaneteHypothetique = [](int16_t p) { return p >= 39 && p <= 46; };
        CANEW::InstallerServicesPositions(std::move(positions));
    }
    void TearDown() override
    {
        CANEW::InstallerServicesPositions({});
        CANEW::InstallerElementsPlaneteHypothetique(nullptr);
        PositionsTest::TearDown();
    }
};

TEST_F(PlanetesHypothetiques, PositionsFollowTheirPublishedElementsAtSeveralDates)
{
    // 1900 Jan 0.5 (the epoch), 1950 Jan 1, 2000 Jan 1.5, 2025 Jun 15 and 2100 Jan 1.
    for (const double jd : {2415020.5, 2433282.5, 2451545.0, 2460841.5, 2488069.5}) {
        Calculer(jd - 2451545.0, -1);
        for (const ElementsPublies& el : kHypothetiques) {
            SCOPED_TRACE(testing::Message() << "JD " << jd << " point " << el.point);
            const double attendu = LongitudeGeocentrique(el, jd);
            // The chart adds the nutation of the date (below 0.005 degree).
            EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][el.point]), attendu), 0, 0.01);
            EXPECT_NE(VitessePoint[0][el.point], 360000.0f);
        }
    }
}

TEST_F(PlanetesHypothetiques, AConfigurablePointOfAHypotheticalKindIsThatBody)
{
    // Point 30 carries kind 71 (Cupido) and point 31 kind 190 (the elements of Transpluto, 102);
    // point 32 an unlisted kind (189), which leaves it without a position.
    const double jd = 2451545.0;
    auto& table = TablePointsSupplementaires;
    const auto avant = table;
    for (const auto& [point, genre] : {std::pair<int, int16_t>{30, 71}, {31, 190}, {32, 189}}) {
        table[size_t(point - 24)].Type = -17;
        table[size_t(point - 24)].Code = genre;
    }
    Calculer(jd - 2451545.0, -1);
    JourJulienCalculSlot[0] = 0;
    ASTHEME::CalculerPointsSupplementaires(0);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][30]), LongitudeGeocentrique(kHypothetiques[0], jd)), 0, 0.01);
    // Transpluto: a = 77.775 AU, e = 0.3, node 205.7, perihelion 154.3439 + 1.396 T, M 66.806 + 52.50492 T
    // from JD 2415020.
    {
        const double t = (jd - 2415020) / 36525;
        ElementsPublies el{102, 77.775, 0.3, 0, 205.7, 154.3439 + 1.396 * t, 66.806 + 52.50492 * t, 0};
        // Heliocentrique() reads the epoch of the hypothetical planets; the angles above already
        // hold the motion to the date, so the date given is that epoch.
        const auto p = Heliocentrique(el, kEpoque);
        const auto e = Terre(jd);
        const double attendu = std::fmod(std::atan2(p[1] - e[1], p[0] - e[0]) / kDeg + 360, 360);
        EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[0][31]), attendu), 0, 0.01);
    }
    EXPECT_TRUE(LongitudePoint[0][32] == kSansValeur || EtatPointSlot[0][32] == kEtatEfface)
        << Degres(LongitudePoint[0][32]);
    table = avant;
}

// ---- Element texts -----------------------------------------------------------------------------

TEST(ElementsUraniens, TextsOfTheKinds)
{
    const QString cupidon =
        QStringLiteral("HG,2415020.5,40.99837,0.00460,1.0833,129.8325,1.396,171.4333,0,163.7409,137.13640");
    struct Cas {
        int16_t code;
        QString attendu;
    } cas[] = {
        {39, cupidon},
        {71, cupidon},
        {46, QStringLiteral("HG,2415020.5,83.66907,0,0,0,1.396,165.5163,0,0,47.03868")},
        {91, QStringLiteral("G,2415021,262.683,110287.14")},
        {102, QStringLiteral("HG,2415020,77.775,0.3,0,205.7,0,154.3439,1.396,66.806,52.50492")},
        {190, QStringLiteral("HG,2415020,77.775,0.3,0,205.7,0,154.3439,1.396,66.806,52.50492")},
        {177, QStringLiteral("HG,2451545,.3871,.20561,7.01,0,0, 77.456,1.55648,0,0")},
        {178, QStringLiteral("HG,2451545,.7233,.00682,3.4 ,0,0,131.564,1.40222,0,0")},
        {188, QStringLiteral("HG,2415020.5,114.592,0,0,0,0,0,0,70.5,-50")},
    };
    for (const Cas& c : cas) EXPECT_EQ(Uranian::TexteElements(c.code), c.attendu) << c.code;
    // An unlisted kind: "HG" and ten zero fields, whose epoch 0 makes the position routine skip it.
    for (const int16_t code : {int16_t(189), int16_t(0), int16_t(47), int16_t(-3), int16_t(32767)}) {
        const QStringList champs = Uranian::TexteElements(code).split(u',');
        ASSERT_EQ(champs.size(), 11) << code;
        EXPECT_EQ(champs[0], QStringLiteral("HG"));
        for (int k = 1; k < 11; ++k) EXPECT_EQ(champs[k].trimmed(), QStringLiteral("0")) << code;
        EXPECT_FALSE(Uranian::ElementsConnus(code));
    }
}

// ---- Solar arc ---------------------------------------------------------------------------------

TEST_F(PlanetesHypothetiques, SolarArcOfTheNatalMomentIsZeroAndNeverNegativeAcrossAries)
{
    // Natal moment 2000 March 19 (the Sun near 359 degrees): the arc of the natal date is 0; a
    // year later the progressed Sun has passed 0 Aries, and the arc is about one degree.
    const double natal = 2451622.5 - 2451545.0;
    JourJulienSlot[0] = natal;
    SlotCourant = 0;
    Calculer(natal, -1);
    EXPECT_NEAR(Degres(LongitudePoint[0][0]), 359.0, 1.0);
    SlotCourant = 1;
    EXPECT_NEAR(Uranian::CalculerArcSolaire(0, natal), 0, 1e-9);
    const double arc = Uranian::CalculerArcSolaire(0, natal + 2 * Uranian::kAnneeTropique);
    EXPECT_GT(arc, 0);
    EXPECT_NEAR(arc / kDeg, 2 * 0.99, 0.05);   // two days of the Sun in March
    // The Sun's daily motion halfway to the progressed date (about 0.99 degree a day in March).
    EXPECT_NEAR(Uranian::MouvementJournalierSoleil(natal + 10 * Uranian::kAnneeTropique) / kDeg, 0.995, 0.01);
    SlotCourant = 0;
}

}  // namespace

// ---- Point codes and personal points -------------------------------------------------------------

TEST(CodesUraniens, IndexesCodesAndStrings)
{
    const std::pair<int16_t, int16_t> index[] = {{0, 0},    {9, 9},    {10, 39}, {17, 46},
                                                 {18, 100}, {19, 101}, {20, 0},  {-2, -2}};
    for (const auto& [i, c] : index) EXPECT_EQ(Uranian::IndexVersPointUranien(i), c) << i;
    const std::pair<int16_t, int16_t> codes[] = {{0, 0},    {9, 9},   {39, 10}, {46, 17}, {100, 18},
                                                 {101, 19}, {23, -1}, {10, -1}, {47, -1}};
    for (const auto& [c, i] : codes) EXPECT_EQ(Uranian::PointUranienVersIndex(c), i) << c;
    const QString trois = Uranian::ListeCodesPoints(true);
    EXPECT_EQ(trois.size(), 60);
    EXPECT_TRUE(trois.endsWith(QStringLiteral("100101")));
    EXPECT_TRUE(trois.startsWith(QStringLiteral("000001")));
    EXPECT_EQ(Uranian::ListeCodesPoints(false), QStringLiteral("17192012000102030405060708093940414243444546"));
    const int16_t personnels[] = {-1, 19, 1, 0, 20, 12, 17, -1};
    for (int16_t n = 0; n <= 7; ++n) EXPECT_EQ(Uranian::PointPersonnel(n), personnels[n]) << n;
}

// The formula lists of the chart window's menus: a heliocentric level offers no point that needs
// the birth time (the angles 19 and 20 here), and the last code of a list is never lost by it.
TEST(CodesUraniens, FormulaListsOfAHeliocentricLevelLeaveOutThePointsOfTheBirthTime)
{
    const Restaurer<QString> choix(OptStr[10]);
    const Restaurer<int16_t> carte(CommandeCarte), slot(SlotCourant);
    const Restaurer<decltype(CodeDemarrage)> demarrage(CodeDemarrage);
    const Restaurer<int16_t> centre(CentreSlot[0]);
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    struct Desinstaller {
        ~Desinstaller() { FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0); }
    } desinstaller;
    OptStr[10] = QString(47, u'1');
    CommandeCarte = 78;
    SlotCourant = 0;
    for (int16_t code : {int16_t(0), int16_t(183)}) {
        CodeDemarrage = code;
        CentreSlot[0] = 0;
        const QString tous = Uranian::ListePointsFormule(false, 0);
        CentreSlot[0] = 1;
        const QString helio = Uranian::ListePointsFormule(false, 0);
        const QString mc = code == 183 ? QStringLiteral("19+") : QStringLiteral("+19");
        const QString asc = code == 183 ? QStringLiteral("20+") : QStringLiteral("+20");
        EXPECT_TRUE(tous.contains(mc) && tous.contains(asc)) << code << " " << tous.toStdString();
        EXPECT_FALSE(helio.contains(mc) || helio.contains(asc)) << code << " " << helio.toStdString();
        EXPECT_TRUE(helio.startsWith(code == 183 ? QStringLiteral("17+00+") : QStringLiteral("+17+00")))
            << code << " " << helio.toStdString();
        EXPECT_TRUE(helio.endsWith(QStringLiteral("46"))) << code << " " << helio.toStdString();
        EXPECT_EQ(Uranian::ListePointsFormule(false, 23), QString());
    }
}

TEST(CodesUraniens, ReferencesOfThePersonalHouseSystems)
{
    const auto longitudes = LongitudePoint;
    const double reel10 = OptReel[10];
    LongitudePoint[0][0] = 100 * kDeg;
    LongitudePoint[0][1] = 200 * kDeg;
    LongitudePoint[0][20] = 15 * kDeg;
    LongitudePoint[0][12] = 300 * kDeg;
    LongitudePoint[0][17] = 0;
    OptReel[10] = 42;
    double declinaison = 1;
    struct Cas {
        int16_t code;
        double attendu;
    } cas[] = {{102, 10}, {0, 10}, {101, 290}, {103, 15}, {104, 300}, {105, 180}, {17, 180}, {106, 42}, {7, 100}};
    for (const Cas& c : cas) {
        EXPECT_NEAR(Uranian::ReferenceMaisonsPersonnelles(0, c.code, declinaison), c.attendu, 1e-9) << c.code;
        EXPECT_EQ(declinaison, 0) << c.code;
    }
    // The meridian system: the MC at 0 Cancer (90 degrees) has right ascension 90 and the
    // obliquity as declination.
    LongitudePoint[0][19] = 90 * kDeg;
    ObliquiteSlot[0] = 23.4392911 * kDeg;
    EXPECT_NEAR(Uranian::ReferenceMaisonsPersonnelles(0, 100, declinaison), 180, 1e-6);
    EXPECT_NEAR(declinaison / kDeg, 23.4392911, 1e-6);
    LongitudePoint = longitudes;
    OptReel[10] = reel10;
}

// ---- Dial arithmetic ---------------------------------------------------------------------------

TEST(DialUranien, ArcsHarmonicsAndOrbSlots)
{
    const std::pair<int16_t, double> arcs[] = {{12, 22.5}, {13, 90}, {14, 360}, {16, 45}, {22, 360}, {0, 90}, {7, 90}};
    for (const auto& [type, arc] : arcs) EXPECT_EQ(Uranian::ArcDial(type), arc) << type;
    const auto options = InstantaneOptions::Prendre();
    Uranian::SetOrbeHarmonique(16, 1.5f);
    EXPECT_EQ(OptInt[205], 150);
    EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(16), 1.5f);
    OptInt[229] = 77;
    EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(5), 0.77f);
    EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(4.5f), 0.77f);
    Uranian::SetOrbeHarmonique(8, 0.125f);   // 12.5 hundredths round to the even 12
    EXPECT_EQ(OptInt[204], 12);
    Uranian::SetOrbeHarmonique(8, 0.95f);
    EXPECT_EQ(OptInt[204], 95);
    Uranian::FixerOrbesHarmoniques(120);
    for (int i : {202, 203, 204, 205, 229}) EXPECT_EQ(OptInt[size_t(i)], 120) << i;
    options.Remettre();
}

TEST(DialUranien, ComplementaryArcsAndCounterClasses)
{
    struct Cas {
        double arc;
        int16_t cote;
        double valeur;
    } cas[] = {{30, -1, 7.5}, {20, 1, 2.5}, {11.25, 0, 11.25}, {45, 1, 0}, {7.5, -1, 7.5}, {22.5, 1, 0}, {0, -1, 0},
               {56.25, 0, 11.25}};
    for (const Cas& c : cas) {
        const auto r = Uranian::ArcComplementaire(c.arc);
        EXPECT_EQ(r.cote, c.cote) << c.arc;
        EXPECT_NEAR(r.valeur, c.valeur, 1e-9) << c.arc;
    }
    const std::pair<int16_t, int16_t> classes[] = {{15, 2}, {25, 2}, {35, 4}, {80, 5}, {4, 0}, {0, 0}};
    for (const auto& [n, k] : classes) EXPECT_EQ(Uranian::ClasseCompteur(n), k) << n;
}

TEST(DialUranien, FoldingOntoTheDial)
{
    const auto options = InstantaneOptions::Prendre();
    const auto longitudes = LongitudePoint;
    const auto cuspes = CuspesSlot;
    OptSimple[10] = 4;
    LongitudePoint[0].fill(kSansValeur);
    LongitudePoint[0][0] = 100 * kDeg;   // 10 degrees on the 90-degree dial, 40 degrees once spread
    LongitudePoint[0][1] = 0;
    LongitudePoint[0][2] = 359 * kDeg;   // 89 degrees: 356
    CuspesSlot[0][3] = 1.25;
    Uranian::CalculerPositionsDial(0, 1, FC::DeuxPi / 4);
    EXPECT_NEAR(LongitudePoint[1][0] / kDeg, 40, 1e-9);
    EXPECT_NEAR(LongitudePoint[1][1], 0, 1e-12);
    EXPECT_NEAR(LongitudePoint[1][2] / kDeg, 356, 1e-9);
    EXPECT_EQ(LongitudePoint[1][3], kSansValeur);
    EXPECT_EQ(CuspesSlot[1][3], 1.25);
    // A typed pointer angle: 2 pi - a folded onto 90 degrees and spread again.
    EXPECT_NEAR(Uranian::ReduireAuDial(float(10 * kDeg)), float(4 * 80 * kDeg), 1e-5);
    EXPECT_NEAR(Uranian::ReduireAuDial(float(FC::DeuxPi)), 0, 1e-5);
    LongitudePoint = longitudes;
    CuspesSlot = cuspes;
    options.Remettre();
}

TEST(DialUranien, TheUranianAgeIsAHarmonicOnlyAfterTheBirth)
{
    const auto options = InstantaneOptions::Prendre();
    const auto jours = JourJulienSlot;
    const auto calcul = JourJulienCalculSlot;
    OptSimple[10] = 16;
    JourJulienSlot[0] = 0;
    struct Cas {
        double jour;
        float attendu;
    } cas[] = {{-10, 16}, {0, 16}, {30 * 365.24219647, 30}};
    for (const Cas& c : cas) {
        JourJulienCalculSlot[3] = c.jour;
        Uranian::CalculerAgeUranien();
        EXPECT_FLOAT_EQ(OptSimple[10], c.attendu) << c.jour;
    }
    JourJulienSlot = jours;
    JourJulienCalculSlot = calcul;
    options.Remettre();
}

// ---- The dial option set -------------------------------------------------------------------------

TEST(DialUranien, TheDialOptionSetIsABracketRestoredInMemoryEvenInPreview)
{
    const auto options = InstantaneOptions::Prendre();
    const auto points = TablePointsSupplementaires;
    const int16_t type = TypeDessinCarte;
    OptStr[10] = OptStr[11] = OptStr[20] = QString(47, u'2');
    OptInt[203] = 33;
    TablePointsSupplementaires[40 - 24].Type = 7;
    TablePointsSupplementaires[40 - 24].Code = 12;
    const auto utilisateur = InstantaneOptions::Prendre();
    const auto pointsUtilisateur = TablePointsSupplementaires;
    for (const int16_t apercu : {int16_t(254), int16_t(3)}) {
        SCOPED_TRACE(apercu);
        const Restaurer<int16_t> dialogue(DialogueEnApercu);
        DialogueEnApercu = apercu;
        TypeDessinCarte = 0;
        {
            Uranian::ModeDial dial;
            EXPECT_TRUE(Uranian::OptionsDialEnVigueur());
            EXPECT_EQ(TypeDessinCarte, 13);
            for (int p : {0, 9, 12, 17, 19, 20, 39, 46}) EXPECT_EQ(OptStr[10][p], u'1') << p;
            for (int p : {10, 11, 13, 14, 30}) EXPECT_EQ(OptStr[10][p], u'0') << p;
            EXPECT_EQ(OptStr[11], OptStr[10]);
            EXPECT_EQ(OptStr[20], OptStr[10]);
            EXPECT_EQ(TablePointsSupplementaires[40 - 24].Type, -12);
            EXPECT_EQ(TablePointsSupplementaires[40 - 24].Code, 40);
            // A nested bracket (the dial's item menu) ends without putting anything back early.
            Uranian::ChargerOptionsDial(true);
            OptInt[203] = 99;
            Uranian::ChargerOptionsDial(false);
            EXPECT_EQ(OptInt[203], 99);
        }
        EXPECT_FALSE(Uranian::OptionsDialEnVigueur());
        EXPECT_TRUE(InstantaneOptions::Prendre() == utilisateur);
        EXPECT_EQ(TablePointsSupplementaires[40 - 24].Type, pointsUtilisateur[40 - 24].Type);
        EXPECT_EQ(TablePointsSupplementaires[40 - 24].Code, 12);
    }
    // An end without a start changes nothing.
    Uranian::ChargerOptionsDial(false);
    EXPECT_TRUE(InstantaneOptions::Prendre() == utilisateur);
    TypeDessinCarte = type;
    TablePointsSupplementaires = points;
    options.Remettre();
}

// ---- Midpoints and distances on the dial -------------------------------------------------------

TEST(MiPointsUraniens, MidpointsOfAFixtureChartInDialOrder)
{
    const auto longitudes = LongitudePoint;
    // Sun 10, Moon 50, Mercury 350, the vernal point 0 (degrees); the list "17 00 01 -1 02".
    LongitudePoint[0][0] = 10 * kDeg;
    LongitudePoint[0][1] = 50 * kDeg;
    LongitudePoint[0][2] = 350 * kDeg;
    LongitudePoint[0][17] = 0;
    const std::vector<int16_t> codes = Uranian::CodesListe(QStringLiteral("170001-102"));
    ASSERT_EQ(codes, (std::vector<int16_t>{17, 0, 1, -1, 2}));
    const Uranian::DialMiPoints dial = Uranian::DialDeCommande(413, 16, 0);
    std::vector<Uranian::EntreeMiPoint> e = Uranian::ConstruireMiPoints(413, codes, 0, dial);
    Uranian::TrierMiPoints(e, dial.inverse);
    // Nearer midpoints, degrees, and their place on the 22.5-degree dial (worked by hand):
    // 17/0 5 -> 5; 17/1 25 -> 2.5; 17/2 355 -> 17.5; 0 10 -> 10; 0/1 30 -> 7.5; 0/2 0 -> 0;
    // 1 50 -> 5; 1/2 20 -> 20; 2 350 -> 12.5. The vernal point alone is left out.
    struct Attendu {
        int16_t p1, p2;
        double valeur, cle;
    } attendus[] = {{0, 2, 0, 0},     {17, 1, 25, 2.5},  {17, 0, 5, 5},    {1, 1, 50, 5},  {0, 1, 30, 7.5},
                    {0, 0, 10, 10},   {2, 2, 350, 12.5}, {17, 2, 355, 17.5}, {1, 2, 20, 20}};
    ASSERT_EQ(e.size(), std::size(attendus));
    for (size_t k = 0; k < e.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(e[k].point1, attendus[k].p1);
        EXPECT_EQ(e[k].point2, attendus[k].p2);
        EXPECT_NEAR(e[k].valeur, attendus[k].valeur, 1e-4);
        EXPECT_NEAR(e[k].cle, attendus[k].cle, 1e-4);
        EXPECT_EQ(e[k].signe, QStringLiteral("/"));
    }
    LongitudePoint = longitudes;
}

TEST(MiPointsUraniens, DistancesAndHalfDistancesFoldOnTheDial)
{
    const auto longitudes = LongitudePoint;
    struct Cas {
        double p, q;           // longitudes, degrees
        float distance, reste, replie;   // signed distance, reduced into the arc, folded
    } cas[] = {
        {20, 120, -100, 12.5f, 10},   // -100 on the 22.5-degree dial: r = 12.5, f = 10
        {40, 40, 0, 0, 0},            // the same longitude: 0 and 0
        {100, 10, 90, 0, 0},
        {10, 200, 170, 12.5f, 10},    // -190 is read as +170
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.q);
        LongitudePoint[0][0] = c.p * kDeg;
        LongitudePoint[0][1] = c.q * kDeg;
        const Uranian::DialMiPoints dial = Uranian::DialDeCommande(451, 16, 0);
        const auto e = Uranian::ConstruireMiPoints(451, {0, 1}, 0, dial);
        ASSERT_EQ(e.size(), 2u);   // the distance, then the half distance
        EXPECT_EQ(e[0].signe, QStringLiteral("="));
        EXPECT_NEAR(e[0].valeur, c.distance, 1e-4);
        EXPECT_NEAR(e[0].position, c.reste, 1e-4);
        EXPECT_NEAR(e[0].cle, c.replie, 1e-4);
        EXPECT_EQ(e[1].signe, QStringLiteral("/"));
        EXPECT_NEAR(e[1].valeur, c.distance / 2, 1e-4);
    }
    LongitudePoint = longitudes;
}

TEST(MiPointsUraniens, TheDirectingArcSetsTheOffsetAndTheDirection)
{
    struct Cas {
        int16_t commande;
        double arc;   // degrees
        double decalage;
        bool inverse;
    } cas[] = {{451, 15, 7.5, true}, {451, 5, 5, false}, {426, 30, 7.5, false}, {426, 34, 11, true},
               {413, 15, 0, false}, {412, 15, 0, false}};
    for (const Cas& c : cas) {
        const auto d = Uranian::DialDeCommande(c.commande, 16, c.arc * kDeg);
        EXPECT_NEAR(d.decalage, c.decalage, 1e-9) << c.commande << " " << c.arc;
        EXPECT_EQ(d.inverse, c.inverse) << c.commande << " " << c.arc;
        EXPECT_NEAR(d.arc, 22.5, 1e-12);
    }
    // Sorted descending when the folded arc moves backward; equal keys are never exchanged.
    std::vector<Uranian::EntreeMiPoint> e = {{1, 0, 0, 1, 1, "a"}, {3, 0, 0, 3, 3, "b"}, {2, 0, 0, 2, 2, "c"}};
    Uranian::TrierMiPoints(e, true);
    EXPECT_EQ(e[0].point1, 3);
    EXPECT_EQ(e[2].point1, 1);
    EXPECT_TRUE(Uranian::EstTableauMiPoints(413));
    EXPECT_FALSE(Uranian::EstTableauMiPoints(411));
}

TEST(MiPointsUraniens, TheYearListFollowsTheArcForOneDegreeWithTheMonths)
{
    // The arc folded to 5 degrees, moving forward; entries at 4.95 (the last one the arc has passed,
    // where the list starts), 5.2, 5.9 and 6.5 degrees on the dial, and entries far behind the arc
    // so that the scan limit (half the entries) is not reached.
    Uranian::DialMiPoints dial;
    dial.decalage = 5;
    std::vector<Uranian::EntreeMiPoint> e = {
        {4.95f, 0, 0, 8, 9, "="}, {5.2f, 0, 0, 0, 1, "="}, {5.9f, 0, 0, 2, 3, "/"}, {6.5f, 0, 0, 4, 5, "="}};
    for (int k = 0; k < 40; ++k) e.push_back({1.0f, 0, 0, 6, 7, "="});
    // 1 January 2000, 12h UT (day 0); a year of arc is a tropical year, so a month moves the arc by
    // about a twelfth of a degree: the markers of 1 February to 1 December 2000 fall within
    // [4.95, 5.95], that of 1 January 2001 (6.002) past it.
    const auto liste = Uranian::ListeAnnees(e, dial, 0, 0, Uranian::kAnneeTropique);
    ASSERT_GE(liste.size(), 3u);
    EXPECT_EQ(liste[0].entree.point1, 8);
    EXPECT_EQ(liste[0].distance, 0);
    std::vector<int16_t> mois;
    bool cinq = false, neuf = false;
    for (size_t k = 1; k < liste.size(); ++k) {
        const auto& a = liste[k];
        SCOPED_TRACE(k);
        EXPECT_GE(a.distance, liste[k - 1].distance - 1e-6f);
        EXPECT_LT(a.distance, 1.0f);
        EXPECT_NE(a.entree.point1, 4);   // 6.5 lies past the degree after the arc
        EXPECT_NE(a.entree.point1, 6);   // far behind the arc
        if (a.entree.point1 == 0) cinq = true;
        if (a.entree.point1 == 2) {
            neuf = true;
            EXPECT_NEAR(a.distance, 0.9, 1e-5);
        }
        if (a.entree.point1 == -1) mois.push_back(a.entree.point2);
    }
    EXPECT_TRUE(cinq);
    EXPECT_TRUE(neuf);
    EXPECT_EQ(mois, (std::vector<int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace essai_uranien
