#pragma once
// The windows of the text modules, installed at start-up into the hooks that reach them: command
// 506 opens the single-text window (ServicesDispatch.ExecuterAutre, the other commands going on to
// the hook installed before), and the search of that window writes a table of kind 506
// (AccesTexte::ServicesAcces.PreparerTableau).

namespace TextesFenetres {

void Installer();

}  // namespace TextesFenetres
