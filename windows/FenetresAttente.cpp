#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "shell/Attente.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QMenuBar>

namespace FenetresAttente {

void Installer(FrmPelwick* fenetre)
{
    Attente::Services.AfficherAttente = [](bool barre) {
        if (ServicesDialogues.AfficherAttente)
            ServicesDialogues.AfficherAttente(Messages::TitreProgramme, QString(), barre ? 0.0 : -1.0);
    };
    Attente::Services.FermerAttente = [] {
        if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    };
    Attente::Services.ActiverMenu = [fenetre](int16_t commande, bool actif) {
        for (QAction* a : fenetre->menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == commande) a->setEnabled(actif);
    };
}

void Retirer() { Attente::Services.ActiverMenu = nullptr; }

}  // namespace FenetresAttente
