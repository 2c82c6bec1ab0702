// The table of the planets on the angles by group of charts (Chien12.Txt): which groups a chart's
// three code fields put it in, the counts by point and group, the totals, and whether a point
// stands within the orb of an angle of a computed slot.
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "statistics/AnglesGroupes.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>

namespace {

// The grouping of the code fields, on their own: the table and its text.
TEST(TableAnglesGroupes, ChartsCountInEachGroupTheirFieldsName)
{
    struct Cas {
        std::array<QString, 3> champs;
        bool compte;
        std::array<int, 6> groupes;   // 1 where the chart counts
    };
    const Cas cas[] = {
        {{QStringLiteral("EA"), QString(), QString()}, true, {1, 0, 0, 0, 0, 0}},
        {{QStringLiteral("ea"), QStringLiteral("NS"), QString()}, true, {1, 0, 0, 0, 0, 1}},
        {{QStringLiteral("EA"), QStringLiteral("EA"), QStringLiteral("ea")}, true, {1, 0, 0, 0, 0, 0}},
        {{QString(), QString(), QStringLiteral(" nN")}, true, {0, 0, 0, 0, 1, 0}},
        {{QStringLiteral("ERZ"), QString(), QString()}, true, {0, 0, 1, 0, 0, 0}},
        {{QStringLiteral("E"), QStringLiteral("A"), QString()}, false, {}},
        {{QStringLiteral("XX"), QString(), QStringLiteral("E A")}, false, {}},
        {{QString(), QString(), QString()}, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(qPrintable(c.champs[0] + u'|' + c.champs[1] + u'|' + c.champs[2]));
        GENSTT::TableAnglesGroupes t;
        std::array<bool, 10> surAngle{};
        surAngle[0] = true;   // the Sun on an angle, the others away
        EXPECT_EQ(t.Ajouter(c.champs, surAngle), c.compte);
        int groupes = 0;
        for (int g = 0; g < 6; ++g) {
            groupes += c.groupes[size_t(g)];
            EXPECT_EQ(t.Valeur(0, 2 * g), c.groupes[size_t(g)]) << g;
            EXPECT_EQ(t.Valeur(0, 2 * g + 1), 0) << g;
            EXPECT_EQ(t.Valeur(5, 2 * g), 0) << g;
            EXPECT_EQ(t.Valeur(5, 2 * g + 1), c.groupes[size_t(g)]) << g;
            EXPECT_EQ(t.Valeur(10, 2 * g + 1), 9 * c.groupes[size_t(g)]) << g;
        }
        EXPECT_EQ(t.Valeur(0, 12), groupes);
        EXPECT_EQ(t.Valeur(10, 12), 10 * groupes);
    }
}

// The orb is strict and measured across 0 Aries; an angle or a point without a position is no
// angle. Slot 3 holds the case; the MC at 355, the Ascendant at 85, the IC at 175, the Descendant
// at 265 degrees.
TEST(TableAnglesGroupes, APointIsOnAnAngleInsideTheOrbOfAnyOfTheFour)
{
    const int16_t slot = 3;
    const auto degres = [](double d) { return d * FC::Degre; };
    LongitudePoint[slot][19] = degres(355);
    LongitudePoint[slot][20] = degres(85);
    LongitudePoint[slot][21] = degres(175);
    LongitudePoint[slot][22] = degres(265);
    struct Cas {
        double longitude;
        bool surAngle;
    };
    const Cas cas[] = {
        {2.9, true},     // 7.9 past the MC, across 0 Aries
        {3.0, false},    // exactly the orb: outside
        {347.5, true},   // 7.5 before the MC
        {77.0, false},   // 8 before the Ascendant
        {92.5, true},    // 7.5 past the Ascendant
        {180.0, true},   // 5 past the IC
        {220.0, false},  // between the IC and the Descendant
        {272.99, true},  // 7.99 past the Descendant
    };
    for (const Cas& c : cas) {
        LongitudePoint[slot][4] = degres(c.longitude);
        EXPECT_EQ(GENSTT::PointSurAngle(slot, 4, 8.0), c.surAngle) << c.longitude;
    }
    LongitudePoint[slot][4] = kSansValeur;
    EXPECT_FALSE(GENSTT::PointSurAngle(slot, 4, 8.0));
    LongitudePoint[slot][4] = degres(355);
    for (int16_t a = 19; a <= 22; ++a) LongitudePoint[slot][a] = kSansValeur;
    EXPECT_FALSE(GENSTT::PointSurAngle(slot, 4, 8.0));
}

}  // namespace
