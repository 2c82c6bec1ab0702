#pragma once
// The page chooser of the graph of dates: a small modeless window beside the chart window with one
// option a page (captioned with the first and last row of the page) and OK, Cancel and Help. A
// click on an option remembers its index; OK shows that page (the first when none was clicked)
// and the window stays open for the next choice; Cancel hides it. One at a time: a new graph
// closes the old chooser first.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

class FrmPageSuiv : public QDialog {
public:
    explicit FrmPageSuiv(QWidget* parent = nullptr);

    // The options, one a page caption; the first one checked.
    void DefinirPages(const QStringList& legendes);
    // The page OK asks for, from 1: the index remembered by the last click + 1.
    int PageChoisie() const { return m_index + 1; }

    std::vector<QRadioButton*> ChxPageSuiv;
    QGroupBox* CadPageSuiv = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

    // Runs on OK with the page chosen.
    std::function<void(int page)> Afficher;

private:
    int m_index = 0;
};

namespace PagesGraphique {

// After a graph drawn on screen: with several pages the chooser is (re)built with their captions
// and shown beside `principale`; with one page, any chooser is closed. `afficher` redraws the
// graph at the page chosen.
void Montrer(QWidget* principale, const QStringList& legendes, std::function<void(int page)> afficher);
// Closes the chooser.
void Fermer();
// The chooser shown, or null.
FrmPageSuiv* Courante();
// The chooser, when shown, is brought to the front (true); false when none is shown.
bool AmenerDevant();

}  // namespace PagesGraphique
