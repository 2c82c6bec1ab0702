#include "tables/forms/FenetresTableau.h"

#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "core/SortieTableau.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/forms/FrmDonne.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPointer>

#include <array>
#include <optional>

namespace FenetresTableau {

namespace {

struct Etat {
    QString marques = QString(kNombre, u'-');
    // Held as widgets: a window's destroyed() signal comes from ~QWidget, when the object is no longer
    // a FrmDonne, and a QPointer<FrmDonne> would cast it back to one to compare it.
    std::array<QPointer<QWidget>, kNombre> fenetres{};
    std::array<Descripteur, kNombre + 1> descripteurs{};
    int16_t courante = 0;
    int16_t precedente = 0;
    int16_t plusHaute = 0;
    bool recalculEnPlace = false;
};

Etat& E()
{
    static Etat e;
    return e;
}

// The marks as the command layer reads them (the busy state).
void NoterMarques() { FenetresTableauOuvertes = E().marques; }

bool SlotValide(int16_t s)
{
    return s >= 0 && s < kNombre;
}

// The live window of a slot (only FrmDonne windows are ever stored).
FrmDonne* Ouverte(int16_t slot)
{
    return static_cast<FrmDonne*>(E().fenetres[static_cast<size_t>(slot)].data());
}

// The frame of a window: its sub-window in the document area, or the window itself.
QWidget* Cadre(FrmDonne* f)
{
    if (!f) return nullptr;
    if (auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget())) return sous;
    return f;
}

void Decharger(int16_t slot)
{
    FrmDonne* f = Ouverte(slot);
    E().fenetres[static_cast<size_t>(slot)] = nullptr;
    if (QWidget* c = Cadre(f)) {
        c->disconnect();
        if (f) f->disconnect();
        c->close();
        c->deleteLater();
    }
}

// The slot of a new table: the first slot never used or closed; with all ten in use, the slot
// after the previous current one, over the slots below the highest created.
int16_t Attribuer()
{
    Etat& e = E();
    e.precedente = e.courante;
    for (int16_t s = 0; s < kNombre; ++s) {
        const QChar m = e.marques.at(s);
        if (m == u'-') {
            e.plusHaute = s;
            e.courante = s;
            e.marques[s] = u'1';
            NoterMarques();
            return s;
        }
        if (m == u'+') {
            e.courante = s;
            e.marques[s] = u'1';
            NoterMarques();
            return s;
        }
    }
    e.courante = e.precedente + 1 < e.plusHaute ? static_cast<int16_t>(e.precedente + 1) : int16_t(0);
    Decharger(e.courante); // the old table of the slot goes; its mark stays "1"
    return e.courante;
}

void Ferme(int16_t slot)
{
    Etat& e = E();
    if (!SlotValide(slot)) return;
    e.fenetres[static_cast<size_t>(slot)] = nullptr;
    if (e.marques.at(slot) == u'1') e.marques[slot] = u'+';
    NoterMarques();
    e.courante = slot;
    // The last table window gone: after the window system has chosen the next active window,
    // the chart window comes to the front.
    if (!e.marques.contains(u'1') && SurDerniereFermee) QTimer::singleShot(0, [] {
            if (SurDerniereFermee) SurDerniereFermee();
        });
}

FrmDonne* Creer(int16_t slot)
{
    auto* f = new FrmDonne;
    f->Tag = QString::number(slot);
    f->setAttribute(Qt::WA_DeleteOnClose);
    E().fenetres[static_cast<size_t>(slot)] = f;
    QObject::connect(f, &QObject::destroyed, [slot, p = static_cast<QWidget*>(f)]() {
        if (E().fenetres[static_cast<size_t>(slot)] == p || !E().fenetres[static_cast<size_t>(slot)]) Ferme(slot);
    });
    if (ZoneMdiPrincipale) {
        QMdiSubWindow* sous = ZoneMdiPrincipale->addSubWindow(f);
        sous->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(ZoneMdiPrincipale, &QMdiArea::subWindowActivated, f, [slot, sous, f](QMdiSubWindow* w) {
            if (w != sous) return;
            E().courante = slot;
            RestaurerContexte();
            f->DisposerSiEtroite();
            if (SurActivation) SurActivation();
        });
    }
    return f;
}

void RemplirDescripteur(int16_t slot, const GrilleTableau& g)
{
    Descripteur& d = E().descripteurs[static_cast<size_t>(slot)];
    d.genre = g.commande;
    d.commande = CommandeCourante;
    d.commandeOrigine = CommandeFenetre;
    d.avecSymboles = g.avecSymboles;
    d.fontesSeparees = g.fontesSeparees;
    // The one-shot choices of the date-search dialog go with this table and no further.
    d.niveauMemorise = RechercheSurNiveau3;
    RechercheSurNiveau3 = false;
    d.converse = ConverseTableauSuivant;
    ConverseTableauSuivant = false;
    ChoixConverseEnAttente = false;
    d.geste = GesteTableauSuivant;
    GesteTableauSuivant = {};
    d.jourJulien = JourJulienSlot[0];
    d.longitude = LongitudeLieuSlot[0];
    d.latitude = LatitudeLieuSlot[0];
    d.colonnes = g.codes;
    // The heliocentric aspectarians' rows open heliocentric charts, whatever rule the first level has.
    d.regleAxe = AS::DansClasseCommande("aspectarian-helio", CommandeCarte) ? int16_t(1) : CentreSlot[0];
    d.primaires = {OptInt[46], OptInt[47], OptInt[45], OptInt[48]};
    d.parallaxe = ParallaxeActive;
    d.choixParametres = OptInt[167];
    d.zodiaqueNiveau2 = ZodiaquesNiveaux[1];
}

FrmDonne* MontrerDans(int16_t slot, GrilleTableau&& grille, const QPoint* place)
{
    RemplirDescripteur(slot, grille);
    FrmDonne* f = Ouverte(slot);
    if (!f) f = Creer(slot);
    // F1 on the window opens the help of the command that made its table, and on its grid the help
    // of the table's kind, whatever ran since.
    const Descripteur& d = E().descripteurs[static_cast<size_t>(slot)];
    f->setProperty("HelpContextID", int(d.commande > 0 ? d.commande : d.genre));
    f->Grid1->setProperty("HelpContextID", int(d.genre > 0 ? d.genre : d.commande));
    const QSize room = ZoneMdiPrincipale ? ZoneMdiPrincipale->viewport()->size() : QSize(1200, 900);
    QWidget* cadre = Cadre(f);
    // The window's top: the place of the window it replaces, or the cascade step of its slot.
    const QPoint haut = place ? *place : QPoint(0, cadre != f ? (slot * 200 * f->logicalDpiY()) / 1440 : 0);
    f->Afficher(std::move(grille), Polices(), room, haut.y());
    if (place || cadre != f) cadre->move(haut);
    f->AjusterCadre(cadre);
    cadre->show();
    if (auto* sous = qobject_cast<QMdiSubWindow*>(cadre)) ZoneMdiPrincipale->setActiveSubWindow(sous);
    E().courante = slot;
    return f;
}

} // namespace

QString Marques()
{
    return E().marques;
}

int16_t Courante()
{
    return E().courante;
}

void DefinirCourante(int16_t slot)
{
    if (SlotValide(slot)) E().courante = slot;
}

FrmDonne* Fenetre(int16_t slot)
{
    return SlotValide(slot) ? Ouverte(slot) : nullptr;
}

bool CouranteAvecNiveau3()
{
    const int16_t c = Courante();
    return Fenetre(c) && DescripteurSlot(c).niveauMemorise;
}

const Descripteur& DescripteurSlot(int16_t slot)
{
    return E().descripteurs[static_cast<size_t>(SlotValide(slot) ? slot : kNombre)];
}

int NombreOuvertes()
{
    int n = 0;
    for (const auto& f : E().fenetres)
        if (f) ++n;
    return n;
}

PolicesGrille Polices()
{
    PolicesGrille p;
    int taille = OptInt[185];
    if (taille < 30) taille = 100;
    const double base = AvecFonteSymboles ? 10.0 : 8.25;
    // The text font: the glyph font itself holds the letters, except beside the second glyph font.
    p.texte = QFont(FonteSymbolesA ? QStringLiteral("Arial") : QStringLiteral("Velmor11"));
    p.texte.setPointSizeF(taille * base / 100.0);
    p.symboles = QFont(NomFonteSymboles);
    p.symboles.setPointSizeF(taille * base / 100.0);
    p.symboles2 = QFont(QStringLiteral("VelmorSymb"));
    p.symboles2.setPointSizeF(taille * base / 100.0);
    p.enCouleurs = OptCouleur[278] != 0;
    return p;
}

FrmDonne* Montrer(GrilleTableau&& grille)
{
    Etat& e = E();
    if (e.recalculEnPlace && SlotValide(e.courante) && Ouverte(e.courante)) {
        const int16_t genre = e.descripteurs[static_cast<size_t>(e.courante)].genre;
        const int16_t style = e.descripteurs[static_cast<size_t>(e.courante)].styleLogo;
        Remplacer(genre, false, std::move(grille));
        e.descripteurs[static_cast<size_t>(e.courante)].styleLogo = style;
        return Ouverte(e.courante);
    }
    const int16_t slot = Attribuer();
    // The logo's cycle starts from the glyphs, or from the names for a table made without them.
    E().descripteurs[static_cast<size_t>(slot)].styleLogo = grille.avecSymboles ? int16_t(0) : int16_t(2);
    return MontrerDans(slot, std::move(grille), nullptr);
}

bool RecalculEnPlace()
{
    return E().recalculEnPlace;
}

void DefinirRecalculEnPlace(bool enPlace)
{
    E().recalculEnPlace = enPlace;
}

Descripteur& DescripteurModifiable(int16_t slot)
{
    return E().descripteurs[static_cast<size_t>(SlotValide(slot) ? slot : kNombre)];
}

bool Remplacer(int16_t genre, bool memeCarte, GrilleTableau&& grille)
{
    Etat& e = E();
    std::optional<QPoint> place;
    std::optional<int16_t> premier;
    for (int16_t s = 0; s < kNombre; ++s) {
        if (e.marques.at(s) != u'1' || !e.fenetres[static_cast<size_t>(s)]) continue;
        const Descripteur& d = e.descripteurs[static_cast<size_t>(s)];
        if (d.genre != genre) continue;
        if (memeCarte) {
            if (d.jourJulien == JourJulienSlot[0] && d.longitude == LongitudeLieuSlot[0] &&
                d.latitude == LatitudeLieuSlot[0])
                return false;
            MontrerDans(s, std::move(grille), nullptr);
            return true;
        }
        if (!premier) {
            premier = s;
            place = Cadre(Ouverte(s))->pos();
        }
        Decharger(s);
        Ferme(s);
    }
    const int16_t slot = premier ? *premier : Attribuer();
    if (premier) {
        e.marques[slot] = u'1';
        NoterMarques();
    }
    MontrerDans(slot, std::move(grille), place ? &*place : nullptr);
    return true;
}

int16_t CarteDeFenetre(const FrmDonne& fenetre)
{
    const int16_t slot = static_cast<int16_t>(fenetre.Tag.toInt());
    return Fenetre(slot) == &fenetre ? DescripteurSlot(slot).commandeOrigine : CommandeCarte;
}

void RestaurerContexte()
{
    const Descripteur& d = DescripteurSlot(E().courante);
    CommandeTableau = d.genre;
    if (!d.colonnes.empty()) CodesColonnesTableau = d.colonnes;
}

void FermerCourante()
{
    const int16_t s = E().courante;
    if (!SlotValide(s) || !E().fenetres[static_cast<size_t>(s)]) return;
    Decharger(s);
    Ferme(s);
}

void FermerTout()
{
    for (int16_t s = 0; s < kNombre; ++s)
        if (E().fenetres[static_cast<size_t>(s)]) {
            Decharger(s);
            Ferme(s);
        }
}

} // namespace FenetresTableau
