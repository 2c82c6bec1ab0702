/*
 * Converts between Windows-1252 bytes and UTF-16 text one unit at a time, so both sides have the
 * same length. Only bytes 0x80 to 0x9F need the table; elsewhere byte and code point are equal.
 */
#include "core/Cp1252.h"

namespace Cp1252 {
namespace {

// Code points of bytes 0x80 to 0x9F.
constexpr char16_t kHaut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t CaractereDe(unsigned char octet)
{
    if (octet >= 0x80 && octet < 0xA0) return kHaut[octet - 0x80];
    return octet;
}

int OctetDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // U+20AC is found at index 0 and gives 0x80; U+0085 is not in the table and ends at -1.
    for (int i = 0; i < 32; ++i)
        if (kHaut[i] == c) return 0x80 + i;
    return -1;
}

QString Decoder(const char* octets, qsizetype taille)
{
    QString s;
    s.resize(taille);
    QChar* d = s.data();
    for (qsizetype i = 0; i < taille; ++i)
        d[i] = QChar(CaractereDe(static_cast<unsigned char>(octets[i])));
    return s;
}

QString Decoder(const QByteArray& octets) { return Decoder(octets.constData(), octets.size()); }

QByteArray Encoder(const QString& texte)
{
    QByteArray b;
    b.reserve(texte.size());
    for (QChar c : texte) {
        const int o = OctetDe(c.unicode());
        // A character outside the basic plane is two UTF-16 units, so it becomes two question
        // marks.
        b.append(o < 0 ? '?' : static_cast<char>(o));
    }
    return b;
}

}  // namespace Cp1252
