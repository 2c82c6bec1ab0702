#pragma once
// Backup and restore of the user's data (module PO), the choice of the backup folder, and the
// care of the charts of an earlier version (GestionOptions::VerifierDossierCartes).
//
// The user's data live in subfolders of DossierDocuments, one per kind (charts, options, user
// towns, interpretation texts, own texts, symbols, other data files). A backup copies the
// chosen kinds into the backup folder (line 54 of the file settings), each kind in its own
// subfolder; a restore copies them back (or from a folder laid out flat, through each kind's
// fallback) and repairs the restored options file and file settings, so that they point into the
// folders of this computer. Copies go through the safe file writer: a copy that fails leaves its
// target as it was and never touches the source; the error is shown with OK (go on) and Cancel
// (stop now), and the operation stops after the kind in error.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace PO {

inline constexpr int kNombreTypesDonnees = 7;
inline constexpr int16_t kCommandeSauvegarde = 379;
inline constexpr int16_t kCommandeRestauration = 380;

// The subfolder of a kind ("Velmor_Gam/" ...); empty for any other kind.
QString GetExtraRep95(int type);
// The restore fallback of a kind, below the backup folder: "" the backup folder itself, or
// "Symboles/"; false when the kind has none.
bool SousDossierRepli(int type, QString& sousDossier);
// The caption text number of a kind.
int32_t TexteType(int type);
// The files of a kind in a folder (full paths): the options list of kind 1 (at most 100), the
// listing of the kind's pattern otherwise (at most 1000). `maximum` receives the list's size.
QStringList ListerFichiersType(int type, const QString& origine, int& maximum);

// Counts the bytes of the kind's files of `origine` (copier false), or copies them into
// `destination` (copier true, 1 a file copied), added to `total`. `fin` becomes true when an
// error occurred (the box offers OK to go on and Cancel to stop at once).
int64_t BackUpCompterOuCopier(int64_t total, const QString& origine, const QString& destination, bool copier, int type,
                             const QString& commentaire, bool& fin);

// The backup folder proposed: line 54 of the file settings, or the default backup folder when it
// is empty or lies inside the user folder (the line is then set).
QString DossierSauvegardePropose();

// One kind in the backup window.
struct ChoixDonnees {
    bool coche = true;
    bool actif = true;
    int64_t taille = 0;
    QString tag;       // subfolder below the base folder the kind is read from
    QString legende;   // caption text + " (" + kilobytes + "Ko)"
};

// The backup window's logic: the kinds with their sizes (its loading), then the copy (its OK).
class SauvegardeRestauration {
public:
    explicit SauvegardeRestauration(bool restauration);
    bool restauration() const { return m_restauration; }
    // Counts every kind (base: line 54 for a restore, DossierDocuments for a backup). False when
    // an error stopped the counting; later kinds then keep their first state.
    bool preparer();
    std::array<ChoixDonnees, kNombreTypesDonnees>& choix() { return m_choix; }
    // Copies the ticked, enabled kinds. Returns the number of files copied; `fin` true when an
    // error or the user stopped it. Without error the count box (text 3344) is shown and, for a
    // backup, the registry value "BackUp" takes the day number of now.
    int64_t executer(bool& fin);

private:
    bool m_restauration;
    std::array<ChoixDonnees, kNombreTypesDonnees> m_choix;
};

// The check of the folder typed or chosen in the folder dialog (its OK button): the folder
// accepted (ending with "/") in `choisi`, or false when the dialog stays open. A missing
// destination is created after the user agreed; a missing origin is refused (text 4317).
bool ValiderDossierSauvegarde(bool restauration, const QString& propose, const QString& saisi, QString& choisi);

// What the backup needs of the layers above. Least answers noted.
struct ServicesSauvegardeType {
    // Default folder of the interpretation scripts (file settings line 9). Default: DossierAppData.
    std::function<QString()> DossierScriptsDefaut;
};
inline ServicesSauvegardeType ServicesSauvegarde;

// ---- Charts of an earlier version -------------------------------------------------------------
// Removes every "(v10)", "(v95)", "(v87)" and "(v85)" (case kept).
QString EnleverSuffixesVersion(const QString& texte);
// A sample chart file delivered with the program (texts 7940 to 7971, lower case, no extension).
bool EstFichierExemple(const QString& nom);
// The suffix of an earlier version's copy: "(" + label + ")", with "-" in place of a "/".
QString SuffixeVersion(const QString& libelle);

}  // namespace PO

namespace GestionOptions {

// Brings the chart files of the most recent earlier version that holds some into the user's
// chart folder, under the version's suffix when a different file of that name is already there.
// Nothing with "/NOGAM" on the command line or without chart files in the chart folder. Silent.
void VerifierDossierCartes();

}  // namespace GestionOptions
