#pragma once
#include "core/MiseEnForme.h"
// The start-up of the foundations and of the options store, in the order the program needs them:
// the language library, the cipher key, the date order and month names, the symbol fonts, the
// options. The main window's load calls it once, before anything else reads a text or an option.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace Demarrage {

// The letters "J", "M", "A" in the order of a short date format ("dd/MM/yyyy" gives "JMA").
QString OrdreDateDeFormat(const QString& formatDateCourt);

// The cipher key, then the code-page self-test that decides ModeUnicodeChiffre
// (start codes 969 and 970 force the Unicode form).
void InitialiserChiffre();

// The conventions of dates and clock: the system's when its settings name a language
// (LC_ALL, LC_TIME, LANG), else those of the interface language (a computer left in the "C"
// locale: an English interface writes month, day, year and a 12-hour clock).
QLocale ConventionsDates(const QLocale& systeme, int16_t langue);

// Date order from the short date format of those conventions, the month names and the unit letters.
void InitialiserDates();

// True when the long time format of the conventions shows a morning/afternoon marker.
inline bool Horloge12Heures(const QLocale& conventions) { return MiseEnForme::Horloge12Heures(conventions); }

// Everything above, the symbol fonts, the options (loaded and validated) and the services the
// chart calculation lends to the coordinate routines.
void InitialiserFondations();

// The display order of the points set at start-up: two digits a point, 0 to 9, 20, 19, 21, 22,
// 14, 15, 18, 12, 13, 16, 10, 11, then 26 to 46 (43 points; not 17, 23, 24, 25).
QString OrdrePointsDemarrage();

// True when options have been read: OptInt(0) set by a read and at least one of the colours
// 180, 181, 241 not black.
bool OptionsChargees();

// The options at start-up, in this order: the standard file Options.dat of the options folder
// (on a first start, when it does not exist yet, the factory options Options.Bak in its place),
// then the option set named by the file settings; the current file with its fall-back when
// nothing was loaded; the factory file copied in place when no options file exists at all; then
// the second copy and the current file written (only where their content changes) and the
// options loaded and validated once more. A user's file that needs no change is left untouched.
void ChargerOptions();

// The services the chart calculation takes from the layers above it and from its own parts: for
// the local sphere (configurable points, level-3 slot, completion of a point into both zodiacs,
// daily rate of a declination, chart shown in a ring), for the positions (asteroid entries and
// hypothetical planets of the configurable points), for the slots of a command (the entry's
// copies of entered data and places, the busy window), for the derived charts (the entry's copy
// of computed data), the mean direction of the planets, and the stars' names and aspect table.
void InstallerServicesCalcul();

// Opens the ephemeris files and loads the orbital elements of Pldat.dat; empties the precession
// cache. False when Pldat.dat cannot be read: the user has been told, and the program must end
// (main returns kSortieSansElements) before any chart is computed.
bool OuvrirFichiersEphemerides();

// The chart entry's services: the atlas hooks that the entry model answers, and what the entry
// asks of this layer (Temp.Do0, the remembered chart line of a slot, the place choice of the
// slots, the options file).
void InstallerServicesSaisie();
inline constexpr int kSortieSansElements = 2;

}  // namespace Demarrage
