// Typed and stored numbers at the edges: hex and octal words of Val, numbers too large for any
// field, and compact dates whose fields no date has. Each gives a defined value (checked here)
// and no undefined conversion (the sanitizer build runs these same cases).

#include "core/EntierSur.h"
#include "core/GestionDate.h"
#include "core/Vb.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace essai_valeurs_extremes {

namespace {

TEST(ValeursExtremes, HexAndOctalWordsOfVal)
{
    struct Cas {
        const char* texte;
        double attendu;
    };
    // 16-bit words read as Integer, 32-bit words as Long; beyond 32 bits the original overflowed.
    const Cas cas[] = {
        {"&H7FFF", 32767},           {"&H8000", -32768},       {"&HFFFF", -1},
        {"&H10000", 65536},          {"&H7FFFFFFF", 2147483647}, {"&H80000000", -2147483648.0},
        {"&HFFFFFFFF", -1},          {"&H100000000", 0},       {"&HFFFFFFFFFFFFFFFFFFFFFFFF", 0},
        {"&O177777", -1},            {"&O100000", -32768},     {"&O37777777777", -1},
        {"&O777777777777777777777777", 0}, {"&17", 15},        {"&H1G", 1},
        {"1e308", 1e308},            {"1e999", 0},             {"-1D400", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Vb::Val(QString::fromLatin1(c.texte)), c.attendu);
    }
}

TEST(ValeursExtremes, ConversionsOfValuesNoIntegerHolds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double x;
        int32_t tronque, plancher, arrondi;
    };
    const Cas cas[] = {
        {nan, -7, -7, -7},
        {inf, INT32_MAX, INT32_MAX, INT32_MAX},
        {-inf, INT32_MIN, INT32_MIN, INT32_MIN},
        {1e300, INT32_MAX, INT32_MAX, INT32_MAX},
        {-2147483648.5, INT32_MIN, INT32_MIN, INT32_MIN},
        {2147483647.4, INT32_MAX, INT32_MAX, INT32_MAX},
        {-2.5, -2, -3, -2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Vb::EntierTronque<int32_t>(c.x, -7), c.tronque);
        EXPECT_EQ(Vb::EntierPlancher<int32_t>(c.x, -7), c.plancher);
        EXPECT_EQ(Vb::EntierArrondi<int32_t>(c.x, -7), c.arrondi);
    }
    EXPECT_EQ(Vb::CLng(Vb::Val(QStringLiteral("1e300"))), INT32_MAX);
    EXPECT_EQ(Vb::CInt(Vb::Val(QStringLiteral("-1e300"))), INT16_MIN);
}

TEST(ValeursExtremes, CompactDatesWithImpossibleFields)
{
    struct Cas {
        const char* texte;
        double attendu;   // day number from J2000.0; 0 for no date
    };
    const Cas cas[] = {
        {"2000010112.00", 0.0},                        // J2000.0 itself (hand computation)
        {"19991231", -1.0},                            // eight digits: noon of 31 December 1999
        {"99999999999999999999990101.12", 0.0},        // a year of 22 digits
        {"9999999999999999999999999999999999999999999999990101.1200", 0.0},
        {"&HFFFFFFFFF0101.12", 0.0},                   // a year that overflows its hex word
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        int16_t calendrier = -5;
        const double jour = GestionDate::LireDateCompacte(QString::fromLatin1(c.texte), calendrier);
        EXPECT_TRUE(std::isfinite(jour));
        EXPECT_NEAR(jour, c.attendu, 1e-6);
    }
}

}  // namespace

}  // namespace essai_valeurs_extremes
