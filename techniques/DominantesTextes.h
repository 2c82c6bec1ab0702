#pragma once
// The dominants for the interpretation texts (namespace FORCES): the strength scores of a slot
// turned into the 250 numeric variables that the text modules' scripts test: the score of each
// planet, the sums by sign and house with the Ascendant and MC bonus, by element, quality, pair of
// opposite signs or houses, quarter, half, sex and parity, their percentages of the total, and the
// emphasis of the angles and of the cardinal points of the zodiac.
//
// The computation is a pure function of a record of the chart (DonneesDominantes); the script
// engine copies the result into its numeric variables before running a text script.

#include <array>
#include <cstdint>
#include <vector>

namespace FORCES {

struct DonneesDominantes {
    std::array<double, 10> force{};       // the scores of the Sun to Pluto (360000 none)
    std::array<bool, 10> montre{};        // the planet is shown in the chart
    std::array<int16_t, 10> signe{};      // 0 Aries .. 11 Pisces
    std::array<int16_t, 10> maison{};     // 1..12
    std::array<double, 10> mondaine{};    // mundane position, degrees (0 Ascendant, 270 MC)
    std::array<double, 10> longitude{};   // degrees
    int16_t signeAscendant = 0, signeMC = 0;
    bool sansBonus = false;               // start code 221: no Ascendant and MC bonus
};

// The 250 variables (index 0..249). With no shown planet scored, only the planet, sign and house
// variables are set (and `totalNul` is set, for the caller's beep).
std::vector<double> CalculerDominantes(const DonneesDominantes& d, bool* totalNul = nullptr);
// The record of the chart of the current slot, with its current scores.
DonneesDominantes DonneesDominantesSlot();
// Both together, for the scripts: the variables of the current slot's scores.
std::vector<double> DominantesPourTextes();

}  // namespace FORCES
