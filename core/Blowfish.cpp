/*
 * Implements the cipher in layers: the round function, the 64-bit block on two words, the block on
 * 8 bytes, the byte string, and at the top the two text forms. The layers share one state of round
 * keys and substitution tables, which setting a key rewrites, so text must be deciphered under the
 * key that enciphered it. Padding and hexadecimal conversion are left to BlowfishByteFns, which
 * calls back into TraiterOctetsEcb for the blocks.
 */
#include "core/Blowfish.h"

#include "core/BlowfishByteFns.h"
#include "core/BlowfishUnsignedWord.h"
#include "core/Cp1252.h"

#include <cstring>

namespace Blowfish {
namespace {

// The cipher state, one for the program.
struct Etat {
    // Round keys: one for each of the 16 rounds, and two applied after the last round.
    uint32_t p[18];
    uint32_t s[4][256];
    Etat() { Initialiser(); }
    void Initialiser()
    {
        std::memcpy(p, detail::kPInitial, sizeof p);
        std::memcpy(s, detail::kSInitial, sizeof s);
    }
};

// Built on first use with the initial tables, so the cipher works without a key until one is set.
Etat& EtatChiffre()
{
    static Etat etat;
    return etat;
}

constexpr int kCleMax = 56;

bool QueDesBlancs(const QString& t)
{
    for (QChar c : t)
        if (c != u' ') return false;
    return true;
}

}  // namespace

void InitTables() { EtatChiffre().Initialiser(); }

// Each byte of x, from the top one down, picks an entry in its own table. The entries are combined
// by add, xor, add in that order, which decides the result.
uint32_t FonctionF(uint32_t x)
{
    const Etat& e = EtatChiffre();
    const uint8_t a = uint8_t(x >> 24), b = uint8_t(x >> 16), c = uint8_t(x >> 8), d = uint8_t(x);
    return UnsignedWord::AjouterModulo32(UnsignedWord::AjouterModulo32(e.s[0][a], e.s[1][b]) ^ e.s[2][c], e.s[3][d]);
}

void ChiffrerBloc(uint32_t& gauche, uint32_t& droite)
{
    const Etat& e = EtatChiffre();
    uint32_t l = gauche, r = droite;
    for (int i = 0; i < 16; ++i) {
        l ^= e.p[i];
        r ^= FonctionF(l);
        std::swap(l, r);
    }
    // Undoes the swap made by the last round, before the two remaining round keys are applied.
    std::swap(l, r);
    r ^= e.p[16];
    l ^= e.p[17];
    gauche = l;
    droite = r;
}

// Same steps as ChiffrerBloc with the round keys taken from 17 down to 0; FonctionF itself needs
// no inverse.
void DechiffrerBloc(uint32_t& gauche, uint32_t& droite)
{
    const Etat& e = EtatChiffre();
    uint32_t l = gauche, r = droite;
    for (int i = 17; i > 1; --i) {
        l ^= e.p[i];
        r ^= FonctionF(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= e.p[1];
    l ^= e.p[0];
    gauche = l;
    droite = r;
}

void PreparerCle(const uint8_t* cle, int nombre)
{
    Etat& e = EtatChiffre();
    // Starts again from the initial tables; otherwise the new key would be mixed into the tables
    // left by the previous one.
    e.Initialiser();
    if (nombre <= 0) return;
    int j = 0;
    for (int i = 0; i < 18; ++i) {
        uint32_t w = 0;
        for (int k = 0; k < 4; ++k) {
            // The key bytes are repeated to fill the 18 words: a key of 01 02 03 gives 01020301,
            // then 02030102, and so on.
            w = UnsignedWord::DecalerGauche8(w) | cle[j];
            if (++j >= nombre) j = 0;
        }
        e.p[i] ^= w;
    }
    // Each block enciphers the previous result with the tables as replaced so far, so l and r
    // carry over from one loop to the next and the order is fixed. That makes 9 blocks for p and
    // 512 for s.
    uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        ChiffrerBloc(l, r);
        e.p[i] = l;
        e.p[i + 1] = r;
    }
    for (auto& boite : e.s)
        for (int i = 0; i < 256; i += 2) {
            ChiffrerBloc(l, r);
            boite[i] = l;
            boite[i + 1] = r;
        }
}

bool InitCle(const QString& cle)
{
    const QByteArray octets = Cp1252::Encoder(cle);
    if (octets.size() > kCleMax) return false;
    if (octets.isEmpty()) {
        InitTables();
        return false;
    }
    PreparerCle(reinterpret_cast<const uint8_t*>(octets.constData()), int(octets.size()));
    return true;
}

void ChiffrerBlocOctets(uint8_t* bloc)
{
    uint32_t l = UnsignedWord::OctetsEnLong(bloc), r = UnsignedWord::OctetsEnLong(bloc + 4);
    ChiffrerBloc(l, r);
    UnsignedWord::LongEnOctets(l, bloc);
    UnsignedWord::LongEnOctets(r, bloc + 4);
}

void DechiffrerBlocOctets(uint8_t* bloc)
{
    uint32_t l = UnsignedWord::OctetsEnLong(bloc), r = UnsignedWord::OctetsEnLong(bloc + 4);
    DechiffrerBloc(l, r);
    UnsignedWord::LongEnOctets(l, bloc);
    UnsignedWord::LongEnOctets(r, bloc + 4);
}

QByteArray TraiterOctetsEcb(const QByteArray& octets, bool chiffrer)
{
    const qsizetype blocs = octets.size() / 8;
    // Division drops the incomplete tail: 20 bytes give 2 blocks and a result of 16 bytes.
    QByteArray resultat = octets.left(blocs * 8);
    // data() detaches the array from any shared copy, so working in place leaves the caller's
    // bytes untouched.
    auto* d = reinterpret_cast<uint8_t*>(resultat.data());
    for (qsizetype b = 0; b < blocs; ++b) {
        if (chiffrer)
            ChiffrerBlocOctets(d + 8 * b);
        else
            DechiffrerBlocOctets(d + 8 * b);
    }
    return resultat;
}

QString ChiffrerTexteHex(bool chiffrer, const QString& texte)
{
    // An empty text is still padded to one block here and gives 16 digits, whereas deciphering an
    // empty text stops early.
    if (chiffrer) return BlowfishByteFns::OctetsEnHex(BlowfishByteFns::ChiffrerOctets(Cp1252::Encoder(texte)));
    if (texte.isEmpty()) return QString();
    return Cp1252::Decoder(BlowfishByteFns::DechiffrerOctets(BlowfishByteFns::HexEnOctets(texte)));
}

QString ChiffrerTexteBinaire(bool chiffrer, const QString& texte)
{
    if (QueDesBlancs(texte)) return texte;
    if (!ModeUnicodeChiffre) {
        const QByteArray octets = Cp1252::Encoder(texte);
        return Cp1252::Decoder(chiffrer ? BlowfishByteFns::ChiffrerOctets(octets)
                                        : BlowfishByteFns::DechiffrerOctets(octets));
    }
    if (chiffrer) {
        // Upper-casing comes before enciphering, so the original case is lost and cannot be
        // recovered.
        const QString majuscules = texte.toUpper();
        QByteArray octets;
        octets.reserve(majuscules.size() * 2);
        for (QChar c : majuscules) {
            octets.append(char(c.unicode() & 0xFF));
            octets.append(char(c.unicode() >> 8));
        }
        return BlowfishByteFns::OctetsEnHex(BlowfishByteFns::ChiffrerOctets(octets));
    }
    const QByteArray octets = BlowfishByteFns::DechiffrerOctets(BlowfishByteFns::HexEnOctets(texte));
    QString resultat;
    resultat.reserve(octets.size() / 2);
    // Rebuilds each UTF-16 unit low byte first, as it was written: 41 00 gives "A". An odd last
    // byte, possible after a wrong key, is dropped.
    for (qsizetype i = 0; i + 1 < octets.size(); i += 2)
        resultat.append(QChar(char16_t(uint8_t(octets[i]) | (uint16_t(uint8_t(octets[i + 1])) << 8))));
    return resultat.toUpper();
}

}  // namespace Blowfish
