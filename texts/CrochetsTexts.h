#pragma once
// The declaration of the hooks of the text modules layer in the register of hooks (core/Crochets.h);
// Programme::DeclarerCrochets() calls it once at start-up, before any installer.

namespace Crochets {

// Declares every hook that the text modules layer asks of the layers above it.
void DeclarerTexts();

}  // namespace Crochets
