#pragma once
// Byte-string side of the cipher: padding (n bytes of value n), block-by-block processing of
// padded strings, and the hexadecimal text form (two upper-case digits per byte).

#include <QByteArray>
#include <QString>

namespace BlowfishByteFns {

// Pads, then enciphers block by block with the program's key.
QByteArray ChiffrerOctets(const QByteArray& octets);
// Deciphers block by block (bytes after the last whole block are dropped), then unpads.
QByteArray DechiffrerOctets(const QByteArray& octets);

// p = 8 - (count mod 8) bytes of value p are appended (1 to 8; an empty string gets 8).
QByteArray Completer(const QByteArray& octets);
// Removes as many bytes as the last byte says, when that value is 1 to 8; the other padding
// bytes are not examined. An empty string stays empty.
QByteArray OterCompletion(const QByteArray& octets);

// Hexadecimal text to bytes: an odd length gets a "0" in front; each pair, from the left, is
// one byte, digits of either case. A pair that is not two hexadecimal digits gives the value
// of its leading hexadecimal digits ("4G" gives 4, "G4" gives 0).
QByteArray HexEnOctets(const QString& hex);
// Two upper-case digits per byte; no bytes give the empty text.
QString OctetsEnHex(const QByteArray& octets);
QString HexOctet(uint8_t octet);

}  // namespace BlowfishByteFns
