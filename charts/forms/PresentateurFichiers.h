#pragma once
// The file dialog of AS::DialogueFichier on screen: a QFileDialog set up from the prepared request
// (filters, default extension, start folder and name, title, overwrite question), and, for chart
// files, the protected collections of the program listed under it in a list of our own (double
// click one to open it). Nothing is created in the user's folders to show them.

#include "charts/DialoguesFichiers.h"

#include <QStringList>

namespace ChoixFenetres {

QStringList PresenterDialogueFichier(const AS::DemandeDialogue& demande);

}  // namespace ChoixFenetres
