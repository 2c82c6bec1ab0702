#pragma once
// FrmImprimante, the printer options dialog: a thin window over OptionsImprimante::Modele
// (tables/OptionsImprimante.h). The left column chooses the printer, black or colour, the
// orientation and the print quality; the right part holds the chart page options. OK writes the
// option slots (and, opened for printing, the printer's colour, quality and copies) and saves the
// options file; Cancel, the close box and an Options menu item write nothing.
//
// The current printer of the program is kept here as its settings (name, orientation, resolution,
// colour): the dialog works on a printer made from them and keeps what was chosen, and the print
// command's system dialog starts from a printer made from them (PreparerImprimante).
//
// Installer() also answers the printer's orientation to the drawing layer, and whether a chart page
// carries its table (the command layer's rule, which needs the orientation).
//
// Installer() registers the dialog in the options loop (command 265) and, in front of the
// command layer's form hook ServicesDispatch.AfficherFormulaire, answers "FrmImprimante" (the
// print command 248) and "FilePrnt" (the destination of a standard interpretation text,
// windows/FilePrnt); every other form name goes to the hook installed before.

#include "tables/OptionsImprimante.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class FrmImprimante : public QDialog {
    Q_OBJECT

public:
    FrmImprimante(OptionsImprimante::Imprimantes& imprimantes, OptionsImprimante::Contexte contexte,
                  QPrinter* imprimante = nullptr, QWidget* parent = nullptr);
    OptionsImprimante::Modele modele;

    QPushButton* CmdImp = nullptr;
    QGroupBox* CadIP = nullptr;
    std::vector<QRadioButton*> ChxIp;
    std::array<QRadioButton*, 2> ChxImpNoir{};
    std::array<QRadioButton*, 2> ChxOrient{};
    QGroupBox* CadQualite = nullptr;
    std::array<QRadioButton*, 5> ChkQualite{};
    QLineEdit* TxtCopies = nullptr;

    QGroupBox* CadIPCiel = nullptr;
    QCheckBox* CasImpEncadrer = nullptr;
    QCheckBox* CasImpDoublerTrait = nullptr;
    QGroupBox* CadIPAffDonnees = nullptr;
    std::array<QRadioButton*, 3> ChxIPAffDon{};
    QGroupBox* CadIPFixedSized = nullptr;
    QLabel* EtiDim = nullptr;
    QLineEdit* TxtDim = nullptr;
    QLabel* LibDialSize = nullptr;
    std::array<QRadioButton*, 5> ChxIPFixedSized{};
    QCheckBox* ChkDial = nullptr;
    QGroupBox* CadBasCarte = nullptr;
    std::vector<QRadioButton*> ChxCmde;
    QCheckBox* ChkRedTab = nullptr;
    QCheckBox* ChkFondCarte = nullptr;
    QCheckBox* ChkFondGrille = nullptr;
    QCheckBox* CasImpDate = nullptr;
    QCheckBox* ChkMrgGauche = nullptr;
    QCheckBox* CasInfoTech = nullptr;
    QLabel* EtiPerso = nullptr;
    QLineEdit* TxtPerso = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

    // Shows the model's state on the controls.
    void Montrer();
    void CmdOk_Click();

    // Gives a printer the current printer's settings; keeps a printer's settings as the current.
    static void PreparerImprimante(QPrinter& imprimante);
    static void RetenirImprimante(const QPrinter& imprimante);
    // The orientation of the printer (1 portrait, 2 landscape): the page being printed, else the
    // current printer's.
    static int16_t OrientationImprimante();
    // The context of an opening from the command layer's state.
    static OptionsImprimante::Contexte ContexteCourant();
    // Shows the dialog modal on the current printer for printing (outside the options loop: no
    // Options menu, the printer settings given at OK); true when accepted (the options saved).
    static bool Afficher();
    // Shows it as the options loop's page (265).
    static bool AfficherDansBoucle();
    static void Installer();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void accept() override;
    void reject() override;

private:
    void LireCases();
    void Fermer(bool ok);
    bool m_ferme = false;
    QPrinter* m_imprimante = nullptr;
    int16_t m_suivantOuverture = 254;
};
