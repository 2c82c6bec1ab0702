/*
 * Closes settings dialogs through one flag, so that Annuler runs at most once and not at all after
 * an acceptance. The options-loop variant sets DialogueAnnule and CommandeOptions before the
 * dialog closes.
 */
#include "predictive/forms/FermetureDialogue.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "options/BoucleOptions.h"
#include "options/Options.h"
#include "predictive/PageGraphique.h"

void DialogueFermeture::reject()
{
    if (!m_fermeture) {
        // Set before the call, so a reject() made from inside Annuler cannot run it again.
        m_fermeture = true;
        Annuler();
    }
    QDialog::reject();
}

void DialogueFermeture::Accepter()
{
    m_fermeture = true;
    accept();
}

void DialogueFermeture::Refuser(QWidget* controle, const QString& message, const QString& titre)
{
    if (controle) controle->setFocus();
    Messages::Afficher(message, titre);
}

void DialogueBoucleOptions::Accepter()
{
    DialogueAnnule = false;
    CommandeOptions = RetourParametresCarte ? 501 : 254;
    // A new search: its graph of dates starts again at its first page.
    PageGraphiqueDates = 0;
    DialogueFermeture::Accepter();
}

void DialogueBoucleOptions::Annuler()
{
    DialogueAnnule = true;
    GestionOptions::AnnulerOptions();
    CommandeOptions = 254;
}
