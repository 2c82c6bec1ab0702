#pragma once
// Layout of the summer-time files Ete11.idx, Ete11.dat and EteN11.idx, and the scrambler of
// their records. The program reads these files and our tool datagen/ete writes them: both use
// the constants and the functions below, so that they always agree.
//
// Ete11.idx: 8-byte records numbered from 1: country text number (int16), factor of the first
// data record (float), key base (byte), start byte (byte). The first data record of an index
// record is Int((start byte + kAddendPremierEnreg) x factor), computed in single precision.
// The record of number 9999 ends the index and carries the first data record after the last
// country.
//
// Ete11.dat: 6-byte records numbered from 1, each one change of the legal time of a country,
// scrambled with its own key K = (key base + record number - first data record) mod kModule.
// Stored bytes 1 to 4 are the plain bytes XOR K, stored byte i (5, 6) the plain byte XOR
// (i - K + kModule). The plain record is a float (the date factor) and an int16 (the offset
// code). The date of the change, a day number of the local legal time in force before it, is
// (K + kAddendDate) x factor; the offset in force from then on is kBaseDecalage - code / 100
// hours east of Greenwich (99: no legal time). A record whose four first stored bytes are zero
// ends a country's data.
//
// EteN11.idx: 4-byte records, record n for record n of Ete11.dat: note number in the
// "EteN11" note file, note number in the "EteC11" note file (int16 each, 0 none).

#include "core/EntierSur.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace FormatEte {

inline constexpr int kTailleIndex = 8;
inline constexpr int kTailleDonnee = 6;
inline constexpr int kTailleIndexNotes = 4;
inline constexpr int16_t kFinIndex = 9999;
inline constexpr int kMaxIndex = 900;

// The scrambler's constants (ours; the data files are made with the same values).
inline constexpr int kModule = 97;               // K and 6 - K + kModule fit in a byte
inline constexpr int kAddendPremierEnreg = 37;
inline constexpr int kAddendDate = 131;
inline constexpr float kBaseDecalage = 50.0f;
// A date factor beyond this, in absolute value, gives the date 0.
inline constexpr float kFacteurMax = 100000000.0f;

// Key of record `enreg` of a country whose first data record is `premier`.
inline int Cle(int baseCle, int32_t enreg, int32_t premier)
{
    int k = (baseCle + enreg - premier) % kModule;
    return k < 0 ? k + kModule : k;
}

// First data record of an index record (single-precision product, whole part). A damaged factor
// (not a number) gives 0, no record; an immense one saturates and lies beyond the data file.
inline int32_t PremierEnreg(float facteur, uint8_t octetDepart)
{
    const float produit = static_cast<float>(octetDepart + kAddendPremierEnreg) * facteur;
    return Vb::EntierPlancher<int32_t>(produit, 0);
}

// Scrambles (or unscrambles: the operation is its own inverse) 6 record bytes with key k.
inline void Brouiller(uint8_t* octets, int k)
{
    for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(octets[i] ^ k);
    octets[4] = static_cast<uint8_t>(octets[4] ^ (5 - k + kModule));
    octets[5] = static_cast<uint8_t>(octets[5] ^ (6 - k + kModule));
}

// The date of a plain record: (K + kAddendDate) x factor, 0 for a factor out of range or NaN.
inline double DateChangement(float facteur, int k)
{
    if (!(std::fabs(facteur) <= kFacteurMax)) return 0.0;   // NaN too
    return static_cast<double>(k + kAddendDate) * static_cast<double>(facteur);
}

inline float DecalageDeCode(int16_t code) { return kBaseDecalage - static_cast<float>(code) / 100.0f; }

// A data record as read back from its kTailleDonnee stored bytes: the end of a country's data
// (`fin`: its four first bytes zero), else the date factor and the offset code that key k
// unscrambles.
struct DonneeLue {
    bool fin = false;
    float facteur = 0;
    int16_t code = 0;
};
inline DonneeLue LireDonnee(const char* stockes, int k)
{
    uint8_t o[kTailleDonnee];
    std::memcpy(o, stockes, sizeof o);
    DonneeLue d;
    if (o[0] == 0 && o[1] == 0 && o[2] == 0 && o[3] == 0) {
        d.fin = true;
        return d;
    }
    Brouiller(o, k);
    std::memcpy(&d.facteur, o, 4);
    std::memcpy(&d.code, o + 4, 2);
    return d;
}

}  // namespace FormatEte
