#pragma once
// The selection of charts into the selected-charts file Stat.gam of the chart folder (command 245):
// the condition of the selection dialog written as the selection script Select.Stt, run by the
// script engine on every chart of the chosen chart files; each chart for which the condition holds
// is appended to Stat.gam by the engine. The previous Stat.gam is first copied into the backup
// folder (Velmor_Gam/Back/) through the checked writer; when that copy fails, the previous
// selection is kept and nothing is selected. Choosing "Stat.gam" among the files reads that backup
// copy, so that a selection refines the previous one. A stopped run leaves in Stat.gam the charts
// selected so far, each one a whole line.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace GENSTT {

// True for the selection kinds whose charts need a birth time.
bool SelectionDemandeHeure(int16_t genre);

// The selection script of kind `genre` from ConditionStat, LibelleConditionStat and the aspect
// filters (kind 27 computes the strengths first); for kind 26 the date limits of slots 0 and 1;
// for kind 29 the chart computed and its Alchocoden, with no condition line.
QStringList ComposerScriptSelection(int16_t genre);

// Kind 26, the charts between the natal date and the date of level 2: a limit is the moment of a
// chart slot as the number year, month, day, hour "." minutes seconds (12 March 1965 at 10:45:30
// UT gives 19650312 10.4530, written "1965031210.4530"), and a chart line is taken when the number
// that starts its date field lies between the two limits, both included.
QString LimiteDateSlot(int16_t slot);
bool DateEntreLimites(const QString& ligneCarte, double debut, double fin);

// Copies an existing Stat.gam into the backup folder. False when it exists and could not be copied
// (the failure told); true when copied or absent.
bool SauverStatGam();

struct ResultatSelection {
    bool lancee = false;     // the script was written and the files read
    bool arretee = false;    // the user stopped it
    int32_t examines = 0;    // charts read
    int32_t selectionnes = 0;
    int32_t sansHeure = 0;
    // Under "FIERS": the lines of the questionnaire script run (Melvisco.Stt), whose counts were
    // tabled at the end of the run.
    QStringList questionnaire;
};

// Writes the selection script of kind `genre` into the local folder as Select.Stt (the checked
// writer); with an aspect condition the description LibelleConditionStat then names the aspect
// filters chosen, as the window of the selected charts shows it. False when there is no condition
// or the file could not be written (told).
bool EcrireScriptSelection(int16_t genre);

// Runs the selection script written by EcrireScriptSelection (under "FIERS" the user's Melvisco.Stt)
// over chart files given as full paths (a name "Stat.gam" is read from the backup folder).
// `avancement` gets the charts examined and selected so far and returns false to stop;
// `fichierLu` is told the path of each file before it is read. Stat.gam is sorted by name when
// more than one file was read, after a stopped run too.
ResultatSelection ExecuterSelectionFichiers(const QStringList& chemins, int16_t genre,
                                            const std::function<bool(int32_t, int32_t)>& avancement = {},
                                            const std::function<void(const QString&)>& fichierLu = {});
// Both: the script written (not under "FIERS"), then run.
ResultatSelection SelectionnerFichiers(const QStringList& chemins, int16_t genre,
                                       const std::function<bool(int32_t, int32_t)>& avancement = {},
                                       const std::function<void(const QString&)>& fichierLu = {});

// The step-by-step search of zodiacal configurations run over chart files (command 545 under start
// code 307): each chart of the files, at its own moment in chart slot 0, whose points taking part
// lie in the position ranges of that search (and move as it asks) goes to Stat.gam. The previous
// Stat.gam is kept in the backup folder first, as for every selection.
ResultatSelection SelectionnerPlagesPositions(const QStringList& chemins,
                                              const std::function<bool(int32_t, int32_t)>& avancement = {},
                                              const std::function<void(const QString&)>& fichierLu = {});

// The listing of the selected charts that follows a selection under start code 192: a table of
// the charts of Stat.gam in file order, each loaded into chart slot 2: its rank, the chart line
// (a hidden column), the full name and the date. False when Stat.gam cannot be read.
bool ListerSelection();

}  // namespace GENSTT
