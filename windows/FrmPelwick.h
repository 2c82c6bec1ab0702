#pragma once
// The main window: a multiple-document frame whose menu bar is built at run time from the
// command table (shell/BarreMenus.h), the owner of the popup menus (shown from their model,
// core/MenusContextuels.h), the two side bars of the command panels, and the start-up and quit
// of the program (shell/SequenceDemarrage.h). While no chart window of its own kind exists, a
// plain MDI window shows the picture the dispatch draws on.
//
// The side bars forward their mouse events to shell/BarresLaterales.h; a 200 ms timer hides the
// current chart window's button bar once the mouse has left the band above that window.
//
// Installs: ServicesDispatch.AfficherFenetrePrincipale, Quitter, Bip; ServicesMenus.Afficher;
// ServicesMenusPopup.CopierTexteActif; the pop-up texts and descriptions of ServicesActionsMenus;
// ZoneMdiPrincipale; BarreMenus::AppliquerBarre; ServicesFenetresPrincipales.Arranger; the
// options store's menu hooks; the busy window of the waits and the windows they disable
// (Attente::Services.AfficherAttente, FermerAttente, ActiverMenu, ActiverFenetre).

#include "core/MenusContextuels.h"
#include "shell/SequenceDemarrage.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class QMdiArea;
class QMenu;
class QTimer;

class FrmPelwick : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPelwick(QWidget* parent = nullptr);
    ~FrmPelwick() override;
    QMdiArea* zoneMdi() const { return m_mdi; }

    // The start-up's window hooks (show, size, first chart window, menus, checkpoints).
    FenetreDemarrage ServicesDemarrage();
    // Builds the QMenuBar from BarreMenus::BarreCourante.
    void AppliquerBarre();
    // The popup menu of the model at the mouse; runs the chosen row's action.
    void AfficherMenu(MenuContextuel menu);
    // Builds the QMenu of a popup model (rows with a caption, visible; "-" separators).
    QMenu* ConstruireMenu(MenuContextuel menu, QWidget* parent);
    // Window arrangement of commands 315, 316, 317 and 293.
    void Arranger(int16_t commande);
    // The first chart window (a plain view of the dispatch's picture until the chart windows exist).
    // A second start sent its command line: come to the front, open its chart file.
    void MessageInstance(const QString& message);
    // Brings the window to the front (ServicesDispatch.AfficherFenetrePrincipale): a minimised
    // window comes back, a maximised or resized one keeps its size.
    void RamenerDevant();
    // The left and right side bars (handles of the command panels).
    QWidget* barreGauche() const { return m_barreGauche; }
    QWidget* barreDroite() const { return m_barreDroite; }
    // The text of the focused text box to the clipboard as plain text; false with the reason.
    static bool CopierTexteActif(QString& erreur);
    // True once the quit routine has run.
    bool Quitte() const { return m_quitte; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void InstallerServices();
    void CreerFenetreCarte();
    void MemoriserGeometrie();

    void PlacerBarres();
    void TickCurseur();

    QMdiArea* m_mdi;
    QWidget* m_barreGauche;
    QWidget* m_barreDroite;
    QTimer* m_timerCurseur;
    bool m_quitte = false;
};

namespace FenetresAttente {
// The busy strip of long runs shown in the busy window, and the File menu items of the main
// window enabled by their command (the waits' services).
void Installer(FrmPelwick* fenetre);
// The window is going: its menu items are no longer reachable.
void Retirer();
}  // namespace FenetresAttente
