#pragma once
// Format(value, pattern): numbers and dates written with the user-defined patterns that the
// program uses everywhere ("00", "#0.0", "000.0000", ".000000", "+00", "##0%", "yyyy/mm/dd",
// "hh.nnss" ...). The rules are those of the original runtime, so that texts written into files
// and tables look exactly the same.

#include <QChar>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace Vb {

// Decimal and thousands separators written in place of "." and "," of a number pattern.
// Start-up may set them from the user's locale; the program's files are written with ".".
inline QChar SeparateurDecimal = u'.';
inline QChar SeparateurMilliers = u',';

// A number written with a pattern.
//  - "0" a digit or a zero, "#" a digit or nothing, "." the decimal point (always written when
//    the pattern holds one: Format(7, "#.") is "7."), "," between digit places of the whole part
//    groups the thousands, "%" multiplies by 100 and is written, "\x" and "..." are literal,
//    any other character is written as it stands.
//  - The value is rounded at the last decimal place, halves away from zero, on its decimal
//    digits (15 significant digits), so 2.675 with "0.00" gives "2.68".
//  - Digits beyond the places of the whole part are all written; zeros at the left are written
//    from the first "0" of the whole part on; trailing zeros of the decimals are dropped at
//    "#" places.
//  - Up to three sections separated by ";": positive (and zero), negative (written without a
//    sign), zero. With one section a negative value gets "-" in front, also when it rounds
//    to zero ("-0.00").
//  - An empty pattern writes the value as Str without its leading blank.
QString Format(double valeur, const QString& motif);

// A single-precision value is read on its 7 significant digits (0.1f gives "0.1000000000").
QString Format(float valeur, const QString& motif);

// Integers are written through their double value.
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
QString Format(T valeur, const QString& motif)
{
    return Format(static_cast<double>(valeur), motif);
}

// The parts of a moment for the date patterns (year in full, month 1..12, day 1..31).
struct DateHeure {
    int annee = 1899;
    int mois = 12;
    int jour = 30;
    int heure = 0;
    int minute = 0;
    int seconde = 0;
};

// A moment written with a date pattern: "yyyy" the year with four digits, "yy" its last two,
// "mm" / "m" the month with two digits / as it stands (the minutes when they follow an hour
// field), "dd" / "d" the day, "hh" / "h" the hour, "nn" / "n" the minutes, "ss" / "s" the
// seconds; "\x" and "..." are literal, any other character (".", "/", ":", blanks) is written
// as it stands.
QString Format(const DateHeure& moment, const QString& motif);

}  // namespace Vb
