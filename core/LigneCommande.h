#pragma once
// What the command line asked for. Start-up reads it once, before anything else runs.

#include <QString>
#include <QStringList>
#include <cstdint>

// The whole command line after the program name, as typed (switches are searched in it).
inline QString LigneCommande;
// The start code: a number standing alone on the command line; 0 when there is none.
inline int32_t CodeDemarrage = 0;
// The start code as read from the command line (the program may change CodeDemarrage later).
inline int32_t CodeDemarrageInitial = 0;
// "STOP" on the command line: trace message boxes are shown.
inline bool ModeTrace = false;

namespace LigneCommandeOutils {

// Fills the globals above from the arguments (program name excluded).
void Lire(const QStringList& arguments);

// True when the upper-cased command line holds the switch.
bool ContientCommutateur(const QString& commutateur);

}  // namespace LigneCommandeOutils
