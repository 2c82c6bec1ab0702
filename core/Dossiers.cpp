#include "core/Dossiers.h"

#include <QDir>
#include <QFileInfo>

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
    const QDir d(dossier);
    const QStringList entrees = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0) return TerminerParBarre(dossier) + e;
    return direct;
}

}  // namespace Dossiers
