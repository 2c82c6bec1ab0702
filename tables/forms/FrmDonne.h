#pragma once
// The table window: up to four heading labels above the grid (a QTableView over ModeleGrille).
// The header row of the table is the view's horizontal header; a click on an underlined
// (sortable) header sorts the rows by that column, the direction turning at each click. The
// window sizes itself to its content (column widths from cached character advances), within the
// room it is given, and the whole grid can be rendered to an image.
//
// The grid's mouse: a left click describes the cell in words as the grid's tooltip; a right click selects the cell and shows the grid menu of the main window
// (the menu's items act on the current table window: delete or insert a row ...); with Shift held
// (its sense turned under start code 259) a row dragged onto another exchanges the two.
//
// Owned by FenetresTableau (one window per slot, its slot number in `Tag`).

#include "tables/ModeleGrille.h"

#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <array>

class FrmDonne : public QWidget {
public:
    explicit FrmDonne(QWidget* parent = nullptr);
    // Shows a finished grid: model reset once, column widths, header labels, size.
    void Afficher(GrilleTableau grille, const PolicesGrille& polices, const QSize& place);
    // The click on a header cell: sorts when the column is sortable.
    bool CliquerEntete(int colonne);
    const ModeleGrille& Modele() const { return m_modele; }
    QTableView* Grid1 = nullptr;
    std::array<QLabel*, 4> LibData{};
    QString Tag;
    // Row editing, rows numbered as the grid numbers them (the header row 0). They change only
    // what the window shows.
    bool EchangerLignes(int a, int b);
    bool SupprimerLigne(int ligne);
    bool InsererLigne(int ligne);
    void DefinirTexte(int ligne, int colonne, const QString& texte) { m_modele.definirTexte(ligne, colonne, texte); }
    // A cell described in words (description mode 0 names, 1 and 3 codes, 2 abbreviations), and
    // the group of cells around the current column on the row `decalage` rows after the current.
    QString DecrireCellule(int16_t mode, int ligne, int colonne) const;
    QString DecrireSelection(int16_t mode, int decalage) const;
    // The grid row and column of the current cell (-1 when none).
    int LigneCourante() const;
    int ColonneCourante() const;
    // Makes a grid cell current (row 0 is the header: not selectable).
    void ChoisirCellule(int ligne, int colonne);
    // The grid as a picture, all rows and columns, header included.
    QImage ImageGrille() const;
    // The size the window asked for after its last showing.
    QSize TailleVoulue() const { return m_tailleVoulue; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Prepares the items of the grid menu for this window, then shows it.
    void MontrerMenuGrille();
    ModeleGrille m_modele;
    int m_ligneGlissee = -1;
    QSize m_tailleVoulue;
};
