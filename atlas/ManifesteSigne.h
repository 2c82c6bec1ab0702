#pragma once
// The signed list of a downloaded set of data files: a first line "# version <number> <date>"
// (the release's number, growing from one release to the next, and its day, YYYY-MM-DD), then one
// line per file, its SHA-256 in hexadecimal, two blanks and its name (the form of sha256sum), and
// beside it an Ed25519 signature of the list's bytes made by the release process. The program
// holds the public key and accepts a set only when the signature holds, every file matches its
// line, and the list is not older than the one of the installed set (an old signed list served
// again cannot bring old data back).

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>

namespace ManifesteSigne {

// The release's public key (32 bytes), unless one was given for the tests.
QByteArray ClePublique();
// Another public key (tests sign with their own); an empty one gives back the release's.
void DefinirClePublique(const QByteArray& cle);

// True when `signature` (64 bytes) is the Ed25519 signature of `donnees` under the key.
bool SignatureValide(const QByteArray& donnees, const QByteArray& signature, const QByteArray& cle);

// The version line of a list: its number and date; false when the first line is not one.
bool LireVersion(const QByteArray& texte, qint64& version, QDate& date);

// Reads the list: the expected SHA-256 (32 bytes) of each name, after its version line. A line out of form, a name with
// a path or met twice, or an empty list: `erreur` says which, and nothing is returned.
QMap<QString, QByteArray> LireEmpreintes(const QByteArray& texte, QString* erreur = nullptr);

// The list checked: the signature with the program's key, then the form. Empty with `erreur`
// set when either fails.
QMap<QString, QByteArray> VerifierManifeste(const QByteArray& texte, const QByteArray& signature,
                                            QString* erreur = nullptr);

// The SHA-256 of a file, empty when it cannot be read.
QByteArray EmpreinteFichier(const QString& chemin);

}  // namespace ManifesteSigne
