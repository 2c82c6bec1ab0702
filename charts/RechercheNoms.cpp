/*
 * Searches chart files for a name or for birthdays, and runs the file dialog that picks a chart
 * file. Both searches turn the request into one text and a list of paths, hand them to
 * ChercherDansFichiers and let Terminer add the caption and the failure message. The dialog side
 * passes its choice through NomFichierCourant, DossierCourant and DialogueAnnule, and tests the
 * folder of a save before accepting it.
 */
#include "charts/RechercheNoms.h"

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"

namespace S0A {

namespace {

// Must run after the hits are stored, since an empty list is what brings the failure message. A
// caption already set, as for birthdays, is kept. A text starting with character A4 is not quoted
// in the message; the caption stands in for it.
void Terminer(RechercheNom& r)
{
    if (r.titre.isEmpty()) r.titre = Ressources::Texte(2230) + u' ' + r.texte;
    if (r.trouvailles.isEmpty())
        r.messageEchec = u'\'' + (r.texte.startsWith(QChar(0xA4)) ? r.titre : r.texte) + QStringLiteral("' ") +
                         Ressources::Texte(1438);
}

}  // namespace

RechercheNom ChercherNom(bool dechiffrer, int scope, const QString& texte, const QString& cheminNiveau,
                         const QStringList& fichiers)
{
    RechercheNom r;
    r.texte = PreparerTexteRecherche(texte);
    // Nothing is left to search: the result has no hits but no failure message either, which tells
    // this case from a search without success.
    if (r.texte.isEmpty()) return r;
    QStringList chemins;
    switch (scope) {
    case 0:
        chemins << cheminNiveau;
        r.lieu = cheminNiveau;
        break;
    case 1:
        chemins = fichiers;
        r.lieu = fichiers.join(QStringLiteral(", "));
        break;
    case 2: {
        QString nom, dossier;
        GestFichiers::SeparerChemin(cheminNiveau, nom, dossier);
        if (dossier.isEmpty()) dossier = DossierCartes;
        chemins = FichiersDuDossier(dossier);
        r.lieu = dossier;
        break;
    }
    default:
        chemins = FichiersDuDossier(DossierCartes);
        r.lieu = DossierCartes;
        break;
    }
    r.trouvailles = ChercherDansFichiers(dechiffrer, chemins, r.texte, true);
    Terminer(r);
    return r;
}

RechercheNom ChercherAnniversaires(const QString& cheminNiveau, int jour, int mois, int jours)
{
    RechercheNom r;
    // The date globals keep this day and month after the return.
    JourDat = static_cast<float>(jour);
    MoisDat = static_cast<float>(mois);
    r.texte = TexteAnniversaire(mois, jour, jours);
    r.lieu = cheminNiveau;
    const QString date = QString::number(jour) + u' ' + QString::number(mois);
    r.titre = Ressources::Texte(2230) + u' ' + QString::number(jours) + u' ' +
              Ressources::TexteParametres(5249, {QStringLiteral("|1"), date});
    r.trouvailles = ChercherDansFichiers(false, {cheminNiveau}, r.texte, false);
    Terminer(r);
    return r;
}

bool DossierPermisSauvegarde(const QString& dossier, QString* message)
{
    // The closing slash lets the folder itself match the prefixes below, which also cover its
    // subfolders.
    const QString d = GestFichiers::TerminerParBarre(dossier);
    const QString sauvegardes = DossierDocuments + QStringLiteral("Velmor_Gam/Back/");
    QString refuse;
    // Every text starts with an empty one, so without the first test an unset program folder would
    // refuse all folders.
    if (!DossierProgramme.isEmpty() && d.startsWith(DossierProgramme, Qt::CaseInsensitive)) refuse = DossierProgramme;
    else if (d.startsWith(sauvegardes, Qt::CaseInsensitive))
        refuse = DossierDocumentsCourt + QStringLiteral("Velmor_Gam/Back/");
    if (refuse.isEmpty()) return true;
    if (message)
        *message = Ressources::TexteParametres(
            4826, {QStringLiteral("|1"), u'"' + refuse + u'"', QStringLiteral("|2"), QStringLiteral("\r\n\r\n"),
                   QStringLiteral("|3"), u'"' + DossierDocumentsCourt + QStringLiteral("Velmor_Gam/") + u'"'});
    return false;
}

bool ChoisirFichierCartes(const QString& cheminNiveau, bool enregistrer, bool plusieurs)
{
    // Loads the globals from the level's file, so that the dialog starts from it.
    GestFichiers::SetFichierCourant(cheminNiveau);
    if (DossierCourant.isEmpty()) DossierCourant = DossierDocuments + QStringLiteral("Velmor_Gam/");
    AS::DialogueFichier(enregistrer, 9, plusieurs, false);
    if (DialogueAnnule) return false;
    if (plusieurs || !enregistrer) return true;
    QString message;
    if (!DossierPermisSauvegarde(DossierCourant, &message)) {
        // The dialog itself was accepted, so the refusal has to set the flag. The folder goes back
        // to a permitted one, and the refused one is not offered again.
        DialogueAnnule = true;
        DossierCourant = DossierDocuments + QStringLiteral("Velmor_Gam/");
        Messages::Afficher(message);
        return false;
    }
    return true;
}

}  // namespace S0A
