// Periods ruled by planets: the Firdaria, the chronocrators and the seven periods of the solar
// return, against the published sequences.

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "core/GestionDate.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/Periodes.h"

#include <gtest/gtest.h>

namespace essai_periodes {

namespace {

// 15 March 1965, 13:30 UT.
constexpr double kNaissance = -12709.9375;
constexpr double kAn = 365.24219647;

std::vector<int16_t> Maitres(const std::vector<Ancien::Periode>& p)
{
    std::vector<int16_t> m;
    for (const auto& x : p) m.push_back(x.maitre);
    return m;
}

// The Firdaria after Abu Ma'shar (On the Revolutions of the Years of Nativities) and al-Biruni (Book
// of Instruction in the Elements of the Art of Astrology, sec. 512): by day Sun 10 years, Venus 8,
// Mercury 13, Moon 9, Saturn 11, Jupiter 12, Mars 7, north node 3, south node 2; by night from the
// Moon: Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury, then the nodes. Each planet's period is
// cut into seven equal parts, ruled from the period's own planet in the same order.
TEST(Firdaria, DayAndNightSequencesWithTheirStartsInTropicalYears)
{
    struct Cas {
        bool diurne;
        std::vector<int16_t> maitres;   // chart points, 12 and 13 the nodes
        std::vector<int> annees;        // the start of each period, years after birth
    } cas[] = {
        {true, {0, 3, 2, 1, 6, 5, 4, 12, 13, 0, 3, 2, 1}, {0, 10, 18, 31, 40, 51, 63, 70, 73, 75, 85, 93, 106}},
        {false, {1, 6, 5, 4, 0, 3, 2, 12, 13, 1, 6, 5, 4}, {0, 9, 20, 32, 39, 49, 57, 70, 73, 75, 84, 95, 107}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.diurne ? "day" : "night");
        const auto f = Ancien::Firdaria(c.diurne, kNaissance);
        ASSERT_EQ(f.size(), 13u);
        for (size_t n = 0; n < f.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(f[n][0].maitre, c.maitres[n]);
            EXPECT_NEAR(f[n][0].debut, kNaissance + c.annees[n] * kAn, 1e-6);
            // Seven sub-periods for a planet, one for a node.
            EXPECT_EQ(f[n].size(), c.maitres[n] >= 12 ? 1u : 7u);
        }
    }
    // The Sun's sub-periods by day: 10/7 years each, Sun, Venus, Mercury, Moon, Saturn, Jupiter,
    // Mars (the second begins 1966 August 19, 08:05 UT).
    const auto jour = Ancien::Firdaria(true, kNaissance);
    EXPECT_EQ(Maitres(jour[0]), (std::vector<int16_t>{0, 3, 2, 1, 6, 5, 4}));
    EXPECT_NEAR(jour[0][1].debut - kNaissance, 10 * kAn / 7, 1e-6);
    // By night Saturn's sub-periods begin with Saturn and run Jupiter, Mars, Sun, Venus, Mercury, Moon.
    const auto nuit = Ancien::Firdaria(false, kNaissance);
    EXPECT_EQ(Maitres(nuit[1]), (std::vector<int16_t>{6, 5, 4, 0, 3, 2, 1}));
}

// The chronocrators (Vettius Valens, Anthology IV; Firmicus Maternus): general periods of 129
// months (the Sun's minor years 19, the Moon 25, Mercury 20, Venus 8, Mars 15, Jupiter 12, Saturn 30),
// 128 when the Sun counts 18.
TEST(Chronocrates, GeneralPeriodsAndSubPeriodsInMonths)
{
    const double mois = kAn / 12;
    std::array<int16_t, 7> nuit{1, 0, 2, 3, 4, 5, 6};
    const auto c = Ancien::Chronocrates(nuit, false, kNaissance, false);
    ASSERT_EQ(c.size(), 11u);
    // A night chart: the Moon, then the Sun, Mercury, Venus, Mars, Jupiter, Saturn, and the eighth
    // general period is the Moon's again.
    std::vector<int16_t> generaux;
    for (const auto& p : c) generaux.push_back(p[0].maitre);
    EXPECT_EQ(generaux, (std::vector<int16_t>{1, 0, 2, 3, 4, 5, 6, 1, 0, 2, 3}));
    EXPECT_NEAR(c[1][0].debut - kNaissance, 129 * mois, 1e-6);
    EXPECT_NEAR(c[7][0].debut - kNaissance, 7 * 129 * mois, 1e-6);
    // Inside the Moon's period: Moon 25 months, then the Sun 19, Mercury 20 ...
    EXPECT_EQ(Maitres(c[0]), (std::vector<int16_t>{1, 0, 2, 3, 4, 5, 6}));
    EXPECT_NEAR(c[0][1].debut - kNaissance, 25 * mois, 1e-6);
    EXPECT_NEAR(c[0][2].debut - kNaissance, 44 * mois, 1e-6);
    // Maternus: 128 months, the Sun's sub-period 18 months.
    const auto m = Ancien::Chronocrates(nuit, true, kNaissance, false);
    EXPECT_NEAR(m[1][0].debut - kNaissance, 128 * mois, 1e-6);
    EXPECT_NEAR(m[1][1].debut - m[1][0].debut, 18 * mois, 1e-6);
    // Months of 30 days.
    const auto trente = Ancien::Chronocrates(nuit, false, kNaissance, true);
    EXPECT_NEAR(trente[1][0].debut - kNaissance, 129 * 30.0, 1e-6);
}

class SeptPeriodesTest : public FixtureRegles {};

TEST_F(SeptPeriodesTest, LengthsOrderAndRoundingOfTheStarts)
{
    const std::array<double, 7> longitudes{10 * kDeg,  50 * kDeg,  20 * kDeg, 5 * kDeg,
                                           100 * kDeg, 200 * kDeg, 300 * kDeg};
    struct Cas {
        const char* nom;
        int16_t methode;
        double ascendant;   // degrees
        int16_t maitreAnnee;
        std::vector<int16_t> maitres;
        std::vector<double> debuts;   // days after the return
    } cas[] = {
        // Maternus from the ruler of an Aries Ascendant, Mars, in the descending order: Mars 46,
        // Sun 53, Venus 23, Mercury 57, Moon 71, Saturn 85, Jupiter 30 (365 days).
        {"Maternus", 1, 15, -1, {4, 0, 3, 2, 1, 6, 5}, {0, 46, 99, 122, 179, 250, 335}},
        // Valens from the Lord of the Year (the Sun) through the planets by longitude: Sun 53 5/6,
        // Mercury 56 2/3, Moon 70 5/6, Mars 42.5, Jupiter 34, Saturn 85, Venus 22 2/3 (365.5 days);
        // 110.5 rounds to the even 110.
        {"Valens", 0, 15, 0, {0, 2, 1, 4, 5, 6, 3}, {0, 54, 110, 181, 224, 258, 343}},
        // Junctin from the Lord of the Year (Venus): Venus 33, Sun 53, Mercury 57, Moon 71, Mars 36,
        // Jupiter 30, Saturn 85 (365 days); the Ascendant plays no part.
        {"Junctin", 2, 45, 3, {3, 0, 2, 1, 4, 5, 6}, {0, 33, 86, 143, 214, 250, 280}},
        // Seven equal parts of a tropical year, from the ruler of the Ascendant.
        {"Hebdomades", 3, 15, -1, {4, 0, 3, 2, 1, 6, 5}, {0, 52, 104, 157, 209, 261, 313}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = Ancien::SeptPeriodes(c.methode, 1000.0, c.ascendant * kDeg, longitudes, c.maitreAnnee, 1.0);
        ASSERT_EQ(p.size(), 7u);
        EXPECT_EQ(Maitres(p), c.maitres);
        for (size_t i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(p[i].debut - 1000.0, c.debuts[i]) << i;
    }
    EXPECT_EQ(Ancien::NomMethodePeriodes(2), QStringLiteral("Junctin"));
    EXPECT_EQ(Ancien::NomMethodePeriodes(9), QString());
}

// The chronocrators dialog's record: read from the options (an unknown method is Junctin's) and
// written back whole; the places matter to Valens' order only.
TEST_F(FixtureRegles, ChronocratorSettingsReadAndWrittenThroughTheOptions)
{
    const struct {
        int16_t o280, o282, o286;
        int16_t methode;
        bool maisons, neuvieme, lieux;
    } cas[] = {
        {0, 1, 1, 0, true, true, false},
        {1, 0, 1, 1, false, true, false},
        {2, 1, 0, 2, true, false, true},
        {7, 2, 2, 0, false, false, false},
        {-1, 0, 0, 0, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.o280);
        OptInt[280] = c.o280;
        OptInt[282] = c.o282;
        OptInt[286] = c.o286;
        const Ancien::ReglagesChronocrates r = Ancien::ReglagesChronocrates::Lire();
        EXPECT_EQ(r.methode, c.methode);
        EXPECT_EQ(r.maisonsDuTheme, c.maisons);
        EXPECT_EQ(r.neuviemeActive, c.neuvieme);
        EXPECT_EQ(r.LieuxUtiles(), c.lieux);
        OptInt[280] = OptInt[282] = OptInt[286] = 5;
        r.Ecrire();
        EXPECT_EQ(OptInt[280], c.methode);
        EXPECT_EQ(OptInt[282], c.maisons ? 1 : 0);
        EXPECT_EQ(OptInt[286], c.neuvieme ? 1 : 0);
    }
}

// The seven periods in the caption of a solar return (slot 2 at 1 January 2000, 12:00 UT, the
// Ascendant in Aries) by Maternus' lengths: from Mars, ruler of Aries, in the descending order Mars 46
// days, the Sun 53, Venus 23, Mercury 57, the Moon 71, Saturn 85, Jupiter 30 (Firmicus Maternus,
// Mathesis); the starts fall 0, 46, 99, 122, 179, 250 and 335 days after the return.
TEST_F(FixtureRegles, SevenPeriodsOfTheReturnShownAsCaptionLines)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const auto calcul = JourJulienCalculSlot;
    const auto jours = JourJulienSlot;
    const auto calendriers = CalendrierSlot;
    const auto noms = NomsPoints;
    const auto moisCourts = NomsMoisCourts;
    const auto moisLongs = NomsMoisLongs;
    GestionOptions::InitNomsZodiaque();
    GestionDate::InitNomsMois();
    JourJulienCalculSlot[2] = 0.0;
    JourJulienSlot[2] = 0.0;
    CalendrierSlot[2] = CalendrierSlot[0];
    OptInt[267] = 1;
    for (size_t p = 0; p < 7; ++p) LongitudePoint[2][p] = (40.0 * double(p) + 3.0) * kDeg;
    LongitudePoint[2][20] = 10.0 * kDeg;
    EXPECT_EQ(Ancien::TexteSeptPeriodesRetour().toStdString(),
              std::string("Période Maternus :|@@1Mars@@2 : 01.Jan.2000|@@1Soleil@@2 : 16.Fév.2000|"
                          "@@1Vénus@@2 : 09.Avr.2000|@@1Mercure@@2 : 02.Mai.2000|@@1Lune@@2 : 28.Jun.2000|"
                          "@@1Saturne@@2 : 07.Sep.2000|@@1Jupiter@@2 : 01.Déc.2000"));
    EXPECT_EQ(Ancien::TexteSeptPeriodesRetour().count(u'|'), 7);
    // Nothing without a chart in slot 2.
    LongitudePoint[2][20] = kSansValeur;
    EXPECT_EQ(Ancien::TexteSeptPeriodesRetour(), QString());
    JourJulienCalculSlot = calcul;
    JourJulienSlot = jours;
    CalendrierSlot = calendriers;
    NomsPoints = noms;
    NomsMoisCourts = moisCourts;
    NomsMoisLongs = moisLongs;
}

}  // namespace

}  // namespace essai_periodes
