#pragma once
// The dignity table and the Almuten of the chart (namespace Ancien, commands 368 and 378).
//
// The dignity table scores the seven planets by the essential dignities they hold over five places
// of the chart (the Sun, the Moon, the prenatal syzygy, the Ascendant and the Part of Fortune:
// domicile 5, exaltation 4, each triplicity ruler 3, term 2, face 1), by their house (houses 1 to 12
// are worth 12, 6, 3, 9, 7, 1, 10, 4, 5, 11, 8, 2) and by ruling the day (7) or the hour (6) of
// birth; the planet with the highest total is the Almuten of the chart, the lower planet number
// winning a tie. With the house list it also gives, for each house, the planets holding most
// dignity at its cusp. The Almuten table lists, for each planet, the Part of Fortune, the Ascendant,
// the MC and each house, the rulers of its position in every kind of dignity with the mutual
// receptions marked.
//
// Both write through the report frame (techniques/CadreRapport.h); other techniques call the
// dignity table without writing, for its Almuten and totals.

#include <array>
#include <cstdint>
#include <vector>

namespace Ancien {

struct ResultatDignites {
    int16_t almuten = -1;                               // a planet 0..6, -1 when every total is 0
    int16_t second = -1;                                // the runner-up, -1 when none
    std::array<float, 10> totaux{};                     // totals of the planets 0..6 (7..9 unused)
    std::array<std::vector<int16_t>, 12> almutensMaisons;   // with the house list: each house's almutens
    bool heureDefinie = false;                          // the day and hour rulers were scored
    bool syzygiePleine = false;                         // the prenatal syzygy is a full moon
    double longitudeSyzygie = 0;                        // the Moon's longitude there (radians)
};

// The syzygy before a moment: the later of the last new moon and the last full moon before the
// UT day number; the Moon's chart-zodiac longitude there. Computes in slot 2, which it puts back.
double DerniereSyzygie(double jour, bool& pleine, double& longitudeLune);
// The last UT moment before `jour` at which the Moon's elongation from the Sun was `cible` radians
// (0 new moon, pi full moon), computed in slot 2: the caller keeps slot 2 (GardeSlotCalcul).
double PhasePrecedente(double cible, double jour);

// The dignity table of the current chart (a direction chart in a slot above 0: the window's
// third-level chart, or the natal one, except under start code 149). `preparer`: a table of its own through the frame;
// `ecrire`: the rows are written; `listeMaisons`: the almutens of the houses are found (and, when
// writing or for command 368, listed).
ResultatDignites DignitesPlanetes(bool preparer, bool ecrire, bool listeMaisons);

// The Almuten table (command 378).
void AlmutenFiguris();

}  // namespace Ancien
