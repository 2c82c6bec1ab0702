#pragma once
// The declaration of the hooks of the traditional techniques in the register of hooks
// (core/Crochets.h); Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the traditional techniques ask of the layers above them.
void DeclarerTechniques();

}  // namespace Crochets
