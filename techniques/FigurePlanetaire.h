#pragma once
// The planetary pattern (namespace Figure): the spread of the points of a chart around the wheel
// classed into named figures (bundle, fan, bowl, bucket, locomotive, seesaw, tripod, splash,
// asymmetric), with the leading and trailing planets, the planet excepted from the group, the
// occupied arc and, for the bowl, the midpoint of the group.
//
// The classification works on the ring order of the planets: the shown planets 0-9 and Ceres (11)
// by increasing longitude, starting just after the widest empty arc between them (the first and
// last entries bound that arc). The angles, the nodes and the other points stay out of the ring.
// Thresholds are compared in single precision.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Figure {

struct PointAnneau {
    int16_t point = 0;
    double longitude = 0;   // tropical, degrees
};

enum GenreFigure : int16_t {
    kBouquet, kEventail, kBol, kSeau, kLocomotive, kBalancoire, kTrepied, kSplash, kAsymetrique, kNombreFigures
};

struct ResultatFigure {
    std::array<bool, kNombreFigures> figures{};
    int16_t tete = -1, queue = -1, sauf = -1;
    float videPrincipal = 0;   // G0: the empty arc from the last entry to the first
    float videAdjacent = 0;    // G1: the larger gap at either end of the order
    float arcOccupe = 0;       // 360 - G0 (G0 + G1 for a bucket or a locomotive with an exception)
    double milieu = -1;        // the bowl's midpoint, degrees
    // The groups to shade: first and last point of each in ring order (one, or three for the
    // tripod), the excepted planet left out.
    std::vector<std::array<int16_t, 2>> groupes;
    QString texte;
};

// The ring order of a slot's shown planets and Ceres.
std::vector<PointAnneau> OrdreAnneau(int16_t slot);
// Classes an order; `echanger` exchanges its two ends before they are named (the callers that show
// the pattern set it). The text names every figure found.
ResultatFigure ClasserFigure(const std::vector<PointAnneau>& ordre, bool echanger);
// The groups of close planets of an order, for the chart query engine's clusters: walking the
// order from its first entry, a group grows while the gap to the next point is at most `ecart`
// degrees; a group of at least `minimum` planets gives its representative, the highest planet
// number met (the Sun standing for a group whose highest is the Moon). The walk goes on after
// each group.
std::vector<int16_t> GroupesProches(const std::vector<PointAnneau>& ordre, int minimum, float ecart);
// The pattern of a slot: with its ends exchanged for the chart caption and command 326, as they
// are in ring order for the dominant scoring (`echanger` false).
ResultatFigure FigureDuSlot(int16_t slot, bool echanger = true);
// The caption of a chart window: the pattern's text up to its first line break (all of it under
// start code 159).
QString LegendeFigure(int16_t slot);

}  // namespace Figure
