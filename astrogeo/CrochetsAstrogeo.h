#pragma once
// The hooks of the maps' folder, declared to the program's register of hooks.

namespace Crochets {

void DeclarerAstrogeo();

}  // namespace Crochets
