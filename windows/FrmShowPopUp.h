#pragma once
// The pop-up text window: a small modeless window that shows a text in a rich-text box and sizes
// itself to it (the rules are shell/PopUpTexte.h). One window at a time: showing a new text
// closes the one shown. Its OK button is the default and the cancel button (DialogueAnnule
// false). The print button shows for the texts of the commands that print them (and under the
// command before 598): the printer dialog, opened with the selection chosen when the text has one,
// then the selection alone or the whole text on pages headed by the caption or the chart's names
// and data line, under the stop window, whose button ends the print before the next page
// (DialogueAnnule true after a cancelled dialog, a printed selection or a stopped print). The help button stays hidden
// unless a caller shows it; its right button shows the help in the other format; under the command before 598 it is a
// Cancel button (DialogueAnnule true). The text stands 150 twips inside the box. The window's help context is the
// command current when it opened (3100 for the panels' help page, 575).

#include "shell/PopUpTexte.h"

#include <QDialog>
#include <cstdint>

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

    // The heading of the printed pages.
    QString TitreImpression() const;
    // The print button's work: the printer dialog and the print.
    void Imprimer();
    // The help button: Cancel under the command before 598, else the help of the window's context
    // (in the other help format when asked: the right button).
    void Aide(bool autreFormat);

    QTextEdit* rtfTexte;
    QPushButton* CmdOk;
    QPushButton* CmdImp;
    QPushButton* CmdAid;
    // The command current when the window opened (the print button's tag), and the help context.
    int16_t CommandeImpression = 0;
    int32_t ContexteAide = 0;

public slots:
    // Escape: as OK.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
};
