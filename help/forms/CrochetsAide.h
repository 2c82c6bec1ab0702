#pragma once
// The hook tables of the help, e-mail and web layer, declared to the program's register.

namespace Crochets {
void DeclarerAide();
}
