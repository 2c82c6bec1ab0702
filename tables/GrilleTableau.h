#pragma once
// The grid of a table window as data: its rows of cells (row 0 the header row), the column codes
// and alignments, and the context it was made in. DestinationGrille builds one in memory from the
// table output (core/SortieTableau.h) and hands the finished grid over at the end of the table:
// the grid is never grown row by row on screen and no cell is measured while it is written.
// Finishing a grid (FinirGrille) puts text 1930 into an empty table and applies the sort the table
// asked for.
//
// Owns nothing global. The table windows (tables/forms) install a DestinationGrille for the
// output modes 0 and 1 through windows/InstallationTableaux.

#include "core/SortieTableau.h"

#include <QString>
#include <cstdint>
#include <vector>

struct CelluleGrille {
    QString texte;
    int32_t couleur = 0;
    float taille = 1.0f;
    bool symbole = false;  // glyphs of the symbol font
    bool symbole2 = false; // glyphs of the fixed symbol font
    bool fonteA = false;   // written while the second symbol font was in use (its glyphs are that font's)
    bool souligne = false;
    bool italique = false;
    bool gras = false;
    bool arial = false;
};

struct GrilleTableau {
    QString titre;
    int16_t commande = 0;      // the table's command (its kind)
    bool avecSymboles = false; // written with glyphs (OptInt(18) = 1)
    bool fontesSeparees = false; // its glyphs in the second symbol font, its texts in a text font
    std::vector<int16_t> codes;
    std::vector<int8_t> alignements;                // 0 left, 1 right, 2 centred, -1 by default
    std::vector<std::vector<CelluleGrille>> lignes; // row 0: the header row
    int16_t triTableau = -1;
    int16_t colonneTri = -1;
    // The heading the titles composed for the window (caption and the four labels), when sent.
    EnTeteTableau enTete;
    bool avecEnTete = false;
    // Fewer than two rows were written (no data row with text): the window that shows the table
    // beeps, whether or not the table then says "no data".
    bool sansDonnees = false;

    int nbColonnes() const;
    // The cell at (ligne, colonne); an empty cell outside the written ones.
    const CelluleGrille& cellule(size_t ligne, size_t colonne) const;
    QString texte(size_t ligne, size_t colonne) const { return cellule(ligne, colonne).texte; }
    // A column is sortable when its header cell is underlined (and the table is not -2).
    bool colonneTriable(int colonne) const;
};

namespace GestionGrille {

// The table is empty when it has no data row, or its first data row has no text: row 1 then
// holds text 1930 in column 0 (except for command 101, which keeps its rows). A table that is not
// empty ends with a row "[]" under start code 214 (EstTableauTexte). Then the sort the table asked
// for (TriTableau 1 and a column). Returns true when the table was empty.
bool FinirGrille(GrilleTableau& grille);
bool EstTableauTexte();

// The house-to-house aspect grid (command 599) shows its cells from row and column 3 on as
// coloured blocks: black text on the cell's colour, or white text on dark grey (light grey for an
// empty cell) when the cell has no colour or the table is not in colour. The screen and the printed
// page take the block's colours from here. False for every other cell and table. Colours as the
// options hold them (red in the low byte).
bool BlocCouleur(const GrilleTableau& grille, size_t ligne, size_t colonne, bool enCouleurs, int32_t& texte,
                 int32_t& fond);

} // namespace GestionGrille

// Row editing of a shown grid (rows numbered as the grid numbers them, the header row 0): every
// cell moves with its text, colour, font and style. They change only what the grid shows.
namespace EditionLignes {

// Exchanges rows a and b (nothing when they are the same or either is not a data row).
bool Echanger(GrilleTableau& grille, int a, int b);
// Deletes row r: the later rows move up, the grid is one row shorter.
bool Supprimer(GrilleTableau& grille, int r);
// Inserts an empty row at r: the grid first ends with an empty row (one is added when its last
// row holds text), then rows r onwards move down into it; row r keeps the styles of the row that
// was there, without its texts.
bool Inserer(GrilleTableau& grille, int r);

} // namespace EditionLignes

// Builds a grid from the table output; at the end of the table the finished grid goes to
// Montrer, which keeps it in `derniere`; the table windows' destination shows it instead.
class DestinationGrille : public DestinationTableau {
public:
    GrilleTableau derniere;
    virtual void Montrer(GrilleTableau&& grille) { derniere = std::move(grille); }

    void Ouvrir(const QString& titre) override;
    void Colonnes(const std::vector<int16_t>& codes) override;
    void Alignements(const std::vector<int8_t>& alignements) override;
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style) override;
    void FinLigne() override;
    void LignesVides(int16_t n) override;
    void Terminer() override;
    void EnTete(const EnTeteTableau& enTete) override;
    // The table being written here shows its glyphs in the second symbol font beside a text font
    // (false when no table is being written).
    bool FontesSeparees() const { return m_ouvert && m_grille.fontesSeparees; }

private:
    GrilleTableau m_grille;
    std::vector<CelluleGrille> m_ligne;
    bool m_ouvert = false;
};
