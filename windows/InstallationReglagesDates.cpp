#include "windows/InstallationReglagesDates.h"

#include "predictive/forms/DirSymb.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmOpt5.h"
#include "shell/PostMenu.h"

namespace ReglagesDates {

void Installer()
{
    frmOpt5::Installer();
    ServicesParametres.AfficherSousDialogue = [](const QString& nom) {
        // No parent: the active window may be a busy window that is deleted while they are open.
        if (nom == QLatin1String("DirSymb")) DirSymb::Afficher();
        else if (nom == QLatin1String("FrmFatum")) FrmFatum::Afficher();
    };
}

}  // namespace ReglagesDates
