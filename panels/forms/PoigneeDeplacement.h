#pragma once
// The move handle of a panel (the function screen's, or a chart bar's): a button put into edit
// mode by a right click can be dragged with the left button; it jumps from grid place to grid
// place (kept within the grid and the rows the window shows), and where it is released the
// panel's model moves its record there (shifting the buttons that follow when the place is
// taken). A left click without a move ends the edit mode. An event filter on the button in edit
// mode; the button keeps its size; the drop and the click go to the button's window.

#include "panels/FichierBoutons.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace Metro {

class BoutonPanneau;

class PoigneeDeplacement : public QObject {
public:
    PoigneeDeplacement(Grille grille, QObject* parent) : QObject(parent), m_grille(grille) {}

    void ChangerGrille(const Grille& g) { m_grille = g; }
    // The last row a button may take (SetMaxYEcran).
    void SetMaxYEcran(int32_t l) { m_derniereLigne = l; }
    // Lays the handle on a button (its edit mode begins); HideHandles takes it off.
    void AttachControl(BoutonPanneau* b);
    void HideHandles();
    BoutonPanneau* Cible() const { return m_cible; }
    bool EnDeplacement() const { return m_enDeplacement; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Grille m_grille;
    int32_t m_derniereLigne = 11;
    QPointer<BoutonPanneau> m_cible;
    bool m_enDeplacement = false;
    bool m_deplace = false;
    QPoint m_souris;       // global position of the last mouse event
    QPoint m_depart;       // the button's position when the drag began
};

}  // namespace Metro
