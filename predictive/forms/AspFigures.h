#pragma once
// AspFigures, the fixed orbs of the date searches (or the minimum numbers of aspects): a thin window
// over OrbesFixesDates::Modele, one labelled box a row (a point's name in its colour on the chart's
// background), two columns when the list is long; entering a box selects its first five
// characters. OK
// checks every row first and keeps the window open at a refused row; Cancel stores nothing. The
// date-search options window opens it from its fixed-orbs menu; what it stores goes with that
// window's OK or Cancel.

#include "predictive/OrbesFixesDates.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;

class AspFigures : public QDialog {
    Q_OBJECT

public:
    AspFigures(bool aspects, const std::vector<int16_t>& points, QWidget* parent = nullptr);
    OrbesFixesDates::Modele modele;
    std::vector<QLineEdit*> TxtAsp;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    // Shows it modally; DialogueAnnule tells how it closed.
    static void Afficher(bool aspects, const std::vector<int16_t>& points, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CmdOk_Click();
};
