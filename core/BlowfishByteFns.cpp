/*
 * Wraps the block cipher for strings of any length: enciphering pads and then processes whole
 * blocks, deciphering processes blocks and then unpads. The hexadecimal functions are independent
 * of the key and carry the binary result as text.
 */
#include "core/BlowfishByteFns.h"

#include "core/Blowfish.h"

namespace BlowfishByteFns {
namespace {

int ValeurChiffre(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

}  // namespace

QByteArray Completer(const QByteArray& octets)
{
    // A full block is added even when the length is already a multiple of 8, so padding is there
    // to remove: 5 bytes get three 03, 8 bytes get eight 08.
    const int p = 8 - int(octets.size() % 8);
    return octets + QByteArray(p, char(p));
}

QByteArray OterCompletion(const QByteArray& octets)
{
    if (octets.isEmpty()) return octets;
    int v = uint8_t(octets.back());
    // A last byte above 8 cannot be padding, so nothing is removed; this happens with a wrong key
    // or damaged data.
    if (v > 8) v = 0;
    const qsizetype reste = octets.size() - v;
    return reste <= 0 ? QByteArray() : octets.left(reste);
}

QByteArray ChiffrerOctets(const QByteArray& octets) { return Blowfish::TraiterOctetsEcb(Completer(octets), true); }

QByteArray DechiffrerOctets(const QByteArray& octets) {
    return OterCompletion(Blowfish::TraiterOctetsEcb(octets, false));
}

QString HexOctet(uint8_t octet)
{
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    const QChar paire[2] = {QChar(kChiffres[octet >> 4]), QChar(kChiffres[octet & 15])};
    return QString(paire, 2);
}

QString OctetsEnHex(const QByteArray& octets)
{
    QString hex;
    hex.reserve(octets.size() * 2);
    for (char c : octets) hex += HexOctet(uint8_t(c));
    return hex;
}

QByteArray HexEnOctets(const QString& hex)
{
    // "ABC" is read as "0ABC" and gives the bytes 0A and BC.
    const QString t = hex.size() % 2 ? QStringLiteral("0") + hex : hex;
    QByteArray octets;
    octets.reserve(t.size() / 2);
    for (qsizetype i = 0; i < t.size(); i += 2) {
        // Read as the number its leading hexadecimal digits make.
        int valeur = 0;
        for (qsizetype k = i; k < i + 2; ++k) {
            const int d = ValeurChiffre(t[k]);
            if (d < 0) break;
            valeur = valeur * 16 + d;
        }
        octets.append(char(valeur));
    }
    return octets;
}

}  // namespace BlowfishByteFns
