// The demarcation line of 1940 that the build makes (Demarca.dat), read through the program's own
// look-up: towns well away from the line on each side get the legal time of their side in the
// summer of 1940 and the winter of 1941-1942.

#include "atlas/ZvTemps.h"
#include "core/Dossiers.h"
#include "core/Messages.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace essai_demarcation {

namespace {

struct Ville {
    const char* nom;
    double lat, lon;
    bool occupee;
};

// GeoNames coordinates of the towns.
const Ville kVilles[] = {
    {"BESANCON", 47.24878, 6.01815, true},      {"NEVERS", 46.98956, 3.15900, true},
    {"TOURS", 47.39484, 0.70398, true},         {"POITIERS", 46.58261, 0.34348, true},
    {"ANGOULEME", 45.64997, 0.15345, true},     {"BORDEAUX", 44.84044, -0.58050, true},
    {"BAYONNE", 43.49316, -1.47300, true},      {"BREST", 48.39029, -4.48628, true},
    {"LONS-LE-SAUNIER", 46.67535, 5.55575, false}, {"MACON", 46.31407, 4.82823, false},
    {"VICHY", 46.12709, 3.42577, false},        {"CHATEAUROUX", 46.81248, 1.69362, false},
    {"LIMOGES", 45.83362, 1.24759, false},      {"PERIGUEUX", 45.18691, 0.71439, false},
    {"PAU", 43.31117, -0.35583, false},         {"GEX", 46.33323, 6.05766, true},
};

class Demarcation : public ::testing::Test {
protected:
    void SetUp() override { DossierProgramme = QStringLiteral(VELMOR_DATA_DIR); }
};

TEST_F(Demarcation, TownsAwayFromTheLineGetTheTimeOfTheirSide)
{
    ASSERT_TRUE(QFile::exists(DossierProgramme + QStringLiteral("Demarca.dat")));
    Messages::Enregistreur boites;
    ZvTemps t;
    // 15 July 1940 and 1 January 1942: the occupied side keeps the time of Germany, the free side
    // the time of France.
    const struct { int16_t j, m, a; } dates[] = {{15, 7, 1940}, {1, 1, 1942}};
    for (const auto& d : dates) {
        for (const Ville& v : kVilles) {
            const float h = t.GetHeureEte(9076, QString::fromLatin1(v.nom), t.JD0(d.j, d.m, d.a), v.lat, v.lon,
                                          d.j, d.m, d.a);
            SCOPED_TRACE(::testing::Message() << v.nom << " " << d.j << "." << d.m << "." << d.a);
            EXPECT_FLOAT_EQ(h, v.occupee ? 2.0f : 1.0f);
            EXPECT_EQ(t.GetResIdMsgBox(), 0);
        }
    }
    EXPECT_TRUE(boites.textes.isEmpty());
}

TEST_F(Demarcation, GexIsOccupiedByTheWedgeNotByTheLine)
{
    QFile f(DossierProgramme + QStringLiteral("Demarca.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<double> n;
    for (const QByteArray& l : f.readAll().split('\n'))
        for (const QByteArray& x : l.trimmed().split(','))
            if (!x.isEmpty()) n << x.toDouble();
    ASSERT_GE(n.size(), 8);
    ASSERT_LE(n.size(), 46);
    // The first three points lie east of Gex, the fourth west of it ...
    const double lon = 6.05766, lat = 46.33323;
    for (int i = 0; i < 3; ++i) EXPECT_GE(n[2 * i + 1], lon);
    EXPECT_LT(n[7], lon);
    // ... and the segment between them passes north of the town.
    const double y = n[4] + (n[6] - n[4]) * (lon - n[5]) / (n[7] - n[5]);
    EXPECT_GT(y, lat);
    // A town of the Jura just south of that segment and outside the wedge stays free.
    ZvTemps t;
    EXPECT_FLOAT_EQ(t.GetHeureEte(9076, "SAINT-CLAUDE", t.JD0(15, 7, 1940), 46.38679, 5.86473, 15, 7, 1940), 1.0f);
}

TEST_F(Demarcation, PointsRunEastToWestAndAreAtMostTwentyThree)
{
    QFile f(DossierProgramme + QStringLiteral("Demarca.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = f.readAll().trimmed().split('\n');
    ASSERT_LE(lignes.size(), 23);
    double precedente = 999;
    for (const QByteArray& l : lignes) {
        const QList<QByteArray> c = l.trimmed().split(',');
        ASSERT_EQ(c.size(), 2) << l.constData();
        EXPECT_LT(c[1].toDouble(), precedente) << l.constData();
        precedente = c[1].toDouble();
    }
}

}  // namespace

}  // namespace essai_demarcation
