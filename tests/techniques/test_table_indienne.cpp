// The Indian chart table's rules: the lords of time of a birth, the natural and temporary
// friendship of the planets and the benefic marks.

#include "common/LangueChargee.h"
#include "techniques/Significateurs.h"
#include "techniques/TableIndienne.h"

#include <gtest/gtest.h>

namespace essai_table_indienne {

namespace {

constexpr int16_t kSoleil = 0, kLune = 1, kMars = 2, kMercure = 3, kJupiter = 4, kVenus = 5, kSaturne = 6,
                  kRahu = 7;

}  // namespace

// The day lord is the weekday of the local date (15 March 1965 was a Monday), the hour lord steps
// back two weekdays an hour, which is the Chaldean order of the planetary hours (Monday: Moon,
// Saturn, Jupiter ...; the 20th hour of a Sunday, Jupiter's); in the last six hours before sunrise
// the day is still the day before's. Under the first-days rule the year lord of 2000 is Saturn (1
// January 2000 was a Saturday) and the month lord of March 2000 Mercury (1 March, a Wednesday).
TEST(TableIndienne, LordsOfTimeFromTheWeekdayAndTheHoursSinceSunrise)
{
    const std::array<int16_t, 4> lundi = HI::SeigneursDuTemps(0, 1965, 3, 15, 0.0, false);
    EXPECT_EQ(lundi[2], kLune);
    EXPECT_EQ(lundi[3], kLune);
    for (int16_t h = 0; h < 24; ++h) {
        // The Chaldean order from the Moon: Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury.
        static constexpr int16_t kChaldeen[7] = {kLune, kSaturne, kJupiter, kMars, kSoleil, kVenus, kMercure};
        const std::array<int16_t, 4> s = HI::SeigneursDuTemps(0, 1965, 3, 15, h + 0.5, false);
        if (h < 18) {
            EXPECT_EQ(s[2], kLune) << h;
            EXPECT_EQ(s[3], kChaldeen[h % 7]) << h;
        } else {
            // Before the next sunrise on the same date: Sunday's day, from the Sun.
            EXPECT_EQ(s[2], kSoleil) << h;
        }
    }
    // The date of Tuesday 16 March, 4.5 hours before its sunrise: still Monday; its hour, the 20th
    // counted from a sunrise (19 mod 7 = 5 steps from the Moon), is Venus's.
    const std::array<int16_t, 4> nuit = HI::SeigneursDuTemps(0, 1965, 3, 16, 19.5, false);
    EXPECT_EQ(nuit[2], kLune);
    EXPECT_EQ(nuit[3], kVenus);
    const std::array<int16_t, 4> premiers = HI::SeigneursDuTemps(0, 2000, 3, 10, 3.0, true);
    EXPECT_EQ(premiers[0], kSaturne);
    EXPECT_EQ(premiers[1], kMercure);
    EXPECT_EQ(premiers[2], kVenus);   // 10 March 2000, a Friday
    for (int16_t s : HI::SeigneursDuTemps(0, 1965, 3, 15, 3.0, false)) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 6);
    }
}

// Natural friendship (Brihat Parashara Hora Shastra, the planets' relations): the Sun's friends are
// the Moon, Mars and Jupiter, Mercury is neutral, Venus and Saturn are enemies; Saturn's friends
// Mercury and Venus, Jupiter neutral, the Sun, the Moon and Mars enemies; the Moon has no enemy
// among the planets. Temporary friendship: a planet in the 2nd, 3rd, 4th, 10th, 11th or 12th sign
// from another is its friend, in the same sign or the 5th to 9th its enemy. The compound relation is
// their sum, read as a letter.
TEST(TableIndienne, NaturalTemporaryAndCompoundFriendship)
{
    struct Cas {
        int16_t i, j, relation;
    } naturelles[] = {
        {kSoleil, kLune, 1},     {kSoleil, kMars, 1},     {kSoleil, kJupiter, 1}, {kSoleil, kMercure, 0},
        {kSoleil, kVenus, -1},   {kSoleil, kSaturne, -1}, {kSaturne, kMercure, 1}, {kSaturne, kVenus, 1},
        {kSaturne, kJupiter, 0}, {kSaturne, kSoleil, -1}, {kSaturne, kLune, -1},  {kSaturne, kMars, -1},
        {kLune, kSoleil, 1},     {kLune, kMercure, 1},    {kLune, kMars, 0},      {kLune, kSaturne, 0},
        {kJupiter, kMercure, -1}, {kJupiter, kVenus, -1}, {kMercure, kLune, -1},  {kMars, kMercure, -1},
        {kVenus, kSoleil, -1},   {kVenus, kLune, -1},     {kSoleil, kRahu, -1},
    };
    for (const Cas& c : naturelles) EXPECT_EQ(HI::RelationNaturelle(c.i, c.j), c.relation) << c.i << ' ' << c.j;
    for (int r = 0; r < 12; ++r) {
        const bool ami = r == 1 || r == 2 || r == 3 || r == 9 || r == 10 || r == 11;
        // Counted forward from the examined planet's sign, across Pisces too.
        EXPECT_EQ(HI::RelationTemporaire(10, int16_t((10 + r) % 12)), ami ? 1 : -1) << r;
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    QString lettres;
    for (int16_t r = -2; r <= 2; ++r) lettres += HI::LettreRelation(r);
    EXPECT_EQ(lettres, QStringLiteral("EenaA"));
}

// Jupiter and Venus benefic, the Sun, Mars and Saturn malefic, Mercury undecided; the Moon benefic
// from 97.5 to 207.2 degrees from the Sun.
TEST(TableIndienne, BeneficMarks)
{
    EXPECT_EQ(HI::MarqueBienfaisant(kJupiter, 0), u'+');
    EXPECT_EQ(HI::MarqueBienfaisant(kVenus, 0), u'+');
    for (int16_t p : {kSoleil, kMars, kSaturne}) EXPECT_EQ(HI::MarqueBienfaisant(p, 0), u'-') << p;
    EXPECT_EQ(HI::MarqueBienfaisant(kMercure, 0), u'.');
    struct Cas {
        double elongation;
        char16_t marque;
    } cas[] = {{90, u'-'}, {97.6, u'+'}, {180, u'+'}, {207.1, u'+'}, {207.3, u'-'}, {-180, u'+'}, {460, u'+'}};
    for (const Cas& c : cas) EXPECT_EQ(HI::MarqueBienfaisant(kLune, c.elongation), QChar(c.marque)) << c.elongation;
}

// The significators' lords: the nakshatras from 0 Aries are ruled by Ketu, Venus, the Sun, the
// Moon, Mars, Rahu, Jupiter, Saturn and Mercury, then again (Brihat Parashara Hora Shastra, the
// Vimshottari lords); the signs by Mars, Venus, Mercury, the Moon, the Sun, Mercury, Venus, Mars,
// Jupiter, Saturn, Saturn and Jupiter, any sign number reduced first.
TEST(TableIndienne, NakshatraLordsAndSignRulersOfTheSignificators)
{
    const int16_t seigneurs[9] = {8, 3, 0, 1, 4, 7, 5, 6, 2};
    for (int n = 0; n < 27; ++n) {
        EXPECT_EQ(HI::SeigneurNakshatraSignificateur(n * 360.0 / 27 + 0.01), seigneurs[n % 9]) << n;
        EXPECT_EQ(HI::SeigneurNakshatraSignificateur((n + 1) * 360.0 / 27 - 0.01), seigneurs[n % 9]) << n;
    }
    EXPECT_EQ(HI::SeigneurNakshatraSignificateur(359.99), 2);   // Revati: Mercury, chart point 2
    const int16_t maitres[12] = {4, 3, 2, 1, 0, 2, 3, 4, 5, 6, 6, 5};
    for (int16_t s = 0; s < 12; ++s) {
        EXPECT_EQ(HI::MaitreSigneIndien(s), maitres[s]) << s;
        EXPECT_EQ(HI::MaitreSigneIndien(int16_t(s + 12)), maitres[s]) << s;
        EXPECT_EQ(HI::MaitreSigneIndien(int16_t(s - 12)), maitres[s]) << s;
    }
}

}  // namespace essai_table_indienne
