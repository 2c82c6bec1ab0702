#include "windows/InstallationCartesMonde.h"

#include "astro/Eclipse.h"
#include "astrogeo/CarteMonde.h"
#include "astrogeo/EspaceLocal.h"
#include "astrogeo/ProjectionCarte.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/PostMenu.h"
#include "tables/ProducteursTableaux.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmAstroGeo.h"
#include "windows/FrmPelwick.h"
#include "windows/InstallationListesCarte.h"
#include "windows/SourisCarte.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace CartesMondeFenetres {

namespace {

constexpr int16_t kTableParans = 546;

bool EstCarteMonde(int16_t commande)
{
    return ASTROGEO::EstCommandeCarteMonde(commande);
}

// The top menus of the main window, enabled or not.
void ActiverMenus(bool actifs)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmPelwick*>(w))
            for (QAction* a : f->menuBar()->actions()) a->setEnabled(actifs);
}

// The map drawn with the zoom zone and the view of the mouse handlers, which get the zone back
// as the map carried it.
void Dessiner()
{
    if (ASTROGEO::VueReinitialisee) {
        Visual::ElevationVueCarte = ASTROGEO::LatitudeVue;
        Visual::AzimutVueCarte = ASTROGEO::LongitudeVue;
        ASTROGEO::VueReinitialisee = false;
    }
    ASTROGEO::ZoneCarte = Visual::RectangleSouris;
    ASTROGEO::ZoneCartePrecedente = Visual::RectangleSourisPrecedent;
    ASTROGEO::ZoneDepuisCartePleine = Visual::RectangleSourisVide;
    ASTROGEO::LatitudeVue = Visual::ElevationVueCarte;
    ASTROGEO::LongitudeVue = Visual::AzimutVueCarte;
    const int16_t commande = CommandeCourante == 44 ? CommandeCarte : CommandeCourante;
    ASTROGEO::DessinerCarteMonde();
    Visual::RectangleSouris = ASTROGEO::ZoneCarte;
    // A release on a zoomed astro-geographic or local space map shows the whole map again.
    Visual::CarteNonZoomable = (commande == 299 || commande == 393) && ASTROGEO::CarteZoomee;
}

// The paran table of the chart shown, in the place of the paran tables shown before.
void AfficherTableauParans()
{
    const int16_t mode = ModeAffichage, commande = CommandeCourante, carte = CommandeCarte;
    for (int16_t s = 0; s < FenetresTableau::kNombre; ++s)
        if (FenetresTableau::DescripteurSlot(s).genre == kTableParans)
            if (FrmDonne* f = FenetresTableau::Fenetre(s)) f->close();
    ModeAffichage = 1;
    CommandeCourante = CommandeCarte = kTableParans;
    ProducteursTableaux::Produire(kTableParans);
    ModeAffichage = mode;
    CommandeCourante = commande;
    CommandeCarte = carte;
}

// The paran table of the current chart: number, the two lines, latitude and longitude.
void ProduireTableauParans()
{
    GestionGrille::DefinirColonnes({45, 32, 36, 67, 66});
    ProducteursTableaux::EcrireAvecTitre([] {
        ProducteursTableaux::EcrireLigneUser(Ressources::Texte(4996));
        ASTROGEO::EcrireLignesParans(ASTROGEO::ParansDuTheme());
    });
}

// The wait of the entry form for the place: ended by the click (MontrerLieuSaisie), by Escape or
// by the map's window going away. Other keys, and the mouse buttons outside the map's window, do
// nothing meanwhile (a command started now would run inside the suspended entry), but "p", the
// help of the pick.
QEventLoop* g_attenteLieu = nullptr;
bool g_lieuChoisi = false;

class FiltreAttenteLieu : public QObject {
public:
    FiltreAttenteLieu(QEventLoop& boucle, QWidget* cadre) : m_boucle(boucle), m_cadre(cadre) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape) {
                m_boucle.quit();
                return true;
            }
            return k->text().compare(QLatin1String("p"), Qt::CaseInsensitive) != 0;
        }
        if (objet == m_cadre && (e->type() == QEvent::Close || e->type() == QEvent::Hide)) m_boucle.quit();
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
            || e->type() == QEvent::MouseButtonRelease) {
            const auto* w = qobject_cast<const QWidget*>(objet);
            if (w && !(m_cadre && (w == m_cadre || m_cadre->isAncestorOf(w)))) return true;
        }
        return false;
    }

private:
    QEventLoop& m_boucle;
    QPointer<QWidget> m_cadre;
};

}  // namespace

bool ChoisirLieuSurCarteAttendu()
{
    // The map goes into a window of its own, closed after the pick, so that the charts shown stay
    // as they are (a window taken over because all of them hold charts is left open).
    const int16_t courante = FenetreCarteCourante;
    const QString etat = EtatFenetresCarte;
    const int16_t fenetre = CommandeFenetre, carteFenetre = CommandeCarteFenetre;
    FenetreCarteCourante = -1;
    ChoisirLieuSurCarte();
    FrmCarte* f = GestionCarte::FenetreCourante();
    const int16_t index = FenetreCarteCourante;
    const bool prise = index >= 0 && index < etat.size() && etat[index] == u'1';
    QPointer<QWidget> cadre;
    if (f) cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
    g_lieuChoisi = false;
    if (f && CommandeCourante == 337) {
        QEventLoop boucle;
        FiltreAttenteLieu filtre(boucle, cadre);
        QObject::connect(cadre, &QObject::destroyed, &boucle, &QEventLoop::quit);
        qApp->installEventFilter(&filtre);
        g_attenteLieu = &boucle;
        GestionCarte::LieuSaisieAttendu = true;
        boucle.exec();
        GestionCarte::LieuSaisieAttendu = false;
        g_attenteLieu = nullptr;
        qApp->removeEventFilter(&filtre);
    }
    if (!g_lieuChoisi) {
        // Given up: the menus and the command of before come back, the level keeps its place.
        ActiverMenus(true);
        Visual::SetPointeurSouris(0);
        if (CommandeCourante == 337) CommandeCourante = CommandeCarte = CommandePrecedente;
    }
    CommandeFenetre = fenetre;
    CommandeCarteFenetre = carteFenetre;
    if (cadre && !prise) cadre->close();
    FenetreCarteCourante = courante;
    return g_lieuChoisi;
}

void ChoisirLieuSurCarte()
{
    if (CommandeCourante != 337) CommandePrecedente = CommandeCourante;
    // The window's command too: the mouse handlers take theirs from it.
    CommandeCourante = CommandeCarte = CommandeFenetre = CommandeCarteFenetre = 337;
    ModeAffichage = 0;
    ActiverMenus(false);
    Visual::RectangleSouris = Visual::RectangleSourisPrecedent = {};
    GestionCarte::CreerFenetreCarte();
    GestionCarte::PreparerFenetreCarte(false);
    Dessiner();
    GestionCarte::FinaliserFenetreCarte();
    CommandeCourante = CommandeCarte = CommandeFenetre = CommandeCarteFenetre = 337;
    // Until the mouse shows a place, the map's caption says what to do (no chart is shown).
    if (FrmCarte* f = GestionCarte::FenetreCourante())
        if (QLabel* l = f->LabelData[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))])
            l->setText(Ressources::Texte(8979));
}

void Installer()
{
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (commande == 465 || commande == 55) {
            // The local space chart of the chart of slot 0; the azimuth map of the current slot.
            const int16_t c = CommandeCourante, slot = SlotCourant, option99 = OptInt[99];
            CommandeCourante = commande;
            if (commande == 465) AZI::DessinerEspaceLocal();
            else AZI::DessinerCielLocal();
            CommandeCourante = c;
            SlotCourant = slot;
            OptInt[99] = option99;
            return;
        }
        if (!EstCarteMonde(commande)) {
            if (suivant) suivant(commande);
            return;
        }
        // A new map command starts on the whole map.
        Visual::RectangleSouris = Visual::RectangleSourisPrecedent = {};
        Visual::RectangleSourisVide = true;
        const int16_t c = CommandeCourante;
        CommandeCourante = commande;
        // Start code 313: the heliocentric cylinder is drawn without the distance-map choice of
        // the chart parameters, which is given back afterwards.
        const bool distances = TableHelio;
        if (commande == 404 && CodeDemarrage == 313) TableHelio = false;
        Dessiner();
        TableHelio = distances;
        CommandeCourante = c;
    };
    Visual::ServicesSouris.DessinerCarteMonde = [] { Dessiner(); };
    Visual::ServicesSouris.EchellesCarteMonde = [](double& horizontale, double& verticale) {
        if (CommandeCourante != 337 && CommandeCarte != 337) return false;
        horizontale = ASTROGEO::UniteMinuteX;
        verticale = ASTROGEO::UniteMinuteY;
        return true;
    };
    GestionCarte::ServicesFenetres.FinMappeMonde = [] { ActiverMenus(true); };
    GestionCarte::ServicesFenetres.MontrerLieuSaisie = [] {
        // The entry model holds the place; the entry form, waiting for it, comes back with it.
        ActiverMenus(true);
        g_lieuChoisi = true;
        if (g_attenteLieu) g_attenteLieu->quit();
    };
    servicesEntree.ChoisirLieuSurCarte = &ChoisirLieuSurCarteAttendu;
    Eclipse::Services eclipses = Eclipse::ServicesInstalles();
    eclipses.DessinerLigneEclipse = &ASTROGEO::DessinerLigneEclipseCarte;
    Eclipse::InstallerServices(std::move(eclipses));
    ASTROGEO::ServicesCarte.ListeFenetre = [] { return &ListesCarteFenetres::ListeFenetre(); };
    ASTROGEO::ServicesCarte.AfficherTableauParans = &AfficherTableauParans;
    ProducteursTableaux::Enregistrer(kTableParans, &ProduireTableauParans);
    FrmAstroGeo::Installer();
}

}  // namespace CartesMondeFenetres
