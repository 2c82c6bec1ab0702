#pragma once
// The A-Z town chooser: 26 letter buttons, five to a row, whose letter gives the first letter of
// the towns to list; the ">>" button (start code 164 only) answers "@". Cancel and Escape answer
// nothing. Installed as the atlas's letter chooser.

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>

class QPushButton;

class ChoixVillesAZ : public QDialog {
    Q_OBJECT
public:
    explicit ChoixVillesAZ(QWidget* parent = nullptr);
    // The place of letter button i (0 = "A") in twips, and the heights of the frame and the form.
    static QRect PlaceBouton(int i);
    static int HauteurCadre();
    static int HauteurForme();

    std::array<QPushButton*, 26> Lettres{};
    QPushButton* CmdNext = nullptr;
    QPushButton* CmdCan = nullptr;
    // The answer: a letter, "@", or empty when cancelled.
    QString reponse;
};

namespace ChoixVillesAZFenetre {
// Shows the chooser modally and gives its answer.
QString Choisir();
}  // namespace ChoixVillesAZFenetre
