#pragma once
// One list of exclusive choices written into one setting: mode 0 the twelve graphic presets of
// the charts (command 548, OptInt(212), with a preview), mode 1 the systems of terms (the terms
// button of the techniques page, OptInt(64)), mode 2 the substitution of a mandala axis (the 20
// Uranian points ranked on the 22.5-degree dial, and the three axes ChxCad1: modeless, OK puts
// the chosen point on the chosen axis), mode 3 the variants of the tree of life (command 459,
// OptInt(192)). Buttons ChxOpt1, CmdOp(0..2) (in mode 0 CmdOp(0) is the preview) and CmdGo
// (OK of mode 0).
//
// Mode 0: Preview applies the preset to the options in memory and draws the current chart
// again; OK applies it and saves the options; Cancel puts every option back as it was when the
// dialog opened (and draws the chart again after a preview). The files change only on OK.

#include "dialoguesoptions/AxesMandala.h"

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

#include "options/Options.h"

class FrmEcranChoix : public QDialog {
    Q_OBJECT

public:
    FrmEcranChoix(int mode, QWidget* parent = nullptr);

    std::vector<QRadioButton*> ChxOpt1;
    // Mode 2: the frame of the three axes and their buttons (the first, the Sun, stays).
    QGroupBox* Cad1 = nullptr;
    std::array<QRadioButton*, 3> ChxCad1{};
    std::array<QPushButton*, 3> CmdOp{};
    QPushButton* CmdGo = nullptr;
    QLabel* LibNote = nullptr;

    // The captions of a mode's list.
    static std::vector<QString> Legendes(int mode);
    // The setting a mode writes.
    static int16_t& Reglage(int mode);

    void accept() override;
    void reject() override;

    // Commands 548 and 459, by the command being run; the mandala's axis choice of the chart
    // menus (ServicesMenusCartes.AfficherChoixAxe).
    static void Installer();
    // Mode 2, modeless, on axis `axe` (0..2) under a title made of the technique's name and the
    // three axes; an open substitution is closed first as by OK. Returns the dialog shown.
    static FrmEcranChoix* OuvrirSubstitutionAxe(int axe, const QString& technique);

private:
    int Choix() const;
    void Apercu();
    int m_mode;
    int16_t m_initial;
    InstantaneOptions m_instantane;
    bool m_apercu = false, m_ferme = false;
    AxesMandala::Classement m_classement;
};
