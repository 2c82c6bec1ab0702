#pragma once
// A panel button as a widget: it paints its face (panels/FaceBouton.h), the hover outlines and
// the edit frame, and hands its mouse and key events to its window (ProprietaireBoutons). Element of
// the function screen (tile family) or of a chart bar (bar family).

#include "panels/FaceBouton.h"

#include <QFont>
#include <QPainter>
#include <QWidget>
#include <cstdint>

namespace Metro {

class BoutonPanneau;

// The window of panel buttons: it receives their mouse and key events, and the drops and clicks
// of its move handle.
class ProprietaireBoutons {
public:
    virtual ~ProprietaireBoutons() = default;
    virtual void Enfonce(BoutonPanneau* b, QMouseEvent* e) = 0;
    virtual void Entre(BoutonPanneau* b) = 0;
    virtual void Touche(BoutonPanneau* b, QKeyEvent* e) = 0;
    // The move handle: the button released at a place, or clicked without a move.
    virtual void Deposer(BoutonPanneau* b, int32_t colonne, int32_t ligne) = 0;
    virtual void TerminerEdition(BoutonPanneau* b) = 0;
};

// Twips and pixels of the screen the program runs on (1440 twips an inch).
int EnPixels(float twips);
float EnTwips(int pixels);
// The outlines of a button under the mouse, drawn over its face: a 5-pixel frame in dark teal that
// ends 10 twips short of the right and bottom edges (so it hugs all four), a 2-pixel one in the
// highlight-text colour along the edges, and a grey quarter disc in the top-left corner.
void DessinerContoursSurvol(QPainter& p, const QWidget& bouton);

class BoutonPanneau : public QWidget {
public:
    BoutonPanneau(bool barre, int index, ProprietaireBoutons* proprietaire, QWidget* parent);

    int Index() const { return m_index; }
    ProprietaireBoutons* Proprietaire() const { return m_proprietaire; }
    int16_t commande = 0;        // HelpContextID; negative once deleted from a bar
    QString tag;                 // "caption|tool tip"
    int32_t couleurTexte = 0xFFFFFF;
    int32_t couleurFond = 0;
    int32_t fondFenetre = 0x5D4B00;
    int marqueEdition = 0;       // 1 while it may be dragged
    bool survole = false;
    bool disponible = true;      // bar buttons: the command can act on the chart
    bool italique = false;

    // Repaints in the normal state (DisposerBouton).
    void Disposer();
    // The font the caption is written in: the button's own, made smaller by half points (never
    // below 6.5 points) while a line of the caption would run past the button's edges (a long
    // word, a language's longer names, a narrower screen's tiles).
    QFont PoliceLegende() const;
    // The face the button shows, its caption laid out in `police`.
    FaceBouton Face(const QFont& police) const;
    // The face as it is painted: its caption in PoliceLegende (given back in `police`), a line
    // still too long at the smallest size cut with an ellipsis.
    FaceBouton FaceEcrite(QFont& police) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_barre;
    int m_index;
    ProprietaireBoutons* m_proprietaire;
};

}  // namespace Metro
