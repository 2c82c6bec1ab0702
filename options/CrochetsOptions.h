#pragma once
// The declaration of the hooks of the options store in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the options store asks of the layers above it.
void DeclarerOptions();

}  // namespace Crochets
