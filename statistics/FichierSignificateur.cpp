/*
 * Asks for the file and the agreement to replace it first, then gathers one condition per pass of
 * a loop, and writes the bytes in one go once the loop has ended. DialogueAnnule carries the
 * Cancel state between the dialogs and this code, so it is cleared before the file dialog and
 * again before each selection.
 */
#include "statistics/FichierSignificateur.h"

#include "charts/DialoguesFichiers.h"
#include "core/Cp1252.h"
#include "core/Commandes.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "options/JeuxOptions.h"
#include "core/Ressources.h"
#include "shell/FichiersReglages.h"

#include <QFileInfo>

namespace GENSTT {

QByteArray ContenuFichierSignificateur(const std::vector<ConditionSignificateur>& conditions)
{
    QStringList lignes{QStringLiteral("# CALCUL THEME"), QStringLiteral("N"), QString()};
    for (const ConditionSignificateur& c : conditions) {
        // One line each: a line break inside would end the comment or the condition early.
        const auto uneLigne = [](QString t) { return t.replace(u'\r', u' ').replace(u'\n', u' '); };
        // A CR LF inside a text becomes two spaces, since each of the two characters is replaced
        // by itself.
        lignes << u'\'' + uneLigne(c.description) << QStringLiteral("\u00AB") + uneLigne(c.requete) << QString();
    }
    QByteArray octets;
    for (const QString& l : lignes) octets += Cp1252::Encoder(l) + "\r\n";
    return octets;
}

bool EcrireScriptCondition(const ChoixCondition& choisir)
{
    DialogueAnnule = false;
    AS::DialogueFichier(true, 4, false, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return false;
    const QString chemin = DossierCourant + NomFichierCourant;
    if (QFileInfo::exists(chemin) &&
        Messages::Afficher(Ressources::Texte(3043), QString(), Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok) {
        DialogueAnnule = true;
        return false;
    }
    Fichiers[3] = NomFichierCourant;
    Fichiers[6] = DossierCourant;

    std::vector<ConditionSignificateur> conditions;
    for (;;) {
        DialogueAnnule = false;
        ConditionSignificateur c;
        if (!choisir || !choisir(c) || DialogueAnnule) break;
        // The condition is stored before the question is asked, so Cancel there ends the loop
        // without losing it.
        conditions.push_back(c);
        if (Messages::Afficher(Ressources::Texte(3044), QString(), Messages::Boutons::OkAnnuler) !=
            Messages::Reponse::Ok) {
            // The flag stays true although the file is still written below: the return value, not
            // DialogueAnnule, tells whether a file was written.
            DialogueAnnule = true;
            break;
        }
    }
    const bool ecrit = FichierUtilisateur::EcrireOuSignaler(chemin, ContenuFichierSignificateur(conditions));
    A2::LireEcrireFichiers(true);
    return ecrit;
}

}  // namespace GENSTT
