#pragma once
// Shared state of the chart files: the chart line being handled, the folder of the user's chart
// files, the stepping state and the counters of the readers, the import error list and the quiet
// switches of batch saving. Chart files (this folder) own all of it; the main window's start-up
// (shell/) sets DossierCartes with the other user folders.

#include <QString>
#include <array>
#include <cstdint>

// ---- The chart line being read, built, saved or shown ------------------------------------------
inline QString LigneCarteCourante;

// ---- Folders -------------------------------------------------------------------------------------
// The user's chart files: DossierDocuments + "Velmor_Gam/".
inline QString DossierCartes;
// The parent of DossierDocuments + "Velmor11_copy" (no trailing "/"): default backup target.
inline QString DossierSauvegardeDefaut;

// ---- Readers --------------------------------------------------------------------------------------
// Chart lines counted by a scan (stepping, statistics, QCK records).
inline int32_t NombreCartesLues = 0;
inline int32_t NombreCartesSansHeure = 0;

// ---- Stepping through a chart file ----------------------------------------------------------------
// The chart file of each chart slot (full path).
inline std::array<QString, 4> FichierCartesActifSlot;
// True while a statistics selection is stepped (the file is then Stat.gam of DossierCartes).
inline bool ModeStatistique = false;
// Rank in Stat.gam of the selected chart shown: the chart loader leaves there the rank it loaded
// while ModeStatistique holds, the stepping window shows it and clears it for a new selection.
inline int32_t PositionStatistique = 0;
struct CarteSuivanteMemo {
    QString Nom;
    QString Fichier;
};
inline CarteSuivanteMemo DerniereCarteSuivante;
inline int32_t RangCarteSuivante = 0;

// ---- A date search run for every chart of a file --------------------------------------------------
// The rank (from 1) of the chart line whose searches run; 0 outside such a run. The searches write
// it in place of the command of their records (0 past 32000).
inline int32_t RangCarteRecherche = 0;
// The chart file of the last such run, whose lines the list of its dates names.
inline QString FichierCartesRecherche;

// ---- Imports ---------------------------------------------------------------------------------------
// One entry per problem, each ended by CR LF; the caller empties it before an import.
inline QString ListeErreursImport;
// Columns (from 1) of name, first name, date, time, country and town; 0 absent. Unset while the
// name column is 0.
inline std::array<int16_t, 6> ColonnesImport{};
// Row being parsed, counted from 0.
inline int32_t NumeroLigneImport = 0;

// ---- Batch saving ------------------------------------------------------------------------------------
// A chart of the same name is replaced without asking.
inline bool RemplacementSilencieux = false;
// The confirmations of a save are not shown.
inline bool EnregistrementSilencieux = false;
