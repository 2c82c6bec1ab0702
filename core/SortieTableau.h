#pragma once
// The table output: every producer of a table (positions, aspects, eclipses, listings ...) writes
// its columns, cells and rows once, here; where they go is decided by the destination installed
// for the current output mode (the table window, the printer, a listing file, the clipboard, a
// text buffer). Until a destination is installed the rows are kept in memory (TableauMemoire),
// where the tests and the text-buffer users read them.
//
// A table is opened, filled row by row (cells are placed in ColonneTableauCourante, which each cell
// advances), and finished. NbLignesTableau counts the rows written, the header row included.
//
// Routing: a destination installed with InstallerDestination takes every call alone (tests, the
// developer's TSV tool). Otherwise the memory table records every table, and the destination
// installed for the output mode (ModeAffichage) when the table was opened receives the same calls:
// the table windows (modes 0 and 1), the listing (2, 3), the text buffer (11), the pop-up text (16).
// The layers above install their destinations at start-up (InstallerDestinationMode); a mode with
// none installed keeps its tables in the memory table only.

#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

// One character per table window ("-" never used, "+" closed, "1" open), kept by the table
// windows (tables/forms/FenetresTableau) as they open and close; the busy state takes the input
// of the open ones.
inline QString FenetresTableauOuvertes;

// Column codes of the current table (the kind of value each column holds) and the column of the
// next cell.
inline std::vector<int16_t> CodesColonnesTableau;
inline int16_t ColonneTableauCourante = 0;
// Rows written to the current table, the header row included.
inline int32_t NbLignesTableau = 0;
// Alignment of each column (0 left, 1 right, 2 centred; -1 the destination's default).
inline std::vector<int8_t> AlignementsColonnesTableau;
// How the table is sorted: -2 it cannot be (its header cells are not underlined), -1 the user may
// sort it by a header click, 1 it is sorted by ColonneTriTableau when it is shown.
inline int16_t TriTableau = -1;
inline int16_t ColonneTriTableau = -1;
// One-shot styles of the next cell, cleared by it (the underline is the cell record's own flag).
inline bool ItaliqueCellule = false;
inline bool GrasCellule = false;
inline bool ArialCellule = false;

// The styles a cell carries beside its record.
struct StyleCellule {
    bool italique = false;
    bool gras = false;
    bool arial = false;   // written in the plain text font whatever the glyph flags say
    bool operator==(const StyleCellule&) const = default;
};

// The heading of a table window: the window caption, the hidden labels that carry the title,
// the technique name and the names to the printed page, one data line per chart slot above the
// grid, and the window's size and place around the grid, all in twips.
struct EnTeteTableau {
    QString legende;        // caption of the window
    QString titre;          // LibFct25: the technique description (subtitle of a printed page)
    QString tagTitre;       // its Tag: a command number
    QString nomTechnique;   // LibFct56: the technique name (title of a printed page)
    QString noms;           // LibNom: the names line
    struct Ligne {
        QString texte;
        bool visible = false;
        QString police;
        float taille = 11;
        int32_t haut = 0;
        int32_t hauteur = 0;
        int32_t couleurTexte = -1;   // -1: the window design's colours
        int32_t couleurFond = -1;
    };
    Ligne lignes[4];        // LibData(0..3)
    int32_t hautGrille = 0;
    int32_t largeurGrille = 0;
    int16_t barresDefilement = 0;
    int32_t gaucheFenetre = -1;   // -1: unchanged
    int32_t hautFenetre = -1;     // -1: unchanged (a table redrawn in place)
    int32_t largeurFenetre = 0;
    int32_t hauteurFenetre = 0;
};

// Where the table output goes.
class DestinationTableau {
public:
    virtual ~DestinationTableau() = default;
    // A new table for the current command, with its title.
    virtual void Ouvrir(const QString& titre) = 0;
    // The column codes of the table (set again when the producer changes them).
    virtual void Colonnes(const std::vector<int16_t>& codes) = 0;
    virtual void Cellule(int16_t colonne, const TypCelluleTableau& cellule) = 0;
    virtual void FinLigne() = 0;
    // The row ends with the cell just written (the producer asked for it with that cell). Default:
    // the same as FinLigne; the text buffer ends its line only here.
    virtual void FinLigneCellule() { FinLigne(); }
    // `n` empty rows after the row just ended (a cell that moves down more than one row). Default:
    // nothing (a listing or a text buffer ends its line once).
    virtual void LignesVides(int16_t n) { (void)n; }
    // The table is complete: show, print or close it.
    virtual void Terminer() = 0;
    // The heading laid out for the table window. Default: ignored (a destination without a
    // window shows no heading).
    virtual void EnTete(const EnTeteTableau& enTete) { (void)enTete; }
    // A cell with its styles. Default: the styles are dropped and the cell is written plainly.
    virtual void CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style)
    {
        (void)style;
        Cellule(colonne, cellule);
    }
    // The column alignments (sent with the columns). Default: ignored.
    virtual void Alignements(const std::vector<int8_t>& alignements) { (void)alignements; }
};

// The destination that keeps the table in memory.
class TableauMemoire : public DestinationTableau {
public:
    struct Ligne {
        std::vector<TypCelluleTableau> cellules;   // indexed by column; missing cells are empty
        std::vector<StyleCellule> styles;          // beside the cells, same indexes
    };
    QString titre;
    std::vector<int16_t> colonnes;
    std::vector<Ligne> lignes;   // finished rows
    Ligne ligneEnCours;
    bool termine = false;

    void Ouvrir(const QString& t) override;
    void Colonnes(const std::vector<int16_t>& codes) override;
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style) override;
    void FinLigne() override;
    void LignesVides(int16_t n) override;
    void Terminer() override;
    // The heading laid out for the table (none until the table's heading is laid out).
    EnTeteTableau enTete;
    void EnTete(const EnTeteTableau& e) override { enTete = e; }
    // Text of a cell of a finished row ("" when out of range).
    QString Texte(size_t ligne, size_t colonne) const;
    // A written cell read back with its styles: row `ligne` of the finished rows, or the row in
    // progress when `ligne` is their count. False (and an empty record) outside.
    bool Relire(size_t ligne, size_t colonne, TypCelluleTableau& cellule, StyleCellule& style) const;
};

namespace GestionGrille {

// Installs the destination of the table output (nullptr: back to the memory table). The caller
// keeps ownership; it must outlive its installation.
void InstallerDestination(DestinationTableau* destination);
DestinationTableau& Destination();
// The memory table (the destination while none is installed).
TableauMemoire& Memoire();
// Installs the destination of an output mode (nullptr: none). The caller keeps ownership.
void InstallerDestinationMode(int16_t mode, DestinationTableau* destination);
DestinationTableau* DestinationMode(int16_t mode);
// True between the opening of a table and its end.
bool TableauOuvert();

// Opens a table: resets the row count and the current column.
void OuvrirTableau(const QString& titre = QString());
// A uniform layout for the next table: `nombre` columns (3 when negative), all of code 0, the
// first aligned by `alignementPremiere`, the others by `alignementAutres` (0 left, 1 right,
// 2 centred); the table may be sorted by the user (TriTableau -1, ColonneTriTableau 0), except
// under commands 365 to 368 (TriTableau -2).
void InitColonnesTableau(int16_t nombre, int16_t alignementPremiere, int16_t alignementAutres);
// Sets the column codes as given (alignments by code, see SetAlignementColonnes(-1)).
void DefinirColonnes(const std::vector<int16_t>& codes);
// The alignment a column code asks for: 0 left, 1 right, 2 centred, -1 unchanged.
int8_t AlignementParCode(int16_t code);
// Every column gets `alignement`, or, when it is -1, the alignment of its code.
void SetAlignementColonnes(int16_t alignement);
// First column from `debut` whose code is `code`; -1 when none.
int16_t ChercherColonne(int16_t debut, int16_t code);

// Cell records: a text in the default colour; the empty-cell mark "."; a text in the emphasis
// colour (`couleurEmphase`), written underlined.
TypCelluleTableau FaireCellule(const QString& texte);
TypCelluleTableau FaireCelluleVide();
TypCelluleTableau FaireCelluleSoulignee(const QString& texte, int32_t couleurEmphase);
// A text cell whose next write is italic (the flag is not set for an empty text).
TypCelluleTableau FaireCelluleItalique(const QString& texte);

// Adds a cell at the current column and advances it; `nbLignes` above 0 ends the row with it
// (FinLigneCellule of the destination) and moves down that many rows (the rows between stay
// empty in a grid). The one-shot styles go with the cell and are cleared.
void AjouterCellule(const TypCelluleTableau& cellule, int16_t nbLignes = 0);
void AjouterCelluleTexte(const QString& texte, bool finLigne = false);
// Ends the current row and counts it.
void FinLigneTableau();
// A cell of the table being written, read back (row `ligne` as NbLignesTableau counts them, the
// row in progress included): from the installed destination when it keeps its rows in memory,
// else from the memory table, which records every routed table. An empty record outside.
TypCelluleTableau RelireCellule(int32_t ligne, int16_t colonne, StyleCellule* style = nullptr);
// Finishes the table (the destination shows it).
void TerminerTableau();

// A table made of the tables of several producers one after the other (a report in sections):
// between OuvrirTableauSuivi and TerminerTableauSuivi a producer's own opening goes on in the open
// table (its column codes and alignments are sent again, the rows keep counting, so its heading
// row is no longer the table's first) and its end only closes a row left open; the destination
// shows the whole table once, at TerminerTableauSuivi.
void OuvrirTableauSuivi(const QString& titre = QString());
void TerminerTableauSuivi();
bool TableauSuiviOuvert();

}  // namespace GestionGrille
