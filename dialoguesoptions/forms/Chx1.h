#pragma once
// The method choice dialog (dialoguesoptions/ChoixMethode.h): a column of option buttons Chx1(n)
// and OK, Cancel (Help hidden). The close box is OK.

#include "dialoguesoptions/ChoixMethode.h"

#include <QDialog>
#include <array>
#include <vector>

class QPushButton;
class QRadioButton;

class Chx1 : public QDialog {
    Q_OBJECT

public:
    Chx1(int16_t commandeCourante, int16_t commandeCarte, QWidget* parent = nullptr);

    std::vector<QRadioButton*> Options;
    std::array<QPushButton*, 3> CmdOP{};

    // Shows the dialog before command 597 (true unless cancelled) and from the chart parameters
    // dialog.
    static void Installer();

    void accept() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ChoixMethode::Etat m_etat;
    bool m_ferme = false;
};
