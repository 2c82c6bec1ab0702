#pragma once
// The lessons window: a set of lessons shown as tabs (the presentation or introduction, the
// lessons, and for the courses that have them the exercises and their corrections), the text of
// each tab chosen by lesson number, with the lesson menu made from the titles file (rebuilt from
// the lessons module when the module changed), previous and next, copy and print. One window at a
// time: asking for another set replaces it, asking for the same shows it again.

#include "help/Cours.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QSpinBox;
class QTabWidget;
class QTextEdit;

class FrmCours : public QWidget {
public:
    explicit FrmCours(int16_t type, QWidget* parent = nullptr);

    // Opens (or shows again) the window of a set of lessons; null for an unknown set.
    static FrmCours* Ouvrir(int16_t type);
    // The window when one is open.
    static FrmCours* Ouvert();

    int16_t Type() const { return m_definition.type; }
    const Cours::Navigation& Navigation() const { return m_navigation; }
    const Cours::MenuLecons& Menu() const { return m_menu; }
    QTabWidget* Onglets() const { return m_onglets; }
    // The text box of a tab letter ('A', 'C', 'E', 'K'); null when the set has no such tab.
    QTextEdit* Texte(QChar lettre) const;
    // The text box of the current tab.
    QTextEdit* TexteCourant() const;
    QLabel* Compte() const { return m_compte; }
    QMenu* MenuLecons() const { return m_menuLecons; }
    QAction* ActionPrecedente() const { return m_precedente; }
    QAction* ActionSuivante() const { return m_suivante; }
    // The lesson menu's item: 0 previous, 1 next, 2 + p lesson p.
    void ChoisirLecon(int index);
    // The Edit menu: copy as rich text (the whole text when nothing is selected, the selection
    // kept), search (the words asked for by `demander`, null: an input box) and search again.
    void Copier();
    bool Chercher(const QString& mots);
    bool ChercherSuivant();
    const Cours::Recherche& Recherche() const { return m_recherche; }
    // Prints the text of the current tab on a printer made ready (a PDF file, or the one the print
    // dialog chose): the tab's title, then its rich text page by page, within the lesson margins.
    // False when the current tab shows no text.
    bool ImprimerSur(QPrinter& imprimante);
    // How many times a lesson's text was read from its module (a tab shows it again for free).
    int Lectures() const { return m_lectures; }

private:
    void ChargerTitres();
    void Afficher();
    void Imprimer();
    QString CheminModule(const QString& base) const;
    QChar LettreCourante() const;

    Cours::Definition m_definition;
    Cours::MenuLecons m_menu;
    Cours::Navigation m_navigation;
    Cours::Recherche m_recherche;
    QTabWidget* m_onglets = nullptr;
    std::vector<QChar> m_lettres;               // the letter of each tab shown
    std::array<QTextEdit*, 5> m_textes{};      // by tab letter: A, C, F, E, K
    std::array<int, 5> m_leconAffichee{};     // lesson each tab shows (0 none)
    QLabel* m_compte = nullptr;
    QMenuBar* m_barre = nullptr;
    QMenu* m_menuLecons = nullptr;
    QAction* m_precedente = nullptr;
    QAction* m_suivante = nullptr;
    int m_lectures = 0;
};
