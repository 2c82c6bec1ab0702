#pragma once
// The table window: up to four heading labels above the grid (a QTableView over ModeleGrille).
// The header row of the table is the view's horizontal header; a click on an underlined
// (sortable) header sorts the rows by that column, the direction turning at each click. The
// window sizes itself to its content (column widths from cached character advances), within the
// room it is given, and the whole grid can be rendered to an image.
//
// The grid's mouse: a left click describes the cell in words as the grid's tooltip and highlights
// every cell equal to it (a header click clears the highlight); Ctrl and a click put the cell's
// date and time on the clipboard; a right click selects the cell and shows the grid menu of the main window
// (the menu's items act on the current table window: delete or insert a row ...); with Shift held
// (its sense turned under start code 259) a row dragged onto another exchanges the two.
//
// The head of the window (DispositionTableau, in twips): the logo at the top right unless the file
// settings switch it off or the table's kind shows none; the four heading labels share one font
// size, fitted from 11 down to 7 points to the width the logo leaves, and are stacked above the
// grid, a label without caption taking no room. The grid is sized after its rows and columns
// within the room of the main window; a window the user resized keeps its grid filling it. A grid
// narrower than its head's widest line at 8 points widens the window to hold that line, within the
// room (a narrow table's head is not wrapped into a column of words).
//
// The logo redraws the table in its own window in another style, the user's options unchanged
// afterwards: a left click walks the cycle glyphs of one symbol font, of the other, names; a right
// click offers the logo menu of the main window (names, either font, the window's own font).
//
// Owned by FenetresTableau (one window per slot, its slot number in `Tag`).

#include "tables/ModeleGrille.h"
#include "tables/forms/DispositionTableau.h"

#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <array>

class FrmDonne : public QWidget {
public:
    explicit FrmDonne(QWidget* parent = nullptr);
    // Shows a finished grid: model reset once, column widths, header labels, size. `place` is the
    // main window's room (its document area), `haut` the window's top in it (pixels).
    void Afficher(GrilleTableau grille, const PolicesGrille& polices, const QSize& place, int haut = 0);
    // The click on a header cell: sorts when the column is sortable.
    bool CliquerEntete(int colonne);
    const ModeleGrille& Modele() const { return m_modele; }
    QTableView* Grid1 = nullptr;
    std::array<QLabel*, 4> LibData{};
    QLabel* ImgQorLogo = nullptr;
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
    // The date-time text of a cell for the clipboard: its hour mark (text 3024) and its first
    // blank become ".", a part from "(" is cut and ".0" appended; "" when it has no hour mark.
    static QString TexteDateHeure(const QString& cellule);
    // The grid row and column of the current cell (-1 when none).
    int LigneCourante() const;
    int ColonneCourante() const;
    // Makes a grid cell current (row 0 is the header: not selectable).
    void ChoisirCellule(int ligne, int colonne);
    // The grid as a picture, all rows and columns, header included.
    QImage ImageGrille() const;
    // A table shown with glyphs computed again into its window with names instead (before a text
    // copy, so that other programs read names); nothing for a table without glyphs. The window may
    // be replaced in its slot: read FenetresTableau::Courante() afterwards.
    void RegenererSansSymboles();
    // The size the window asked for after its last showing (its inside, without a frame), and
    // the height of the window with its frame (`cadre`: the frame's height beyond the inside).
    QSize TailleVoulue() const { return m_tailleVoulue; }
    // Sizes the window's frame (`cadre`: its sub-window, or the window itself) after the last
    // showing: as wide as the grid, as high as the grid and 500 twips below it, within the main
    // window's room (a grid taller than the window's inside is cut to it, its scroll bars in
    // reach); the frame is shown first, to know its borders.
    void AjusterCadre(QWidget* cadre);
    // Lays the window out again when its grid is narrower than 2300 twips (on activation).
    void DisposerSiEtroite();
    // The last layout of the head and of the grid (twips).
    const DispositionTableau::EnTete& EnTeteDispose() const { return m_enTete; }
    const DispositionTableau::TailleGrille& GrilleDisposee() const { return m_grille; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void CopierDateHeure(int ligne, int colonne);
    // Ctrl+Alt with any key on the list of modules (command 428): the interpretation scripts
    // ("*.int", at most 50) of the scripts folder (file line 9) copied into the user's rich-text
    // folder "Velmor_Rtf", a file of the same name already there kept; then text 3344 says so.
    void CopierScriptsInterpretation();
    // Prepares the items of the grid menu for this window, then shows it.
    void MontrerMenuGrille();
    // The logo's left click: the next style of the cycle, the table computed again in this window.
    void CliquerLogo();
    // Lays out the logo and the labels for the present width; returns the grid's top (pixels).
    int DisposerEnTete();
    DispositionTableau::EntreeEnTete EntreeEnTete() const;
    // The window's width (pixels) at which the head's widest line holds at 8 points (0: no head).
    int LargeurPourEnTete() const;
    // The window at `largeur` pixels: the head laid out for it, the grid below, the height after them.
    void Poser(int largeur);
    ModeleGrille m_modele;
    int m_ligneGlissee = -1;
    QSize m_tailleVoulue;
    int m_largeurGrille = 0;        // the grid's width and the room's width less a frame (pixels)
    int m_largeurPlace = 0;
    int m_largeurCadre = 0;         // the frame's width the room was reckoned with
    int m_hautPrincipale = 0;       // the main window's room and the window's top (twips)
    int m_hautFenetre = 0;
    DispositionTableau::EnTete m_enTete;
    DispositionTableau::TailleGrille m_grille;
    bool m_disposition = false;     // a layout in progress: resizes do not lay out again
    bool m_redimensionnee = false;  // the user resized the window since it was shown
};
