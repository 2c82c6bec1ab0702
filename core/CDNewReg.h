#pragma once
// Decoding of data lines that are kept hidden one by one, so that the rest of a data file stays
// readable: "ZZ" + hexadecimal ciphertext (Blowfish.h), or "\u00DB" + a text made with the
// program's substitution scrambler (tables in CleChiffre.h). Also two small hexadecimal helpers.

#include <QString>
#include <cstdint>

namespace CDNewReg {

// The plain text of any line of such a file (a line with neither prefix comes back unchanged).
QString DechiffrerLigneAtlas(const QString& ligne);

// brouiller false: the plain text of a scrambled text (prefix already removed);
// brouiller true: the scrambled form of a plain text (with a random rotation of the tables).
QString BrouillerTexte(bool brouiller, const QString& texte);

// "0" to "9", "A" to "F" for 0 to 15; the empty text for any other value.
QString ChiffreHex(int16_t valeur);
// The two upper-case digits of 0 to 255 ("0D" for 13); the empty text outside that range.
QString OctetEnHex(int32_t valeur);

}  // namespace CDNewReg
