/*
 * Builds every path from one temporary directory created on first use, so the files a harness
 * writes and the folders Initialiser gives the program share one place for the whole process.
 */
#include "OutilsFuzz.h"

#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Messages.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace OutilsFuzz {

namespace {
QTemporaryDir& Temporaire()
{
    // Lives until the process exits, not for one input: a file that a harness does not remove is
    // still there for the next input.
    static QTemporaryDir d;
    return d;
}
}  // namespace

void Initialiser()
{
    // The lambda runs at the first call only, so later calls are cheap but do not restore a folder
    // variable changed since.
    static const bool fait = [] {
        const QString d = Dossier();
        DossierProgramme = d;
        DossierDocuments = d;
        DossierAppData = d;
        DossierLocal = d;
        DossierTemp = d;
        Messages::Installer([](const QString&, const QString&, Messages::Boutons b) {
            return b == Messages::Boutons::Ok ? Messages::Reponse::Ok : Messages::Reponse::Non;
        });
        return true;
    }();
    (void)fait;
}

QString Dossier() { return Temporaire().path() + u'/'; }

QString EcrireFichier(const QString& nom, const uint8_t* data, size_t size)
{
    const QString chemin = Dossier() + nom;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return chemin;
}

void Supprimer(const QString& nom) { QFile::remove(Dossier() + nom); }

QString Texte(const uint8_t* data, size_t size)
{
    return Cp1252::Decoder(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

}  // namespace OutilsFuzz
