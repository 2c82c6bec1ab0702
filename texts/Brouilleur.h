#pragma once
// The keyless line scrambler of the ".ryy" text modules. It owns its two alphabets, its five blank
// substitutes and its line-break marker (the program's own values, fixed: changing one makes the
// existing .ryy modules unreadable). None of them holds "_", so a scrambled line never shows a key
// marker; the substitutes and the marker are absent from the alphabets.
//
// Scrambling is for the module compiler (datagen) and the maintenance writers; the keyed readings
// unscramble. Each call is independent of the previous one.

#include <QString>
#include <cstdint>
#include <functional>

namespace NumCry {

inline constexpr int kLongueurAlphabet = 123;
inline constexpr int kNombreSubstituts = 5;

// The plain alphabet and the scrambled one (a permutation of it), 123 characters each.
const QString& AlphabetClair();
const QString& AlphabetBrouille();
// The five characters written in place of blanks, and the two-character line-break marker.
const QString& SubstitutsBlanc();
const QString& MarqueurSautLigne();

// Scrambles (brouiller true) or unscrambles one line. Scrambling turns each CR LF of texte into
// the marker (in the argument itself, as callers expect) and inserts a rotation character drawn
// from tirage (a number in [0, 1); the system generator when empty), never "_"; unscrambling removes that character
// from texte. An empty text gives an empty text.
QString BrouillerTexte(bool brouiller, QString& texte,
                       const std::function<double()>& tirage = {});

}  // namespace NumCry
