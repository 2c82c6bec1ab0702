#pragma once
// The command of the tools-palette button last pressed (254: the command running does not come
// from it). The dispatch writes it; the wheel's labels read it.

#include <cstdint>

inline int16_t CommandePalette = 254;
