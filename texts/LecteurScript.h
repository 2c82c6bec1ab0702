#pragma once
// The interpretation script reader and its commands. A script is plain text in the Windows code
// page, one statement a line, read once per chart: condition lines ("«" or "®" then a query)
// set the current condition, command lines ("#" then a blank and a three-letter token) run while
// it holds, "»"/"¯" lines make it True again, "MACRO" lines store it in the criteria table; an
// apostrophe starts a comment. A command reads its parameters from the lines that follow it.
//
// A script is data the user can edit: the files it names stay inside the user's documents folder
// (texts/CheminsScript.h), a line longer than kLongueurLigneMax, more than kNiveauxMax scripts run
// inside one another, or more than kPasMax lines read in one run (the scripts it runs included) end
// the script with a message naming the line, and the run's stop flag (FlagAbandon) is set.
//
// Lines of text go out through ServicesSortieScript (the listing writer, installed at start-up
// by ScriptsFenetres::Installer; by default they are dropped).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace SC {

inline constexpr int kLongueurLigneMax = 32767;
inline constexpr int kNiveauxMax = 8;
inline constexpr int64_t kPasMax = 2000000;
inline constexpr qint64 kTailleScriptMax = 32LL * 1024 * 1024;

// The token of the command being run.
inline QString CommandeScript;
// The second parameter of the last FOR (-1 at the start of every script).
inline int16_t NombrePointsFor = -1;
// The point selection of LIS, one character per script point number.
inline QString MasquePointsScript;
// A chart has been calculated by CAL in this run.
inline bool CarteCalculeeScript = false;
// A script run is under way (ExecuterScript, nested runs too): the chart windows drop the mouse
// meanwhile, so that a click between two charts of a run cannot change the slots it reads.
inline bool ScriptEnCours = false;
// The centre rule of slot 0 before a calculation of the heliocentric chart (command 107) in this run
// made it heliocentric; the run's next calculation of another chart, or the end of the outermost
// run, gives it back. -1 while slot 0 keeps its rule.
inline int16_t CentreAvantHeliocentrique = -1;
// The missing chart calculation of a run over a chart file has been reported (cleared at the start
// of every run).
inline bool AbsenceCalculSignalee = false;
// The paragraph flag of IMP (1: the next line written opens a paragraph).
inline int16_t ParagrapheScript = 0;
// The first "$00" of a run dimensions the variables anew.
inline bool VariablesADimensionner = false;
// The number of scripts open, one inside another (0: none).
inline int NiveauScript = 0;

// Runs a script file on the chart in the chart slots (mode 0 an interpretation, 1 a run over a
// chart file, 2 a strengths script). A missing file shows text 1574 and sets FlagAbandon.
void LireScript(int16_t mode, const QString& chemin);
// Runs a script held as text (the scripts written by the program); `nom` names it in messages.
void LireScriptTexte(int16_t mode, const QString& texte, const QString& nom);

// Runs the command named by CommandeScript: 0 done, -1 unknown token, 2 stop reading the script.
int16_t ExecuterCommande();

// Parameter reads from the open script: the next comma-separated item (a quoted item keeps its
// commas), or the rest of the line (the whole next line at a line start).
QString LireItem();
QString LireLigneParametre();

// The direct route of a text key: the paragraph filed under the key in the plain-text file
// DossierDocuments + file + ".DOC", written line by line. False when nothing was written.
// `dates` (the dated texts of the date searches) holds the rich-text dates of the event followed by
// "|DA|": they follow the key's caption, in the document's title entry or under the written caption.
bool EcrireTexteClef(const QString& fichier, const QString& clef, const QString& option,
                     const QString& dates = QString());
// Writes one line of interpretation text: paragraph 2 (or 1 while OptInt(14) is 0) opens a
// paragraph; a leading "~NN" or "[NN" page mark is taken off and, on the printer, keeps the line
// with the NN lines after it ("~") or puts it no lower than line NN ("[").
void EcrireLigneTexte(int16_t& paragraphe, QString ligne, int16_t avance);
// Prints a text line whose parts are guarded by queries ("«"/"®" query ":" ... "»"/"¯").
void ImprimerLigneConditionnelle(QString ligne, int16_t style);
// The conditions of a module paragraph resolved: a condition opens at `marques` "«" (or, when the
// paragraph holds no such mark, their RTF escapes "\'ab") and runs to the end of its line
// (`finLigne`); the text after that line, up to the next condition, is kept only when the query
// holds. The text before the first condition is always kept. A condition that is not a query
// (its first character is none of "(" ")" "@" "|") does not hold.
QString EvaluerConditionsTexte(const QString& texte, const QString& finLigne, int marques);
// The key of a text as the files hold it: upper case, accents folded, padded or cut to 11.
QString NormaliserClef(const QString& clef);

}  // namespace SC

// What the script engine asks of the listing writer.
struct ServicesSortieScriptType {
    // Writes a line (style: 0 continue the line, 1 a line, 7 a title, 99 close). Default: nothing.
    std::function<void(const QString& texte, int16_t style)> ImprimerLigne;
    // Lines used on the printed page. Default: 0.
    std::function<int32_t()> LignesPage;
    // Footer, page break and header. Default: nothing.
    std::function<void()> NouvellePage;
    // Where a printed line is cut (characters that fit). Default: the whole line.
    std::function<int(const QString& texte)> CoupureLigne;
    // Names the listing file and how it opens (1 new, 0 appended). Default: nothing.
    std::function<void(const QString& chemin, int16_t mode)> OuvrirListe;
    // A beep. Default: nothing.
    std::function<void()> Bip;
    // The printer's font made bold or not; gives the setting it had. Default: nothing changed
    // (false).
    std::function<bool(bool gras)> GrasImprimante;
};
inline ServicesSortieScriptType ServicesSortieScript;
