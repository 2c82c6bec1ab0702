// The asteroid files read back through the program's own reader: a short span written by the
// generator into a temporary folder, and the files the build ships.
#include "Tables.h"
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_fichiers_asteroides {

using namespace AsteroidesGen;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSec = kPi / 180 / 3600;
constexpr double kDeg = kPi / 180;

// Opens the ephemeris files with the asteroid files (and names) of `dossier`; the element file
// Pldat.dat comes from the build's data folder.
class Lecteur {
public:
    explicit Lecteur(const QString& dossier)
    {
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierDocuments.clear();
        CANEW::FermerFichiersEphemerides(0, 5);
        NomsAsteroides[0].clear();
        EnteteEphemerides = EntetesEphemerides{};
        CANEW::InstallerTrouveurFichierDonnees([dossier](const QString& nom) {
            const QString chemin = dossier + "/" + nom;
            return nom.startsWith(QStringLiteral("AstH")) && QFile::exists(chemin) ? chemin : QString();
        });
        m_ouvert = CANEW::OuvrirFichiersEphemerides();
    }
    ~Lecteur()
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        CANEW::InstallerTrouveurFichierDonnees(nullptr);
        NomsAsteroides[0].clear();
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
    }
    bool Ouvert() const { return m_ouvert && FichiersEphemerides[3] != 0; }

    // Longitude, latitude and distance of entry m at day t, as the program reads them.
    static bool Position(int m, double t, EphemGen::Spherique& s)
    {
        double lon = 0, lat = 0, dis = 0;
        if (!CANEW::ValeurEphemeride(0, m + 10, t, lon) || !CANEW::ValeurEphemeride(1, m + 10, t, lat) ||
            !CANEW::ValeurEphemeride(2, m + 10, t, dis))
            return false;
        s = {lon, lat, dis};
        return true;
    }

private:
    QString m_programme, m_documents;
    bool m_ouvert = false;
};

// Differences in arc seconds (longitude, latitude) and relative distance.
struct Ecart {
    double lon, lat, dis;
};
Ecart Comparer(const EphemGen::Spherique& lu, const EphemGen::Spherique& attendu)
{
    return {std::remainder(lu.lon - attendu.lon, 2 * kPi) / kSec, (lu.lat - attendu.lat) / kSec,
            lu.r / attendu.r - 1};
}

// The years 1990 to 2039 written for every body.
class FichiersCourts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dossier = new QTemporaryDir;
        ASSERT_TRUE(s_dossier->isValid());
        std::string erreur;
        s_elements = new std::vector<Elements>;
        ASSERT_TRUE(LireElements(VELMOR_ASTEROIDES_ELEMENTS, *s_elements, erreur)) << erreur;
        ASSERT_TRUE(s_vsop.Charger(std::string(VELMOR_EPHEM_DONNEES) + "vsop87d.txt", 1e-6));
        s_couverture = CouvertureAnnees(2447892.5 - 2451545, 2466154.5 - 2451545);
        double debut = 0, fin = 0;
        PlagePerturbateurs(*s_elements, s_couverture, debut, fin);
        s_planetes.Tabuler(s_vsop, debut, fin, 2);
        s_modele.planetes = &s_planetes;
        s_tables = new std::vector<TableAsteroide>;
        ASSERT_TRUE(TabulerTout(*s_elements, s_modele, s_couverture, 2, *s_tables, erreur)) << erreur;
        ASSERT_TRUE(EcrireFichiersAsteroides(s_dossier->path().toStdString() + "/", *s_tables, erreur)) << erreur;
    }
    static void TearDownTestSuite()
    {
        delete s_tables;
        delete s_elements;
        delete s_dossier;
    }
    void SetUp() override
    {
        m_lecteur = std::make_unique<Lecteur>(s_dossier->path());
        ASSERT_TRUE(m_lecteur->Ouvert());
    }
    void TearDown() override { m_lecteur.reset(); }

    static int Entree(const std::string& nom)
    {
        for (std::size_t m = 0; m < s_elements->size(); ++m)
            if ((*s_elements)[m].nom == nom) return static_cast<int>(m);
        ADD_FAILURE() << nom;
        return 0;
    }

    static QTemporaryDir* s_dossier;
    static std::vector<Elements>* s_elements;
    static std::vector<TableAsteroide>* s_tables;
    static EphemGen::Vsop87 s_vsop;
    static Perturbateurs s_planetes;
    static Modele s_modele;
    static Couverture s_couverture;
    std::unique_ptr<Lecteur> m_lecteur;
};
QTemporaryDir* FichiersCourts::s_dossier = nullptr;
std::vector<Elements>* FichiersCourts::s_elements = nullptr;
std::vector<TableAsteroide>* FichiersCourts::s_tables = nullptr;
EphemGen::Vsop87 FichiersCourts::s_vsop;
Perturbateurs FichiersCourts::s_planetes;
Modele FichiersCourts::s_modele;
Couverture FichiersCourts::s_couverture;

}  // namespace

// The reader finds 121 entries, each at its code, with the name file agreeing with the
// longitude file, and accepts the years the generator covered.
TEST_F(FichiersCourts, HeadersCodesAndYears)
{
    for (int m = 0; m < 121; ++m) {
        EXPECT_EQ(CodesAsteroidesFichier[static_cast<std::size_t>(m)], 220 + m);
        EXPECT_EQ(CodesAsteroides[static_cast<std::size_t>(m)], 220 + m);
        EXPECT_EQ(NomsAsteroides[static_cast<std::size_t>(m)].toStdString(),
                  (*s_elements)[static_cast<std::size_t>(m)].nom);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(EnteteEphemerides.Corps[c][m + 10].Pas,
                      static_cast<float>((*s_tables)[static_cast<std::size_t>(m)].pas));
    }
    EXPECT_EQ(CANEW::GetAnneeMinPoint(10), 1990);
    EXPECT_EQ(CANEW::GetAnneeMaxPoint(10), 2039);
    EXPECT_EQ(EnteteEphemerides.Numero[3], 11);
}

// At the elements' epoch (2022 Aug 9) every body is where its Kepler orbit puts it (the
// ecliptic of date, no nutation), within 0.1" and 1e-6 of the distance.
TEST_F(FichiersCourts, AtTheEpochEveryBodyIsOnItsKeplerOrbit)
{
    for (int m = 0; m < 121; ++m) {
        const Elements& el = (*s_elements)[static_cast<std::size_t>(m)];
        for (double dt : {0.0, 0.37}) {
            const double t = el.epoque + dt;
            EphemGen::Spherique lu;
            ASSERT_TRUE(Lecteur::Position(m, t, lu)) << el.nom;
            // The planets move the body by far less than 0.01" in 0.37 day from the epoch.
            const Ecart e = Comparer(lu, PositionDate(EtatKepler(el, t), t));
            EXPECT_NEAR(e.lon, 0, 0.1) << el.nom;
            EXPECT_NEAR(e.lat, 0, 0.1) << el.nom;
            EXPECT_NEAR(e.dis, 0, 1e-6) << el.nom;
        }
    }
}

// On the grid and between the grid points, over every accepted date (up to the last instant of
// the last year, where the first entry's table ends), the reader gives the integration within
// 0.1" (interpolation below 0.02", 32-bit values below 0.05") and 3e-7 of the distance.
TEST_F(FichiersCourts, ReaderGivesTheIntegratedPositions)
{
    for (const char* nom : {"Achilles", "Ceres", "Chiron", "Eros", "Hidalgo", "Pallas", "Sedna", "Vesta", "Zhulong"}) {
        const int m = Entree(nom);
        TableAsteroide table;
        std::string erreur;
        ASSERT_TRUE(TabulerAsteroide((*s_elements)[static_cast<std::size_t>(m)], s_modele, s_couverture, m == 0, true,
                                     table, erreur));
        const Trajectoire& tr = table.trajectoire;
        int compares = 0;
        double pire = 0;
        for (std::size_t k = 0; k < tr.etats.size(); ++k) {
            const double t = tr.Temps(k);
            if (t < s_couverture.ancre || t >= s_couverture.fin) continue;
            EphemGen::Spherique lu;
            ASSERT_TRUE(Lecteur::Position(m, t, lu)) << nom << " " << t;
            const Ecart e = Comparer(lu, PositionDate(tr.etats[k], t));
            pire = std::max({pire, std::fabs(e.lon), std::fabs(e.lat)});
            ASSERT_NEAR(e.lon, 0, 0.1) << nom << " at " << t;
            ASSERT_NEAR(e.lat, 0, 0.1) << nom << " at " << t;
            ASSERT_NEAR(e.dis, 0, 3e-7) << nom << " at " << t;
            ++compares;
        }
        // Every date of the grid was compared, most of them between tabulated dates.
        EXPECT_GT(compares, 14600 / table.pas * (table.multiple - 1)) << nom;
        RecordProperty(std::string("worst_") + nom, std::to_string(pire));
    }
}

// Independent positions of Ceres published by JPL's Horizons system from its own numerical
// integration (heliocentric, ecliptic and equinox J2000, geometric, TDB): the state vector of
// 2000-Jan-01.0 (solution JPL#34 of 2017-Apr-04), and the osculating elements of 1995-Jan-14.0
// (JPL#34), 2006-Nov-22.0 (solution of 2020-May-20) and 2020-Jan-01.0 (JPL#48 of 2021-Apr-13),
// as the Horizons outputs kept as test data by astroquery give them. What we see, in longitude:
// 0.03" at 2020 (2.6 years from the epoch of our elements), 0.2" at 2006, 0.4" at 2000 and 0.5"
// at 1995 (27.6 years): the attraction of the other large asteroids, which we leave out, and the
// older JPL solutions. Tolerances: about twice that, and 1e-6 of the distance.
TEST_F(FichiersCourts, CeresAgreesWithJplAtOtherDates)
{
    struct Reference { double jd, e, a, i, noeud, w, m, tolerance; };
    const Reference refs[] = {
        {2449731.5, .07610292126891821, 2.767218108003098, 10.60069567603618, 80.65851514365535, 71.44921526124109,
         340.389084821267, 1.0},
        {2454061.5, .07985681703215082, 2.765682531058295, 10.58670363476912, 80.40822338295483, 73.18422155550952,
         185.9804488570544, 0.4},
        {2458849.5, .07687465013145245, 2.769289292143484, 10.59127767086216, 80.3011901917491, 73.80896808746482,
         130.3159688200986, 0.15},
    };
    const int ceres = Entree("Ceres");
    auto verifier = [&](double jd, const Vect& r, double tolerance) {
        const double t = jd - 2451545;
        EphemGen::Spherique lu;
        ASSERT_TRUE(Lecteur::Position(ceres, t, lu));
        const Ecart e = Comparer(lu, PositionDate(Etat{r, {}}, t));
        EXPECT_NEAR(e.lon, 0, tolerance) << jd;
        EXPECT_NEAR(e.lat, 0, tolerance) << jd;
        EXPECT_NEAR(e.dis, 0, 1e-6) << jd;
        RecordProperty("jd" + std::to_string(static_cast<long>(jd)),
                       std::to_string(e.lon) + " " + std::to_string(e.lat) + " " + std::to_string(e.dis));
    };
    for (const Reference& r : refs) {
        Elements jpl;
        jpl.epoque = r.jd - 2451545;
        jpl.a = r.a;
        jpl.e = r.e;
        jpl.i = r.i * kDeg;
        jpl.noeud = r.noeud * kDeg;
        jpl.perihelie = r.w * kDeg;
        jpl.anomalie = r.m * kDeg;
        verifier(r.jd, EtatKepler(jpl, jpl.epoque).r, r.tolerance);
    }
    verifier(2451544.5, {-2.377530254715913, 8.007773098011088E-01, 4.628376171505864E-01}, 0.8);
}

// The files of the build: every name and code the program relies on, and every table covering
// the accepted years with the reader's window inside it.
TEST(FichiersLivres, NamesCodesAndCoverage)
{
    Lecteur lecteur(QStringLiteral(VELMOR_DATA_DIR));
    ASSERT_TRUE(lecteur.Ouvert());
    const std::pair<int, const char*> fixes[] = {{238, "Ceres"}, {243, "Chiron"}, {256, "Eris"},
                                                 {265, "Haumea"}, {285, "Juno"}, {290, "Makemake"},
                                                 {306, "Pallas"}, {321, "Sedna"}, {338, "Vesta"}};
    for (const auto& [code, nom] : fixes) {
        const auto m = static_cast<std::size_t>(code - 220);
        EXPECT_EQ(NomsAsteroides[m], QString::fromLatin1(nom));
        EXPECT_EQ(CodesAsteroides[m], code);
        EXPECT_EQ(CodesAsteroidesFichier[m], code);
    }
    const int anneeMin = CANEW::GetAnneeMinPoint(10), anneeMax = CANEW::GetAnneeMaxPoint(10);
    EXPECT_LE(anneeMin, 1800);
    EXPECT_GE(anneeMax, 2199);
    const double debut = (anneeMin - 2000) * kJoursAnnee, fin = (anneeMax + 1 - 2000) * kJoursAnnee;
    for (int m = 0; m < 121; ++m) {
        EXPECT_FALSE(NomsAsteroides[static_cast<std::size_t>(m)].isEmpty()) << m;
        EXPECT_EQ(CodesAsteroides[static_cast<std::size_t>(m)], CodesAsteroidesFichier[static_cast<std::size_t>(m)]);
        const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][m + 10];
        ASSERT_GT(e.Pas, 0) << m;
        for (int c = 1; c < 3; ++c) {
            EXPECT_EQ(EnteteEphemerides.Corps[c][m + 10].Debut, e.Debut);
            EXPECT_EQ(EnteteEphemerides.Corps[c][m + 10].Pas, e.Pas);
        }
        // The nearest value to any accepted date has two values on each side.
        EXPECT_LE(e.Debut + 1.5 * e.Pas, debut) << m;
        if (m > 0) {
            EXPECT_GE(e.Fin - 1.5 * e.Pas, fin) << m;
        } else {
            // The first entry ends within the last day of the accepted dates.
            EXPECT_LT(e.Fin, fin);
            EXPECT_GT(e.Fin, fin - 1);
        }
        // Readable at the first and the last accepted instants, with sane values.
        for (double t : {debut, fin - 0.001}) {
            EphemGen::Spherique s;
            ASSERT_TRUE(Lecteur::Position(m, t, s)) << m;
            // Longitudes come from a window made continuous: the caller brings them into 0..2 pi.
            EXPECT_GT(s.lon, -kPi);
            EXPECT_LT(s.lon, 2 * kPi);
            EXPECT_LT(std::fabs(s.lat), 1.0);
            EXPECT_GT(s.r, 1.0);
            EXPECT_LT(s.r, 1000.0);
        }
    }
    // Ceres, one of the names read back by the reader, at 1.0 to 3.0 AU the whole time.
    for (double t = debut; t < fin; t += 1000) {
        EphemGen::Spherique s;
        ASSERT_TRUE(Lecteur::Position(18, t, s));
        EXPECT_GT(s.r, 2.4);
        EXPECT_LT(s.r, 3.1);
    }
}

}  // namespace essai_fichiers_asteroides
