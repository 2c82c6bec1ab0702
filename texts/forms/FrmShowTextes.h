#pragma once
// The interpretation text window of a text family: one window per family (FenetresTextes, the
// families 0 to 9), made on demand and shown by the text creation; several may be open at once.
// Above, the data line of the text's charts (LibDonnees1); on the left the choice panel (CadVelmor:
// the technique's caption LibQor over the check boxes QorChk of the text command's choice list,
// the solar-return year buttons); on the right the text (TxtLib); below, OK, Cancel and the output
// buttons (print, export to the word processor, e-mail), enabled once a text was made.
//
// Activation hands the window's family, text command and chart command to the program
// (FamilleTextes, CommandePrecedente, CommandeCarte); leaving it keeps the chart moments so that
// the next activation tells whether the charts changed meanwhile (CliqSurOk). Cancel empties and
// hides the window (the window and its choices stay for the next text of the family) and brings
// the main window to the front; closing it from its title bar cancels and then unloads it.
//
// The window does not make texts itself: its buttons, menus and the right click of the text ask
// the layer that installed the text windows (the signals below).

#include "texts/ChoixTextes.h"

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QPushButton;
class QTextBrowser;
class QWidget;

class FrmShowTextes : public QDialog {
    Q_OBJECT
public:
    static constexpr int16_t kFamilles = 10;

    explicit FrmShowTextes(int16_t famille, QWidget* parent = nullptr);
    ~FrmShowTextes() override;

    // The window of a family (0 to 9), made when `creer` and none exists; null otherwise.
    static FrmShowTextes* Fenetre(int16_t famille, bool creer);
    // Unloads the window of a family (the next text of the family loads it afresh).
    static void Decharger(int16_t famille);
    // The window that showed a text last (null when it was unloaded).
    static FrmShowTextes* Derniere();
    // The windows open (loaded and not cancelled), by family.
    static bool Ouverte(int16_t famille);

    int16_t Famille() const { return m_famille; }
    // The midpoint-list mode: the window serves the Uranian midpoint report (413).
    bool ModeMiPoints() const { return CommandeTexte == 413; }
    // Lays the window out for the text it now serves. The midpoint report has no OK, Help or
    // data-entry button, no Init or Edit menu and no "click OK" notice; its output buttons are
    // enabled at once and it stands at the right of the screen (0.55 of its width and 0.9 of its
    // height, 0.4 of the width from the left, 0.05 of the height from the top) when it takes the
    // mode. Leaving the mode gives the window its buttons and menus back.
    void DisposerModeMiPoints();
    // The place of the midpoint report's window on a screen.
    static QRect GeometrieMiPoints(const QRect& ecran);
    // The place of a text window on a screen: 0.95 of its width and 0.9 of its height, centred.
    // A window takes it when its first panel is laid out; the user's size stays after that.
    static QRect GeometrieTexte(const QRect& ecran);

    // What the window serves, written when a text is made: the text command (the tag of TxtLib),
    // the chart command at that time (the tag of TxtDuree) and the text's title (the tag of CmdOk).
    int16_t CommandeTexte = 0;
    int16_t CommandeCarteTexte = 0;
    QString TitreTexte;
    // The language the text shown was written in (0 before a text): the keyword report reads the
    // keywords of that language, whatever the interface's language.
    int16_t LangueTexte = 0;
    // The moments of charts 0 and 1 when the window was last left (0 before).
    double JourTheme0Memo = 0, JourTheme1Memo = 0;

    QLabel* LibDonnees1;
    QPushButton* CmdSaisie;   // "Saisie des Données": enter or change the charts of the text
    QTextBrowser* TxtLib;
    QPushButton* CmdOk;
    QPushButton* CmdCan;
    QPushButton* CmdAid;   // Help: the page of the window's texts (right button: the other format)
    QPushButton* CmdPrint;
    QPushButton* CmdWordPad;
    QPushButton* CmdeMail;
    QLabel* CliqSurOk;
    QMenuBar* Menus;
    QAction* menEdi;
    QAction* menOptTextes = nullptr;   // the interpretation-text options
    QAction* MenIni[2];

    QWidget* CadVelmor;
    QLabel* LibQor;
    QPushButton* CmdMoins1R;
    QPushButton* CmdPlus1R;
    std::vector<QCheckBox*> QorChk;   // by position in the list
    // The credits under the choice panel: whose texts the window shows and that they may not be
    // reproduced; the second line, in the karmic family, that its interpretation cannot be changed.
    QLabel* LibCopyright = nullptr;
    QLabel* LibCopyright2 = nullptr;

    // The made text under its title: the output buttons are enabled and CliqSurOk hidden.
    void MontrerTexte(const QString& titre, const QString& rtf);
    // Shows the choice panel with the list's boxes under the caption (no caption: none shown); a box
    // of the second column stands beside the box before it.
    void DefinirChoix(const QString& legende, const ChoixTextes::Liste& liste);
    // The panel's own caption: a solar-return text names its return's date there, in bold; an
    // empty line gives back whose texts they are (texts 4089 and 4088).
    void DefinirLegendeCadre(const QString& ligne);
    QString LegendeCadre() const;
    void CacherChoix();
    // The Black Moon's box named after the one the text options choose now.
    void RenommerLuneNoire();
    // The language frame of the panel ("Langue des textes"): a button for each language offered
    // (codes 1 to 5), the one of `choisie` selected (the first when none is); hidden when no
    // language is offered, or when only one is and it is `courante`.
    void DefinirLangues(const std::vector<int16_t>& langues, int16_t choisie, int16_t courante);
    // The language selected in the frame, 0 when the frame is hidden.
    int16_t LangueChoisie() const;
    QWidget* CadLangue = nullptr;
    // The dominant-planet method of the dominants text (its frame CadForces, hidden by default):
    // each item's data is the method's number.
    QWidget* CadForces = nullptr;
    QComboBox* CmbForces = nullptr;

    // The credits of the texts shown (text 4497 with the credit); an empty credit hides them.
    void DefinirCredit(const QString& credit);
    bool ChoixVisible() const;
    // The list as the user left it: each shown box ticked or not.
    ChoixTextes::Liste Choix() const;
    // The Init menu: every enabled point box of the panel ticked, or every point box cleared (the
    // boxes from the list's first to its last point box).
    void InitialiserCases(bool cocher);
    // A click on the caption LibQor: the quick selections of the family, one after the other. In
    // families 1 and 2 every box but 0, 1 and 25 to 28 is ticked, then cleared, and so on; in
    // families 3 and 5 (boxes 0 to 3 and 26 untouched) every box but 18 to 25, then every box, then
    // 18 to 25 only, then none. Other families: nothing.
    void SelectionRapide();
    int NbClicsLibQor = 0;
    // Cancel: the language chosen in the Uranian texts' window kept (MemoriserLangueTextes), the
    // text emptied, the window hidden, the main window brought to the front; the instance stays.
    void Annuler();
    // In the window of Halvek's Uranian texts (family 3) with its language frame shown: the
    // language selected there becomes the language of the texts (LangueTextesChoisie and integer
    // option 180), also when the user cancels. Other families keep a language only through OK.
    // In the midpoint report (413) a click on a language keeps it at once: the next report is
    // written in it.
    void MemoriserLangueTextes();
    // The help context of the window (the page F1 opens from anywhere in it), by family: the
    // author portrait 323, the program's and the user's texts and the studies their text command,
    // Halvek's Uranian texts 463, the user's 449, the karmic study 468, the children's portrait 558,
    // the Hindu texts 542, other families none (0).
    int32_t ContexteAide() const;
    // Gives the window its help context for the text command it now serves.
    void MajContexteAide();
    // Under start code 366 a press of OK with the right button lists the keys of the text in a table
    // window instead of writing it (the table's pop-up menu then writes the text from them): true
    // while the text asked so is made. The makers of the windows' texts ask it of their generation.
    static bool ClefsEnTableau();
    // What activation does (run by the window system when the window becomes active).
    void Activer();
    void Desactiver();

signals:
    void Activee();
    void Desactivee();
    void Imprimer();
    void Generer();
    void DeplacerRevolution(int sens);
    // Another method chosen in CmbForces (its number).
    void MethodeForcesChoisie(int methode);
    void SaisirDonnees();
    // The Help button pressed (with the right button: the help in its other format).
    void AideDemandee(bool autreFormat);
    void Exporter();
    void EnvoyerEmail();
    void ModifierModule();
    // A right click in the text.
    void ClicDroitTexte();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // The choice column's width follows its widest box.
    void AjusterColonne();
    int16_t m_famille;
    bool m_modeMiPoints = false;   // laid out for the midpoint report
    bool m_placee = false;         // given its place on the screen (GeometrieTexte)
    ChoixTextes::Liste m_liste;
    std::vector<QHBoxLayout*> m_rangees;   // the rows of two boxes
    std::vector<QLabel*> m_titres;         // the headings above boxes
};
