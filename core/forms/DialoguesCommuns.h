#pragma once
// The windows of the four small shared dialogs. Each copies its record (core/DialoguesCommuns.h)
// into its controls when shown and back when it ends; the layouts are the dialogs' twips,
// converted with the screen's logical DPI. Escape is Cancel; closing by the title bar's close box
// counts as OK for the input box and the text entry, as the dialogs always did.

#include "core/DialoguesCommuns.h"

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// Twips to device-independent pixels on the widget's screen.
int TwipsEnPixels(const QWidget* w, double twips);

// A dialog's Help button: a click shows the help page of the context the function gives at that
// moment, the right button the other help format, through the dialogs' help service. While no help
// is installed the button is disabled.
void BrancherAideDialogue(QPushButton* bouton, std::function<int32_t()> contexte);

// A label whose text wraps and which keeps the height its lines need at its width: a layout gives
// a wrapped label the height of a guessed width, which cuts the last lines when the label is
// narrower or its text longer (another language, a value typed).
class EtiquetteRepliee : public QLabel {
public:
    explicit EtiquetteRepliee(QWidget* parent = nullptr);
    void DefinirTexte(const QString& texte);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Ajuster();
};

class InpBox : public QDialog {
    Q_OBJECT
public:
    explicit InpBox(ModeleInpBox& modele, QWidget* parent = nullptr);
    QLabel* Label1;
    QLabel* Label2;
    QScrollBar* Scr1;
    QLineEdit* Txt1;
    QPushButton* CmdOk;
    QPushButton* CmdGo;
    QPushButton* CmdCan;
    QCheckBox* ChkDate;
    // Ends the box as its buttons do (tests drive it offscreen).
    void Finir(bool annule, bool go);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    ModeleInpBox& m_modele;
    bool m_fini = false;
};

class FrmSaisieTexte : public QDialog {
    Q_OBJECT
public:
    explicit FrmSaisieTexte(ModeleSaisieTexte& modele, QWidget* parent = nullptr);
    QLabel* LibTexte;
    QLineEdit* txtTexte;
    QPushButton* CmdOk;
    QPushButton* CmdCan;
    QPushButton* CmdAid;
    void Finir(bool annule);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    ModeleSaisieTexte& m_modele;
    bool m_fini = false;
};

class FrmYesNo : public QDialog {
    Q_OBJECT
public:
    explicit FrmYesNo(ModeleOuiNon& modele, QWidget* parent = nullptr);
    QLabel* Lib;
    QPlainTextEdit* Text1;
    QPushButton* CmdYes;
    QPushButton* CmdNo;
    QPushButton* CmdCan;
    void Finir(ReponseOuiNon bouton);

protected:
    void reject() override;
};

class FrmShape : public QWidget {
    Q_OBJECT
public:
    explicit FrmShape(QWidget* parent = nullptr);
    QLabel* Lib;
    QWidget* Shape1;
    // Caption, label (empty: hidden) and progress (0-1; negative: one tick of the animation).
    void Afficher(const QString& legende, const QString& libelle, double fraction);
    // The same on the window as it stands, without showing it: an empty caption and a negative
    // progress keep theirs.
    void MettreAJour(const QString& legende, const QString& libelle, double fraction);
};

// The window a dialog or message box opened now stands over: the active window, unless it is the
// busy window (FrmShape), which is deleted when its work ends, with every window it would own, maybe
// while that window's own loop runs; then none.
QWidget* FenetreParenteDialogue();

namespace DialoguesCommunsFenetres {
// Installs the windows as ServicesDialogues' Afficher* entries.
void Installer();
}  // namespace DialoguesCommunsFenetres
