#pragma once
// The services the chart files and the chart entry lend to the layers below them: the entered
// calendar and offset of a slot and the days of a month for the date formatters of core. The
// start-up installs them once, through Cartes::InstallerServices, before any date is written.
// (The saving of a town typed in the atlas's list chooser belongs to the entry's own services,
// Saisie::Installer.)

namespace Cartes {

void InstallerServices();
// True when every hook this layer owns is set (the start-up test checks it).
bool ServicesInstalles();

}  // namespace Cartes
