// The angle fields of the printed ephemeris tables, the weekday cells and the spreading of a
// month's aspectarian over its grid.

#include "EnvironnementEphemerides.h"
#include "ephemeris/FormatsPage.h"

#include <gtest/gtest.h>

namespace essai_formats_page {

namespace {

TEST(FormatsPage, LongitudesWithinTheSignToATenthOfAMinute)
{
    // Signs count from 0, so 123.4567 falls in sign 4 (120° to 150°) at 3.4567°; the text fields
    // keep their leading zeros.
    struct Cas {
        double longitude;
        int signe;
        const char* degres;
        const char* minutes;
    };
    // The minutes are rounded, not cut: 15.5126° in the sign leaves 0.5126 * 60 = 30.756, written
    // 30.8. At 359.9996 the minutes, 59.976, would round to 60.0, so the carry runs through
    // degrees and sign back to 0.
    const Cas cas[] = {
        {359.99, 11, "29", "59.4"},
        {359.9996, 0, "00", "00.0"},   // rounded up into the next turn
        {0.0, 0, "00", "00.0"},
        {45.5126, 1, "15", "30.8"},
        {123.4567, 4, "03", "27.4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.longitude);
        const auto r = EpObjAff::FormaterLongitudeSigne(c.longitude);
        EXPECT_EQ(r.signe, c.signe);
        EXPECT_EQ(r.degres, QString::fromLatin1(c.degres));
        EXPECT_EQ(r.minutes, QString::fromLatin1(c.minutes));
    }
}

TEST(FormatsPage, DeclinationsAndGeneralAngles)
{
    // The degrees come back without the minus; 0.4372 * 60 = 26.232 gives the whole minute 26.
    const auto d = EpObjAff::FormaterDegresMinutes(-23.4372);
    EXPECT_EQ(d.degres, QStringLiteral("23"));
    EXPECT_EQ(d.minutes, QStringLiteral("26"));

    struct Cas {
        bool avecSigne;
        double angle, diviseur;
        int signe;
        const char *degres, *minutes, *troisieme;
    };
    // The divisor is the number of steps in a degree to which the angle is rounded: 45.5125 is 15°
    // 30' 45" in its sign at 3600, but 30.75' becomes 31' at 60, with "00" in the third field.
    // Without the sign, signe stays 0 and the degrees are not reduced to 30; 23.999999 carries up
    // to 24.
    const Cas cas[] = {
        {true, 45.5125, 3600, 1, "15", "30", "45"},
        {true, 45.5125, 60, 1, "15", "31", "00"},
        {false, 45.5125, 3600, 0, "45", "30", "45"},
        {false, 23.999999, 3600, 0, "24", "00", "00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.angle);
        const auto r = EpObjAff::FormaterAngle(c.avecSigne, c.angle, c.diviseur);
        EXPECT_EQ(r.signe, c.signe);
        EXPECT_EQ(r.degres, QString::fromLatin1(c.degres));
        EXPECT_EQ(r.minutes, QString::fromLatin1(c.minutes));
        EXPECT_EQ(r.troisieme, QString::fromLatin1(c.troisieme));
    }
}

TEST(FormatsPage, WeekdayCellsByLanguage)
{
    struct Cas {
        int langue, w;
        const char* texte;
    };
    // Day 0 is Saturday and 1 Sunday; 7 must give Saturday again.
    const Cas cas[] = {{2, 2, "M"}, {2, 0, "Sa"}, {2, 5, "Th"}, {1, 2, "Lu"}, {1, 1, "Di"}, {3, 5, "Gi"},
                       {4, 0, "Sá"}, {5, 6, "Fr"}, {2, 7, "Sa"}};
    // The accented "Sá" takes two bytes, hence fromUtf8 here.
    for (const Cas& c : cas)
        EXPECT_EQ(EpObjAff::AbreviationJourSemaine(c.langue, c.w), QString::fromUtf8(c.texte)) << c.langue << c.w;
}

// 30 events over 10 days on the 287 cells of the monthly page: two blank cells at each of the 9
// changes of day, the last event in cell 48. 300 events do not fit: the warning names 300 and 287.
TEST(FormatsPage, AspectarianSpreadsBlankCellsOverTheChangesOfDay)
{
    env_ephemerides::Preparer();
    std::vector<double> dates;
    for (int jour = 0; jour < 10; ++jour)
        for (int k = 0; k < 3; ++k) dates.push_back(8766 + jour + 0.1 * k);
    const auto r = EpObjAff::RepartirLignesAspects(dates, 287, QStringLiteral("Janvier 2024"));
    EXPECT_TRUE(r.tient);
    // 30 events + 9 * 2 blanks = 48, although 287 cells would leave room for wider gaps.
    EXPECT_EQ(r.derniereCellule, 48);
    // Cells and events both count from 1, and 0 marks a blank cell.
    EXPECT_EQ(r.grille[1], 1);
    EXPECT_EQ(r.grille[3], 3);
    EXPECT_EQ(r.grille[4], 0);
    EXPECT_EQ(r.grille[5], 0);
    EXPECT_EQ(r.grille[6], 4);
    EXPECT_EQ(r.grille[48], 30);
    EXPECT_TRUE(r.message.isEmpty());

    std::vector<double> trop;
    // The integer division puts ten events on each of 30 days.
    for (int k = 0; k < 300; ++k) trop.push_back(8766 + k / 10);
    const auto t = EpObjAff::RepartirLignesAspects(trop, 287, QStringLiteral("Janvier 2024"));
    EXPECT_FALSE(t.tient);
    EXPECT_EQ(
        t.message,
        QStringLiteral("Janvier 2024\nTrop d'aspects sélectionnés\nPour cette page : 300 aspects, maximum = 287"));
}

}  // namespace

}  // namespace essai_formats_page
