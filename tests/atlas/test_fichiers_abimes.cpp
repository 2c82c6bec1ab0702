// Damaged atlas and summer-time files: counts and record numbers read from a file are bounded by
// the file, and values that no date or offset has give a defined answer.

#include "common/ImpressionQt.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/FormatEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/TypDate.h"
#include "atlas/ZvTemps.h"
#include "core/Dossiers.h"
#include "ete_ecrit_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace essai_fichiers_abimes {

namespace {

class ZonesAbimees : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programme = DossierProgramme;
        DossierProgramme = dir.path() + "/";
        Ete::ViderListeZones();
        servicesSaisie.AfficherMessageSaisie = [this](const QString& t, int32_t) { messages << t; };
        SaisieSimplifiee = false;
        JourSaisie = 0;
    }
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        Ete::ViderListeZones();
        DossierProgramme = programme;
    }
    void Ecrire(const QByteArray& contenu)
    {
        QFile f(DossierProgramme + "Zones.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    float Chercher(int32_t pays, double lat, double lon)
    {
        LatitudeSaisie = lat;
        LongitudeSaisie = float(lon);
        float ete = -1;
        QString texte;
        Ete::ChercherZoneVille(pays, QStringLiteral("X"), ete, texte);
        return ete;
    }
    QTemporaryDir dir;
    QString programme;
    QStringList messages;
};

// A section of several outlines whose count is damaged (it announces up to 2,000,000,000 but the
// section holds two): the place lies in neither, so every announced outline would be tried. The
// look-up stops at the end of the file (reading on for every announced outline took minutes):
// whatever the count says, the two look-ups test the three outlines the file can give them and
// answer as with the true count.
TEST_F(ZonesAbimees, AnImmenseOutlineCountStopsAtTheEndOfTheFile)
{
    const auto fichier = [](const char* compte) {
        return QByteArray("9011,1900010100,2100010100,00050,x\r\n0\r\n_00050\r\n") + compte +
               "\r\nLatE\r\nZone A\r\nZone B\r\n-30,141E00\r\n-40,141E00\r\nfin\r\n"
               "Zone C\r\n-30,150E00\r\n-40,150E00\r\n_END\r\n";
    };
    // The answers with the true count of outlines, 2.
    Ecrire(fichier("2"));
    messages.clear();
    const float eteDehors = Chercher(9011, -35, 120);
    const QStringList messagesDehors = messages;
    EXPECT_EQ(Chercher(9011, -35, 145), 0.0f);
    // The counts grow, so that a look-up that reads on past the file fails on a small count
    // before the immense one would run for minutes.
    for (const char* compte : {"2", "3", "1000", "2000000000"}) {
        SCOPED_TRACE(compte);
        Ete::ViderListeZones();
        Ecrire(fichier(compte));
        messages.clear();
        EXPECT_EQ(Chercher(9011, -35, 120), eteDehors);   // outside both outlines: both are tried
        EXPECT_EQ(messages, messagesDehors);
        ASSERT_EQ(Ete::ContoursEssayes(), 2);
        messages.clear();
        EXPECT_EQ(Chercher(9011, -35, 145), 0.0f);        // inside the first outline: one is tried
        EXPECT_EQ(messages, QStringList{QStringLiteral("Zone A")});
        ASSERT_EQ(Ete::ContoursEssayes(), 3);
    }
}

// A summer-time addition that no clock keeps (a damaged offset line) adds nothing.
TEST_F(ZonesAbimees, AnImpossibleSummerTimeAdditionAddsNothing)
{
    for (const char* valeur : {"1e300 ETE", "1e39 ETE", "-99 ETE"}) {
        SCOPED_TRACE(valeur);
        Ete::ViderListeZones();
        Ecrire(QByteArray("9011,1900010100,2100010100,500,x\r\n0\r\n_500\r\n") + valeur +
               "\r\nCity\r\nVille\r\n0\r\nx\r\n_END\r\n");
        EXPECT_EQ(Chercher(9011, -35, 145), 0.0f);
    }
    Ete::ViderListeZones();
    Ecrire("9011,1900010100,2100010100,500,x\r\n0\r\n_500\r\n1 ETE\r\nCity\r\nVille\r\n0\r\nx\r\n_END\r\n");
    EXPECT_EQ(Chercher(9011, -35, 145), 1.0f);   // the sound file
}

TEST(EteAbime, FirstRecordOfADamagedIndexFactor)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Cas {
        float facteur;
        uint8_t depart;
        int32_t attendu;
    };
    const Cas cas[] = {
        {1.5f, 3, 60},   // (3 + 37) x 1.5
        {nan, 0, 0},
        {inf, 255, INT32_MAX},
        {-inf, 0, INT32_MIN},
        {3e38f, 255, INT32_MAX},
        {-1e20f, 10, INT32_MIN},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.facteur);
        EXPECT_EQ(FormatEte::PremierEnreg(c.facteur, c.depart), c.attendu);
    }
    EXPECT_EQ(FormatEte::DateChangement(nan, 5), 0.0);
    EXPECT_EQ(FormatEte::DateChangement(-inf, 5), 0.0);
    EXPECT_EQ(FormatEte::DateChangement(2.0f, 5), 272.0);
}

TEST(EteAbime, DayNumbersOutsideAnyCalendar)
{
    ZvTemps t;
    TypDate d;
    t.ZVNewGetDat(d, 0.0);   // J2000.0: 1 January 2000, 12h, a Saturday
    EXPECT_EQ(d.GetAnnee(), 2000);
    EXPECT_EQ(d.GetMois(), 1);
    EXPECT_EQ(d.GetJour(), 1);
    EXPECT_EQ(d.GetHr(), 12);
    EXPECT_EQ(d.GetJrSem(), 6);
    // Damaged day numbers give saturated fields, never undefined ones.
    for (double jour : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 1e12}) {
        SCOPED_TRACE(jour);
        t.ZVNewGetDat(d, jour);
        EXPECT_GE(d.GetJrSem(), std::numeric_limits<int16_t>::min());
    }
}

// An index whose next country starts far beyond the data file: the walk reads what is there.
TEST(EteAbime, ARangeBeyondTheDataFileIsCut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ancien = DossierEte;
    DossierEte = dir.path() + "/";
    // Country 9011 from record 1 ((3 + 37) x 0.025), the next one at 2,000,000,000.
    QFile idx(DossierEte + "Ete11.idx");
    ASSERT_TRUE(idx.open(QIODevice::WriteOnly));
    idx.write(IndexEte(9011, 0.025f, 0, 3) + IndexEte(9012, 5e7f, 0, 3) + IndexEte(9999, 0, 0, 0));
    idx.close();
    // One change at day -1000: offset 1 hour east (code 4900), record key 0.
    QFile dat(DossierEte + "Ete11.dat");
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    dat.write(DonneeEte(-1000.0f / FormatEte::kAddendDate, 4900, FormatEte::Cle(0, 1, 1)));
    dat.close();

    ZvTemps t;
    float dut = 99;
    t.GetDut(QStringLiteral("11"), 100.0, dut);
    EXPECT_EQ(t.premierEnreg(), 1);
    EXPECT_EQ(t.finEnreg(), 2000000000);
    EXPECT_EQ(dut, 1.0f);   // the one change of the file was read
    DossierEte = ancien;
}

}  // namespace

}  // namespace essai_fichiers_abimes
