#pragma once
// The caption above a level's picture in a chart window (its date line and eclipse): a label that
// keeps its whole text (the drawing reads it back) and, when the text is wider than the picture,
// writes it from its start, cut with an ellipsis at the right, the whole text in its tool tip; a
// centred caption cut at both ends ran into the caption of the picture beside it.

#include <QLabel>

class LibelleNiveau : public QLabel {
public:
    explicit LibelleNiveau(QWidget* parent = nullptr) : QLabel(parent) {}
    // True when the text does not fit the label's width and is written cut.
    bool Coupe() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};
