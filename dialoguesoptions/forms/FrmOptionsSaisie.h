#pragma once
// The start-up and entry options dialog of the options loop (command 418, "FrmOptionsSaisie"):
// what the program shows at start, the data of the natal and level-2 entry slots at start, the
// fixed chart of the natal slot (chosen from a chart file with the list chooser) and the
// coloured-button panel. Its record and rules are OptionsDemarrage; OK writes it, Cancel leaves
// everything as it was, an entry of its Options menu accepts it and opens that page next.

#include "dialoguesoptions/OptionsDemarrage.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

class FrmOptionsSaisie : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOptionsSaisie(QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> ChxAffCarte{};
    std::array<QRadioButton*, 3> ChxNat{};
    std::array<QRadioButton*, 2> ChxEtu{};
    std::array<QRadioButton*, 2> ChxWin8{};
    QPushButton* CmdThemeFixe = nullptr;
    QLabel* LibThemeFixe = nullptr;

    OptionsDemarrage::Etat Record() const;

protected:
    void Ecrire() override {}
    void Accepte() override;

private:
    void ChoisirCarteFixe();
    void MajCarteFixe();
    OptionsDemarrage::Etat m_reference;
    QString m_ligneFixe, m_fichierFixe;
};
