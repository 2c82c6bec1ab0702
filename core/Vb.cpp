#include "core/Vb.h"

#include "core/EntierSur.h"

#include <cstdint>
#include <limits>

namespace Vb {

double ArrondiBanquier(double x)
{
    const double r = std::round(x);   // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return r;
}

int16_t CInt(double x)
{
    return EntierArrondi<int16_t>(x);
}

int32_t CLng(double x)
{
    return EntierArrondi<int32_t>(x);
}

double Round(double x, int decimales)
{
    if (decimales <= 0) return ArrondiBanquier(x);
    const double f = std::pow(10.0, decimales);
    // Scale through a decimal text so that 2.675 is seen as the decimal the user typed.
    const double mis = std::stod(QString::number(x * f, 'g', 15).toStdString());
    return ArrondiBanquier(mis) / f;
}

int32_t ModEntier(double a, double b)
{
    const int32_t ia = CLng(a), ib = CLng(b);
    if (ib == 0) return 0;
    return ia % ib;
}

double Val(const QString& texte)
{
    // The common case, a whole number of up to 15 digits and nothing else (the fields of a chart
    // line): its value at once, exact in a double as the reading below gives it, without copies.
    if (!texte.isEmpty() && texte.size() <= 15) {
        int64_t v = 0;
        bool chiffres = true;
        for (const QChar c : texte) {
            const char16_t u = c.unicode();
            if (u < u'0' || u > u'9') {
                chiffres = false;
                break;
            }
            v = v * 10 + (u - u'0');
        }
        if (chiffres) return static_cast<double>(v);
    }
    // Blanks are skipped everywhere in VB's Val.
    QString s;
    s.reserve(texte.size());
    for (QChar c : texte)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        int base = 0;
        int i = 2;
        if (k == u'H') base = 16;
        else if (k == u'O') base = 8;
        else if (s[1].isDigit()) { base = 8; i = 1; }
        if (base == 0) return 0.0;
        // Hex and octal numbers are 16-bit (up to &HFFFF, &O177777) or 32-bit words, read as signed
        // Integer or Long values: &HFFFF is -1 and &HFFFFFFFF too. A number beyond 32 bits
        // overflows (an error in the original); it reads as 0, the value of no number.
        int64_t v = 0;
        for (; i < s.size(); ++i) {
            const int d = s[i].isDigit() && s[i].unicode() < 128 ? s[i].unicode() - '0'
                        : (s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F') ? s[i].toUpper().unicode() - 'A' + 10 : 99;
            if (d >= base) break;
            v = v * base + d;
            if (v > 0xFFFFFFFFLL) return 0.0;
        }
        if (v >= 0x8000 && v <= 0xFFFF) v -= 0x10000;
        else if (v >= 0x80000000LL) v -= 0x100000000LL;
        return static_cast<double>(v);
    }

    int i = 0;
    std::string num;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) num += static_cast<char>(s[i++].unicode());
    bool chiffres = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        num += static_cast<char>(s[i++].unicode());
        chiffres = true;
    }
    if (i < s.size() && s[i] == u'.') {
        num += '.';
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            num += static_cast<char>(s[i++].unicode());
            chiffres = true;
        }
    }
    if (!chiffres) return 0.0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::string exp = "e";
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += static_cast<char>(s[j++].unicode());
        bool expChiffres = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp += static_cast<char>(s[j++].unicode());
            expChiffres = true;
        }
        if (expChiffres) num += exp;
    }
    try {
        return std::stod(num);
    } catch (...) {
        return 0.0;
    }
}

QString CStr(double x)
{
    if (x == 0.0) return QStringLiteral("0");
    QString s = QString::number(x, 'g', 15);
    if (s.contains(u'e')) {
        // VB writes 1E+20 and 1E-05 with an upper-case E and at least two exponent digits.
        const int e = s.indexOf(u'e');
        QString mant = s.left(e);
        QString ex = s.mid(e + 1);
        QChar signe = u'+';
        if (ex.startsWith(u'-') || ex.startsWith(u'+')) { signe = ex[0]; ex = ex.mid(1); }
        while (ex.size() > 2 && ex.startsWith(u'0')) ex = ex.mid(1);
        if (ex.size() < 2) ex.prepend(u'0');
        return mant + u'E' + signe + ex;
    }
    return s;
}

QString Str(double x)
{
    const QString s = CStr(x);
    return x >= 0 ? QStringLiteral(" ") + s : s;
}

QString Hex(int64_t n)
{
    if (n < 0 && n >= -0x8000) n += 0x10000;
    else if (n < 0) n += 0x100000000LL;
    return QString::number(n, 16).toUpper();
}

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }

QString Mid(const QString& s, int debut, int n)
{
    if (debut < 1 || debut > s.size()) return QString();
    return n < 0 ? s.mid(debut - 1) : s.mid(debut - 1, n);
}

int InStr(const QString& s, const QString& cherche, int debut)
{
    if (debut < 1) debut = 1;
    if (debut > s.size() + 1) return 0;
    if (cherche.isEmpty()) return debut;
    const auto pos = s.indexOf(cherche, debut - 1);
    return pos < 0 ? 0 : static_cast<int>(pos) + 1;
}

int InStrRev(const QString& s, const QString& cherche)
{
    const auto pos = s.lastIndexOf(cherche);
    return pos < 0 ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace Vb
