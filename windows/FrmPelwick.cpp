#include "windows/FrmPelwick.h"
#include "windows/AjustementEcran.h"
#include "charts/forms/InstallationChoix.h"

#include "core/FC.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/EtatDessin.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceImage.h"
#include "shell/BarreMenus.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/ActionsMenus.h"
#include "shell/BarresLaterales.h"
#include "shell/ClassesCommandes.h"
#include "shell/MenusPopup.h"
#include "shell/TableCommandes.h"
#include "windows/FrmShowPopUp.h"
#include "windows/MenuDocuments.h"
#include "drawing/MenusOptionsCarte.h"
#include "windows/SourisCarte.h"

#include <QApplication>
#include <QLayout>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QCloseEvent>
#include <QCursor>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// The document area, whose windows are laid out in the part of it that the side bars leave free.
// The side bars follow the area when the palette's dock beside it changes its width.
class ZoneDocuments : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    void Marges(int gauche, int droite)
    {
        if (viewportMargins() != QMargins(gauche, 0, droite, 0)) setViewportMargins(gauche, 0, droite, 0);
    }
    std::function<void()> Deplacee;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QMdiArea::resizeEvent(e);
        if (Deplacee) Deplacee();
    }
    void moveEvent(QMoveEvent* e) override
    {
        QMdiArea::moveEvent(e);
        if (Deplacee) Deplacee();
    }
};

// A side bar: its mouse events go to the command panels' handlers. Shown or hidden, it has the
// document area lay its windows out beside it again.
class BarreLaterale : public QWidget {
public:
    BarreLaterale(bool gauche, QWidget* parent) : QWidget(parent), m_gauche(gauche)
    {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }
    std::function<void()> Change;

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (Change) Change();
    }
    void hideEvent(QHideEvent* e) override
    {
        QWidget::hideEvent(e);
        if (Change) Change();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        const int16_t bouton = e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4;
        if (m_gauche) Metro::SourisBarreGauche(false, bouton, e->modifiers() & Qt::ControlModifier);
        else Metro::SourisBarreDroite(false, bouton);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (m_gauche && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            Metro::CliquerBarreGauche();
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (m_gauche) Metro::SourisBarreGauche(true, 0, false);
        else Metro::SourisBarreDroite(true, 0);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (!m_gauche && e->button() == Qt::LeftButton) Metro::DoubleCliquerBarreDroite();
    }

private:
    bool m_gauche;
};

// Twips and device-independent pixels on the main window's screen.
double DpiX(const QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double DpiY(const QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
int EnPixelsX(const QWidget* w, double twips) { return static_cast<int>(twips * DpiX(w) / 1440.0 + 0.5); }
int EnPixelsY(const QWidget* w, double twips) { return static_cast<int>(twips * DpiY(w) / 1440.0 + 0.5); }
float EnTwipsX(const QWidget* w, int px) { return static_cast<float>(px * 1440.0 / DpiX(w)); }
float EnTwipsY(const QWidget* w, int px) { return static_cast<float>(px * 1440.0 / DpiY(w)); }

}  // namespace

FrmPelwick::FrmPelwick(QWidget* parent) : QMainWindow(parent), m_mdi(new ZoneDocuments(this))
{
    setObjectName(QStringLiteral("FrmPelwick"));
    setCentralWidget(m_mdi);
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    ZoneMdiPrincipale = m_mdi;
    // The caption names the product and the language version of the loaded library.
    LegendeFenetrePrincipale = QStringLiteral("Velmor 11 - ") + Ressources::Texte(1004);
    setWindowTitle(LegendeFenetrePrincipale);
    // The two side bars of the command panels, 200 twips wide, hidden until a panel uses them.
    m_barreGauche = new BarreLaterale(true, this);
    m_barreDroite = new BarreLaterale(false, this);
    for (auto* b : {static_cast<BarreLaterale*>(m_barreGauche), static_cast<BarreLaterale*>(m_barreDroite)}) {
        b->setFixedWidth(EnPixelsX(this, 200));
        b->hide();
        b->Change = [this] { PlacerBarres(); };
    }
    static_cast<ZoneDocuments*>(m_mdi)->Deplacee = [this] { PlacerBarres(); };
    // Ctrl+F4 closes the active window of the document area (chart, table or text window), as the
    // close box of its frame does.
    auto* fermer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    fermer->setObjectName(QStringLiteral("RaccourciFermerFenetre"));
    const auto fermerCourante = [this] {
        if (QMdiSubWindow* w = m_mdi->currentSubWindow()) w->close();
    };
    connect(fermer, &QShortcut::activated, this, fermerCourante);
    // The frame's own menu may hold the same keys: either way the window closes once.
    connect(fermer, &QShortcut::activatedAmbiguously, this, fermerCourante);
    resize(1024, 720);
    // Every window shown from now on fits its screen.
    AjustementEcran::Installer();
    InstallerServices();
    // The cursor timer of the chart windows' button bars.
    m_timerCurseur = new QTimer(this);
    m_timerCurseur->setInterval(200);
    connect(m_timerCurseur, &QTimer::timeout, this, [this] { TickCurseur(); });
    m_timerCurseur->start();
}

void FrmPelwick::TickCurseur()
{
    Metro::PositionsCurseur p;
    const QPoint c = QCursor::pos();
    p.curseurX = EnTwipsX(this, c.x());
    p.curseurY = EnTwipsY(this, c.y());
    p.bordFenetre = LargeurBordFenetre;
    const QRect g = frameGeometry();
    p.principaleGauche = EnTwipsX(this, g.x());
    p.principaleHaut = EnTwipsY(this, g.y());
    p.principaleLargeur = EnTwipsX(this, g.width());
    p.principaleHauteur = EnTwipsY(this, g.height());
    Metro::MinuterieCurseur(p);
}

void FrmPelwick::PlacerBarres()
{
    // The windows of the area start beside the left bar shown, never under it (their titles, the
    // chart names and the first columns of their tables begin there). The right bar, a handle of
    // the chart windows' button bars, stays over the area's right edge.
    static_cast<ZoneDocuments*>(m_mdi)->Marges(m_barreGauche->isVisibleTo(this) ? m_barreGauche->width() : 0, 0);
    const QRect zone = m_mdi->geometry();
    m_barreGauche->setGeometry(zone.left(), zone.top(), m_barreGauche->width(), zone.height());
    m_barreDroite->setGeometry(zone.right() + 1 - m_barreDroite->width(), zone.top(), m_barreDroite->width(),
                               zone.height());
    m_barreGauche->raise();
    m_barreDroite->raise();
}

bool FrmPelwick::CopierTexteActif(QString& erreur)
{
    QWidget* w = QApplication::focusWidget();
    QString texte;
    if (auto* l = qobject_cast<QLineEdit*>(w)) texte = l->text();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) texte = t->toPlainText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) texte = p->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(w)) texte = c->currentText();
    else {
        erreur = QStringLiteral("no text box has the focus");
        return false;
    }
    QClipboard* presse = QGuiApplication::clipboard();
    if (!presse) {
        erreur = QStringLiteral("the clipboard cannot be reached");
        return false;
    }
    presse->setText(texte);
    return true;
}

FrmPelwick::~FrmPelwick()
{
    if (ZoneMdiPrincipale == m_mdi) ZoneMdiPrincipale = nullptr;
    for (QWidget* b : {m_barreGauche, m_barreDroite}) static_cast<BarreLaterale*>(b)->Change = nullptr;
    static_cast<ZoneDocuments*>(m_mdi)->Deplacee = nullptr;
    BarreMenus::AppliquerBarre = nullptr;
    ServicesMenus.Afficher = nullptr;
    ServicesMenusPopup.CopierTexteActif = nullptr;
    ServicesFenetresPrincipales.Arranger = nullptr;
    ServicesDispatch.AfficherFenetrePrincipale = nullptr;
    ServicesDispatch.Quitter = nullptr;
    FC::services.EcrireLegendePrincipale = nullptr;
    OptionsVoisins::services.EtatMenuCommande = nullptr;
    FenetresAttente::Retirer();
}

void FrmPelwick::InstallerServices()
{
    BarreMenus::AppliquerBarre = [this] { AppliquerBarre(); };
    ServicesMenus.Afficher = [this](MenuContextuel m) { AfficherMenu(m); };
    ServicesMenusPopup.CopierTexteActif = [](QString& erreur) { return CopierTexteActif(erreur); };
    // The point menu's texts: the pop-up files, the descriptions of the clicked item and the
    // pop-up text window, modal or not.
    ServicesActionsMenus.FichierTextesPopup = [](bool auteur, bool uranien) {
        return Visual::GetFichierTextesPopup(auteur, uranien);
    };
    ServicesActionsMenus.TexteObjetClique = [](bool position, bool detail) {
        return Visual::GetTexteZone(position, detail).Texte;
    };
    ServicesActionsMenus.TexteAspectClique = [] { return Visual::TexteAspectsPoint(false, ObjetClique.Index); };
    ServicesActionsMenus.AfficherPopUpTexte = [](bool modal, const QString& titre, const QString& texte) {
        FrmShowPopUp::AfficherPopUpTexte(modal, titre, texte);
    };
    ServicesFenetresPrincipales.Arranger = [this](int16_t c) { Arranger(c); };
    ServicesDispatch.AfficherFenetrePrincipale = [this] { RamenerDevant(); };
    ServicesDispatch.Quitter = [this] {
        m_quitte = true;
        A2::Quitter();
    };
    ServicesDispatch.Bip = [] { QApplication::beep(); };
    FC::services.EcrireLegendePrincipale = [](const QString& texte) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* principale = qobject_cast<FrmPelwick*>(w)) principale->setWindowTitle(texte);
    };
    OptionsVoisins::services.EtatMenuCommande = [this](int16_t commande, bool actif, bool visible) {
        // A command that cannot run now stays hidden and disabled, whatever its state asks.
        const bool disponible = AS1FO::TitreCommande(commande);
        for (auto& m : BarreMenus::BarreCourante.menus)
            for (auto& a : m.articles)
                if (a.commande == commande && !a.separateur && !a.legende.isEmpty()) {
                    a.actif = actif && disponible && AS::EstCommandeConstruite(commande);
                    a.visible = visible && disponible;
                }
        AppliquerBarre();
    };
    FenetresAttente::Installer(this);
    TerminerProgramme = [] { QCoreApplication::exit(0); };
}

FenetreDemarrage FrmPelwick::ServicesDemarrage()
{
    FenetreDemarrage f;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    f.twipsParPixelX = static_cast<int32_t>(1440.0 / DpiX(this) + 0.5);
    f.twipsParPixelY = static_cast<int32_t>(1440.0 / DpiY(this) + 0.5);
    f.ecranLargeur = EnTwipsX(this, g.width());
    f.ecranHauteur = EnTwipsY(this, g.height());
    f.Montrer = [this] { show(); };
    f.Tailler = [this](const TailleDemarrage& t) {
        if (t.maximisee) {
            showMaximized();
            return;
        }
        showNormal();
        if (t.tailleSeule) {
            resize(EnPixelsX(this, t.rect.largeur), EnPixelsY(this, t.rect.hauteur));
        } else {
            move(EnPixelsX(this, t.rect.gauche), EnPixelsY(this, t.rect.haut));
            resize(EnPixelsX(this, t.rect.largeur), EnPixelsY(this, t.rect.hauteur));
        }
    };
    f.CreerFenetreCarte = [this] { CreerFenetreCarte(); };
    f.MenusConstruits = [this] { AppliquerBarre(); };
    f.Disposer = [this] {
        // The menu bar, once its menus are in it, would show itself through a request left queued
        // until the start chart's drawing lets the events run; shown now, it takes its height from
        // the work area before that drawing.
        menuBar()->show();
        if (layout()) layout()->activate();
    };
    f.PointControle = [](const QString& t) { Messages::Afficher(t); };
    return f;
}

void FrmPelwick::CreerFenetreCarte()
{
    // The first chart window; its level pictures are the dispatch's surfaces. The welcome
    // drawing is redrawn by the chart windows' one-second duties while no chart is shown.
    GestionCarte::ServicesFenetres.AfficherAccueil = [] { A2::AfficherAccueil(false); };
    if (!GestionCarte::FenetreCourante()) GestionCarte::CreerFenetreCarte();
    if (FrmCarte* f = GestionCarte::FenetreCourante())
        for (size_t i = 0; i < Surfaces.fenetre.size(); ++i) Surfaces.fenetre[i] = &f->Pic[i]->Surface();
    Demarrage::AssurerSurfacesDispatch();
}

void FrmPelwick::AppliquerBarre()
{
    QMenuBar* barre = menuBar();
    barre->clear();
    const BarreMenus::Barre& b = BarreMenus::BarreCourante;
    // Items from which a sub-menu hangs.
    auto sousMenu = [&b](const QString& tableau, int16_t index) -> const BarreMenus::Menu* {
        for (const auto& s : b.sousMenus)
            if (s.parent == tableau && s.indexParent == index) return &s;
        return nullptr;
    };
    auto ajouter = [this](QMenu* menu, const BarreMenus::Menu& m, const BarreMenus::Article& a) {
        QAction* act = menu->addAction(a.legende);
        act->setEnabled(a.actif);
        act->setData(a.commande);
        if (!a.raccourci.isEmpty()) act->setShortcut(QKeySequence(a.raccourci));
        if (a.coche) {
            act->setCheckable(true);
            act->setChecked(true);
        }
        const QString tableau = m.tableau;
        const int16_t index = a.index;
        connect(act, &QAction::triggered, this, [tableau, index] { A2::CliquerMenu(tableau, index); });
    };
    for (const BarreMenus::Menu& m : b.menus) {
        if (!m.visible) continue;
        QMenu* menu = barre->addMenu(m.legende);
        menu->setObjectName(m.tableau);
        for (const BarreMenus::Article& a : m.articles) {
            if (!a.visible) continue;
            if (a.separateur) {
                menu->addSeparator();
                continue;
            }
            // The technique documents found in the program folder hang from their command's item.
            if (ClassesCommandes::DansEnsemble(QStringLiteral("menu-documents"), a.commande)) {
                QMenu* sm = menu->addMenu(a.legende);
                sm->setObjectName(QStringLiteral("MenAut"));
                sm->menuAction()->setData(a.commande);
                sm->setEnabled(a.actif);
                for (size_t i = 0; i < MenuDocuments::MenAut.size(); ++i) {
                    const MenuDocuments::Article& d = MenuDocuments::MenAut[i];
                    if (!d.visible) continue;
                    // In the text-number mode an item shows its help context number.
                    const QString legende = CodeDemarrage == 30 ? QString::number(a.commande) : d.legende;
                    connect(sm->addAction(legende), &QAction::triggered, this, [i] { MenuDocuments::Ouvrir(i); });
                }
                continue;
            }
            if (const BarreMenus::Menu* s = sousMenu(m.tableau, a.index); s && s->visible) {
                QMenu* sm = menu->addMenu(a.legende);
                sm->setObjectName(s->tableau);
                for (const BarreMenus::Article& x : s->articles)
                    if (x.visible) ajouter(sm, *s, x);
                continue;
            }
            ajouter(menu, m, a);
        }
        // The interpretation menu ends with the separate text-module product.
        if (m.tableau == QLatin1String("Men8") && b.produitTextes.visible) {
            menu->addSeparator();
            QAction* act = menu->addAction(b.produitTextes.legende);
            act->setObjectName(QStringLiteral("mnuOVN"));
            act->setEnabled(b.produitTextes.actif);
            act->setShortcut(QKeySequence(b.produitTextes.raccourci));
            connect(act, &QAction::triggered, this, [] { A2::CliquerProduitTextes(); });
        }
        // The help menu offers the reminder of backups and updates last.
        if (m.tableau == QLatin1String("Men7")) {
            menu->addSeparator();
            connect(menu->addAction(ChoixFenetres::LegendeRappel()), &QAction::triggered, this,
                    [this] { ChoixFenetres::AfficherRappel(this); });
        }
        // The files menu ends with the list of the open windows of the multiple-document area.
        if (m.tableau == QLatin1String("Men0")) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] {
                for (QAction* a : menu->actions())
                    if (a->property("fenetre").isValid()) delete a;
                // The windows the user sees: a closed chart window is only hidden, kept for the
                // next chart.
                QList<QMdiSubWindow*> fenetres;
                for (QMdiSubWindow* w : m_mdi->subWindowList())
                    if (!w->isHidden()) fenetres << w;
                if (fenetres.isEmpty()) return;
                QAction* sep = menu->addSeparator();
                sep->setProperty("fenetre", true);
                for (QMdiSubWindow* w : fenetres) {
                    // A title's "&" (between a synastry's two names) is text, not an accelerator mark.
                    QAction* a = menu->addAction(QString(w->windowTitle()).replace(u'&', QStringLiteral("&&")));
                    a->setProperty("fenetre", true);
                    a->setCheckable(true);
                    a->setChecked(w == m_mdi->activeSubWindow());
                    const QPointer<QMdiSubWindow> cible(w);
                    connect(a, &QAction::triggered, this, [this, cible] {
                        if (cible) m_mdi->setActiveSubWindow(cible);
                    });
                }
            });
        }
    }
}

QMenu* FrmPelwick::ConstruireMenu(MenuContextuel quel, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const MenuContextuelModele& m = Menu(quel);
    for (size_t i = 0; i < m.Entrees.size(); ++i) {
        const EntreeMenuContextuel& e = m.Entrees[i];
        if (!e.Visible || e.Caption.isEmpty()) continue;
        if (e.Caption == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        const auto rang = static_cast<int16_t>(i);
        // A row whose work waits for a part of the program not built yet is shown disabled.
        const bool actif = e.Enabled && MenusPopup::RangConstruit(quel, rang);
        if (quel == MenuContextuel::Pla && i == 4 && !m.SousMenu.empty()) {
            QMenu* sm = menu->addMenu(e.Caption);
            sm->setEnabled(actif);
            for (size_t k = 0; k < m.SousMenu.size(); ++k) {
                const EntreeMenuContextuel& s = m.SousMenu[k];
                if (!s.Visible || s.Caption.isEmpty()) continue;
                QAction* a = sm->addAction(s.Caption);
                a->setEnabled(s.Enabled);
                const auto r = static_cast<int16_t>(k);
                connect(a, &QAction::triggered, this, [quel, r] { MenusPopup::Cliquer(quel, r, true); });
            }
            continue;
        }
        QAction* a = menu->addAction(e.Caption);
        a->setEnabled(actif);
        if (e.ContexteAide > 0) a->setProperty("HelpContextID", e.ContexteAide);   // F1 on the highlighted item
        if (e.Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        connect(a, &QAction::triggered, this, [quel, rang] { MenusPopup::Cliquer(quel, rang, false); });
    }
    return menu;
}

void FrmPelwick::AfficherMenu(MenuContextuel quel)
{
    QMenu* menu = ConstruireMenu(quel, this);
    menu->exec(QCursor::pos());
    delete menu;
}

void FrmPelwick::Arranger(int16_t commande)
{
    // The windows the user sees: a closed chart window is only hidden (its object is kept for the
    // next chart) and comes back with none of these commands.
    QList<QMdiSubWindow*> fenetres;
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible()) fenetres << w;
    if (commande == 293) {
        // The first window fills the free area; the others close.
        bool premiere = true;
        for (QMdiSubWindow* w : fenetres) {
            if (premiere) {
                w->showNormal();
                w->setGeometry(0, 0, EnPixelsX(this, A2::LargeurLibreFenetre(EnTwipsX(this, width()))),
                               EnPixelsY(this, EnTwipsY(this, height()) - 700 - HauteurBordFenetre));
                premiere = false;
            } else {
                w->close();
            }
        }
        return;
    }
    // The arranged windows keep clear of the palette's width, counted from the area's left edge.
    const auto positions = A2::ArrangerFenetres(commande, static_cast<int>(fenetres.size()), EnTwipsX(this, width()),
                                                EnTwipsY(this, height()));
    for (qsizetype i = 0; i < fenetres.size() && i < static_cast<qsizetype>(positions.size()); ++i) {
        QMdiSubWindow* w = fenetres[i];
        w->showNormal();
        w->raise();
        w->move(EnPixelsX(this, positions[i][0] - A2::kMargeGaucheFenetres), EnPixelsY(this, positions[i][1]));
    }
}

void FrmPelwick::RamenerDevant()
{
    // A minimised window comes back as it was before; a maximised or resized one keeps its size.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FrmPelwick::MessageInstance(const QString& message)
{
    RamenerDevant();
    if (!message.contains(QStringLiteral(".gam"), Qt::CaseInsensitive)) return;
    // The chart file named by the second start becomes the natal chart shown.
    LigneCommande = message;
    int16_t genre = 1;
    A2::SetFichierCartesActif(0, genre);
    Demarrage::AppliquerModeDepart(QStringLiteral("nat"));
}

void FrmPelwick::closeEvent(QCloseEvent* e)
{
    if (m_quitte) {
        e->accept();
        return;
    }
    CommandeCourante = 27;
    AS::ApresDispatch();
    // The dispatch turns a command that draws nothing into a redraw while the window's chart
    // command is 0; the quit command then goes to the executor itself. A quit the dispatch ran
    // (or refused) leaves the command as it was: it is not run a second time.
    if (!m_quitte && !AS::CommandeEnCours() && CommandeCourante != 27) {
        CommandeCourante = 27;
        AS::ExecuterCommande();
    }
    // The quit command came back without ending the program: the window stays.
    if (m_quitte) e->accept();
    else e->ignore();
}

void FrmPelwick::MemoriserGeometrie()
{
    if (EvenementsBloques || !LigneCommande.contains(QStringLiteral("/SCR"))) return;
    // Stored whatever the window's state: a minimised window keeps its normal rectangle here, a
    // maximised one gives the screen's, which the next start under "/SCR" opens.
    const QRect g = geometry();
    A2::EcrireFenetreXY(-1, {EnTwipsX(this, g.x()), EnTwipsY(this, g.y()), EnTwipsX(this, g.width()),
                             EnTwipsY(this, g.height())});
}

void FrmPelwick::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    PlacerBarres();
    MemoriserGeometrie();
    if (isMinimized() || isMaximized()) return;
    if (y() < 0) move(x(), 0);
}
