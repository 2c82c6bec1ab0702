/*
 * Turns the file names given by scripts into full paths that stay inside a base folder, and
 * refuses the others with a message. CheminLecture, CheminDans and CheminEcriture choose the base
 * and leave the checks to Resoudre; CheminListe filters on the extension first, then goes through
 * CheminEcriture. An empty return value means a refusal, with the reason in erreur.
 */
#include "texts/CheminsScript.h"

#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFileInfo>

namespace CheminsScript {

namespace {

QString Refus(const QString& nom)
{
    return Ressources::TexteParametres(8850, {QStringLiteral("|1"), nom});
}

// The path of `nom` inside `base`, or "" when it would lead outside.
QString Resoudre(const QString& base, const QString& nom, QString& erreur)
{
    erreur.clear();
    QString n = nom.trimmed();
    n.replace(u'\\', u'/');
    const bool lecteur = n.size() >= 2 && n[1] == u':';
    const QStringList parties = n.split(u'/', Qt::SkipEmptyParts);
    if (n.isEmpty() || base.isEmpty() || QDir::isAbsolutePath(n) || lecteur || parties.contains(QStringLiteral(".."))
        || n.contains(QChar(u'\0'))) {
        erreur = Refus(nom);
        return {};
    }
    const QString racine = QDir::cleanPath(base);
    const QString chemin = QDir::cleanPath(racine + u'/' + parties.join(u'/'));
    // A name such as "." passes the tests above but cleans to the base folder itself, which is not
    // a file inside it.
    if (!chemin.startsWith(racine + u'/')) {
        erreur = Refus(nom);
        return {};
    }
    // A link inside the folder must not lead out of it.
    const QFileInfo info(chemin);
    const QString racineReelle = QFileInfo(racine).canonicalFilePath();
    const QString dossierReel = info.absoluteDir().canonicalPath();
    // canonicalFilePath is empty for a file that does not exist, so a file still to be written is
    // judged by its parent folder.
    const QString reel = info.exists() ? info.canonicalFilePath() : dossierReel;
    if (!racineReelle.isEmpty() && !reel.isEmpty() && reel != racineReelle && !reel.startsWith(racineReelle + u'/')) {
        erreur = Refus(nom);
        return {};
    }
    return chemin;
}

}  // namespace

QString CheminLecture(const QString& nom, QString& erreur) { return Resoudre(DossierDocuments, nom, erreur); }

QString CheminDans(const QString& dossier, const QString& nom, QString& erreur) {
    return Resoudre(dossier, nom, erreur);
}

QString CheminEcriture(const QString& nom, const QString& sousDossier, QString& erreur)
{
    // Tested before the sub-folder is added: an empty documents folder would turn "sub" into
    // "/sub", a non-empty base that Resoudre would accept.
    if (DossierDocuments.isEmpty()) {
        erreur = Refus(nom);
        return {};
    }
    QString base = QDir::cleanPath(DossierDocuments);
    if (!sousDossier.isEmpty()) base += u'/' + sousDossier;
    const QString chemin = Resoudre(base, nom, erreur);
    if (chemin.isEmpty()) return {};
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath())) {
        erreur = Refus(nom);
        return {};
    }
    return chemin;
}

QString CheminListe(const QString& nom, QString& erreur)
{
    const QString n = nom.trimmed();
    if (!n.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive) &&
        !n.endsWith(QStringLiteral(".sta"), Qt::CaseInsensitive)) {
        erreur = Ressources::TexteParametres(7871, {QStringLiteral("|1"), nom});
        return {};
    }
    return CheminEcriture(n, QString(), erreur);
}

}  // namespace CheminsScript
