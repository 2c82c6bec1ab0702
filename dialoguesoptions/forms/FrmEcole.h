#pragma once
// The school presets dialog, in two modes.
//
// Preset mode (command 272 of the Options menu): the offered schools, the orb method, a warning;
// Preview applies the chosen school to the options in memory and draws the current chart again;
// OK asks once more, applies the school and saves the options into the current options file;
// Cancel puts every option back as it was when the dialog opened (the files never changed).
//
// Initial-content mode (command 386, a new option set): the schools, then the existing option
// sets (blue) and the factory options (red); OK fills the options from the choice, and school 22
// also writes its three complementary option sets (one a zodiac variant). The caller writes the
// new set with the title the dialog proposes (Tag).
//
// OK needs a chosen entry. Whatever fails leaves the options as they were at the opening.

#include "options/Options.h"

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FrmEcole : public QDialog {
    Q_OBJECT

public:
    // `nouveauJeu`: the initial-content mode of command 386.
    explicit FrmEcole(bool nouveauJeu, QWidget* parent = nullptr);

    std::vector<QRadioButton*> ChxOpt;   // the list; each button's "Tag" property holds its code
    QGroupBox* CadOrb = nullptr;
    std::array<QRadioButton*, 4> Opt1{};
    QLabel* LabEco = nullptr;
    std::array<QPushButton*, 3> CmdOP{};
    QPushButton* CmdGo = nullptr;
    // After OK: the title of what was chosen (the caption of the entry, or the set's title).
    QString Tag;

    void accept() override;
    void reject() override;

    // Command 272 (through the dispatcher's forms) and the start of a new option set (386).
    static void Installer();

private:
    int Choix() const;
    void Cliquer(int code);
    void Apercu();
    bool Confirmer();
    bool GenererComplementaires();
    bool m_nouveauJeu;
    InstantaneOptions m_instantane;
    bool m_apercu = false, m_ferme = false;
};
