#pragma once
// Module GestionDate: day numbers and the calendar.
//
// Every moment is a day number: days since Julian day 2451545.0 (2000 January 1, 12:00 UT), so
// day number = Julian day - 2451545. Whole numbers fall at noon UT. Years are astronomical
// (year 0 exists). A calendar flag goes with every conversion: 1 Julian, 0 (and any value but
// -1) Gregorian extended backwards, -1 automatic: Julian before day number -152384.5
// (1582 October 15, 0:00 UT), Gregorian from it.
//
// The conversion of a day number to a date fills the date globals below, which callers read
// right after the call; any later conversion overwrites them.

#include <QString>
#include <array>
#include <cstdint>

// ---- Date globals, written by GestionDate::GetDat0 ------------------------------------------
inline float AnneeDat = 0.0f;    // year, astronomical numbering
inline float MoisDat = 0.0f;     // month 1..12 (13 for a moment after JourFinPeriode)
inline float JourDat = 0.0f;     // day of the month, whole
inline double HeureDat = 0.0;    // hour of the UT day, 0 <= h < 24
inline int16_t JourSemDat = 0;   // weekday, 0 Sunday .. 6 Saturday

// ---- Date order and month names ---------------------------------------------------------------
// The letters "J" (day), "M" (month), "A" (year) in the order of the user's short date format;
// start-up sets it once from the system's short date format.
inline QString OrdreDate = QStringLiteral("JMA");
// Long and short month names of the language current at start-up, January at 0.
inline std::array<QString, 12> NomsMoisLongs;
inline std::array<QString, 12> NomsMoisCourts;

namespace GestionDate {

// Special day numbers.
inline constexpr double JourSansDate = 9999999.0;       // no date: the formatter uses the globals
inline constexpr double JourTexteInvalide = -2451545.0; // LireDateTexte of a text that is no date
inline constexpr double JourReforme = -152384.5;        // 1582 October 15, 0:00 UT (Gregorian)
inline constexpr double AnneeTropique = 365.24219647;

// Day number to date: fills AnneeDat, MoisDat, JourDat, HeureDat and JourSemDat. The precision
// code rounds the moment first: 1 second, 2/4/6/7/8 minute, 3 hour, 12 day (nearest midnight),
// -2 hundredth of a second, any other none.
void GetDat0(int16_t precision, int16_t calendrier, double jour);

// 1 when the day number lies before the reform (Julian), else 0.
int16_t CalendrierJulien(double jour);

// Date to day number. The day may carry a fraction (1.5 = noon of the 1st); month 13 is January
// of the next year, month 0 December of the year before, day 0 the last day of the month before.
// With the flag -1 the routine decides the calendar and writes 1 or 0 into the caller's flag.
double JourJ2000(int16_t& calendrier, float jour, float mois, float annee);
double JourJ2000(int16_t&& calendrier, float jour, float mois, float annee);

// The computer's local date and time as a day number (no time zone applied).
double JourMaintenant();
// A monotonic clock in days from an arbitrary origin: it never jumps with changes of the
// computer's date and time, so differences of it measure the real time elapsed.
double HorlogeMonotone();
// A system date text "MM-DD-YYYY" at 0:00.
double JourDateSysteme(const QString& texte);

// The compact date-time field of a chart line (year, month, day, hour, ".", minutes, seconds,
// then markers: "J" Julian, "H" historical year). Sets the flag to 1 or 0; 0 for no date.
double LireDateCompacte(const QString& texte, int16_t& calendrier);

// A date typed in the order of OrdreDate, "." between its parts, month as a number or a name,
// a trailing "J" for a Julian date and an optional time after a blank. Sets the flag to 1 or 0;
// -2451545 for a text that is not a date.
double LireDateTexte(const QString& texte, int16_t& calendrier);

// Fills the month names from texts 4318 to 4329 ("long|short").
void InitNomsMois();
// Month 1..12 of a short name (exact), else of a short or long name without accents and case;
// 0 when none.
int16_t NumeroMois(const QString& nom);
// Name of a weekday 0..6 (texts 1781..1787 "long^short"): style 0 empty, 2 short, other long.
QString NomJourSemaine(int16_t style, int16_t jour);
// Weekday 0..6 of a day number.
double JourSemaine(double jour);
// 0:00 UT of the 1st of the given month in the year of the day number.
double PremierDuMois(int16_t calendrier, int16_t mois, double jour);
// 0:00 UT of the last day of the period that starts at the day number and lasts one year
// (year flag) or one month, in the calendar of chart slot 1.
double JourFinPeriode(double jour, bool annee);
// A date in words ("15 Mars 2024" with a non-zero order flag, "Mars 15 2024" with 0) as
// "20240315"; an empty text when the day or the month is missing.
QString DateMotsEnAAAAMMJJ(int16_t ordre, const QString& texte);
// "from <start> to <end>" (text 1274) of the period that starts at the day number and lasts one
// year or one month, or that runs to the day before the next solar return (chart slot 2 is
// used for the search and stays current). Dates in the Gregorian calendar, precision 4.
QString TextePeriode(double jour, bool retourSolaire, bool annee, int16_t style);
// Hour of the UT day of a day number, 0 <= h < 24.
double HeureDuJour(double jour);
// Gives the target slot the UT time of day of the source slot, on its own UT day.
void CopierHeureSlot(int16_t source, int16_t cible);

}  // namespace GestionDate
