#pragma once
// The item model of a table window's grid: the data rows of a GrilleTableau (row 0 is the header
// of the view), each cell with its text, colour, font (text font or one of the glyph fonts) and
// style, each column with its alignment; hidden columns (code -1) are reported by colonneCachee.
// The model owns its grid; a sort (trier) reorders it in one reset.
//
// Column widths come from LargeursColonnes, which measures texts with per-font tables of character
// advances filled once (no font measure per cell).

#include "tables/GrilleTableau.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>

#include <array>

struct PolicesGrille {
    QFont texte;            // the grid's text font
    QFont symboles;         // the glyph font ("Velmor11" or "VelmorA")
    QFont symboles2;        // the fixed glyph font ("VelmorSymb")
    bool enCouleurs = true; // cells in their own colours (OptCouleur(278) = 1), else black
};

// The text a cell shows: its text without the marks "@&" and "@*" of the table output.
QString TexteAfficheCellule(const QString& texte);

// Widths of texts from cached advances of their characters, one table per font.
class MesureTextes {
public:
    struct Avances {
        std::array<double, 256> latin{}; // characters below 256, -1 until measured
        QHash<char16_t, double> autres;
    };
    // The table of a font (found once per measured grid, not per cell).
    Avances& avances(const QFont& police);
    double largeur(Avances& table, const QFont& police, const QString& texte);
    double largeur(const QFont& police, const QString& texte) { return largeur(avances(police), police, texte); }

private:
    QHash<QString, Avances> m_avances;
};

// The width in pixels of each column: its widest text and one "X"; 0 for a hidden column.
std::vector<int> LargeursColonnes(const GrilleTableau& grille, const PolicesGrille& polices, MesureTextes& mesure);

class ModeleGrille : public QAbstractTableModel {
public:
    explicit ModeleGrille(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void definir(GrilleTableau grille, PolicesGrille polices);
    const GrilleTableau& grille() const { return m_grille; }
    const PolicesGrille& polices() const { return m_polices; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool colonneCachee(int colonne) const;
    // Sorts by a column when its header is sortable; true when the rows moved.
    bool trier(int colonne);
    // Row editing (rows of the grid: the header row 0, view row i is grid row i + 1).
    bool echangerLignes(int a, int b);
    bool supprimerLigne(int r);
    bool insererLigne(int r);
    // Sets the text of a grid cell (the cell keeps its styles).
    void definirTexte(int ligne, int colonne, const QString& texte);
    // Font of a cell of the grid (row 0 the header).
    QFont policeCellule(const CelluleGrille& c) const;
    // The equal cells of a grid cell highlighted (same trimmed text in the same font: their text
    // and back colours swapped); a cell that is empty or "." clears the highlight. Nothing for
    // tables 599 and 634. Returns whether cells are highlighted now.
    bool surligner(int ligne, int colonne);
    void effacerSurlignage();
    bool estSurlignee(const CelluleGrille& c) const;

private:
    GrilleTableau m_grille;
    // The coloured block of a cell of the house-to-house aspect grid (row and column 3 on): white
    // text on light grey (blank) or dark grey without a colour, black text on the cell's colour.
    bool blocCouleur(size_t ligne, size_t colonne, QColor& texte, QColor& fond) const;
    PolicesGrille m_polices;
    QString m_surligne;        // the trimmed text of the highlighted cells ("" for none)
    int m_fonteSurlignee = -1; // their font: 0 text, 1 symbol font, 2 fixed symbol font
};
