#pragma once
// Splitting of a typed date, time or list of numbers ("12.3.1950 10h30m15s", "12/3/1950",
// "-500.1.1", "0.30") into up to eleven integers.

#include <QString>
#include <array>
#include <cstdint>

// The pieces of the last split text, entries 0 to 10; -30000 marks an entry the text did not give.
inline std::array<int16_t, 11> ComposantesSaisie{};
inline constexpr int16_t kComposanteAbsente = -30000;

namespace OPNEW {

// Reads the unit letters of hours, minutes and seconds (texts 3024, 3025, 3026) of the current
// language; done once at start-up (and at the first split when start-up did not).
void InitLettresHeure();

// Fills ComposantesSaisie from the text. A text whose leading number exceeds 16999 in absolute
// value leaves the buffer as it was.
void DecouperDateHeure(const QString& texte);

}  // namespace OPNEW
