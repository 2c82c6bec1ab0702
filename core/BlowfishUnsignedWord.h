#pragma once
// 32-bit word operations of the cipher. A word is unsigned; additions wrap modulo 2^32.

#include <cstdint>

namespace UnsignedWord {

// The word formed by four bytes, the first one most significant.
inline uint32_t OctetsEnLong(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
}
inline uint32_t OctetsEnLong(const uint8_t* b) { return OctetsEnLong(b[0], b[1], b[2], b[3]); }

// The four bytes of a word, most significant first.
inline void LongEnOctets(uint32_t w, uint8_t* b)
{
    b[0] = uint8_t(w >> 24);
    b[1] = uint8_t(w >> 16);
    b[2] = uint8_t(w >> 8);
    b[3] = uint8_t(w);
}

inline uint32_t AjouterModulo32(uint32_t a, uint32_t b) { return a + b; }

// Shifted left by 8 bits, the top byte dropped.
inline uint32_t DecalerGauche8(uint32_t w) { return w << 8; }

}  // namespace UnsignedWord
