#pragma once
// What the program's main() does before the start-up sequence, kept in one place so that the
// program and its end-to-end tests start the same way: the command line read into the start
// code and the program folder, then every window service of the layers installed in order (the
// message boxes, common dialogs, fonts, event pump, options and orbs dialogs, chart printing, the
// choosers, the language, the chart parameters dialog, chart windows, the dispatch's windows and
// the entry forms).

#include <QString>
#include <QStringList>

namespace Programme {

// The organisation, application and display names of the program (the registry's key).
void NommerApplication();
// The command line (arguments without the program's own name) into LigneCommande and
// CodeDemarrage; the program folder from it and from the folder of the binary.
void LireLigneCommande(const QStringList& arguments, const QString& dossierBinaire);
// Declares every hook of every layer in the register of hooks, in the order of the layers (once:
// later calls do nothing).
void DeclarerCrochets();
// Declares the hooks, installs the message boxes, chooses the language (loading its texts), then the
// window services.
void InstallerServices();
// The window services of every layer alone (tests record the message boxes and set the language).
void InstallerServicesFenetres();
// The user folders from the desktop's standard places (documents, data, local data) and the
// private temporary folder of this run.
void InitialiserDossiers(const QString& dossierTemp);

}  // namespace Programme
