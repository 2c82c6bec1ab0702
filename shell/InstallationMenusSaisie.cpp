#include "shell/InstallationMenusSaisie.h"

#include "charts/MenusSaisie.h"
#include "drawing/Titres.h"
#include "shell/SequenceDemarrage.h"

void InstallerServicesMenusSaisie()
{
    ServicesMenusSaisie.InfoBullesActives = [] { return !InfoBullesMasquees; };
    ServicesMenusSaisie.LibelleInitHeureActuelle = [] { return TI::GetLibelleInitHeureActuelle(); };
    ServicesMenusSaisie.LibelleCopierDonnees = [](int16_t niveau) { return TI::GetLibelleCopierDonnees(false, niveau); };
}
