#pragma once
// Interpretations made by scripts: the script-based commands of the Interpretation menu let the
// user choose a script of the chart's kind in the natal text dialog, run it on the chart, and show
// what it wrote. While ClefsVersDocument is set, the keys that the script commands write are not
// read at once (the direct route of LecteurScript.h) but appended to the interpretation document
// (texts/DocumentTexte.h), each with the text module chosen from the file name the command gave;
// the document is then written as rich text and shown in the text window.
//
// Also here: the readable caption of a key (the paragraph titles), the criterion values of a point
// that the ordering commands and the queries read, and the run of a script over the chart in the
// slots or over every chart of a chart file.
//
// Hooks (ServicesInterpretation, declared by Crochets::DeclarerTexts, installed by
// ScriptsFenetres::Installer): the natal text dialog, the technique's name and the chart's heading.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace SC {

// The keys written by the commands go into the interpretation document.
inline bool ClefsVersDocument = false;
// The chart heading is drawn by the script's first chart calculation (CAL and its kin): set for a
// script of the ".INT" kind, whose own first chart the heading then names.
inline bool TitreCarteEnAttente = false;
// The heading of the chart computed for a command, through ServicesInterpretation.
void AfficherTitreCarte(int16_t commande);
// The paragraph-title choice of the text window or of the natal text dialog.
inline bool TitresParagraphes = false;
// The script of the transits text being written (command 35): its transit text file names the
// interpretation file of the events' paragraphs. Empty outside that run.
inline QString FichierScriptTransits;
// The check of the text templates (the output dialog's check box): every key written gives table
// rows (module, key, caption, and a "not found" row) in place of the text.
inline bool MiseAuPoint = false;

// One script-based interpretation command: its script pattern, its kind (1..9) and the chart
// command it sets (0: none).
struct CommandeInterpretation {
    int16_t commande = 0;
    QString motif;
    int16_t genre = 0;
    int16_t carte = 0;
};
// False for a command that is not a script-based interpretation.
bool DecrireCommandeInterpretation(int16_t commande, CommandeInterpretation& c);
// The kind of document an interpretation's text is written as, which chooses its heading: 2 the
// comparison (330); 1 a forecast (the transit dates 35, the transit chart 331, the solar return
// 332, the progressions 375, and the planetary frames 311 and degree texts 312 of a script whose
// file name holds "_RS", in any case); 0 the natal chart otherwise.
int16_t GenreDocumentInterpretation(int16_t commande, const QString& script);

// The base name of the text module that holds the keys written for a file name (upper-cased,
// "TRDAT..." read as "TRDAT", a known name followed by the start of a moving point's code in the
// eight characters of the transits text's file names read as that name), with L the two-letter code of the texts'
// language and `langue` the program's language. `inconnu` is set when the name is not one of the known files (the
// caller then asks the user to add the key to that file).
QString ModuleDeFichier(const QString& fichier, const QString& L, int16_t langue, bool& inconnu);

// The document route of a key: chooses the module (NomModuleTexte, FichierTexteCourant), puts a
// title entry before the key when a caption is given and the module holds the key, and appends
// the key to section 0 of the document. The dates of a dated text (rich text ended by "|DA|")
// follow the caption in the title entry.
void AjouterClefDocument(const QString& fichier, const QString& clef, QString libelle,
                         const QString& dates = QString());

// The rows of a key in the table of the templates' check: the file (lower-cased), the key and its
// caption, then "***", "non trouvé", "***" when the file lacks the key.
void ListerClefVerification(const QString& fichier, const QString& clef, const QString& libelle, bool trouve);

// The readable caption of a key, its parts joined by `separateur`; a blanking order "OffSSLL" in
// `option` is applied to the key and the option emptied.
QString LibelleClefTexte(const QString& separateur, QString& clef, QString& option);

// The value of a code "NN" or "NNL" (a point number and an optional criterion letter) plus the
// offset; without a letter, the point index (-1 above 24).
int ValeurCodeCritere(const QString& code, int decalage);
// The value of the criterion at `position` (1..23 in "ABCDEFGHIJQRSTUVWXYZ[$]") for a point and a
// row: the table's cell for 1..20, the strength, the variable, the rank of the point for 21..23.
int ValeurCritere(int position, int point, int rangee);

// The step factor of the tools palette: the time step typed in its box when it lies from 1 to 10,
// else 1 (the runs over a chart file and the statistics headings).
float FacteurPas();

// Runs a script once on the chart in the slots (`fichierCartes` empty or "NATAL"), or once per
// chart of a chart file, each loaded into slot 0 before the script runs (mode 1). The run's state
// is reset first; a stop request ends it before its next chart. Mode -1 only resets the engine.
// (The statistics run their files themselves, with their check modes.)
void ExecuterScript(int16_t mode, const QString& fichierCartes, const QString& script);

// The interpretation of the current chart for CommandeCourante (a script-based command): the
// script chosen in the natal text dialog is run and its document shown. DialogueAnnule is True on
// return when the user cancelled or the run was stopped.
void GenererInterpretation();

}  // namespace SC

// What the generator asks of the windows and the drawing.
struct ServicesInterpretationType {
    // The natal text dialog: the scripts matching a pattern, for a kind of script, under a title;
    // the path of the script chosen (the choice remembered in the file settings), "" when the user
    // cancelled. Default: "" (nothing is chosen).
    std::function<QString(int16_t genre, const QString& motif, const QString& titre)> ChoisirScript;
    // The name of the current technique (the generator's title). Default: "".
    std::function<QString()> NomTechnique;
    // The title lines of the chart (TIT): the letter's place and date line when asked, the names
    // of the chart and the chart's data line. Default: none.
    std::function<QStringList()> LignesTitre;
    // The points of a slot in the order of its ring on the chart (ABC). Default: none.
    std::function<std::vector<int16_t>(int16_t slot)> OrdreAnneau;
    // A file matching a pattern stands in the folder of the interpretation scripts. Default: false.
    std::function<bool(const QString& motif)> ExisteDansScripts;
    // The file that the user chose for the text in the output dialog; "" for the screen or the
    // printer. Default: "".
    std::function<QString()> FichierTexteDemande;
    // Prints the text just shown (the user asked for the printer). Default: nothing printed.
    std::function<void()> ImprimerTexteAffiche;
    // The chart an interpretation reads, computed for its chart command (85 a comparison, 83 a
    // solar return, 71 progressions, 74 a transit chart) as its chart window would: the levels of
    // the command prepared, every slot computed, the shown window's levels given back. Default:
    // slot 0's chart alone (the second chart stays as it was).
    std::function<void(int16_t commandeCarte)> CalculerCarteInterpretation;
    // A script's chart calculation (CAL and its kin): the command made the chart's command (a date
    // search or an aspectarian marked as one, RechercheDatesActive) and its levels counted; gives
    // the entry slot of its last level, where a chart line read for it goes. Default: the current
    // slot (the command's levels unknown).
    std::function<int16_t(int16_t commandeCarte)> PreparerCalculScript;
    // The date search of a script's calculation, for CommandeCarte as the options stand, and its
    // results shown: in a table window of their own, or as the keys of a transit text. Default:
    // nothing searched.
    std::function<void()> RechercherDatesScript;
    // The distances table of two chart slots (rows, columns) under the command in force, written
    // through the table output to the open listing (DIS). Default: nothing written.
    std::function<void(int16_t slotLignes, int16_t slotColonnes)> EcrireTableauPositions;
    // Runs a program command by number (COM). Default: nothing.
    std::function<void(int16_t commande)> ExecuterCommande;
    // The listing of a strengths text written by a script (448, 557) on the current output: at its
    // start (`debut`) a printing asked becomes a printed listing with its page heading; at its end
    // the page footer, and the listing closed when it went to the printer or a file. Default:
    // nothing (the lines go to the output as it stands).
    std::function<void(bool debut)> ListeTexteForces;
    // The heading block of the chart computed for a command (its names, the technique and the
    // data lines), written at the head of the table or the listing the run writes to. Default:
    // no heading.
    std::function<void(int16_t commande)> AfficherTitreCarte;
};
inline ServicesInterpretationType ServicesInterpretation;
