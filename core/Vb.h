#pragma once
// Numeric and text semantics of the original program that results depend on.
// Every subsystem uses these instead of the C++ defaults, so that rounding,
// truncation and number parsing give the same answers as the stored files expect.

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Vb {

// The angle constants used everywhere (the program's own values, not M_PI).
inline constexpr double Pi = 3.141592653589795;
inline constexpr double DemiPi = 1.5707963267948974;
inline constexpr double Degre = 0.017453292519943306;   // one degree in radians

// Whether a value is one of a short list written in place: Parmi(code, {3, 7, 12}).
template <class T, class U>
constexpr bool Parmi(T x, std::initializer_list<U> liste)
{
    return std::find(liste.begin(), liste.end(), x) != liste.end();
}

// Int(x): the greatest whole number not above x, for negative x too.
inline double Int(double x) { return std::floor(x); }
// Fix(x): the whole part, towards zero.
inline double Fix(double x) { return std::trunc(x); }

// Rounds to the nearest whole number, a half going to the even neighbour.
double ArrondiBanquier(double x);

// CInt / CLng: banker's rounding into a 16-bit / 32-bit integer. Values outside the range
// saturate (the original raised an overflow error; callers never rely on that); NaN gives 0.
int16_t CInt(double x);
int32_t CLng(double x);

// Round(x, decimales): banker's rounding at a number of decimals.
double Round(double x, int decimales = 0);

// Floored modulo: the result takes the sign of the period (Mod of the formulas, not VB's Mod).
inline double ModuloPositif(double x, double periode) { return x - periode * std::floor(x / periode); }

// VB's integer Mod: both operands rounded to integers, the result takes the sign of the dividend.
int32_t ModEntier(double a, double b);

// Val(text): the number read from the start of a text. Blanks (spaces, tabs, line feeds) are
// skipped anywhere in the number, "." is the decimal point, "&H"/"&O" prefixes give hex/octal,
// reading stops at the first character that cannot continue the number; no number gives 0.
double Val(const QString& texte);

// CStr / Str of a number as VB writes it: up to 15 significant digits, "." as the decimal
// point, no trailing zeros. Str adds a leading blank for non-negative values.
QString CStr(double x);
QString Str(double x);

// Hex(n) in upper case without prefix.
QString Hex(int64_t n);

// Text helpers with VB semantics (positions count from 1).
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int debut, int n = -1);
int InStr(const QString& s, const QString& cherche, int debut = 1);   // 0 when absent
int InStrRev(const QString& s, const QString& cherche);

}  // namespace Vb
