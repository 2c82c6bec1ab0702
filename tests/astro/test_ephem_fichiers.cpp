// Round trip of the ephemeris files: the generator writes a short span, the program's reader
// reads it back, and the interpolated values must equal the generator's own positions.
#include "Generation.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Nutation.h"
#include "core/Dossiers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_ephem_fichiers {

using namespace EphemGen;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSec = kPi / 180 / 3600;

class FichiersGeneres : public ::testing::Test {
protected:
    // 2000 Mar 1 to Apr 10 (dynamical time): the Sun and the Moon cross 0 inside it.
    static constexpr double kDebut = 60, kFin = 100;

    static void SetUpTestSuite()
    {
        s_dossier = new QTemporaryDir;
        ASSERT_TRUE(s_dossier->isValid());
        s_eph = new Ephemeride;
        ASSERT_TRUE(s_eph->Charger(VELMOR_EPHEM_DONNEES, 1e-9));
        std::vector<ElementMoyen> moyens;
        std::vector<EphemGen::ElementsOrbite> osculateurs;
        std::string erreur;
        ASSERT_TRUE(LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                       osculateurs, erreur))
            << erreur;
        std::vector<TableCorps> lon, lat, dis;
        ASSERT_TRUE(CalculerTables(*s_eph, 2451545 + kDebut, 2451545 + kFin, 2, lon, lat, dis));
        ASSERT_TRUE(EcrireFichiers(s_dossier->path().toStdString() + "/", lon, lat, dis, moyens, osculateurs));
    }
    static void TearDownTestSuite()
    {
        delete s_eph;
        delete s_dossier;
    }
    void SetUp() override
    {
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        DossierProgramme = s_dossier->path() + "/";
        DossierDocuments.clear();
        CANEW::FermerFichiersEphemerides(0, 5);
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
    }

    // Reader against generator at day t for a body: longitude and latitude in arc seconds,
    // distance relative.
    static void Comparer(int corps, double t, double tolSecondes)
    {
        Spherique s;
        ASSERT_TRUE(s_eph->Apparente(corps, t, s));
        double lon = 0, lat = 0, dis = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(0, corps, t, lon)) << corps << " " << t;
        ASSERT_TRUE(CANEW::ValeurEphemeride(1, corps, t, lat));
        ASSERT_TRUE(CANEW::ValeurEphemeride(2, corps, t, dis));
        const double attendu = s.lon + Nutation::GetNutationLongitude(t);
        EXPECT_NEAR(std::remainder(lon - attendu, 2 * kPi) / kSec, 0, tolSecondes) << "body " << corps << " at " << t;
        EXPECT_NEAR((lat - s.lat) / kSec, 0, tolSecondes) << corps << " at " << t;
        EXPECT_NEAR(dis / s.r - 1, 0, 1e-6) << corps << " at " << t;
    }

    static QTemporaryDir* s_dossier;
    static Ephemeride* s_eph;
    QString m_programme, m_documents;
};

QTemporaryDir* FichiersGeneres::s_dossier = nullptr;
Ephemeride* FichiersGeneres::s_eph = nullptr;

}  // namespace

TEST_F(FichiersGeneres, HeadersDescribeEachBody)
{
    for (int corps = 0; corps <= 9; ++corps)
        for (int c = 0; c < 3; ++c) {
            const auto& e = EnteteEphemerides.Corps[c][corps];
            EXPECT_EQ(e.Debut, kDebut) << corps;
            EXPECT_EQ(e.Pas, static_cast<float>(PasCorps(corps, true))) << corps;
            EXPECT_NEAR(e.Fin, kFin, PasCorps(corps, true)) << corps;
        }
    EXPECT_EQ(EnteteEphemerides.Numero[0], 11);
    // Pldat.dat came with the files: the Sun's mean longitude at J2000.0.
    EXPECT_NEAR(ValeursElementsMoyens[0], 280.466449 * kPi / 180, 1e-6);
    EXPECT_NEAR(TauxElementsMoyens[0] * 36525 * 180 / kPi, 36000.7698231, 1e-6);
}

// On the grid and between grid points, 0.1": interpolation (below 0.05") and the 32-bit values
// (half a unit of the last place of 2 pi is 0.05").
TEST_F(FichiersGeneres, ValuesOnAndBetweenTheGrid)
{
    for (int corps = 0; corps <= 9; ++corps)
        for (double t = kDebut + 8; t <= kFin - 8; t += 0.8125) Comparer(corps, t, 0.1);
}

TEST_F(FichiersGeneres, AcrossTheZeroOfLongitude)
{
    // The Sun passes 0 on 2000 Mar 20 about 7h35 UT (day 78.82).
    double avant = 0, apres = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 78.5, avant));
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 79.0, apres));
    // The window runs on across 0: the caller brings a value below 0 back into 0..2 pi.
    if (avant < 0) avant += 2 * kPi;
    EXPECT_GT(avant, 6.27);
    EXPECT_LT(apres, 0.01);
    for (double t = 78.0; t <= 80.0; t += 0.0625) Comparer(0, t, 0.1);
    // The Moon's longitude passes 0 twice in the span (about days 65 and 92).
    int passages = 0;
    double precedent = -1;
    for (double t = kDebut + 2; t <= kFin - 2; t += 0.25) {
        double v = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(0, 1, t, v));
        double l = v < 0 ? v + 2 * kPi : v;
        if (precedent > 6 && l < 0.3) {
            ++passages;
            for (double u = t - 0.5; u <= t + 0.5; u += 0.03125) Comparer(1, u, 0.1);
        }
        precedent = l;
    }
    EXPECT_EQ(passages, 2);
}

// Where the program blends the file with the series (two to four steps from an end), the file's
// values are still good: the five-value window stays inside the table.
TEST_F(FichiersGeneres, NearTheEndsOfTheTables)
{
    for (int corps = 0; corps <= 9; ++corps) {
        const double h = PasCorps(corps, true);
        const double fin = EnteteEphemerides.Corps[0][corps].Fin;
        for (double k = 2; k <= 4; k += 0.25) {
            Comparer(corps, kDebut + k * h, 0.1);
            Comparer(corps, fin - k * h, 0.1);
        }
    }
}

// A span that lies wholly before the Pluto theory's years (1879) gives tables for the other
// nine bodies and none for Pluto, instead of a table of negative length.
TEST(FichiersGeneresAvantPluton, PlutoLeftOutOfASpanBeforeItsTheory)
{
    Ephemeride eph;
    ASSERT_TRUE(eph.Charger(VELMOR_EPHEM_DONNEES, 1e-9));
    const double debut = -43829.0 + 2451545, fin = debut + 20;   // 1880 Jan 1, 20 days
    std::vector<TableCorps> lon, lat, dis;
    ASSERT_TRUE(CalculerTables(eph, debut, fin, 2, lon, lat, dis));
    ASSERT_EQ(lon.size(), 9u);
    ASSERT_EQ(lat.size(), 9u);
    ASSERT_EQ(dis.size(), 9u);
    for (const TableCorps& t : lon) {
        EXPECT_NE(t.code, kPluton);
        EXPECT_FALSE(t.valeurs.empty()) << t.code;
    }
}

}  // namespace essai_ephem_fichiers
