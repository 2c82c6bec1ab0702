#pragma once
// Aspect figures: the named configurations of three to eight of the ten planets (T-square, Yod,
// grand trine, kite, grand cross ...) that the aspect list of the current chart contains. The
// search reads only the aspect list the last aspect search left (ListeAspects) and the
// longitudes of the current slot; it computes no aspect itself. The figures are kept in memory
// while the search runs (a figure found again keeps its first place; a grand trine that becomes
// part of a Solomon's seal is taken out again), and the stop request is polled between sets of
// aspects. The command then writes one table row per figure and the figure file of the table
// window (Composes<nn>.Tmp in the local folder, one line per row), which the drawing of a row
// reads back (drawing/FiguresDessin.h).
//
// The module also gives a few helpers used elsewhere: the aspect code of a pair from the list,
// the sorting of point lists by longitude, the cyclic index 1..4 and the mean direction of the
// planets.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Blason {

// One figure: its name and its points (slots 1..8 in entries 0..7, -1 for an empty slot).
struct Figure {
    QString nom;
    std::array<int16_t, 8> points{-1, -1, -1, -1, -1, -1, -1, -1};
    bool operator==(const Figure&) const = default;
};

// The figure's line of the figure file: the name, then for each slot "|" and the point number
// right-aligned in three characters ("| -1" for an empty slot).
QString LigneFigure(const Figure& figure);
// Reads a line back; false when it does not hold a name and eight numbers.
bool LireLigneFigure(const QString& ligne, Figure& figure);

// The aspect code of the first list entry joining a and b in either order, 0 when none.
int16_t GetAspectListe(int16_t a, int16_t b);
// ((n - 1) mod 4) + 1 with a floored remainder: the cyclic index 1..4.
int16_t GetElementSigne(int16_t n);
// Sorts points[0 .. nombre - 1] by ascending longitude of the current slot (exchange sort; equal
// longitudes keep their order).
void TrierFigure(int16_t nombre, int16_t* points);
// IndexTri = 0..n sorted by ascending longitude of the slot.
inline std::vector<int16_t> IndexTri;
void TrierIndex(int16_t slot, int16_t n);
// Extends a figure by the planets conjunct with it. motif: the 10-character planet pattern
// (planets it adds are marked "X"); nombre (in/out) the number of points; points: entries
// 0..nombre-1 hold the figure, the rest are set to -1 (and set back to -1 from entry 4 on at the
// end); resultat: the extended list sorted by longitude. Returns the length of the conjunction
// chain.
int16_t FormaterFigure(QString& motif, int16_t& nombre, std::array<int16_t, 8>& points,
                       std::array<int16_t, 8>& resultat);
// The mean direction (radians, 360000 when no planet is shown) of the slot's shown planets and
// hypothetical planets; stored with its strength in the point of the slot.
double CalculerBarycentrePlanetes(int16_t point, int16_t slot);

// The search over the aspect list: the figures in table order. `interrompue` tells that the
// user stopped it (the figures found until then are kept).
struct ResultatFigures {
    std::vector<Figure> figures;
    bool interrompue = false;
};
ResultatFigures TrouverFigures();

// The path of the current table window's figure file.
QString GetFichierComposes();
// The command: search, table rows and figure file.
void ChercherFiguresAspects();

}  // namespace Blason
