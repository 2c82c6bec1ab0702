// Positions of the chart points taken from the ephemeris files: the shipped planet files against
// published positions and the theories they were made from, the blend with the series near the
// ends of a short file, and asteroid files (heliocentric) read back geocentric.
#include "common/LangueChargee.h"
#include "common/ImpressionQt.h"
#include "Generation.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Nutation.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "test_positions_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace essai_positions_fichiers {

using namespace test_positions;

namespace {

constexpr double kSec = kDeg / 3600;
constexpr double kKmParUA = 149597870.7;

// Difference a - b of two angles in arc seconds, across 0.
double EcartSecondes(double a, double b) { return std::remainder(a - b, 2 * kPi) / kSec; }

// The theories of the generator, loaded once for the whole program.
const EphemGen::Ephemeride& Theories()
{
    static const std::unique_ptr<EphemGen::Ephemeride> eph = [] {
        auto e = std::make_unique<EphemGen::Ephemeride>();
        EXPECT_TRUE(e->Charger(VELMOR_EPHEM_DONNEES, 1e-9));
        return e;
    }();
    return *eph;
}

// The test folders the ephemeris files are looked for in, and a clean state of the reader.
class AvecFichiers : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        CANEW::FermerFichiersEphemerides(0, 5);
        NomsAsteroides.fill(QString());
        EnteteEphemerides = {};
        CodesAsteroidesFichier.fill(0);
        CodesAsteroides.fill(0);
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        NomsAsteroides.fill(QString());
        EnteteEphemerides = {};
        CodesAsteroidesFichier.fill(0);
        CodesAsteroides.fill(0);
        EtatJeuEphemerides = 2;
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        FC::services.EstPointSecondaire = nullptr;
        FC::services.TypePointSupplementaire = nullptr;
        CANEW::InstallerServicesPositions({});
        PositionsTest::TearDown();
    }
    // Opens the files of the program folder `programme` and of `documents`/Velmor_Dat/.
    void Ouvrir(const QString& programme, const QString& documents = QString())
    {
        DossierProgramme = programme;
        DossierDocuments = documents;
        EtatJeuEphemerides = 0;
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    }
    // The series alone: every file closed, as when none was found.
    void SeriesSeules()
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        EtatJeuEphemerides = 2;
    }

    QString m_programme, m_documents;
};

// ---- The shipped planet files (1800-2200) ------------------------------------------------------

class FichiersLivres : public AvecFichiers {
protected:
    void SetUp() override
    {
        AvecFichiers::SetUp();
        Ouvrir(QStringLiteral(VELMOR_DATA_DIR));
        ASSERT_NE(FichiersEphemerides[0], 0);
        ASSERT_NE(FichiersEphemerides[1], 0);
        ASSERT_NE(FichiersEphemerides[2], 0);
    }
};

TEST_F(FichiersLivres, MoonOf1992April12)
{
    // 1992 April 12, 0h TD (the delta-T option is off: the day number is dynamical time).
    // Textbook values: lambda 133.162655, beta -3.229126 (mean equinox of date), distance
    // 368409.7 km, the nutation in longitude +0.004610 deg. The book's lunar series is truncated
    // (it quotes about 10" and 10 km); the files hold the fuller ELP/MPP02 theory, which lies
    // 1.2" and 4.2 km from it there, plus the Moon's light time (-0.7").
    Calculer(2448724.5 - 2451545.0, 1);
    EXPECT_EQ(EtatPointSlot[0][1], 4);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][1], (133.162655 + 0.004610) * kDeg), 0, 2.5);
    EXPECT_NEAR(LatitudePoint[0][1] / kSec, -3.229126 * 3600, 0.5);
    EXPECT_NEAR(DistancePoint[0][1] * kKmParUA, 368409.7, 5);
}

// Apparent places published by the US Naval Observatory at 0h UT, through the whole road of
// the positions: delta T, the files, the nutation and obliquity of the slot: 0.5".
TEST_F(FichiersLivres, PublishedApparentPlaces)
{
    struct Cas {
        const char* nom;
        int16_t point;
        double jdUT;
        double raSecondesTemps;
        double decSecondes;
    };
    const Cas cas[] = {
        {"Sun 2007 Sep 25", 0, 2454368.5, 12 * 3600 + 5 * 60 + 42.537, -(37 * 60 + 7.31)},
        {"Moon 2008 Jul 25", 1, 2454672.5, 1 * 3600 + 15 * 60 + 30.229, 13 * 3600 + 5 * 60 + 3.13},
    };
    OptInt[31] = 1;   // delta T
    for (const Cas& c : cas) {
        JourCalculSoleil = -2451545.0;
        Calculer(c.jdUT - 2451545, c.point);
        EXPECT_EQ(EtatPointSlot[0][c.point], 4) << c.nom;
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[0][c.point],
                                                           LongitudeTropicalePoint[0][c.point], dec, ra);
        const double raSec = ra / kPi * 12 * 3600;
        EXPECT_NEAR((raSec - c.raSecondesTemps) * 15 * std::cos(dec), 0, 0.5) << c.nom;
        EXPECT_NEAR(dec / kSec - c.decSecondes, 0, 0.5) << c.nom;
    }
}

TEST_F(FichiersLivres, ApparentSunOf1992October13)
{
    // 1992 October 13, 0h TD: apparent longitude 199 deg 54' 21.8" (textbook, full theory).
    Calculer(2448908.5 - 2451545.0, 0);
    EXPECT_EQ(EtatPointSlot[0][0], 4);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][0], (199 + 54 / 60.0 + 21.8 / 3600) * kDeg), 0, 0.5);
    EXPECT_NEAR(DistancePoint[0][0], 0.99760775, 1e-6);
}

// Inside the files, every body comes from them (state 4) and equals the theories they were
// made from (apparent place plus the nutation) within 1"; the daily motion is the theory's.
TEST_F(FichiersLivres, FilePathAgreesWithTheTheories)
{
    const EphemGen::Ephemeride& eph = Theories();
    for (double annee : {1801.3, 1850.7, 1899.2, 1950.5, 1992.8, 2024.1, 2063.6, 2099.5, 2150.4, 2199.6}) {
        const double t = (annee - 2000) * 365.25 + 0.37;
        JourCalculSoleil = -2451545.0;
        Calculer(t, -1);
        for (int corps = 0; corps <= 9; ++corps) {
            EphemGen::Spherique s;
            if (!eph.Apparente(corps, t, s)) continue;   // Pluto outside its series
            SCOPED_TRACE(testing::Message() << "body " << corps << " year " << annee);
            EXPECT_EQ(EtatPointSlot[0][corps], 4);
            const double nutation = Nutation::GetNutationLongitude(t);
            EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][corps], s.lon + nutation), 0, 1.0);
            EXPECT_NEAR((LatitudePoint[0][corps] - s.lat) / kSec, 0, 1.0);
            EXPECT_NEAR(DistancePoint[0][corps] / s.r - 1, 0, 2e-6);
            EphemGen::Spherique avant, apres;
            ASSERT_TRUE(eph.Apparente(corps, t - 0.05, avant));
            ASSERT_TRUE(eph.Apparente(corps, t + 0.05, apres));
            const double mouvement = std::remainder(apres.lon - avant.lon, 2 * kPi) / 0.1;
            EXPECT_NEAR(VitessePoint[0][corps], mouvement, 2e-3 * std::fabs(mouvement) + 1e-7);
        }
    }
}

// With the files closed the same chart comes from the series: the Sun within the 15" of its
// mean-element theory, the Moon within 30" of the files; the planets change source (state 0).
TEST_F(FichiersLivres, SeriesPathWithTheFilesClosed)
{
    const double t = 2448908.5 - 2451545.0;
    Calculer(t, -1);
    std::array<double, 10> fichier{};
    for (int corps = 0; corps <= 9; ++corps) fichier[corps] = LongitudeTropicalePoint[0][corps];
    SeriesSeules();
    JourCalculSoleil = -2451545.0;
    Calculer(t, -1);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][0], fichier[0]), 0, 15);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][1], fichier[1]), 0, 30);
    for (int corps = 0; corps <= 9; ++corps) EXPECT_EQ(EtatPointSlot[0][corps], 0) << corps;
}

// A sidereal slot: the nutation taken off the file value comes back with the zodiac step, so
// that the tropical longitude is the file's apparent value.
TEST_F(FichiersLivres, SiderealSlotKeepsTheFileValue)
{
    const double t = 2448908.5 - 2451545.0;
    Calculer(t, 0);
    const double tropical = LongitudeTropicalePoint[0][0];
    OptInt[6] = 4;   // Lahiri
    JourCalculSoleil = -2451545.0;
    Calculer(t, 0);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][0], tropical), 0, 1e-3);
    EXPECT_NEAR(EcartSecondes(LongitudePoint[0][0], tropical - AyanamsaCourant), 0, 1e-3);
    EXPECT_GT(AyanamsaCourant, 23 * kDeg);
}

// A heliocentric chart from the planet files: point 0 is the Earth, and Mars is its apparent
// geocentric vector plus the Earth's (the negated apparent Sun), with the motion of its
// converted longitudes over two days.
TEST_F(FichiersLivres, HeliocentricChartFromTheFiles)
{
    const EphemGen::Ephemeride& eph = Theories();
    const double t = 8000.5;
    CentreSlot[0] = 1;
    Calculer(t, 4);
    auto helio = [&](double u) {
        EphemGen::Spherique soleil, mars;
        EXPECT_TRUE(eph.Apparente(0, u, soleil));
        EXPECT_TRUE(eph.Apparente(4, u, mars));
        const EphemGen::Vect s = EphemGen::VersRectangulaire(soleil), m = EphemGen::VersRectangulaire(mars);
        return EphemGen::VersSpherique({m[0] - s[0], m[1] - s[1], m[2] - s[2]});
    };
    EphemGen::Spherique soleil;
    ASSERT_TRUE(eph.Apparente(0, t, soleil));
    const double nutation = Nutation::GetNutationLongitude(t);
    EXPECT_EQ(EtatPointSlot[0][0], 4);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][0], soleil.lon + kPi + nutation), 0, 1);
    EXPECT_NEAR((LatitudePoint[0][0] + soleil.lat) / kSec, 0, 0.1);
    EXPECT_NEAR(DistancePoint[0][0], soleil.r, 1e-6);
    EXPECT_EQ(EtatPointSlot[0][4], 4);
    const EphemGen::Spherique mars = helio(t);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][4], mars.lon + nutation), 0, 1);
    EXPECT_NEAR((LatitudePoint[0][4] - mars.lat) / kSec, 0, 1);
    EXPECT_NEAR(DistancePoint[0][4], mars.r, 1e-5);
    const double mouvement = std::remainder(helio(t + 1).lon - helio(t - 1).lon, 2 * kPi) / 2;
    EXPECT_NEAR(VitessePoint[0][4], mouvement, 1e-4 * mouvement);
}

// The shipped files pass the checks made at opening, with a thousand values of every table
// sampled (the asteroid files are checked too when the build has made them).
TEST_F(FichiersLivres, ShippedFilesPassTheChecks)
{
    const char* const noms[] = {"EphLon.dat",    "EphLat.dat",    "EphDis.dat",
                                "AstHLon11.dat", "AstHLat11.dat", "AstHDis11.dat"};
    for (int type = 0; type < 6; ++type) {
        QFile f(QStringLiteral(VELMOR_DATA_DIR) + "/" + noms[type]);
        if (type >= 3 && !f.exists()) continue;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << noms[type];
        const QByteArray d = f.readAll();
        EXPECT_EQ(CANEW::DefautFichierEphemeride(type, reinterpret_cast<const uchar*>(d.constData()), d.size(), 1000),
                  QString())
            << noms[type];
    }
}

// What a computation leaves for every point of slot 0, compared bit for bit.
struct EtatPoints {
    std::array<double, 47> longitude{}, tropicale{}, latitude{};
    std::array<float, 47> distance{}, vitesse{};
    std::array<int, 47> etat{};
    float nutation = 0;
    double obliquite = 0;
    bool operator==(const EtatPoints&) const = default;
};

EtatPoints EtatDuSlot0()
{
    EtatPoints e;
    for (int p = 0; p < 47; ++p) {
        e.longitude[p] = LongitudePoint[0][p];
        e.tropicale[p] = LongitudeTropicalePoint[0][p];
        e.latitude[p] = LatitudePoint[0][p];
        e.distance[p] = DistancePoint[0][p];
        e.vitesse[p] = VitessePoint[0][p];
        e.etat[p] = EtatPointSlot[0][p];
    }
    e.nutation = NutationSlot[0];
    e.obliquite = ObliquiteSlot[0];
    return e;
}

// A date search walks day after day and reuses what the previous day left (the windows of the
// files, the values of the day); a file of charts jumps from date to date. Both give the same
// chart for a date, to the last bit: 500 consecutive days from 1990 (every window moves on
// several times, the asteroids' too), then the same days in a shuffled order, each after a
// date far away.
TEST_F(FichiersLivres, ConsecutiveAndShuffledDatesGiveTheSameBits)
{
    struct Cas {
        const char* nom;
        int16_t deltaT;   // option 31
        int16_t centre;   // 0 geocentric, 1 heliocentric
    };
    const Cas cas[] = {{"geocentric", 0, 0}, {"geocentric with delta T", 1, 0}, {"heliocentric", 0, 1}};
    constexpr int kJours = 500;
    const double premier = -3652.5 + 0.3;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        OptInt[31] = k.deltaT;
        CentreSlot[0] = k.centre;
        std::vector<EtatPoints> suite(kJours);
        for (int j = 0; j < kJours; ++j) {
            Calculer(premier + j, -1);
            suite[j] = EtatDuSlot0();
        }
        ASSERT_EQ(suite[kJours / 2].etat[1], 4);   // the Moon from the files
        std::vector<int> ordre(kJours);
        for (int j = 0; j < kJours; ++j) ordre[j] = j;
        std::shuffle(ordre.begin(), ordre.end(), std::mt19937(20261215));
        int differents = 0;
        for (int j : ordre) {
            Calculer(premier + 40000 - 7 * j, -1);   // another date between two of the run
            Calculer(premier + j, -1);
            if (!(EtatDuSlot0() == suite[j]) && ++differents <= 3) ADD_FAILURE() << "day " << j << " differs";
        }
        EXPECT_EQ(differents, 0);
    }
}

// Sun to Pluto of one date in one pass are what each point's own computation gives, in every
// way a chart can be set: tropical, with delta T, heliocentric, sidereal; at dates across the
// files' span, for all ten and for a few of them.
TEST_F(FichiersLivres, PlanetsOfOneDateInOnePassAreEachPointsOwnComputation)
{
    struct Cas {
        const char* nom;
        int16_t deltaT, centre, ayanamsa;   // options 31 and 6, the slot's centre
    };
    const Cas cas[] = {{"geocentric", 0, 0, 0}, {"geocentric with delta T", 1, 0, 0}, {"heliocentric", 1, 1, 0},
                       {"sidereal", 1, 0, 4}};
    const double jours[] = {-3652.5 + 0.3, 8765.25, 9131.77, 20000.5};
    const std::array<bool, 10> tous{true, true, true, true, true, true, true, true, true, true};
    const std::array<bool, 10> quelques{false, true, false, false, true, false, false, false, false, true};
    for (const Cas& k : cas)
        for (double jour : jours)
            for (const auto* choix : {&tous, &quelques}) {
                SCOPED_TRACE(testing::Message() << k.nom << " day " << jour << (choix == &tous ? " all" : " some"));
                OptInt[31] = k.deltaT;
                OptInt[6] = k.ayanamsa;
                CentreSlot[0] = k.centre;
                struct Point {
                    double l, lt, b;
                    float r, v;
                };
                std::array<Point, 10> seul{};
                for (int16_t p = 0; p <= 9; ++p) {
                    if (!(*choix)[size_t(p)]) continue;
                    Calculer(jour, p);
                    seul[size_t(p)] = {LongitudePoint[0][p], LongitudeTropicalePoint[0][p], LatitudePoint[0][p],
                                       DistancePoint[0][p], VitessePoint[0][p]};
                }
                Calculer(jour + 3000.25, -1);   // another date in between
                LongitudePoint[0].fill(-1.0);
                CANEW::CalculerPositionsPlanetes(jour, *choix);
                for (int16_t p = 0; p <= 9; ++p) {
                    if (!(*choix)[size_t(p)]) continue;
                    SCOPED_TRACE(p);
                    EXPECT_NEAR(EcartSecondes(LongitudePoint[0][p], seul[size_t(p)].l), 0, 1e-6);
                    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][p], seul[size_t(p)].lt), 0, 1e-6);
                    EXPECT_NEAR((LatitudePoint[0][p] - seul[size_t(p)].b) / kSec, 0, 1e-6);
                    EXPECT_FLOAT_EQ(DistancePoint[0][p], seul[size_t(p)].r);
                    EXPECT_FLOAT_EQ(VitessePoint[0][p], seul[size_t(p)].v);
                }
            }
}

// ---- A short span of planet files: the blend with the series near its ends --------------------

class FichiersCourts : public AvecFichiers {
protected:
    // 2000 Mar 12 to Apr 19 (dynamical time): the Sun crosses 0 (day 78.8) two to four steps
    // after the start of its table, inside the blend.
    static constexpr double kDebut = 72, kFin = 110;

    static void SetUpTestSuite()
    {
        s_dossier = new QTemporaryDir;
        ASSERT_TRUE(s_dossier->isValid());
        std::vector<EphemGen::ElementMoyen> moyens;
        std::vector<EphemGen::ElementsOrbite> osculateurs;
        std::string erreur;
        ASSERT_TRUE(EphemGen::LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                                 osculateurs, erreur))
            << erreur;
        std::vector<EphemGen::TableCorps> lon, lat, dis;
        ASSERT_TRUE(EphemGen::CalculerTables(Theories(), 2451545 + kDebut, 2451545 + kFin, 2, lon, lat, dis));
        ASSERT_TRUE(
            EphemGen::EcrireFichiers(s_dossier->path().toStdString() + "/", lon, lat, dis, moyens, osculateurs));
    }
    static void TearDownTestSuite() { delete s_dossier; }
    void SetUp() override
    {
        AvecFichiers::SetUp();
        Ouvrir(s_dossier->path() + "/");
    }
    // The longitude (before the zodiac step is undone: tropical) of a point at t from the files
    // where they reach, and from the series alone.
    double Longitude(int16_t point, double t)
    {
        JourCalculSoleil = -2451545.0;
        Calculer(t, point);
        return LongitudeTropicalePoint[0][point];
    }
    double LongitudeSeries(int16_t point, double t)
    {
        Calculer(t, point, 1);
        return LongitudeTropicalePoint[0][point];
    }

    static QTemporaryDir* s_dossier;
};
QTemporaryDir* FichiersCourts::s_dossier = nullptr;

TEST_F(FichiersCourts, StatesAndWeightsAcrossTheEnds)
{
    // The asteroid files are missing: the series alone may be asked for (mode 1).
    ASSERT_EQ(EtatJeuEphemerides, 2);
    struct Cas {
        int16_t point;
        double pas;
    };
    for (const Cas& c : {Cas{0, 2.0}, Cas{1, 0.5}, Cas{4, 2.0}}) {
        SCOPED_TRACE(c.point);
        const double S = EnteteEphemerides.Corps[0][c.point].Debut, E = EnteteEphemerides.Corps[0][c.point].Fin;
        ASSERT_EQ(EnteteEphemerides.Corps[0][c.point].Pas, c.pas);
        // (date, state, weight of the file)
        struct Point {
            double t;
            int etat;
            double poids;
        };
        const Point points[] = {{S + 1.9 * c.pas, 0, 0},   {S + 2.5 * c.pas, 5, 0.25}, {S + 3 * c.pas, 5, 0.5},
                                {S + 4 * c.pas, 4, 1},     {S + 10 * c.pas, 4, 1},     {E - 3.5 * c.pas, 5, 0.75},
                                {E - 2.2 * c.pas, 5, 0.1}, {E - 1.5 * c.pas, 0, 0}};
        for (const Point& p : points) {
            SCOPED_TRACE(p.t);
            const double serie = LongitudeSeries(c.point, p.t);
            double fichier = 0;
            if (p.poids > 0) {
                ASSERT_TRUE(CANEW::ValeurEphemeride(0, c.point, p.t, fichier));
            }
            const double l = Longitude(c.point, p.t);
            EXPECT_EQ(EtatPointSlot[0][c.point], p.etat);
            // The file holds apparent longitudes; the series are made apparent with the same
            // nutation: the blend runs between the two apparent values.
            const double attendu = serie + p.poids * std::remainder(fichier - serie, 2 * kPi);
            EXPECT_NEAR(EcartSecondes(l, attendu), 0, 0.01);
        }
    }
}

// A damaged longitude file (cut short, or replaced by random bytes) is refused with one message
// naming it, and the chart takes every planet from the series: Mars is neither cleared nor
// marked "from file", and the Sun is where the series put it.
TEST_F(FichiersCourts, DamagedLongitudeFileGivesTheSeriesWithOneMessage)
{
    // The message as a user of the English interface reads it.
    const LangueChargee anglais(2, QStringLiteral("US"));
    ASSERT_TRUE(anglais.charge());
    QFile source(s_dossier->path() + "/EphLon.dat");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray sain = source.readAll();
    QByteArray hasard(sain.size(), 0);
    uint32_t x = 99;
    for (char& c : hasard) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    // Cut at two thirds, the fourth body's table runs past the end.
    const struct {
        const char* nom;
        QByteArray octets;
        QString defaut;   // what the message says is wrong
    } cas[] = {{"cut at two thirds", sain.left(sain.size() * 2 / 3),
                QStringLiteral("body 4: its table ends after the end of the file (%1 bytes)").arg(sain.size() * 2 / 3)},
               {"random bytes", hasard,
                QStringLiteral("its number of bodies is not a whole number from 1 to 100000")}};
    const double t = (kDebut + kFin) / 2;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        for (const char* nom : {"EphLat.dat", "EphDis.dat", "Pldat.dat"})
            ASSERT_TRUE(QFile::copy(s_dossier->path() + "/" + nom, dossier.path() + "/" + nom));
        QFile f(dossier.path() + "/EphLon.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(c.octets), c.octets.size());
        f.close();
        CANEW::FermerFichiersEphemerides(0, 5);
        Messages::Enregistreur messages;
        Ouvrir(dossier.path() + "/");
        EXPECT_EQ(messages.textes,
                  QStringList{QStringLiteral("The ephemeris file \"") + dossier.path() +
                              QStringLiteral("/EphLon.dat\" is damaged (") + c.defaut +
                              QStringLiteral("). The positions it holds are computed from the series instead, which "
                                             "are less precise. Please reinstall the program.")});
        for (int16_t p : {int16_t(0), int16_t(4)}) {
            SCOPED_TRACE(p);
            const double l = Longitude(p, t);
            EXPECT_EQ(EtatPointSlot[0][p], 0);   // from the series, not cleared (2) nor "from file" (4)
            EXPECT_NE(VitessePoint[0][p], 360000.0f);
            EXPECT_NEAR(EcartSecondes(l, LongitudeSeries(p, t)), 0, 1e-6);
        }
        // The chart's further computations (the files are reopened) show nothing more.
        EtatJeuEphemerides = 0;
        Longitude(4, t);
        EXPECT_EQ(messages.textes.size(), 1) << "no second message";
        CANEW::FermerFichiersEphemerides(0, 5);
    }
}

// Minute after minute through both blends, the longitude never jumps: the second difference of
// consecutive minutes stays below 0.1", although files and series differ by more there.
TEST_F(FichiersCourts, NoJumpThroughTheBlends)
{
    struct Cas {
        int16_t point;
        double debut, fin;   // days: the walk
        bool ecartVisible;   // files and series differ by more than 0.5" there
    };
    const auto& e = EnteteEphemerides.Corps[0];
    const Cas cas[] = {
        {0, e[0].Debut + 3.9, e[0].Debut + 8.1, true},  {0, e[0].Fin - 8.1, e[0].Fin - 3.9, false},
        {1, e[1].Debut + 0.95, e[1].Debut + 2.05, true}, {1, e[1].Fin - 2.05, e[1].Fin - 0.95, false},
        {4, e[4].Debut + 3.9, e[4].Debut + 8.1, true},  {4, e[4].Fin - 8.1, e[4].Fin - 3.9, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " from " << c.debut);
        if (c.ecartVisible) {
            // Where the file serves alone (one end of the walk), it stands apart from the series.
            double ecart = 0;
            for (double t : {c.debut, c.fin})
                ecart = std::max(ecart, std::fabs(EcartSecondes(Longitude(c.point, t), LongitudeSeries(c.point, t))));
            EXPECT_GT(ecart, 0.5);
        }
        const double minute = 1.0 / 1440;
        double precedent = Longitude(c.point, c.debut - minute), ecartPrecedent = NAN;
        double pire = 0;
        for (double t = c.debut; t <= c.fin; t += minute) {
            const double l = Longitude(c.point, t);
            const double ecart = EcartSecondes(l, precedent);
            if (!std::isnan(ecartPrecedent)) pire = std::max(pire, std::fabs(ecart - ecartPrecedent));
            ecartPrecedent = ecart;
            precedent = l;
        }
        EXPECT_LT(pire, 0.1);
    }
}

TEST_F(FichiersCourts, LongitudeAcrossZeroInsideTheBlend)
{
    // Day 78.82: the Sun at 0, three steps after the start of its table.
    for (double t = 78.6; t <= 79.05; t += 0.05) {
        const double l = Longitude(0, t);
        EXPECT_EQ(EtatPointSlot[0][0], 5) << t;
        EXPECT_GE(l, 0);
        EXPECT_LT(l, 2 * kPi);
        EXPECT_LT(std::fabs(EcartSecondes(l, 0)), 0.5 * 3600) << t;   // near 0 or 360, never near 180
    }
}

// ---- Asteroid files: heliocentric values turned geocentric --------------------------------

class FichiersAsteroides : public AvecFichiers {
protected:
    // 31 entries (codes 220-250), each holding Mars seen from the Sun (equinox of date) every
    // 10 days from 1999 to 2002, with the shipped planet files for the Sun.
    static constexpr double kDebut = -370, kPas = 10;
    static constexpr int kNombre = 115;

    static void SetUpTestSuite()
    {
        s_dossier = new QTemporaryDir;
        ASSERT_TRUE(s_dossier->isValid());
        ASSERT_TRUE(QDir().mkpath(s_dossier->path() + "/Velmor_Dat"));
        std::vector<double> lon, lat, dis;
        for (int i = 0; i < kNombre; ++i) {
            EphemGen::Spherique m;
            ASSERT_TRUE(Theories().Heliocentrique(4, kDebut + i * kPas, m));
            lon.push_back(m.lon);
            lat.push_back(m.lat);
            dis.push_back(m.r);
        }
        std::vector<EphemGen::TableCorps> tl, tb, td;
        for (int m = 0; m < 31; ++m) {
            tl.push_back({220 + m, kDebut, kPas, lon});
            tb.push_back({220 + m, kDebut, kPas, lat});
            td.push_back({220 + m, kDebut, kPas, dis});
        }
        const std::string d = s_dossier->path().toStdString() + "/Velmor_Dat/";
        ASSERT_TRUE(EphemGen::EcrireFichierEphemeride(d + "AstHLon11.dat", tl, true, 1));
        ASSERT_TRUE(EphemGen::EcrireFichierEphemeride(d + "AstHLat11.dat", tb, false, 1));
        ASSERT_TRUE(EphemGen::EcrireFichierEphemeride(d + "AstHDis11.dat", td, false, 1));
        QByteArray noms;
        for (int m = 0; m < 31; ++m) {
            // Entry 5 is barred; entry 6 names another asteroid than the longitude file holds.
            const QByteArray nom = m == 5 ? "@" : "Asteroid" + QByteArray::number(m);
            noms += QByteArray::number(m == 6 ? 999 : 220 + m) + ",\"" + nom + "\"\r\n";
        }
        QFile f(s_dossier->path() + "/Velmor_Dat/AstHNam11.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noms);
    }
    static void TearDownTestSuite() { delete s_dossier; }
    void SetUp() override
    {
        AvecFichiers::SetUp();
        Ouvrir(QStringLiteral(VELMOR_DATA_DIR), s_dossier->path() + "/");
        ASSERT_NE(FichiersEphemerides[3], 0);
    }

    // Mars's geocentric place from its heliocentric place and the Sun the program holds.
    static EphemGen::Spherique Geocentrique(const EphemGen::Spherique& helio, double soleilLon, double soleilLat,
                                            double soleilDist)
    {
        const EphemGen::Vect h = EphemGen::VersRectangulaire(helio);
        const EphemGen::Vect s = EphemGen::VersRectangulaire({soleilLon, soleilLat, soleilDist});
        return EphemGen::VersSpherique({h[0] + s[0], h[1] + s[1], h[2] + s[2]});
    }

    static QTemporaryDir* s_dossier;
};
QTemporaryDir* FichiersAsteroides::s_dossier = nullptr;

TEST_F(FichiersAsteroides, AsteroidByItsCodeIsGeocentric)
{
    const double t = 152.5;   // 2000 June 1
    int16_t code = 250;       // entry 30
    Calculer(t, code);
    ASSERT_EQ(EtatPointSlot[0][23], 4);
    EphemGen::Spherique helio;
    ASSERT_TRUE(Theories().Heliocentrique(4, t, helio));
    // With the program's Sun (its longitude without the nutation): the definition, to the
    // single precision of the files.
    const double nutation = NutationSlot[0];
    const auto attendu = Geocentrique(helio, LongitudeTropicalePoint[0][0] - nutation, LatitudePoint[0][0],
                                      DistancePoint[0][0]);
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][23], attendu.lon + nutation), 0, 0.05);
    EXPECT_NEAR((LatitudePoint[0][23] - attendu.lat) / kSec, 0, 0.05);
    EXPECT_NEAR(DistancePoint[0][23], attendu.r, 1e-6);
    // Against the geometric place from the theories: the Sun's aberration (20.5") seen from
    // 2.4 AU and the light time stay within 30".
    EphemGen::Spherique terre;
    ASSERT_TRUE(Theories().Heliocentrique(0, t, terre));
    const EphemGen::Vect h = EphemGen::VersRectangulaire(helio), e = EphemGen::VersRectangulaire(terre);
    const auto geometrique = EphemGen::VersSpherique({h[0] - e[0], h[1] - e[1], h[2] - e[2]});
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][23], geometrique.lon + Nutation::GetNutationLongitude(t)), 0,
                30);
    EXPECT_NEAR(DistancePoint[0][23], geometrique.r, 2e-4);
    // The daily motion of the geocentric longitudes (from the day before to the day after).
    EphemGen::Spherique ha, hp, ta, tp;
    ASSERT_TRUE(Theories().Heliocentrique(4, t - 1, ha));
    ASSERT_TRUE(Theories().Heliocentrique(4, t + 1, hp));
    ASSERT_TRUE(Theories().Heliocentrique(0, t - 1, ta));
    ASSERT_TRUE(Theories().Heliocentrique(0, t + 1, tp));
    auto geo = [](const EphemGen::Spherique& c, const EphemGen::Spherique& te) {
        const EphemGen::Vect a = EphemGen::VersRectangulaire(c), b = EphemGen::VersRectangulaire(te);
        return EphemGen::VersSpherique({a[0] - b[0], a[1] - b[1], a[2] - b[2]}).lon;
    };
    const double mouvement = std::remainder(geo(hp, tp) - geo(ha, ta), 2 * kPi) / 2;
    EXPECT_NEAR(VitessePoint[0][23], mouvement, 0.01 * std::fabs(mouvement));
}

TEST_F(FichiersAsteroides, HeliocentricChartKeepsTheFileValue)
{
    const double t = 152.5;
    CentreSlot[0] = 1;
    int16_t code = 250;
    Calculer(t, code);
    double lon = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 40, t, lon));
    EXPECT_NEAR(EcartSecondes(LongitudeTropicalePoint[0][23] - NutationSlot[0], lon), 0, 1e-3);
    double dis = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(2, 40, t, dis));
    EXPECT_FLOAT_EQ(DistancePoint[0][23], static_cast<float>(dis));
}

TEST_F(FichiersAsteroides, YearsAndNamesDecideAvailability)
{
    // The asteroid files cover the years 1999 to 2002 (entry 0's table).
    EXPECT_EQ(CANEW::GetAnneeMinPoint(10), 1999);
    EXPECT_EQ(CANEW::GetAnneeMaxPoint(10), 2002);
    struct Cas {
        double t;
        int16_t code;
        int etat;
    };
    const Cas cas[] = {
        {100, 250, 4},     // inside
        {-400, 250, 2},    // 1998: before the years of the files
        {760, 250, 2},     // 2002 Jan 30 ... the year 2002.08 is beyond 2002
        {100, 225, 2},     // entry 5 is barred by its name "@"
        {100, 226, 4},     // a code mismatch in the name file does not bar an asteroid asked by code
        {100, 880, 2},     // an entry beyond the tables
    };
    for (const Cas& c : cas) {
        LongitudePoint[0][23] = 1;
        Calculer(c.t, c.code);
        EXPECT_EQ(EtatPointSlot[0][23], c.etat) << c.t << " " << c.code;
        if (c.etat == 2) {
            EXPECT_EQ(LongitudePoint[0][23], 0);
            EXPECT_EQ(VitessePoint[0][23], 360000.0f);
        }
    }
    // Chiron (entry 23) comes from the files within their years, and is cleared outside them
    // although its elements would serve.
    ElementsOsculateurs.DemiGrandAxe[10] = 13.7;
    ElementsOsculateurs.Excentricite[10] = 0.38;
    Calculer(100, 10);
    EXPECT_EQ(EtatPointSlot[0][10], 4);
    Calculer(1200, 10);
    EXPECT_EQ(EtatPointSlot[0][10], 2);
}

TEST_F(FichiersAsteroides, ConfigurablePointOfAnAsteroidEntry)
{
    // Points 30 and 31 are asteroids of entries 30 and 6 of the files.
    FC::services.EstPointSecondaire = [](int16_t p) { return p == 30 || p == 31; };
    FC::services.TypePointSupplementaire = [](int16_t p) -> int16_t { return p == 30 || p == 31 ? -5 : 0; };
    CANEW::ServicesPositions services;
    services.CodePointSupplementaire = [](int16_t p) { return p == 30 ? 30 : 6; };
    CANEW::InstallerServicesPositions(services);
    Calculer(152.5, -1);
    const double point30 = LongitudeTropicalePoint[0][30];
    EXPECT_EQ(EtatPointSlot[0][30], 4);
    // Entry 6 names another asteroid in the name file than the longitude file holds: no position.
    EXPECT_EQ(EtatPointSlot[0][31], 2);
    int16_t code = 250;
    Calculer(152.5, code);
    EXPECT_DOUBLE_EQ(LongitudeTropicalePoint[0][23], point30);
}

TEST_F(FichiersAsteroides, WithoutAsteroidFilesChironIsCleared)
{
    CANEW::FermerFichiersEphemerides(3, 5);
    EtatJeuEphemerides = 2;
    Calculer(100, 10);
    EXPECT_EQ(EtatPointSlot[0][10], 2);
    int16_t code = 250;
    Calculer(100, code);
    EXPECT_EQ(EtatPointSlot[0][23], 2);
}

}  // namespace

}  // namespace essai_positions_fichiers
