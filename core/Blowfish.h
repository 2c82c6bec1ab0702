#pragma once
// The block cipher of the program's enciphered data: 64-bit blocks, 16 rounds, key of 1 to 56
// bytes, with the standard key schedule and the published initial tables. Texts are enciphered
// in electronic-codebook mode over their Windows-1252 bytes (see BlowfishByteFns.h).
//
// There is one key for the whole program: the main window's load sets it once with InitCle
// (the key text of CleChiffre.h) before anything enciphered is read, and it never changes.

#include <QByteArray>
#include <QString>
#include <cstdint>

// Set by the start-up's self-test (or start codes 969 and 970): ChiffrerTexteBinaire then works
// on the UTF-16 bytes of the upper-cased text and writes hexadecimal. Never changed afterwards.
inline bool ModeUnicodeChiffre = false;

namespace Blowfish {

// Text entry points --------------------------------------------------------------------------

// Sets the key from a key text (Windows-1252 bytes). A text of more than 56 bytes is refused and
// the key in force stays; an empty text is refused and leaves the initial tables with no key mixed in.
bool InitCle(const QString& cle);

// chiffrer true: the hexadecimal ciphertext of the text (16 digits per block, padding included).
// chiffrer false: the text that a hexadecimal ciphertext stands for; the empty text gives the
// empty text, a wrong key or damaged ciphertext gives meaningless text, never an error.
QString ChiffrerTexteHex(bool chiffrer, const QString& texte);

// The same with the ciphertext as one character per byte (Windows-1252), or, when
// ModeUnicodeChiffre is set, over the UTF-16 bytes (low byte first) of the upper-cased text with a
// hexadecimal ciphertext. A text that is empty or made of blanks only comes back unchanged.
QString ChiffrerTexteBinaire(bool chiffrer, const QString& texte);

// Inner operations ---------------------------------------------------------------------------

void InitTables();                                     // the published initial values
void PreparerCle(const uint8_t* cle, int nombre);      // the standard key schedule
uint32_t FonctionF(uint32_t x);
void ChiffrerBloc(uint32_t& gauche, uint32_t& droite);
void DechiffrerBloc(uint32_t& gauche, uint32_t& droite);
void ChiffrerBlocOctets(uint8_t* bloc);                // 8 bytes, in place, big-endian words
void DechiffrerBlocOctets(uint8_t* bloc);
// Every whole block by itself, no chaining; bytes after the last whole block are dropped.
QByteArray TraiterOctetsEcb(const QByteArray& octets, bool chiffrer);

namespace detail {
extern const uint32_t kPInitial[18];
extern const uint32_t kSInitial[4][256];
}  // namespace detail

}  // namespace Blowfish
