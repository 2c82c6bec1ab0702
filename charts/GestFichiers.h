#pragma once
// Path, file and folder services shared by the whole program (module GestFichiers, with the
// folder lister of GestionListe): splitting a path, extensions, roots, existence tests, the
// check of a folder typed by the user, folder trees, moving a file, data-file search, temporary
// files, the days of a month; and the one safe writer of the files the user owns.
//
// Paths are POSIX paths; a folder path built here ends with "/". Nothing here changes the
// permissions of a user's file. Whole-file writes go through EcrireFichierSur: the new content
// is written to a temporary file of the same folder and renamed over the old file only when
// every write succeeded, so that a failure leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// File name and folder of the last path split by GestFichiers::SetFichierCourant (shared with
// the options store, which declares them).
#include "options/JeuxOptions.h"

namespace GestFichiers {

// ---- Path texts ----------------------------------------------------------------------------------
// The text up to its last "." (the text itself without "."; empty when the only "." is first).
QString OterExtension(const QString& texte);
// From the last "." to the end, dot included; empty without ".".
QString GetExtension(const QString& texte);
// Splits a path at its last "/" into the file name (trimmed, " ." read as ".") and the folder
// (ending with "/", empty when the path holds no "/").
void SeparerChemin(const QString& chemin, QString& nom, QString& dossier);
// SeparerChemin into NomFichierCourant and DossierCourant.
void SetFichierCourant(const QString& chemin);
// The text after the last "/"; empty for a path ending with "/".
QString DernierElementChemin(const QString& chemin);
// Trailing blanks removed, "/" appended unless present (an empty path becomes "/").
QString TerminerParBarre(const QString& chemin);
// The mount point holding an absolute path, ending with "/"; false for a relative or empty path.
bool RacineChemin(const QString& chemin, QString& racine);

// ---- Files and folders -----------------------------------------------------------------------------
bool EstDossier(const QString& chemin);
// A readable existing file (outer double quotes and one trailing "/" removed first).
bool EstFichierLisible(const QString& chemin);
// A plain existence test of a file; never changes the file.
bool FichierExiste(const QString& chemin);
// True when the path lies outside the program folder; otherwise text 4312 and false.
bool DossierHorsProgramme(const QString& chemin);
// Copies source to target when the target is absent and the source present; the copy keeps the
// source's modification time.
bool CopierSiAbsent(const QString& source, const QString& cible);
// True when the mount holding the path is a network file system (a share of another machine).
bool EstCheminReseau(const QString& chemin);
// The text of the box of a root that cannot be read: the system's description of the error, then
// for a network path texts 4300 (with the path) and 4307, for any other texts 4301, the path
// and 4302.
QString TexteAccesImpossible(const QString& chemin, const QString& erreur, bool reseau);
// Reads the root of a path: the system's description of the error, empty when the root lists.
using LecteurRacine = std::function<QString(const QString& racine)>;
// The root of the path must be readable: while it is not, a warning box with Retry and Cancel
// (TexteAccesImpossible) asks what to do; the busy pointer is shown meanwhile. False when the user
// gave up, and when no box can be shown (a run without windows cannot mend the drive). `lire`
// replaces the reading of the root (empty: the file system's own).
bool VerifierAccesLecteur(const QString& chemin, const QString& titre, const LecteurRacine& lire = {});
// A folder typed by the user: absolute, not a file, its mount readable, and existing when
// `testerListe`; the clean path ending with "/", or an empty text (box 4306 when `afficher`). The
// drive's box bears the main window's caption; `lire` as for VerifierAccesLecteur.
QString ValiderDossier(const QString& chemin, bool testerListe, bool afficher, const LecteurRacine& lire = {});
// Creates every missing folder of the path; true always (as the callers expect).
bool CreerArborescence(const QString& chemin);
// Moves a file (replacing the target) through a copy in the target's folder and a rename, then
// removes the source. False when nothing was moved (the source stays). Under start code 962 (the
// file test mode) the source is kept and a failure is told in a box.
bool DeplacerFichier(const QString& source, const QString& cible);
// The first of DossierProgramme + "CdRomXX/", DossierDocuments + "Velmor_Dat/" and
// DossierProgramme that holds the file; empty when none.
QString TrouverFichierDonnees(const QString& nom);
// A new empty file in DossierTemp; its full path, or an empty text.
QString CreerFichierTemporaire();

// ---- Safe whole-file writing ---------------------------------------------------------------------
// Writes the bytes to the path through a temporary file in the same folder and a rename. False
// (with the reason in `erreur`) when anything failed; the old file is then unchanged.
bool EcrireFichierSur(const QString& chemin, const QByteArray& contenu, QString* erreur = nullptr);
// The character set of a text file. The program writes Windows-1252; a file written by another
// program or by hand may be UTF-8, with or without its byte-order mark. Latin-1 reads as
// Windows-1252 (the two share every letter).
enum class Codage { Cp1252, Utf8, Utf8Bom };
// Checks UTF-8 a block at a time (a character may be cut between two blocks).
class ControleUtf8 {
public:
    void ajouter(const char* octets, qsizetype taille);
    // At the end of the bytes: UTF-8 that holds at least one character beyond ASCII.
    bool estUtf8() const { return m_valide && m_reste == 0 && m_auDela; }

private:
    int m_reste = 0;
    unsigned char m_bas = 0x80;
    unsigned char m_haut = 0xBF;
    bool m_valide = true;
    bool m_auDela = false;
};
// UTF-8 when the bytes are valid UTF-8 beyond ASCII (the mark in front, when there, gives
// Utf8Bom); Windows-1252 otherwise, so that any file reads and writes back byte for byte.
Codage CodageTexte(const QByteArray& octets);
// The byte-order mark of UTF-8.
inline constexpr char kMarqueUtf8[] = "\xEF\xBB\xBF";
// One line of bytes (without its end) as text in the character set.
QString DecoderLigne(const char* octets, qsizetype taille, Codage codage);
// Lines joined with CR LF (each line ended by CR LF), in Windows-1252 or in the character set
// the file was read in.
QByteArray LignesEnOctets(const QStringList& lignes, Codage codage = Codage::Cp1252);
// The lines of the bytes, each ended by CR LF, LF or CR (a last line may have no end). Without
// `codage` the bytes are Windows-1252; with it, the character set is taken from the bytes
// (CodageTexte, the mark dropped) and handed back, for a rewrite in the same character set.
QStringList DecouperLignes(const QByteArray& octets, Codage* codage = nullptr);
// The lines of a text file, cut as DecouperLignes does. False when the file cannot be read.
bool LireLignes(const QString& chemin, QStringList& lignes, QString* erreur = nullptr, Codage* codage = nullptr);
// True when the bytes hold a NUL (a binary file, not a text file of ours).
bool EstBinaire(const QByteArray& octets);

// ---- Calendar --------------------------------------------------------------------------------------
// Days of a month (month 0 read as 1, 13 and more give 0); February by the calendar's own
// leap rule (flag -1 decides by the date and is written back).
int16_t JoursDansMois(int16_t& calendrier, int16_t mois, int16_t annee);

struct DateFichier {
    int16_t Calendrier = -1;
    int16_t Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0;
};
// Day number of 0 h of the record's date in its calendar.
double JourJulienDeDate(DateFichier& date);

}  // namespace GestFichiers

namespace GestionListe {

// At most `maximum` full paths of the files of `dossier` matching `motif` (hidden files and
// folders left out), in name order.
QStringList ListerFichiersDossier(int maximum, const QString& dossier, const QString& motif);

}  // namespace GestionListe
