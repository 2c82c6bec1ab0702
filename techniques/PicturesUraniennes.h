#pragma once
// Uranian planetary pictures: the points and midpoints of a chart that stand on one axis of the
// dial of the current harmonic (an arc of 360 / harmonic degrees) within an orb.
//
// - The axes come from an axis text (items of three characters: "+NN" opens a midpoint axis whose
//   second point is the next "+NN" item, "NNN" is a point axis; "+02+05009" is Mercury/Jupiter,
//   then Pluto) or, without a text, are the three mandala axes (PointsAxesMandala: by default the
//   Sun, Mars and the Mercury/Jupiter axis, code 100).
// - Every pair of the Uranian point list (a point also with itself, the vernal point never alone)
//   gives an entry: its nearer midpoint, folded into the dial arc. An entry stands on an axis when
//   its folded distance from the axis, taken across the end of the arc, is at most the orb.
// - Each match adds 1 to the count of each of its two points on that axis (a point alone counts
//   twice); the counts stay with the caller (the mandala reads them, the multi-axial table writes
//   them under its columns).
//
// The table itself (commands 626 and 460) is written by tables/ProducteursUraniens.

#include "techniques/MiPointsUraniens.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The mandala's axes: three point codes (100 and 101 allowed), their dial positions (degrees),
// and whether they are the user's own (when 0 the mandala reads them from the chart line).
inline std::array<int16_t, 3> PointsAxesMandala{0, 4, 100};
inline std::array<double, 3> PositionsAxesMandala{};
inline int16_t AxesMandalaFixes = 0;
inline std::array<int16_t, 3> AxesMandalaInitiaux{0, 4, 100};
inline std::array<int16_t, 3> AxesMandalaPrecedents{0, 4, 100};
inline bool AxesMandalaModifies = false;

namespace Uranian {

// One axis: a point (point2 -1) or the midpoint axis of two points. Codes 0..46, 100 and 101.
struct AxePicture {
    int16_t point1 = 0;
    int16_t point2 = -1;
    bool operator==(const AxePicture&) const = default;
};

// The axes of an axis text, in order. An item that is not a code (three digits, or a plus and two
// digits), a code out of range, and a midpoint item without its companion are left out.
std::vector<AxePicture> LireAxesPictures(const QString& texte);
// The axis text of a list of axes (the inverse of LireAxesPictures).
QString TexteAxesPictures(const std::vector<AxePicture>& axes);

// The counts of one axis: how many matches each point 0..46 takes part in.
using CompteursAxe = std::array<int16_t, 47>;

struct ResultatPictures {
    double arc = 22.5;                        // 360 / harmonic, degrees
    std::vector<EntreeMiPoint> entrees;       // key = position on the dial, valeur = longitude (degrees)
    std::array<double, 102> positionsPropres{};   // dial position of each code taken alone
    std::vector<AxePicture> axes;
    std::vector<double> longitudesAxes;       // degrees, 0..360
    std::vector<double> positionsAxes;        // degrees on the dial, 0..arc
    std::vector<std::vector<size_t>> correspondances;   // per axis, the matching entries in entry order
    std::vector<CompteursAxe> compteurs;      // per axis
};

// The pictures of `slot` for the point codes of the Uranian list (separators -1 kept and skipped)
// on the axes (an empty list: the three mandala axes, whose positions go to PositionsAxesMandala).
// `harmonique` <= 0 counts as 16. With `trie` the entries are sorted by their dial position.
ResultatPictures CalculerPictures(int16_t slot, float orbe, const std::vector<int16_t>& codes,
                                  const std::vector<AxePicture>& axes, double harmonique, bool trie);

// Whether a dial position stands within the orb of an axis position on a dial of arc `arc`: the
// difference is taken across the end of the arc, in single precision, the orb itself included.
bool SurAxe(double position, double axe, double arc, float orbe);

// The sum of an axis's counts over the points 0..46, without the node, the vernal point, the MC and
// the Ascendant (12, 17, 19, 20) when `sansAngles`.
int16_t SommeCompteursAxe(const CompteursAxe& compteurs, bool sansAngles);
// The summary cell of an axis: "23/17 = 2" (total / partial = partial / 10 to the nearest
// integer, halves to even, at most 5).
QString TexteResumeAxe(const CompteursAxe& compteurs);

// The order of three points of a formula by their rank in `ordre` (the codes of the Uranian list,
// vernal point first): repeated points are shown once unless `sansRepetition` is false (the start
// code that orders only the first two); the points that are not in the list are never taken; an
// empty result when none is.
std::vector<int16_t> OrdreFormule(const std::array<int16_t, 3>& points, const std::vector<int16_t>& ordre,
                                  bool deuxSeulement);

// The text of a formula of three points in the Uranian order (OrdreFormule): with `libelles`, each
// point's label run together, each followed by "." unless it holds one already or fills the third
// place ("Me.Ju.Pl"); otherwise each point's script code followed by a blank, trailing blanks removed
// ("MER JUP PLU"). Empty when no point is in the order list.
QString TexteFormule(const std::array<int16_t, 3>& points, const std::vector<int16_t>& ordre, bool libelles,
                     bool deuxSeulement, const std::function<QString(int16_t)>& libelle,
                     const std::function<QString(int16_t)>& code);

// Whether a point is ticked for the Uranian texts in the choice line of the current text module
// (character 5 the vernal point, 6 the Ascendant, 7 the MC, 8..18 the Sun to Pluto with the node
// at 10, 19..26 the points 39..46); any other point is not.
bool EstFormuleActive(int16_t point, const QString& ligneChoix);

}  // namespace Uranian
