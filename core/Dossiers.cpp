#include "core/Dossiers.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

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
    struct Liste {
        QDateTime modifie;
        QStringList entrees;
    };
    static QMutex verrou;
    static QHash<QString, Liste> listes;
    const QFileInfo info(dossier);
    const QDateTime modifie = info.lastModified();
    QStringList entrees;
    {
        QMutexLocker garde(&verrou);
        auto it = listes.find(dossier);
        if (it == listes.end() || it->modifie != modifie || !modifie.isValid()) {
            const QDir d(dossier);
            it = listes.insert(dossier, {modifie, d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)});
        }
        entrees = it->entrees;
    }
    for (const QString& e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0) return TerminerParBarre(dossier) + e;
    return direct;
}

}  // namespace Dossiers
