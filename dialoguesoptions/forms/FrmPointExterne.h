#pragma once
// The external points dialog: the window over dialoguesoptions/PointsExternes.h. One value box
// TxtPtExt per row and the check boxes ChkPtExt (one per row, three for a programmable external
// point), the buttons CmdOP(0..2) OK, Cancel, Help and CmdGo "Réafficher" (OK, then the chart
// drawn again). OK refuses a value beyond 9999 (text 1551) and then stores nothing.

#include "dialoguesoptions/PointsExternes.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

class FrmPointExterne : public QDialog {
    Q_OBJECT

public:
    FrmPointExterne(bool carteExterne, QWidget* parent = nullptr);

    std::vector<QLineEdit*> TxtPtExt;                 // one a row
    std::vector<std::array<QCheckBox*, 3>> ChkPtExt;  // one a row, by column
    std::array<QPushButton*, 3> CmdOP{};
    QPushButton* CmdGo = nullptr;
    bool Reafficher() const { return m_reafficher; }

    void accept() override;

    // The dialog of command 42 and of the chart parameters' "Pts Ext" button.
    static void Installer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    PointsExternes::Etat m_reference;
    bool m_reafficher = false, m_ferme = false;
};
