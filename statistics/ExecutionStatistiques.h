#pragma once
// The distribution statistics (commands 36 "Statistiques - Répartitions" and 266 "Statistiques -
// Vérifications...", which first asks how the distribution is to be checked): the kind dialog writes
// the selection script, the user picks one or more chart files and the name of the result file,
// the script runs over every chart of every file and counts into the script variables, and the
// counts become the table of the kind in a table window and the result file in the folder the user
// chose: the table as a listing file (its title block, its rows tab-separated, the page footer).
//
// The loop over a chart file lives here: each chart is loaded into slot 0, computed as the
// script's "# CAL" header asks, and the rest of the script is run on it by the script engine.
// The loop polls the stop request between charts; a stopped run shows no table and writes no
// result file.
//
// The kind dialog is given by the caller (the statistics' installer passes the dialog of
// statistics/forms); without one the command runs the kind stored in the options.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct DonneesCarte;

namespace GENSTT {

// The script without its computing header ("# CAL" or "# CA2" and their parameter line): the run
// computes each chart itself. `second` tells whether the header asked for the second chart ("U").
QString CorpsScript(const QString& script, bool* second = nullptr);

// Runs the script body over every chart of a chart file into the script variables. With
// `heureRequise` the charts without a birth time are loaded (and counted) but not run.
// `avancement` is called after each chart with the charts counted so far and returns false to
// stop. The number of charts read, or -1 when the file cannot be read (with the reason in
// `erreur`).
// `independante`: the script's counts do not depend on the order of the charts (a distribution
// kind that only counts, in no verification mode); the charts may then be spread over copies of
// the program running side by side (see ProcessusRepartition), with the same counts, the same
// numbers of charts read and the same boxes (bad chart lines, script errors), shown once the
// copies are done in the order of the file. The stop request is seen as often as one chart at a
// time sees it; a stopped run leaves the counts as they were.
int32_t ExecuterScriptFichier(const QString& chemin, const QString& corps, bool heureRequise,
                              const std::function<bool(int32_t)>& avancement, QString* erreur = nullptr,
                              bool independante = false);
// The copies a run of independent counts is spread over: 0 as many as the machine has cores, for
// a file of some 3,000 charts or more; 1 none (every chart run here, one after another); n > 1
// that many, whatever the file's size.
inline int16_t ProcessusRepartition = 0;
// True for the distribution kinds whose counts do not depend on the order of the charts (not the
// distances of kind 15, which write their own file, nor the strengths file of kind 22).
bool GenreIndependant(int16_t genre);

// ---- The verification modes (command 266) ----
// The moment and place of a chart as its line gives them: the local civil date and time (day,
// month, year, hour, minute) and the place (degrees, east and north positive).
struct MomentLieuCarte {
    float jour = 1, mois = 1, annee = 2000, heure = 0, minute = 0;
    float longitude = 0, latitude = 0;
};
// The random slide draws among this many charts read last.
inline constexpr int16_t kCartesTirage = 10;
// The moment and place of a chart slot, and a slot set to a moment and place (its time offset kept).
MomentLieuCarte LireMomentLieu(int16_t slot);
void AppliquerMomentLieu(int16_t slot, const MomentLieuCarte& m);
// The random slide: each of the seven parts taken from one of the charts given, `tirer(n)`
// choosing an index below n for each part in turn (day, month, year, hour, minute, longitude,
// latitude).
MomentLieuCarte TirerMomentLieu(const std::vector<MomentLieuCarte>& derniers,
                                const std::function<size_t(size_t)>& tirer);
// The charts at the start of a file that a mode runs only when the file is read a second time:
// 9 for the random slide (a chart is run once ten have been read), the palette's step (1 to 10)
// for the slide of the hour, 0 for the others.
int16_t CartesDifferees(int16_t mode);
// Mode 1, the relative frequency table: slot 0 stepped from its moment to the moment of slot 1
// by `pas` days, the script run at every step, each step counted as a chart. The steps run
// (0 when the step or the end is not usable); slot 0's moment is given back at the end.
int32_t ExecuterScriptPas(const QString& corps, double pas, const std::function<bool(int32_t)>& avancement = {});

// "FIERS" on the command line, in capitals as typed: the statistics commands run the user's own
// questionnaire scripts of the local folder (Pordane.Stt, Melvisco.Stt) and table their counts.
bool CommutateurQuestionnaire();

// The criteria of the script engine back to their start (no counting switched on, no offset):
// a run never inherits the settings of an earlier script.
void ReinitialiserCriteres();

// The rows of the memory table as the result file holds them below its title block: one line
// per row, a tab after every cell, CR LF line ends.
QByteArray TexteTableauMemoire();

// A distribution without dialogs: the script of kind `genre` written and run over the chart
// files, then the table of the kind through the table output. The charts read (0: no table), or
// -1 when the script cannot be written or the run was stopped.
int32_t RepartirFichiers(const QStringList& chemins, int16_t genre,
                         const std::function<bool(int32_t)>& avancement = {});

// Commands 36 and 266: the whole run (dialogs, files, script, table, result file).
// `choisirRepartition` shows the distribution dialog, which writes the script on OK; true when it
// was accepted. `choisirVerification` (command 266 only) shows the verification dialog first and
// returns the mode chosen, 0 for none (the run then stops).
// Kind 22 writes the strengths file CheminFichierForces() under the school preset of the
// dominant-planet method, applied by `appliquerEcole`; every option is back afterwards.
void CalculerStatistiques(const std::function<bool()>& choisirRepartition = {},
                          const std::function<int16_t()>& choisirVerification = {},
                          const std::function<bool(int16_t)>& appliquerEcole = {});
// The chart entry slots given back once a statistics command has read its charts through slot 0:
// slot 0 its own chart line again (or, given, the chart it held before the run), slot 1 the
// present moment at the usual place; the tools palette shows both again.
void RendreCartesSaisie(const DonneesCarte* carte0 = nullptr);
// The strengths file of kind 22: the documents folder, the name of the dominant-planet method, ".Txt".
QString CheminFichierForces();

}  // namespace GENSTT
