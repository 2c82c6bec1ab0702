#pragma once
// The menu bar, the small level buttons, the chart-file commands, the captions and the colour
// style of the two entry forms (FenetreSaisie). The form calls Construire once it has made its
// controls and Rafraichir at the end of each refresh; everything here copies the models of
// charts/MenusSaisie.h, charts/LibellesSaisie.h and charts/StylesSaisie.h to the widgets and hands
// the user's clicks to their commands.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class FenetreSaisie;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;




// The controls that the menus add to a form; a child of the form.
class ControlesMenusSaisie : public QObject {
    Q_OBJECT
public:
    explicit ControlesMenusSaisie(FenetreSaisie& f);

    QMenuBar* Barre = nullptr;
    std::array<QMenu*, 5> Menus{};
    std::array<std::vector<QAction*>, 5> Elements;
    // CmdIniH, CmdIni1, CmdIni2, CmdIni3, CmdIniDel of each level.
    std::array<std::array<QPushButton*, 5>, 3> CmdIni{};
    // Simplified form: LibNouveau, LibOld, LibOuvrir, LibSauverSous, LibFic of each level.
    std::array<QLabel*, 3> LibNouveau{}, LibOld{}, LibOuvrir{}, LibSauverSous{}, LibFic{};
    QLabel* Image1 = nullptr;
    // The height of the menu bar in pixels: every control stands that much lower.
    int HautBarre = 0;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    FenetreSaisie& m_f;
};

namespace MenusFenetreSaisie {

// Makes the menu bar, the level buttons, the command labels and the picture, and captions the form.
ControlesMenusSaisie* Construire(FenetreSaisie& f);
// Copies the menus, captions, buttons and the colour style to the controls.
void Rafraichir(FenetreSaisie& f, ControlesMenusSaisie& c);
// Installs what the windows answer for the entry menus (the exchange window, the text prompt).
void Installer();

}  // namespace MenusFenetreSaisie
