#pragma once
// The check of the summer-time data at start-up and from the update dialog: the date of the data,
// the age check with its offer to download a newer set, and the country list.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// ---- State of the summer-time data --------------------------------------------------------------
// Day number of the date of Ete11.dat (start-up sets it to -2451545 before the check).
inline double DateDonneesEte = -2451545.0;
// True while a download runs (the update dialog's Cancel reads it).
inline bool TelechargementEnCours = false;
// True while the update dialog drives the update (it shows its own progress).
inline bool MiseAJourDialogue = false;
// The Windows program-files folder of the original layout; on this system the folder under
// which stale virtual copies would be looked for (empty: none).
inline QString DossierProgramFiles;

namespace S0A {

// Runs the four steps of the check; force makes the age check offer the download always.
void VerifierBaseEte(bool force);

}  // namespace S0A

namespace BaseEte {

// The summer-time files of a set, with the size below which a download counts as failed
// (half of it), in the order they are fetched.
struct FichierTelecharge {
    QString nom;
    int32_t taille;
};
QList<FichierTelecharge> FichiersTelecharges();

// Address of the folder of the summer-time files on the server (setting "ServeurEte" under the
// product's "Instal" key; a built-in address when it is not set). Always HTTPS.
QString AdresseServeur();

// True when the files of a downloaded set in `dossier` parse completely: an index that ends
// with its end marker and whose ranges lie inside the data file, every record of the data
// readable, and a notes index with one record per data record.
bool JeuComplet(const QString& dossier, QString* raison = nullptr);

// Replaces the files of `cible` by those of `source` (each replaced file kept as name + ".Bak"),
// only when the set in `source` is complete; the old files stay otherwise. True when replaced.
bool RemplacerJeu(const QString& source, const QString& cible);

// Fetches one file (HTTPS only) into a local path, of at most `limite` bytes (a longer one is cut
// off and fails); false on any failure. The program installs its transfer (libcurl); tests
// install theirs.
using Telechargeur = std::function<bool(const QString& adresse, const QString& chemin, qint64 limite)>;
// The most bytes a data file of a set may have (the list is limited to 64 KB, its signature to 64
// bytes).
inline qint64 TailleMaxFichierEte = qint64(32) << 20;
void InstallerTelechargeur(Telechargeur t);

// Certificates trusted besides the system's for the transfer (tests serve their own); empty:
// the system's.
inline QString AutoritesSupplementaires;

// The download of a new set: first its list signed by the release process ("Manifeste.txt",
// its version and each file's SHA-256, and "Manifeste.sig", its Ed25519 signature), then every
// file into a temporary folder, each checked against the list, then the replacement of the whole
// set. A list older than the one kept beside the installed set (Manifeste.txt of `cible`) is
// refused; the accepted list is kept there with the new set.
// Shows text 4033 on success, 4034 on failure (no network: the program goes on with its data).
bool TelechargerFichiers(const QString& adresse, const QString& nom, const QString& cible);

}  // namespace BaseEte
