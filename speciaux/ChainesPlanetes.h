#pragma once
// The chains figure of rulerships (command 306): the chart's points as glyphs in small circles,
// placed freely on the chart surface (1000 x 1000 centred on 0, y growing downwards), each joined
// by an arrow from its ruler (the ruler of the sign it stands in); a point in its own sign gets a
// double circle. Three layouts by OptInt(288): 0 a tree (roots in the first row, mutual receptions
// side by side, the ruled points below their ruler), 2 a circle, any other value rows by the depth
// of the chains of rulers. The user may drag the points; printing draws the dragged layout at the
// printed size and leaves the screen layout as it was.

#include <array>
#include <cstdint>
#include <vector>

namespace MA {

inline constexpr int kHorsFigure = 29999;

// Positions of points 0..46; y = kHorsFigure: not in the figure.
struct FigureChaines {
    std::array<int, 47> x{};
    std::array<int, 47> y{};
    FigureChaines() { y.fill(kHorsFigure); }
    bool Contient(int p) const { return p >= 0 && p < 47 && y[size_t(p)] < kHorsFigure; }
};

// The rulers (in the options' domicile scheme) of the sign each point stands in; empty for the
// points not shown.
using MaitresPoints = std::array<std::vector<int16_t>, 47>;

// The layouts, from the points shown (`affiches`), the points of the figure (`figure`, for the
// rows) and their rulers.
FigureChaines DispositionCercle(const std::array<bool, 47>& affiches);
FigureChaines DispositionRangs(const std::array<bool, 47>& figure, const MaitresPoints& maitres);
FigureChaines DispositionArbre(const std::array<bool, 47>& affiches, const MaitresPoints& maitres);
// The points of the rows layout: the rulers of the twelve signs (`maitresDesSignes`); with every
// point asked (`tousLesPoints`: the wider choice of points under start code 373), every shown
// point that has a ruler instead.
std::array<bool, 47> PointsDesRangs(const std::array<bool, 47>& affiches, const MaitresPoints& maitres,
                                    const std::array<bool, 47>& maitresDesSignes, bool tousLesPoints);

// The figure of the last display, as redraws, printing and drags use it.
inline FigureChaines FigureCourante;

// How a figure of the chart surface (this one, the strength graph) is drawn: the size of its
// glyphs and circles, and the factors its positions are drawn at. On the screen the positions as
// they stand; on the printer, the printed size of the options (OptInt(10), percent) times 0.9
// across and 0.7 down (times the sheet's vertical ratio), the glyphs at the printed size. The
// figure itself keeps its screen positions.
struct EchelleFigure {
    float unite = 1;
    double x = 1, y = 1;
    int X(int valeur) const;
    int Y(int valeur) const;
};
EchelleFigure EchelleDessinFigure();

// Computes the rulers of the current slot, lays the points out by OptInt(288) and draws them.
void AfficherFigureChaines();
// Draws the current positions on the surface of the current output mode (no computation).
void DessinerFigureChaines();
// After a released drag: the points whose click zone moved take their new place; the figure is
// drawn again. Returns whether a point moved.
bool RedessinerFigureChaines();

}  // namespace MA
