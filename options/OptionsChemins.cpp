/*
 * Builds the paths of the options files from the documents and program folders, and readies
 * folders and targets before a file is copied or replaced.
 */
#include "options/OptionsChemins.h"

#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace OptionsChemins {

QString DossierOptions() { return DossierDocuments + QStringLiteral("Velmor_Options/"); }

QString CheminOrigine() {
    return Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Options.Bak"));
}

bool EstFichierOrigine(const QString& chemin) {
    if (DossierProgramme.isEmpty() || chemin.isEmpty()) return false;
    // Both paths are made absolute as text, so the test needs no existing file and does not follow
    // links.
    const QString a = QFileInfo(chemin).absoluteFilePath();
    const QString b = QFileInfo(DossierProgramme + QStringLiteral("Options.Bak")).absoluteFilePath();
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool CreerDossier(const QString& dossier) {
    if (dossier.isEmpty()) return false;
    return QDir().mkpath(dossier);
}

void RendreModifiable(const QString& chemin) {
    QFileInfo fi(chemin);
    if (!fi.exists()) return;
    // Adds the owner's bits to the present ones, leaving the other permissions as they were.
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

bool CopierFichier(const QString& source, const QString& cible) {
    RendreModifiable(cible);
    return FichierUtilisateur::CopierOuSignaler(source, cible);
}

void SeparerChemin(const QString& chemin, QString& dossier, QString& nom) {
    // The later separator of either kind wins: "a\b/c.opt" gives "a\b/" and "c.opt"; with none, i
    // is -1, so the folder is empty.
    const qsizetype i = std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\'));
    dossier = chemin.left(i + 1);
    nom = chemin.mid(i + 1);
}

}  // namespace OptionsChemins
