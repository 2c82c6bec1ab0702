#pragma once
// The declaration of the hooks of the chart entry and chart files layer in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the chart entry and chart files layer asks of the layers above it.
void DeclarerCharts();

}  // namespace Crochets
