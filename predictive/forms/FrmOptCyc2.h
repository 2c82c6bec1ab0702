#pragma once
// frmOptCyc2, the cycle of two planets (command 181): a thin window over
// CyclesDeuxPlanetes::Modele. A refusal on OK keeps it open at the control concerned with its
// message; Cancel puts the planets of the opening back. Afficher() returns true when accepted.

#include "predictive/CyclesDeuxPlanetes.h"

#include "predictive/forms/FermetureDialogue.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmOptCyc2 : public DialogueFermeture {
    Q_OBJECT

public:
    explicit frmOptCyc2(int32_t codeDemarrage, QWidget* parent = nullptr);
    CyclesDeuxPlanetes::Modele modele;
    QLabel* EtiDat = nullptr;
    QLineEdit* TxtDat = nullptr;
    QLineEdit* TxtOrb = nullptr;
    QGroupBox* CadPla = nullptr;
    std::vector<QCheckBox*> ChkPla;
    QGroupBox* CadAsp = nullptr;
    std::vector<QCheckBox*> ChkAsp2;
    QCheckBox* ChkPos = nullptr;
    QLabel* LibExplain = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void CmdOk_Click();

    static bool Afficher(int32_t codeDemarrage);

private:
    void MontrerPlanetes();
    void Annuler() override;
};
