#pragma once
// FrmRectif, the settings of the rectification of a birth time by transits (command 535): a thin
// window over RectificationTransits::Modele, the planets, the aspects and the ten event dates side
// by side, the buttons in a column at the right. A wrong date is refused when its box is left and
// again on OK, where no planet chosen is refused too (the window stays open at the control); OK
// stores, Cancel (or Escape) erases the event list. The close box is OK. Afficher() returns true
// when accepted; the command layer's form hook shows it as "FrmRectif". The help button asks
// `aide` for the help of the command, and is disabled without it.

#include "predictive/RectificationTransits.h"
#include "predictive/forms/FermetureDialogue.h"

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmRectif : public DialogueFermeture {
    Q_OBJECT

public:
    explicit FrmRectif(std::function<void()> aide = {}, QWidget* parent = nullptr);
    RectificationTransits::Modele modele;
    std::vector<QRadioButton*> ChxPla;
    std::vector<QCheckBox*> ChkAsp;
    QLabel* LibDat = nullptr;
    std::array<QLineEdit*, RectificationTransits::kNombreDates> TxtDat{};
    std::array<QPushButton*, 3> CmdOP{};   // OK, Cancel, Help

    void CmdOk_Click();
    static bool Afficher(std::function<void()> aide = {});

protected:
    void closeEvent(QCloseEvent* e) override;
    void Annuler() override;
};
