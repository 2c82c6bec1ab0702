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
#include "langue_test.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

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
        ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierEte = DossierProgramme;
        ASSERT_TRUE(QFile::exists(DossierProgramme + QStringLiteral("Zones.dat")));
        S0A::ConstruireListePaysEte();
        Ete::ViderListeZones();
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

// Towns of a country kept as one number whose zone is not the country's: the file adds the
// difference, and with the summer-time database the offset is the town's own (published
// offsets of those dates).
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
        // Yekaterinburg: UT+5 in the winter of 2000, Moscow UT+3; UT+6 in 2012 (Moscow UT+4).
        {9162, "YEKATERINBURG", 56.8519, 60.6122, 2000, 1, 15, 2.0f, 5.0f, "Asia/Yekaterinburg"},
        {9162, "YEKATERINBURG", 56.8519, 60.6122, 2012, 1, 15, 2.0f, 6.0f, "Asia/Yekaterinburg"},
        // Ambon in the Moluccas: eastern Indonesian time UT+9, Jakarta UT+7.
        {9097, "AMBON", -3.69583, 128.18333, 2005, 6, 1, 2.0f, 9.0f, "Asia/Jayapura"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ville);
        messages.clear();
        int32_t pays = c.pays;
        EXPECT_FLOAT_EQ(Chercher(pays, c.ville, c.lat, c.lon, c.annee, c.mois, c.jour), c.ajout);
        EXPECT_EQ(pays, c.pays);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromLatin1(c.zone));
        EXPECT_EQ(messages[0].couleur, kCouleurBleue);
        EXPECT_NEAR(Base(pays, c.ville, c.lat, c.lon) + c.ajout, c.decalage, 0.01);
    }
}

// A town whose zone another number keeps (Gary, Indiana, on Chicago's time while Indiana kept
// eastern standard time without summer time): the full form names that number, the simplified
// form switches to it, and the switched number gives Chicago's offset.
TEST_F(ZonesGenerees, TownInTheZoneOfAnotherNumberNamesIt)
{
    const double lat = 41.59337, lon = -87.34643;
    int32_t pays = 9216;   // Indiana
    EXPECT_FLOAT_EQ(Chercher(pays, "GARY", lat, lon, 1990, 1, 15), 0.0f);
    EXPECT_EQ(pays, 9216);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Ressources::Texte(9215));   // Illinois
    EXPECT_NEAR(Base(9216, "GARY", lat, lon), -5.0, 0.01);   // Indianapolis, not Gary

    messages.clear();
    SaisieSimplifiee = true;
    Chercher(pays, "GARY", lat, lon, 1990, 1, 15);
    EXPECT_EQ(pays, 9215);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Ressources::Texte(2234) + u'\n' + Ressources::Texte(9215));
    EXPECT_EQ(messages[0].couleur, kCouleurRouge);
    EXPECT_NEAR(Base(pays, "GARY", lat, lon), -6.0, 0.01);   // central standard time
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
        {9162, "MOSCOW", 55.75222, 37.61556, 2000},
        {9216, "INDIANAPOLIS", 39.76838, -86.15804, 1990},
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
    int sections = 0;
    for (; i < lignes.size(); ++i) {
        if (!lignes[i].startsWith(u'_')) continue;
        ++sections;
        EXPECT_TRUE(clesTete.contains(lignes[i].mid(1)));
        ASSERT_LT(i + 5, lignes.size() + 0);
        QStringList clair;
        for (int k = 1; k <= 5; ++k) {
            ASSERT_TRUE(lignes[i + k].startsWith(QStringLiteral("ZZ"))) << lignes[i + k].toStdString();
            clair << CDNewReg::DechiffrerLigneAtlas(lignes[i + k]);
        }
        EXPECT_EQ(clair[1], QStringLiteral("City"));
        EXPECT_EQ(clair[3], QStringLiteral("0"));
        EXPECT_FALSE(clair[4].isEmpty());
        EXPECT_EQ(clair[4], clair[4].toLower());
        if (clair[0].contains(QStringLiteral("ETE"))) {
            EXPECT_NE(Vb::Val(clair[0]), 0.0) << clair[0].toStdString();
            EXPECT_TRUE(clair[2].contains(u'/')) << clair[2].toStdString();   // the zone's name
        } else {
            EXPECT_EQ(clair[0], QStringLiteral("0"));
            EXPECT_GT(Vb::Val(clair[2]), 9000) << clair[2].toStdString();    // a number to switch to
            EXPECT_FALSE(Ressources::Texte(int32_t(Vb::Val(clair[2]))).isEmpty());
        }
    }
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
    for (int i = 0; i + 5 < lignes.size(); ++i) {
        if (!lignes[i].startsWith(u'_')) continue;
        QStringList clair;
        for (int k = 1; k <= 5; ++k) clair << CDNewReg::DechiffrerLigneAtlas(lignes[i + k]);
        sections.insert(lignes[i].mid(1), clair);
    }
    int verifies = 0, rang = 0;
    for (const QString& l : lignes) {
        if (l == QStringLiteral("0")) break;
        if (rang++ % 5 != 0) continue;
        const QStringList c = l.split(u',');
        const QStringList& s = sections[c[3]];
        ASSERT_EQ(s.size(), 5);
        int16_t cal = 0;
        JourSaisie = (GestionDate::LireDateCompacte(c[1], cal) + GestionDate::LireDateCompacte(c[2], cal)) / 2;
        int32_t pays = c[0].toInt();
        float ete = -1;
        QString texte;
        messages.clear();
        Ete::ChercherZoneVille(pays, s[4].toUpper(), ete, texte);
        ASSERT_EQ(messages.size(), 1u) << l.toStdString() << " " << s[4].toStdString();
        if (s[0].contains(QStringLiteral("ETE"))) {
            EXPECT_FLOAT_EQ(ete, float(Vb::Val(s[0])));
            EXPECT_EQ(messages[0].texte, s[2]);
        } else {
            EXPECT_FLOAT_EQ(ete, 0.0f);
            EXPECT_EQ(messages[0].texte, Ressources::Texte(int32_t(Vb::Val(s[2]))));
        }
        ++verifies;
    }
    EXPECT_GT(verifies, 1000);
}

}  // namespace
