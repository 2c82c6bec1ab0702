#pragma once
// Small services that the text generators share: the characters that stand for a point or a sign
// in the glyph font of the texts, the Black Moon point of the texts, the page break of a printed
// text, the position of the keys-only choice among a text window's part boxes, and the option
// slots of the duration and orb of a dated text.
//
// Owns nothing global; installs no hook.

#include <QString>
#include <cstdint>

namespace GestionShowTextes {

// The glyph-font character of a point (" " for the points without one) and of a sign 0..11.
QString CaracterePoint(int16_t point);
QString CaractereSigne(int16_t signe);
// OptInt(252): 1 the mean Black Moon (15), 2 the corrected one (18), otherwise the true one (14).
int16_t PointLuneNoireTexte();
// Appends "\page" to section 0 of the document when the output code is 15 (printing).
void AjouterSautPage(int16_t codeSortie);
// Position of the keys-only choice among the part boxes of the text window of FamilleTextes and
// CommandePrecedente; -1 when the command has none.
int16_t IndexOptionsTexte();
// Slots of OptInt2 holding the duration in months and the orb coefficient of a dated text.
int16_t IndexOptionChoix1();
int16_t IndexOptionChoix2();

}  // namespace GestionShowTextes
