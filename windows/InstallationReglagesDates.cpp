#include "windows/InstallationReglagesDates.h"

#include "predictive/forms/DirSymb.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmOpt5.h"
#include "shell/PostMenu.h"

#include <QApplication>

namespace ReglagesDates {

void Installer()
{
    frmOpt5::Installer();
    ServicesParametres.AfficherSousDialogue = [](const QString& nom) {
        if (nom == QLatin1String("DirSymb")) DirSymb::Afficher(QApplication::activeWindow());
        else if (nom == QLatin1String("FrmFatum")) FrmFatum::Afficher(QApplication::activeWindow());
    };
}

}  // namespace ReglagesDates
