#pragma once
// The one-check-box dialog: an explanation, one check box, OK, Cancel and Help (the help
// of the command being run; topic 4900 for F1). The
// caller sets the caption, the explanation and the box, shows it and reads the box afterwards;
// Cancel (and Escape) puts the box back as it was when shown.

#include <QDialog>
#include <array>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QPushButton;

class Chk1 : public QDialog {
    Q_OBJECT

public:
    explicit Chk1(QWidget* parent = nullptr);
    QLabel* LibExplain = nullptr;
    QCheckBox* CaseChk1 = nullptr;
    std::array<QPushButton*, 3> CmdOP{};
    // Shows the dialog; true when closed by OK.
    bool Montrer();

protected:
    // The close box is OK.
    void closeEvent(QCloseEvent* e) override;
};
