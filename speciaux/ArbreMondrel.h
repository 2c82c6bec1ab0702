#pragma once
// The drawing of the tree of houses and rulers (command 459): one, two or three trees side by
// side as OptInt(192) chooses, each a figure of three diamonds, a frame, circles and axes, with
// at each house's place the glyph of its cusp's sign, the glyph of the sign's ruler in the
// tree's scheme and the glyph of the sign where that ruler stands.

#include <QString>
#include <cstdint>
#include <vector>

namespace Mondrel {

// What one house of one tree shows, in drawing units of the chart surface.
struct GlyphesMaison {
    int arbre = 0;                 // 1..6
    int maison = 0;                // 1..12
    float x = 0, y = 0;            // the house's place
    float ligneGlyphes = 0;        // the row of the ruler and its sign
    float ligneSigne = 0;          // the row of the cusp's sign
    int16_t signeCuspide = 0;      // 0..11
    int16_t maitre = -1;           // -1: the house shows its sign only
    int16_t signeMaitre = -1;
    // What was drawn: the cusp's sign glyph (not under start code 196) and the sign of the third
    // glyph (the ruler's sign; the cusp's under start code 196).
    bool cuspideDessinee = true;
    int16_t signeAffiche = -1;
};

// The glyphs of the trees chosen by OptInt(192) for the natal chart (slot 0) as last drawn.
const std::vector<GlyphesMaison>& GlyphesDessines();

// Computes the chart and draws the chosen trees on the surface of the current output mode.
void DiagrammeMondrel();

}  // namespace Mondrel
