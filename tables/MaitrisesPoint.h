#pragma once
// The rulership text of one chart point (the point menu's rulership item): its position, modality,
// element and dignities, its house, the houses it rules, the rulers that dispose of it, the points
// in its domicile, and its lunar mansion by equal parts. Built in LigneCarteCourante, one line a
// CR LF, for the pop-up text.

#include <QString>
#include <cstdint>

namespace I2 {

// The text of `point` in SlotCourant (empty for a point outside 0..46 or without a position).
QString TexteMaitrisesPoint(int16_t point);

}  // namespace I2
