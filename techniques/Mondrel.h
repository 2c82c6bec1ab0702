#pragma once
// The tree of houses and rulers (command 459): twelve fixed positions in three columns, one a
// house, each showing the sign on the house cusp, the first ruler of that sign in the tree's
// rulership scheme and the sign where that ruler stands. One, two or three trees side by side
// (OptInt(192) = 0, 1, 2), with the domicile rulers of the options, then the esoteric scheme (7)
// and the hierarchical scheme (8).
//
// The rulers of those schemes include code 47, the point opposite the Sun, and code 92, a
// hypothetical planet computed from its orbital elements: that one is computed on a scratch copy
// of point 23, and the chart's own point 23 and moments are put back.

#include <array>
#include <cstdint>

namespace Mondrel {

// The position (x, y) of house h (1..12) for a tree centred at (x0, 0) with half-steps dx, dy.
std::array<double, 2> PositionMaison(int h, double x0, double dx, double dy);

// Scheme, centre (in tree units u) and scale of tree n (1..6).
struct Arbre {
    int16_t schema;
    double x0;
    double echelle;
};
Arbre ArbreNumero(int n);
// The trees that a choice of OptInt(192) draws (numbers 1..6; 0 ends the list).
std::array<int, 3> ArbresDuChoix(int16_t choix);

struct Maison {
    int16_t signeCuspide = 0;   // 0..11
    int16_t maitre = -1;        // chart point, 47 or 92; -1 nothing shown
    int16_t signeMaitre = -1;   // 0..11
    double longitudeMaitre = 0;
};
// The twelve houses of a slot in a rulership scheme (-1 the domicile rulers of the options).
std::array<Maison, 12> MaisonsArbre(int16_t schema, int16_t slot);

}  // namespace Mondrel
