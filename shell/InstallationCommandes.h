#pragma once
// Start-up wiring of the command table, the command classes and the chart-window state files:
// InstallerServices hands the lower layers' hooks that ask about commands (can it run, is it a
// wheel, a date search, a text ...) and the hooks of the chart-state snapshots their real answers.
// Demarrage::InitialiserFondations calls it once the calculation's services are in place;
// ServicesManquants names every such hook still empty (a start-up test checks it is empty).

#include <QStringList>

namespace SphereLocale { struct Services; }

namespace InstallationCommandes {

void InstallerServices();
// The local sphere's entries (the backward-search state of the chart command), filled into the
// record that the start-up installs whole.
void CompleterServicesSphereLocale(SphereLocale::Services& s);
QStringList ServicesManquants();

}  // namespace InstallationCommandes
