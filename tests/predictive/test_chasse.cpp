// The chase of the date searches on moving points of known motion: the aspect list and its
// short-list stepping stones, the targets with their orbs, the events found at the exact
// crossings, a target at the start longitude, and a point that crosses a natal point three times
// because it turns retrograde between.
#include "predictive/Chasse.h"

#include "core/Mapi.h"

#include <array>
#include <QMap>

#include <cmath>
#include <gtest/gtest.h>

namespace essai_chasse {

namespace {

DX::DescriptionAspect Decrire(int16_t code)
{
    static const QMap<int16_t, std::pair<const char*, double>> t = {
        {1, {"Cnj", 0}}, {2, {"SSx", 30}}, {3, {"Sex", 60}}, {4, {"Car", 90}}, {5, {"Tri", 120}}, {7, {"Opp", 180}}};
    DX::DescriptionAspect d;
    d.notation = QString::fromLatin1(t.value(code).first);
    d.angle = t.contains(code) ? t.value(code).second : -1;
    d.famille = 1;
    return d;
}

TEST(Chasse, AShortListGetsTheOppositionSquareAndConjunctionInFront)
{
    const struct {
        const char* chaine;
        int16_t commande;
        const char* liste;
        std::array<bool, 3> ajoutes;
    } cas[] = {
        {"05 ", 106, "07 04 01 05 ", {true, true, true}},
        {"04 05 ", 106, "07 01 04 05 ", {true, false, true}},
        {"01 04 05 ", 106, "01 04 05 ", {false, false, false}},   // three aspects: left alone
        {"05 ", 113, "05 ", {false, false, false}},               // not a chase of natal points
    };
    for (const auto& c : cas) {
        std::array<bool, 3> ajoutes{};
        EXPECT_EQ(DX::CompleterListeCourte(QString::fromLatin1(c.chaine), c.commande, ajoutes),
                  QString::fromLatin1(c.liste));
        EXPECT_EQ(ajoutes, c.ajoutes) << c.chaine;
    }
}

TEST(Chasse, TheAspectListHasOneEntryForConjunctionAndOppositionAndTwoForTheOthers)
{
    const auto l = DX::PreparerListeAspects(QStringLiteral("07 04 01 05 "), Decrire);
    const struct {
        const char* libelle;
        int16_t code;
        float angle;
    } attendu[] = {{" Opp", 7, 180}, {" Car", 4, 90},  {"-Car", 4, -90},
                   {" Cnj", 1, 0},   {" Tri", 5, 120}, {"-Tri", 5, -120}};
    ASSERT_EQ(l.size(), std::size(attendu));
    for (size_t k = 0; k < l.size(); ++k) {
        EXPECT_EQ(l[k].libelle, QString::fromLatin1(attendu[k].libelle)) << k;
        EXPECT_EQ(l[k].code, attendu[k].code);
        EXPECT_EQ(l[k].angle, attendu[k].angle);
    }
}

TEST(Chasse, ASextileWithAnOrbOfThreeDegreesGivesTargetsAt67And73And307And313)
{
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("03 "), Decrire);
    std::vector<DX::PointNatal> natals{{2, 10.0, {3.0, 3.0}}};
    const struct {
        int mode;
        std::vector<double> longitudes;
        std::vector<float> angles;
    } cas[] = {
        {1, {70, 310}, {60, -60}},
        {2, {67, 73, 307, 313}, {57, 63, -63, -57}},
        {3, {67, 70, 307, 310}, {57, 60, -63, -60}},
        {4, {67, 70, 73, 307, 310, 313}, {57, 60, 63, -63, -60, -57}},
    };
    for (const auto& c : cas) {
        const DX::Cibles t = DX::PreparerCibles(aspects, natals, c.mode, {}, false);
        ASSERT_EQ(t.nombre, int32_t(c.longitudes.size())) << c.mode;
        std::vector<double> l;
        std::vector<float> a;
        for (int32_t k = 0; k < t.nombre; ++k) {
            l.push_back(t.longitudes[size_t(t.ordre[size_t(k)])]);
            a.push_back(t.angles[size_t(t.ordre[size_t(k)])]);
        }
        for (size_t k = 0; k < l.size(); ++k) {
            EXPECT_NEAR(l[k], c.longitudes[k], 1e-9) << "mode " << c.mode << " rank " << k;
            EXPECT_NEAR(a[k], c.angles[k], 1e-5) << "mode " << c.mode << " rank " << k;
        }
        EXPECT_NEAR(t.longitudes[size_t(t.nombre)], c.longitudes[0] + 360, 1e-9);
        // The targets of a pair are numbered (natal rank x aspects + entry) x per pair + rank.
        const DX::IndexCible i = DX::DecomposerIndex(t, natals, t.parPaire);   // entry 1, first of its pair
        EXPECT_EQ(i.natal, 2);
        EXPECT_EQ(i.entreeAspect, 1);
        EXPECT_EQ(i.sousGenre, c.mode == 1 ? 0 : 1);
    }
}

TEST(Chasse, SignsAndCuspsAreTargetsWithTheirOwnCodesAndTheLargestGapIsMeasured)
{
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    std::vector<DX::PointNatal> natals{{0, 15.0, {}}};
    const DX::Cibles t = DX::PreparerCibles(aspects, natals, 1, {5, 95.5}, true);
    ASSERT_EQ(t.nombre, 1 + 2 + 12);
    EXPECT_EQ(t.codes[1], -22);   // cusp 1
    EXPECT_EQ(t.codes[2], -21);
    EXPECT_EQ(t.codes[3], -34);   // Aries
    EXPECT_EQ(t.codes[14], -23);  // Pisces
    EXPECT_FLOAT_EQ(t.PlusGrandEcart(), 30);
    const DX::Cibles deux = DX::PreparerCibles(aspects, {{0, 0.0, {}}, {1, 90.5, {}}, {2, 181, {}}, {3, 270.5, {}}},
                                               1, {}, false);
    EXPECT_FLOAT_EQ(deux.PlusGrandEcart(), 90.5f);
}

// Under unequal constellations the sign starts are targets where each sign begins, and the signs
// of the targets follow those starts: with Taurus from 25 to 62 degrees (and the other signs 30
// degrees from there on), 61 degrees is in Taurus and 62 in Gemini; a zodiac whose first sign does
// not begin at 0 counts its last sign over 0 degrees.
TEST(Chasse, UnequalSignsPlaceTheirStartsAndTheSignsOfTheTargets)
{
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    std::vector<DX::PointNatal> natals{{0, 15.0, {}}};
    const std::array<double, 12> inegaux{0, 25, 62, 92, 122, 152, 182, 212, 242, 272, 302, 332};
    const DX::Cibles t = DX::PreparerCibles(aspects, natals, 1, {}, true, {}, &inegaux);
    ASSERT_EQ(t.nombre, 1 + 12);
    for (size_t s = 0; s < 12; ++s) {
        EXPECT_EQ(t.codes[1 + s], int16_t(int(s) - 34)) << s;
        EXPECT_DOUBLE_EQ(t.longitudes[1 + s], inegaux[s]) << s;
    }
    const std::array<double, 12> decales{10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
    const DX::Cibles d = DX::PreparerCibles(aspects, natals, 1, {}, false, {}, &decales);
    const DX::Cibles egaux = DX::PreparerCibles(aspects, natals, 1, {}, false);
    const struct {
        const DX::Cibles* cibles;
        double longitude;
        int16_t signe;
    } cas[] = {{&t, 24.9, 1}, {&t, 25, 2}, {&t, 61, 2}, {&t, 62, 3}, {&t, 359, 12}, {&egaux, 59.99, 2},
               {&egaux, 60, 3}, {&d, 5, 12}, {&d, 10, 1}, {&d, 345, 12}};
    for (const auto& c : cas) EXPECT_EQ(c.cibles->Signe(c.longitude), c.signe) << c.longitude;
}

// The events of a search with a position function.
std::vector<DX::Evenement> Chercher(DX::ParametresChasse p, const std::vector<DX::AspectRecherche>& aspects,
                                    const std::vector<DX::PointNatal>& natals, int mode, DX::FonctionPosition f,
                                    const D2::TableStations* table = nullptr, bool signes = false)
{
    const DX::Cibles cibles = DX::PreparerCibles(aspects, natals, mode, {}, signes);
    DX::Chasse c(p, cibles, aspects, natals, std::move(f), table);
    std::vector<DX::Evenement> e;
    c.enregistrer = [&](const DX::Evenement& x) { e.push_back(x); };
    c.Executer();
    return e;
}

TEST(Chasse, APointOfSteadyMotionIsFoundAtEachExactAngleButNotAtTheTargetItStartsOn)
{
    DX::ParametresChasse p;
    p.debut = 0;
    p.fin = 400;
    p.jourNatal = -10000;
    p.mobiles = {0};
    // Targets at 10, 100 (square), 190 (opposition) and 280 (decreasing square).
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 04 07 "), Decrire);
    const std::vector<DX::PointNatal> natals{{5, 10.0, {}}};
    // The Sun at 100 degrees on day 0, one degree a day: it starts on the square at 100.
    const auto e = Chercher(p, aspects, natals, 1, [](int16_t, double j, double& l, double& v) {
        l = std::fmod(100 + j, 360.0);
        v = 1;
    });
    const struct {
        double jour;
        const char* libelle;
        float second;
    } attendu[] = {{90, "3+", 180}, {180, "2+", -90}, {270, "0+", 0}, {360, "1+", 90}};
    ASSERT_EQ(e.size(), std::size(attendu));
    for (size_t k = 0; k < e.size(); ++k) {
        EXPECT_NEAR(e[k].jour, attendu[k].jour, 1e-6);
        EXPECT_EQ(e[k].libelle, QString::fromLatin1(attendu[k].libelle));
        EXPECT_EQ(e[k].second, attendu[k].second);
        EXPECT_EQ(e[k].cible, 5);
        EXPECT_EQ(e[k].mobile, 0);
    }
}

TEST(Chasse, ATargetMoreThanHalfACircleAheadIsReachedGoingForward)
{
    DX::ParametresChasse p;
    p.debut = 0;
    p.fin = 700;
    p.jourNatal = -10000;
    p.mobiles = {0};
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    // One target, 250 degrees ahead of the Sun on day 0, then a whole circle later.
    const auto e = Chercher(p, aspects, {{5, 350.0, {}}}, 1, [](int16_t, double j, double& l, double& v) {
        l = std::fmod(100 + j, 360.0);
        v = 1;
    });
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[0].jour, 250, 1e-6);
    EXPECT_NEAR(e[1].jour, 610, 1e-6);
}

TEST(Chasse, APointStartingRetrogradeHitsTheTargetItStandsOnAtOnce)
{
    DX::ParametresChasse p;
    p.debut = 0;
    p.fin = 50;
    p.jourNatal = -10000;
    p.mobiles = {1};   // the Moon has no stations
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    const auto e = Chercher(p, aspects, {{5, 100.0, {}}}, 1, [](int16_t, double j, double& l, double& v) {
        l = 100 - 0.5 * j;
        v = -0.5;
    });
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].jour, 0, 1e-3);
}

// The node date search (529) keeps only the node pairs that the author study's settings allow
// (here a moving mean node on a natal Sun..Saturn; a slow planet on a natal node is the other
// setting); the directions of the nodes (530) keep a natal node reached by Sun..Saturn. Natal
// points: North Node at 50, Sun at 80, Jupiter at 110; the Moon moves a degree a day from 30,
// the mean node a degree a day back from 130.
TEST(Chasse, TheNodeSearchesKeepOnlyTheNodePairsTheyAskFor)
{
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    const std::vector<DX::PointNatal> natals{{12, 50.0, {}}, {0, 80.0, {}}, {5, 110.0, {}}};
    const struct {
        int16_t commande, mobile;
        bool lentesNoeuds, noeudsPlanetes;
        std::vector<int16_t> cibles;
    } cas[] = {
        {529, 12, false, true, {5, 0}},   // the moving node on Jupiter, then the Sun, not on itself
        {529, 12, true, false, {}},       // that setting is for the slow planets
        {529, 1, true, true, {}},         // the Moon is neither a node nor a slow planet
        {530, 1, false, false, {12}},     // the Moon directed to the node only
        {106, 1, false, false, {12, 0, 5}},
    };
    for (const auto& c : cas) {
        OptionEtudePlanetesLentesNoeuds = c.lentesNoeuds;
        OptionEtudeNoeudsPlanetes = c.noeudsPlanetes;
        DX::ParametresChasse p;
        p.commande = c.commande;
        p.debut = 0;
        p.fin = 100;
        p.jourNatal = -10000;
        p.optInt54 = 1;
        p.mobiles = {c.mobile};
        const auto e = Chercher(p, aspects, natals, 1, [](int16_t point, double j, double& l, double& v) {
            v = point == 1 ? 1 : -1;
            l = point == 1 ? 30 + j : 130 - j;
        });
        std::vector<int16_t> cibles;
        for (const auto& x : e) cibles.push_back(x.cible);
        EXPECT_EQ(cibles, c.cibles) << c.commande << " " << c.mobile;
    }
    OptionEtudePlanetesLentesNoeuds = OptionEtudeNoeudsPlanetes = false;
}

// A slow planet swinging about a steady drift: stations where its speed is 0.
constexpr double kPeriode = 378.1304;
double LongitudeBoucle(double j) { return 340 + 0.02 * j + 8 * std::sin(2 * M_PI * j / kPeriode); }
double VitesseBoucle(double j) { return 0.02 + 8 * 2 * M_PI / kPeriode * std::cos(2 * M_PI * j / kPeriode); }

double Bissection(const std::function<double(double)>& f, double a, double b)
{
    for (int k = 0; k < 100; ++k) {
        const double m = (a + b) / 2;
        ((f(m) < 0) == (f(a) < 0) ? a : b) = m;
    }
    return (a + b) / 2;
}

TEST(Chasse, ANatalPointInARetrogradeLoopIsCrossedThreeTimesAndTheStationsAreRecorded)
{
    // The stations of the swinging planet, as a table.
    std::vector<std::pair<char, double>> stations;
    for (double j = -400; j < 1200; j += 1)
        if ((VitesseBoucle(j) < 0) != (VitesseBoucle(j + 1) < 0))
            stations.push_back({VitesseBoucle(j) > 0 ? 'R' : 'D', Bissection(VitesseBoucle, j, j + 1)});
    const auto c = D2::ConstantesStations(6);
    QByteArray octets;
    for (int n = 1; n < c->premier; ++n) octets += D2::TableStations::Encoder('0', ' ', 0);
    for (const auto& [l, j] : stations) octets += D2::TableStations::Encoder('6', l, j + 2451545.0);
    const D2::TableStations table(octets);

    // The natal point at 346 degrees: the loop of the first cycle spans about 337 to 349.
    const double natal = 346;
    std::vector<double> passages;
    for (double j = 0; j < 400; j += 1) {
        auto d = [&](double x) { return LongitudeBoucle(x) - natal; };
        if ((d(j) < 0) != (d(j + 1) < 0)) passages.push_back(Bissection(d, j, j + 1));
    }
    ASSERT_EQ(passages.size(), 3u);

    DX::ParametresChasse p;
    p.debut = 0;
    p.fin = 400;
    p.jourNatal = -10000;
    p.stations = true;
    p.mobiles = {6};
    const auto aspects = DX::PreparerListeAspects(QStringLiteral("01 "), Decrire);
    const auto e = Chercher(p, aspects, {{3, natal, {}}}, 1,
                            [](int16_t, double j, double& l, double& v) {
                                l = std::fmod(LongitudeBoucle(j) + 360, 360.0);
                                v = VitesseBoucle(j);
                            },
                            &table);
    std::vector<double> trouves, stationsTrouvees;
    for (const auto& x : e) (x.evenement == 98 || x.evenement == 99 ? stationsTrouvees : trouves).push_back(x.jour);
    ASSERT_EQ(trouves.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(trouves[k], passages[k], 1.0 / 86400) << k;
    // Kinds: direct, retrograde, direct.
    std::vector<double> dansPeriode;
    for (const auto& [l, j] : stations)
        if (j >= 0 && j < 400) dansPeriode.push_back(j);
    ASSERT_EQ(stationsTrouvees.size(), dansPeriode.size());
    for (size_t k = 0; k < dansPeriode.size(); ++k) EXPECT_NEAR(stationsTrouvees[k], dansPeriode[k], 1e-6);
}

}  // namespace

}  // namespace essai_chasse
