#pragma once
// The special displays in the program: the lunation charts drawn by the figure hook of the command
// layer, the lunation marks counted for the mouse. Called once at start-up by the program's
// installer, after the windows' own installers (it keeps their figure answers behind its own).

namespace Speciaux {

void Installer();

}  // namespace Speciaux
