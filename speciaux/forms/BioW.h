#pragma once
// The biorhythm window (command 554): the birth date and the start date with their scroll bars,
// the span in days, the parts to show, and the result as text: the curve of the three cycles, one
// line a day, and the periods in which the three cycles keep the same phases. Modeless; a wrong
// date or span is refused with its message at its box and nothing is computed.

#include "speciaux/Biorythmes.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QPrinter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;

class BioW : public QDialog {
    Q_OBJECT
public:
    explicit BioW(QWidget* parent = nullptr);
    static BioW* Ouvrir(QWidget* parent);

    QLineEdit* TxtNom = nullptr;
    std::array<QLineEdit*, 7> Txts{};      // 0..2 start, 3 duration, 4..6 birth (day, month, year)
    std::array<QScrollBar*, 7> BV1S{};
    std::array<QCheckBox*, 4> TlmChk{};    // title, introduction, curves, period texts
    std::array<QGroupBox*, 2> Cad1{};      // birth, start
    QTextEdit* TxtLib = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdWordPad = nullptr;
    QAction* MenAll = nullptr;
    QAction* MenCopy = nullptr;
    QAction* menModif = nullptr;
    QLabel* CliqSurOk = nullptr;

    void CmdOk_Click();
    // Prints the text shown on a printer already chosen: title "Biorhythms" and the name, page
    // after page; false when nothing could be printed.
    bool Imprimer(QPrinter& imprimante);
    // Saves the text shown as an RTF file of the user's documents under the name (or "SansNom")
    // and opens it in the text editor; the path written ("" when nothing was written).
    QString OuvrirDansWordPad();
    // Copies the selected text (the whole text when nothing is selected) as plain text.
    void Copier();

private:
    void Modifie();
    // The text of a computed request through the biorhythm text module into TxtLib.
    void EcrireTexte(const Biorythmes::Resultat& r);
    bool m_saisie = false;
    QString m_rtf;   // the text shown, as written by the text module
};
