#pragma once
// FrmFatum, the constants of the Fatum arc: a thin window over Fatum::Modele, shown by the
// parameters dialog's sub-dialog hook for command 40. A refused coefficient keeps it open at its
// box with the message.

#include "predictive/Fatum.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmFatum : public QDialog {
    Q_OBJECT

public:
    explicit FrmFatum(QWidget* parent = nullptr);
    Fatum::Modele modele;
    QLabel* Lib1 = nullptr;
    QCheckBox* ChkFatum = nullptr;
    std::array<QLineEdit*, 3> Text1{};
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    static void Afficher(QWidget* parent = nullptr);

private:
    void Activer();
    void CmdOk_Click();
};
