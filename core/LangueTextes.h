#pragma once
// The language of the interpretation texts (numbers as LangueCourante: 1 "FR", 2 "US", 3 "IT",
// 4 "SP", 5 "DE", 6 "AR"), and the one chosen at start. The language choice of the command layer
// (shell/GestionLangue) sets them; the text modules below that layer read them.

#include <cstdint>

inline int16_t LangueTextes = 0;
inline int16_t LangueTextesDemarrage = 0;
