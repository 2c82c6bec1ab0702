#include "core/Dossiers.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>

namespace Dossiers {

QString TerminerParBarre(const QString& dossier)
{
    if (dossier.isEmpty() || dossier.endsWith(u'/')) return dossier;
    return dossier + u'/';
}

QString DossierDonneesInstalle(const QString& dossierExecutable)
{
    const QByteArray env = qgetenv("VELMOR11_DATA");
    if (!env.isEmpty()) return TerminerParBarre(QDir::cleanPath(QString::fromLocal8Bit(env)));
    const QDir bin(dossierExecutable);
    return TerminerParBarre(QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/velmor11"))));
}

QString CheminSansCasse(const QString& dossier, const QString& nom)
{
    const QString direct = TerminerParBarre(dossier) + nom;
    if (QFileInfo::exists(direct)) return direct;
    // The folder's names are listed once and kept while the folder is unchanged (a file missing
    // under its own case, as an optional user file, would otherwise list the folder each time).
    // The file system stamps a folder's changes with a coarse clock: a listing is kept only for a
    // folder whose last change is more than two seconds old, so that two changes within one tick
    // of that clock are never mistaken for none.
    struct Liste {
        QDateTime modifie, change;
        QStringList entrees;
    };
    static QMutex verrou;
    static QHash<QString, Liste> listes;
    const QFileInfo info(dossier);
    const QDateTime modifie = info.lastModified(), change = info.metadataChangeTime();
    const bool stable = modifie.isValid() && change.isValid() &&
                        std::max(modifie, change).msecsTo(QDateTime::currentDateTime()) > 2000;
    QStringList entrees;
    {
        QMutexLocker garde(&verrou);
        auto it = listes.find(dossier);
        if (!stable || it == listes.end() || it->modifie != modifie || it->change != change) {
            const QDir d(dossier);
            const QStringList noms = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
            if (stable) listes.insert(dossier, {modifie, change, noms});
            else listes.remove(dossier);
            entrees = noms;
        } else {
            entrees = it->entrees;
        }
    }
    for (const QString& e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0) return TerminerParBarre(dossier) + e;
    return direct;
}

}  // namespace Dossiers
