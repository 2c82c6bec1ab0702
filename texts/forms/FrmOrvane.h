#pragma once
// The window of the product's studies ("Textes Orvane"): a column of 18 choice boxes on the left
// (the page boxes, the printing boxes, the twelve studies, the check notes), the data line of the
// charts in use above (or the warning on conflicting choices), the text on the right and, below,
// Quit, Help, OK and the output buttons (print, export to the word processor, e-mail), enabled
// once a text was made. One instance, modeless; Quit hides it and keeps its choices, closing it
// unloads it.
//
// The window makes no text itself: its buttons and menus ask the layer that installed it (the
// signals below; EtudesProduitFenetres::Installer). Its choices are read and written as the
// 18-character line of the settings (Orvane::EncoderChoix).

#include "texts/EtudesProduit.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTextBrowser;

class FrmOrvane : public QDialog {
    Q_OBJECT
public:
    explicit FrmOrvane(QWidget* parent = nullptr);
    ~FrmOrvane() override;

    // The window, made when `creer` and none exists; null otherwise.
    static FrmOrvane* Fenetre(bool creer);
    static void Decharger();

    // Ticks the boxes from a choice line (a line without "1" gives the defaults; box 17 is never
    // ticked at load), without starting anything.
    void ChargerChoix(const QString& ligne);
    std::array<bool, Orvane::kNombreChoix> Choix() const;
    // After a change of the boxes: the return buttons, the data line or the conflict warning, and
    // the "click OK" label.
    void ChoixModifie(int boite);
    // The text made: the output buttons enabled, the "click OK" label hidden.
    void TexteFait();
    // Boxes 2 to 15 unticked ("Désélectionner toutes les études").
    void DeselectionnerEtudes();
    // The data line of the charts in use (written by the installer's answer).
    void DefinirLigneDonnees(const QString& ligne);

    QPushButton* CmdSaisie;
    QPushButton* CmdMoins1R;
    QPushButton* CmdPlus1R;
    QLabel* LibDonnees1;
    std::array<QCheckBox*, Orvane::kNombreChoix> QorChk{};
    QTextBrowser* TxtLib;
    QPushButton* CmdCan;
    QPushButton* CmdAid;
    QPushButton* CmdOk;
    QLabel* CliqSurOk;
    QPushButton* CmdPrint;
    QPushButton* CmdWordPad;
    QPushButton* CmdEMail;
    QMenuBar* Menus;
    QAction* menEdiModule;
    QAction* menEdiDeselection;
    QAction* menEdiImprimer;
    QAction* MenOpt;

signals:
    void Generer();
    void SaisirDonnees();
    void ChangerRevolution(double jours);
    void Imprimer();
    // F8: the printer options first, then the print.
    void ImprimerAvecOptions();
    void Exporter();
    void EnvoyerEmail();
    void ModifierModule();
    void Rafraichir();
    void Quitter();
    // The Help button: the window's help document.
    void AideDemandee();
    // The window became the active window.
    void Activee();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_chargement = false;
};
