#pragma once
// The chart choosers and file tools installed at start-up: the file dialogs' presenter, the
// list chooser of the atlas searches, the window of the atlas's towns near a point
// (servicesAtlas.AfficherVillesProches), and the file dialog of the command layer. main() calls
// ChoixFenetres::Installer once, handing it the command layer's file-dialog hook to fill
// (the command layer sits above this folder).

#include <QString>

class QWidget;
#include <cstdint>
#include <functional>

namespace ChoixFenetres {

// Also takes the commands of the data backup (379) and restore (380) from the command layer's
// hook of the other commands, handing every other command on to what it held before.
void Installer(std::function<QString(int16_t genre)>& dialogueFichierCommandes,
               std::function<void(int16_t commande)>& autresCommandes);
// True when every hook this folder's windows own is set.
bool ServicesInstalles();

// The main window's menu item of the reminder window: its caption (text 3339, " && ", text 4121;
// the doubled "&" shows as one) and its action, which shows the reminder (modeless, one at a
// time) over `parent`.
QString LegendeRappel();
void AfficherRappel(QWidget* parent);

}  // namespace ChoixFenetres
