/*
 * Counts the visible entries of the shared list MenAut and opens the document behind one of them.
 * A word-processor document is tried first with a known program and then with the desktop service;
 * any other document goes straight to that service.
 */
#include "windows/MenuDocuments.h"

#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "shell/ActionsMenus.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/OuvertureBureau.h"

#include <QFileInfo>
#include <QProcess>

namespace MenuDocuments {

size_t NombreVisibles()
{
    size_t n = 0;
    for (const Article& a : MenAut)
        if (a.visible) ++n;
    return n;
}

bool Ouvrir(size_t index)
{
    // The size is tested first so that MenAut[index] is never read out of range; a hidden entry is
    // refused the same way, without a message.
    if (index >= MenAut.size() || !MenAut[index].visible) return false;
    const Article& a = MenAut[index];
    // The document may have gone since the menu was filled.
    if (!QFileInfo(a.chemin).isFile()) {
        Messages::Afficher(Ressources::TexteParametres(8910, {QStringLiteral("|1"), QFileInfo(a.chemin).fileName()}));
        return false;
    }
    if (!a.traitementTexte) {
        const bool ouvert = ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(a.chemin);
        if (!ouvert) Messages::Afficher(Ressources::Texte(4718));
        return ouvert;
    }
    // The word processor gets the path as one argument: never a command line put together.
    const QString programme = !CheminTraitementTexte.isEmpty() ? CheminTraitementTexte : CheminWordPad;
    // Stays false both when no program is known and when its launch fails, so either case falls
    // through to the desktop service; message 8909 appears only when that fails too.
    bool ouvert = false;
    if (!programme.isEmpty()) {
        const QStringList arguments{a.chemin};
        ouvert = ServicesActionsMenus.Lancer ? ServicesActionsMenus.Lancer(programme, arguments, DossierProgramme)
                                             : QProcess::startDetached(programme, arguments, DossierProgramme);
    }
    if (!ouvert) ouvert = ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(a.chemin);
    if (!ouvert) Messages::Afficher(Ressources::TexteParametres(8909, {QStringLiteral("|1"), a.chemin}));
    return ouvert;
}

}  // namespace MenuDocuments
