// Day positions of the user ephemeris against independent values, their headings, the direction
// of the nodes across 0/360 and the month bounds.

#include "EnvironnementEphemerides.h"
#include "core/Dossiers.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PositionsJour.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_positions_jour {

namespace {

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class PositionsJourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        ZodiaqueEphemeride = 0;
        ChoixPageEph = 1;
        CalendrierEphemerides = 0;
        CalendrierJulienCoche = true;
        ModeDeltaTEph = 1;
        DemiPageEph = 0;
    }
};

// January 2024 at 0h UT against astronomy-engine 2.1.19 (data/references_ephemerides.mjs): the
// apparent sidereal time to 0.1 s, the apparent longitudes of the Sun to Pluto and of the Moon at
// 12h to the tenth of a minute the monthly page prints, the declinations to the minute it prints.
TEST_F(PositionsJourTest, JanuaryOf2024MatchesIndependentValuesToThePrintedPrecision)
{
    QFile f(QStringLiteral(VELMOR_TEST_DATA "references_ephemerides.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EpGenEphUser::CalculerMoisDe(2024, 1);
    EXPECT_DOUBLE_EQ(DebutMoisEph[0], 2460310.5);
    EXPECT_DOUBLE_EQ(FinMoisEph[0], 2460340.5);
    QTextStream in(&f);
    int jours = 0;
    double pireTemps = 0, pireLongitude = 0, pireDeclinaison = 0;
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        ASSERT_EQ(c.size(), 23);
        const int jour = c[0].right(2).toInt();
        SCOPED_TRACE(c[0].toStdString());
        const auto& p = PositionsJour[static_cast<size_t>(jour)];
        const double secondes = std::fabs(std::remainder(p[0][0] - c[1].toDouble(), 24.0)) * 3600;
        pireTemps = std::max(pireTemps, secondes);
        EXPECT_LT(secondes, 0.1) << "sidereal time " << p[0][0];
        for (int ligne = 1; ligne <= 10; ++ligne) {
            SCOPED_TRACE(ligne);
            const double ecart = Ecart(p[static_cast<size_t>(ligne)][0], c[1 + ligne].toDouble()) * 60;
            pireLongitude = std::max(pireLongitude, ecart);
            // The shipped Neptune table stands 10.5" from astronomy-engine in 2024: 0.2' for it.
            EXPECT_LT(ecart, ligne == 9 ? 0.2 : 0.1) << "longitude " << p[static_cast<size_t>(ligne)][0];
            const double d = std::fabs(DeclinaisonsJour[static_cast<size_t>(jour)][static_cast<size_t>(ligne)][0] -
                                       c[12 + ligne].toDouble()) * 60;
            pireDeclinaison = std::max(pireDeclinaison, d);
            EXPECT_LT(d, 0.5) << "declination";
        }
        const double midi = Ecart(p[17][0], c[12].toDouble()) * 60;
        pireLongitude = std::max(pireLongitude, midi);
        EXPECT_LT(midi, 0.1) << "Moon at 12h " << p[17][0];
        ++jours;
    }
    EXPECT_EQ(jours, 31);
    std::printf("largest differences: %.4f s, %.4f', %.4f'\n", pireTemps, pireLongitude, pireDeclinaison);
}

// The month's headings in French, tropical, with the user's delta T of 69.184 s (TT - UTC in 2024).
TEST_F(PositionsJourTest, HeadingsOfAMonthNameTheDateTheJulianDayAndDeltaT)
{
    ModeDeltaTEph = 2;
    DeltaTUtilisateurEph = 69.184;
    EpGenEphUser::CalculerMoisDe(2024, 1);
    QStringList lignes;
    for (int i = 0; i < NombreEntetesPage[0]; ++i) lignes << EntetesPage[0][static_cast<size_t>(i)];
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("Données pour 0h"), QStringLiteral("1 JANVIER 2024"),
                                   QStringLiteral("Jour Julien = 2460310.5"), QStringLiteral("Delta T = 69 s"),
                                   QStringLiteral("Ephémérides Tropicales")}));
}

// A user's delta T of -2.5 s reads "- 2 s" (the half rounded up before the sign is taken off);
// ephemeris time names itself; year 0 is 1 BC and -999 is 1000 BC.
TEST_F(PositionsJourTest, HeadingsOfDeltaTAndOfHistoricalYears)
{
    struct Cas {
        int annee;
        int16_t mode;
        double deltaT;
        const char* ligne;
    };
    const Cas cas[] = {
        {2024, 2, -2.5, "Delta T = - 2 s"},
        {2024, 2, 3.5, "Delta T = 4 s"},
        {2024, 0, 0, "Temps des Ephémérides"},
        {0, 1, 0, "Date historique = 1 JAN 1 av. J.-C."},
        {-999, 1, 0, "Date historique = 1 JAN 1000 av. J.-C."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        ModeDeltaTEph = c.mode;
        DeltaTUtilisateurEph = c.deltaT;
        CalendrierEphemerides = -1;
        EpGenEphUser::CalculerMoisDe(c.annee, 1);
        QStringList lignes;
        for (int i = 0; i < NombreEntetesPage[0]; ++i) lignes << EntetesPage[0][static_cast<size_t>(i)];
        EXPECT_TRUE(lignes.contains(QString::fromUtf8(c.ligne))) << qPrintable(lignes.join(u'|'));
    }
}

// The Julian calendar of 1500: the heading names the Gregorian date of the first day.
TEST_F(PositionsJourTest, AJulianMonthNamesItsGregorianDate)
{
    CalendrierEphemerides = -1;
    EpGenEphUser::CalculerMoisDe(1500, 3);
    QStringList lignes;
    for (int i = 0; i < NombreEntetesPage[0]; ++i) lignes << EntetesPage[0][static_cast<size_t>(i)];
    // 1 March 1500 (Julian) is 11 March 1500 (Gregorian): the calendars part by ten days after the
    // Julian 29 February 1500.
    EXPECT_TRUE(lignes.contains(QStringLiteral("Date grégorienne = 11 MAR 1500"))) << qPrintable(lignes.join(u'|'));
    EXPECT_EQ(FinMoisEph[0] - DebutMoisEph[0], 30);
}

// The direction of six samples: their sign survives a crossing of 0/360.
TEST(DeriveeSixPoints, SignOfTheMotionAcrossZero)
{
    struct Cas {
        std::array<double, 6> s;
        bool retrograde;
    };
    const Cas cas[] = {
        {{10.5, 10.4, 10.3, 10.2, 10.1, 10.0}, true},
        {{10.0, 10.1, 10.2, 10.3, 10.4, 10.5}, false},
        {{0.2, 0.1, 0.0, 359.9, 359.8, 359.7}, true},
        {{359.7, 359.8, 359.9, 0.0, 0.1, 0.2}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EpGenEphUser::DeriveeSixPoints(c.s) < 0, c.retrograde) << c.s[0];
}

// The true node moves mostly backwards and the mean node always is marked retrograde; a month reads
// no record through a file on disk.
TEST_F(PositionsJourTest, NodesAreMarkedAndNoTemporaryFileIsWritten)
{
    QTemporaryDir temp;
    const QString ancien = DossierTemp;
    DossierTemp = temp.path() + u'/';
    EpGenEphUser::CalculerMoisDe(2024, 1);
    int retrogrades = 0;
    for (int j = 1; j <= 31; ++j) {
        EXPECT_TRUE(MarquesJour[static_cast<size_t>(j)][13][0]);
        EXPECT_FALSE(MarquesJour[static_cast<size_t>(j)][14][0]);
        if (MarquesJour[static_cast<size_t>(j)][11][0]) ++retrogrades;
        // Mean node: 125.0445479 - 1934.1362891 T degrees (Meeus, Astronomical Algorithms, eq. 47.7),
        // plus the nutation in longitude (under 20").
        const double t = (2460310.5 + (j - 1) - 2451545.0) / 36525;
        EXPECT_NEAR(Ecart(PositionsJour[static_cast<size_t>(j)][13][0], 125.0445479 - 1934.1362891 * t), 0, 0.01);
    }
    EXPECT_GT(retrogrades, 15);
    EXPECT_TRUE(QDir(DossierTemp).entryList(QDir::Files | QDir::Hidden).isEmpty());
    DossierTemp = ancien;
}


// Beyond the ephemeris files (1 January 3100, after their last year in every build) the Moon and
// the planets have no position, but the nodes and apogees come from the lunar series and stand.
// Reference: the mean node of Meeus, Astronomical Algorithms (2nd ed.), eq. 47.7, at JD 2853311.5
// (1 January 3100, 0h; 2451544.5 plus 401767 days, counted with Python's datetime): 90.2492
// degrees; the row adds the nutation (under 0.005 degree) and is taken at the ephemeris day (delta
// T of a few thousand seconds moves the node by under 0.005 degree).
TEST_F(PositionsJourTest, BeyondTheFilesTheNodesAndApogeesStillStand)
{
    EpGenEphUser::CalculerMoisDe(3100, 1);
    EXPECT_DOUBLE_EQ(DebutMoisEph[0], 2853311.5);
    const auto& p = PositionsJour[1];
    EXPECT_EQ(p[1][0], kSansPositionEph) << "the Sun";
    EXPECT_EQ(p[2][0], kSansPositionEph) << "the Moon";
    for (int ligne = 11; ligne <= 14; ++ligne) {
        SCOPED_TRACE(ligne);
        EXPECT_NE(p[static_cast<size_t>(ligne)][0], kSansPositionEph);
        EXPECT_GE(p[static_cast<size_t>(ligne)][0], 0.0);
        EXPECT_LT(p[static_cast<size_t>(ligne)][0], 360.0);
    }
    EXPECT_LT(Ecart(p[13][0], 90.2492), 0.01) << p[13][0];
    EXPECT_TRUE(MarquesJour[1][13][0]) << "the mean node always retrograde";
}

}  // namespace

}  // namespace essai_positions_jour
