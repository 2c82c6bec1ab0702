#pragma once
// The declaration of the hooks of core in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that core asks of the layers above it.
void DeclarerCore();

}  // namespace Crochets
