#pragma once
// Windows-1252, the character set of every file of the program's own formats.

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Bytes to text. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, as Windows does, so any file reads back unchanged.
QString Decoder(const QByteArray& octets);
QString Decoder(const char* octets, qsizetype taille);

// Text to bytes. A character with no Windows-1252 byte becomes "?".
QByteArray Encoder(const QString& texte);

// One character, -1 when it has no byte.
int OctetDe(char16_t c);
char16_t CaractereDe(unsigned char octet);

}  // namespace Cp1252
