#pragma once
// The pages of the user ephemeris and of the tables of houses, drawn on any drawing surface of
// platform/ (the viewer's picture, the printer or a PDF, the recording surface of the tests). A
// page is laid out in page units: the surface's scale is set to 165 units across and 250 down.
//
// Monthly page: the month's headings, the longitudes at 0h of the seventeen rows for every day
// (sign glyph of the symbol font "VelmorA" on the first and last day and at every change of sign,
// degrees and minutes to a tenth, the glyph of a retrograde or direct motion where it changes), the
// declinations of the Sun to Pluto, the month's aspectarian, and the notice line. Table pages: see
// DessinerTableau. Table of houses: two blocks of rows, one row a degree of MC, with the sidereal
// time and the cusps of the system's columns, headings and footers for both hemispheres, the grey
// rows whose MC lies below the horizon and their footnote.

#include <QString>
#include <cstdint>
#include <functional>

class SurfaceDessin;
class SurfaceImprimante;

namespace EpGenEphUser {

// With the monthly page (content 0), the aspectarian of the year from 1 January, unless it is
// already the one kept.
void PreparerAspectarian(int annee);
// Draws the month of slot DemiPageEph (already computed) on the surface, from a cleared page.
// `papier`: the page centred on the sheet; `pageDroite`: the month title on the right.
void DessinerPageMois(SurfaceDessin& surface, bool papier = false, bool pageDroite = false);
// Computes and prints the months premier..dernier of a year (1-12) on a paper surface: one month a
// sheet for the monthly page, two months a sheet (one above the other, the notice line under the
// lower one) for the table pages. A stop the user asks (FlagAbandon) ends the run: no sheet is begun
// after it. Returns the number of sheets.
int ImprimerMois(SurfaceImprimante& surface, int annee, int premier, int dernier);

// ---- Table pages (contents 1-4: longitude, declination, latitude, heliocentric longitude) ----
// A new page of tables `hauteur` page units high each: the page cleared, no frame, the font
// factor of the cells.
void PreparerPageTableau(SurfaceDessin& surface, double hauteur);
// The month of slot DemiPageEph as one table whose outline starts at `haut` (frames 0, 1 and 4):
// month and content titles above it (the month title on the right with pageDroite), a line a day,
// the month's headings in the notes frame under it, and the notice line unless `notice` is false.
// `impression`: the line height of paper.
void DessinerTableau(SurfaceDessin& surface, double haut, bool pageDroite, bool notice, bool impression);
// The page of the month of slot DemiPageEph as the viewer shows it (or prints it alone), whatever
// the content: the monthly page or one table.
void DessinerPage(SurfaceDessin& surface, bool papier);

// One position of a table: degrees, then the sign glyph and the motion glyph in the symbol font,
// then the minutes. The sign glyph is written on the first and the last day of the month, at a
// change of sign and on the day before the body goes back into the previous sign; the motion glyph
// (retrograde or direct) when the motion changes, and on the first and last day while it is
// retrograde. `dixiemes` gives minutes to a tenth ("07.4"), else whole minutes.
struct CelluleLongitude {
    bool vide = true;              // no position that day: three empty cells
    QString degres, signe, mouvement, minutes;
    QString Glyphes() const { return signe + mouvement; }
};
CelluleLongitude CelluleLongitudeJour(double jour, double fin, int jourDuMois, int ligne, bool dixiemes);
// The same as three cells at the next stops of the current frame (degrees; sign and motion glyphs
// in the symbol font; minutes), or three empty stops.
void EcrireLongitudeJour(SurfaceDessin& surface, double jour, double fin, int jourDuMois, int ligne, bool dixiemes);
// The day lines of the month of slot DemiPageEph in the current frame: the weekday and the day of
// the month, then `ligne` (the day's Julian day, its day of the month, whether it is the first or
// the last), then the line end, half a line more after a Sunday. The weekdays count from
// `premierJourSemaine`, that of the first day (0 Sunday).
void PourChaqueJour(SurfaceDessin& surface, int premierJourSemaine,
                    const std::function<void(double jour, int jourDuMois, bool extremite)>& ligne);
// A longitude to the second (the Sun, the Moon, the Moon at 12h) as four cells: degrees, the sign
// glyph (first and last day, and at a change of sign), minutes, seconds.
void EcrireSecondes(SurfaceDessin& surface, double longitude, int ligne, bool extremite);
// A declination or a latitude as three cells: degrees, N or S (first and last day, and when it
// changes), minutes.
void EcrireDeclinaison(SurfaceDessin& surface, double valeur, int ligne, bool extremite);
// Forgets the sign and motion last written in every row (a new page).
void OublierLignes();

}  // namespace EpGenEphUser

namespace EpGenTable {

// What a table of houses is drawn for.
struct Table {
    int16_t systeme = 0;
    double latitude = 0;        // decimal degrees, north positive
    double obliquite = 0;       // mean obliquity of 1 July of the year, radians
    bool polaire = false;       // polar MC on the half-meridian above the horizon
    bool minutes = false;       // minutes in every column
    int nombrePages = 6;        // 6 on the screen (2 x 30 rows a page), 3 on paper (2 x 60)
    // The dialog's house-system frame and the system chosen ("Système Maisons : Placidus"), which
    // the foot of every page names before the notice line.
    QString titre;
};

// Reads the dialog's latitude text for a system and a year: "" and the table (its title too), or the
// message the dialog shows (text 1551 for a text that is no latitude, text 4750 beyond the system's
// limit).
QString PreparerTable(const QString& texteLatitude, int16_t systeme, int annee, Table& table);

// The first MC degree of a page's block (page 1.., block 0 left, 1 right).
int PremierDegreBloc(const Table& table, int page, int bloc);
// Draws page `page` of the table. Returns whether a row was shaded (MC below the horizon).
bool DessinerPageTableMaisons(SurfaceDessin& surface, const Table& table, int page);
// The latitude as the page writes it: "45°", "45° 30'".
QString TexteLatitude(double latitude);

}  // namespace EpGenTable
