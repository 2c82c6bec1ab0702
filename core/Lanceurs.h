#pragma once
// Desktop launchers (freedesktop.org desktop entries) for the program and its tools program.

#include <QString>

namespace Lanceurs {

// Writes the launcher `chemin` that starts `programme` in the folder `dossier` under the name
// `nom`, through the checked writer, and marks it executable. Nothing is written when the file
// exists already or the program is not named; false then, and when the write fails.
bool EcrireLanceur(const QString& chemin, const QString& nom, const QString& programme, const QString& dossier);

}  // namespace Lanceurs
