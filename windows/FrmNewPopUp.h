#pragma once
// The contextual information window: a small tool window beside the tool palette that shows the
// detailed description of the chart item under the mouse while the contextual mode is on. Its OK
// button stays hidden; the text is plain, in Arial 9; it never takes the focus from the chart.
// Placed by Visual::PlacementInfoContextuelle (twips, from the main window's height).

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class FrmNewPopUp : public QWidget {
public:
    explicit FrmNewPopUp(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CmdOK = nullptr;

    // The one window of the program (made on first use).
    static FrmNewPopUp* Instance();
    // Shows a description (placed beside the palette of the main window); an empty text closes it.
    static void Afficher(const QString& texte);
    static bool EstOuverte();
};
