#pragma once
// Small helpers of the chart parameters dialog that other windows use too: the layout type of a
// presentation choice, the caption of the third-place row, and the globals shared by the dialogs
// (the "form is being filled by code" flag, the frame-caption suffix, the dialog's title).

#include <QString>
#include <cstdint>

// True while a form is being filled or sized by code: its handlers return at once.
inline bool ChargementEnCours = false;
// Ends the frame captions: " :" (":" when the interface language is English).
inline QString SuffixeLibelle = QStringLiteral(" :");
// The caption of the running command, cleaned, shown in the dialog's title.
inline QString TitreDialogue;

namespace PostMenuGestion {

// Layout type of presentation choice i: 1 -> 1, 2 -> 4, 3 -> 2, 4 -> 5, 5 -> 3, 6..8 -> same,
// anything else -> 0.
int16_t GetOrdreChoix(int16_t choix);

// Caption of the third-place row for the command of the third level (empty for most).
QString GetLegendeCalcul(int16_t commandeNiveau3);

// SuffixeLibelle for the interface language (English: ":").
void DefinirSuffixeLibelle(bool anglais);

}  // namespace PostMenuGestion

namespace Quiran {

// The divisional chart at a position of the list: its divisor code and its label ("D2 (...)").
// Position 0 gives code 0 and the caption of text 5079 (the combined page); 21 the Kashinatha
// hora (code -2); a position above 21 keeps the code; a negative one changes nothing.
void NomVarga(int16_t position, int16_t& code, QString& libelle);

}  // namespace Quiran
