#pragma once
// The chronocrators dialog (command 635): the method of the general periods and, for Valens'
// order, how the active places are read. A thin window over Ancien::ReglagesChronocrates
// (techniques/Periodes.h): it shows the record it is given and gives back what the user ticked;
// the options are written by Regler, on OK only.
//
// Regler is installed as ServicesDispatch.ReglerChronocrates by FenetresDispatch::Installer.

#include "techniques/Periodes.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

class FrmChronocrates : public QDialog {
    Q_OBJECT
public:
    explicit FrmChronocrates(const Ancien::ReglagesChronocrates& reglages, QWidget* parent = nullptr);

    Ancien::ReglagesChronocrates Reglages() const;

    // Shows the dialog over the options: on OK the choices are written into the options and true is
    // returned; on Cancel nothing changes and false is returned.
    static bool Regler();

    std::array<QRadioButton*, 3> OptMethode{};
    QCheckBox* ChkMaisons = nullptr;
    QCheckBox* ChkNeuvieme = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAnnuler = nullptr;

private:
    void ActualiserLieux();
};
