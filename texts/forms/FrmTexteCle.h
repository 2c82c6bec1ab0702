#pragma once
// The window that shows the texts of paragraph keys: a modeless window over a read-only rich-text
// browser, filled from the RTF of the keys (AccesTexte::ComposerTextesParClefs) through the RTF
// layer's QTextDocument. One window at a time: showing other texts replaces the text shown.
// A text that can be printed shows the print button (CmdPrint, "&Imprimer"), whose click asks the
// layer that prints (the signal Imprimer).
//
// A text of the program's own or the user's modules shows on its left the choice panel (CadVelmor:
// the technique's caption LibQor over the check boxes QorChk of the text command's choice list);
// the OK button then asks for the text again with the boxes as the user ticked them (the signal
// Generer) instead of closing the window.

#include "texts/ChoixTextes.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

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

    QWidget* CadVelmor;
    QLabel* LibQor;
    // The previous and next solar return ("Révolution précédente", "Révolution suivante"), shown
    // for the solar-return texts; a click asks for the move (the signal DeplacerRevolution with -1
    // or +1) and shows CliqSurOk until the text is made again.
    QPushButton* CmdMoins1R;
    QPushButton* CmdPlus1R;
    QLabel* CliqSurOk;
    std::vector<QCheckBox*> QorChk;   // by position in the list
    // Shows the choice panel with the list's boxes under the caption (hidden for every new text).
    void DefinirChoix(const QString& legende, const ChoixTextes::Liste& liste);
    void CacherChoix();
    bool ChoixVisible() const;
    // The list as the user left it: each shown box ticked or not.
    ChoixTextes::Liste Choix() const;

signals:
    void Imprimer();
    void Generer();
    void DeplacerRevolution(int sens);

private:
    ChoixTextes::Liste m_liste;
};
