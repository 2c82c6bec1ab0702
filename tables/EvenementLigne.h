#pragma once
// What a double-click on a row of a table window opens: for the tables of dated events (date
// searches of transits, directions, progressions, returns and lunations) the chart of the event,
// the row's date becoming the date of a derived chart slot and the chart command of the technique
// running on one, two or three levels with the row's moving point selected; for a chart line, the
// chart of the line. This file decides it from the row and the window (Preparer); the command
// layer's side (windows/ActionLigneTableau) sets the chart state from the plan and runs the chart.
//
// The kind of a row of a table that mixes several searches (296, 303) is read from the label of
// its first column. A row of the transits of a chart file's charts (457) names its chart by its
// rank in the file, after "~". A row of primary directions (112) opens with the settings the table
// was made with, and only when they give a chart (a method other than 0, or houses kind 8); the
// heliocentric transits (601, 602) open only from a table made on the heliocentric axis. A row of
// directions along the semi-arcs (524) opens their chart in the zodiac, or in the world when the
// row is converse; in a mixed table, by the side its label names (525 in the zodiac, 526 in the
// world). A row of the rectification's candidates (a table with the events' column)
// makes its moment the birth moment and opens the transits at the date of its event. The
// transits over the progressions (400) and the progressions over the solar return (401) open on
// three levels; so does any row of a table made with the memorized level-3 chart, that level
// taking the chart window's third level. Rows whose technique needs more than its date (the
// Uranian midpoints) are not opened: Preparer says so with `ouvrir` false.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace EvenementLigne {

// The row and its window, as read from the current table window.
struct Ligne {
    int16_t genre = 0;               // the window's table command
    bool converse = false;           // the window's table is converse
    std::vector<int16_t> codes;      // the column codes
    std::function<QString(int colonne)> cellule; // the text of a cell of the row
    int colonne = 0;                 // the clicked column
    int16_t nombreNiveauxFenetre = 1;
    double jourNatal = 0;            // JourJulienSlot(0), the mirror of the converse dates
    int16_t regleAxe = 0;            // the axis rule of the first level when the table was made
    // OptInt(46), OptInt(47), OptInt(45) and OptInt(48) when the table was made (primary directions).
    std::array<int16_t, 4> primaires{};
    bool avecSymboles = false;       // the table shows glyphs
    int32_t codeDemarrage = 0;
    // The table was made with the memorized level-3 chart of the chart window whose command was
    // `commandeOrigine`; `commandeNiveau3` is the command of that level now. `rechercheMemo`
    // says whether a row kind's search ran on the chart memorized in that window instead (then
    // no third level is opened).
    bool niveauMemorise = false;
    int16_t commandeOrigine = 0;
    int16_t commandeNiveau3 = 0;
    std::function<bool(int16_t genre, int16_t commandeFenetre)> rechercheMemo;
};

struct Plan {
    bool ouvrir = false;
    int16_t genre = 0;               // K: the row's kind
    int16_t niveaux = 0;             // L
    int16_t commande = 0;            // M, the chart command
    int16_t commande3 = 0;           // the third level's command (three levels)
    // The chart window's command given back for a table made with the memorized level-3 chart (0:
    // left as it is).
    int16_t commandeFenetre = 0;
    int16_t slot = 2;                // the derived slot that takes the date
    double date = 0;                 // T
    int16_t calendrier = 0;          // its calendar flag
    QString ligneCarte;              // a chart line to open (617), else empty
    // 457: the rank (from 1) in the searched chart file of the chart that takes slot 0, the
    // transits then on two levels; -1 none (the row names no chart: one level).
    int32_t rangCarte = -1;
    // Transits: the moving point to select alone (-1: the selection stays), and the span of the
    // row (OptInt(169) and OptInt(190)) when both dates are given.
    bool transits = false;
    bool effacerPoints = false;      // only the row's moving point is shown (OptStr(7))
    int16_t pointMobile = -1;
    bool avecEcart = false;
    int16_t ecartJours = 0;
    int16_t optInt100 = -1;          // the converse flag a label sets (-1 none)
    bool converse = false;           // the window's table counts as converse
    // Primary directions: the chart's settings from the table's (-1: left as they are):
    // OptInt(94) houses kind, OptInt(245) method, OptInt(244) key, OptInt(104) latitude.
    int16_t optInt94 = -1;
    int16_t optInt245 = -1;
    int16_t optInt244 = -1;
    int16_t optInt104 = -1;
    // Where the new chart's place comes from by default (A2::CopierLieuSaisie): 1 the second
    // chart's, 0 the first chart's (the heliacal rows 572, which also keep the slot's own place
    // source, and the transits over the progressions 400).
    int16_t sourceLieu = 1;
    // Directions along the semi-arcs (524): the derived slot's house system (-1 the zodiac's,
    // -6 the world's for a converse row; 0: left) and, for a direct row, the drawing type of the
    // command chosen again.
    int16_t systemeMaisons = 0;
    bool typeAffichage = false;
    // A row of the rectification's candidates: the birth moment it gives (the natal slot's new
    // date, shown on the palette) while the chart opens at the date of its event.
    bool avecNaissance = false;
    double naissance = 0;
    // What the table was made under, given back to the chart (the row's window sets it): the
    // first chart's parallax mark and the zodiac of the predictive charts (OptInt(167) and
    // ZodiaquesNiveaux(1)).
    bool reglagesTableau = false;
    bool parallaxe = false;
    int16_t choixParametres = 0;
    int16_t zodiaqueNiveau2 = -2;
};

// A row of a directions table is converse: its column 6 holds "&" when glyphs are shown, else
// text 1383 ("conv.").
bool EstLigneConverse(const Ligne& ligne);

// The kind of a row of a mixed table from its label (0 for none): step 2's table. Sets
// `optInt100` (-1 when the label leaves it) and `converse` for the labels that say so.
int16_t GenreDeLibelle(const QString& libelle, int16_t optInt44, int16_t& optInt100, bool& converse);

// The plan of a row. `numeroPoint` names a point from its name (-1 none).
Plan Preparer(const Ligne& ligne, int16_t optInt44, const std::function<int16_t(const QString&)>& numeroPoint);

}  // namespace EvenementLigne
