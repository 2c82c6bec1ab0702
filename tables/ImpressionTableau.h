#pragma once
// Printing a table grid on paper: the page layout of the table (its scale, left edge, one or two
// columns of rows, page breaks) and the printing of the rows cell by cell, each cell framed, its
// text shrunk then cut to the cell's width and aligned as its column.
//
// Two places: on pages of its own (page mode), the heading (window caption and labels) on the
// first page and the grid's heading row at the top of every page and of every column of rows; or
// in the free area below a printed chart (chart page mode), cut with "..." when the area is full.
// A table wider than the page is scaled down to the page's width, never refused; a page full of
// rows always breaks, so no row is printed below the page. Texts and lines take their colours
// through the printer's colour adjustment (GR::CouleurPourImprimante: black in black printing,
// white printed black on white paper).
//
// The engine draws on any SurfaceDessin set to twips (the printer surface, or the recording
// surface of the tests); the new page and the footer are the caller's (callbacks). Owns no
// global; tables/forms/ImpressionTableauFenetre prints a table window through it and installs
// the hooks.

#include "drawing/EtatTitres.h"
#include "tables/GrilleTableau.h"
#include "tables/ModeleGrille.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class SurfaceDessin;

namespace ImpressionTableau {

// ---- Page layout ----
struct EntreeMiseEnPage {
    bool pageCarte = false;     // chart page mode
    bool moitieDroite = false;  // chart page mode: the right half of the free area
    RectangleSimple zone;       // the page less its margins (twips)
    float largeurTable = 0;     // W: the visible columns' widths (twips)
    float hauteurTable = 0;     // H: the rows' heights (twips)
    int lignes = 0;             // rows of the grid, the heading row included
    float largeurPapier = 0;    // the printer's ScaleWidth
    bool portrait = true;
    int16_t commande = 0;       // the current command
    int16_t commandeTableau = 0;
    int16_t commandeAffichage = 0;
    bool symbolesTableau = false;  // OptInt(18) = 1
    bool fonteA = false;           // the A symbol font is in use
    int16_t taillePourcent = 100;  // OptInt(185)
    bool reduire = false;          // OptInt(237) = 1
    float centimetre = 567;        // one centimetre in printer units
    float hauteurX = 240;          // TextHeight("X") at size 10
    RectangleSimple zonePageCarte; // chart page mode: the page zone and the printed chart
    RectangleSimple zoneCarte;
};
struct MiseEnPage {
    RectangleSimple zone;
    float sh = 1, sv = 1;
    float x0 = 0, x2 = 0, xr = 0, y0 = 0;
    bool deuxColonnes = false;
    bool sautsPermis = true;
};
MiseEnPage CalculerMiseEnPage(const EntreeMiseEnPage& e);

// ---- One table ----
struct TableImprimee {
    const GrilleTableau* grille = nullptr;
    PolicesGrille polices;
    std::vector<float> largeurs;  // twips per column, 0 for a hidden column
    float hauteurLigne = 240;     // twips
    QString titre;                // the window's caption (page mode heading)
    QStringList libelles;         // the heading labels that carry a text
    // The data cells the window shows highlighted (white text on the cell's colour); none when unset.
    std::function<bool(const CelluleGrille&)> surlignee;
};

struct OptionsImpression {
    bool pageCarte = false;
    bool moitieDroite = false;
    bool noir = false;            // OptInt(65) = 1
    bool couleurs = true;         // OptCouleur(278) = 1
    int32_t couleurTrait = 0x808080;
    // The coloured background of every cell (OptInt(265) not 0): the cells are filled with their
    // back colour, the window's background colour (OptCouleur(241)) but for a highlighted cell.
    bool fondColore = false;
    int32_t couleurFond = 0xFFFFFF;
    // The paper's colour that the text colours are compared with (white when the screen's
    // background is a picture or a gradient, OptInt(210) not 0): a text colour too close to it is
    // printed in the contrasting colour of the 16-colour palette. -1: no comparison.
    int32_t couleurPapier = -1;
    // Start code 397: a cell of the symbol font in use is printed one character at a time, the
    // characters above 127 that the font "VelmorA" draws at a lower code printed in that font.
    bool caracteresVelmorA = false;
    QString nomPoliceSymboles;
    // Start code 214: a last row whose first cell reads "[]" (the closing row of a text table) is
    // not printed.
    bool sansRangeeFermante = false;
    // The word before each page's number at the foot of the page ("Page"); empty: pages unnumbered.
    QString libellePage;
    EntreeMiseEnPage miseEnPage;  // commands, options and chart zones; zone and sizes are filled in
    std::function<void()> nouvellePage;
    std::function<bool()> arret;  // a stop request: no further row
};

struct Resultat {
    int pages = 1;
    int lignesImprimees = 0;      // data rows (heading rows not counted)
    bool coupe = false;           // chart page mode: cut with "..."
    float basTableau = 0;         // the bottom of the last row printed
    MiseEnPage miseEnPage;
};

// Prints the table on `papier` (set to twips by the caller, its area the printable page).
Resultat Imprimer(SurfaceDessin& papier, const TableImprimee& table, const OptionsImpression& options);

// One cell: the font size shrunk by 1.5 points while the text is wider than the cell and the size
// above 7, then the text cut from the right until it fits or one character is left. Returns the
// text written and leaves the size on the surface's font.
QString AjusterTexteCellule(SurfaceDessin& papier, QString texte, float largeur);

}  // namespace ImpressionTableau
