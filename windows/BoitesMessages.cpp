/*
 * Connects the hooks of the lower layers to Qt, so that code without access to widgets can still
 * ask the user something, show a notice or beep. A question blocks its caller until a button is
 * chosen and comes back as a Messages::Reponse. A notice returns at once. All of it takes effect
 * only after Installer() has run.
 */
#include "windows/BoitesMessages.h"

#include "astro/Etoiles.h"
#include "core/Messages.h"
#include "core/Signalement.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QMessageBox>

namespace BoitesMessages {

void Installer()
{
    Messages::Installer([](const QString& texte, const QString& titre, Messages::Boutons boutons) {
        // The starting value keeps a plain Ok box for a value of boutons that matches no case.
        QMessageBox::StandardButtons b = QMessageBox::Ok;
        switch (boutons) {
        case Messages::Boutons::Ok: b = QMessageBox::Ok; break;
        case Messages::Boutons::OkAnnuler: b = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Messages::Boutons::OuiNon: b = QMessageBox::Yes | QMessageBox::No; break;
        case Messages::Boutons::OuiNonAnnuler: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Messages::Boutons::ReessayerAnnuler: b = QMessageBox::Retry | QMessageBox::Cancel; break;
        }
        // A caller that passes no title gets the program's name in the title bar.
        const QString t = titre.isEmpty() ? Messages::TitreProgramme : titre;
        // A Retry/Cancel box is a warning: something the user can mend stands in the way.
        const auto reponse = boutons == Messages::Boutons::ReessayerAnnuler
                                 ? QMessageBox::warning(FenetreParenteDialogue(), t, texte, b, QMessageBox::Retry)
                                 : QMessageBox::information(FenetreParenteDialogue(), t, texte, b);
        // Ok has no case of its own: it is the one button left once the other four are handled, so
        // default stands for it.
        switch (reponse) {
        case QMessageBox::Cancel: return Messages::Reponse::Annuler;
        case QMessageBox::Retry: return Messages::Reponse::Reessayer;
        case QMessageBox::Yes: return Messages::Reponse::Oui;
        case QMessageBox::No: return Messages::Reponse::Non;
        default: return Messages::Reponse::Ok;
        }
    });
    // A notice: a box that does not wait for its answer (the user reads it and closes it).
    Signalement::Installer([](const QString& texte) {
        // Made on the heap because show() returns at once and the box must outlive this call;
        // WA_DeleteOnClose then frees it when the user closes it.
        auto* m = new QMessageBox(QMessageBox::Information, Messages::TitreProgramme, texte, QMessageBox::Ok,
                                  FenetreParenteDialogue());
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->setModal(false);
        m->setWindowModality(Qt::NonModal);
        m->show();
    });
    // A missing star catalogue beeps.
    Etoiles::Services().Bip = [] { QApplication::beep(); };
}

}  // namespace BoitesMessages
