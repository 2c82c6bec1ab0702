#pragma once
// The language the environment asks for, shared by the program's language choice
// (shell/GestionLangue) and the tools program's language chooser (toolsprogram/ChoixLangue), so
// that both start in the same language.

#include <cstdint>

namespace LangueSysteme {

// Read from the variables themselves (the locale need not be generated): the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as POSIX orders them; its language part
// ("fr_CA.UTF-8" gives "fr") decides: fr 1, en 2, it 3, es 4, any other language 2. 0 when none of
// the three is set, or when the first set one names the C or POSIX locale (no language asked for).
int16_t LangueEnvironnement();

}  // namespace LangueSysteme
