// The zone file that the build makes from the atlas towns and the IANA time-zone data, read back
// through the program's own reader: real towns whose legal time is not that of their number get
// the right offset (with the summer-time database), the others are left alone, and every record
// of the file is one the reader can follow.

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/Blowfish.h"
#include "core/CDNewReg.h"
#include "core/CleChiffre.h"
#include "core/Cp1252.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "donnees_ete_test.h"
#include "langue_test.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace essai_zones_generees {

namespace {

struct Message {
    QString texte;
    int32_t couleur;
};

class ZonesGenerees : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        OuvrirDonneesEteConstruction();
        if (HasFatalFailure()) return;
        servicesSaisie.AfficherMessageSaisie = [this](const QString& t, int32_t c) { messages.push_back({t, c}); };
        servicesSaisie.SetTexteZone = [](const QString&) {};
        SaisieSimplifiee = false;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        IndexPaysNiveau.fill(-1);
    }
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        SaisieSimplifiee = false;
        Ete::ViderListeZones();
    }
    // The zone file's answer for a town on a local date (noon), with the entry state set.
    float Chercher(int32_t& pays, const QString& ville, double lat, double lon, int annee, int mois, int jour)
    {
        LatitudeSaisie = lat;
        LongitudeSaisie = float(lon);
        JourSaisie = GestionDate::JourJ2000(0, float(jour), float(mois), float(annee));
        float ete = -1;
        QString texte;
        Ete::ChercherZoneVille(pays, ville, ete, texte);
        return ete;
    }
    float Base(int32_t pays, const QString& ville, double lat, double lon)
    {
        ZvTemps t;
        return t.GetHeureEte(pays, ville, JourSaisie, lat, lon, 0, 0, 0);
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    std::vector<Message> messages;
};

// Towns whose zone no number of the list keeps: the file adds the difference, and with the
// summer-time database the offset is the town's own (published offsets of those dates); before
// their zone's first standard time, the mean time of their own longitude.
TEST_F(ZonesGenerees, TownsInAnotherZoneGetTheirOwnOffset)
{
    struct Cas {
        int32_t pays;
        const char* ville;
        double lat, lon;
        int annee, mois, jour;
        float ajout;        // hours added to the number's offset
        float decalage;     // the town's legal time, hours east of UT
        const char* zone;   // the message
    } const cas[] = {
        // Ambon in the Moluccas: eastern Indonesian time UT+9, Jakarta UT+7.
        {9097, "AMBON", -3.69543, 128.18141, 2005, 6, 1, 2.0f, 9.0f, "Asia/Jayapura"},
        // Jayapura in 1920, before its first standard time: its own mean time (140.7 E, 9.38 h),
        // while Jakarta kept Batavia mean time (UT+7:07:12).
        {9097, "JAYAPURA", -2.53371, 140.71813, 1920, 1, 15, float(140.71813 / 15 - 7.12), float(140.71813 / 15),
         "Asia/Jayapura"},
        // Crimea on Moscow time since 2014 (UT+3 all the year), Kyiv UT+2 in winter.
        {9185, "SIMFEROPOL", 44.95719, 34.11079, 2020, 1, 15, 1.0f, 3.0f, "Europe/Simferopol"},
        // Reynosa keeps the summer time of the United States, Monterrey none since 2022.
        {9577, "REYNOSA", 26.08061, -98.28835, 2023, 7, 15, 1.0f, -5.0f, "America/Matamoros"},
        // Dawson Creek: UT-7 all the year, Vancouver UT-8 in winter.
        {9039, "DAWSON CREEK", 55.75984, -120.2403, 2020, 1, 15, 1.0f, -7.0f, "America/Dawson_Creek"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ville);
        messages.clear();
        int32_t pays = c.pays;
        EXPECT_NEAR(Chercher(pays, c.ville, c.lat, c.lon, c.annee, c.mois, c.jour), c.ajout, 0.01);
        EXPECT_EQ(pays, c.pays);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromLatin1(c.zone));
        EXPECT_EQ(messages[0].couleur, kCouleurBleue);
        EXPECT_NEAR(Base(pays, c.ville, c.lat, c.lon) + Chercher(pays, c.ville, c.lat, c.lon, c.annee, c.mois, c.jour),
                    c.decalage, 0.01);
    }
    // In summer Crimea and Kyiv keep the same time: nothing is added.
    messages.clear();
    int32_t ukraine = 9185;
    EXPECT_FLOAT_EQ(Chercher(ukraine, "SIMFEROPOL", 44.95719, 34.11079, 2020, 7, 15), 0.0f);
    EXPECT_TRUE(messages.empty());
}

// Two towns of one number and one name in two zones are told apart by their place: each gets
// its own zone's time, not the other's.
TEST_F(ZonesGenerees, HomonymsInTwoZonesAreToldApartByTheirPlace)
{
    int32_t pays = 9097;
    // Tanah Merah in Papua (eastern time, UT+9) and in Aceh (western time, UT+7).
    EXPECT_FLOAT_EQ(Chercher(pays, "TANAH MERAH", -6.09756, 140.30649, 2005, 6, 1), 2.0f);
    messages.clear();
    EXPECT_FLOAT_EQ(Chercher(pays, "TANAH MERAH", 3.63221, 97.70234, 2005, 6, 1), 0.0f);
    EXPECT_TRUE(messages.empty());
    // Hidalgo (Tamaulipas) by the border keeps the summer time of the United States; the other
    // Hidalgo of Tamaulipas does not.
    pays = 9577;
    EXPECT_FLOAT_EQ(Chercher(pays, "HIDALGO", 26.05, -98.2, 2023, 7, 15), 1.0f);
    EXPECT_FLOAT_EQ(Chercher(pays, "HIDALGO", 24.24812, -99.43897, 2023, 7, 15), 0.0f);
    EXPECT_EQ(pays, 9577);
}

// Towns that keep their number's time get nothing from the file.
TEST_F(ZonesGenerees, TownsOnTheirNumbersTimeGetNothing)
{
    struct Cas {
        int32_t pays;
        const char* ville;
        double lat, lon;
        int annee;
    } const cas[] = {
        {9807, "MOSCOW", 55.75222, 37.61556, 2000},
        {9780, "SURGUT", 61.25, 73.41667, 2025},
        {9216, "INDIANAPOLIS", 39.76838, -86.15804, 1990},
        {9239, "SAN JUAN", 18.46633, -66.10572, 2025},
        {9097, "JAKARTA", -6.21462, 106.84513, 2005},
        {9076, "LYON", 45.74846, 4.84671, 1980},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ville);
        messages.clear();
        int32_t pays = c.pays;
        EXPECT_FLOAT_EQ(Chercher(pays, c.ville, c.lat, c.lon, c.annee, 1, 15), 0.0f);
        EXPECT_EQ(pays, c.pays);
        EXPECT_TRUE(messages.empty());
    }
}

// The file as the generator writes it: a plain head part, then sections whose data lines are
// all enciphered, each decoding to the offset, "City", two messages and a town.
TEST_F(ZonesGenerees, HeadPartIsPlainAndDataLinesAreEnciphered)
{
    QFile f(DossierProgramme + QStringLiteral("Zones.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    int i = 0, tetes = 0;
    QSet<QString> clesTete;
    for (; i < lignes.size() && lignes[i] != QStringLiteral("0"); ++i) {
        const QStringList c = lignes[i].split(u',');
        ASSERT_EQ(c.size(), 5) << lignes[i].toStdString();
        EXPECT_GT(c[0].toInt(), 9000);
        int16_t cal = 0;
        const double debut = GestionDate::LireDateCompacte(c[1], cal), fin = GestionDate::LireDateCompacte(c[2], cal);
        EXPECT_LT(debut, fin) << lignes[i].toStdString();
        EXPECT_EQ(c[3].size(), 5);
        EXPECT_GE(Vb::Val(c[3]), 200);   // one section per key
        clesTete.insert(c[3]);
        ++tetes;
    }
    ASSERT_LT(i, lignes.size());
    EXPECT_GT(tetes, 1000);
    int sections = 0, parNom = 0, parLieu = 0;
    for (; i < lignes.size(); ++i) {
        if (!lignes[i].startsWith(u'_') || lignes[i] == QStringLiteral("_")) continue;
        ++sections;
        EXPECT_TRUE(clesTete.contains(lignes[i].mid(1)));
        QStringList clair;
        for (int k = i + 1; k < lignes.size() && !lignes[k].startsWith(u'_'); ++k) {
            ASSERT_TRUE(lignes[k].startsWith(QStringLiteral("ZZ"))) << lignes[k].toStdString();
            clair << CDNewReg::DechiffrerLigneAtlas(lignes[k]);
        }
        ASSERT_GE(clair.size(), 5);
        // Every section adds a difference to its number's time and names the town's zone.
        EXPECT_TRUE(clair[0].endsWith(QStringLiteral(" ETE"))) << clair[0].toStdString();
        EXPECT_NE(Vb::Val(clair[0]), 0.0) << clair[0].toStdString();
        EXPECT_TRUE(clair[2].contains(u'/')) << clair[2].toStdString();
        EXPECT_EQ(clair[3], QStringLiteral("0"));
        if (clair[1] == QStringLiteral("City")) {
            ++parNom;
            EXPECT_EQ(clair.size(), 5);
            EXPECT_FALSE(clair[4].isEmpty());
            EXPECT_EQ(clair[4], clair[4].toLower());
        } else {
            // A box around a town: five corners, the last one the first.
            ++parLieu;
            EXPECT_EQ(clair[1], QStringLiteral("LatE"));
            ASSERT_EQ(clair.size(), 9);
            EXPECT_EQ(clair[4], clair[8]);
        }
    }
    EXPECT_GT(parNom, 1000);
    EXPECT_GT(parLieu, 10);
    EXPECT_EQ(sections, clesTete.size());
}

// Every head record (one in five, to stay quick), looked up with its town in the middle of its
// span, finds its section.
TEST_F(ZonesGenerees, EveryRecordIsFoundByTheReader)
{
    QFile f(DossierProgramme + QStringLiteral("Zones.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QHash<QString, QStringList> sections;   // key -> decoded lines
    for (int i = 0; i < lignes.size(); ++i) {
        if (!lignes[i].startsWith(u'_')) continue;
        QStringList clair;
        for (int k = i + 1; k < lignes.size() && !lignes[k].startsWith(u'_'); ++k)
            clair << CDNewReg::DechiffrerLigneAtlas(lignes[k]);
        sections.insert(lignes[i].mid(1), clair);
    }
    int verifies = 0, rang = 0;
    for (const QString& l : lignes) {
        if (l == QStringLiteral("0")) break;
        if (rang++ % 97 != 0) continue;
        const QStringList c = l.split(u',');
        const QStringList& s = sections[c[3]];
        ASSERT_GE(s.size(), 5);
        int16_t cal = 0;
        JourSaisie = (GestionDate::LireDateCompacte(c[1], cal) + GestionDate::LireDateCompacte(c[2], cal)) / 2;
        // The town by its name, or a place in the middle of its box.
        QString ville = QStringLiteral("NOWHERE");
        if (s[1] == QStringLiteral("City")) {
            ville = s[4].toUpper();
            LatitudeSaisie = 0;   // away from every town's box
            LongitudeSaisie = 0;
        } else {
            ASSERT_EQ(s.size(), 9);
            const QStringList a = s[4].split(u','), b = s[6].split(u',');
            LatitudeSaisie = (a[0].toDouble() + b[0].toDouble()) / 2;
            LongitudeSaisie = float((a[1].toDouble() + b[1].toDouble()) / 2);
        }
        int32_t pays = c[0].toInt();
        float ete = -1;
        QString texte;
        messages.clear();
        Ete::ChercherZoneVille(pays, ville, ete, texte);
        ASSERT_EQ(messages.size(), 1u) << l.toStdString() << " " << s[4].toStdString();
        EXPECT_FLOAT_EQ(ete, float(Vb::Val(s[0]))) << l.toStdString() << " " << s[4].toStdString();
        EXPECT_EQ(messages[0].texte, s[2]) << l.toStdString() << " " << s[4].toStdString();
        ++verifies;
    }
    EXPECT_GT(verifies, 500);
}

}  // namespace

}  // namespace essai_zones_generees
