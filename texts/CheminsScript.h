#pragma once
// The files that scripts name: a script is data the user can edit or receive, so the names it
// gives are kept inside the user's documents folder (DossierDocuments). A name is taken relative
// to that folder (or to one of its sub-folders); "\" reads as "/"; an absolute name, a drive
// letter, a ".." step, a NUL character, or a link that leads outside is refused with a message
// naming the file.

#include <QString>

namespace CheminsScript {

// The path of a file a script reads, or "" with `erreur` set.
QString CheminLecture(const QString& nom, QString& erreur);
// The path of `nom` inside `dossier` under the same rules, or "" with `erreur` set.
QString CheminDans(const QString& dossier, const QString& nom, QString& erreur);
// The path of a file a script writes, in `sousDossier` of the documents folder (made when
// missing), or "" with `erreur` set.
QString CheminEcriture(const QString& nom, const QString& sousDossier, QString& erreur);
// The path of a listing file a script writes (OPE, DIS): CheminEcriture in the documents folder,
// for a name that ends with ".rtf" or ".sta" (any case) only, so that a script never writes over
// a chart, options or module file; "" with `erreur` set (text 7871) otherwise.
QString CheminListe(const QString& nom, QString& erreur);

}  // namespace CheminsScript
