/*
 * Builds a desktop entry in memory, then puts it on disk in one step, so a failed write leaves no
 * partial launcher behind.
 */
#include "core/Lanceurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Lanceurs {

bool EcrireLanceur(const QString& chemin, const QString& nom, const QString& programme, const QString& dossier)
{
    if (QFileInfo::exists(chemin) || programme.isEmpty()) return false;
    // Exec arguments are quoted as the desktop entry format asks (a path with blanks stays whole).
    QString exec = programme;
    // The backslash must be escaped first, or the ones added before the other characters would be
    // doubled.
    exec.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'`', QStringLiteral("\\`"))
        .replace(u'$', QStringLiteral("\\$"));
    // One arg call fills all the places together, so a "%2" inside a name stays plain text.
    const QString texte =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%1\nExec=\"%2\"\nPath=%3\nTerminal=false\n")
            .arg(nom, exec, dossier);
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A write error is remembered by QSaveFile and makes commit return false.
    f.write(texte.toUtf8());
    if (!f.commit()) return false;
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::ExeOwner);
    return true;
}

}  // namespace Lanceurs
