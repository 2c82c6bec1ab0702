/*
 * Checks a typed file name and turns the dialog's choices into the global listing state. Accepter
 * calls VerifierNom before it writes any global, so a refusal leaves the earlier state as it was.
 */
#include "tables/ChoixDestination.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "tables/SortieListe.h"


namespace ChoixDestination {

Modele::Modele(Contexte contexte) : m_c(std::move(contexte))
{
    fichier = m_c.nomCarte + QStringLiteral(".rtf");
}

QString Modele::VerifierNom(const QString& nom, const QString& extension, QString& message)
{
    message.clear();
    const QString t = nom.trimmed();
    // The extension alone is refused too, in any case, since it leaves no base name.
    const bool refuse = t.isEmpty() || nom.contains(u'/') || nom.contains(u'\\') || nom.contains(QChar(0)) ||
                        t == QLatin1String(".") || t == QLatin1String("..") ||
                        t.compare(extension, Qt::CaseInsensitive) == 0;
    if (refuse) {
        message = Ressources::TexteParametres(8202, {QStringLiteral("|1"), nom});
        return {};
    }
    // With ".rtf", "theme" becomes "theme.rtf" while "Theme.RTF" is kept as typed.
    return t.endsWith(extension, Qt::CaseInsensitive) ? t : t + extension;
}

bool Modele::Accepter(QString& message)
{
    message.clear();
    QString nom;
    if (!imprimante) {
        // For the script check a refused name still leads to true with the message set, so the
        // result decides, not the message.
        nom = VerifierNom(fichier, QStringLiteral(".rtf"), message);
        // The script check writes no file: its name is not asked for.
        if (nom.isEmpty() && !verification) return false;
    }
    DialogueAnnule = false;
    if (imprimante) {
        ModeAffichage = 7;
        PO::ModeOuvertureListe = 1;
    } else {
        OuvrirTraitementTexte = traitement != 0;
        TraitementTexteChoisi = int16_t(traitement);
        DemanderSortieFichier();
        PO::ModeOuvertureListe = 3;
        if (!nom.isEmpty()) PO::CheminListe = DossierDocuments + QStringLiteral("Velmor_MyRTF/") + nom;
    }
    VerificationCanevas = verification;
    // Must follow the destination branches: it replaces the mode 7 set for the printer.
    if (verification) ModeAffichage = 1;
    return true;
}

void Modele::Annuler() { DialogueAnnule = true; }

} // namespace ChoixDestination
