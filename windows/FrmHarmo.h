#pragma once
// The harmonic midpoint dialog (commands 91, 93, 188, and 413 on a dial): the levels that form the
// midpoints and the level they are compared with, the harmonic with its orb (the orb box follows the
// harmonic typed), the planets' positions and the axes of the trees. A thin window over
// Uranian::ReglagesHarmo (techniques/DialogueHarmonique.h); OK writes the record, the levels and the
// options, an orb above 3 degrees keeps the dialog open on the orb box; Cancel, Escape and the
// title bar's close keep nothing.
//
// Installed through ServicesDispatch.AfficherFormulaire under the name "FrmHarmo" by
// UranienFenetres::Installer.

#include "techniques/DialogueHarmonique.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmHarmo : public QDialog {
    Q_OBJECT
public:
    explicit FrmHarmo(const Uranian::ReglagesHarmo& reglages, QWidget* parent = nullptr);

    Uranian::ReglagesHarmo Reglages() const;

    // Shows the dialog for the current command over the options and levels; true on OK.
    static bool Regler();

    std::array<QGroupBox*, 2> CadNatEtu{};
    std::array<std::array<QRadioButton*, 3>, 3> ChxNth{};   // the three level groups
    QLineEdit* TxtNumHarmo = nullptr;
    QGroupBox* CadOrb = nullptr;
    QLineEdit* TxtOrb = nullptr;
    QGroupBox* CadNbAxe = nullptr;
    std::array<QRadioButton*, 3> ChxAxe{};
    QCheckBox* ChkAddPos = nullptr;
    std::array<QPushButton*, 3> CmdOP{};

public slots:
    void accept() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Uranian::ReglagesHarmo m_reglages;
    float m_dernierHarmonique = 0;
};
