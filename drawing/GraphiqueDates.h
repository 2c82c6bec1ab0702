#pragma once
// The graph of dates: the results of a date search as one row per event (a moving point, the
// target it reaches and the kind of event), each occurrence a bar from its first to its last date
// (a mark at its date for a single date) in the colour of its event over a common time line, the row labels in a zone
// at the left, the whole framed by the time axis of AxeTemps.h. Drawn on any drawing surface (the chart window's
// picture, the printer, the recording surface of the tests) in the surface's current scale. A long result is cut into
// pages: on screen one page is drawn, on the printer every page one after the other. Rows may be grouped in blocks by
// moving point. No hook.

#include "predictive/FichierDates.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class SurfaceDessin;

namespace TT {

struct GraphiqueDatesResultat {
    int pages = 0;                 // pages of the result on this surface
    int lignes = 0;                // rows drawn (on the printer: on every page)
    bool arrete = false;           // the stop request ended the rows
    // The caption of each page in the page chooser: the label of its first row, " - ", the label
    // of its last row ("first - " alone for the last page).
    std::vector<QString> legendesPages;
};

// The drawing zone in the units of the surface.
struct ZoneGraphique {
    float gauche = 0, haut = 0, droite = 0, bas = 0;
};

struct OptionsGraphiqueDates {
    double debut = 0, fin = 0;     // the period (day numbers)
    int page = 1;                  // the page shown on screen, from 1
    int16_t calendrier = 0;        // the calendar flag of the dates
    // Rows in blocks by moving point, from point 18 down to point 0, a quarter row between two
    // non-empty blocks; the page captions then read moving point / target.
    bool grouper = false;
    // On the printer every page is drawn: this starts the next sheet.
    bool imprimante = false;
    std::function<void()> nouvellePage;
    // Polled every 50 rows; true ends the rows (the axis is still drawn).
    std::function<bool()> arret;
    // At the same moments, when the rows go on: the number of rows gone through (from 0), for the
    // busy window's counter.
    std::function<void(int)> compteur;
    // The zone to draw in; the whole surface when not given.
    std::optional<ZoneGraphique> zone;
    int32_t couleurCadre = 0;      // the axis frames
    bool debutUnite = false;       // first graduation at the start of its unit
    // The margins: 10 units times the chart scale (EchelleCarte), vertically times the surface's
    // vertical ratio; the enlarged view starts one and a half vertical margins lower; the window's
    // frame (surface units) is kept clear at the right and the bottom; a printed page with a
    // personal footer keeps one more text height at the bottom.
    float echelle = 1;
    float rapportVertical = 1;
    bool vueAgrandie = false;
    float cadreLargeur = 0, cadreHauteur = 0;
    bool piedPage = false;
    // Grouped rows in blocks by the natal point reached (0 to 46, ascending) rather than by moving
    // point; a row whose target is no chart point stays with its moving point. No gap between blocks.
    bool parCibles = false;
    // On the printer: writes the title block of the printed page, before each page break and on a
    // result of one page.
    std::function<void()> titrePage;
};

GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      const OptionsGraphiqueDates& o);

// Draws page `page` (from 1) of the graph of the records over the period from `debut` to `fin`
// (day numbers) on the whole surface; `calendrier` the calendar flag of the dates.
GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      double debut, double fin, int page = 1, int16_t calendrier = 0);

}  // namespace TT
