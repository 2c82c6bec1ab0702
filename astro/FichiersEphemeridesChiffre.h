#pragma once
// The byte transform of the scrambled longitude records of the ephemeris files (EphLon.dat,
// Eph.dat, EphLonHT.dat, AstHLon11.dat), in one place.
//
// These are settings of ours, not secrets: every writer of the longitude files (our generator in
// datagen/ephem/) and the reader of the program use these same constants; changing one makes the
// existing longitude files unreadable. A stored byte is made from the plain byte at position k
// (1 to 4 in the record) as ((plain XOR kMasque[k-1]) + kDecalage[k-1]) modulo 256.

#include <array>
#include <cstdint>
#include <cstring>

namespace ChiffreEphemerides {

inline constexpr std::array<uint8_t, 4> kMasque{0x5A, 0xC3, 0x1E, 0x97};
inline constexpr std::array<uint8_t, 4> kDecalage{0x3D, 0x71, 0xB4, 0x2C};

// Stored byte of the plain byte at position k (0..3 here for positions 1..4).
inline constexpr uint8_t Brouiller(uint8_t clair, int k)
{
    return static_cast<uint8_t>((clair ^ kMasque[k]) + kDecalage[k]);
}

// Plain byte of the stored byte at position k (0..3).
inline constexpr uint8_t Debrouiller(uint8_t stocke, int k)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(stocke - kDecalage[k]) ^ kMasque[k]);
}

// The single of a scrambled record (4 stored bytes, little-endian once unscrambled). The four
// bytes are unscrambled at once in a 32-bit word: each byte less its offset modulo 256 (the high
// bit of every byte set before the subtraction, so that no borrow crosses into the next byte, and
// put right after), then the masks.
inline float LireSimpleBrouille(const uint8_t octets[4])
{
    constexpr auto mot = [](const std::array<uint8_t, 4>& b) {
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
    };
    constexpr uint32_t kHauts = 0x80808080u, decalage = mot(kDecalage), masque = mot(kMasque);
    const uint32_t stocke = static_cast<uint32_t>(octets[0]) | static_cast<uint32_t>(octets[1]) << 8 |
                            static_cast<uint32_t>(octets[2]) << 16 | static_cast<uint32_t>(octets[3]) << 24;
    const uint32_t moins = ((stocke | kHauts) - (decalage & ~kHauts)) ^ ((stocke ^ ~decalage) & kHauts);
    const uint32_t bits = moins ^ masque;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// The 4 stored bytes of a single written scrambled.
inline void EcrireSimpleBrouille(float v, uint8_t octets[4])
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int k = 0; k < 4; ++k) octets[k] = Brouiller(static_cast<uint8_t>(bits >> (8 * k)), k);
}

}  // namespace ChiffreEphemerides
