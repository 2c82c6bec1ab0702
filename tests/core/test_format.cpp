/*
 * Checks the text that Vb::Format makes from a number or a date and a pattern. The type of the
 * value matters: doubles, singles, integers and DateHeure values are each passed as such. The
 * separators written for "." and "," are globals of Vb shared by all calls, so the test that
 * changes them holds a guard object meanwhile.
 */
#include "core/VbFormat.h"

#include <gtest/gtest.h>

namespace essai_format {

namespace {

struct CasNombre {
    double valeur;
    const char* motif;
    const char* attendu;
};

// Restores the separators that a test changes.
class Separateurs {
public:
    // The constructor only takes copies and the destructor writes them back, so the separators
    // return however the test is left.
    Separateurs() : m_decimal(Vb::SeparateurDecimal), m_milliers(Vb::SeparateurMilliers) {}
    ~Separateurs()
    {
        Vb::SeparateurDecimal = m_decimal;
        Vb::SeparateurMilliers = m_milliers;
    }

private:
    QChar m_decimal, m_milliers;
};

}  // namespace

TEST(VbFormat, NumberPatternsOfTheProgram)
{
    // Rounding works on the decimal digits, not on the binary value: the double 2.675 lies just
    // under 2.675 and still gives 2.68. A comma after the last digit place divides by 1000, so
    // 1234567 with "0," is 1234.567 and gives 1235. The second section serves negative numbers and
    // drops the sign: -5 gives (5).
    const CasNombre cas[] = {
        // zeros fill, "#" writes only significant digits
        {5, "00", "05"}, {123, "00", "123"}, {0, "00", "00"}, {7, "000", "007"}, {2024, "0000", "2024"},
        {-44, "#0000", "-0044"}, {44, "#0000", "0044"}, {12345, "#0000", "12345"},
        {0, "#", ""}, {0, "#0", "0"}, {5, "#00", "05"}, {5, "0#", "05"},
        // decimals rounded halves away from zero on their decimal digits
        {2.675, "0.00", "2.68"}, {2.665, "0.00", "2.67"}, {0.125, "0.00", "0.13"}, {-2.5, "0", "-3"},
        {2.5, "0", "3"}, {3.5, "0", "4"}, {0.05, "#0.0", "0.1"}, {12.34, "#0.0", "12.3"},
        {9.96, "#0.0", "10.0"}, {99.999, "00.00", "100.00"}, {123.456789, "000.0000", "123.4568"},
        {7.5, "0.000", "7.500"}, {1.23456, "#0.00000", "1.23456"},
        // no whole-part digit places, "." always written
        {0.05, ".000000", ".050000"}, {0.0123456789, ".00000000", ".01234568"}, {0.5, "#.00", ".50"},
        {7, "#.", "7."}, {123.6, "#.", "124."}, {1.5, "#.##", "1.5"}, {1, "#.##", "1."}, {1.25, "#0.0#", "1.25"},
        {1.2, "#0.0#", "1.2"}, {12.5, ".0", "12.5"},
        // literals, sign and percent
        {5, "+00", "+05"}, {12.345, "#0.0°", "12.3°"}, {1.5, "#0.000°/j", "1.500°/j"}, {0.256, "##0%", "26%"},
        {-0.001, "0.00", "-0.00"}, {-5, "+00", "-+05"}, {3, "\\x0", "x3"}, {3, "\"n=\"0", "n=3"},
        // thousands and sections
        {1234567, "#,##0", "1,234,567"}, {999, "#,##0", "999"}, {1234567, "0,", "1235"},
        {-5, "0;(0)", "(5)"}, {0, "0;(0);\"zero\"", "zero"}, {5, "0;(0);\"zero\"", "5"},
        // empty pattern: the number as it stands
        {12.5, "", "12.5"}, {-3, "", "-3"},
    };
    // The patterns go through UTF-8 because some hold the degree sign, which takes two bytes.
    for (const CasNombre& c : cas)
        EXPECT_EQ(Vb::Format(c.valeur, QString::fromUtf8(c.motif)), QString::fromUtf8(c.attendu))
            << c.valeur << " with " << c.motif;
}

TEST(VbFormat, IntegersAndSinglesGoThroughTheirOwnDigits)
{
    EXPECT_EQ(Vb::Format(int16_t{7}, QStringLiteral("00")), QStringLiteral("07"));
    EXPECT_EQ(Vb::Format(int32_t{-12}, QStringLiteral("000")), QStringLiteral("-012"));
    // A single holds 0.1 as 0.100000001490116; it is read on seven digits.
    EXPECT_EQ(Vb::Format(0.1f, QStringLiteral("0.0000000000")), QStringLiteral("0.1000000000"));
    // The same value widened to double keeps the binary error of the single, visible at the tenth
    // decimal.
    EXPECT_EQ(Vb::Format(static_cast<double>(0.1f), QStringLiteral("0.0000000000")), QStringLiteral("0.1000000015"));
    // The single nearest to 2.675 is about 2.67499995; read on seven digits it is 2.675 again and
    // rounds up.
    EXPECT_EQ(Vb::Format(2.675f, QStringLiteral("0.00")), QStringLiteral("2.68"));
}

TEST(VbFormat, LocaleSeparators)
{
    Separateurs garde;
    Vb::SeparateurDecimal = u',';
    Vb::SeparateurMilliers = u' ';
    EXPECT_EQ(Vb::Format(0.05, QStringLiteral(".000000")), QStringLiteral(",050000"));
    // The pattern keeps "," and "." as its own signs whatever the locale; only the result uses the
    // changed separators.
    EXPECT_EQ(Vb::Format(1234.5, QStringLiteral("#,##0.0")), QStringLiteral("1 234,5"));
}

TEST(VbFormat, DatePatterns)
{
    const Vb::DateHeure m{2024, 3, 5, 7, 4, 9};
    struct Cas { const char* motif; const char* attendu; };
    // "mm" depends on its place: after an hour it means minutes, so "h:mm:ss" gives 04, while in
    // "yyyy/mm/dd" it is month 03. "nn" gives minutes in these patterns.
    for (const Cas c : {Cas{"yyyy/mm/dd", "2024/03/05"}, {"dd/mm/yyyy", "05/03/2024"}, {"d.m.yy", "5.3.24"},
                        {"hh.nnss", "07.0409"}, {"hh.nn", "07.04"}, {"hh", "07"}, {"h:mm:ss", "7:04:09"},
                        {"hh\\hnn", "07h04"}, {"\"le \"dd", "le 05"}})
        EXPECT_EQ(Vb::Format(m, QString::fromUtf8(c.motif)), QString::fromUtf8(c.attendu)) << c.motif;
    EXPECT_EQ(Vb::Format(Vb::DateHeure{44, 1, 1}, QStringLiteral("yyyy")), QStringLiteral("0044"));
}

}  // namespace essai_format
