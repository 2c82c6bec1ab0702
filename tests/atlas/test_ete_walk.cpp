// The walk through a country's changes and the historic rules, on small summer-time files
// written here with the same scrambler as the data tool, and the country list built on them.

#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "atlas/EtatSaisie.h"
#include "atlas/FormatEte.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "ete_ecrit_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace essai_ete_walk {

namespace {

struct Change {
    double date;
    double heures;
};
struct PaysTest {
    int16_t numero;
    std::vector<Change> changes;
    bool fin = false;   // an end record after the data
    int base = -1;      // key base (default: the number modulo 200)
};

QByteArray Index(int16_t numero, int32_t premier, int base)
{
    for (int depart = 0; depart < 256; ++depart) {
        const float f = static_cast<float>((premier + 0.5) / (depart + FormatEte::kAddendPremierEnreg));
        if (FormatEte::PremierEnreg(f, uint8_t(depart)) != premier) continue;
        return IndexEte(numero, f, uint8_t(base), uint8_t(depart));
    }
    return {};
}

// Writes Ete11.idx and Ete11.dat for the countries, in order.
void Ecrire(const QString& dossier, const std::vector<PaysTest>& pays)
{
    QByteArray idx, dat;
    int32_t enreg = 1;
    for (const PaysTest& p : pays) {
        const int32_t premier = enreg;
        const int base = p.base >= 0 ? p.base : p.numero % 200;
        idx += Index(p.numero, premier, base);
        for (const Change& c : p.changes) {
            const int k = FormatEte::Cle(base, enreg, premier);
            const float f = static_cast<float>(c.date / (k + FormatEte::kAddendDate));
            const int16_t code = static_cast<int16_t>(std::lround((FormatEte::kBaseDecalage - c.heures) * 100));
            dat += DonneeEte(f, code, k);
            ++enreg;
        }
        if (p.fin) {
            dat += QByteArray(6, '\0');
            ++enreg;
        }
    }
    idx += Index(FormatEte::kFinIndex, enreg, 0);
    QFile fi(dossier + "Ete11.idx"), fd(dossier + "Ete11.dat");
    ASSERT_TRUE(fi.open(QIODevice::WriteOnly) && fd.open(QIODevice::WriteOnly));
    fi.write(idx);
    fd.write(dat);
}

class EteWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        DossierEte = dir.path() + "/";
        DossierProgramme = DossierEte;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        TypeDecalageSlot.fill(1);
        // 9052: +99 (no legal time) from 1900, -4 from 1910, summer time +1 from day 1000.
        // 9076: France with its end record, then 9077 whose data France must not read.
        Ecrire(DossierEte, {
            {9052, {{-36524.5, 99}, {-32872.5, -4}, {1000.25, -3}, {1300.25, -4}}},
            {9076, {{-32438.5, 0}, {8000.0, 1}, {8100.0, 2}}, true},
            {9077, {{-40000.0, 5}}},
            {9138, {{-30000.0, 11.5}}},
        });
    }
    QTemporaryDir dir;
};

TEST_F(EteWalk, KindsOfTheWalk)
{
    ZvTemps t;
    float x = 42;
    EXPECT_EQ(t.GetDut("52", -40000, x), ZvTemps::kHeureLocale);   // before the table
    EXPECT_EQ(x, 42);
    EXPECT_EQ(t.GetDut("52", -35000, x), ZvTemps::kSansHeureLegale);
    EXPECT_EQ(x, 99);
    EXPECT_EQ(t.GetDut("52", 1100, x), ZvTemps::kTrouve);
    EXPECT_FLOAT_EQ(x, -3);
    EXPECT_EQ(t.GetIndexNotes(), t.premierEnreg() + 2);
    EXPECT_EQ(t.GetDut("52", 5000, x), ZvTemps::kApresTable);
    EXPECT_FLOAT_EQ(x, -4);
    EXPECT_EQ(t.GetDut("99", 5000, x), ZvTemps::kPaysAbsent);
    // A name never finds an index entry.
    EXPECT_EQ(t.GetDut("CHILI", 5000, x), ZvTemps::kPaysAbsent);
}

TEST_F(EteWalk, SummerTimeOfARecentChange)
{
    ZvTemps t;
    float x = 0;
    t.GetDut("52", 1100, x);   // 100 days after the change from -4 to -3
    EXPECT_FLOAT_EQ(t.GetSummerTime(), 1);
    t.GetDut("52", 1299, x);   // 299 days after it
    EXPECT_FLOAT_EQ(t.GetSummerTime(), 0);
    // Kind "%" on the current level: the standard zone stands unless a change is recent.
    TypeDecalageSlot[0] = 5;
    HeuresDecalageSlot[0] = -5;
    t.GetDut("52", 1299, x);
    EXPECT_FLOAT_EQ(x, -5);
    t.GetDut("52", 1100, x);
    EXPECT_FLOAT_EQ(x, -3);
}

TEST_F(EteWalk, FranceReadsToItsEndRecord)
{
    ZvTemps t;
    float x = 0;
    EXPECT_EQ(t.GetDut("76", 8050, x), ZvTemps::kTrouve);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_GT(t.finEnreg(), t.premierEnreg() + 3);   // the next entry's data belong to the range
    EXPECT_EQ(t.GetDut("76", 9000, x), ZvTemps::kApresTable);
    EXPECT_FLOAT_EQ(x, 2);   // not the +5 of the entry after France
    EXPECT_EQ(t.GetDateOk(), 8100);
}

TEST_F(EteWalk, HeureEteOfPlaceAndMoment)
{
    ZvTemps t;
    // Before the table and with no legal time: the place's mean time.
    EXPECT_FLOAT_EQ(t.GetHeureEte(9052, "", -40000, -33, -70.5, 1, 1, 0), float(-70.5 / 15));
    EXPECT_EQ(t.GetMsgId(), 2);
    EXPECT_FLOAT_EQ(t.GetHeureEte(9052, "", -35000, -33, -70.5, 1, 1, 0), float(-70.5 / 15));
    EXPECT_EQ(t.GetMsgId(), 4);
    EXPECT_FLOAT_EQ(t.GetHeureEte(9052, "", 5000, -33, -70.5, 1, 1, 0), -4);
    EXPECT_EQ(t.GetMsgId(), 3);
    // Not in the index: local mean time, kind 2.
    EXPECT_FLOAT_EQ(t.GetHeureEte(9099, "", 5000, 0, 30, 1, 1, 0), 2);
    EXPECT_EQ(t.GetMsgId(), 2);
    // Offsets are cut to five decimals.
    EXPECT_FLOAT_EQ(t.GetHeureEte(9138, "", 0, -36, 174, 1, 1, 0), 11.5f);
    EXPECT_EQ(t.GetMsgId(), 3);
}

TEST_F(EteWalk, SwissAndFrenchMeanTime)
{
    ZvTemps t;
    const double j1850 = t.JD0(1, 1, 1850), j1900 = t.JD0(1, 1, 1900);
    EXPECT_FLOAT_EQ(t.GetHeureEte(9172, " geneve ", j1850, 46.2, 6.15, 1, 1, 1850), 0.41f);
    EXPECT_EQ(t.GetMsgId(), 0);
    EXPECT_FLOAT_EQ(t.GetHeureEte(9172, "ZURICH", j1850, 47.4, 8.5, 1, 1, 1850), 0.496f);
    // From 1 June 1894 the table answers (9172 is not in this index: mean time of the place).
    EXPECT_FLOAT_EQ(t.GetHeureEte(9172, "ZURICH", -38564.5, 47.4, 8.5, 1, 6, 1894), float(8.5 / 15));
    EXPECT_FLOAT_EQ(t.GetHeureEte(9076, "PARIS", j1900, 48.8, 2.3, 1, 1, 1900), float(9.0 / 60 + 20.0 / 3600));
    EXPECT_FLOAT_EQ(t.GetHeureEte(9375, "PARIS", j1900, 48.8, 2.3, 1, 1, 1900), float(9.0 / 60 + 20.0 / 3600));
    EXPECT_FLOAT_EQ(t.GetHeureEte(9076, "PARIS", -32438.5, 48.8, 2.3, 11, 3, 1911), 0.0f);
    EXPECT_FLOAT_EQ(t.GetHeureEte(9076, "PARIS", t.JD0(1, 8, 1941), 43.0, 5.0, 1, 8, 1941), 2.0f);
}

TEST_F(EteWalk, France1940WithoutTheLineAsksTheUser)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    DossierProgramme = DossierEte;   // the loader leaves the build's data folder there
    ZvTemps t;
    Messages::Enregistreur messages;
    const float h = t.GetHeureEte(9076, "ROUEN", t.JD0(15, 5, 1940), 49.44, 1.1, 15, 5, 1940);
    EXPECT_FLOAT_EQ(h, 2.0f);
    EXPECT_EQ(t.GetResIdMsgBox(), 1589);
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Ce fichier est absent : ") + DossierEte + "Demarca.dat"});
}

TEST_F(EteWalk, France1940WithTheLine)
{
    // A straight line at latitude 46.5 from the Swiss border to the Spanish one.
    QFile f(DossierProgramme + "Demarca.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("46.5,6.0\r\n46.5,4.0\r\n46.5,2.0\r\n46.5,0.0\r\n46.5,-2.0\r\n");
    f.close();
    ZvTemps t;
    struct Cas { const char* ville; double lat, lon; int j, m; float attendu; int question; };
    const Cas cas[] = {
        {"ROUEN", 49.44, 1.1, 15, 5, 1, 0},  {"ROUEN", 49.44, 1.1, 5, 6, 1, 0},
        {"ROUEN", 49.44, 1.1, 10, 6, 2, 0},  {"ELBEUF", 49.29, 1.0, 10, 6, 2, 1589},
        {"ELBEUF", 49.29, 1.0, 2, 7, 2, 0},  {"LYON", 45.76, 4.84, 20, 6, 2, 0},
        {"LYON", 45.76, 4.84, 21, 6, 2, 0},  {"LYON", 45.76, 4.84, 22, 6, 1, 0},
        {"LYON", 45.76, 4.84, 20, 5, 1, 0},  {"TOULOUSE", 43.6, 1.44, 2, 7, 1, 0},
    };
    for (const Cas& c : cas) {
        const float h = t.GetHeureEte(9076, c.ville, t.JD0(int16_t(c.j), int16_t(c.m), 1940), c.lat, c.lon,
                                      int16_t(c.j), int16_t(c.m), 1940);
        EXPECT_FLOAT_EQ(h, c.attendu) << c.ville << " " << c.j << "." << c.m;
        EXPECT_EQ(t.GetResIdMsgBox(), c.question) << c.ville << " " << c.j << "." << c.m;
    }
}

TEST(EteDateOk, RoundsHalfToEven)
{
    // GetDateOk rounds the date of the last change read: 8400.5 -> 8400, 8401.5 -> 8402.
    // The keys 81 and 13 make both dates exact in the file (8400.5 = 212 x 39.625,
    // 8401.5 = 144 x 58.34375).
    QTemporaryDir dir;
    DossierEte = dir.path() + "/";
    Ecrire(DossierEte, {{9001, {{8400.5, 1}}, false, 81}, {9002, {{8401.5, 1}}, false, 13}});
    ZvTemps t;
    float x = 0;
    t.GetDut("1", 9000, x);
    EXPECT_EQ(t.GetDateOk(), 8400);
    t.GetDut("2", 9000, x);
    EXPECT_EQ(t.GetDateOk(), 8402);
}

TEST(EteInit, MissingFilesGiveAMessage)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    QTemporaryDir vide;
    DossierDocuments = vide.path() + "/docs/";
    DossierProgramme = vide.path() + "/";
    Messages::Enregistreur messages;
    ZvTemps t;
    t.InitEte();
    EXPECT_EQ(DossierEte, DossierProgramme);
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("Ce fichier est absent : ") + DossierProgramme + "Ete11.dat"});
    float x = 3;
    EXPECT_EQ(t.GetDut("76", 0, x), ZvTemps::kPaysAbsent);
}

}  // namespace

}  // namespace essai_ete_walk
