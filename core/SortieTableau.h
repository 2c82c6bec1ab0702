#pragma once
// The table output: every producer of a table (positions, aspects, eclipses, listings ...) writes
// its columns, cells and rows once, here; where they go is decided by the destination installed
// for the current output mode (the table window, the printer, a listing file, the clipboard, a
// text buffer). Until a destination is installed the rows are kept in memory (TableauMemoire),
// where the tests and the text-buffer users read them.
//
// A table is opened, filled row by row (cells are placed in ColonneTableauCourante, which each cell
// advances), and finished. NbLignesTableau counts the rows written, the header row included.

#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

// Column codes of the current table (the kind of value each column holds) and the column of the
// next cell.
inline std::vector<int16_t> CodesColonnesTableau;
inline int16_t ColonneTableauCourante = 0;
// Rows written to the current table, the header row included.
inline int32_t NbLignesTableau = 0;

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
    // The table is complete: show, print or close it.
    virtual void Terminer() = 0;
};

// The destination that keeps the table in memory.
class TableauMemoire : public DestinationTableau {
public:
    struct Ligne {
        std::vector<TypCelluleTableau> cellules;   // indexed by column; missing cells are empty
    };
    QString titre;
    std::vector<int16_t> colonnes;
    std::vector<Ligne> lignes;   // finished rows
    Ligne ligneEnCours;
    bool termine = false;

    void Ouvrir(const QString& t) override;
    void Colonnes(const std::vector<int16_t>& codes) override;
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void FinLigne() override;
    void Terminer() override;
    // Text of a cell of a finished row ("" when out of range).
    QString Texte(size_t ligne, size_t colonne) const;
};

namespace GestionGrille {

// Installs the destination of the table output (nullptr: back to the memory table). The caller
// keeps ownership; it must outlive its installation.
void InstallerDestination(DestinationTableau* destination);
DestinationTableau& Destination();
// The memory table (the destination while none is installed).
TableauMemoire& Memoire();

// Opens a table: resets the row count and the current column.
void OuvrirTableau(const QString& titre = QString());
// Resets the columns of the next table: `nombre` columns (3 when negative), the first with code
// `premierCode`, the others with `autreCode`.
void InitColonnesTableau(int16_t nombre, int16_t premierCode, int16_t autreCode);
// Sets the column codes as given.
void DefinirColonnes(const std::vector<int16_t>& codes);

// Cell records: a text in the default colour; the empty-cell mark "."; a text in the emphasis
// colour (`couleurEmphase`), written underlined.
TypCelluleTableau FaireCellule(const QString& texte);
TypCelluleTableau FaireCelluleVide();
TypCelluleTableau FaireCelluleSoulignee(const QString& texte, int32_t couleurEmphase);

// Adds a cell at the current column and advances it; `finLigne` ends the row after it.
void AjouterCellule(const TypCelluleTableau& cellule, bool finLigne = false);
void AjouterCelluleTexte(const QString& texte, bool finLigne = false);
// Ends the current row and counts it.
void FinLigneTableau();
// Finishes the table (the destination shows it).
void TerminerTableau();

}  // namespace GestionGrille
