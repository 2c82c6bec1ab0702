#pragma once
// Services around the text modules: the catalogue of the modules that can be listed with the list
// of those present, the keyword search in a shown text against the keyword file of the text
// language ("Mots" + language code + ".dat" in the program folder), the keyword paragraphs of a
// generated text, and the chart command that a text command draws on.
//
// Keyword file: comma-separated fields (a field in double quotes may hold commas); each field is
// one group of keywords reported together; empty fields and fields starting with "_" or "'" are
// comments; the field "_ON" starts the reported groups (the words before it are counted, so that
// longer words can be subtracted, but not reported). At most 1500 fields and 1500 words are taken.
//
// Owns the hook table GestionTextes::ServicesListes, whose entry the interpretation script engine
// answers when it is built.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace GestionTextes {

// Services of the layers above, installed by their owners at start-up.
struct ServicesListesType {
    // Interpretation scripts: the readable caption of a paragraph key, its parts joined by the
    // separator. Default: the key as it stands.
    std::function<QString(const QString& separateur, const QString& clef)> LibelleClefTexte;
    // Table windows: the next table opened is of the kind given (428 the module list, 540 the
    // keys of a module). Default: the table takes the current kind.
    std::function<void(int16_t genre)> PreparerTableau;
    // Table windows: while `enPlace`, the next table goes into the current table window, whose
    // kind becomes `genre`; false gives the windows their usual placing back. Default: the table
    // opens a window of its own.
    std::function<void(int16_t genre, bool enPlace)> TableauEnPlace;
};
inline ServicesListesType ServicesListes;

// True when the match stands between separator characters (blank . , ; : # - + \ ( ) [ ] = % *
// $ ? ! | "); an empty `avant` becomes a blank, an empty `apres` is accepted.
bool EstEntreSeparateurs(QString& avant, const QString& apres);

// The fields of a keyword file's text.
QStringList ChampsMotsClefs(const QString& texte);
// The report of the keyword search in a text: one line per group found ("\r\n" + words + " : " +
// count), largest first; text 4829 when nothing is found.
QString RapportMotsClefs(const QString& texte, const QStringList& champs);
// The text of a text window with the keyword report appended (text 4830 and its colon); the
// keyword file of the language is read from the program folder (a missing file gives no words).
QString ChercherMotsClefs(const QString& texteFenetre, int16_t langue);

// The keywords of a generated text, in order, without repeats (at most 1500).
QStringList MotsDeClefs(const QString& motsClefs);
// The keyword paragraphs: "MOT INTRO", "MOT " + each word (upper case, accents folded), "MOT FINAL",
// each read from the module and followed by a line end; "" when there is no word.
QString EcrireMotsClefs(const QString& module, const QString& index, const QString& motsClefs);

// One row of the module catalogue (kinds 1 to 26): sets NomModuleTexte and FichierTexteCourant
// (the module's file, "" when missing), `commande` to the chart command; returns the caption.
QString FichierRtfModule(int16_t genre, int16_t& commande);
// The catalogue kind of the first of the four degree modules (19 to 22, read one at a time by the
// degree texts of command 425).
inline constexpr int16_t kPremierModuleDegres = 19;
// The list of the modules present, as a three-column table (caption, path, command) of kind 428.
void ListerModulesTexte();
// A double click on a row of the module list, given the row's path and hidden command: under start
// code 250 the module's keys are listed (table 540) and "" is returned; otherwise the module is
// first copied into the user's Velmor_Rtf folder (the program's folder may be read only, and the
// user's copy is the one the texts read from then on) and the path of that copy is returned, to be
// opened in the word processor. "" for a row without a module file (the heading) or a copy that
// cannot be made (its message shown).
QString OuvrirLigneListeModules(const QString& chemin, const QString& commande);
// A double click on a row of a module's key list (table 540, titled with the module's path): under
// start code 250 the module is opened in the word processor, as the user's copy in Velmor_Rtf (made
// when missing), whose path is returned; "" otherwise.
QString OuvrirLigneListeClefs(const QString& module);
// The line (1-based) of a module file that carries a key: the first line where, after its RTF
// control words are taken off, an underscore is followed by the key (compared in upper case,
// trailing blanks ignored); 0 when none does or the file cannot be read.
int LigneClefModule(const QString& fichier, const QString& clef);
// The arguments that open a file in the text editor `programme` with the cursor on a line: "+N"
// before the file for gedit and its kin (pluma, xed), "--line N" for kate and kwrite; the file
// alone for any other editor or line 0. The key is found this way, instead of typing it into the
// editor's find box (no keystrokes are sent to another program).
QStringList ArgumentsEditeurALaLigne(const QString& programme, const QString& fichier, int ligne);
// The keys of a module as a table of kind 540 titled with the module's path (caption of the key, the
// key line): the index's entries that
// start with "_", hold two characters or more and are neither the comment nor the end mark. A
// module without an index gives the table with its header only. The chart levels 0 and 2 take
// the commands 78 and `commande`.
// With `parcours` (the browsing of a module from its text window) the message, title-layout and
// data keys are left out too.
void ListerClefsModule(const QString& module, int16_t commande, bool parcours = false);
// The text key of a record of a chart window's point list by its kind: an Arabic part (-1)
// "PART " + the record number on three digits, a star (0 to 3) "ETOI " + the number, else "".
QString ClefPartieEtoile(int16_t genre, int32_t numero);
// The chart command a text command draws on.
int16_t TypeTexteCommande(int16_t commandeTexte, int16_t commandeFenetre, bool commandeRoue);

}  // namespace GestionTextes
