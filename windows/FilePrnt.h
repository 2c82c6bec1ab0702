#pragma once
// FilePrnt, the output destination dialog of the standard interpretation texts: a thin window
// over ChoixDestination::Modele (tables/ChoixDestination.h). The printer, or a rich-text file
// of the "Velmor_MyRTF" folder opened afterwards in a word processor or not, or the script check.
// A refused file name is said in a message box and the dialog stays open at the name.
// Afficher() returns true when accepted; the command layer's form hook shows it as "FilePrnt"
// (windows/FrmImprimante installs the route).

#include "tables/ChoixDestination.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class FilePrnt : public QDialog {
    Q_OBJECT

public:
    explicit FilePrnt(ChoixDestination::Contexte contexte, QWidget* parent = nullptr);
    ChoixDestination::Modele modele;

    std::array<QRadioButton*, 2> OptDest{};
    QLabel* LibPrintFile = nullptr;
    QLineEdit* txtPrintFile = nullptr;
    QGroupBox* CadEdit = nullptr;
    std::array<QRadioButton*, 4> ChxEdit{};
    QCheckBox* ChxMiseAuPt = nullptr;
    QMenu* MenOpt = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

    void Montrer();
    void CmdOk_Click();

    static ChoixDestination::Contexte ContexteCourant();
    static bool Afficher();

protected:
    void accept() override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool m_ferme = false;
};
