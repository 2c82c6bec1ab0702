#pragma once
// The window that shows the texts of paragraph keys: a modeless window over a read-only rich-text
// browser, filled from the RTF of the keys (AccesTexte::ComposerTextesParClefs) through the RTF
// layer's QTextDocument. One window at a time: showing other texts replaces the text shown.
// A text that can be printed shows the print button (CmdPrint, "&Imprimer"), whose click asks the
// layer that prints (the signal Imprimer).
// The texts of the modules' text commands show in the family windows (FrmShowTextes); this window
// serves the access to single texts.

#include <QDialog>

class QPushButton;
class QTextBrowser;

class FrmTexteCle : public QDialog {
    Q_OBJECT
public:
    explicit FrmTexteCle(QWidget* parent = nullptr);

    // Shows the RTF under the caption, creating the window when none is open.
    static FrmTexteCle* Afficher(const QString& titre, const QString& rtf);
    // The window open now (null when none).
    static FrmTexteCle* Courante();

    QTextBrowser* rtfTexte;
    QPushButton* CmdPrint;
    QPushButton* CmdOk;
    // Shows or hides the print button (hidden for every new text).
    void AutoriserImpression(bool oui);

signals:
    void Imprimer();
};
