#pragma once
// The built-in weights of the seven-criteria strengths method (method 0): the sign and house
// scores of the Sun to Pluto, the sector scores of each house from its cusp onward, and the sex
// line. The program falls back on them when Forces0.dat is absent, and the data generator writes
// Forces0.dat from them (datagen/forces), so that the shipped file and the fall-back agree.
// Header only, with no dependency, so that the generator can include it.

#include <array>
#include <cstdint>

namespace FORCES {

// Sign scores, Aries to Pisces, of the Sun to Pluto.
inline constexpr int8_t kSignesForces0[10][12] = {
    {8, 0, 1, 0, 8, 1, -4, 1, 3, 1, -5, 0},    {0, 9, 0, 9, 0, 3, 1, -1, 1, -2, 1, 3},
    {2, 3, 8, 3, 2, 13, 5, 2, -1, 2, 6, -3},   {-2, 10, 2, 6, 2, 2, 8, 1, 2, 5, 3, 9},
    {11, -3, 3, 1, 3, 2, -3, 10, 5, 7, 2, 6},  {5, 2, 1, 8, 6, -3, 6, 2, 10, 1, 5, 9},
    {-2, 6, 5, -3, 0, 5, 10, 2, 3, 10, 10, 2}, {3, -2, 5, 6, -5, 8, 6, 9, 3, 6, 9, 6},
    {0, 3, 5, 5, 10, -5, 3, 6, 6, 3, -2, 8},   {-1, 2, -1, 1, 5, 1, 8, 1, 8, 1, 3, 1},
};
// House scores, houses 1 to 12, of the Sun to Pluto.
inline constexpr int8_t kMaisonsForces0[10][12] = {
    {4, 0, 0, 0, 4, 0, -3, 0, 0, 0, -2, 0},  {0, 4, 0, 4, 0, 0, 0, -1, 0, -3, 0, 0},
    {0, 0, 2, 0, 0, 3, 0, 0, -1, 0, 0, -2},  {-1, 3, 0, 0, 0, -1, 2, -1, 0, 0, 0, 2},
    {4, -1, 0, -1, 1, 0, -1, 2, 0, 3, 0, 0}, {0, 0, -1, 2, 0, -1, 0, 0, 2, 0, 0, 2},
    {-1, 0, 0, -2, -1, 0, 1, 0, 0, 3, 2, 0}, {0, -1, 0, 0, -2, 1, 0, 2, 0, 0, 2, 0},
    {0, 0, 0, 0, 2, -1, 0, 0, 0, 0, -1, 2},  {-1, 1, -1, 0, 0, 0, 2, 0, 2, 0, 0, 0},
};
// Sector scores of houses 1 to 12, two characters a sector, the first sector at the cusp.
inline constexpr std::array<const char*, 12> kSecteursForces0{
    "1110090807", "070604020202", "02020204060810", "10090807", "070604030202", "020202040710",
    "1010090807", "070604020405", "05060810",       "10090808", "08070604",     "04030204060811"};
// The sex of the Sun to Pluto (M masculine, F feminine, - none, 7 Capricorn and Aquarius) and the
// size of its score.
inline constexpr const char* kLettresSexeForces0 = "MF-FMM7MFM";
inline constexpr const char* kTaillesSexeForces0 = "3303333333";
// The section keys of the planets in the shipped file (the French abbreviations).
inline constexpr std::array<const char*, 10> kClesPlanetesForces0{"SOL", "LUN", "MER", "VEN", "MAR",
                                                                  "JUP", "SAT", "URA", "NEP", "PLU"};

}  // namespace FORCES
