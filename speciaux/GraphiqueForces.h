#pragma once
// The strength graph (command 327): the scored points of the chart in point order, one a column,
// each at a height by its score, joined from left to right, the mean height as a line, and each
// score written under its point. Surface units: 1000 x 1000 centred on 0, y growing downwards.
//
// The scores written under the points are read back from their heights into the graph's own
// record; the strength scores of the chart (ForcesPlanetes) change only when the user moves a
// point, and then only the moved point's.

#include <array>
#include <cstdint>
#include <vector>

namespace MA {

struct PointGraphique {
    int16_t point = 0;
    int x = 0, y = 0;
    float score = 0;   // the score its height stands for
};

struct GraphiqueForces {
    std::vector<PointGraphique> points;
    // Calibration: the lowest point (weakest) and the highest (strongest), height and whole score.
    int yFaible = -29999, scoreFaible = 0;
    int yFort = 29999, scoreFort = 0;
    bool vide = true;   // nothing to draw (no point, or every score 0)
};

// Places the points of the given scores (360000: no score) that `retenu` accepts.
GraphiqueForces PlacerGraphique(const std::array<float, 47>& scores, const std::array<bool, 47>& retenu);
// The score that a height stands for.
double ScoreDeHauteur(const GraphiqueForces& g, int y);
// The scores of every point read back from its height (the labels of the graph).
void RelireScores(GraphiqueForces& g);
// The user moved point p to height y: its height and its score change in the graph, and in the
// chart's strength scores of the slot.
bool DeplacerPoint(GraphiqueForces& g, int16_t p, int y, int16_t slot);

// The graph of the last display, as the redraws use it.
inline GraphiqueForces GraphiqueCourant;

// After the user released a dragged point: the points whose click zone (slot 0, view 0, in surface
// units shifted by `decalageX`, `decalageY`) no longer stands at their place take the new place,
// and the score of its height. Returns whether a point moved.
bool SuivreDeplacements(float decalageX, float decalageY);

// The chart window's answer to a released drag: the moves followed, the surface cleared and the
// graph drawn again.
void RedessinerGraphiqueForces();

// Computes the scores of the current slot, places and draws the graph (command 327).
void AfficherGraphiqueForces();
// Draws the current graph on the surface of the current output mode (no computation).
void DessinerGraphiqueForces();

}  // namespace MA
