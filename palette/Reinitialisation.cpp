/*
 * Resets the settings by copying Fichiers.dat to a .Bak beside it and then deleting it; a failure
 * at any step leaves Fichiers.dat in place.
 */
#include "palette/GestionRevaru.h"

#include "core/Dossiers.h"

#include <QFile>
#include <QFileInfo>

namespace GestionRevaru {

bool ReinitialiserFichiersReglages(const QString& dossierDocuments, QString& erreur)
{
    const QString dossier = Dossiers::TerminerParBarre(
        Dossiers::CheminSansCasse(Dossiers::TerminerParBarre(dossierDocuments), QStringLiteral("Velmor_Options")));
    const QString fichier = Dossiers::CheminSansCasse(dossier, QStringLiteral("Fichiers.dat"));
    // A missing file counts as success.
    if (!QFileInfo::exists(fichier)) return true;
    const QString copie = fichier + QStringLiteral(".Bak");
    QFile ancienne(copie);
    // QFile::copy never overwrites, so an older backup has to go first.
    if (ancienne.exists() && !ancienne.remove()) {
        erreur = ancienne.errorString();
        return false;
    }
    QFile f(fichier);
    if (!f.copy(copie)) {
        erreur = f.errorString();
        return false;
    }
    if (!QFile::remove(fichier)) {
        erreur = QFile(fichier).errorString();
        return false;
    }
    return true;
}

}  // namespace GestionRevaru
