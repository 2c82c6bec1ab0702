#pragma once
// The rulerships dialog: the window over dialoguesoptions/Maitrises.h for one table kind (1
// decans, 2 triplicities, 3 domiciles, 4 exaltations). Row labels Lib, column headings LibSigne,
// the list boxes Mait1 (k = row + column x rows), the method buttons ChxMethode, the preset menu
// MenIni with Men1(0..3), the buttons CmdOP(0..2) OK, Cancel, Help. The close box counts as OK.

#include "dialoguesoptions/Maitrises.h"

#include <QDialog>
#include <array>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;
class QRadioButton;

class Maitrise : public QDialog {
    Q_OBJECT

public:
    Maitrise(int genre, QWidget* parent = nullptr);

    std::vector<QComboBox*> Mait1;
    std::array<QRadioButton*, 3> ChxMethode{};
    std::array<QAction*, 4> Men1{};
    std::array<QPushButton*, 3> CmdOP{};

    const Maitrises::Table& Table() const { return m_table; }
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Afficher();
    Maitrises::Table m_table;
    bool m_ferme = false;
};
