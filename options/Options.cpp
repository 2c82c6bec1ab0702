// The option arrays are header globals (Options.h); this unit keeps the library non-empty
// until the file routines join it.
#include "options/Options.h"
