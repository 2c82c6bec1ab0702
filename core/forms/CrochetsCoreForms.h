#pragma once
// The declaration of the hooks of the windows of core in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the windows of core asks of the layers above it.
void DeclarerCoreForms();

}  // namespace Crochets
