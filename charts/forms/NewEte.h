#pragma once
// The UT offset dialog of an entry level: a thin window over NewEteModele (charts/DialogueDecalage.h).
// Escape is Cancel, which leaves the level's offset as it was; closing the window otherwise
// while it is shown counts as OK.

#include "charts/DialogueDecalage.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class NewEte : public QDialog {
    Q_OBJECT
public:
    explicit NewEte(QWidget* parent = nullptr);
    // The record shown; the window's controls are copied into it on OK.
    EtatDecalageDialogue etat;

    std::array<QRadioButton*, 5> OptTZSDT{};
    QGroupBox* CadH = nullptr;
    QPushButton* CmdFus = nullptr;
    std::array<QLineEdit*, 2> Txts{};       // hours, minutes
    std::array<QScrollBar*, 2> BV1S{};      // their steps: -14..0 and -59..0
    QLabel* EtiHr = nullptr;
    QLabel* EtiMin = nullptr;
    std::array<QRadioButton*, 2> ChxHEW{};  // east, west
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

    // The largest value of the hours (0) or minutes (1) box.
    static int Maximum(int i) { return i == 0 ? 14 : 59; }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Rafraichir();
    void Lire();
    void ChangerCase(int i, const QString& texte);
    bool m_copie = false;
};
