#pragma once
// The UT offset dialog of an entry level: a thin window over NewEteModele (charts/DialogueDecalage.h).
// Escape is Cancel, which leaves the level's offset as it was.

#include "charts/DialogueDecalage.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class NewEte : public QDialog {
    Q_OBJECT
public:
    explicit NewEte(QWidget* parent = nullptr);
    // The record shown; the window's controls are copied into it on OK.
    EtatDecalageDialogue etat;

    std::array<QRadioButton*, 5> OptTZSDT{};
    QGroupBox* CadH = nullptr;
    QPushButton* CmdFus = nullptr;
    std::array<QLineEdit*, 2> Txts{};
    std::array<QRadioButton*, 2> ChxHEW{};
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void accept() override;
    void reject() override;

private:
    void Rafraichir();
    void Lire();
    bool m_copie = false;
};
