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
// The command catalogue of core (AS::ServicesCatalogue: the start code 317's own-date searches and
// the class questions of the layers below); InstallerServices calls it, and so do the tests of
// those layers that need the program's classes.
void InstallerServicesClasses();
// The local sphere's entries (the backward-search state of the chart command), filled into the
// record that the start-up installs whole.
void CompleterServicesSphereLocale(SphereLocale::Services& s);
QStringList ServicesManquants();

}  // namespace InstallationCommandes
