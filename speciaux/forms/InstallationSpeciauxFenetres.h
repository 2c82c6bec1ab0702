#pragma once
// The windows of the special displays: the calculator opened by the dispatcher's window service
// for the name "Calculator", and the biorhythm window for "Biorythmes". Called once at start-up by the program's
// installer.

namespace SpeciauxFenetres {

void Installer();

}  // namespace SpeciauxFenetres
