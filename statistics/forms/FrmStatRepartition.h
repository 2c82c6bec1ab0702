#pragma once
// The distribution dialog of the statistics: the kinds of distribution the statistics count, one
// option button each (the last kind chosen selected), OK, Cancel and Help. OK stores the kind
// (OptInt2 279), writes the selection script and saves the options file; Cancel, Escape and the
// window's close box change nothing and write nothing (the run then stops: it never runs a script
// left by an earlier run).

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

class FrmStatRepartition : public QDialog {
    Q_OBJECT

public:
    explicit FrmStatRepartition(QWidget* parent = nullptr);

    QGroupBox* CondAstro = nullptr;
    std::vector<QRadioButton*> CB;
    std::array<QPushButton*, 3> CmdOP{};

    void accept() override;
    void reject() override;

    // Shows the dialog modally; true when it was accepted and the script written.
    static bool Choisir();

private:
    std::vector<int16_t> m_genres;
};
