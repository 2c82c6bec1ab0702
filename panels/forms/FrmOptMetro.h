#pragma once
// The panel options dialog: whether a button is added for each command run, and (function screen
// only) what a plain click on a button does. Reads and writes panels/OptionsPanneau.h; Cancel
// and Escape write nothing and set DialogueAnnule, OK and the close box write the choices.

#include "panels/OptionsPanneau.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QRadioButton;
class QPushButton;

class FrmOptMetro : public QDialog {
public:
    // ecran: the function screen's settings; else the chart bars'.
    FrmOptMetro(bool ecran, QWidget* parent = nullptr);

    QGroupBox* CadAddViaMenu = nullptr;
    std::array<QRadioButton*, 2> ChxAddMenu{};
    QGroupBox* CadClick = nullptr;
    std::array<QRadioButton*, 3> ChxClick{};
    std::array<QPushButton*, 3> CmdOP{};

    // The record of the controls.
    Metro::OptionsPanneau Choix() const;
    // OK: the choices written. Both closings end the options dialogs' sequence (none follows).
    void accept() override;
    // Cancel and Escape: nothing written, the dialog counted as cancelled.
    void reject() override;

protected:
    // The window's close box keeps the choices, as OK does (Escape and Cancel write nothing).
    void closeEvent(QCloseEvent* e) override;

private:
    // Widens the option buttons, their frames and the form when a caption needs more room.
    void Elargir();
    bool m_ecran;
};
