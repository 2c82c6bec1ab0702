#pragma once
// The atlas tests load the language libraries with the shared helper.

#include "common/LangueChargee.h"
