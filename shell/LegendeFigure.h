#pragma once
// The planetary pattern of a slot put in front of the chart window's caption.

#include <cstdint>

namespace AS {

void AjouterLegendeFigure(int16_t slot);

}  // namespace AS
