#include "core/FichierUtilisateur.h"

#include "core/Messages.h"
#include "core/Ressources.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FichierUtilisateur {

namespace {

bool MemeContenu(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    if (f.size() != octets.size() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray actuel = f.readAll();
    return f.error() == QFileDevice::NoError && actuel == octets;
}

void Noter(QString* erreur, const QString& texte)
{
    if (erreur) *erreur = texte;
}

}  // namespace

Resultat Ecrire(const QString& chemin, const QByteArray& octets, QString* erreur, bool siChange, bool creerDossier)
{
    if (chemin.isEmpty()) {
        Noter(erreur, QStringLiteral("no file name"));
        return Resultat::Echec;
    }
    if (siChange && QFileInfo(chemin).isFile() && MemeContenu(chemin, octets)) return Resultat::Inchange;
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (creerDossier ? !QDir().mkpath(dossier) : !QFileInfo(dossier).isDir()) {
        Noter(erreur, (creerDossier ? QStringLiteral("cannot create the folder ") : QStringLiteral("no folder ")) +
                          dossier);
        return Resultat::Echec;
    }
    QSaveFile f(chemin);
    // Never fall back to writing the file in place: a failure half-way would cut it.
    f.setDirectWriteFallback(false);
    // Unbuffered: a device that fills up answers the next write with an error at once. Through
    // the buffer, a short write followed by a buffered one is lost at the commit without an
    // error, and the commit renames a cut file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Noter(erreur, f.errorString());
        return Resultat::Echec;
    }
    qint64 ecrits = 0;
    while (ecrits < octets.size()) {
        const qint64 n = f.write(octets.constData() + ecrits, octets.size() - ecrits);
        if (n <= 0) {
            Noter(erreur, f.errorString());
            f.cancelWriting();
            return Resultat::Echec;
        }
        ecrits += n;
    }
    // Whatever the device said, the temporary file must hold every byte before it replaces the
    // old one.
    if (f.size() != octets.size()) {
        Noter(erreur, f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("incomplete write"));
        f.cancelWriting();
        return Resultat::Echec;
    }
    // The commit flushes, syncs and renames; a full disk or a failed rename surfaces here, and
    // the temporary file is removed with the old file left in place.
    if (!f.commit()) {
        Noter(erreur, f.errorString());
        return Resultat::Echec;
    }
    return Resultat::Ecrit;
}

Resultat EcrireAvecCopie(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    if (QFileInfo(chemin).isFile()) {
        QFile ancien(chemin);
        if (!ancien.open(QIODevice::ReadOnly)) {
            Noter(erreur, ancien.errorString());
            return Resultat::Echec;
        }
        const QByteArray contenu = ancien.readAll();
        if (ancien.error() != QFileDevice::NoError) {
            Noter(erreur, ancien.errorString());
            return Resultat::Echec;
        }
        ancien.close();
        const QDateTime date = QFileInfo(chemin).lastModified();
        const Resultat r = Ecrire(chemin, octets, erreur, false, false);
        if (r == Resultat::Echec) return r;
        // The new content is in place: the old one, kept in memory, becomes the backup. A backup
        // that cannot be written costs the save nothing.
        const QString copie = chemin + QStringLiteral(".Bak");
        if (Ecrire(copie, contenu, nullptr, false, false) != Resultat::Echec) {
            QFile f(copie);
            if (f.open(QIODevice::ReadWrite)) f.setFileTime(date, QFileDevice::FileModificationTime);
        }
        return r;
    }
    return Ecrire(chemin, octets, erreur, false, false);
}

bool EcrireOuSignaler(const QString& chemin, const QByteArray& octets, bool siChange)
{
    QString erreur;
    if (Ecrire(chemin, octets, &erreur, siChange) != Resultat::Echec) return true;
    SignalerEchec(chemin, erreur);
    return false;
}

bool Ajouter(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    if (chemin.isEmpty()) {
        Noter(erreur, QStringLiteral("no file name"));
        return false;
    }
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        Noter(erreur, f.errorString());
        return false;
    }
    const qint64 avant = f.size();
    qint64 ecrits = 0;
    while (ecrits < octets.size()) {
        const qint64 n = f.write(octets.constData() + ecrits, octets.size() - ecrits);
        if (n <= 0) {
            Noter(erreur, f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("incomplete write"));
            f.resize(avant);
            return false;
        }
        ecrits += n;
    }
    if (f.size() != avant + octets.size()) {
        Noter(erreur, QStringLiteral("incomplete write"));
        f.resize(avant);
        return false;
    }
    return true;
}

bool Copier(const QString& source, const QString& cible, QString* erreur)
{
    QFile s(source);
    if (!s.open(QIODevice::ReadOnly)) {
        Noter(erreur, source + QStringLiteral(" : ") + s.errorString());
        return false;
    }
    const QByteArray octets = s.readAll();
    if (s.error() != QFileDevice::NoError) {
        Noter(erreur, source + QStringLiteral(" : ") + s.errorString());
        return false;
    }
    if (Ecrire(cible, octets, erreur) == Resultat::Echec) return false;
    GarderDateModification(source, cible);
    return true;
}

bool CopierOuSignaler(const QString& source, const QString& cible)
{
    QString erreur;
    if (Copier(source, cible, &erreur)) return true;
    SignalerEchec(cible, erreur);
    return false;
}

bool GarderDateModification(const QString& source, const QString& cible)
{
    const QDateTime date = QFileInfo(source).lastModified();
    if (!date.isValid()) return false;
    QFile f(cible);
    if (!f.open(QIODevice::Append)) return false;
    return f.setFileTime(date, QFileDevice::FileModificationTime);
}

void SignalerEchec(const QString& chemin, const QString& erreur)
{
    QString texte = Ressources::Texte(1573) + QStringLiteral("\n") + chemin;
    if (!erreur.isEmpty()) texte += QStringLiteral("\n") + erreur;
    Messages::Afficher(texte, QFileInfo(chemin).fileName(), Messages::Boutons::Ok);
}

}  // namespace FichierUtilisateur
