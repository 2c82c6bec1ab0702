/*
 * Draws the seven ring points of the slot 0 chart as a path from ring to ring inside a zodiac, and
 * works out the ages at which that path meets itself, a ring or a sign boundary.
 * DiagrammeSeptenaire chooses the outer points, computes the chart, draws, then fills the point
 * list and may open the table of dates. EntreesSeptenaire serves both the list and the table, from
 * the crossings that CroisementsSeptenaire finds in the ring longitudes. These helpers read
 * LongitudePoint[0] without computing it, so the chart of slot 0 must be up to date before they
 * are called.
 */
#include "speciaux/DiagrammeSeptenaire.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatDispatch.h"
#include "shell/RequetesDessin.h"
#include "tables/GenresTableaux.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/ListePointsCarte.h"
#include "techniques/Septenaire.h"

#include <algorithm>
#include <cmath>

namespace Sebrin {
namespace {

constexpr double kJoursParAnSeptenaire = 365.24219647;
std::array<int16_t, 2> PointsExterieursCourants{-1, -1};

// The planet of ring n's glyph position (R + glyph size along its longitude).
double AngleCercle(int16_t point) { return FC::Pi - LongitudePoint[0][size_t(point)]; }

// Stores the numbers of the two outer points for the drawing loop and for PointsExterieurs. Point
// 33 is used directly when it is among the default points; otherwise a fictitious point takes its
// place. The second is always fictitious.
void DefinirPointsExterieurs()
{
    PointsExterieursCourants[0] =
        GestionListeCarte::EstPointParDefaut(33) ? int16_t(33) : GestionListeCarte::AjouterPointFictif(62, 35);
    PointsExterieursCourants[1] = GestionListeCarte::AjouterPointFictif(63, 36);
}

// Ring n goes to index n - 1, the layout handed to CroisementsSeptenaire.
std::array<double, 7> LongitudesCercles()
{
    std::array<double, 7> l{};
    for (int n = 1; n <= 7; ++n) l[size_t(n - 1)] = LongitudePoint[0][size_t(PointDuCercle(n))];
    return l;
}

TypTexteCouleur Libelle(const QString& texte, int32_t couleur)
{
    TypTexteCouleur t;
    t.Texte = texte;
    t.Couleur = couleur;
    t.Taille = 0.8f;
    return t;
}

}  // namespace

std::array<int16_t, 2> PointsExterieurs() { return PointsExterieursCourants; }

QString TexteAge(double age) { return MiseEnForme::FormatAngle(age, -41).trimmed(); }

// The age in years becomes days added to the moment of slot 0: age 10 falls about 3652.42 days
// later.
QString TexteDateAge(double age)
{
    return MiseEnForme::FormatDate(2, 4, CalendrierSlot[0], JourJulienSlot[0] + age * kJoursParAnSeptenaire).trimmed();
}

// Builds one entry per ring point, then those of the crossings, and sorts them by age. Crossing
// coordinates are in ring units, so r0 scales them, and rv is applied to y only. The caller must
// pass the same three values as the drawing if the entries are to match what is on the screen.
std::vector<EntreeSeptenaire> EntreesSeptenaire(double r0, double rv, double tailleSymboles)
{
    std::vector<EntreeSeptenaire> r;
    for (int n = 1; n <= 7; ++n) {
        const int16_t p = PointDuCercle(n);
        // Ring n has radius (n + 1) * r0, so the first lies at 2 r0 and the seventh at 8 r0. The
        // glyph sits one symbol size further out, as in DiagrammeSeptenaire.
        const double a = AngleCercle(p), rayon = (n + 1) * r0 + tailleSymboles;
        const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, 0);
        r.push_back({nom.Texte, nom.Symbole, GestionCouleurs::CouleurPoint(p), double(AgeDebutCercle(n)),
                     rayon * std::cos(a), rayon * std::sin(a) * rv, int16_t(n), int16_t(n)});
    }
    const int32_t croix = OptCouleur[245];
    for (const Croisement& c : CroisementsSeptenaire(LongitudesCercles())) {
        const int16_t pj = PointDuCercle(c.j);
        const double x = c.x * r0, y = c.y * r0 * rv;
        switch (c.genre) {
        case Croisement::Segments: {
            const int16_t pk = PointDuCercle(c.k);
            const QString nj = GestionOptions::NomPoint(pj), nk = GestionOptions::NomPoint(pk);
            // The path goes through this place twice, at two different ages, so one crossing gives
            // two entries with the names swapped.
            r.push_back({nj + QStringLiteral(" - ") + nk, false, croix, c.age, x, y, int16_t(c.j), int16_t(c.k)});
            r.push_back({nk + QStringLiteral(" - ") + nj, false, croix, c.ageK, x, y, int16_t(c.j), int16_t(c.k)});
            break;
        }
        case Croisement::Cercle: {
            const int16_t pk = PointDuCercle(c.k);
            const TypTexteCouleur nk = GestionOptions::NomPointCouleur(0, pk, 0);
            r.push_back({GestionOptions::NomPoint(pj) + QStringLiteral(" (") + nk.Texte + u')', false,
                         GestionCouleurs::CouleurPoint(pk), c.age, x, y, int16_t(c.j), int16_t(c.k)});
            break;
        }
        case Croisement::Signe:
            // Here c.k is a sign, not a ring: it goes into the name, while the entry's k is the
            // constant 7.
            r.push_back({GestionOptions::NomPoint(pj) + u' ' + GestionOptions::NomSigne(int16_t(c.k)), false,
                         GestionCouleurs::CouleurPoint(pj), c.age, x, y, int16_t(c.j), 7});
            break;
        }
    }
    // The stable sort keeps the order of insertion for equal ages, so a ring point comes before a
    // crossing of the same age.
    std::stable_sort(r.begin(), r.end(),
                     [](const EntreeSeptenaire& a, const EntreeSeptenaire& b) { return a.age < b.age; });
    return r;
}

void TableauDatesSeptenaire()
{
    // The ages do not depend on the drawing's size: the entries of a unit ring.
    const std::vector<EntreeSeptenaire> entrees = EntreesSeptenaire(1, 1, 0);
    // The listing needs its own display mode; both values come back when the function returns, so
    // the chart window keeps its mode and command.
    const Restaurer<int16_t> modeAffichage(ModeAffichage);
    const Restaurer<int16_t> commandeCarte(CommandeCarte);
    ModeAffichage = 1;
    CommandeTableau = 270;
    GenresTableaux::DefinirColonnesTableau(18);
    GestionGrille::OuvrirTableau();
    TI::AfficherTitreCarte(270);
    ProducteursTableaux::EcrireLigneUser(QString());
    for (const EntreeSeptenaire& e : entrees) {
        TypCelluleTableau nom = GestionGrille::FaireCellule(e.nom.trimmed());
        nom.Symbole = e.glyphe;
        nom.Couleur = e.couleur;
        GestionGrille::AjouterCellule(nom);
        GestionGrille::AjouterCelluleTexte(TexteAge(e.age));
        GestionGrille::AjouterCelluleTexte(TexteDateAge(e.age), true);
    }
    // Without a window service the table is simply closed here.
    if (ServicesActionsMenus.AfficherFenetreTableau) ServicesActionsMenus.AfficherFenetreTableau();
    else GestionGrille::TerminerTableau();
}

void DiagrammeSeptenaire()
{
    // Table mode can't carry a drawing, so it is turned into the chart window mode, and this
    // change outlasts the call.
    if (ModeAffichage == 1) ModeAffichage = 0;
    const int16_t mode = ModeAffichage;
    const bool tableDates = mode != -1 && mode != 7 && OptInt[228] == 1;
    const bool imprimante = mode == 7;
    // The outer points are settled before the chart is computed, since their longitudes are read
    // from LongitudePoint[0] further down.
    DefinirPointsExterieurs();
    // The option is forced to 0 for the whole drawing and comes back on return.
    const Restaurer<int16_t> fond(OptInt[210]);
    OptInt[210] = 0;
    const Restaurer<int16_t> slotCourant(SlotCourant);
    SlotCourant = 0;
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    {
        const Restaurer<int16_t> slot(SlotCourant);
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    }
    const float correction = GestionCarte::GetCorrectionHorizontale();
    // A ratio of 0 would flatten the whole figure onto a horizontal line, so it counts as 1.
    const float rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f;
    float r0 = 0, c = 0;
    if (imprimante) {
        const bool paysage =
            RequetesDessin::Services.OrientationImprimante && RequetesDessin::Services.OrientationImprimante() == 2;
        r0 = 1000 * (paysage ? 0.035f : 0.045f);
        const float t = GestionCarte::GetTailleImpression(false);
        c = t * 4.75f * 0.92f;
    } else {
        // With a correction of 1 the ring unit is about 33.3, which puts the outermost radius, 9
        // r0, at 300. In print the same radius is 315 in landscape and 405 in portrait.
        r0 = 1000.0f / 30 * correction;
        c = 4.75f * correction;
    }
    if (TypeDisposition == 2 && mode == 0) r0 *= 0.83f;
    const float u = imprimante ? GestionCarte::GetTailleImpression(false) * c * 0.9f : c;
    const float taille = 16.0f * OptInt[8] / 100;
    TailleSymboles = taille;
    const int32_t fonce = GestionCouleurs::CouleurGrisFonce(), clair = GestionCouleurs::CouleurGrisClair();
    const bool ages = OptInt[238] == 1;

    // The zodiac: sign lines, glyphs and degree ticks inside Saturn's ring.
    const float z = 8 * r0;
    for (int s = 0; s < 12; ++s) {
        // Longitude 0 lies on the left and longitudes run anticlockwise, y growing downwards: sign
        // 3, at 90 degrees, points straight down.
        const double a = FC::Pi - s * 30.0 * FC::Degre;
        GR1::TracerLigne(float(9 * r0 * std::cos(a)), float(9 * r0 * std::sin(a) * rv), false, 0, 0, fonce, 0);
        const double ag = FC::Pi - (s * 30.0 + 15) * FC::Degre;
        const float gx = float(8.8 * r0 * std::cos(ag)), gy = float(8.8 * r0 * std::sin(ag) * rv);
        // Signs are numbered -12 to -1 as glyphs, but 0 to 11 in the click zones.
        GR1::DessinerSymbole(int16_t(s - 12), gx, gy, 2, 0.8f * taille, clair);
        if (ServicesDuDessin.MemoriserZoneClic) ServicesDuDessin.MemoriserZoneClic(1, int16_t(s), gx, gy, 2 * taille);
        for (int d = 1; d <= 29; ++d) {
            const double at = FC::Pi - (s * 30.0 + d) * FC::Degre;
            // Ticks point inwards with three lengths: 3 at 10 and 20 degrees, 2 at 5, 15 and 25,
            // and 1 elsewhere. Degrees 0 and 30 need none because the sign lines stand there.
            const float b = (d == 10 || d == 20) ? 3 : (d % 10 == 5) ? 2 : 1;
            GR1::TracerLigne(float(z * std::cos(at)), float(z * std::sin(at) * rv), false,
                             float((z - b * u) * std::cos(at)), float((z - b * u) * std::sin(at) * rv), fonce, 0);
        }
    }

    // The rings, the path from ring to ring, the glyphs and the two outer points.
    std::array<std::array<float, 2>, 8> positions{};
    // Turns 1 to 7 are the rings, 8 and 9 the outer points. The minimum puts both outer points on
    // the same radius, 9 r0. The order matters, because each path segment starts from the position
    // stored by the turn before.
    for (int n = 1; n <= 9; ++n) {
        const int16_t p = n <= 7 ? PointDuCercle(n) : PointsExterieursCourants[size_t(n - 8)];
        if (p < 0) continue;
        const float rayon = float(std::min(n + 1, 9)) * r0;
        const double a = AngleCercle(p);
        const float x = float(rayon * std::cos(a)), y = float(rayon * std::sin(a));
        const int32_t couleur = GestionCouleurs::CouleurPoint(p);
        if (ages) GR1::TracerCroix(x, y * rv, c, fonce);
        if (n <= 7) {
            // Stored before the vertical ratio is applied; the ratio is multiplied in at each
            // drawing call, so applying it here as well would count it twice.
            positions[size_t(n)] = {x, y};
            if (n > 1) {
                GR::SetEpaisseurTraitAnneau(1.5f);
                GR1::TracerLigne(positions[size_t(n - 1)][0], positions[size_t(n - 1)][1] * rv, false, x, y * rv,
                                 couleur, 0);
                // Back to normal width, otherwise the circles and ticks that follow would be drawn
                // thick too.
                GR::SetEpaisseurTraitAnneau(1);
            }
        }
        const float gx = float((rayon + taille) * std::cos(a)), gy = float((rayon + taille) * std::sin(a) * rv);
        GR1::DessinerSymbole(p, gx, gy, 1, taille, couleur);
        if (ServicesDuDessin.MemoriserZoneClic) {
            const Restaurer<int16_t> slot(SlotCourant);
            // At level 1 the click zone is recorded under slot 2; the slot comes back at the end
            // of this block, before the drawing goes on.
            if (NiveauCourant == 1) SlotCourant = 2;
            ServicesDuDessin.MemoriserZoneClic(2, p, gx, gy, taille);
        }
        if (n >= 8) {
            TypTexteCouleur t = Libelle(MiseEnForme::FormatAngle(LongitudePoint[0][size_t(p)] / FC::Degre, 1), couleur);
            GR::AfficherTexte(false, 11, 0, float((rayon + 3 * taille) * std::cos(a)),
                              float((rayon + 3 * taille) * std::sin(a) * rv), t);
        } else {
            GR1::TracerCercle(0, 0, rayon, fonce, 0, 0);
            TypTexteCouleur t = Libelle(QString::number(AgeDebutCercle(n)), fonce);
            GR::AfficherTexte(false, 11, 0, -rayon, 0, t);
            GR::AfficherTexte(false, 11, 0, rayon, 0, t);
        }
    }

    // The crossings: crosses and ages on the diagram when asked, every one in the point list.
    const std::vector<EntreeSeptenaire> entrees = EntreesSeptenaire(r0, rv, taille);
    if (ages) {
        // The crossings are worked out again because the entries don't keep the genre, which
        // decides between a small circle, a small cross and a large cross with two ages.
        for (const Croisement& k : CroisementsSeptenaire(LongitudesCercles())) {
            const float x = float(k.x * r0), y = float(k.y * r0);
            if (k.genre == Croisement::Signe) {
                GR1::TracerCercle(x, y * rv, c, clair, 0, 0);
            } else if (k.genre == Croisement::Cercle) {
                GR1::TracerCroix(x, y * rv, c, OptCouleur[245]);
            } else {
                GR1::TracerCroix(x, y * rv, 2 * c, OptCouleur[245]);
                TypTexteCouleur a = Libelle(TexteAge(k.age), OptCouleur[245]);
                // The age on the segment of c.j goes above the cross and the other below. The
                // offset is added before the ratio, so it shrinks with the figure.
                GR::AfficherTexte(false, 11, 0, x, (y - 4 * u) * rv, a);
                TypTexteCouleur b = Libelle(TexteAge(k.ageK), OptCouleur[245]);
                GR::AfficherTexte(false, 11, 0, x, (y + 4 * u) * rv, b);
            }
        }
    }
    // Only the two modes 0 and -1 fill a point list; printing leaves the existing one as it is.
    if (mode == 0 || mode == -1) {
        GestionListe::ListePoints& liste = GestionListe::Liste(false, 2, 0, mode == -1);
        liste.Effacer();
        liste.Ouvrir();
        for (const EntreeSeptenaire& e : entrees) {
            GestionListe::ListePoints::Ajout a;
            a.libelle.Texte = e.nom;
            a.libelle.Symbole = e.glyphe;
            a.libelle.Couleur = e.couleur;
            // The age fills both of the first two values and the drawing position the next two.
            a.valeur1 = a.valeur2 = e.age;
            a.valeur3 = e.x;
            a.valeur4 = e.y;
            a.type = -20;
            a.codes = {e.j, e.k, 0, NiveauCourant};
            liste.Ajouter(a);
        }
        liste.Fermer();
    }

    CommandeCarte = 458;
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    TI::AfficherTitreCarte(CommandeCarte);

    // The table comes last because it switches the display mode while it runs. The decision was
    // taken at the start, from the mode of the drawing.
    if (tableDates) TableauDatesSeptenaire();
}

}  // namespace Sebrin
