#pragma once
// The table window: up to four heading labels above the grid (a QTableView over ModeleGrille).
// The header row of the table is the view's horizontal header; a click on an underlined
// (sortable) header sorts the rows by that column, the direction turning at each click. The
// window sizes itself to its content (column widths from cached character advances), within the
// room it is given, and the whole grid can be rendered to an image.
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
    // The grid as a picture, all rows and columns, header included.
    QImage ImageGrille() const;
    // The size the window asked for after its last showing.
    QSize TailleVoulue() const { return m_tailleVoulue; }

private:
    ModeleGrille m_modele;
    QSize m_tailleVoulue;
};
