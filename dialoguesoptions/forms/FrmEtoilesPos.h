#pragma once
// The fixed-star positions settings: the window over dialoguesoptions/EtoilesPositions.h. The
// catalogue buttons ChxFi, the level boxes ChkEtoi(0..3), the domitude buttons ChxDomi(0..4),
// CmdOP(0..2) OK, Cancel, Help; the close box is OK.

#include "dialoguesoptions/EtoilesPositions.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QPushButton;
class QRadioButton;

class FrmEtoilesPos : public QDialog {
    Q_OBJECT

public:
    explicit FrmEtoilesPos(QWidget* parent = nullptr);

    std::vector<QRadioButton*> ChxFi;
    std::array<QCheckBox*, 4> ChkEtoi{};
    std::array<QRadioButton*, 5> ChxDomi{};
    std::array<QPushButton*, 3> CmdOP{};

    void accept() override;
    void reject() override;

    // Command 53 shows it before its table.
    static void Installer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::vector<EtoilesPositions::Catalogue> m_catalogues;
    bool m_ferme = false;
};
