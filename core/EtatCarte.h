#pragma once
// State of the chart being computed or drawn that the command dispatch and the chart drawing
// set and the foundations read (display levels, event pumping). Declared here, in the lowest
// layer that reads them. The command globals are in core/Commandes.h; the chart slots' own data
// (positions, dates, the current slot) belong to chart calculation and reach the foundations
// through FC::DonneesSlots.

#include "core/CartesSlots.h"
#include "core/Commandes.h"

#include <QString>
#include <array>
#include <cstdint>

// Command the charts of the current window began with.
inline int16_t CommandeTrace = 0;
// The two slots whose points are aspected.
inline int16_t SlotsAspects[2] = {0, 0};
// Where output goes: 1 table, 7 printer, other values the screen and files.
inline int16_t ModeAffichage = 0;
// 3 while a file was asked as the destination of the listings and tables (saving, the print
// destination's file, a script's listing file), 1 otherwise. A table run under output mode 3
// goes to the listing file only while it is 3; a script's condition line clears it.
inline int16_t DestinationListing = 1;
// The listings and tables go to the listing file from now on.
inline void DemanderSortieFichier()
{
    ModeAffichage = 3;
    DestinationListing = 3;
}
// Divisional or harmonic factor of the chart being drawn (0 or 1 for none).
inline float FacteurDivisionnel = 0.0f;
// Number of the sub-chart drawn when a command draws a grid of charts, 0 otherwise.
inline int16_t SousCarteGrille = 0;
// Points picked with the mouse on a chart picture, per slot: two-digit number and "|" each
// (chart windows).
inline QString PointsChoisisSlot[4];
// What the centre of the wheel shows (chart drawing).
inline int16_t ContenuCentreRoue = 0;
// Drawing type of the chart being drawn.
inline int16_t TypeDessinCarte = 0;
// The aspect slot pair (SlotsAspects) that each chart level 0..3 shows; written for the
// chart-window output and read back when a level is redrawn.
inline int16_t SlotsAspectsNiveaux[4][2] = {};
// Screen angles (radians) of the ends of the last aspect line drawn with its glyph in the
// middle; every aspect search starts them again from 0.
inline float DerniersAnglesAspect[2] = {0.0f, 0.0f};
// Angle at which each point (0..47) of each slot is drawn on its ring, radians: the spread
// position that the ring placement computes (the drawing preparation presets it for the series
// rings). Kept with a chart window's state.
inline std::array<std::array<float, 48>, 4> PositionsAffichees{};
