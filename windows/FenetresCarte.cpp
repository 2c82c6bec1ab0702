#include "windows/FenetresCarte.h"
#include "windows/FulCarte.h"

#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/GestionFontes.h"
#include "core/Vb.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/PompeEvenements.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "windows/FrmCarte.h"
#include "windows/SourisCarte.h"
#include "astro/AspectsVoisins.h"
#include "astro/TableauxAspects.h"
#include "astro/CalculTheme.h"
#include "atlas/BaseEte.h"
#include "charts/Saisie.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsChemins.h"
#include "options/OptionsFichier.h"
#include "shell/BoutonAutomatique.h"
#include "shell/LegendeFigure.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"
#include "shell/Attente.h"
#include "shell/Clavier.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPalette>
#include <QProgressBar>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace GestionCarte {

namespace {

QPointer<QTimer> s_minuterie;
std::set<QMdiArea*> s_zonesConnectees;

double DpiX(const QWidget* w) { return w ? std::max(1, w->logicalDpiX()) : 96.0; }
double DpiY(const QWidget* w) { return w ? std::max(1, w->logicalDpiY()) : 96.0; }
double PixelsVersTwips(double px, double dpi) { return px * 1440.0 / dpi; }
double TwipsVersPixels(double tw, double dpi) { return tw * dpi / 1440.0; }

RectTwips EnTwips(const QRect& r, double dx, double dy)
{
    return {float(PixelsVersTwips(r.left(), dx)), float(PixelsVersTwips(r.top(), dy)),
            float(PixelsVersTwips(r.width(), dx)), float(PixelsVersTwips(r.height(), dy))};
}

// The chart window's frame inside the area (the sub-window when there is one).
QWidget* Cadre(FrmCarte* f)
{
    if (!f) return nullptr;
    if (auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget())) return sous;
    return f;
}

// The rectangle each window was given by the program, until the user moves or resizes it.
std::map<const QWidget*, QRect> s_placements;

// A window the program placed never reaches past the area: when the area shrinks (the main
// window's menus and bars arrive after the first window is placed), such a window is fitted
// into it again, keeping its top left corner and a height and width above 500 twips.
QRect AjusterDansZone(const QRect& r, const QSize& zone, int minimumX, int minimumY)
{
    QRect a = r;
    const int hauteur = zone.height() - a.top(), largeur = zone.width() - a.left();
    if (a.bottom() >= zone.height() && hauteur > minimumY) a.setHeight(hauteur);
    if (a.right() >= zone.width() && largeur > minimumX) a.setWidth(largeur);
    return a;
}

class SuiviZone : public QObject {
public:
    explicit SuiviZone(QMdiArea* zone) : QObject(zone), m_zone(zone) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o == m_zone->viewport()) {
            for (auto& [w, r] : s_placements) {
                QWidget* cadre = const_cast<QWidget*>(w);
                if (cadre->parentWidget() != m_zone->viewport() || cadre->geometry() != r) continue;
                const QRect a = AjusterDansZone(r, m_zone->viewport()->size(), int(TwipsVersPixels(500, DpiX(cadre))),
                                                int(TwipsVersPixels(500, DpiY(cadre))));
                if (a == r) continue;
                r = a;
                cadre->setGeometry(a);
            }
        }
        return false;
    }

private:
    QMdiArea* m_zone;
};

// Set while a command that has drawn in a chart window makes it the active window of the area: the
// slots hold that command's chart already, which the window's activation must not replace by the
// chart it showed before.
bool s_activationDuTrace = false;

void ConnecterZone(QMdiArea* zone)
{
    if (!zone || s_zonesConnectees.count(zone)) return;
    s_zonesConnectees.insert(zone);
    zone->viewport()->installEventFilter(new SuiviZone(zone));
    QObject::connect(zone, &QObject::destroyed, [zone] { s_zonesConnectees.erase(zone); });
    // The area activates its current sub-window again each time the main window comes back to the
    // front (after a dialog, or the desktop's focus): that is no change of window, and restoring the
    // window's chart then would overwrite the command under way.
    QObject::connect(zone, &QMdiArea::subWindowActivated, zone,
                     [derniere = QPointer<QMdiSubWindow>()](QMdiSubWindow* sous) mutable {
                         // While the slots hold the lesson picture's chart, the same window coming back reloads its
                         // own.
                         if (!sous || (sous == derniere && !SauvegardeLecon[0])) return;
                         derniere = sous;
                         if (ChargementFormulaire || s_activationDuTrace) return;
                         if (auto* f = dynamic_cast<FrmCarte*>(sous->widget())) f->Activer();
                     });
}

// Places a new window: the first fills the area, the others are cascaded from the last one.
void Placer(FrmCarte* f, int16_t index)
{
    QWidget* cadre = Cadre(f);
    QMdiArea* zone = ZonePrincipale();
    const double dx = DpiX(cadre), dy = DpiY(cadre);
    RectTwips premiere;
    if (zone) {
        premiere.largeur = float(PixelsVersTwips(zone->viewport()->width(), dx));
        premiere.hauteur = float(PixelsVersTwips(zone->viewport()->height(), dy));
    }
    const RectTwips precedente = EnTwips(PositionFenetreCarte, dx, dy);
    const RectTwips conception{0, 0, 9420, 6090};
    RedimensionnementCarte = true;
    const RectTwips memorisee = RectanglesMemorises() ? A2::LireFenetreXY(index) : RectTwips{};
    const RectTwips r = PlacementFenetre(index, premiere, precedente, memorisee, conception);
    QRect g(int(TwipsVersPixels(r.gauche, dx)), int(TwipsVersPixels(r.haut, dy)), int(TwipsVersPixels(r.largeur, dx)),
            int(TwipsVersPixels(r.hauteur, dy)));
    if (zone)
        g = AjusterDansZone(g, zone->viewport()->size(), int(TwipsVersPixels(500, dx)), int(TwipsVersPixels(500, dy)));
    cadre->setGeometry(g);
    PositionFenetreCarte = cadre->geometry();
    s_placements[cadre] = cadre->geometry();
    QObject::connect(cadre, &QObject::destroyed, [cadre] { s_placements.erase(cadre); });
    RedimensionnementCarte = false;
}

void AfficherFenetre(FrmCarte* f)
{
    QWidget* cadre = Cadre(f);
    cadre->show();
    if (auto* sous = qobject_cast<QMdiSubWindow*>(cadre)) {
        if (QMdiArea* zone = sous->mdiArea()) zone->setActiveSubWindow(sous);
    }
}

bool Parmi(int16_t x, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), int(x)) != liste.end();
}

void MontrerTitres(FrmCarte* f)
{
    if (!TitresFenetreCarte.legende.isEmpty()) f->setWindowTitle(TitresFenetreCarte.legende);
    // A label shows the "&&" that joins the levels' date lines as one "&", as a caption does.
    for (size_t i = 0; i < 3; ++i) {
        const QString texte =
            QString(TitresFenetreCarte.libelles[i]).replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (f->LabelData[i]->text() != texte) f->LabelData[i]->setText(texte);
    }
}

}  // namespace

RectTwips PlacementFenetre(int16_t index, const RectTwips& premiere, const RectTwips& precedente,
                           const RectTwips& memorisee, const RectTwips& conception)
{
    RectTwips calcule = index == 0 ? premiere
                                   : RectTwips{precedente.gauche + 400, precedente.haut + 400, precedente.largeur - 400,
                                               precedente.hauteur - 400};
    if (memorisee.largeur != 0 || memorisee.hauteur != 0) calcule = memorisee;
    RectTwips r = conception;
    r.haut = calcule.haut;
    if (calcule.gauche > 0) r.gauche = calcule.gauche;
    if (calcule.hauteur > 500) r.hauteur = calcule.hauteur;
    if (calcule.largeur > 500) r.largeur = calcule.largeur;
    return r;
}

double ArrondirMinute(double degres) { return std::floor(degres * 60.0 + 0.5) / 60.0; }

int PasBarreMiseAJour(int valeur) { return valeur > 98 ? 2 : valeur + 2; }

void EcrireLieuSaisie(double longitude, double latitude)
{
    const size_t niveau = size_t(std::clamp<int16_t>(NiveauxSaisie.NiveauSaisieCourant, 0, 2));
    FormulaireSaisie.Niveaux[niveau].VilleAuto = false;
    S0A::AfficherCoordonnee(2, ArrondirMinute(longitude));
    S0A::AfficherCoordonnee(1, ArrondirMinute(latitude));
}

bool RectanglesMemorises() { return LigneCommande.contains(QStringLiteral("/SCR")); }

FenetresOccupation ChoisirFenetresOccupation(int16_t mode, int16_t commandeCourante, int16_t commandeCarte,
                                             bool cycleGraphique, bool actionPopup322)
{
    FenetresOccupation o;
    o.arret = mode == 7 || cycleGraphique;
    o.attente = commandeCourante != 0 && commandeCourante != 337 && !cycleGraphique;
    if (mode == 8 || mode == 9 || actionPopup322) o.arret = o.attente = false;
    o.bandeau = o.attente && commandeCourante != 267 && commandeCarte != 104 && commandeCarte != 72;
    return o;
}

bool ChoisirPoliceSymboleTexte(int16_t option76, int16_t styleSignes, int16_t stylePoints)
{
    return option76 == 1 || styleSignes >= 1 || stylePoints >= 1;
}

QPolygon ContourCoinsArrondis(double gauche, double haut, double rx, double ry)
{
    const double r = 0.2 * rx;
    double xc = 0, yc = 0;
    QPolygon contour;
    contour.reserve(121);
    for (int k = 0; k <= 120; ++k) {
        const int a = 3 * k;
        if (a == 0) {
            xc = gauche + 1.75 * rx;
            yc = haut + 0.3 * ry;
        } else if (a == 90) {
            xc = gauche + 0.25 * rx;
        } else if (a == 180) {
            yc = haut + 1.65 * ry;
        } else if (a == 270) {
            xc = gauche + 1.75 * rx;
        }
        const double angle = (a + 90) * M_PI / 180.0;
        contour << QPoint(Vb::CLng(xc + r * std::sin(angle)), Vb::CLng(yc + r * std::cos(angle)));
    }
    return contour;
}

QMdiArea* ZonePrincipale() { return ZoneMdiPrincipale; }

FrmCarte* Fenetre(int16_t index)
{
    if (index < 0 || index >= NbMaxFenetresCarte) return nullptr;
    auto& f = FenetresCarte[size_t(index)];
    if (!f) {
        QMdiArea* zone = ZonePrincipale();
        f = new FrmCarte(index);
        if (zone) {
            ConnecterZone(zone);
            QMdiSubWindow* sous = zone->addSubWindow(f);
            sous->setAttribute(Qt::WA_DeleteOnClose, false);
            sous->setWindowFlags(sous->windowFlags() & ~Qt::WindowMinimizeButtonHint);
            // A maximised chart window is not kept so: the enlarged view opens instead.
            QObject::connect(sous, &QMdiSubWindow::windowStateChanged, sous,
                             [sous](Qt::WindowStates, Qt::WindowStates etat) {
                                 if (!(etat & Qt::WindowMaximized)) return;
                                 OuvrirVueAgrandie();
                                 QTimer::singleShot(0, sous, [sous] { sous->showNormal(); });
                             });
        }
        Placer(f, index);
    }
    return f;
}

FrmCarte* FenetreCourante()
{
    const int16_t i = FenetreCarteCourante;
    if (i < 0 || i >= NbMaxFenetresCarte) return nullptr;
    return FenetresCarte[size_t(i)];
}

void CreerFenetreCarte()
{
    FrmCarte* courante = FenetreCourante();
    QWidget* cadre = Cadre(courante);
    const bool inactif = !cadre || !cadre->isVisible()
                         || (qobject_cast<QMdiSubWindow*>(cadre)
                             && qobject_cast<QMdiSubWindow*>(cadre)->mdiArea()
                             && qobject_cast<QMdiSubWindow*>(cadre)->mdiArea()->activeSubWindow() != cadre);
    const ChoixFenetre c =
        ChoisirFenetre(EtatFenetresCarte, FenetreCarteCourante, inactif, DerniereFenetreDessinee, BorneFenetresCarte);
    FenetreCarteCourante = c.index;
    BorneFenetresCarte = c.borne;
    if (c.viderTable && FenetresCarte[0]) {
        // A fresh window object for slot 0.
        QWidget* ancien = Cadre(FenetresCarte[0]);
        FenetresCarte[0] = nullptr;
        ancien->deleteLater();
    }
    if (c.index < 0 || c.index >= NbMaxFenetresCarte) return;
    if (EtatFenetresCarte.size() < NbMaxFenetresCarte)
        EtatFenetresCarte = EtatFenetresCarte.leftJustified(NbMaxFenetresCarte, u'-');
    EtatFenetresCarte[c.index] = u'1';
    if (CodeDemarrage == 96) {
        // A window over the whole screen whose outline has arc corners, computed from its size
        // and place before it is moved.
        FrmCarte* f = Fenetre(c.index);
        if (!f) return;
        QWidget* cadre = Cadre(f);
        const QRect g = cadre->geometry();
        cadre->setMask(
            QRegion(ContourCoinsArrondis(g.left(), g.top(), g.width() / 2.0, g.height() / 2.0), Qt::OddEvenFill));
        const QScreen* ecran = cadre->screen() ? cadre->screen() : QGuiApplication::primaryScreen();
        if (ecran) cadre->setGeometry(QRect(QPoint(0, 0), ecran->size()));
        AfficherFenetre(f);
        return;
    }
    ChargementFormulaire = true;
    FrmCarte* f = Fenetre(c.index);
    if (f) AfficherFenetre(f);
    ChargementFormulaire = false;
    if (!f && ServicesDispatch.Bip) ServicesDispatch.Bip();
}

void DefinirSlotNiveau(int16_t commande)
{
    SlotCourant = AS::NiveauAspectsCommande(commande);
    if (TypeDisposition == 5 || TypeDisposition == 8) SlotCourant = 3;
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        static constexpr int16_t kSlotNiveau[3] = {0, 2, 1};
        SlotCourant = kSlotNiveau[std::clamp<int16_t>(NiveauCourant, 0, 2)];
    }
    if (SlotCourant < 0 || SlotCourant > 3) SlotCourant = 0;
}

void OuvrirVueAgrandie()
{
    if (BoutonAutomatique::Services.AjouterBoutonBarreCarte) BoutonAutomatique::Services.AjouterBoutonBarreCarte(440);
    if (ServicesFenetres.AfficherPleinEcran) ServicesFenetres.AfficherPleinEcran();
}

void ActiverNiveauClique(int16_t niveau)
{
    if (TypeDispositionMemorise != 2 && TypeDispositionMemorise != 3) return;
    // Only a picture the window shows: a one-picture drawing made in a window that last held two
    // or three keeps its level 0.
    if (niveau < 0 || niveau > 2 || niveau >= NombreImagesFenetre) return;
    NiveauCourant = niveau;
    DefinirSlotNiveau(CommandesPictures[size_t(niveau)]);
    CommandeCourante = AS::CommandeNiveauCourant();
    if (CommandeCourante != 0) {
        SlotCible = niveau == 1 ? int16_t(2) : niveau == 2 ? int16_t(1) : SlotCible;
        // The slot pair kept for that level.
        const qsizetype p = qsizetype(niveau) * 2;
        if (AspectsPictures.size() > p + 1 && AspectsPictures[p].isDigit() && AspectsPictures[p + 1].isDigit()) {
            SlotsAspects[0] = int16_t(AspectsPictures[p].digitValue());
            SlotsAspects[1] = int16_t(AspectsPictures[p + 1].digitValue());
        }
        // The palette's indicator shows the level taken.
        if (Visual::ServicesSouris.AfficherIndicateurPalette) Visual::ServicesSouris.AfficherIndicateurPalette();
    }
    CommandeFenetre = CommandesPictures[size_t(niveau)];
    CommandeCarte = CommandesPictures[size_t(niveau)];
    // Start code 301 refreshes the palette's aspect buttons for the level.
    if (CodeDemarrage == 301 && ServicesFenetres.MajMenusPalette) ServicesFenetres.MajMenusPalette();
}

namespace {

// The lesson picture: the chart's coordinates from -500 to 500 both ways about its centre, the
// text size of its own size, the chart background and the pen of the options.
void PreparerImageCours()
{
    SurfaceDessin* s = Surfaces.cours;
    if (!s) return;
    s->Scale(-500, -500, 500, 500);
    TailleBasePolice[4] = TailleTexteImage(s->Width(), std::max(s->Height(), 500.0f));
    s->Font().Name = GR::NomPoliceTexte(TypTexteCouleur{});
    SymboleCourant.Taille = 1.0f;
    GR::SetTailleTexte(s, SymboleCourant);
    s->Font().Bold = false;
    s->SetBackColor(OptCouleur[241]);
    s->Cls();
    const int16_t trait = AS::EstCycleGraphique(CommandePrecedente) ? OptInt[193] : OptInt[89];
    s->SetDrawWidth(trait == 1 ? 2 : 1);
    s->SetDrawStyle(0);
}

}  // namespace

void PreparerFenetreCarte(bool avecTitres)
{
    if (ModeAffichage != 7 && ModeAffichage != -1 && CodeDemarrage != 323 && CodeDemarrage != 952
        && ServicesFenetres.DessinerFondEcran)
        ServicesFenetres.DessinerFondEcran(2);
    PoliceSymboleTexte = ChoisirPoliceSymboleTexte(OptInt[76], StyleSymbolesSignes, StyleSymbolesPoints);
    SymboleCourant.Symbole2 = false;
    DerniereFenetreDessinee = FenetreCarteCourante;
    DessinCarteEnCours = true;
    FlagAbandon = false;
    if (ModeAffichage != -1 && ServicesDispatch.ArreterAnimation) ServicesDispatch.ArreterAnimation();
    DefinirDecalagesSurface(CommandeCourante);
    DefinirTypeNiveau();
    FlagAbandon = false;

    // The busy windows: completion (or the command's end) closes them.
    const FenetresOccupation occupation =
        ChoisirFenetresOccupation(ModeAffichage, CommandeCourante, CommandeCarte,
                                  AS::EstCycleGraphique(CommandeCourante), ActionPopupEnCours && CodeDemarrage == 322);
    if (occupation.arret) {
        FenetreEscActive = true;
        if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(true);
        AS::ActiverFenetres(false);
    }
    if (occupation.bandeau && ServicesDialogues.AfficherAttente)
        ServicesDialogues.AfficherAttente(Ressources::Texte(1929), QString(), 0.1);

    const int16_t mode = ModeAffichage;
    if (mode == 7) {
        TailleCarteSauvee = OptInt[10];
        if (EstTailleFixeImpression(CommandeCarte)) OptInt[10] = 100;
    }
    if (mode != 0) {
        if (mode == 7 || mode == -1 || mode == 12 || mode == 9) {
            if (mode == 7) {
                // The data in line on paper: their lines counted before the page is set up, so that
                // a page that does not count them itself (landscape, graphic) has their number.
                if (TI::GetDispositionTitre() == 1) NombreLignesTitre = TI::PreparerLignesDonnees(TypeDisposition);
                GestionCarte::PreparerPageImprimante(avecTitres);
                if (DialogueAnnule) return;
                CadreCartePage = GetCadreNiveauPage();
            }
            if (DialogueAnnule) return;
            if (mode == 12) PreparerImageCours();
            // The enlarged picture starts as a level picture does: cleared, in the chart's
            // background colour, with the frame centred on the chart (the drawings that place
            // themselves on that frame, the maps and the grid of divisional charts, fill it as they
            // fill the chart window).
            if (mode == -1 && Surfaces.agrandie) {
                SurfaceDessin& s = *Surfaces.agrandie;
                s.Scale(-500, -500, 500, 500);
                s.SetBackColor(OptCouleur[241]);
                s.Cls();
            }
            ValeurTitre = 0;
            const float tailleCarte = GRP::CalculerEchelleCarte();
            // On paper the text follows the size the chart is printed at.
            if (mode == 7) TailleBasePolice[5] *= tailleCarte;
            Visual::RayonClicDefaut = 15.0f * EchelleCarte;
            NombrePositionsEtiquettes = 0;
            // The enlarged picture writes at the base text size of the level picture it enlarges.
            if (mode == -1) TailleBasePolice[3] = TailleBasePolice[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
        }
        return;
    }

    // The chart window's picture of the current level.
    const bool deuxNiveaux =
        NombreImagesFenetre == 2 && NiveauCourant == 0 && Parmi(CommandePrecedente, {69, 150, 149});
    if (!deuxNiveaux) Visual::EffacerZonesClic();
    FrmCarte* f = FenetreCourante();
    if (!f) {
        CreerFenetreCarte();
        f = FenetreCourante();
    }
    if (!f) return;
    // A chart is prepared in the chart window: its File menu items follow.
    CartePreparee = true;
    if (!CommandeParClavier) AS::ActiverMenusFichier(0);
    const int16_t niveau = std::clamp<int16_t>(NiveauCourant, 0, 2);
    // The kind of the level's picture (single, the main one or a side one of several), which its
    // label and the drawing's sizes follow.
    GenreImage = GR::GenreImageDe(NombreImagesFenetre, niveau);
    FormatPicture = GenreImage;
    for (size_t i = 0; i < 3; ++i) Surfaces.fenetre[i] = &f->Pic[i]->Surface();
    // The heading of the drawing starts from this window's own caption and labels; completion
    // shows what the drawing made of them.
    TitresFenetreCarte.legende = f->windowTitle();
    for (size_t i = 0; i < 3; ++i) TitresFenetreCarte.libelles[i] = f->LabelData[i]->text();

    // Place and size of the level picture, in twips of the window.
    f->DefinirContexteAide(CommandeCarte);
    const double dx = DpiX(f), dy = DpiY(f);
    QLabel* libelle = f->LabelData[size_t(niveau)];
    const double hl = PixelsVersTwips(libelle->sizeHint().height(), dy);
    float gauche = 0, haut = 0, droite = 0, bas = 0, taille = 0;
    AS::ZoneNiveau(float(PixelsVersTwips(f->width(), dx)), float(PixelsVersTwips(f->height(), dy) - hl), float(hl),
                   gauche, haut, droite, bas, taille);
    double h = bas - haut;
    h = std::max(h, 500.0);
    const QRect rLibelle(int(TwipsVersPixels(gauche, dx)), int(TwipsVersPixels(haut, dy)),
                         std::max(1, int(TwipsVersPixels(droite - gauche, dx))), int(TwipsVersPixels(hl, dy)));
    const QRect rImage(rLibelle.left(), rLibelle.bottom() + 1, rLibelle.width(),
                       std::max(1, int(TwipsVersPixels(h, dy))));
    if (!ChargementFormulaire) {
        libelle->clear();
        TitresFenetreCarte.libelles[size_t(niveau)].clear();
    }
    f->PlacerNiveau(niveau, rImage, rLibelle);
    // The pictures beyond those of the layout go, with their captions: a one-picture drawing
    // after two or three pictures fills the window alone.
    f->MasquerNiveauxAuDela(std::max<int16_t>(NombreImagesFenetre, int16_t(niveau + 1)));

    SurfaceImage& s = f->Pic[size_t(niveau)]->Surface();
    s.Scale(-500, -500, 500, 500);
    TailleBasePolice[size_t(niveau)] = TailleTexteImage(float(droite - gauche), float(h));
    // The text font at the base size; each text then sets the font it is written in.
    s.Font().Name = GR::NomPoliceTexte(TypTexteCouleur{});
    SymboleCourant.Taille = 1.0f;
    GR::SetTailleTexte(&s, SymboleCourant);
    s.Font().Bold = false;
    s.SetBackColor(OptCouleur[241]);
    s.Cls();
    const int16_t trait = AS::EstCycleGraphique(CommandePrecedente) ? OptInt[193] : OptInt[89];
    s.SetDrawWidth(trait == 1 ? 2 : 1);
    s.SetDrawStyle(0);
    GR1::CalculerRapportSurface();
    if (avecTitres) DessinerTitresCarte(GetEcCadreCarte());

    if (DialogueAnnule) return;
    ValeurTitre = 0;
    GRP::CalculerEchelleCarte();
    Visual::RayonClicDefaut = 15.0f * EchelleCarte;
    NombrePositionsEtiquettes = 0;
}

void FinaliserFenetreCarte()
{
    FrmCarte* f = FenetreCourante();
    if (DessinCarteEnCours && f) f->Pic[0]->Tag = GetLegendeOptions(CommandeFenetre);
    // A command from a key skipped the File menu's refresh at the preparation: it comes now.
    if (CommandeParClavier) AS::ActiverMenusFichier(0);
    switch (ModeAffichage) {
    case -1:
        // The enlarged view drawn comes to the front.
        if (FulCarte* vue = FulCarte::Existante(); vue && vue->isVisible()) vue->Montrer();
        break;
    case 12:
        break;
    case 7:
        OptInt[10] = TailleCarteSauvee;
        break;
    default:
        if (!f) break;
        // The window carries the chart's title and each level's label the drawing made.
        if (DessinCarteEnCours) {
            if (CommandeCarte != 0) TI::AfficherLegendesFenetre(CommandeCarte);
            MontrerTitres(f);
            // The chart's emblem, then the planetary pattern (start codes 159 and 198, and the
            // pattern display of the aspects), join the caption the heading made.
            AS::AjouterLegendeEmbleme();
            if (CodeDemarrage == 159 || CodeDemarrage == 198 || ModeAffichageAspects == 4)
                AS::AjouterLegendeFigure(SlotCourant);
        }
        if (!CommandeParClavier) ActiverNiveauClique(1);
        if (EstMarqueVisible()) {
            const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
            const float x = z.gauche + (z.droite - z.gauche) * 0.85f, y = 310;
            Visual::MemoriserZoneClic(Visual::ZonePoint, -2, x, y, 0);
            // The marker: character 140 of the second symbol font.
            SymboleCourant = TypTexteCouleur{};
            SymboleCourant.Texte = QString(QChar(char16_t(0xF000 + 140)));
            SymboleCourant.Symbole2 = true;
            SymboleCourant.Taille = 4.0f;
            SymboleCourant.Couleur = OptCouleur[277];
            GR::AfficherTexte(false, 11, 0, x, y, SymboleCourant);
        }
        {
            const bool apercu = CommandeApercu != 254;
            for (int i = 0; i < 3; ++i) f->CmdApercu[size_t(i)]->setVisible(apercu);
            const bool suivant = apercu && ((OptInt[210] == 1 && CommandeApercu == 259) || CommandePrecedente == 548 ||
                                            CommandeApercu == 548 || CommandePrecedente == 272 || CodeDemarrage == 288);
            f->CmdApercu[3]->setVisible(suivant);
            if (apercu) {
                int32_t c = OptCouleur[241];
                if (OptInt[210] == 2) c = GestionCouleurs::ModifierCouleurHLS(c, -1, 48);
                QColor fond(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
                if (GestionCouleurs::ComparerCouleursHLS(true, c, 0, 64))
                    fond = QApplication::palette().color(QPalette::Button);
                const ImageNiveau* pic = f->Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
                const double dx = DpiX(f), dy = DpiY(f);
                int x = pic->x() + int(0.03 * pic->width()), y = pic->y() + int(0.06 * pic->height());
                static constexpr int kTextes[4] = {4822, 4823, 1074, 3502};
                for (int i = 0; i < 4; ++i) {
                    QPushButton* b = f->CmdApercu[size_t(i)];
                    b->setGeometry(x, y, int(TwipsVersPixels(1000, dx)), int(TwipsVersPixels(1050, dy)));
                    y += int(TwipsVersPixels(1050 + 90, dy));
                    b->setText(Ressources::Texte(kTextes[i]));
                    QPalette p = b->palette();
                    p.setColor(QPalette::Button, fond);
                    b->setPalette(p);
                }
            }
        }
        // Drawn again for a new size, the chart stays where it stands among the windows (a table
        // read in front of it stays in front). Otherwise it comes to the front as the active window
        // of the area: the File menu's printing, copying and saving act on the chart the user sees.
        if (QWidget* cadre = Cadre(f); cadre && !RedessinRedimension) {
            cadre->raise();
            if (auto* sous = qobject_cast<QMdiSubWindow*>(cadre); sous && sous->mdiArea()) {
                s_activationDuTrace = true;
                sous->mdiArea()->setActiveSubWindow(sous);
                s_activationDuTrace = false;
            }
        }
        // The next-page window of the graph of dates stays in front of the chart; otherwise the
        // palette goes behind the windows at the end of the command.
        if (!(ServicesFenetres.AmenerPageSuivante && ServicesFenetres.AmenerPageSuivante()))
            PaletteArrierePlan = CommandePrecedente != 409;
        break;
    }
    if (f) {
        f->JeuOptions = JeuOptionsChoisi;
        for (auto* p : f->Pic) p->update();
    }
    if (ModeAffichage != 7) AS::SauverChargerSession(0, false);
    if (ServicesFenetres.FermerAttente) ServicesFenetres.FermerAttente();
    else AS::GestionAttente(0, false);
    DessinCarteEnCours = false;
}

void NoterPositionFenetre(FrmCarte* f)
{
    QWidget* cadre = Cadre(f);
    if (!cadre) return;
    PositionFenetreCarte = cadre->geometry();
    if (RectanglesMemorises() && !ChargementFormulaire)
        A2::EcrireFenetreXY(f->Tag(), EnTwips(PositionFenetreCarte, DpiX(cadre), DpiY(cadre)));
}

void FenetreFermee(int16_t slot)
{
    FenetreCarteCourante = slot;
    if (slot >= 0 && slot < EtatFenetresCarte.size()) EtatFenetresCarte[slot] = u'+';
    if (!EtatFenetresCarte.contains(u'1')) {
        ReactiverFenetreCarte = true;
        FenetreCarteCourante = -1;
    }
}

void TickSeconde()
{
    if (TelechargementEnCours) {
        // A download runs: only its progress moves, on the update dialog's bar when that dialog
        // drives it, else on the busy window's bar.
        QProgressBar* barre =
            MiseAJourDialogue && ServicesFenetres.BarreMiseAJour ? ServicesFenetres.BarreMiseAJour() : nullptr;
        if (barre) {
            barre->setValue(PasBarreMiseAJour(barre->value()));
            barre->window()->repaint();
        } else if (!MiseAJourDialogue && Attente::Services.AfficherAttente) {
            Attente::Services.AfficherAttente(false);
        }
        return;
    }
    if (ReactiverFenetreCarte) {
        ReactiverFenetreCarte = false;
        for (auto& f : FenetresCarte)
            if (f && f->isVisible()) {
                f->Activer();
                break;
            }
    }
    if (VerrouPasPalette > 0) --VerrouPasPalette;
    // Under start code 322 a popup action under way shows its table.
    if (ActionPopupEnCours && CodeDemarrage == 322) {
        CommandeCourante = 243;
        Visual::AfficherTableauCarte();
    }
    switch (CommandeCarte) {
    case 0:
        if (ServicesFenetres.AfficherAccueil) ServicesFenetres.AfficherAccueil();
        break;
    case 72:
    case 104:
        if (ServicesFenetres.AvanceTempsActive && ServicesFenetres.AvanceTempsActive() && !AS::CommandeEnCours()) {
            CommandeCourante = 559;
            GroupeMenu = 0;
            AS::CalculerAfficherCourant();
        }
        break;
    case 490:
        // The celestial sphere turns by the palette's time step, its place becoming a bare
        // longitude.
        if (ServicesFenetres.AvanceTempsActive && ServicesFenetres.AvanceTempsActive() && !AS::CommandeEnCours()) {
            TournerLieuSphere(Clavier::Services.GetPasAvanceTemps ? Clavier::Services.GetPasAvanceTemps() : 1.0f);
            GroupeMenu = 0;
            AS::CalculerAfficherCourant();
        }
        break;
    default:
        break;
    }
    // The tick lets pending events run only when it fires inside a computation's pumping. Fired
    // from an event loop (the main window's, or a dialog's while the user answers it), that loop
    // runs them itself once the tick returns; pumped here they would go through the computation's
    // input filter, which drops the user's clicks and keys (an OK click on an open dialog was lost
    // when it came with the tick).
    if (FC::EvenementsPompes()) FC::DoEventsSiLibre();
}

void TournerLieuSphere(double pas)
{
    LongitudeLieuSlot[1] = float(FC::Normaliser180(double(LongitudeLieuSlot[1]) - pas));
    PaysSlot[1].clear();
    ZoneSlot[1].clear();
    VilleSlot[1].clear();
    LieuAtlasSlot[1] = 0;
}

QTimer* MinuterieFenetres() { return s_minuterie; }

void InstallerFenetresCarte()
{
    // The second symbol font (the chart marker and the fixed glyphs), registered for this process
    // beside the main symbol font that the font table names.
    GestionFontes::InstallerFonte(QStringLiteral("VelmorSymb"), QStringLiteral("VelmorSymb.ttf"));
    ServicesDispatch.PreparerFenetreCarte = [](bool titres) { PreparerFenetreCarte(titres); };
    ServicesDispatch.FinaliserFenetreCarte = [] { FinaliserFenetreCarte(); };
    ServicesDispatch.ChoisirFenetreLibre = [](bool creer) { AS::ChoisirFenetreLibre(creer); };
    ServicesDispatch.SauverChargerSession = [](bool passer, bool restaurer) {
        AS::SauverChargerSession(passer ? 1 : 0, restaurer);
    };
    EtatFenetres::Services.CreerFenetreCarte = [] { CreerFenetreCarte(); };
    // The caption of the current chart window, which a chart's emblem or eclipses extend.
    auto& calcul = ASTHEME::ServicesCalculInstalles();
    calcul.LireLegendeFenetre = [] {
        const FrmCarte* f = FenetreCourante();
        return f ? f->windowTitle() : TitresFenetreCarte.legende;
    };
    calcul.EcrireLegendeFenetre = [](const QString& legende) {
        TitresFenetreCarte.legende = legende;
        if (FrmCarte* f = FenetreCourante()) f->setWindowTitle(legende);
    };
    ServicesRoue.LargeurFenetreCarte = [] {
        const FrmCarte* f = FenetreCourante();
        return f ? float(PixelsVersTwips(f->width(), DpiX(f))) : 0.0f;
    };
    ServicesDuDessin.CreerFenetreCarte = [] {
        if (!FenetreCourante()) CreerFenetreCarte();
        if (FrmCarte* f = FenetreCourante())
            for (size_t i = 0; i < 3; ++i) Surfaces.fenetre[i] = &f->Pic[i]->Surface();
    };
    InstallerTailleImages();
    // The option set a window's chart was drawn with, on its activation: its menu entry checked,
    // its file the current options file of the file settings (written), the chart menus' entry
    // checked.
    ServicesFenetres.ChoisirJeuOptions = [](int16_t jeu) {
        if (jeu < 0 || jeu >= CheminsJeuxOptions.size()) return;
        JeuOptionsCourant = jeu;
        OPNEW::MarquerJeuOptionsChoisi();
        QString dossier, nom;
        OptionsChemins::SeparerChemin(CheminsJeuxOptions[jeu], dossier, nom);
        Fichiers[16] = nom;
        Fichiers[17] = dossier;
        A2::LireEcrireFichiers(true);
        Visual::CocherMenuJeuOptions();
    };
    // The preview buttons of an options dialog: validate writes the options to the current options
    // file, cancel puts them back from the loop's snapshot; "next" steps the graphic themes or the
    // background pictures, draws the chart again and names the step above the picture.
    ServicesFenetres.ValiderOptionsApercu = [] {
        OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
        GestionOptions::NoterChangementsAffichage(false);
    };
    ServicesFenetres.AnnulerOptionsApercu = &GestionOptions::AnnulerOptions;
    ServicesFenetres.ApercuPresentationSuivante = [](int16_t sens) {
        const QString libelle = ApercuPresentationSuivante(sens);
        CommandeCourante = 127;
        VarianteReaffichage = 0;
        AS::Reafficher(0, true);
        const size_t niveau = size_t(std::clamp<int16_t>(NiveauCourant, 0, 2));
        if (FrmCarte* f = FenetreCourante()) f->LabelData[niveau]->setText(libelle);
    };
    // The glyph pictures are sized by the main window's width (twips); the enlarged view's glyphs
    // by the proportions of the screen.
    ServicesDuDessin.LargeurFenetrePrincipale = [] {
        const QWidget* principale = ZoneMdiPrincipale ? ZoneMdiPrincipale->window() : nullptr;
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const double dpi = ecran && ecran->logicalDotsPerInch() > 0 ? ecran->logicalDotsPerInch() : 96.0;
        return principale ? float(principale->frameGeometry().width() * 1440.0 / dpi) : 15341.0f;
    };
    ServicesDuDessin.RapportEcranPhysique = [] {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        if (!ecran || ecran->geometry().height() <= 0) return 4.0 / 3.0;
        return double(ecran->geometry().width()) / double(ecran->geometry().height());
    };
    // The end of a drawing: the busy and stop windows closed and the windows enabled again.
    ServicesFenetres.FermerAttente = [] { AS::GestionAttente(0, false); };
    // The aspect search of a table run from a chart window: the slot drawn at the window's level.
    ASP::ServicesVoisinsAspects.SlotNiveauAspects = [](int16_t commande) {
        DefinirSlotNiveau(commande);
        return SlotCourant;
    };
    // The item under the mouse for the aspect tables of a clicked item.
    ASP::ServicesTableaux.ItemSousSouris = [] {
        ASP::ServicesTableauxAspects::ItemPointe item;
        if (Visual::TypeZoneTrouvee == Visual::ZonePoint || Visual::TypeZoneTrouvee == Visual::ZoneMaison) {
            item.genre = Visual::TypeZoneTrouvee;
            item.point = Visual::IndexZoneTrouvee;
        }
        return item;
    };
    if (!s_minuterie && QCoreApplication::instance()) {
        s_minuterie = new QTimer(QCoreApplication::instance());
        s_minuterie->setInterval(1000);
        QObject::connect(s_minuterie, &QTimer::timeout, [] { TickSeconde(); });
        s_minuterie->start();
    }
}

}  // namespace GestionCarte
