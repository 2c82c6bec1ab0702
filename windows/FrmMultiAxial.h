#pragma once
// The multi-axial analysis dialog (command 460): the combinations of axes, the orb, and the nine
// rows of the combination shown (a ticked row is an axis: one point, or the midpoint of two). A thin
// window over Uranian::EtatMultiAxial (techniques/MultiAxial.h): every edit of a row goes into the
// current combination's text at once; the options receive the record on OK only. Cancel, Escape
// and the title bar's close keep nothing.
//
// Shown by the command's figure hook (windows/InstallationUranien), then the pictures table.

#include "techniques/MultiAxial.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class FrmMultiAxial : public QDialog {
    Q_OBJECT
public:
    explicit FrmMultiAxial(const Uranian::EtatMultiAxial& etat, QWidget* parent = nullptr);

    Uranian::EtatMultiAxial Etat() const { return m_etat; }
    // The caption of a combination button: "2 : Sun/Mars Pluto", or "2 : My Combination".
    QString LegendeCombinaison(int16_t k) const;

    // Shows the dialog over the options: on OK the record goes to the options, which are saved,
    // and true is returned; otherwise nothing changes and false is returned.
    static bool Regler();

    std::vector<QRadioButton*> ChxCombi;
    std::array<QRadioButton*, 4> ChxOrb{};
    std::array<QCheckBox*, 9> ChkAxe{};
    std::array<QComboBox*, 9> Combo1{};
    std::array<QComboBox*, 9> Combo2{};
    std::array<QPushButton*, 3> CmdOP{};

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ChargerCombinaison(int16_t k);
    void EnregistrerCombinaison();
    int PositionCode(int16_t code) const;

    Uranian::EtatMultiAxial m_etat;
    std::vector<int16_t> m_codes;   // the codes offered in every list, -1 (no point) first
    bool m_chargement = false;
};
