#pragma once
// Small services of the study engine that other layers call: whether the study variant chosen in
// the study text window may only be printed, the study engine's choice of chart points written
// into a point-selection string of the options, and the program's point index of a study point
// (for the symbol codes "|NN" of the study texts, which the fonts layer converts under the study
// family through GestionFontes::services.ConvertirIndexPoint).
//
// Owns nothing global; the conversion is installed by the scripts' installer of the windows layer.

#include <cstdint>

namespace ZV {

// True when the variant (the index of the chosen variant button) of the study command may only be
// printed: 437 buttons 1..3, 438 button 1, 466 button 2; false while a form sets its controls, for
// a family other than 4 and for any other command.
bool EtudeCochee(int16_t famille, int16_t commande, int16_t variante, bool formulaireEnChargement);
// The study points in OptStr(slot): the ten planets, the node, the mean black moon, the Part of
// Fortune, the Midheaven and the Ascendant with their aspects, the IC and the Descendant without;
// every other point hidden (47 characters).
void PresetEcole(int16_t slot);
// The program's point of a study point 0..16 (10 -> 12, 11 -> 15, 12 -> 16, 13 -> 19, 14 -> 20,
// 15 -> 21, 16 -> 22); -1 for any other number.
int16_t ConvertirIndexPoint(int16_t n);

}  // namespace ZV
