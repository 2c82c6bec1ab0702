#pragma once
// The distribution statistics (commands 36 "Statistiques - Répartitions"): the kind dialog writes
// the selection script, the user picks one or more chart files and the name of the result file,
// the script runs over every chart of every file and counts into the script variables, and the
// counts become the table of the kind in a table window and, tab-separated, the result file in
// the chart folder.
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

namespace GENSTT {

// The script without its computing header ("# CAL" or "# CA2" and their parameter line): the run
// computes each chart itself. `second` tells whether the header asked for the second chart ("U").
QString CorpsScript(const QString& script, bool* second = nullptr);

// Runs the script body over every chart of a chart file into the script variables. With
// `heureRequise` the charts without a birth time are loaded (and counted) but not run.
// `avancement` is called after each chart with the charts counted so far and returns false to
// stop. The number of charts read, or -1 when the file cannot be read (with the reason in
// `erreur`).
int32_t ExecuterScriptFichier(const QString& chemin, const QString& corps, bool heureRequise,
                              const std::function<bool(int32_t)>& avancement, QString* erreur = nullptr);

// The criteria of the script engine back to their start (no counting switched on, no offset):
// a run never inherits the settings of an earlier script.
void ReinitialiserCriteres();

// The rows of the memory table as the result file holds them: one line per row, a tab after
// every cell, CR LF line ends.
QByteArray TexteTableauMemoire();

// A distribution without dialogs: the script of kind `genre` written and run over the chart
// files, then the table of the kind through the table output. The charts read (0: no table), or
// -1 when the script cannot be written or the run was stopped.
int32_t RepartirFichiers(const QStringList& chemins, int16_t genre,
                         const std::function<bool(int32_t)>& avancement = {});

// Command 36: the whole run (dialogs, files, script, table, result file). `choisirRepartition`
// shows the distribution dialog, which writes the script on OK; true when it was accepted.
void CalculerStatistiques(const std::function<bool()>& choisirRepartition = {});

}  // namespace GENSTT
