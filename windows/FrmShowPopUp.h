#pragma once
// The pop-up text window: a small modeless window that shows a text in a rich-text box and sizes
// itself to it (the rules are shell/PopUpTexte.h). One window at a time: showing a new text
// closes the one shown. Its OK button is the default and the cancel button; the print and help
// buttons stay hidden unless a caller shows them.

#include "shell/PopUpTexte.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

class FrmShowPopUp : public QDialog {
    Q_OBJECT
public:
    explicit FrmShowPopUp(QWidget* parent = nullptr);

    // Shows `texte` as plain text under `titre`, in the text font at size 10, sized with wrap and
    // centred over the main window; modal when asked. The window closes itself when the user
    // closes it and is deleted then.
    static FrmShowPopUp* AfficherPopUpTexte(bool modal, const QString& titre, const QString& texte);
    // The window shown now (null when none).
    static FrmShowPopUp* Courante();

    // Sizes the window to its box's text (`retour` wraps long lines), centres it over its parent
    // when asked, and lays its controls out.
    void Dimensionner(bool retour, bool centrer, bool pleineTaille);
    // The window's rules in twips, from the window's own font and screen.
    AS::MesuresPopUp Mesures() const;
    double PixelsEnTwips(double pixels) const;
    double TwipsEnPixels(double twips) const;

    QTextEdit* rtfTexte;
    QPushButton* CmdOk;
    QPushButton* CmdImp;
    QPushButton* CmdAid;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
};
