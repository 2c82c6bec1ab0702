// The prepared stations file DR.dat: the look-up of the stations of a planet around a date, on a
// small file made here (dates and longitudes chosen so that each rule gives a different answer),
// and the retrograde zones the transit engine derives from it, checked against the station
// longitudes of astronomy-engine 2.1.19 (data/references_recherche.tsv).
#include "Natal2024.h"
#include "core/FC.h"
#include "options/Options.h"
#include "predictive/DatesPreparees.h"
#include "predictive/TransitsProgramme.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_dates_preparees {

namespace {

constexpr double kDegre = M_PI / 180;

EnregistrementDate Station(double jour, int16_t planete, bool retrograde, double longitude)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.evenement = retrograde ? 98 : 99;
    e.cible[0] = int16_t(e.evenement + 48);
    e.mobile[0] = int16_t(planete + 48);
    e.genre = 1;
    e.commande = 106;
    e.position1 = e.position2 = longitude * kDegre;
    return e;
}

// Mercury (2), Mars (4), Saturn (6) and one Pluto (9) record closing the file, in date order.
QByteArray Fichier(bool finale = true)
{
    const std::vector<EnregistrementDate> e = {
        Station(40, 6, true, 300),  Station(50, 2, true, 20),    Station(70, 2, false, 10),
        Station(100, 4, true, 60),  Station(160, 2, true, 120),  Station(170, 4, false, 40),
        Station(180, 2, false, 110), Station(180.5, 6, false, 293), Station(270, 2, true, 220),
        Station(290, 2, false, 210), Station(420, 6, true, 312),   Station(560, 6, false, 305),
        Station(880, 4, true, 200), Station(950, 4, false, 180),  Station(2000, 9, true, 250),
    };
    QByteArray octets;
    for (const EnregistrementDate& r : e) octets += DAT1::EncoderEnregistrement(r);
    if (finale) {
        EnregistrementDate fin;
        fin.DefinirLibelle(QStringLiteral("FIN "));
        octets += DAT1::EncoderEnregistrement(fin);
    }
    return octets;
}

TEST(DatesPreparees, TheStationsAroundADateFollowTheRulesOfEachMode)
{
    const DX::DatesPreparees dr = DX::DatesPreparees::DeOctets(Fichier(), QStringLiteral("DR.dat"));
    ASSERT_TRUE(dr.erreur.isEmpty()) << dr.erreur.toStdString();
    ASSERT_EQ(dr.Nombre(), 15);
    struct {
        const char* cas;
        int mode;
        double date;
        int16_t point;
        double longitude;   // degrees
        bool trouve;
        int compte;
        double date1, angle1, date2, angle2;   // angles in degrees
        int16_t evenement;
    } cas[] = {
        // Inside a retrograde period of Mars: its two stations, the angles crossed.
        {"Mars inside", 0, 130, 4, 50, true, 1, 100, 40, 170, 60, 99},
        // Mercury between two periods, nearer the next retrograde station (40 days against 50):
        // the next period; nearer the last direct station: the period before.
        {"Mercury forward", 0, 120, 2, 115, true, 2, 160, 110, 180, 120, 99},
        {"Mercury backward", 0, 110, 2, 200, true, 0, 50, 10, 70, 20, 98},
        // Saturn between two periods: from the retrograde station before to the direct one after.
        {"Saturn span", 0, 300, 6, 0, true, 1, 40, 305, 560, 300, 99},
        // The point lists' retrograde period: the retrograde station ahead and its direct station.
        {"Mars period ahead", 3, 500, 4, 0, true, -1, 880, 200, 950, 180, 99},
        {"Mars plain", 2, 500, 4, 0, true, -1, 170, 40, 880, 200, 98},
        // The stellium bands of 10 degrees, turned round inside a retrograde period.
        {"Mars bands", -1, 130, 4, 0, true, -1, 100, 50, 170, 50, 99},
        // After the last station of Mars, before the end of the file: none.
        {"Mars after its last", 0, 1000, 4, 0, false, -1, 950, 0, 0, 0, 0},
        // Outside the file's span, and a planet without records.
        {"before the file", 0, 10, 4, 0, false, -1, 0, 0, 0, 0, 0},
        {"Jupiter", 0, 500, 5, 0, false, -1, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        const DX::DatesAutour a = dr.Chercher(c.mode, c.date, c.point, c.longitude * kDegre, false, 100);
        EXPECT_EQ(a.trouve, c.trouve) << c.cas;
        EXPECT_DOUBLE_EQ(a.date1, c.date1) << c.cas;
        if (!c.trouve) continue;
        EXPECT_EQ(a.compte, c.compte) << c.cas;
        EXPECT_NEAR(a.angle1 / kDegre, c.angle1, 1e-9) << c.cas;
        EXPECT_DOUBLE_EQ(a.date2, c.date2) << c.cas;
        EXPECT_NEAR(a.angle2 / kDegre, c.angle2, 1e-9) << c.cas;
        EXPECT_EQ(a.evenement, c.evenement) << c.cas;
    }
}

// In a sidereal zodiac the stations' tropical longitudes lose the ayanamsa of their own dates: Mars's
// stations of the plain case above (40° on day 170, 200° on day 880) with an ayanamsa growing from
// 24° by a thousandth of a degree a day give 40 - 24.17 and 200 - 24.88; the tropical zodiac keeps
// them, and so does the look-up without an ayanamsa.
TEST(DatesPreparees, ASiderealZodiacTakesTheAyanamsaOfEachStationsDateOff)
{
    const DX::DatesPreparees dr = DX::DatesPreparees::DeOctets(Fichier(), QStringLiteral("DR.dat"));
    const DX::DatesAutour tropical = dr.Chercher(2, 500, 4, 0);
    const auto ayanamsa = [](double jour) { return (24 + jour / 1000) * kDegre; };
    const DX::DatesAutour sideral = dr.Chercher(2, 500, 4, 0, false, 0, ayanamsa);
    ASSERT_TRUE(tropical.trouve && sideral.trouve);
    EXPECT_NEAR(tropical.angle1 / kDegre, 40, 1e-9);
    EXPECT_NEAR(tropical.angle2 / kDegre, 200, 1e-9);
    EXPECT_NEAR(sideral.angle1 / kDegre, 15.83, 1e-9);
    EXPECT_NEAR(sideral.angle2 / kDegre, 175.12, 1e-9);
    OptInt[6] = 0;
    EXPECT_FALSE(DX::AyanamsaDuZodiaque());
}

TEST(DatesPreparees, TheRecordStepperStaysInsideTheFile)
{
    const DX::DatesPreparees dr = DX::DatesPreparees::DeOctets(Fichier(), QStringLiteral("DR.dat"));
    // From record 1 backwards, no Mars there: 0; forward past the last record of Mars: N + 1.
    EXPECT_EQ(dr.EnregistrementPoint(1, -1, 4, 1000), 0);
    EXPECT_EQ(dr.EnregistrementPoint(15, 1, 4, 1000), 16);
    EXPECT_EQ(dr.EnregistrementPoint(99, 1, 4, 1000), 16);
    EXPECT_EQ(dr.EnregistrementPoint(99, -1, 4, 1000), 14);
    // The next direct station of Mercury from record 5.
    EXPECT_EQ(dr.EnregistrementPoint(5, 1, 2, 99), 7);
}

TEST(DatesPreparees, AFileCutShortIsReportedAndLookedUpOnlyInsideWhatWasRead)
{
    // Cut in the middle of the seventh record, so without its end record either.
    const QByteArray octets = Fichier().left(6 * 81 + 40);
    const DX::DatesPreparees dr = DX::DatesPreparees::DeOctets(octets, QStringLiteral("DR.dat"));
    EXPECT_FALSE(dr.erreur.isEmpty());
    ASSERT_EQ(dr.Nombre(), 6);
    // Mercury's direct station at 180 was cut off: the period of 160 has no end.
    EXPECT_FALSE(dr.Chercher(2, 165, 2, 0).trouve);
    // Mars's stations at 100 and 170 were read whole.
    const DX::DatesAutour mars = dr.Chercher(2, 130, 4, 0);
    EXPECT_TRUE(mars.trouve);
    EXPECT_DOUBLE_EQ(mars.date2, 170);
    // A missing file: nothing, and the message.
    const DX::DatesPreparees absent = DX::DatesPreparees::Lire(QStringLiteral("/nonexistent/DR.dat"));
    EXPECT_EQ(absent.Nombre(), 0);
    EXPECT_FALSE(absent.erreur.isEmpty());
    EXPECT_FALSE(absent.Chercher(0, 130, 4, 0).trouve);
}

class ZonesRetrogrades : public Natal2024 {
protected:
    ZonesRetrogrades() : Natal2024(113) {}
    // The stations of the planets around 2024, and the retrograde zones of Mercury over 2024.
    const DX::DatesPreparees& Stations()
    {
        static const std::vector<int16_t> planetes{2, 3, 4, 5, 6, 7, 8, 9};
        static const DX::DatesPreparees stations(DX::StationsPlanetes(8400, 9500, DX::PositionsMobilesSlot2(planetes)));
        return stations;
    }
    DX::ParametresTransits ZonesMercure2024()
    {
        DX::ParametresTransits p;
        p.debut = 8765.5;
        p.fin = 9131.5;
        p.mobiles = {2};
        p.zonesRetrogrades = true;
        p.stationsPreparees = &Stations();
        p.pas = DX::PasTransits(p.mobiles, 0, false);
        return p;
    }
};

// Mercury in 2024: each retrograde zone is entered, before the retrograde station, at the degree
// of the direct station that ends it, and left, after the direct station, at the degree of the
// retrograde station (the station longitudes of the reference, to 0.01 degree).
TEST_F(ZonesRetrogrades, MercuryEntersAndLeavesAtTheStationDegrees)
{
    ASSERT_FALSE(Stations().EstVide());
    const DX::ParametresTransits p = ZonesMercure2024();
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
                EXPECT_NEAR(e.position1 / kDegre, q.longitudeD, 0.01) << e.date1;
                ++entrees;
            }
            if (e.evenement == 109 && e.date1 > q.d && e.date1 < q.d + 40) {
                EXPECT_NEAR(e.position1 / kDegre, q.longitudeR, 0.01) << e.date1;
                ++sorties;
            }
        }
    }
    EXPECT_EQ(entrees, 2);
    EXPECT_EQ(sorties, 2);
}

// Under start code 324 the zones are read as the stellium bands of the stations: the two stations
// around the date, the first one's degree moved by the orb of the stelliums in longitude (10° here)
// and the second one's moved back by it, the other way inside a retrograde period. Every crossing
// found lies at a degree of a station of the file 10° away; in the list presentation the first
// crossing of a band carries the orb state 1 and the second -1, outside it none.
TEST_F(ZonesRetrogrades, UnderStartCode324TheBandsLieTheStellarOrbFromTheStations)
{
    ASSERT_FALSE(Stations().EstVide());
    std::vector<double> degres;
    for (int32_t k = 1; k <= Stations().Nombre(); ++k) {
        const EnregistrementDate& e = Stations().Enregistrement(k);
        if (e.Mobile() != 2) continue;
        const double l = e.position1 / kDegre;
        degres.push_back(std::fmod(l + 10 + 360, 360));
        degres.push_back(std::fmod(l - 10 + 360, 360));
    }
    for (const bool liste : {true, false}) {
        SCOPED_TRACE(liste);
        DX::ParametresTransits p = ZonesMercure2024();
        p.zonesElargies = true;
        p.orbeZones = 100;
        p.etatsZones = liste;
        const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
        int trouves = 0;
        for (const EnregistrementDate& e : r.enregistrements) {
            ASSERT_TRUE(e.evenement == 108 || e.evenement == 109) << e.evenement;
            ++trouves;
            const double l = e.position1 / kDegre;
            const bool surUneBande = std::any_of(degres.begin(), degres.end(), [l](double d) {
                return std::abs(std::remainder(l - d, 360.0)) < 0.01;
            });
            EXPECT_TRUE(surUneBande) << e.evenement << " at " << e.date1 << ": " << l;
            EXPECT_EQ(e.Genre(), liste ? (e.evenement == 108 ? 1 : -1) : 0) << e.date1;
        }
        EXPECT_GT(trouves, 0);
    }
}

// In a sidereal zodiac the moving points' longitudes lose the ayanamsa; the tropical stations file
// loses it too, at the stations' own dates: the zone is entered and left on the same days, at the
// station degrees less the ayanamsa (a steady 24° here).
TEST_F(ZonesRetrogrades, ASiderealZodiacTakesTheAyanamsaOffTheStationDegrees)
{
    DX::ParametresTransits p = ZonesMercure2024();
    const DX::ResultatTransits tropical = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    constexpr double kAyanamsa = 24.0;
    p.ayanamsa = [](double) { return kAyanamsa * kDegre; };
    const DX::FonctionMobiles tropicales = DX::PositionsMobilesSlot2(p.mobiles);
    const DX::FonctionMobiles siderales = [&tropicales](double jour, const std::vector<int>& indices,
                                                       std::vector<DX::Coordonnees>& sortie) {
        tropicales(jour, indices, sortie);
        for (int i : indices)
            if (sortie[size_t(i)][0] != DX::kSansPosition)
                sortie[size_t(i)][0] = std::fmod(sortie[size_t(i)][0] - kAyanamsa + 360.0, 360.0);
    };
    const DX::ResultatTransits sideral = DX::ChercherTransits(p, siderales);
    ASSERT_EQ(sideral.enregistrements.size(), tropical.enregistrements.size());
    ASSERT_FALSE(tropical.enregistrements.empty());
    for (size_t i = 0; i < tropical.enregistrements.size(); ++i) {
        const EnregistrementDate& t = tropical.enregistrements[i];
        const EnregistrementDate& s = sideral.enregistrements[i];
        EXPECT_EQ(s.evenement, t.evenement);
        EXPECT_NEAR(s.date1, t.date1, 1.0 / 1440) << t.date1;
        EXPECT_NEAR(std::remainder(s.position1 / kDegre - (t.position1 / kDegre - kAyanamsa), 360.0), 0, 0.001);
    }
}

}  // namespace

}  // namespace essai_dates_preparees
