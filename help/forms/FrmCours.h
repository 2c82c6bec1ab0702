#pragma once
// The lessons window: a set of lessons shown as tabs (the presentation or introduction, the
// lessons, and for the courses that have them the exercises and their corrections), the text of
// each tab chosen by lesson number, with the lesson menu made from the titles file (rebuilt from
// the lessons module when the module changed), previous and next, copy and print. One window at a
// time: asking for another set replaces it, asking for the same shows it again.

#include "help/Cours.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QPrinter;
class QSpinBox;
class QTabWidget;
class QGroupBox;
class QTextEdit;
class QScrollBar;
class SurfaceImage;
namespace ImpressionTexteRiche {
struct GeometriePage;
}
namespace Visual {
struct ZonesClicType;
}

// The picture window of a diagram: the picture stretched to the window, which keeps the picture's
// proportions when it opens; a double click brings the lessons window back at the tab whose text
// named the diagram. One window, reused.
class FenetreSchema : public QWidget {
public:
    static FenetreSchema* Afficher(const QString& chemin, const QString& legende);
    static FenetreSchema* Ouverte();
    const QString& Chemin() const { return m_chemin; }
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    FenetreSchema();
    QString m_chemin;
    QImage m_image;
};

class FrmCours : public QWidget {
public:
    explicit FrmCours(int16_t type, QWidget* parent = nullptr);
    ~FrmCours() override;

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
    // The lesson bar ("CadLecon", hidden on the introduction and Charts tabs): its label and its
    // scroll bar, which shows the lesson of its value.
    QGroupBox* CadreLecon() const { return m_cadreLecon; }
    QLabel* LibelleLecon() const { return m_libelleLecon; }
    QScrollBar* BarreLecon() const { return m_barreLecon; }
    // The frame around the tabs ("CadCours"): its caption is the series' title, then ",  " and
    // what the current tab shows (the lesson, the card's name) when there is something.
    QGroupBox* Cadre() const { return m_cadre; }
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

    // ---- Bold words, chart cards and diagrams ----
    // A click in a text box at a position: the bold run around it (not starting at the first
    // character, more than one character, the click not on its first letter) is selected and
    // followed: a diagram word opens its picture, any other bold text shows the card it names.
    // Gives the cleaned bold text ("" when none, or when a diagram's picture is missing).
    QString ActiverMotGras(QTextEdit* boite);
    // The last position of the bold run from `debut` going by `pas` (+1 or -1), as the lessons
    // window scans it: -1 when the first move leaves the run or the character at `debut` is not
    // bold; going back, the scan stops at position 0.
    static int LimiteGras(const QTextEdit* boite, int debut, int pas);
    // The picture of a diagram's base name, in the program folder or its Files9/FilesTlm folder
    // (found whatever the case); empty when missing, or when the name holds a path separator or
    // "..".
    static QString CheminSchema(const QString& base);
    // The cards of the course (its chart file), the card shown (-1 before the first), the year of
    // the last card asked for by name.
    const std::vector<Cours::Fiche>& Fiches() const { return m_fiches; }
    int FicheCourante() const { return m_ficheCourante; }
    int AnneeFiche() const { return m_anneeFiche; }
    QMenu* MenuFiches() const { return m_menuFiches; }
    QLabel* ImageFiche() const { return m_imageFiche; }
    QLabel* CompteFiches() const { return m_compteFiches; }
    QScrollBar* BarreFiches() const { return m_barreFiches; }
    // The size of the lesson picture the cards are drawn on (pixels; empty before the first card).
    QSizeF TailleImageFiche() const;
    // Shows a card (its number as text, or its name, which may end in a year) on the Charts tab:
    // the card's chart line goes into slot 0 and its chart is computed and drawn on the lesson
    // picture. False when no card was drawn (no such card, no chart file).
    bool AfficherFiche(const QString& cle);
    // What the Charts tab drew last: 78 the natal chart of a card, 405 the transits calendar of the
    // year its name ended in (and that year).
    int16_t CommandeTracee() const { return m_commandeTracee; }
    int AnneeTracee() const { return m_anneeTracee; }
    // The longitudes (radians) of the chart points of the card drawn last, as computed for it.
    const std::vector<double>& LongitudesFiche() const { return m_longitudesFiche; }
    // The click zones the card drawn last left on the lesson picture (null before the first card).
    // They are kept apart: the chart windows keep their own zones while a card is drawn.
    const Visual::ZonesClicType* ZonesFiche() const { return m_zonesFiche.get(); }
    // The surface the cards are drawn on (null before the first card).
    const SurfaceImage* SurfaceFiche() const { return m_surfaceFiche.get(); }
    // The mouse on the lesson picture (0 press, 1 move, 2 release; pixels of the picture widget):
    // it does what it does on a chart window's picture (point descriptions, a point's aspects,
    // the chart menus) on the card's chart. Before a press or a move the chart window's state is
    // saved and the lesson picture's loaded into the chart slots; a chart window reloads its own
    // when it is used next, or when this window loses the focus.
    void SourisFiche(int evenement, Qt::MouseButton bouton, Qt::MouseButtons boutons, Qt::KeyboardModifiers mod,
                     QPointF pixels);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void ChargerFiches();
    bool TracerFiche(int16_t commande, int annee);
    void ImprimerSchemas(QPainter& peintre, QPrinter& imprimante, QTextEdit* boite,
                         const ImpressionTexteRiche::GeometriePage& geometrie, int pages);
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
    QGroupBox* m_cadreLecon = nullptr;
    QLabel* m_libelleLecon = nullptr;
    QScrollBar* m_barreLecon = nullptr;
    QGroupBox* m_cadre = nullptr;
    std::vector<QString> m_legendesCadres;   // by tab index
    void DefinirLegendeCadre(int onglet, const QString& libelle);
    QMenuBar* m_barre = nullptr;
    QMenu* m_menuLecons = nullptr;
    QAction* m_precedente = nullptr;
    QAction* m_suivante = nullptr;
    int m_lectures = 0;
    // The cards of the Charts tab.
    std::vector<Cours::Fiche> m_fiches;
    QString m_cheminFiches;
    QMenu* m_menuFiches = nullptr;
    QLabel* m_imageFiche = nullptr;
    QLabel* m_libelleFiches = nullptr;
    QLabel* m_compteFiches = nullptr;
    QScrollBar* m_barreFiches = nullptr;
    std::unique_ptr<SurfaceImage> m_surfaceFiche;
    int m_ficheCourante = -1;
    int m_anneeFiche = 0;
    int16_t m_commandeTracee = 0;
    int m_anneeTracee = 0;
    bool m_majFiche = false;
    std::vector<double> m_longitudesFiche;
    std::unique_ptr<Visual::ZonesClicType> m_zonesFiche;
    void PasserModeLecon();
    void RendreEtatFenetreCarte();
};
