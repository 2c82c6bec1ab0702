#include "windows/FrmCarte.h"
#include "windows/LibelleNiveau.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/Curseurs.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Attente.h"
#include "shell/BarresLaterales.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"

#include <QTime>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include "core/CatalogueCommandes.h"

// The shared key handlers of the chart, table and palette windows (their header holds globals
// the dispatch state repeats).
namespace AS {
void PasserToucheFenetre(int touche, Qt::KeyboardModifiers modifieurs, const QString& texte);
int16_t CodeModifieurs(Qt::KeyboardModifiers modifieurs);
}  // namespace AS

using namespace GestionCarte;

// The program's web address, quoted in the credit line.
static constexpr char kAdresseWeb[] = "https://www.velmor.example/";

namespace {

int16_t Boutons(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

int16_t BoutonsTenus(Qt::MouseButtons b)
{
    return int16_t((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0));
}

}  // namespace

// ==================== Level picture ====================

ImageNiveau::ImageNiveau(FrmCarte* fenetre, int index, QWidget* parent)
    : QWidget(parent), m_fenetre(fenetre), m_index(index), m_surface(std::make_unique<SurfaceImage>(QSize(1, 1)))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->SurRafraichir([this] { update(); });
    hide();
}

void ImageNiveau::AjusterSurface()
{
    const QSize taille(std::max(1, width()), std::max(1, height()));
    if (m_surface->TaillePixels() != taille) m_surface->Redimensionner(taille);
}

void ImageNiveau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface->Image());
}

void ImageNiveau::mousePressEvent(QMouseEvent* e) {
    m_fenetre->SourisEnfoncee(m_index, e->button(), e->modifiers(), e->position());
}

void ImageNiveau::mouseMoveEvent(QMouseEvent* e) {
    m_fenetre->SourisDeplacee(m_index, e->buttons(), e->modifiers(), e->position());
}

void ImageNiveau::mouseReleaseEvent(QMouseEvent* e)
{
    m_fenetre->SourisRelachee(m_index, e->button(), e->modifiers(), e->position());
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_fenetre->Clic(m_index);
}

void ImageNiveau::mouseDoubleClickEvent(QMouseEvent*) { m_fenetre->DoubleClic(m_index); }

void ImageNiveau::keyPressEvent(QKeyEvent* e) { m_fenetre->Touche(e); }

// ==================== Chart window ====================

FrmCarte::FrmCarte(int16_t slot, QWidget* parent) : QWidget(parent), m_tag(slot)
{
    QFont police = font();
    police.setBold(true);
    police.setPointSizeF(8.25);
    setFont(police);
    for (int i = 0; i < 3; ++i) {
        Pic[size_t(i)] = new ImageNiveau(this, i, this);
        LabelData[size_t(i)] = new LibelleNiveau(this);
        LabelData[size_t(i)]->setAlignment(Qt::AlignCenter);
        LabelData[size_t(i)]->hide();
    }
    for (int i = 0; i < 4; ++i) {
        CmdApercu[size_t(i)] = new QPushButton(this);
        CmdApercu[size_t(i)]->hide();
        QObject::connect(CmdApercu[size_t(i)], &QPushButton::clicked, this, [this, i] { ApercuClic(i); });
    }
    CmdApercu[3]->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(CmdApercu[3], &QWidget::customContextMenuRequested, this, [this] { ApercuPrecedent(); });
    setWindowTitle(Ressources::Texte(3018));
    // The credit line, until a drawing gives the label its caption.
    LabelData[0]->setText(Ressources::TexteParametres(2094, {QStringLiteral("|1"), QString::fromLatin1(kAdresseWeb)}));
    // The first level picture fills the window until a drawing places it.
    Pic[0]->setGeometry(rect());
    Pic[0]->show();
    resize(628, 406);
}

FrmCarte::~FrmCarte()
{
    for (auto& s : Surfaces.fenetre)
        for (auto* p : Pic)
            if (s == &p->Surface()) s = nullptr;
}

void FrmCarte::PlacerNiveau(int niveau, const QRect& image, const QRect& libelle)
{
    if (niveau < 0 || niveau > 2) return;
    LabelData[size_t(niveau)]->setGeometry(libelle);
    LabelData[size_t(niveau)]->show();
    Pic[size_t(niveau)]->setGeometry(image);
    Pic[size_t(niveau)]->AjusterSurface();
    Pic[size_t(niveau)]->show();
}

void FrmCarte::MasquerNiveauxAuDela(int nombre)
{
    for (int i = std::max(nombre, 1); i < 3; ++i) {
        Pic[size_t(i)]->hide();
        LabelData[size_t(i)]->hide();
    }
}

void FrmCarte::DefinirContexteAide(int16_t commande)
{
    ContexteAide = commande;
    const QVariant v = commande > 0 ? QVariant(int(commande)) : QVariant();
    setProperty("HelpContextID", v);
    for (ImageNiveau* p : Pic) p->setProperty("HelpContextID", v);
}

void FrmCarte::Activer()
{
    const int16_t precedent = FenetreCarteCourante;
    FenetreCarteCourante = m_tag;
    AS::ChoisirFenetreLibre(false);
    if (ModeAffichage == 3) return;
    ModeAffichage = 0;
    // The window's own chart comes back into the slots when they hold the lesson picture's, another
    // window's, or those a list (a date search) left.
    if (SauvegardeLecon[0] || (CommandeCarte != 0 && CommandeCarte != 254 && precedent != m_tag)
        || AS::EstCommandeListe(CommandeCarte))
        AS::SauverChargerSession(0, true);
    FenetreCarteActive = true;
    CommandeTableau = 254;
    CommandeFenetreActive = CommandeFenetre;
    CommandeCourante = CommandePrecedente = CommandeFenetre;
    // The option set the chart was drawn with.
    const int16_t dernier = Voisin::DernierJeuOptions();
    if (dernier > 0) {
        JeuOptionsChoisi = JeuOptions;
        if (ServicesFenetres.ChoisirJeuOptions && JeuOptionsChoisi >= Voisin::PremierJeuOptions() &&
            JeuOptionsChoisi <= dernier)
            ServicesFenetres.ChoisirJeuOptions(JeuOptionsChoisi);
    }
    AS::ActiverMenusFichier(0);
    if (ServicesFenetres.MajMenusPalette) ServicesFenetres.MajMenusPalette();
}

void FrmCarte::MasquerApercu()
{
    for (auto* b : CmdApercu) b->hide();
    Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->setToolTip(QString());
}

void FrmCarte::ApercuClic(int bouton)
{
    FenetreCarteCourante = m_tag;
    switch (bouton) {
    case 0:
        MasquerApercu();
        CommandeApercu = 254;
        if (ServicesFenetres.ValiderOptionsApercu) ServicesFenetres.ValiderOptionsApercu();
        break;
    case 1: {
        MasquerApercu();
        CommandeCourante = CommandeCarte = CommandeApercu;
        QString libelle = QStringLiteral("#");
        AS::DispatcherCommande(libelle);
        break;
    }
    case 2:
        MasquerApercu();
        if (ServicesFenetres.AnnulerOptionsApercu) ServicesFenetres.AnnulerOptionsApercu();
        CommandeApercu = 254;
        CommandeTableau = 0;
        if (CommandeCarte == 0) Pic[0]->Surface().Cls();
        AS::ApresDispatch();
        break;
    case 3:
        if (ServicesFenetres.ApercuPresentationSuivante) ServicesFenetres.ApercuPresentationSuivante(1);
        break;
    default:
        break;
    }
}

void FrmCarte::ApercuPrecedent()
{
    // Under start code 288 the right button first shows the next drawing type.
    if (CodeDemarrage == 288) {
        OptInt[29] = Visual::TypeDessinSuivant(OptInt[29]);
        // The chart takes the new type before the redraw sets its display from it (as the options
        // dialog does): the mundane display a domitude chart left would keep that type.
        GestionOptions::ChoisirTypeAffichage(CommandeFenetre, OptInt[29]);
        CommandeCourante = 127;
        VarianteReaffichage = 0;
        AS::Reafficher(0, true);
    }
    if (ServicesFenetres.ApercuPresentationSuivante) ServicesFenetres.ApercuPresentationSuivante(-1);
}

void FrmCarte::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (RedimensionnementCarte) return;
    RedimensionnementCarte = true;
    const int16_t slot = m_tag;
    const bool avecCarte = slot >= 0 && slot < EtatFenetresCarte.size() && EtatFenetresCarte[slot] == u'1'
                           && CommandeFenetre != 254 && CommandeFenetre != 0 && !AS::CommandeEnCours();
    if (!avecCarte) {
        // Nothing drawn yet: the first picture follows the window.
        if (Pic[0]->isVisible() && !LabelData[0]->isVisible()) Pic[0]->setGeometry(rect());
        Pic[0]->AjusterSurface();
    } else if (ModeAffichage != 1) {
        FenetreCarteCourante = slot;
        ModeAffichage = 0;
        AS::GardeCommande garde;
        if (garde.Acquis()) {
            // Drawn again at its new size, the chart keeps the points listed over it and their
            // crown.
            const Restaurer<bool> redimension(RedessinRedimension);
            RedessinRedimension = true;
            // The same chart at a new size keeps the caption and the labels it was drawn under:
            // composed again they would follow the entry of whatever command ran since (the place
            // of a level whose last entry asked none), not the chart shown.
            const QString legende = windowTitle();
            std::array<QString, 3> libelles;
            for (size_t i = 0; i < libelles.size(); ++i) libelles[i] = LabelData[i]->text();
            PreparerFenetreCarte(false);
            AS::CalculerAfficherType();
            FinaliserFenetreCarte();
            AS::LireEcrireZoom(0);
            setWindowTitle(legende);
            for (size_t i = 0; i < libelles.size(); ++i) LabelData[i]->setText(libelles[i]);
            TitresFenetreCarte.legende = legende;
            TitresFenetreCarte.libelles = libelles;
        }
    }
    NoterPositionFenetre(this);
    RedimensionnementCarte = false;
}

void FrmCarte::closeEvent(QCloseEvent* e)
{
    FenetreFermee(m_tag);
    QWidget::closeEvent(e);
}

void FrmCarte::Clic(int index)
{
    FenetreCarteCourante = m_tag;
    AS::ChoisirFenetreLibre(false);
    if (CommandeCourante != 337) {
        ActiverNiveauClique(int16_t(index));
        return;
    }
    // The place pick on the world map ends with the position under the mouse (kept by the mouse
    // moves), rounded to the arc minute and handed over in degrees whatever unit the entry form
    // shows. The window takes no click while the entry takes the place over.
    FinMappeMonde();
    setEnabled(false);
    Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->Surface().Cls();
    Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->update();
    EcrireLieuSaisie(Visual::PositionCarteMonde[0], Visual::PositionCarteMonde[1]);
    CommandeCourante = CommandeCarte = CommandePrecedente;
    if (ServicesFenetres.MontrerLieuSaisie) ServicesFenetres.MontrerLieuSaisie();
    if (!LieuSaisieAttendu) AS::ExecuterCommande();
    setEnabled(true);
}

void FrmCarte::FinMappeMonde()
{
    if (ServicesFenetres.FinMappeMonde) ServicesFenetres.FinMappeMonde();
    Visual::SetPointeurSouris(0);
}

void FrmCarte::DoubleClic(int index)
{
    if (CompteurAttente > 0) return;
    if (CommandeApercu != 254) {
        ApercuClic(1);
        return;
    }
    const int16_t c = CommandeFenetre;
    if (AS::DansClasseCommande("carte-rotative", c) && !Visual::UneSecondeDepuisRotation()) return;
    FenetreCarteCourante = m_tag;
    AS::ChoisirFenetreLibre(false);
    if (CommandeCourante == 254) CommandeCourante = CommandePrecedente;
    if (CommandeCourante == 0 || AS::DansClasseCommande("clic-sans-niveau", CommandeCourante)) return;
    CommandeCourante = AS::CommandeNiveauCourant();
    if (CommandeCourante != 0) OuvrirVueAgrandie();
}

void FrmCarte::Touche(QKeyEvent* e)
{
    AS::PasserToucheFenetre(e->key(), e->modifiers(), e->text());
}

void FrmCarte::SourisEnfoncee(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers mod, QPointF pixels)
{
    // The click on a panel button that launched a command does not act on the chart too.
    if (Metro::SourisCarteRetenue(QTime::currentTime().msecsSinceStartOfDay() / 1000.0)) return;
    if (Visual::ScriptEnCours) return;
    if (FenetreCarteCourante < 0 || SauvegardeLecon[0]) Activer();
    FenetreCarteCourante = m_tag;
    NiveauCourant = int16_t(index);
    DefinirSlotNiveau(CommandesPictures[size_t(index)]);
    ModeAffichage = 0;
    if (m_tag >= EtatFenetresCarte.size() || EtatFenetresCarte[m_tag] != u'1') return;
    SurfaceImage& s = Pic[size_t(index)]->Surface();
    const QPointF u = s.DepuisPixels(pixels);
    Visual::SourisEnfoncee(s, int16_t(index), Boutons(bouton), AS::CodeModifieurs(mod), float(u.x()), float(u.y()));
}

void FrmCarte::SourisDeplacee(int index, Qt::MouseButtons boutons, Qt::KeyboardModifiers mod, QPointF pixels)
{
    // The click on a panel button that launched a command does not act on the chart too.
    if (Metro::SourisCarteRetenue(QTime::currentTime().msecsSinceStartOfDay() / 1000.0)) return;
    if (Visual::ScriptEnCours) return;
    if (FenetreCarteCourante < 0) Activer();
    if (ModeAffichage != 3) ModeAffichage = 0;
    if (m_tag >= EtatFenetresCarte.size() || EtatFenetresCarte[m_tag] != u'1') return;
    FenetreCarteCourante = m_tag;
    SurfaceImage& s = Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->Surface();
    const QPointF u = Pic[size_t(index)]->Surface().DepuisPixels(pixels);
    Visual::SourisDeplacee(s, int16_t(index), BoutonsTenus(boutons), AS::CodeModifieurs(mod), float(u.x()),
                           float(u.y()));
}

void FrmCarte::SourisRelachee(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers mod, QPointF pixels)
{
    if (Visual::ScriptEnCours) return;
    if (FenetreCarteCourante < 0) Activer();
    ModeAffichage = 0;
    if (m_tag >= EtatFenetresCarte.size() || EtatFenetresCarte[m_tag] != u'1') return;
    FenetreCarteCourante = m_tag;
    SurfaceImage& s = Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->Surface();
    const QPointF u = Pic[size_t(index)]->Surface().DepuisPixels(pixels);
    Visual::SourisRelachee(s, int16_t(index), Boutons(bouton), AS::CodeModifieurs(mod), float(u.x()), float(u.y()));
}
