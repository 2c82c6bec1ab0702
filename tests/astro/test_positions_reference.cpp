// The positions of a chart's eleven bodies (the Sun to Pluto and the node) from the shipped
// ephemeris files, against the values this program computed before the positions were made
// faster: any later change of the road from the files to the chart (windows, interpolation,
// nutation, the Moon's series behind the node) must leave every longitude and latitude within
// 0.001" of them, over the whole span of the files, at random dates and on consecutive days.
//
// Reference: data/positions_reference.txt, written by this same test with the environment
// variable VELMOR_ECRIRE_POSITIONS_REFERENCE naming the file to write (the generator run), on the
// code of the day the reference was taken; the test then writes and passes nothing else.
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"
#include "test_positions_fixture.h"

#include <QFile>
#include <QTextStream>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <vector>

namespace essai_positions_reference {

using namespace test_positions;

namespace {

constexpr std::array<int16_t, 11> kCorps{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
constexpr double kSecondeDegre = 1.0 / 3600;

class PositionsReference : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        m_programme = DossierProgramme;
        QString choix(47, u'0');
        for (int16_t p : kCorps) choix[p] = u'1';
        OptStr[10] = choix;
        OptInt[31] = 1;   // delta T: the working date of a chart
        CANEW::FermerFichiersEphemerides(0, 5);
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        EtatJeuEphemerides = 0;
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
        EtatJeuEphemerides = 1;
        ASSERT_NE(FichiersEphemerides[0], 0);
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        EtatJeuEphemerides = 2;
        DossierProgramme = m_programme;
        PositionsTest::TearDown();
    }
    QString m_programme;
};

// The dates: `auHasard` random dates of the Moon's table less a month at each end (drawn from
// `graine`), then `jours` consecutive days from `premier` (UT day numbers from J2000).
std::vector<double> Dates(uint64_t graine, int auHasard, double premier, int jours)
{
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][1];
    std::mt19937_64 alea(graine);
    std::uniform_real_distribution<double> loi(e.Debut + 30, e.Fin - 30);
    std::vector<double> d;
    for (int i = 0; i < auHasard; ++i) d.push_back(loi(alea));
    for (int j = 0; j < jours; ++j) d.push_back(premier + j + 0.3);
    return d;
}

// 800 random dates, then 200 consecutive days from 1990.
std::vector<double> Dates() { return Dates(20261217, 800, -3652.5, 200); }

struct Ligne {
    double jour;
    std::array<double, 4> v[11];   // longitude, latitude (degrees), distance (AU), motion (degrees a day)
};

Ligne CalculerLigne(double jour)
{
    Ligne l{jour, {}};
    double d = jour;
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(d, point, mode);
    for (size_t k = 0; k < kCorps.size(); ++k) {
        const int16_t p = kCorps[k];
        l.v[k] = {Degres(LongitudePoint[0][p]), Degres(LatitudePoint[0][p]), double(DistancePoint[0][p]),
                  Degres(double(VitessePoint[0][p]))};
    }
    return l;
}

// The generator run: when the environment variable `variable` names a file, the values of every
// date are written to it under `entete` (one line a date: the day, then the values) and the
// function answers true.
bool EcrireReference(const char* variable, const char* entete, const std::vector<double>& dates,
                     const std::function<std::vector<double>(double)>& valeurs)
{
    const QByteArray sortie = qgetenv(variable);
    if (sortie.isEmpty()) return false;
    QFile f(QString::fromLocal8Bit(sortie));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sortie.constData();
    QTextStream t(&f);
    t << entete;
    for (double jour : dates) {
        t << QString::number(jour, 'g', 17);
        for (double x : valeurs(jour)) t << ' ' << QString::number(x, 'g', 13);
        t << '\n';
    }
    return true;
}

// The rows of a reference file of data/ (the values after the day), each of `colonnes` values; the
// days must be the test's `dates`, in order.
std::vector<std::vector<double>> LireReference(const char* nom, const std::vector<double>& dates, size_t colonnes)
{
    std::vector<std::vector<double>> lignes;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QLatin1String(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    while (!f.atEnd()) {
        const QByteArray ligne = f.readLine().trimmed();
        if (ligne.isEmpty() || ligne.startsWith('#')) continue;
        const QList<QByteArray> c = ligne.split(' ');
        EXPECT_EQ(size_t(c.size()), 1 + colonnes) << nom << " line of day " << c[0].constData();
        if (size_t(c.size()) != 1 + colonnes || lignes.size() >= dates.size()) return {};
        EXPECT_EQ(c[0].toDouble(), dates[lignes.size()]) << "the dates of the reference are the test's";
        std::vector<double> v;
        for (qsizetype k = 1; k < c.size(); ++k) v.push_back(c[k].toDouble());
        lignes.push_back(std::move(v));
    }
    EXPECT_EQ(lignes.size(), dates.size()) << nom;
    return lignes;
}

// Longitude, latitude (degrees), distance (AU) and daily motion (degrees) of the points of a chart
// computed at `jour` with the options as they stand.
std::vector<double> ValeursDesPoints(double jour, std::span<const int16_t> points)
{
    double d = jour;
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(d, point, mode);
    std::vector<double> v;
    for (int16_t p : points)
        v.insert(v.end(), {Degres(LongitudePoint[0][p]), Degres(LatitudePoint[0][p]), double(DistancePoint[0][p]),
                           Degres(double(VitessePoint[0][p]))});
    return v;
}

// Those four values of a point against the reference's: longitude and latitude within 0.001", the
// distance within `distance` AU, the motion within `mouvement` seconds a day.
testing::AssertionResult QuatreValeursProches(const double* v, const double* r, double distance, double mouvement)
{
    if (!(std::abs(EcartDegres(v[0], r[0])) / kSecondeDegre < 0.001))
        return testing::AssertionFailure() << "longitude " << v[0] << " against " << r[0];
    if (!(std::abs(v[1] - r[1]) / kSecondeDegre < 0.001))
        return testing::AssertionFailure() << "latitude " << v[1] << " against " << r[1];
    if (!(std::abs(v[2] - r[2]) <= distance))
        return testing::AssertionFailure() << "distance " << v[2] << " against " << r[2];
    if (!(std::abs(v[3] - r[3]) / kSecondeDegre < mouvement))
        return testing::AssertionFailure() << "motion " << v[3] << " against " << r[3];
    return testing::AssertionSuccess();
}

}  // namespace

TEST_F(PositionsReference, ElevenBodiesStayWithinAThousandthOfASecondOfTheReference)
{
    const std::vector<double> dates = Dates();
    const auto valeurs = [](double jour) {
        const Ligne l = CalculerLigne(jour);
        std::vector<double> v;
        for (const auto& corps : l.v) v.insert(v.end(), corps.begin(), corps.end());
        return v;
    };
    if (EcrireReference("VELMOR_ECRIRE_POSITIONS_REFERENCE",
                        "# day (UT from J2000); then for the Sun to Pluto and the node: longitude, latitude (deg), "
                        "distance (AU), motion (deg/day)\n",
                        dates, valeurs))
        GTEST_SKIP() << "reference written";
    const std::vector<std::vector<double>> reference = LireReference("positions_reference.txt", dates, 11 * 4);
    ASSERT_EQ(reference.size(), dates.size());
    double pire = 0;
    for (size_t n = 0; n < dates.size(); ++n) {
        const double jour = dates[n];
        const Ligne l = CalculerLigne(jour);
        for (size_t k = 0; k < 11; ++k) {
            const double* r = reference[n].data() + 4 * k;
            const double ecartLon = std::abs(EcartDegres(l.v[k][0], r[0])) / kSecondeDegre;
            const double ecartLat = std::abs(l.v[k][1] - r[1]) / kSecondeDegre;
            pire = std::max({pire, ecartLon, ecartLat});
            ASSERT_LT(ecartLon, 0.001) << "body " << kCorps[k] << " longitude at day " << jour;
            ASSERT_LT(ecartLat, 0.001) << "body " << kCorps[k] << " latitude at day " << jour;
            ASSERT_NEAR(l.v[k][2], r[2], 1e-7 * std::max(1.0, std::abs(r[2]))) << "body " << kCorps[k] << " distance";
            ASSERT_LT(std::abs(l.v[k][3] - r[3]) / kSecondeDegre, 0.01)
                << "body " << kCorps[k] << " motion at day " << jour;
        }
    }
    RecordProperty("worst_arcsec", QString::number(pire, 'g', 3).toStdString());
}

// Chiron and Ceres (points 10 and 11), computed with every chart from the heliocentric tables and
// turned geocentric with the Earth of the day, their motion from the day before to the day after:
// longitude, latitude, distance and motion against data/positions_secondaires_reference.txt,
// written by this test with VELMOR_ECRIRE_SECONDAIRES_REFERENCE naming the file (the generator
// run) on the code of the day the reference was taken.
TEST_F(PositionsReference, ChironAndCeresStayWithinAThousandthOfASecondOfTheReference)
{
    const std::vector<double> dates = Dates();
    const auto valeurs = [](double jour) {
        static constexpr int16_t kChironCeres[] = {10, 11};
        return ValeursDesPoints(jour, kChironCeres);
    };
    if (EcrireReference("VELMOR_ECRIRE_SECONDAIRES_REFERENCE",
                        "# day (UT from J2000); then for Chiron and Ceres (points 10 and 11): longitude, latitude "
                        "(deg), distance (AU), motion (deg/day)\n",
                        dates, valeurs))
        GTEST_SKIP() << "reference written";
    const std::vector<std::vector<double>> reference =
        LireReference("positions_secondaires_reference.txt", dates, 2 * 4);
    ASSERT_EQ(reference.size(), dates.size());
    for (size_t n = 0; n < dates.size(); ++n) {
        const std::vector<double> v = valeurs(dates[n]);
        for (size_t k = 0; k < 8; k += 4) {
            const double* r = reference[n].data() + k;
            // (A point without a place has the motion of no value, kept to the file's 13 digits.)
            ASSERT_TRUE(QuatreValeursProches(&v[k], r, 1e-7 * std::max(1.0, std::abs(r[2])),
                                             0.001 + 1e-12 * std::abs(r[3]) / kSecondeDegre))
                << "point " << 10 + k / 4 << ", day " << dates[n];
        }
    }
}

// The lunar nodes and the three Black Moons (points 12, 13, 14, 15 and 18) under the three ways
// the node and the apogee are taken (true node with the corrected apogee, mean node with the
// second correction, both mean), against the values of data/positions_noeuds_reference.txt:
// longitude, latitude, distance and daily motion, which come from the Moon's osculating orbit
// where the true node and apogee are asked. Written by this test with the environment variable
// VELMOR_ECRIRE_NOEUDS_REFERENCE naming the file (the generator run), like the test above.
namespace {

constexpr std::array<int16_t, 5> kPointsLune{12, 13, 14, 15, 18};
// OptInt[54] (1: mean node) and OptInt[55] (the apogee's correction).
constexpr std::array<std::array<int, 2>, 3> kGenres{{{0, 2}, {1, 3}, {1, 1}}};
constexpr size_t kColonnesNoeuds = kGenres.size() * kPointsLune.size() * 4;

// 160 random dates, then 40 consecutive days from 2025.
std::vector<double> DatesNoeuds() { return Dates(20261218, 160, 9131.5, 40); }

std::vector<double> CalculerNoeuds(double jour)
{
    std::vector<double> v;
    for (const auto& g : kGenres) {
        OptInt[54] = g[0];
        OptInt[55] = g[1];
        const std::vector<double> w = ValeursDesPoints(jour, kPointsLune);
        v.insert(v.end(), w.begin(), w.end());
    }
    return v;
}

}  // namespace

TEST_F(PositionsReference, NodesAndBlackMoonsStayWithinAThousandthOfASecondOfTheReference)
{
    QString choix(47, u'0');
    for (int16_t p : kPointsLune) choix[p] = u'1';
    OptStr[10] = choix;
    const std::vector<double> dates = DatesNoeuds();
    if (EcrireReference("VELMOR_ECRIRE_NOEUDS_REFERENCE",
                        "# day (UT from J2000); then for (node, apogee options) 0 2, 1 3, 1 1, points 12 13 14 15 18: "
                        "longitude, latitude (deg), distance (AU), motion (deg/day)\n"
                        "# written by astro_tests --gtest_filter=PositionsReference.NodesAndBlackMoons* with "
                        "VELMOR_ECRIRE_NOEUDS_REFERENCE naming this file\n",
                        dates, CalculerNoeuds))
        GTEST_SKIP() << "reference written";
    const std::vector<std::vector<double>> reference =
        LireReference("positions_noeuds_reference.txt", dates, kColonnesNoeuds);
    ASSERT_EQ(reference.size(), dates.size());
    for (size_t n = 0; n < dates.size(); ++n) {
        const double jour = dates[n];
        const std::vector<double> v = CalculerNoeuds(jour);
        ASSERT_EQ(v.size(), kColonnesNoeuds);
        for (size_t k = 0; k < kColonnesNoeuds; k += 4) {
            const double* r = reference[n].data() + k;
            const size_t genre = k / (4 * kPointsLune.size());
            const int16_t p = kPointsLune[(k / 4) % kPointsLune.size()];
            ASSERT_TRUE(QuatreValeursProches(&v[k], r, 1e-6 * std::abs(r[2]) + 1e-12, 0.01))
                << "point " << p << ", options " << kGenres[genre][0] << ' ' << kGenres[genre][1] << ", day " << jour;
        }
    }
}

// The osculating orbit of a date is kept for the next ask at that date, and a chart whose only
// lunar point is the true node needs no inclination of it: the true Black Moon asked next at the same
// date (its latitude needs the inclination) still gets the reference's place, latitude included.
TEST_F(PositionsReference, ATrueBlackMoonAskedAfterTheNodeAloneAtTheSameDateKeepsItsLatitude)
{
    const std::vector<double> dates = DatesNoeuds();
    const std::vector<std::vector<double>> reference =
        LireReference("positions_noeuds_reference.txt", dates, kColonnesNoeuds);
    ASSERT_EQ(reference.size(), dates.size());
    OptInt[54] = kGenres[0][0];   // true node
    OptInt[55] = kGenres[0][1];
    QString noeudSeul(47, u'0');
    noeudSeul[12] = u'1';
    QString avecLunesNoires(47, u'0');
    for (int16_t p : kPointsLune) avecLunesNoires[p] = u'1';
    static constexpr int16_t kNoeud[] = {12};
    static constexpr int16_t kLuneNoireVraie[] = {14};
    int latitudesNonNulles = 0;
    for (size_t n = 0; n < dates.size(); n += 10) {
        OptStr[10] = noeudSeul;
        ValeursDesPoints(dates[n], kNoeud);
        OptStr[10] = avecLunesNoires;
        const std::vector<double> v = ValeursDesPoints(dates[n], kLuneNoireVraie);
        // Point 14 is the third of the reference's points under the first options.
        const double* r = reference[n].data() + 2 * 4;
        ASSERT_TRUE(QuatreValeursProches(v.data(), r, 1e-6 * std::abs(r[2]) + 1e-12, 0.01)) << "day " << dates[n];
        if (std::abs(r[1]) > 0.01) ++latitudesNonNulles;
    }
    EXPECT_GT(latitudesNonNulles, 10) << "the dates tell a latitude from none";
}

}  // namespace essai_positions_reference
