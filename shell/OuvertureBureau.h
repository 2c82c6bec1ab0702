#pragma once
// The desktop's program for a file: the hook through which the command layer hands a file (the
// chart picture of the picture editor item, a document of the program folder) to the program the
// desktop opens for its kind, and a folder to its file manager. Installed by the command layer's
// windows (windows/InstallationFenetresDispatch.cpp) with the desktop services.

#include <QString>
#include <functional>

namespace ServicesBureau {
// Opens a file (a full path) with the desktop's program for its kind; says whether the desktop
// took it. Default: nothing, and failure.
inline std::function<bool(const QString& chemin)> OuvrirFichier;
// Opens a folder (a full path) in the desktop's file manager; says whether the desktop took it.
// Default: nothing, and failure.
inline std::function<bool(const QString& dossier)> OuvrirDossier;
}  // namespace ServicesBureau
