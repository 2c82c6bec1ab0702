#pragma once
// frmOpt5Cyc, the options page of the graphic cycles (commands 81, 383, 603): a thin window over
// CyclesGraphiques::Modele; each control copies its value into the record and the page is shown
// and enabled again from it. A wrong date is refused where it is typed and on OK, with the length
// and the harmonic (the page stays open at the box); OK stores, Cancel stores nothing (the pairs
// of midpoints, written by their own list, come back with the options loop's snapshot).
// Installer() registers the page as "frmOpt5Cyc" in the options loop
// (windows/InstallationReglagesDates.cpp).

#include "options/BoucleOptions.h"
#include "predictive/CyclesGraphiques.h"

#include "predictive/forms/FermetureDialogue.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmOpt5Cyc : public DialogueBoucleOptions {
    Q_OBJECT

public:
    explicit frmOpt5Cyc(const GestionOptions::ContexteDialogue& contexte, QWidget* parent = nullptr);
    CyclesGraphiques::Modele modele;
    QLineEdit* TxtDat = nullptr;
    QGroupBox* CadDur = nullptr;
    std::array<QRadioButton*, 2> OptDur{};
    QLineEdit* TxtDur = nullptr;
    QCheckBox* ChkSynchro = nullptr;
    QLabel* EtiHarmo = nullptr;
    QLineEdit* TxtHarmo = nullptr;
    QCheckBox* ChkAffMiPt = nullptr;
    QPushButton* CmdMiPoint = nullptr;
    QGroupBox* CadSur = nullptr;
    std::array<QCheckBox*, 3> CasRech1{};
    std::array<QRadioButton*, 4> ChxDecAspecta{};
    QCheckBox* ChkNordSud = nullptr;
    QGroupBox* CadPres = nullptr;
    std::array<QRadioButton*, 2> ChxPres{};
    std::array<QGroupBox*, 2> CadPlaAsp{};
    std::vector<QCheckBox*> ChkPlaTrans, ChkPlaTrans1;
    QCheckBox* ChkTtesPla = nullptr;
    QGroupBox* CadPlaNat = nullptr;
    std::vector<QCheckBox*> ChkPla;
    QCheckBox* ChkAffAsp = nullptr;
    QGroupBox* CadAsp = nullptr;
    std::vector<QCheckBox*> ChkAsp;
    QCheckBox* CasDbl = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void CmdOk_Click();
    void Rafraichir();

    static void Installer();
};
