#pragma once
// The declaration of the hooks of the chart windows in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the chart windows asks of the layers above it.
void DeclarerDrawingForms();

}  // namespace Crochets
