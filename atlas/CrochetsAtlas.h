#pragma once
// The declaration of the hooks of the atlas in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the atlas asks of the layers above it.
void DeclarerAtlas();

}  // namespace Crochets
