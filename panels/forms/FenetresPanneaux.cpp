/*
 * Runs the two kinds of button window, the function screen and the see-through bars laid over
 * chart windows, with their hover help, context menu and the side bands. In both, a model holds
 * the tiles and their file; an edit changes the model, then Synchroniser copies it onto a pool of
 * reused button widgets. Button events come back through Enfonce, Entre and Touche, and a left
 * click runs a command with global flags set around it. Screen and bars live in global QPointers
 * that may be null. A bar is placed on its chart window before it is built, because its grid
 * depends on that window's size.
 */
#include "panels/forms/FenetresPanneaux.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FenetreTexteActive.h"
#include "core/EtatCarte.h"
#include "core/Cp1252.h"
#include "charts/DialoguesFichiers.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/AideDialogues.h"
#include "options/Options.h"
#include "panels/Couleurs.h"
#include "panels/EtatPanneaux.h"
#include "panels/Listes.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/PoigneeDeplacement.h"
#include "drawing/CouronneZodiaque.h"
#include "shell/ActionsMenus.h"
#include "shell/BarreMenus.h"
#include "shell/BarresLaterales.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"
#include "shell/VueAgrandie.h"
#include "texts/Rtf.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmShowPopUp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>
#include <array>

namespace Metro {

namespace {

// The QPointers turn null by themselves when their widget is destroyed, by this code or by a
// parent window, so a null test is enough before use.
QPointer<FrmMetro1> g_ecran;
std::array<QPointer<FrmMetroCart>, EmplacementsBarres::kNombre> g_barres{};
// Tells which slot of g_barres belongs to which chart kind; a slot freed or reassigned here must
// have its bar deleted as well.
EmplacementsBarres g_emplacements;
// Index in g_barres of the bar last activated, -1 before the first one. It may point to a slot
// whose bar is gone, so read it through BarreCourante.
int g_barreCourante = -1;
QPointer<QTextEdit> g_popUp;

QWidget* FenetrePrincipale()
{
    // The main window is found by its object name, so renaming it there would make this return
    // null and leave the screen without a parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->objectName() == QLatin1String("FrmPelwick")) return w;
    return nullptr;
}

// The count starts again from 0 at midnight; 13:00:00.5 gives 46800.5.
double SecondesDepuisMinuit() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void PasserTouche(QKeyEvent* e)
{
    AS::PasserToucheFenetre(e->key(), e->modifiers(), e->text());
}

// The article of the main window's menus that carries a command, null none.
const BarreMenus::Article* ArticleDe(int32_t commande, QString* tableau = nullptr)
{
    // The first match wins and separators are skipped. The returned pointer goes into the current
    // menu bar's own vectors, so it must not be kept once the menus are rebuilt.
    auto chercher = [&](const std::vector<BarreMenus::Menu>& menus) -> const BarreMenus::Article* {
        for (const auto& m : menus)
            for (const auto& a : m.articles)
                if (!a.separateur && a.commande == commande) {
                    if (tableau) *tableau = m.tableau;
                    return &a;
                }
        return nullptr;
    };
    // The top menus are searched before the submenus. When neither has the command, tableau is
    // left as the caller passed it.
    if (const auto* a = chercher(BarreMenus::BarreCourante.menus)) return a;
    return chercher(BarreMenus::BarreCourante.sousMenus);
}

QToolButton* CreerImgClose(QWidget* parent, const QString& infoBulle)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("ImgClose"));
    b->setText(QStringLiteral("\u00D7"));
    b->setAutoRaise(true);
    // 135 twips are only 9 pixels at 96 dpi, so the cross is kept at 12 pixels or more to stay
    // clickable.
    const int cote = std::max(EnPixels(135), 12);
    b->setFixedSize(cote, cote);
    b->setToolTip(infoBulle);
    b->hide();
    return b;
}

}  // namespace

// ---- Sources ----

namespace {

// The two flags of a command for the current chart window: offered for its chart, active now.
void DisponibiliteBarre(int16_t commande, bool& offerte, bool& active)
{
    // Both flags start from the same fixed test, a command with a title that is built; the service
    // may then change them according to the chart. Without a service the fixed answer stands.
    offerte = active = AS1FO::TitreCommande(commande) && AS::EstCommandeConstruite(commande);
    if (offerte && ServicesDisponibilite.CommandeDisponible)
        ServicesDisponibilite.CommandeDisponible(commande, offerte, active);
}

}  // namespace

// Gives the panel models their view of the program as a set of functions. Each reads the menus,
// texts and globals when it is called, so a change of language or menus is seen without building
// the model again.
SourcesPanneau SourcesProgramme()
{
    SourcesPanneau s;
    s.Disponible = [](int32_t c) { return AS1FO::TitreCommande(c) && AS::EstCommandeConstruite(c); };
    // The top menus come first and the submenus after them, flattened into one list; a separator
    // is given the caption "-" in place of its own.
    s.Articles = [] {
        std::vector<ArticleMenuPanneau> r;
        auto ajouter = [&r](const std::vector<BarreMenus::Menu>& menus) {
            for (const auto& m : menus)
                for (const auto& a : m.articles)
                    r.push_back({m.tableau, a.commande, a.separateur ? QStringLiteral("-") : a.legende});
        };
        ajouter(BarreMenus::BarreCourante.menus);
        ajouter(BarreMenus::BarreCourante.sousMenus);
        return r;
    };
    s.Texte = [](int32_t n) { return Ressources::Texte(n); };
    s.LegendeBarre = [](int32_t c) { return GetLegendeCommande(c); };
    s.OffertBarre = [](int32_t c) {
        // Asked of a neutral chart (one level, the first slot, the options' house system).
        const int16_t slot = SlotCourant, images = NombreImagesFenetre, dessin = TypeDessinCarte;
        const int16_t maisons = SystemeMaisonsEnCours, technique = CommandeTechnique;
        SlotCourant = 0;
        NombreImagesFenetre = 0;
        TypeDessinCarte = 0;
        SystemeMaisonsEnCours = OptInt[1];
        bool offerte = false, active = false;
        DisponibiliteBarre(static_cast<int16_t>(c), offerte, active);
        SlotCourant = slot;
        NombreImagesFenetre = images;
        TypeDessinCarte = dessin;
        SystemeMaisonsEnCours = maisons;
        CommandeTechnique = technique;
        return offerte;
    };
    s.JeuOptionsNomme = [](int32_t c) {
        QString tableau;
        const auto* a = ArticleDe(c, &tableau);
        // True only for a command of the table Men6 whose caption is not blank; spaces alone count
        // as no name.
        return a && tableau == QLatin1String("Men6") && !a->legende.trimmed().isEmpty();
    };
    s.Trace = [](const QString& etape) { TracerEcran(etape); };
    return s;
}

void TracerEcran(const QString& etape)
{
    // The trace steps appear as messages only while TraceStop2 is on.
    if (TraceStop2) Messages::Afficher(etape);
}

QString GetLegendeCommande(int32_t commande)
{
    // The caption is looked for in three places, in this order: the user's own name in the Men6
    // table for an option set, the bar's short text, and last the command's title with the
    // technique's name as tool tip, joined as "caption|tool tip".
    TitreCommande = 0;
    if (commande == 269 || (commande >= 901 && commande <= 999)) {
        QString tableau;
        const auto* a = ArticleDe(commande, &tableau);
        if (a && tableau == QLatin1String("Men6") && !a->legende.isEmpty()) return a->legende;
    }
    const int32_t texte = TexteLegendeBarre(commande);
    if (texte > 0) return Ressources::Texte(texte);
    // Called for its effect on the global TitreCommande, which is read on the next line and set
    // back to 0.
    AS1FO::TitreCommande(commande);
    const int32_t titre = TitreCommande;
    TitreCommande = 0;
    // GetNomTechnique takes no command, so CommandeTechnique is lent to this one during the call
    // and then put back.
    const int16_t technique = CommandeTechnique;
    CommandeTechnique = static_cast<int16_t>(commande);
    const QString nom = Ressources::NettoyerLibelle(TI::GetNomTechnique(3));
    CommandeTechnique = technique;
    return Ressources::TextePartie(titre, 2) + u'|' + nom;
}

// ---- The help pop-up ----

QString FichierAideEcran() {
    // One help file for each text language: the language code is part of the file name.
    return DossierProgramme + QStringLiteral("Metro1") + CodeLangueTexte + QStringLiteral(".rtf");
}

namespace {

// Keys typed in the help pop-up act as in a chart window.
class TouchesPopUp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Every key press is taken, so the text box does not handle it itself; other events go on
        // to the box as usual.
        if (e->type() != QEvent::KeyPress) return false;
        PasserTouche(static_cast<QKeyEvent*>(e));
        return true;
    }
};

}  // namespace

// Shows the help text beside a button, or at the screen's origin when the button is null. Without
// a help file for the language nothing is shown and the flag stays as it was.
void AfficherAideSurvol(QWidget* bouton)
{
    QFile f(FichierAideEcran());
    if (!f.open(QIODevice::ReadOnly)) return;
    if (!g_popUp) {
        g_popUp = new QTextEdit;
        g_popUp->setObjectName(QStringLiteral("FrmNewPopUp"));
        g_popUp->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Shown without taking the focus, so that the window under the pointer stays the active
        // one.
        g_popUp->setAttribute(Qt::WA_ShowWithoutActivating);
        g_popUp->setReadOnly(true);
        g_popUp->setAttribute(Qt::WA_DeleteOnClose);
        QPalette p = g_popUp->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        g_popUp->setPalette(p);
        g_popUp->document()->setDocumentMargin(EnPixels(90));
        // The flag also falls when the pop-up is destroyed by another way than FermerPopUpAide.
        QObject::connect(g_popUp, &QObject::destroyed, [] { PopUpAideAffiche = false; });
        // The filter is a child of the pop-up and dies with it. It is set on the box and on its
        // viewport, so that keys sent to either are caught.
        auto* touches = new TouchesPopUp(g_popUp);
        g_popUp->installEventFilter(touches);
        g_popUp->viewport()->installEventFilter(touches);
    }
    GestionRTF::RtfVersDocument(Cp1252::Decoder(f.readAll()), *g_popUp->document());
    // Fitted to the text, beside the button, kept inside the screen.
    g_popUp->document()->setTextWidth(EnPixels(5000));
    const QSize taille(EnPixels(5000) + 4, static_cast<int>(g_popUp->document()->size().height()) + 4);
    g_popUp->resize(taille);
    // To the right of a tile 2300 twips wide, with a gap of 460 twips, and a little below it.
    QPoint pos = bouton ? bouton->mapToGlobal(QPoint(EnPixels(2760), EnPixels(1430))) : QPoint(0, 0);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect ecran = s->availableGeometry();
        // With no room on the right, the pop-up goes to the left of the button and touches its
        // edge.
        if (pos.x() + taille.width() > ecran.right() && bouton)
            pos.setX(bouton->mapToGlobal(QPoint(0, 0)).x() - taille.width());
        // With no room below, the pop-up's bottom is put level with the bottom of a tile, which is
        // 650 twips high.
        if (pos.y() + taille.height() > ecran.bottom() - EnPixels(650) && bouton)
            pos.setY(bouton->mapToGlobal(QPoint(0, 0)).y() - taille.height() + EnPixels(650));
    }
    g_popUp->move(pos);
    g_popUp->show();
    PopUpAideAffiche = true;
}

// The screen's help in the rich-text window, with its help button, when the help button is
// clicked; nothing when the language has no help file.
void AfficherAideEcran()
{
    QFile f(FichierAideEcran());
    if (!f.open(QIODevice::ReadOnly)) return;
    FrmShowPopUp* p = FrmShowPopUp::AfficherPopUpTexte(false, Ressources::Texte(5074), QString());
    if (!p) return;
    p->CmdAid->show();
    // The text goes in before Dimensionner is called, so that the window is sized with its content
    // present.
    GestionRTF::RtfVersDocument(Cp1252::Decoder(f.readAll()), *p->rtfTexte->document());
    p->Dimensionner(true, true, false);
}

void FermerPopUpAide()
{
    if (g_popUp) g_popUp->close();
    // Cleared at once, because a window with WA_DeleteOnClose is destroyed only later, and callers
    // test the flag to know whether the pop-up shows.
    PopUpAideAffiche = false;
}

// ---- The windows of buttons ----

FenetreBoutons::FenetreBoutons(bool barre, Grille grille, int32_t texteFermer, QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), m_barre(barre)
{
    ImgClose = CreerImgClose(this, Ressources::Texte(texteFermer));
    // The cross carries no index: the button it stands for is the one that is its parent at the
    // moment of the click.
    QObject::connect(ImgClose, &QToolButton::clicked, this, [this] { SupprimerSurvole(); });
    Deplacement = new PoigneeDeplacement(grille, this);
}

BoutonPanneau* FenetreBoutons::Bouton(size_t i)
{
    // The pool grows up to the index asked for and does not shrink: with three buttons, asking for
    // 5 creates 3, 4 and 5. A button's Index is its place in CmdMetro and the tile's place in the
    // model, so the order must not change.
    while (CmdMetro.size() <= i) {
        auto* b = new BoutonPanneau(m_barre, static_cast<int>(CmdMetro.size()), this, Conteneur());
        b->setObjectName(QStringLiteral("CmdMetro"));
        CmdMetro.push_back(b);
    }
    return CmdMetro[i];
}

void FenetreBoutons::Enfonce(BoutonPanneau* b, QMouseEvent* e) { CliquerBouton(b, e->button(), e->modifiers()); }

void FenetreBoutons::Touche(BoutonPanneau*, QKeyEvent* e) { PasserTouche(e); }

void FenetreBoutons::Deposer(BoutonPanneau* b, int32_t colonne, int32_t ligne)
{
    // The model places the tile first; Synchroniser then lays out every button, since the drop may
    // have changed more than this one.
    ModelePanneau().Deposer(b->Index(), {colonne, ligne});
    b->marqueEdition = 0;
    Deplacement->HideHandles();
    Synchroniser();
}

void FenetreBoutons::TerminerEdition(BoutonPanneau* b)
{
    // A click on the handle without a move ends the edit only; the model is untouched, so the
    // buttons need no new layout.
    b->marqueEdition = 0;
    Deplacement->HideHandles();
    b->Disposer();
}

// Right click on a button. Alone, it takes every other button out of edit mode and puts this one
// in; with Ctrl or Shift it adds this button to those marked, or takes it out if it was marked
// already. The move handle follows the last button put in edit mode.
void FenetreBoutons::BasculerEdition(BoutonPanneau* b, bool ctrl, bool maj)
{
    if (!ctrl && !maj)
        for (BoutonPanneau* x : CmdMetro)
            if (x->marqueEdition == 1) {
                x->marqueEdition = 0;
                Deplacement->HideHandles();
                x->Disposer();
            }
    if (b->marqueEdition == 1 && (ctrl || maj)) {
        b->marqueEdition = 0;
        Deplacement->HideHandles();
        b->Disposer();
    } else {
        b->marqueEdition = 1;
        Deplacement->AttachControl(b);
        b->update();
    }
}

void FenetreBoutons::Entre(BoutonPanneau* b)
{
    // Moves inside the same button end here; without this the cross would be moved and the help
    // file read again at each of them.
    if (b->Index() == IndexBoutonSurvole) return;
    // The bounds test guards against an index left from a longer list. A button in edit mode is
    // not reset and keeps its outlines.
    if (IndexBoutonSurvole >= 0 && size_t(IndexBoutonSurvole) < CmdMetro.size()) {
        BoutonPanneau* avant = CmdMetro[size_t(IndexBoutonSurvole)];
        if (avant->marqueEdition == 0) avant->Disposer();
    }
    // The help button's pop-up, closed by any other button.
    if (b->commande == 575) AfficherAideSurvol(b);
    else if (PopUpAideAffiche) FermerPopUpAide();
    b->survole = true;
    b->update();
    // A new parent hides a widget in Qt, hence the show below. On a 153-pixel tile at 96 dpi the
    // 12-pixel cross starts at 153 - 12 - 2 = 139.
    ImgClose->setParent(b);
    ImgClose->move(b->width() - ImgClose->width() - EnPixels(30), EnPixels(30));
    ImgClose->show();
    ImgClose->raise();
    IndexBoutonSurvole = b->Index();
}

void FenetreBoutons::SupprimerSurvole()
{
    auto* b = dynamic_cast<BoutonPanneau*>(ImgClose->parentWidget());
    // The cross is on a button only after Entre has put it there; on the background or the bar
    // there is nothing to delete.
    if (!b) return;
    ImgClose->hide();
    // The cross leaves the button before the new layout, which may hide that button and everything
    // on it.
    ImgClose->setParent(Conteneur());
    ModelePanneau().Supprimer(b->Index());
    Synchroniser();
}

// ---- The function screen ----

FrmMetro1::FrmMetro1(QWidget* parent, SourcesPanneau sources)
    : FenetreBoutons(false, Grille::Ecran(), 5073, parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmMetro1"));
    setWindowTitle(Ressources::Texte(5121));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x00, 0x4B, 0x5D));
    setPalette(p);
    // The background that holds the tiles. It is wider than the window, and the sideways scroll
    // moves it as a whole under the window's edges.
    Pic1 = new QWidget(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->setAutoFillBackground(true);
    Pic1->setPalette(p);
    Pic1->setFocusPolicy(Qt::StrongFocus);
    Pic1->setMouseTracking(true);
    // The window handles the presses, moves and keys of its background in its own eventFilter.
    Pic1->installEventFilter(this);
    setMouseTracking(true);
    // The base constructor made the cross a child of the window, as the background did not exist
    // yet.
    ImgClose->setParent(Pic1);
    FichierBoutons fichier(NomFichierBoutons(DossierDocuments, true, 0), Grille::Ecran());
    m_modele = std::make_unique<EcranFonctions>(std::move(fichier), std::move(sources));
    m_modele->mode = PanneauFonctions;
    // Sized last, because resizeEvent uses both the background and the model.
    resize(1000, 700);
}

FrmMetro1::~FrmMetro1() = default;

void FrmMetro1::mouseMoveEvent(QMouseEvent* e)
{
    ImgClose->hide();
    e->accept();
}


void FrmMetro1::resizeEvent(QResizeEvent* e)
{
    // The event may be null, since ConstruirePanneau calls this directly; nothing here may read
    // from it.
    QWidget::resizeEvent(e);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Four screen widths leave room for the scroll: 7680 pixels on a screen of 1920.
    const int large = 4 * (s ? s->geometry().width() : 1280);
    // The left position is kept, so a resize does not undo the scroll. The height leaves 500 twips
    // free below and never falls under 2000 twips.
    Pic1->setGeometry(Pic1->x(), 0, large, std::max(height() - EnPixels(500), EnPixels(2000)));
    // The height decides how many rows fit; the move handle takes the same limit, so that a tile
    // cannot be dropped below the last row.
    m_modele->ChangerHauteur(EnTwips(Pic1->height()));
    Deplacement->SetMaxYEcran(m_modele->LignesMax());
}

// Builds the screen in a fixed order: place the window, derive the rows from its height, load the
// file, build the tiles, show them on the buttons, then adjust the window to whole tiles.
void FrmMetro1::ConstruirePanneau(bool montrer)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // To the right of the main window's side band, below its menus.
    if (QWidget* principale = FenetrePrincipale()) {
        const QScreen* ecran = principale->screen();
        const QSize taille = ecran ? ecran->availableSize() : QSize(1024, 768);
        const GestionOptions::Rectangle r = GestionOptions::PositionFenetreDroite(
            static_cast<int>(EnTwips(principale->y())), static_cast<int>(EnTwips(taille.width())),
            static_cast<int>(EnTwips(taille.height())), 200);
        QRect g(EnPixels(r.left), EnPixels(r.top), EnPixels(r.width), EnPixels(r.height));
        // Its title bar below the main window's menus, whatever the height of the desktop's
        // title bars (not known before the desktop has framed the window): at least 30 pixels
        // are left for it.
        if (auto* m = qobject_cast<QMainWindow*>(principale); m && m->menuBar()) {
            // The bar may not be laid out yet: its wanted height counts then.
            const QMenuBar* barre = m->menuBar();
            const int basMenus =
                m->mapToGlobal(QPoint(0, barre->y() + std::max(barre->height(), barre->sizeHint().height()))).y();
            const int titre = std::max(30, isVisible() ? geometry().top() - frameGeometry().top() : 0);
            // Only the top edge moves, so the window gets shorter and its bottom stays. With the
            // menus ending at 60 and a title of 30, the top is at least 90.
            if (g.top() - titre < basMenus) g.setTop(basMenus + titre);
        }
        setGeometry(g);
    }
    Pic1->move(0, 0);
    TracerEcran(QStringLiteral("@2 : Métro 3"));
    // A window that is still hidden gets its resize event only when shown, and the model needs its
    // number of rows before Construire.
    resizeEvent(nullptr);
    TracerEcran(QStringLiteral("@2 : Métro 4"));
    IndexBoutonSurvole = -1;
    FermerPopUpAide();
    m_modele->mode = PanneauFonctions;
    QString erreur;
    // A file that cannot be loaded is reported, and the screen is built all the same.
    if (!m_modele->Fichier().Charger(&erreur))
        FichierUtilisateur::SignalerEchec(m_modele->Fichier().Chemin(), erreur);
    m_modele->Construire();
    Synchroniser();
    MontrerTuilesEntieres();
    QApplication::restoreOverrideCursor();
    if (montrer) show();
}

void FrmMetro1::Reinitialiser(int16_t mode)
{
    PanneauFonctions = mode;
    // The mode must be in the model before Reinitialiser, which generates the tiles for it.
    m_modele->mode = mode;
    QString erreur;
    m_modele->Fichier().Charger(&erreur);
    m_modele->Reinitialiser();
    Synchroniser();
    MontrerTuilesEntieres();
    // The mode is stored with at least two digits, so 3 is written as "03".
    RegKeys::EcrireOption(QStringLiteral("Metr1Idx"), QStringLiteral("%1").arg(mode, 2, 10, QLatin1Char('0')));
}

// Copies the model's tiles onto the buttons, tile i on button i. It also ends any edit and any
// hover, so it can be called after every change of the model.
void FrmMetro1::Synchroniser()
{
    const auto& tuiles = m_modele->Tuiles();
    const Grille g = Grille::Ecran();
    for (size_t i = 0; i < tuiles.size(); ++i) {
        BoutonPanneau* b = Bouton(i);
        const Tuile& t = tuiles[i];
        b->commande = t.commande;
        b->tag = t.legende;
        b->couleurTexte = t.couleurTexte;
        b->couleurFond = t.couleurFond;
        b->marqueEdition = 0;
        b->survole = false;
        b->setGeometry(EnPixels(g.Gauche(t.place.colonne)), EnPixels(g.Haut(t.place.ligne)), EnPixels(2300),
                       EnPixels(650));
        b->show();
        b->raise();
        b->update();
    }
    // Buttons beyond the last tile are hidden and kept for later use; with an empty tag,
    // CliquerBouton ignores them.
    for (size_t i = tuiles.size(); i < CmdMetro.size(); ++i) {
        CmdMetro[i]->hide();
        CmdMetro[i]->commande = 0;
        CmdMetro[i]->tag.clear();
    }
    // The cross may sit on a button that has just been hidden or given to another tile, so it goes
    // back to the background.
    ImgClose->setParent(Pic1);
    ImgClose->hide();
    IndexBoutonSurvole = -1;
}

bool FrmMetro1::AjouterCommande(int16_t commande, const QString& legende, int16_t indexCouleur)
{
    // When the model refuses the command, the buttons and the window are left as they are.
    if (!m_modele->AjouterCommande(commande, legende, indexCouleur)) return false;
    Synchroniser();
    MontrerTuilesEntieres();
    return true;
}

void FrmMetro1::Disposer(bool trier)
{
    // The background returns to its start before the layout, so the first column is in sight.
    Pic1->move(0, 0);
    m_modele->Disposer(trier);
    Synchroniser();
    MontrerTuilesEntieres();
}

// Adjusts the window so that its right edge does not cut through a column and, where the screen
// allows, the lowest row is whole. Positions include the background's own offset, so a scrolled
// screen is measured as it is seen.
void FrmMetro1::MontrerTuilesEntieres()
{
    const Grille g = Grille::Ecran();
    // The columns and rows in use (the background may be scrolled sideways).
    int colonnes = 0, bas = 0;
    for (const Tuile& t : m_modele->Tuiles()) {
        colonnes = std::max(colonnes, int(t.place.colonne) + 1);
        bas = std::max(bas, Pic1->y() + EnPixels(g.Haut(t.place.ligne) + g.HauteurBouton() + g.MargeY()));
    }
    // The window's width that ends where column k starts (the columns before it whole), and the
    // one that ends with column k.
    const auto finColonnes = [&](int k) { return Pic1->x() + EnPixels(g.Gauche(k)); };
    const auto finColonne = [&](int k) { return Pic1->x() + EnPixels(g.Gauche(k) + g.LargeurBouton()); };
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s || colonnes == 0) return;
    const QRect zone = s->availableGeometry();
    // The desktop's frame around the window: its own once framed, else the main window's.
    QMargins cadre(0, 0, 0, 0);
    const QWidget* encadree = isVisible() ? this : FenetrePrincipale();
    if (encadree && encadree->isVisible()) {
        const QRect c = encadree->frameGeometry(), i = encadree->geometry();
        // The four frame widths are the differences between the window with its frame and without
        // it; they stay 0 when no visible window can be measured.
        cadre = QMargins(i.left() - c.left(), i.top() - c.top(), c.right() - i.right(), c.bottom() - i.bottom());
    }
    QRect r = geometry();
    for (int c = 0; c < colonnes; ++c)
        if (finColonnes(c) < r.width() && r.width() < finColonne(c)) {
            // Column c is cut by the right edge: the window ends before it. Its right edge stays
            // and its left edge moves right, so that it leaves the tool palette along the main
            // window's left side in sight; the columns beyond stay out of sight, for the sideways
            // scroll.
            r.setLeft(r.right() + 1 - finColonnes(c));
            break;
        }
    if (bas > r.height())
        r.setHeight(std::max(r.height(), std::min(bas, zone.bottom() - cadre.bottom() + 1 - r.top())));
    if (r != geometry()) setGeometry(r);
}

// A right click edits the tile, and a left click opens the help or runs the command. The screen is
// hidden while a command runs and comes back behind the other windows.
void FrmMetro1::CliquerBouton(BoutonPanneau* b, Qt::MouseButton bouton, Qt::KeyboardModifiers mod)
{
    if (b->tag.trimmed().isEmpty()) return;
    const bool ctrl = mod & Qt::ControlModifier, maj = mod & Qt::ShiftModifier;
    if (bouton == Qt::RightButton) {
        BasculerEdition(b, ctrl, maj);
    } else {
        CommandeCourante = b->commande;
        if (b->commande == 575) {
            // The window's own help becomes the screen's page: F1 there opens it from now on.
            SujetAide = 83;
            setProperty("HelpContextID", 83);
            AfficherAideEcran();
        } else {
            FermerPopUpAide();
            // These flags tell the command code where the launch comes from. They hold during the
            // call only and are cleared below, whichever way the command ran.
            LancementParPanneau = true;
            hide();
            if (QWidget* principale = FenetrePrincipale(); principale && principale->isMinimized())
                principale->showMaximized();
            GroupeMenu = 1;
            CommandeEcranEnCours = true;
            // The held keys and the stored Metr1Click option together choose the way: 1 runs the
            // command directly, any other value goes through DispatcherCommande.
            const int16_t mode = ModeLancement(maj, ctrl, RegKeys::LireOption(QStringLiteral("Metr1Click")));
            if (mode == 1) {
                ExecutionDirecte = true;
                AS::ExecuterCommandeClavier(b->commande, false);
                ExecutionDirecte = false;
            } else {
                // The function parameters dialog when it is there; else the chart parameters dialog.
                PanneauCommandeActif = mode == 3 && DialogueFonctionsDisponible;
                // The dispatcher gets the tile's text, not its number, with the spaces at its end
                // removed.
                QString libelle = b->tag;
                while (libelle.endsWith(u' ')) libelle.chop(1);
                AS::DispatcherCommande(libelle);
                PanneauCommandeActif = false;
            }
            CommandeEcranEnCours = false;
            LancementParPanneau = false;
            // The command may have closed the screen or put another in its place, so the object is
            // compared with the global before any member is used.
            if (g_ecran == this) {
                show();
                lower();
            }
        }
    }
    HeureDernierClicBouton = SecondesDepuisMinuit();
}

void FrmMetro1::Defiler(int x0, int x)
{
    const float gauche = EnTwips(Pic1->x());
    // The shift is worked out in twips from the present position, the distance dragged and the
    // last column in use, and only the result is rounded to pixels.
    Pic1->move(EnPixels(gauche + DecalageDefilement(gauche, EnTwips(x - x0), m_modele->Fichier().derniereColonne)),
               Pic1->y());
}

bool FrmMetro1::eventFilter(QObject* o, QEvent* e)
{
    if (o != Pic1) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Kept in global coordinates, because the background itself moves when it is scrolled.
        m_xEnfonce = static_cast<int>(m->globalPosition().x());
        if (m->button() == Qt::RightButton) {
            MenuDepuisEcran = true;
            MenuEcranFonctions();
            if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Metr);
        } else if (IndexBoutonSurvole >= 0) {
            if (size_t(IndexBoutonSurvole) < CmdMetro.size()) CmdMetro[size_t(IndexBoutonSurvole)]->Disposer();
            IndexBoutonSurvole = -1;
            ImgClose->hide();
            Deplacement->HideHandles();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The scroll happens once, on release, over the whole distance since the press.
        Defiler(m_xEnfonce, static_cast<int>(m->globalPosition().x()));
        return true;
    }
    case QEvent::MouseMove:
        // Taken here: the window's own mouse move (outside the background) removes the cross.
        if (PopUpAideAffiche) FermerPopUpAide();
        return true;
    case QEvent::KeyPress: PasserTouche(static_cast<QKeyEvent*>(e)); return true;
    default: return false;
    }
}

FrmMetro1* EcranFonctionsFenetre() { return g_ecran; }

// Both ways create the window when there is none. With the reset the tiles are generated in
// PanneauFonctions; without it they are built from the saved file. Either way the mode is stored.
void OuvrirEcranFonctions(bool reinitialiser)
{
    if (reinitialiser) {
        // The reset: every button goes and the screen is generated in PanneauFonctions.
        TracerEcran(QStringLiteral("@2 : Métro 1"));
        if (!g_ecran) g_ecran = new FrmMetro1(FenetrePrincipale());
        TracerEcran(QStringLiteral("@2 : Métro Début"));
        g_ecran->Reinitialiser(PanneauFonctions);
        g_ecran->show();
        g_ecran->raise();
        TracerEcran(QStringLiteral("@2 : Métro Fin"));
        return;
    }
    TracerEcran(QStringLiteral("@2 : Métro 1"));
    if (!g_ecran) g_ecran = new FrmMetro1(FenetrePrincipale());
    TracerEcran(QStringLiteral("@2 : Métro Début"));
    g_ecran->ConstruirePanneau();
    TracerEcran(QStringLiteral("@2 : Métro Fin"));
    RegKeys::EcrireOption(QStringLiteral("Metr1Idx"),
                          QStringLiteral("%1").arg(PanneauFonctions, 2, 10, QLatin1Char('0')));
}

void AfficherEcranFonctions()
{
    if (!g_ecran) {
        OuvrirEcranFonctions(false);
    } else if (!g_ecran->Modele().Tuiles().empty()) {
        g_ecran->setWindowState(Qt::WindowNoState);
        for (BoutonPanneau* b : g_ecran->CmdMetro) b->Disposer();
        g_ecran->show();
    } else {
        g_ecran->ConstruirePanneau();
    }
    g_ecran->raise();
    g_ecran->activateWindow();
}

void AmenerEcranDevant()
{
    if (!g_ecran) {
        g_ecran = new FrmMetro1(FenetrePrincipale());
        // Built but not shown, so that it is ready for later. A screen that exists but is hidden
        // stays hidden.
        g_ecran->ConstruirePanneau(false);
    } else if (g_ecran->isVisible()) {
        g_ecran->raise();
    }
}

void DechargerEcranFonctions()
{
    // The pop-up is a window of its own, not a child of the screen, and would outlive it.
    FermerPopUpAide();
    if (g_ecran) delete g_ecran.data();
}

// ---- The chart bars ----

FrmMetroCart::FrmMetroCart(int slot, int16_t typeCarte, SourcesPanneau sources)
    : FenetreBoutons(true, Grille::Barre(0), 5075, nullptr), m_slot(slot)
{
    setObjectName(QStringLiteral("FrmMetroCart"));
    // See-through: nothing of the bar is painted but its buttons, and the mask gives every other
    // point to the chart window below.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    // The bar filters its own events too, so eventFilter serves both the bar and the chart window
    // under it.
    installEventFilter(this);
    // Each chart kind has its own button file. The grid with margin 0 serves until PlacerSur gives
    // the real one.
    FichierBoutons fichier(NomFichierBoutons(DossierDocuments, false, typeCarte), Grille::Barre(0));
    m_modele = std::make_unique<BarreCarte>(std::move(fichier), std::move(sources), typeCarte);
}

FrmMetroCart::~FrmMetroCart() = default;


void FrmMetroCart::PlacerSur(QWidget* fenetre)
{
    if (!fenetre) return;
    if (parentWidget() != fenetre) {
        // The chart window's resizes lay the bar and its grid out again.
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        // The new parent hides the bar, so whoever places it must show it afterwards.
        setParent(fenetre);
        fenetre->installEventFilter(this);
    }
    setGeometry(fenetre->rect());
    const GrilleBarreCarte g = CalculerGrilleBarre(EnTwips(width()), EnTwips(height()), 0);
    // The model and the move handle must get the same grid and the same number of rows, or a
    // dropped button would land elsewhere than shown.
    m_modele->ChangerGrille(g, LignesMaxBarre(EnTwips(height())));
    Deplacement->ChangerGrille(Grille::Barre(g.marge));
    Deplacement->SetMaxYEcran(m_modele->LignesMax());
}

void FrmMetroCart::Construire()
{
    QString erreur;
    // Call PlacerSur first, as the model builds with the grid set there. A failed load is reported
    // and the bar is still built.
    if (!m_modele->Fichier().Charger(&erreur)) FichierUtilisateur::SignalerEchec(m_modele->Fichier().Chemin(), erreur);
    m_modele->Construire();
    Synchroniser();
}

// Same copy of tiles to buttons as on the function screen, with smaller buttons: 100 by 27 pixels
// at 96 dpi. Showing and hiding is left to MajBoutons, which ends by setting the mask.
void FrmMetroCart::Synchroniser()
{
    const auto& tuiles = m_modele->Tuiles();
    const Grille g = m_modele->GrilleBoutons();
    for (size_t i = 0; i < tuiles.size(); ++i) {
        BoutonPanneau* b = Bouton(i);
        const Tuile& t = tuiles[i];
        b->commande = t.commande;
        b->tag = t.legende.trimmed();
        b->couleurTexte = t.couleurTexte;
        b->couleurFond = t.couleurFond;
        b->marqueEdition = 0;
        b->survole = false;
        b->setGeometry(EnPixels(g.Gauche(t.place.colonne)), EnPixels(g.Haut(t.place.ligne)), EnPixels(1500),
                       EnPixels(400));
    }
    for (size_t i = tuiles.size(); i < CmdMetro.size(); ++i) {
        // Command 0 is what hides a spare button: MasquerBoutonsHorsFenetre shows only those from
        // 1 up.
        CmdMetro[i]->commande = 0;
        CmdMetro[i]->tag.clear();
    }
    ImgClose->setParent(this);
    ImgClose->hide();
    IndexBoutonSurvole = -1;
    MajBoutons();
}

void FrmMetroCart::MajBoutons()
{
    for (BoutonPanneau* b : CmdMetro) {
        // Spare buttons have 0 and deleted ones a negative command; neither has a state to
        // refresh.
        if (b->commande <= 0) continue;
        bool offerte = false;
        DisponibiliteBarre(b->commande, offerte, b->disponible);
        b->italique = AS::OngletDeCommande(b->commande) >= 0 || AS::EstNavigation(b->commande, true) ||
                      AS::EstBasculeAffichage(b->commande);
        b->update();
    }
    MasquerBoutonsHorsFenetre();
}

void FrmMetroCart::MasquerBoutonsHorsFenetre()
{
    QRegion masque;
    const QRect zone = rect();
    // A button shows only when wholly inside the main window too: of a chart window moved partly
    // off it, only the buttons of the part still inside show.
    const QRect principale = window()->frameGeometry();
    auto dansPrincipale = [&principale](const BoutonPanneau* b) {
        const QPoint o = b->mapToGlobal(QPoint(0, 0));
        // The comparisons are strict, so a button that touches the main window's edge is hidden
        // too.
        return principale.left() < o.x() && o.x() + b->width() < principale.left() + principale.width() &&
               principale.top() < o.y() && o.y() + b->height() < principale.top() + principale.height();
    };
    for (BoutonPanneau* b : CmdMetro) {
        // A bar that is its own top window has no main window around it, and only its own
        // rectangle counts.
        const bool voir = b->commande >= 1 && zone.contains(b->geometry()) && (window() == this || dansPrincipale(b));
        // isVisibleTo gives the button's own state even while the bar is hidden, so setVisible is
        // called only on a change.
        if (voir != b->isVisibleTo(this)) b->setVisible(voir);
        if (voir) masque += b->geometry();
    }
    // An empty mask would show the whole widget: one transparent pixel stands in for no button.
    if (masque.isEmpty()) masque = QRegion(0, 0, 1, 1);
    if (masque != mask()) setMask(masque);
}

void ChoisirCarteAgrandie()
{
    // In a layout of two or three charts, the second level's chart is the one enlarged.
    if (NombreImagesFenetre == 2 || NombreImagesFenetre == 3) {
        // Level and picture are counted from 0, so 1 is the second.
        NiveauCourant = 1;
        CommandeCourante = AS::CommandeNiveauCourant();
        CommandeFenetre = CommandesPictures[1];
    } else {
        CommandeCourante = CommandeFenetre;
    }
}

namespace {

void DeuxNiveauxSurUneRoue()
{
    // "Both levels in one wheel" from a bar: the window leaves its side-by-side pictures for one
    // picture of two rings before the redisplay runs (the keyboard run then keeps this layout).
    NombreAnneaux = 2;
    TypeDisposition = 1;
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    if (FrmCarte* carte = GestionCarte::FenetreCourante()) carte->MasquerNiveauxAuDela(1);
}

}  // namespace

// A right click edits the button. A left click asks again whether the command is active now, then
// runs it in the way its kind needs; an inactive button does nothing but record the time.
void FrmMetroCart::CliquerBouton(BoutonPanneau* b, Qt::MouseButton bouton, Qt::KeyboardModifiers mod)
{
    if (b->tag.isEmpty()) return;
    const bool ctrl = mod & Qt::ControlModifier, maj = mod & Qt::ShiftModifier;
    if (bouton == Qt::RightButton) {
        BasculerEdition(b, ctrl, maj);
        HeureDernierClicBouton = SecondesDepuisMinuit();
        return;
    }
    LancementParPanneau = true;
    const bool ecranOuvert = g_ecran && g_ecran->isVisible();
    if (ecranOuvert) g_ecran->hide();
    // A button deleted from the bar keeps its command as a negative number, so the sign is
    // dropped.
    CommandeBoutonClique = static_cast<int16_t>(std::abs(b->commande));
    const int16_t c = CommandeBoutonClique;
    // The command may delete this bar. After it has run, only locals, globals and this pointer may
    // be used.
    QPointer<FrmMetroCart> moi(this);
    bool offerte = false, active = false;
    DisponibiliteBarre(c, offerte, active);
    if (active) {
        CommandeCourante = c;
        FermerPopUpAide();
        if (c == 583) {
            AfficherEcranFonctions();
        } else if (c == 440) {
            ChoisirCarteAgrandie();
            AS::AfficherPleinEcran();
        } else if (c == 269 || (c >= 901 && c <= 999)) {
            // The option set chosen as from the Options menu; the chart is drawn again with it.
            QString tableau;
            if (const auto* a = ArticleDe(c, &tableau); a && tableau == QLatin1String("Men6"))
                A2::CliquerMenu(tableau, a->index);
            MajBarresCartes();
        } else if (const int16_t onglet = AS::OngletDeCommande(c); onglet >= 0) {
            // A table of the palette's strip (asteroids, stars, parts ...): its points on the chart.
            CommandeCourante = 127;
            AS::Reafficher(1, false);
            GestionListe::AfficherListe(true, onglet);
            Visual::DessinerCouronneZodiaque(true);
        } else {
            if (c == 129) DeuxNiveauxSurUneRoue();
            GroupeMenu = 1;
            if (EstCommandeDirecteBarre(c)) {
                GroupeMenu = 0;
                ExecutionDirecte = true;
                // With command 33 in the window the second argument is true whether or not Shift
                // is held.
                AS::ExecuterCommandeClavier(c, CommandeFenetre == 33 ? true : maj);
                ExecutionDirecte = false;
            } else if (maj || ctrl) {
                ExecutionDirecte = true;
                AS::ExecuterCommandeClavier(c, CommandeFenetre == 33 ? true : maj);
                ExecutionDirecte = false;
            } else {
                QString libelle = b->tag;
                AS::DispatcherCommande(libelle);
            }
            if (moi && AS::EstCommandeSurCarteAffichee(c)) moi->raise();
        }
    }
    LancementParPanneau = false;
    // Command 583 has just opened the screen in front, so it must not be sent behind again. For
    // the others, the screen hidden above comes back.
    if (CommandeCourante != 583 && ecranOuvert && g_ecran) {
        g_ecran->show();
        g_ecran->lower();
    }
    HeureDernierClicBouton = SecondesDepuisMinuit();
}

bool FrmMetroCart::eventFilter(QObject* o, QEvent* e)
{
    // The chart window was resized: the grid is computed first, then the buttons are placed on it.
    // The event is passed on, since the chart window needs it too.
    if (o == parentWidget() && e->type() == QEvent::Resize && !parentWidget()->isMinimized()) {
        PlacerSur(parentWidget());
        Synchroniser();
        return false;
    }
    if (o != this) return false;
    // A move over the bar itself, off the buttons, closes the help and hides the cross.
    if (e->type() == QEvent::MouseMove) {
        if (PopUpAideAffiche) FermerPopUpAide();
        ImgClose->hide();
    } else if (e->type() == QEvent::KeyPress) {
        PasserTouche(static_cast<QKeyEvent*>(e));
        return true;
    }
    return false;
}

void FrmMetroCart::showEvent(QShowEvent* e)
{
    static uint32_t montrages = 0;
    // Each showing takes the next number, so the bar with the highest one was shown last.
    m_montrage = ++montrages;
    FenetreBoutons::showEvent(e);
}

FrmMetroCart* BarreCourante() { return g_barreCourante >= 0 ? g_barres[size_t(g_barreCourante)].data() : nullptr; }

// Shows the bar of the current chart window's kind. It returns early, leaving the bars alone, when
// the option turns them off and force is not set, or when the window is not one that takes a bar.
void ActiverBarresBoutons(bool force)
{
    if (RegKeys::LireOption(QStringLiteral("MetrCartDeActivate")) == QLatin1String("Yes") && !force) return;
    // Not while a text window is active nor while a table is being produced.
    if (FenetreTexteActive || TableauEnCours) return;
    const int16_t type = CommandeFenetre;
    if (type == 0 || type == 254 || type == 490) return;
    FrmCarte* carte = GestionCarte::FenetreCourante();
    // The tag is checked against the string's length before it is used as an index into it.
    if (!carte || carte->Tag() < 0 || carte->Tag() >= EtatFenetresCarte.size() ||
        EtatFenetresCarte[carte->Tag()] != u'1')
        return;
    if (carte->CmdApercu[0] && carte->CmdApercu[0]->isVisible()) return;
    if (g_ecran && g_ecran->isActiveWindow()) g_ecran->lower();
    bool reaffecte = false;
    const int slot = g_emplacements.Emplacement(type, &reaffecte);
    g_barreCourante = slot;
    // The bar is built anew when the slot is empty, was taken from another kind or holds a bar of
    // another kind; otherwise the existing one is moved to this window without reading its file
    // again.
    if (!g_barres[size_t(slot)] || reaffecte || g_barres[size_t(slot)]->TypeCarte() != type) {
        // A new bar, or the slot of the bar used least recently given to this kind.
        if (g_barres[size_t(slot)]) delete g_barres[size_t(slot)].data();
        auto* b = new FrmMetroCart(slot, type);
        g_barres[size_t(slot)] = b;
        b->PlacerSur(carte);
        b->Construire();
    } else {
        g_barres[size_t(slot)]->PlacerSur(carte);
        g_barres[size_t(slot)]->Synchroniser();
    }
    FrmMetroCart* b = g_barres[size_t(slot)];
    b->show();
    b->raise();
}

void FermerBarreCarte()
{
    FrmMetroCart* b = BarreCourante();
    if (!b) return;
    // The slot is freed while the bar still exists, since its number is read from the bar. The
    // pointer in g_barres turns null on the delete.
    g_emplacements.Liberer(b->Slot());
    delete b;
}

void EffacerFichierBarre()
{
    // The file of the current chart kind emptied; the bar is generated anew at its next build.
    const int16_t type = CommandeFenetre;
    if (type == 0 || type == 254) return;
    FichierBoutons f(NomFichierBoutons(DossierDocuments, false, type), Grille::Barre(0));
    // A file that does not exist is not created, and one that cannot be read is not overwritten.
    if (f.Charger() && f.Existe()) {
        f.Vider();
        f.Enregistrer();
    }
}

void MajBarresCartes()
{
    if (FrmMetroCart* b = BarreCourante()) b->MajBoutons();
}

// ---- Menu, options, side bands ----

void MenuEcranFonctions()
{
    // Fills the context menu shared by the screen and the bars; MenuDepuisEcran must be set before
    // the call, as it chooses the texts and the option shown.
    auto& entrees = Menu(MenuContextuel::Metr).Entrees;
    entrees.resize(13);
    const bool ecran = MenuDepuisEcran;
    auto t = [](int32_t n) { return Ressources::Texte(n); };
    const std::array<QString, 13> legendes{
        t(1996) + QStringLiteral("..."), QStringLiteral("-"), t(5100), t(5101), QStringLiteral("-"),
        ecran ? t(5105) : QString(), ecran ? t(5106) : QString(), ecran ? t(5102) : QString(),
        ecran ? t(5103) : t(5104), QStringLiteral("-"), t(3603), ecran ? t(5107) : t(5108), t(1201)};
    for (size_t i = 0; i < legendes.size(); ++i) {
        entrees[i].Caption = legendes[i];
        // An empty caption hides its entry, so entries 5 to 7 are seen only from the screen. Their
        // places are kept and the indexes do not shift.
        entrees[i].Visible = !legendes[i].isEmpty();
        entrees[i].Enabled = true;
        entrees[i].Tag = QStringLiteral("3100");
    }
    // Entry 11 shows a different option for each origin, so its tick must be read from the
    // matching one.
    entrees[11].Checked =
        RegKeys::LireOption(ecran ? QStringLiteral("Metr1Activate") : QStringLiteral("MetrCartDeActivate")) ==
        QLatin1String("Yes");
}

void DessinerBandesLaterales(QWidget* gauche, QWidget* droite)
{
    if (CodeDemarrage == 323 || CodeDemarrage == 952) return;
    const int32_t contour = 0xFFFFFF;
    int16_t mode = 1;
    for (QWidget* w : {gauche, droite}) {
        if (!w) {
            // The mode follows the place in the pair, 1 on the left and 2 on the right, so it must
            // advance for a missing band too.
            ++mode;
            continue;
        }
        const QImage motif = MotifBandeLaterale(w->width(), mode, GetNuanceCouleurFond(1.1f), contour);
        QPalette p = w->palette();
        // The pattern is made for the band's present width and set as its background brush, so a
        // change of width needs a new call.
        p.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(motif)));
        w->setPalette(p);
        w->setAutoFillBackground(true);
        w->setToolTip(mode == 1 ? Ressources::Texte(5121) : QString());
        w->show();
        w->raise();
        ++mode;
    }
}

void FermerTout()
{
    FermerPopUpAide();
    for (auto& b : g_barres)
        if (b) delete b.data();
    // The slots are forgotten together with their bars, so the next activation starts from an
    // empty state.
    g_barreCourante = -1;
    g_emplacements = EmplacementsBarres{};
    if (g_ecran) delete g_ecran.data();
}

}  // namespace Metro
