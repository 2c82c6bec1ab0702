#pragma once
// The declaration of the hooks of the command layer in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the command layer asks of the layers above it.
void DeclarerShell();

}  // namespace Crochets
