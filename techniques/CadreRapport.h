#pragma once
// The frame of the traditional techniques (namespace Ancien): a technique runs on a working copy of
// the chart and the options and writes its rows into one report table.
//
// - InstantaneTheme: everything a technique may change (the options, the four chart slots, the
//   aspect list, the command and output globals). Taken when a frame opens, put back when it closes.
// - CadreRapport: one technique's run. Its constructor prepares the chart (the point strings, the
//   Part of Fortune formula, the working slot, the chart of the running command, the mundane
//   positions) and, when the technique writes, starts the report; Fermer (or the destructor, on
//   every other road out: an early return, an exception, a stop request) shows the report and puts
//   every saved value back. A frame opened while a writing frame is open writes into the same
//   report, so that a report made of several techniques is one table.
// - The report is a block of cells placed by row and column (the techniques fill some tables column
//   by column); the outermost writing frame sends it row by row through the table output
//   (core/SortieTableau.h) when it closes. Techniques place cells with the cursor LigneTableau /
//   ColonneTableau and never call the table output themselves while a frame is open.
// - The cell writers: the title cell, the heading cell, the text line, the planet names down column
//   0, and the day or night title.
//
// Hooks (ServicesCadre): the heading of the report's window, installed by the table layer
// (ProducteursTraditionnels::Installer).

#include "core/MiseEnFormeTypes.h"
#include "core/SortieTableau.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Ancien {

// True while the running technique writes its rows, false when it only computes.
inline bool EcrireRapport = false;
// First row of the running technique's block: 0 in a table of its own, the row after the previous
// block inside a report made of several techniques.
inline int16_t LigneBaseTableau = 0;
// Row and column of the next cell of the report.
inline int16_t LigneTableau = 0;
inline int16_t ColonneTableau = 0;

// Services of the layers above.
struct ServicesCadre {
    // Lays out the heading of the report's window (caption, title lines) for the table command,
    // just before the report is finished. Default: the window keeps the table output's heading.
    std::function<void()> TitreTableau;
    // Whether several charts are compared, each table naming its chart's level. Default: one chart.
    std::function<bool()> EstModeComparaisonMultiple;
};
inline ServicesCadre services;

// Everything a traditional technique may change, taken and put back whole.
class InstantaneTheme {
public:
    static InstantaneTheme Prendre();
    void Remettre() const;

private:
    struct Donnees;
    std::shared_ptr<const Donnees> m_donnees;
};

// One cell of the report block with its one-shot styles.
struct CelluleBloc {
    TypCelluleTableau cellule;
    StyleCellule style;
    bool presente = false;
};

// The report being written (rows of cells); empty when no writing frame is open.
const std::vector<std::vector<CelluleBloc>>& BlocRapport();
// True while a writing frame is open.
bool RapportOuvert();

class CadreRapport {
public:
    // Prepares the technique of the running command (CommandeCourante): saves the state, adjusts the
    // options, computes the chart in the working slot and, when `ecrire` is set, starts the report
    // with `colonnes` columns and its day or night title (`almuten`: the Almuten table leaves its
    // first cell empty instead). The slot is the current one for the commands that show a chart
    // level (`garderSlot`), slot 0 otherwise.
    CadreRapport(bool ecrire, int16_t colonnes, bool garderSlot = false, bool almuten = false);
    ~CadreRapport();
    CadreRapport(const CadreRapport&) = delete;
    CadreRapport& operator=(const CadreRapport&) = delete;

    // Shows the report (the outermost writing frame) and puts every saved value back. Once only.
    void Fermer();
    bool Ecrit() const { return m_ecrire; }
    // The command list runs the technique: it writes its rows, which follow in the list's table.
    bool EnListe() const { return m_liste; }
    // The slot the technique works on.
    int16_t Slot() const { return m_slot; }

private:
    InstantaneTheme m_etat;
    bool m_ecrire = false;
    bool m_proprietaire = false;   // this frame opened the report and shows it
    bool m_liste = false;          // this frame gathers the rows the command list shows
    bool m_ferme = false;
    bool m_ecrireAvant = false;
    int16_t m_slot = 0;
    int16_t m_colonnes = 0;
};

// ---- Cell writers -----------------------------------------------------------------------------
// Writes a cell at (LigneTableau, ColonneTableau) with the pending one-shot styles, then moves to
// the next column; `finLigne` moves to column 0 of the next row. Nothing when no report is open.
void AjouterCellule(const TypCelluleTableau& cellule, bool finLigne = false);
void FinLigne();
// Appends a text to the cell at a place (the cell takes the colour given, -1 keeps its own; with
// `symbole` the cell is written in the symbol font).
void CompleterCellule(int16_t ligne, int16_t colonne, const QString& texte, int32_t couleur = -1,
                      bool symbole = false);
// The text of a cell of the report ("" when empty).
QString TexteCellule(int16_t ligne, int16_t colonne);
// The tables show the points by their glyphs (the glyph option with the symbol font's second set).
bool GlyphesTableaux();
// A point's name in a report cell: its glyph with the tables' glyphs (its abbreviation when the
// symbol font has none), else its name.
TypTexteCouleur NomPointRapport(int16_t point);

// "Thème Diurne" or "Thème Nocturne" of the current slot.
QString TexteJourNuit();
// A title at column 0 of the technique's first row: italic inside a larger report, underlined in
// a table of its own. Nothing when `ecrire` is clear.
void CelluleRapport(bool ecrire, const QString& texte);
// A heading cell appended to the current row (italic below the first row, else underlined).
void TexteCellule(const QString& texte);
// A plain text cell appended to the current row.
void LigneRapport(const QString& texte);
// The names of the seven planets down column 0, from row LigneBaseTableau + decalage.
void EnteteDignitesPlanetes(int16_t decalage);

// ---- Shared by the techniques -----------------------------------------------------------------
// The name of a chart point as a table cell (its colour, its glyph when glyphs are shown), by the
// display flags of GestionOptions::NomPointCouleur (0: the glyph).
TypCelluleTableau CellulePoint(int16_t point, int16_t drapeaux = 4);
// The weekday order of the planets (Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn) as chart
// points.
int16_t PointDuJour(int16_t jourSemaine);

}  // namespace Ancien
