#pragma once
// Writing a file the user owns (options files, option sets, memo files, user towns ...) so that
// a failed save never costs the old file: the new content goes into a temporary file of the
// same folder, every write is checked, and only a complete file is renamed over the old one.
// On any failure the old file stays as it was and the user is told: text 1573 ("Disque plein ?"),
// the path and the system's reason. Every writer of a user file in the lower layers goes
// through here; nothing is installed.

#include <QByteArray>
#include <QString>

namespace FichierUtilisateur {

enum class Resultat {
    Ecrit,       // the new content is on disk
    Inchange,    // the file already held exactly this content: nothing was written
    Echec        // nothing was changed on disk; the reason is in `erreur`
};

// Replaces the whole content of `chemin` by `octets`. The folder is made when missing, unless
// `creerDossier` is false (a file the user names, whose folder must exist). With `siChange`, a
// file that already holds these bytes is left alone (neither rewritten nor touched). Reports
// nothing; `erreur` receives the system's reason on failure.
Resultat Ecrire(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr, bool siChange = false,
                bool creerDossier = true);

// The same, and on failure tells the user (SignalerEchec). True when the file holds the content.
bool EcrireOuSignaler(const QString& chemin, const QByteArray& octets, bool siChange = false);

// Replaces the content of `chemin` as Ecrire does, keeping the content it replaces as `chemin` +
// ".Bak" (a former ".Bak" is replaced; a file that did not exist leaves none). The old content is
// read first; once the new one is in place it is written as the backup, checked like any write
// (a backup that cannot be written leaves the save made). A save that fails changes nothing. The
// folder must exist. Reports nothing; `erreur` receives the system's reason on failure.
Resultat EcrireAvecCopie(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

// Appends `octets` to the end of `chemin` (made when missing; its folder must exist). Every write
// is checked, unbuffered; on a failure (a full disk) the file is cut back to its old length, so
// that it never ends with half a record, and `erreur` receives the system's reason. Reports
// nothing.
bool Ajouter(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

// Copies a file over another through Ecrire; a source that cannot be read is a failure too.
// The copy keeps the source's modification time, as a file copy of the system does, so that a
// later comparison of the two files by date and length finds them equal. Reports nothing.
bool Copier(const QString& source, const QString& cible, QString* erreur = nullptr);
bool CopierOuSignaler(const QString& source, const QString& cible);

// Gives `cible` the modification time of `source` (after a copy). False when either cannot be
// reached; the content is never changed.
bool GarderDateModification(const QString& source, const QString& cible);

// The message of a failed save: text 1573, the path and the reason, with OK.
void SignalerEchec(const QString& chemin, const QString& erreur);

}  // namespace FichierUtilisateur
