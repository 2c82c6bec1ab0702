#pragma once
// Validation of the options after every load: per-point flag strings brought to their widths,
// slots clamped and defaulted, files of older format versions migrated step by step to the
// current version 112 (OptInt(96)).

#include <QString>
#include <cstdint>

namespace OPNEW {

// The current format version of the options.
inline constexpr int16_t kVersionOptions = 112;

// Runs every step on the option arrays in place. Running it twice changes nothing more.
void ValiderOptions();

// Brings one per-point flag string (OptStr(k)) to its width and its per-point rules:
// "9" for a point that does not apply, "0"/"1"/"2" kept, anything else the slot's default.
void NormaliserChainePoints(int16_t k);

// Width of a per-point flag string: 122 for OptStr(13), 24 for 23, 72 for 24, else 47.
int LargeurChainePoints(int16_t k);

// The external point w (0..5): base index p, point q, chart slot r and selection string s.
// Other values of w leave the four values unchanged.
void DefinirPointExterne(int16_t w, int16_t& p, int16_t& q, int16_t& r, int16_t& s);

// The selection-string slot of a chart level: 1 gives 11, 2 gives 20, any other level 10.
int16_t ChainePointsDuNiveau(int16_t niveau);

// Colour slots 89 to 101 get new colours of full saturation: random hues, the lightness taken
// from the window background's hue.
void TirerCouleursAleatoires();

}  // namespace OPNEW
