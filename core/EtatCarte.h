#pragma once
// Chart state shared by every layer. Chart calculation fills the point arrays and the command
// dispatch the command globals; the foundations read them (display levels, midpoints, event
// pumping), so they are declared here, in the lowest layer that reads them.

#include "core/Commandes.h"

#include <cstdint>

// ---- Computed points of the four chart slots -------------------------------------------------
inline constexpr int kNombreSlots = 4;        // slots 0 to 3
inline constexpr int kNombrePointsCarte = 47; // chart points 0 to 46
inline constexpr double kSansPosition = 360000.0;   // no position, no speed

// Longitudes in the chart's zodiac, tropical longitudes and latitudes, in radians.
inline double LongitudePoint[kNombreSlots][kNombrePointsCarte] = {};
inline double LongitudeTropicalePoint[kNombreSlots][kNombrePointsCarte] = {};
inline double LatitudePoint[kNombreSlots][kNombrePointsCarte] = {};
inline float DistancePoint[kNombreSlots][kNombrePointsCarte] = {};
// Radians a day; kSansPosition when the point has no speed.
inline float VitessePoint[kNombreSlots][kNombrePointsCarte] = {};
// Computation state of each point (2: secondary body computed, 4: position read from a file).
inline int16_t EtatPointSlot[kNombreSlots][kNombrePointsCarte + 1] = {};
// True while the positions of a slot are being computed.
inline bool CalculPositionsEnCours = false;

// ---- The chart being computed or drawn (CommandeCarte, CommandePrecedente: core/Commandes.h) --
// Command the charts of the current window began with.
inline int16_t CommandeTrace = 0;
// Slot (0 to 3) being computed or drawn.
inline int16_t SlotCourant = 0;
// The two slots whose points are aspected.
inline int16_t SlotsAspects[2] = {0, 0};
// Where output goes: 1 table, 7 printer, other values the screen and files.
inline int16_t ModeAffichage = 0;
// Centre rule of each slot: 0 normal, 1 and 3 heliocentric, 2 geocentric.
inline int16_t RegleCentreSlot[kNombreSlots] = {};
// Divisional or harmonic factor of the chart being drawn (0 or 1 for none).
inline float FacteurDivisionnel = 0.0f;
// Number of the sub-chart drawn when a command draws a grid of charts, 0 otherwise.
inline int16_t SousCarteGrille = 0;
// Drawing type of the chart being drawn.
inline int16_t TypeDessinCarte = 0;
// Day number (days from J2000.0, UT) of each chart slot.
inline double JourJulienSlot[kNombreSlots] = {};
