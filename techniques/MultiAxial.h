#pragma once
// The multi-axial analysis (command 460): a few named combinations of up to nine axes, each axis a
// chart point or the midpoint of two points, and an orb of 0.25 to 1 degree. The combinations are
// axis texts (techniques/PicturesUraniennes.h) kept in the string options 55.. (three of them, nine
// under start code 164), the combination in use in OptInt(179), the orb index in OptInt2(252).
//
// EtatMultiAxial is the dialog's record: the form copies it to its controls and back; on OK it
// goes to the options (Appliquer), on Cancel or the title bar's close nothing is kept.

#include "techniques/PicturesUraniennes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Uranian {

// One row of the dialog: ticked, and its two points (-1 none).
struct LigneAxe {
    bool coche = false;
    int16_t point1 = -1;
    int16_t point2 = -1;
    bool operator==(const LigneAxe&) const = default;
};
using LignesAxes = std::array<LigneAxe, 9>;

// The rows of an axis text: one ticked row per axis from the first, the others unticked with
// no points.
LignesAxes LignesDeTexte(const QString& texte);
// The axis text of the rows: the ticked rows in order; a row whose first point is none takes its
// second point as a point axis; a row with no point adds nothing.
QString TexteDeLignes(const LignesAxes& lignes);

// The orb of an orb index (0..3 give 0.25..1 degree; any other index reads as 3).
int16_t IndexOrbeValable(int16_t index);
float OrbeMultiAxial(int16_t index);

struct EtatMultiAxial {
    std::vector<QString> combinaisons;   // axis texts
    int16_t courante = 0;
    int16_t indexOrbe = 3;

    // From the options (the number of combinations by the start code).
    static EtatMultiAxial Lire();
    // Into the options (on OK).
    void Appliquer() const;
};

// The number of combinations offered (3, or 9 under start code 164).
int16_t NombreCombinaisons();

}  // namespace Uranian
