#pragma once
// DirSymb, the rate of the symbolic directions: a thin window over DirectionsSymboliques::Modele.
// Shown modally by the date-search options window (the rate button of the symbolic directions)
// and, through the parameters dialog's sub-dialog hook, by the chart parameters of command 89.
// Closed by its close box, it keeps the retrograde option shown and the rate stored before, and
// counts as accepted.

#include "predictive/DirectionsSymboliques.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DirSymb : public QDialog {
    Q_OBJECT

public:
    explicit DirSymb(QWidget* parent = nullptr);
    DirectionsSymboliques::Modele modele;
    std::array<QRadioButton*, 9> ChxVit{};
    QLineEdit* TxtVitSym = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* ChkRetro = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    // Shows it modally; DialogueAnnule tells how it closed.
    static void Afficher(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CmdOk_Click();
};
