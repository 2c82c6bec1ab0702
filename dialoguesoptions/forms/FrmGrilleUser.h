#pragma once
// The user tables dialog: the window over dialoguesoptions/GrilleUser.h. LisFic(1) the columns
// shown, LisFic(0) the others; CmdTout, CmdSup, Cmd0To1, Cmd1To0, CmdUp(0) "Monter" and CmdUp(1)
// "Descendre"; ChkSecondes the command's option; CmdOK, CmdCan, CmdAid.

#include "dialoguesoptions/GrilleUser.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

class FrmGrilleUser : public QDialog {
    Q_OBJECT

public:
    FrmGrilleUser(int16_t commande, QWidget* parent = nullptr);

    std::array<QListWidget*, 2> LisFic{};
    QPushButton *CmdTout = nullptr, *CmdSup = nullptr, *Cmd0To1 = nullptr, *Cmd1To0 = nullptr;
    std::array<QPushButton*, 2> CmdUp{};
    QCheckBox* ChkSecondes = nullptr;
    QPushButton *CmdOK = nullptr, *CmdCan = nullptr, *CmdAid = nullptr;
    const GrilleUser::Etat& Etat() const { return m_etat; }

    void accept() override;
    void reject() override;

    // Commands 57 and 625 show it before their table (by the command being run).
    static void Installer();

private:
    void Afficher(int choixAffiche = -1);
    GrilleUser::Etat m_etat;
};
