// The prepared stations file as the aspectarian reads it: the two records of a planet around a
// date (the retrograde period nearest to it, the angles crossed), the record stepper, and the
// retrograde zones that the transit engine derives from it, checked against the station
// longitudes of astronomy-engine 2.1.19 (data/references_recherche.tsv).
#include "EnvironnementRecherche.h"
#include "predictive/DatesPreparees.h"
#include "predictive/TransitsProgramme.h"

#include <QFile>
#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kRad = 0.017453292519943306;

EnregistrementDate Station(double jour, int16_t planete, int16_t code, double degres)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.cible[0] = int16_t(code + 48);
    e.mobile[0] = int16_t(planete + 48);
    e.evenement = code;
    e.position1 = degres * kRad;
    return e;
}

// Mercury (2) with two retrograde periods, Mars (4) with one, Saturn (6) with two, interleaved
// in date order as a stations file holds them.
DX::DatesPreparees Fichier()
{
    return DX::DatesPreparees({
        Station(100, 2, 98, 30), Station(110, 6, 98, 200), Station(120, 2, 99, 20), Station(150, 4, 98, 90),
        Station(200, 2, 98, 130), Station(210, 4, 99, 75), Station(220, 2, 99, 120), Station(250, 6, 99, 193),
        Station(480, 6, 98, 212), Station(620, 6, 99, 205),
    });
}

TEST(DatesPreparees, RetrogradePeriodAroundADate)
{
    const DX::DatesPreparees f = Fichier();
    struct Cas {
        const char* nom;
        int mode;
        double date;
        int16_t point;
        double longitude;   // degrees
        int resultat;
        double date1, angle1, date2, angle2;   // angles in degrees
    };
    const Cas cas[] = {
        // Inside the retrograde period of Mars: the direct station's degree goes with the first date.
        {"Mars inside", 0, 180, 4, 80, 1, 150, 75, 210, 90},
        // Between Mercury's periods: the nearer one, forward or backward.
        {"Mercury forward", 0, 170, 2, 125, 2, 200, 120, 220, 130},
        {"Mercury backward", 0, 130, 2, 125, 1, 100, 20, 120, 30},
        // Saturn between its periods: from the retrograde station before to the direct one after.
        {"Saturn widened", 0, 300, 6, 205, 0, 110, 205, 620, 200},
        // Mode 3 before a retrograde station: that station and its direct station.
        {"mode 3", 3, 170, 2, 0, -1, 200, 130, 220, 120},
        // Mode -1 with an orb of 10 degrees: widened, reversed after a direct station.
        {"mode -1 retrograde next", -1, 170, 2, 0, -1, 120, 30, 200, 120},
        {"mode -1 direct next", -1, 180, 4, 0, -1, 150, 80, 210, 85},
    };
    for (const Cas& c : cas) {
        const auto l = f.Lire(c.mode, false, c.date, c.point, c.longitude * kRad, 10 * kRad);
        EXPECT_EQ(l.resultat, c.resultat) << c.nom;
        EXPECT_DOUBLE_EQ(l.date1, c.date1) << c.nom;
        EXPECT_DOUBLE_EQ(l.date2, c.date2) << c.nom;
        EXPECT_NEAR(l.angle1 / kRad, c.angle1, 1e-9) << c.nom;
        EXPECT_NEAR(l.angle2 / kRad, c.angle2, 1e-9) << c.nom;
    }
}

// Nothing usable: a date outside the file, a planet without a record after the date, a file whose
// first and last dates are equal; the stepper reports 0 when it runs off the first record.
TEST(DatesPreparees, NothingUsableGivesMinusOne)
{
    const DX::DatesPreparees f = Fichier();
    EXPECT_EQ(f.Lire(0, false, 90, 2, 0).resultat, -1);
    EXPECT_EQ(f.Lire(0, false, 700, 2, 0).resultat, -1);
    EXPECT_EQ(f.Lire(0, false, 300, 4, 0).resultat, -1);
    EXPECT_EQ(DX::DatesPreparees({Station(100, 2, 98, 30)}).Lire(0, false, 100, 2, 0).resultat, -1);
    EXPECT_EQ(f.EstEnregistrementT(-1, 1, 4, 1000), 0);
    EXPECT_EQ(f.EstEnregistrementT(1, 7, 4, 1000), f.Nombre() + 1);
    EXPECT_EQ(f.EstEnregistrementT(1, 1, 6, 99), 8);
}

class ZonesRetrogrades : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString erreur;
        ASSERT_TRUE(env_recherche::Preparer(QStringLiteral(VELMOR_DATA_DIR), 1, QStringLiteral("FR"), erreur))
            << erreur.toStdString();
        ASSERT_TRUE(env_recherche::ChargerNatal(
            QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur))
            << erreur.toStdString();
        CommandeCarte = 113;
        JourJulienSlot[2] = 8765.5;
        SlotCourant = 2;
        ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        Ressources::ChargerLangue(false);
        CommandeCarte = 78;
        SlotCourant = 0;
    }
};

// Mercury in 2024: each retrograde zone is entered, before the retrograde station, at the degree
// of the direct station that ends it, and left, after the direct station, at the degree of the
// retrograde station (the station longitudes of the reference, to 0.01 degree).
TEST_F(ZonesRetrogrades, MercuryEntersAndLeavesAtTheStationDegrees)
{
    const std::vector<int16_t> planetes{2, 3, 4, 5, 6, 7, 8, 9};
    const DX::DatesPreparees stations(DX::StationsPlanetes(8400, 9500, DX::PositionsMobilesSlot2(planetes)));
    ASSERT_FALSE(stations.EstVide());
    DX::ParametresTransits p;
    p.debut = 8765.5;
    p.fin = 9131.5;
    p.mobiles = {2};
    p.zonesRetrogrades = true;
    p.stationsPreparees = &stations;
    p.pas = DX::PasTransits(p.mobiles, 0, false);
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    // Retrograde and direct stations of Mercury in 2024 (references_recherche.tsv).
    struct Periode {
        double r, longitudeR, d, longitudeD;
    };
    const Periode periodes[] = {{8857.425764, 27.2186, 8881.035948, 15.9803},
                                {8982.708130, 154.1028, 9006.380916, 141.4070}};
    int entrees = 0, sorties = 0;
    for (const EnregistrementDate& e : r.enregistrements) {
        ASSERT_TRUE(e.evenement == 108 || e.evenement == 109) << e.evenement;
        for (const Periode& q : periodes) {
            if (e.evenement == 108 && e.date1 < q.r && e.date1 > q.r - 40) {
                EXPECT_NEAR(e.position1 / kRad, q.longitudeD, 0.01) << e.date1;
                ++entrees;
            }
            if (e.evenement == 109 && e.date1 > q.d && e.date1 < q.d + 40) {
                EXPECT_NEAR(e.position1 / kRad, q.longitudeR, 0.01) << e.date1;
                ++sorties;
            }
        }
    }
    EXPECT_EQ(entrees, 2);
    EXPECT_EQ(sorties, 2);
}

}  // namespace
