#pragma once
// The language setting shared with the main program: the tools program stores the chosen
// language number, and the main program reads it at its next start.

#include <cstdint>

namespace ChoixLangue {

// The stored language number (1 French, 2 English, 3 Italian, 4 Spanish); 0 when none is stored.
int16_t LangueStockee();
// The language the chooser shows ticked: the one the main program starts in without a language
// switch, that is the stored one, else the environment's language (LC_ALL, LC_MESSAGES, LANG)
// when it names one, else English (2).
int16_t LangueProposee();
// Stores the language number as decimal text.
bool StockerLangue(int16_t langue);

}  // namespace ChoixLangue
