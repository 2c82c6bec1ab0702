#pragma once
// The templates of the statistics conditions: for a condition kind, the elements the condition
// editor asks for ("P" a point, "p" a second point, "S" a sign, "M" a house, "I" an index, "R" the
// retrograde state, "m" a house cusp, "G" the ruler of a house, "X" the ruler of a sign, "A" an
// aspect, "a" an angle; "+" after an element asks for its level) and the one-character code that
// follows "@" in the selection code. Also the codes of the strengths thresholds that the editor
// turns a typed number into.

#include <QString>
#include <cstdint>

namespace GENSTT {

// The codes of the script language (points, signs, houses) read with the texts' language when no
// text command has set them up yet: the conditions and scripts name the points by them.
void PreparerCodesScript();

// The template of condition kind `genre` (OptInt2 278) into `modele` and its code character.
// Under command 348 the template is "P+"; under the distribution commands 36 and 266 it is
// "P+p+" for distribution kind 8 (OptInt2 279), else "P+", and the code is empty. Kinds without
// a template (0, 26 and unknown ones) leave `modele` as it was and give "x".
QString GetModeleCondition(int16_t genre, QString& modele);

// The strengths piece of a condition ("F" of the templates) for the threshold option `choix`
// (0 a share of the total, 1..3 the three strength ranks, 4 a number of points) and the typed
// threshold: "D17" for a share of 18, "D-1" at or below 0, "D99" above 99; "FO1".."FO3";
// "FO0007" for 7 points. The threshold is taken to the nearest integer, halves to the even
// neighbour. Empty when the points threshold lies outside 1..999 or the option is unknown.
QString CodeSeuilForces(int16_t choix, const QString& seuil);

// The condition of an entry criterion (kinds 20 to 25 of the selection dialog) into `condition`:
//   20..23  "@" + field digit 0..3 + "=" + the code followed by ".." and cut to 2 characters
//           (a code "M" gives "@0=M.", an empty code "..");
//   24      "@4" + a quote + the text + three quotes (the text is searched in the notes);
//   25      "@5" + a quote + the questionnaire path + a quote + the code's length in 2 digits +
//           "0000" + the column in 2 digits (an empty column "00") + the code.
// A typed code or text holding a double quote or a colon is refused (false, `condition` left
// empty): either would end the query early, and the rest would be read as another term or as the
// name of a file to write.
bool CritereSaisie(int16_t genre, const QString& code, const QString& colonne, const QString& chemin,
                   QString& condition);

}  // namespace GENSTT
