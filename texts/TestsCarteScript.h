#pragma once
// The tests of the chart terms of queries, once the query reader (texts/RequetesScript.h) has read
// their operands into the shared operand entries (texts/EtatScript.h): where a point stands (sign,
// house, element, mode, dignity, motion, strength) and which aspects it makes ("a" and "x"), the
// sector of a position counted into the script variables for the statistics ("a" and "x" with a
// number as second operand), the scores of points by aspect and ruler added to criterion Z ("v"
// and "s"), and midpoints ("m").
//
// Chart of an operand: selector 0 reads slot 0, any other slot 2; the motion, the latitude and the
// list items read the slot numbered like the selector (0 or 1). Positions of 360000 fail their
// test; a chart without hour has no houses.

#include <QString>
#include <cstdint>

namespace TestsCarte {

// The second moment written in the natal notes ("#" date "," longitude "," latitude) becomes
// slot 2, computed, when a selector of the term names the level-2 chart.
void PreparerSecondMoment();
// "a" (genre 1) and "x" (genre 2): -1 True, 0 False.
int16_t EvaluerTermeAspect(int16_t genre);
// "v" and "s": adds the scores of the listed points to criterion Z; -1 True, 0 False.
int16_t ScoresSignesMaisons();
// "m": a midpoint of the first two operands in the sign or house of the third, or on the third
// point within the harmonic orb.
bool TesterMilieu();
// The points listed by an "AMA" count.
inline QString TexteAmas;

}  // namespace TestsCarte
