#pragma once
// The dialog of the Indian periods table (command 122): the length of the year in which the periods
// are counted (365 or 360 days) and whether the inner periods are added. A thin window over
// HI::ReglagesDasas (techniques/PeriodesIndiennes.h): it shows the record it is given and gives
// back what the user chose; Regler writes the options and the options file on OK only.
//
// Regler is installed as ServicesDispatch.ReglerDasas by FenetresDispatch::Installer.

#include "techniques/PeriodesIndiennes.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

class FrmPeriodesIndiennes : public QDialog {
    Q_OBJECT
public:
    explicit FrmPeriodesIndiennes(const HI::ReglagesDasas& reglages, QWidget* parent = nullptr);

    HI::ReglagesDasas Reglages() const;

    // Shows the dialog over the options: on OK the choices go into the options and the options file
    // and true is returned; on Cancel nothing changes and false is returned.
    static bool Regler();

    QRadioButton* Chx365 = nullptr;
    QRadioButton* Chx360 = nullptr;
    QCheckBox* Cas32 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
};
