#pragma once
// The shared state of the statistics commands, one variable each. The names the dialogs and the
// engine use for the same value are kept as comments beside it:
//   the condition of a selection        ConditionStat      (also "the selection code")
//   its one-line description            LibelleConditionStat (also "the selection caption")
//   the points chosen in the editor     PlaneteStat1/2     (also "the selection points")
//   the charts counted by a run         NombreCartesLues   (charts/EtatCartes.h: the loader
//                                                           counts the charts of a statistics command)
//   "the next $00 starts the counts"    SC::VariablesADimensionner (texts/LecteurScript.h)
//   the counts of a run                 SC2::VariablesScript (texts/EtatScript.h)
// Installed by nobody: plain state read and written by the statistics commands and their dialogs.

#include <QString>
#include <cstdint>

namespace GENSTT {

// The condition of a statistics selection, as a query of the script language, and its description.
inline QString ConditionStat;
inline QString LibelleConditionStat;
// How it joins the previous condition, and that one with its description.
inline QString OperateurConditionStat;
inline QString ConditionStatPrecedente;
inline QString LibelleConditionStatPrecedent;
inline int16_t AutreConditionStat = 0;   // 1: the editor was closed by "Ok, autre condition"
// The points picked in the condition editor (-1 none).
inline int16_t PlaneteStat1 = -1;
inline int16_t PlaneteStat2 = -1;
// The aspect filters of a selection (the side: 0 all, 1 sinister, 2 dexter; the phase: 0 all,
// 1 separating, 2 applying), chosen in the condition editor and written into the selection script.
inline int16_t ChoixGaucheDroitStat = 0;
inline int16_t ChoixAppliquantStat = 0;
// The verification mode of command 266: 0 none, 1 relative frequency table, 2 random slide,
// 3 fixed slide of the date, 4 fixed slide of the hour.
inline int16_t ModeVerificationStat = 0;
// The selection script in the local data folder, and the result file of a distribution (a file
// name: the file is written in the chart folder).
inline QString FichierSelectionStat = QStringLiteral("Select.Stt");
inline QString FichierResultatStat;
// The number of columns of the distribution table: the classes + 4 (label, mean, deviation, total).
inline int16_t NbColonnesTableau = 0;
// The natal point selection kept around the statistics commands.
inline QString SauvegardeChoixPoints;

}  // namespace GENSTT
