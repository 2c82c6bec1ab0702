/*
 * Lists option files, copies a chosen one over the current file, or deletes one. Copying goes
 * through the options in memory: they are saved aside, loaded from the chosen file, validated and
 * written to the target, and put back if reading or writing fails. Copier and Supprimer act only
 * after the caller's question callback agrees.
 */
#include "dialoguesoptions/FichiersOptions.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/OptionsFichier.h"
#include "options/Options.h"
#include "options/ValidationOptions.h"

#include <QFile>
#include <QFileInfo>

namespace FichiersOptions {

namespace {

bool MemeFichier(const QString& a, const QString& b)
{
    // Compares absolute paths without regard to case, so a relative and a full spelling of one
    // path match.
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::vector<Entree> Lister(bool suppression, const QString& courant)
{
    GestionOptions::ListerFichiersOptions(true, !suppression, !suppression);
    std::vector<Entree> r;
    // The shared list is filled by the call above and counts from 1, its last entry being
    // NombreListeFichiers itself.
    for (int i = 1; i <= NombreListeFichiers; ++i) {
        Entree e;
        e.chemin = ListeFichiers[size_t(i)];
        e.titre = OPNEW::TitreFichierOptions(0, e.chemin);
        const QString nom = QFileInfo(e.chemin).fileName();
        e.rouge = !courant.isEmpty() && i == 1;
        // When copying, the file whose name occurs in the current one is inactive; when deleting,
        // every entry stays active and Supprimer does the refusing.
        e.actif = suppression || courant.isEmpty() || !courant.toUpper().contains(nom.toUpper());
        r.push_back(e);
    }
    GestionOptions::ListerFichiersOptions(false, false, false);
    return r;
}

Issue Copier(const QString& chemin, const QString& dossier, const QString& courant, const Demander& demander)
{
    // The two are joined as they stand, so the folder must end with its separator.
    const QString cible = dossier + courant;
    const QString question = OPNEW::TitreFichierOptions(-1, chemin) + QStringLiteral("\r\r") + Ressources::Texte(3413) +
                             SuffixeLibelle + QStringLiteral("\r\r") + OPNEW::TitreFichierOptions(-1, cible) +
                             QStringLiteral(" ?");
    // A missing callback counts as a refusal, and nothing has been read or changed yet.
    if (!demander || !demander(question, Ressources::Texte(3411))) return {};
    // The chosen file is read over a copy of the options: a file that cannot be read whole leaves
    // the current options (and the current file) as they were.
    const InstantaneOptions avant = InstantaneOptions::Prendre();
    const bool lu = OPNEW::LireEcrireFichierOptions(0, chemin, false);
    if (!lu || OPNEW::DerniereLectureIncomplete()) {
        avant.Remettre();
        return {false, Ressources::TexteParametres(8810, {QStringLiteral("|1"), QFileInfo(chemin).fileName()})};
    }
    // Validation comes before the write, so the target receives the validated values.
    OPNEW::ValiderOptions();
    // On success the loaded options stay in memory, matching the file just written.
    if (!OPNEW::LireEcrireFichierOptions(0, cible, true)) {
        avant.Remettre();
        return {false, Ressources::TexteParametres(8812, {QStringLiteral("|1"), cible})};
    }
    return {true, {}};
}

Issue Supprimer(const QString& chemin, const Demander& demander)
{
    // Both forms of the current path are refused before any question is asked.
    if (MemeFichier(chemin, OPNEW::CheminOptionsCourant(true)) ||
        MemeFichier(chemin, OPNEW::CheminOptionsCourant(false)))
        return {false, Ressources::Texte(8811)};
    if (!QFileInfo(chemin).isFile())
        return {false, Ressources::TexteParametres(8813, {QStringLiteral("|1"), QFileInfo(chemin).fileName()})};
    const QString question =
        Ressources::Texte(2080) + u'\r' + OPNEW::TitreFichierOptions(-1, chemin) + QStringLiteral(" ?");
    if (!demander || !demander(question, Ressources::Texte(3411))) return {};
    if (!QFile::remove(chemin))
        return {false, Ressources::TexteParametres(8814, {QStringLiteral("|1"), QFileInfo(chemin).fileName()})};
    return {true, {}};
}

}  // namespace FichiersOptions
