#pragma once
// The option files dialog (commands 387 copy, 388 delete): the list of the user's options files
// and what confirming one does. Copying reads the chosen file into the options and writes them
// into the current options file; deleting removes an option-set file.
//
// Two choices are refused with a message, the options and the files left as they were: copying a
// file that cannot be read whole (damaged or cut), which would otherwise overwrite the current
// options with a half-read set, and deleting the option set in use.

#include <QString>
#include <functional>
#include <vector>

namespace FichiersOptions {

struct Entree {
    QString chemin;
    QString titre;
    bool actif = true;   // copy: the current file cannot be chosen
    bool rouge = false;  // copy: the first entry (the factory file when present)
};

// The entries, copy mode with the factory file and "Options.Dat" first; `courant` the file name
// of the current options file (empty in delete mode).
std::vector<Entree> Lister(bool suppression, const QString& courant);

// The question to ask (Yes/No); true for Yes.
using Demander = std::function<bool(const QString& question, const QString& titre)>;

struct Issue {
    bool fait = false;   // a file was copied or deleted
    QString refus;       // the message of a refusal, empty otherwise
};
// Copies the chosen file into the current options file (folder + name).
Issue Copier(const QString& chemin, const QString& dossier, const QString& courant, const Demander& demander);
// Deletes the chosen option set.
Issue Supprimer(const QString& chemin, const Demander& demander);

}  // namespace FichiersOptions
