#pragma once
// The pages of the user ephemeris and of the tables of houses, drawn on any drawing surface of
// platform/ (the viewer's picture, the printer or a PDF, the recording surface of the tests). A
// page is laid out in page units: the surface's scale is set to 165 units across and 250 down.
//
// Monthly page: the month's headings, the longitudes at 0h of the seventeen rows for every day
// (sign glyph of the symbol font "VelmorA" on the first day and at every change of sign, degrees
// and minutes to a tenth, "R" for a retrograde motion), the declinations of the Sun to Pluto, and
// the notice line. Table of houses: two blocks of rows, one row a degree of MC, with the sidereal
// time and the cusps of the system's columns, headings and footers for both hemispheres, the grey
// rows whose MC lies below the horizon and their footnote.

#include <QString>
#include <cstdint>

class SurfaceDessin;
class SurfaceImprimante;

namespace EpGenEphUser {

// With the monthly page (content 0), the aspectarian of the year from 1 January, unless it is
// already the one kept.
void PreparerAspectarian(int annee);
// Draws the month of slot DemiPageEph (already computed) on the surface, from a cleared page.
void DessinerPageMois(SurfaceDessin& surface);
// Computes and prints the months premier..dernier of a year (1-12), one page each, on a paper
// surface (a new page between two months). Returns the number of pages.
int ImprimerMois(SurfaceImprimante& surface, int annee, int premier, int dernier);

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
};

// Reads the dialog's latitude text for a system and a year: "" and the table, or the message
// the dialog shows (text 1551 for a text that is no latitude, text 4750 beyond the system's limit).
QString PreparerTable(const QString& texteLatitude, int16_t systeme, int annee, Table& table);

// The first MC degree of a page's block (page 1.., block 0 left, 1 right).
int PremierDegreBloc(const Table& table, int page, int bloc);
// Draws page `page` of the table. Returns whether a row was shaded (MC below the horizon).
bool DessinerPageTableMaisons(SurfaceDessin& surface, const Table& table, int page);
// The latitude as the page writes it: "45°", "45° 30'".
QString TexteLatitude(double latitude);

}  // namespace EpGenTable
