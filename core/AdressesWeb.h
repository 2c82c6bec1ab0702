#pragma once
// The program's web addresses, in one place: the main program's web commands and the tools
// program's update button open them. Every address is https.

#include <QString>

namespace AdressesWeb {

// The maker's site, ending with "/".
inline QString Site() { return QStringLiteral("https://www.velmor.example/"); }
// The page of the program's releases, where an update is downloaded by the user (a Linux
// program is updated by its package or installer, never by a program fetched and run here).
inline QString PageVersions() { return Site() + QStringLiteral("download/"); }
// The page of the help viewer's support.
inline QString PageAideEnLigne() { return QStringLiteral("https://support.velmor.example/help-viewer"); }

}  // namespace AdressesWeb
