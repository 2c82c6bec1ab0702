#pragma once
// The interpretation-text options page (dialoguesoptions/OptionsTextes.h): a small modal page
// with OK, Cancel and Help, no preview and no Options menu. OK (and the close box) writes what the
// user changed and saves the options file; Cancel writes nothing. Shown through the options
// registry by its name "FrmOptTextes" from the Options menus of the text windows and of the output
// destination dialog.

#include "dialoguesoptions/OptionsTextes.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmOptTextes : public QDialog {
    Q_OBJECT

public:
    // commande: the interpretation command run last; famille: the current text family.
    FrmOptTextes(int16_t commande, int16_t famille, QWidget* parent = nullptr);

    QGroupBox *CadLIL = nullptr, *CadTitAsp = nullptr, *Cad2 = nullptr, *CadHr = nullptr, *Cad1 = nullptr;
    std::array<QRadioButton*, 3> ChxLN{};
    std::array<QRadioButton*, 2> ChxTitAsp{}, ChxHr{};
    QCheckBox* ChkAspBis = nullptr;
    QLineEdit *Txt1 = nullptr, *Txt2 = nullptr;
    QLabel *Eti1 = nullptr, *Eti2 = nullptr;
    std::array<QPushButton*, 3> CmdOP{};

    // Registers the page with the options registry.
    static void Installer();

    void accept() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    OptionsTextes::Etat Record() const;
    bool VerifierTexte1();
    OptionsTextes::Etat m_ouverture;
    QString m_texte1;
    bool m_ferme = false;
};
