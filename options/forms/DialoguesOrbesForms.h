#pragma once
// The windows of the aspect and orb dialogs. Each copies its record (options/DialoguesOrbes.h,
// options/TableauOrbesPaires.h) to typed controls when it opens and back when OK is pressed; the
// record checks the values and writes the options. A refused value keeps the dialog open with
// its message and the focus in the box. Escape and the Cancel button leave the options as they
// were. frmOpt3 and OrbTab3 are registered with the options-dialog loop by Installer().

#include "options/DialoguesOrbes.h"
#include "options/TableauOrbesPaires.h"
#include "options/forms/TableOrbes.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace DialoguesOrbesFenetres {

// The standard buttons: OK (CmdOP(0)), Cancel (CmdOP(1)), Help (CmdOP(2)).
class DialogueOrbesBase : public QDialog {
public:
    explicit DialogueOrbesBase(QWidget* parent = nullptr);
    std::array<QPushButton*, 3> CmdOP{};
    // OK of the preview mode (hidden otherwise, CmdOP(0) then being OK).
    QPushButton* CmdGo = nullptr;

protected:
    // Copies the controls into the record and stores it; false keeps the dialog open.
    virtual bool Accepter() = 0;
    virtual void Annuler() {}
    void reject() override;
    // Shows a refusal (titled `titre`, else with the program's name) and puts the focus back
    // into the box.
    static void Refuser(QWidget* boite, const QString& message, const QString& titre = QString());
    // The Options menu and the orb-method menu of the options loop, and the links to the
    // aspect-lines dialog and the other options: a dialog of the loop that leaves for another
    // stores its values first (the method menu drops them).
    void MenusBoucle();
    QPushButton* Lien(const QString& texte, int16_t commande, int16_t zone);
    void AllerA(int16_t commande, int16_t zone);
    // The preview mode: CmdOP(0) previews and CmdGo is OK.
    void ActiverApercu();
    bool m_apercu = false;
    bool m_etiquetteOk = true;
    QWidget* m_zone = nullptr;   // where the dialog puts its controls
};

class FrmMin : public DialogueOrbesBase {
public:
    explicit FrmMin(int16_t mode, QWidget* parent = nullptr);
    GestionOptions::DialogueMineurs record;
    std::vector<QLineEdit*> OM;

protected:
    bool Accepter() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

class OrbAutre : public DialogueOrbesBase {
public:
    OrbAutre(const QString& orbeBase, const QString& exemple, QWidget* parent = nullptr);
    GestionOptions::DialogueOrbAutre record;
    QScrollBar* HScroll1 = nullptr;
    QLabel *LibApp = nullptr, *Label1 = nullptr, *Label2 = nullptr, *LabComp = nullptr;
    QLineEdit* TxtOrb = nullptr;

protected:
    bool Accepter() override;
    void Annuler() override;
    void MajExemple();
};

class FrmEtoilesAsp : public DialogueOrbesBase {
public:
    explicit FrmEtoilesAsp(QWidget* parent = nullptr);
    GestionOptions::DialogueEtoilesAspects record;
    std::vector<QRadioButton*> ChxFi;
    std::array<QLineEdit*, 4> TxtOrb{};
    std::array<QRadioButton*, 3> Chx36{};
    std::array<QRadioButton*, 5> ChxDomi{};
    QCheckBox *ChkConj = nullptr, *ChkAng = nullptr;
    QWidget* CadDomi = nullptr;

protected:
    bool Accepter() override;
};

class Axe : public DialogueOrbesBase {
public:
    Axe(const QString& offerts, QWidget* parent = nullptr);
    GestionOptions::DialogueAxes record;
    std::vector<QCheckBox*> ChkAxe;

protected:
    bool Accepter() override;
};

class frmOpt3 : public DialogueOrbesBase {
public:
    explicit frmOpt3(QWidget* parent = nullptr);
    GestionOptions::DialogueAspectsOrbes record;
    std::array<QLineEdit*, 37> OA{};
    std::array<QLabel*, 37> LibAsp{};
    QScrollBar* HScroll1 = nullptr;
    QLabel *Lab = nullptr, *LabComp = nullptr;
    QPushButton *CmdMin = nullptr, *CmdFxAspects = nullptr, *CmdAutres = nullptr;

protected:
    bool Accepter() override;
    void Annuler() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void LireControles();
    void MajExempleComparaison();
    void AppliquerLibelles();
    // The box left with an orb above the maximum whose warning is still to be shown: the click
    // that left it for OK ends in that warning, not in storing.
    QLineEdit* m_orbeAAvertir = nullptr;
};

class OrbTab3 : public DialogueOrbesBase {
public:
    explicit OrbTab3(QWidget* parent = nullptr);
    GestionOptions::TableauOrbes3 record;
    QTableWidget* Grid1 = nullptr;
    std::array<QRadioButton*, 5> ChxGlo{};
    std::array<QLineEdit*, 5> TxtOrb{};
    std::array<QScrollBar*, 5> VG{};
    std::array<QRadioButton*, 4> CasOrb{};
    std::array<QLineEdit*, 37> OA{};
    QLabel* CadOrb = nullptr;
    QLabel* LibExplain2 = nullptr;
    QPushButton* CmdImp = nullptr;
    QPushButton* CmdMin = nullptr;
    // A double click on a cell: the value box (through the dialogs' service) for the cells it edits.
    void EditerCellule(int ligne, int colonne);
    // What the printed table shows besides the grid, from the controls as they stand.
    ImpressionOrbes PageImpression() const;
    // Prints the table on the printer; a printer that cannot start shows text 1581.
    void Imprimer();

protected:
    bool Accepter() override;
    void Annuler() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void AfficherGrille();
    void AfficherCoefficients();
    // After a click on the table: the cell that typing changes becomes current, with its row or
    // column shown selected.
    void SelectionnerApresClic(int ligne, int colonne);
    bool m_selectionEnCours = false;
};

// Registers frmOpt3 and OrbTab3 with the options-dialog loop.
void Installer();
// The star-aspects dialog shown before the star-aspects table; false when it was cancelled (the
// table is then not made).
bool DemanderEtoilesAspects(QWidget* parent = nullptr);
// The axes dialog of the points dialog (`offerts`: five characters, "1" an axis offered); its
// Cancel does not cancel the points dialog.
void AfficherAxes(const QString& offerts, QWidget* parent = nullptr);

}  // namespace DialoguesOrbesFenetres
