#pragma once
// frmIndice, the options of the planetary cycles and planetary index display (command 492): a thin
// window over IndicesCycles::Modele. A wrong start date is refused when its box is left and again
// on OK (the dialog stays open at the box); OK stores, Cancel stores nothing. Installer()
// registers it as "frmIndice" in the options loop; the program calls it from its start-up
// (windows/InstallationReglagesDates.cpp).

#include "options/BoucleOptions.h"
#include "predictive/CyclesIndices.h"
#include "predictive/forms/FermetureDialogue.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmIndice : public DialogueBoucleOptions {
    Q_OBJECT

public:
    explicit FrmIndice(QWidget* parent = nullptr);
    IndicesCycles::Modele modele;
    QLabel* EtiDat = nullptr;
    QLineEdit* TxtDat = nullptr;
    QLineEdit* TxtDur = nullptr;
    std::array<QRadioButton*, 2> ChxDecAspecta{};
    QCheckBox* ChkNordSud = nullptr;
    QCheckBox* CasDbl = nullptr;
    QGroupBox* CadPres = nullptr;
    std::array<QRadioButton*, 3> ChxPres{};
    QGroupBox* CadPla = nullptr;
    std::vector<QCheckBox*> ChkPlaTrans;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void CmdOk_Click();

    static void Installer();
};
