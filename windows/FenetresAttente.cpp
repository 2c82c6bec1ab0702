#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "ephemeris/Aspectarian.h"
#include "shell/Attente.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FenetreArret.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QMdiArea>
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
    // The stop window of the runs that offer one (its button or Escape sets the stop request).
    Attente::Services.AfficherArret = [fenetre](bool visible) { FenetreArret::Afficher(fenetre, visible); };
    EpGenEphUser::ServicesAspectarian.AfficherArret = Attente::Services.AfficherArret;
    Attente::Services.ActiverMenu = [fenetre](int16_t commande, bool actif) {
        for (QAction* a : fenetre->menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == commande) a->setEnabled(actif);
    };
    // While a long run lasts, the main window's menus, side bars and document area (its chart
    // windows with it) take no input. The main window itself stays enabled: the messages and
    // dialogs the run shows are its children and must stay usable. The open table windows
    // (FenetresTableauOuvertes) go with them; the palette is not made here.
    Attente::Services.ActiverFenetre = [fenetre](Attente::Fenetre genre, int16_t index, bool actif) {
        if (genre == Attente::Fenetre::Principale) {
            for (QWidget* w : {static_cast<QWidget*>(fenetre->menuBar()), fenetre->barreGauche(),
                               fenetre->barreDroite(), static_cast<QWidget*>(fenetre->zoneMdi())})
                if (w) w->setEnabled(actif);
        } else if (genre == Attente::Fenetre::Carte && index >= 0 &&
                   size_t(index) < GestionCarte::FenetresCarte.size()) {
            if (FrmCarte* f = GestionCarte::FenetresCarte[size_t(index)]) f->setEnabled(actif);
        } else if (genre == Attente::Fenetre::Tableau) {
            if (FrmDonne* f = FenetresTableau::Fenetre(index)) f->setEnabled(actif);
        }
    };
}

void Retirer()
{
    Attente::Services.ActiverMenu = nullptr;
    Attente::Services.ActiverFenetre = nullptr;
    FenetreArret::Afficher(nullptr, false);
    Attente::Services.AfficherArret = nullptr;
    EpGenEphUser::ServicesAspectarian.AfficherArret = nullptr;
}

}  // namespace FenetresAttente
