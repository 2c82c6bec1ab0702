#pragma once
// The declaration of the hooks of the chart entry windows in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the chart entry windows asks of the layers above it.
void DeclarerChartsForms();

}  // namespace Crochets
