#pragma once
// The windows of the command panels: the function screen FrmMetro1 (a window of columns of tiles
// on a background that scrolls sideways), the button bar FrmMetroCart of a chart kind (a
// see-through child laid over the current chart window: only its buttons show, and a mask lets
// every other click reach the chart), and the rich-text help pop-up. The windows keep their
// logic in the models of panels/Panneau.h; the operations the program calls (show the screen,
// activate a bar ...) are the functions of namespace Metro below, which the panels' installer
// hands to the hook tables.

#include "panels/Panneau.h"
#include "panels/forms/BoutonPanneau.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QTextEdit;
class QToolButton;
class FrmCarte;

namespace Metro {

class PoigneeDeplacement;

// The program's sources of the panels (command table, menus, texts, option sets).
SourcesPanneau SourcesProgramme();
// The caption of a chart bar's button (GetLegendeCommande).
QString GetLegendeCommande(int32_t commande);

// What the function screen and a chart bar share: their buttons (made on demand, never
// removed), the close cross of the button under the mouse, the move handle, the edit mode of a
// right click, the hover and the deletion of a button.
class FenetreBoutons : public QWidget, public ProprietaireBoutons {
public:
    std::vector<BoutonPanneau*> CmdMetro;
    QToolButton* ImgClose = nullptr;
    PoigneeDeplacement* Deplacement = nullptr;   // DeplacementEcranFonctions, DeplacementBarres
    int IndexBoutonSurvole = -1;

    virtual Panneau& ModelePanneau() = 0;
    // The buttons laid out again from the model.
    virtual void Synchroniser() = 0;
    // A click on a button (the launch, the help button, the edit mode).
    virtual void CliquerBouton(BoutonPanneau* b, Qt::MouseButton bouton, Qt::KeyboardModifiers mod) = 0;

    void Enfonce(BoutonPanneau* b, QMouseEvent* e) override;
    void Entre(BoutonPanneau* b) override;
    void Touche(BoutonPanneau* b, QKeyEvent* e) override;
    void Deposer(BoutonPanneau* b, int32_t colonne, int32_t ligne) override;
    void TerminerEdition(BoutonPanneau* b) override;

protected:
    FenetreBoutons(bool barre, Grille grille, int32_t texteFermer, QWidget* parent, Qt::WindowFlags f = {});
    // The widget the buttons stand on.
    virtual QWidget* Conteneur() { return this; }
    BoutonPanneau* Bouton(size_t i);
    // A right click: alone, exactly this button in edit mode; with Shift or Ctrl, this one toggled.
    void BasculerEdition(BoutonPanneau* b, bool ctrl, bool maj);
    // The close cross of the button under the mouse deletes it.
    void SupprimerSurvole();

private:
    bool m_barre;
};

class FrmMetro1 : public FenetreBoutons {
public:
    explicit FrmMetro1(QWidget* parent, SourcesPanneau sources = SourcesProgramme());
    ~FrmMetro1() override;

    QWidget* Pic1 = nullptr;

    EcranFonctions& Modele() { return *m_modele; }
    Panneau& ModelePanneau() override { return *m_modele; }
    // Builds the screen from its file (generated when missing or nearly empty) and shows it.
    // `montrer` false: built from its file but left hidden (it then takes the automatic buttons).
    void ConstruirePanneau(bool montrer = true);
    // Deletes the file and generates the screen again in the mode.
    void Reinitialiser(int16_t mode);
    void Synchroniser() override;
    // A command run by the dispatcher gets its button (false when it had one or no room).
    bool AjouterCommande(int16_t commande, const QString& legende, int16_t indexCouleur);
    // Repacks or sorts the buttons.
    void Disposer(bool trier);
    void CliquerBouton(BoutonPanneau* b, Qt::MouseButton bouton, Qt::KeyboardModifiers mod) override;
    // The sideways scroll of a drag on the background from x0 to x (pixels).
    void Defiler(int x0, int x);

protected:
    QWidget* Conteneur() override { return Pic1; }
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The mouse over the window outside the background and its tiles (the strip below the
    // background, the room left of a background scrolled right): the close cross goes.
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // The tiles are seen whole: a window whose right edge cuts a column ends before it (its left
    // edge moves right, clear of the tool palette), one whose bottom cuts a row grows down within
    // the screen's available area; one that cuts no tile keeps its size.
    void MontrerTuilesEntieres();
    std::unique_ptr<EcranFonctions> m_modele;
    int m_xEnfonce = 0;
};

class FrmMetroCart : public FenetreBoutons {
public:
    FrmMetroCart(int slot, int16_t typeCarte, SourcesPanneau sources = SourcesProgramme());
    ~FrmMetroCart() override;

    int Slot() const { return m_slot; }
    int16_t TypeCarte() const { return m_modele->TypeCarte(); }
    BarreCarte& Modele() { return *m_modele; }
    Panneau& ModelePanneau() override { return *m_modele; }

    // Laid over a chart window (its child, its whole area), the grid computed for its size.
    void PlacerSur(QWidget* fenetre);
    // Builds the buttons from the file (generated when empty).
    void Construire();
    void Synchroniser() override;
    // Colours and availability of every button, then the mask.
    void MajBoutons();
    // Shows only the buttons wholly inside both the chart window and the main window; the rest of
    // the bar lets the mouse through.
    void MasquerBoutonsHorsFenetre();
    void CliquerBouton(BoutonPanneau* b, Qt::MouseButton bouton, Qt::KeyboardModifiers mod) override;
    // The number of this bar's last showing (a count over every bar of the program).
    uint32_t Montrage() const { return m_montrage; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int m_slot;
    uint32_t m_montrage = 0;
    std::unique_ptr<BarreCarte> m_modele;
};

// ---- The operations ----
// A step of building the function screen: a box when the command line holds "STOP2".
void TracerEcran(const QString& etape);
FrmMetro1* EcranFonctionsFenetre();            // null while not loaded
void AfficherEcranFonctions();
void OuvrirEcranFonctions(bool reinitialiser);
void DechargerEcranFonctions();
// Brings the function screen to the front when it is shown; when it is not loaded, loads it again
// from its file without showing it, as the panel menu does after it has closed the screen.
void AmenerEcranDevant();
// The bar of the current chart window (null none), activation and closing.
FrmMetroCart* BarreCourante();
void ActiverBarresBoutons(bool force);
// The chart a bar's zoom button enlarges: the current level's chart in a layout of two or three
// pictures (the second level's), the window's chart otherwise (CommandeCourante, CommandeFenetre).
void ChoisirCarteAgrandie();
void FermerBarreCarte();
void EffacerFichierBarre();
void MajBarresCartes();
void MenuEcranFonctions();
void AfficherOptionsPanneau();
// The help pop-up: the screen's help file of the language, beside a button; closed.
void AfficherAideSurvol(QWidget* bouton);
void FermerPopUpAide();
QString FichierAideEcran();
// Paints the main window's side bands (not under start codes 323 and 952).
void DessinerBandesLaterales(QWidget* gauche, QWidget* droite);
// Closes every panel window (the main window goes).
void FermerTout();

}  // namespace Metro
