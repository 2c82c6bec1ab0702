#pragma once
// Dignity scores and final dispositors of the current chart slot (SlotCourant).
//
// CalculerDignites gives each planet a score from the essential dignities and debilities that its
// own longitude gives it: domicile +5, exaltation +4, each triplicity ruler +3, term +2, face +1,
// detriment -5, fall -4, second domicile +5, second ruler of the opposite sign -5, and -5 for a
// planet that holds none of them (peregrine). DispositeursFinaux follows each planet's chain of
// domicile rulers (modern rulers) to the point where it closes: a planet in its own sign, or the
// planet at which a mutual reception or a longer cycle closes.

#include <QString>
#include <cstdint>

namespace MA {

// The scores of the kinds 0 to 10 of the dignity list, two characters each.
inline const QString kScoresDignites = QStringLiteral("+5+4+3+3+3+2+1-5-4+5-5");

// Fills ForcesPlanetes of the current slot for points 0 to 6 (scheme 1, the traditional rulership:
// kinds 0 to 8) or 0 to 9 (any other scheme: kinds 0 to 10).
void CalculerDignites(int16_t schema);

// The final dispositors of the ten planets: entries of a blank and the point number on two digits
// (" 00 04" for points 0 and 4), each point once, in the order the chains reach them.
QString DispositeursFinaux();

}  // namespace MA
