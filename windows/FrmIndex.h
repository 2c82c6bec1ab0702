#pragma once
// The index dialog (command 295 under start code 298): whether the index of planets, houses and
// aspects shows the planets, the houses, and which aspects. A thin window over
// Uranian::ReglagesIndex (techniques/ReglagesIndex.h), written on OK only; Cancel, Escape and the
// title bar's close keep the options and build no table.
//
// Installed through ServicesDispatch.AfficherFormulaire under the name "FrmIndex" by
// UranienFenetres::Installer.

#include "techniques/ReglagesIndex.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

class FrmIndex : public QDialog {
    Q_OBJECT
public:
    explicit FrmIndex(const Uranian::ReglagesIndex& reglages, QWidget* parent = nullptr);

    Uranian::ReglagesIndex Reglages() const;
    static bool Regler();

    QCheckBox* ChkIdxPla = nullptr;
    QCheckBox* ChkIdxMai = nullptr;
    std::array<QRadioButton*, 3> ChkIdxAsp{};
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};
