/*
 * Finds the background pictures in a folder and derives each one's series and caption from its
 * file name alone. Nothing is cached, so each call of ListerImages reads the folder again.
 */
#include "dialoguesoptions/FondCarte.h"

#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QDir>
#include <QFileInfo>

namespace FondCarte {

QString DossierSymboles() { return DossierDocuments + QStringLiteral("Velmor_Symbols/"); }

QStringList ListerImages(const QString& dossier)
{
    QStringList r;
    const QDir d(dossier);
    for (const char* extension : {"jpg", "bmp"}) {
        const QStringList noms = d.entryList({QStringLiteral("Fond*.") + QLatin1String(extension)},
                                             QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& n : noms) {
            if (r.size() >= kMaxImages) return r;
            r << d.filePath(n);
        }
    }
    return r;
}

int Serie(const QString& chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    // Index 4 is the character after "Fond": "Fond3.jpg" gives 0, "Fond0.jpg" and "FondA.jpg" give
    // 1. The size test guards the index.
    return nom.size() > 4 && nom[4] >= u'1' && nom[4] <= u'9' ? 0 : 1;
}

QString Legende(const QString& chemin)
{
    return DossierDocumentsCourt + QStringLiteral("Velmor_Symbols/") + QFileInfo(chemin).fileName();
}

}  // namespace FondCarte
