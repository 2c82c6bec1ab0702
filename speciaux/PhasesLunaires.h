#pragma once
// The lunation charts and tables: the thirteen new or full moons of a year from a date (forward,
// or backward from the date mirrored about the birth), and the phases of the progressed lunation
// (one day of motion for a year of life, 2 to 16 phases). Each phase becomes a point of slot 2 at
// the Moon's place, marked by its phase symbol, with a caption row; the wheel is drawn in the
// chart window and the phases are listed in a table window (with the eclipse of each new or full
// moon within two days).

#include <QString>

#include <array>
#include <cstdint>

// Caption rows of a special chart (lunation charts, rectification): captions of at most 60
// characters and the longitude (radians) each row stands for; NbPointsSpeciaux rows in use.
inline std::array<QString, 17> LibellesPointsSpeciaux{};
inline std::array<double, 17> LongitudesPointsSpeciaux{};
inline int16_t NbPointsSpeciaux = 0;
// The last row filled of the last lunation chart (the day numbers of its phases are the entries
// of TableValeursSpeciales, core/ValeursSpeciales.h).
inline std::array<int16_t, 4> DernierePhaseSlot{-1, -1, -1, -1};

namespace NLPROG {

inline constexpr double kMoisSynodiqueTableau = 29.53059;
inline constexpr double kAnneeTropique = 365.24219647;

// Phases listed: 13 for the yearly new and full moons; for the progressed lunation by OptInt(19)
// (0 two, 1 four, 2 eight, 3 twelve, 4 sixteen, other twelve); 12 for any other command.
int16_t NombrePhases();
// Angle of row i in whole degrees: i x 360 / n to the nearest (halves to even), or the sixteen
// phase table (0, 30, 45, 60, 90 ... 330) when OptInt(19) is 4 or more.
int16_t AnglePhase(int16_t i);
// The colour of a Moon-Sun angle (radians): OptCouleur(223..230) on the eight principal phases
// (every 45 degrees from the new moon), OptCouleur(148..154) between them by the distance.
int32_t CouleurAngleSoleilLune(double soleil, double lune);
// One table row: the phase name, the Moon, the Sun, the date line, and for the yearly tables the
// eclipse within two days (a blank cell when none).
void LigneLunaison(int16_t i, double soleil, double lune, int16_t calendrier, double jour);
// Commands 69, 149 and 150 (CommandeCarte): searches the phases, draws the wheel of slot 2 and
// lists the phases. Printing and the enlarged view draw the phases of the last run again.
void TableauPhases();

// Command 553: the dates of the progressed lunar phases (a day of motion for a year of life) from
// the birth, over the span of the progressions aspectarian (1100 months): the moments the Moon's
// angle from the Sun, and from the north node, enter each twelfth of the circle, and those the two
// angles meet, found by the date search and listed in a table window. The options, and the dates
// of the second and third charts, are as they were afterwards.
void DatesPhasesProgressees();
// The date-search settings of command 553 (written into the options).
void ReglerRecherchePhases();

// The phases of the last run, as the wheel and the table show them.
struct PhaseTrouvee {
    double jour = 0;         // UT day number
    double lune = 0;         // Moon's longitude, radians
    double soleil = 0;       // Sun's longitude, radians
    int16_t code = 0;        // 0..7: new moon, ..., last quarter and the phases between
};
// Searches the n phases of CommandeCarte from JourJulienSlot(2) into slot 2 (the Data of the
// wheel) and returns how many were found before a stop request.
int16_t ChercherPhases();
PhaseTrouvee Phase(int16_t i);

}  // namespace NLPROG
