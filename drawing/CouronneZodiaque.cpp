/*
 * Draws a ring of list items around the chart wheel and holds the geometry this needs.
 * DessinerCouronneZodiaque gathers the drawing globals into one input record, gets two radii from
 * CalculerRayonsCouronne, turns the longitudes into wheel angles and passes these to EtalerAngles,
 * which keeps crowded items apart. Each item then has two angles: the spread one for its crown
 * mark, letters and click zone, the true one for its inner disc. The spreading works in sorted
 * order but answers in list order, so one index serves the records and both angle lists.
 */
#include "drawing/CouronneZodiaque.h"
#include "drawing/Radians.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Visual {

namespace {

constexpr int16_t kGenreZoneListe = 5;
constexpr float kRayonClicDefaut = 20.0f;
// The star: glyph number 327 of the symbol font.
constexpr int16_t kSymboleEtoile = 327;

// Brings an angle into one turn from 0. std::fmod keeps the sign of its argument, so a negative
// remainder needs a turn added: -20 degrees becomes 340.
double Reduire(double a) {
    a = std::fmod(a, Radians::kTour);
    if (a < 0) a += Radians::kTour;
    return a;
}

// The star types double as catalogue numbers: they are added to 273 to find the fallback colour,
// so the range must stay 0 to 3.
bool EstEtoile(int16_t type) { return type >= 0 && type <= 3; }

// Positions of the sorted items first..last (inclusive), evenly 2 degrees apart around their mean.
void Etaler(const std::vector<double>& tries, size_t premier, size_t dernier, std::vector<double>& positions) {
    const size_t m = dernier - premier + 1;
    if (m == 1) {
        positions[premier] = tries[premier];
        return;
    }
    // The end iterator is one past dernier because the range is inclusive. Three items with a mean
    // of 50 degrees land on 48, 50 and 52, whatever their distances were.
    const double moyenne = std::accumulate(tries.begin() + static_cast<ptrdiff_t>(premier),
                                           tries.begin() + static_cast<ptrdiff_t>(dernier) + 1, 0.0) /
                           static_cast<double>(m);
    for (size_t j = 0; j < m; ++j)
        positions[premier + j] = moyenne - static_cast<double>(m - 1) * kEcartMinimalCouronne / 2.0 +
                                 static_cast<double>(j) * kEcartMinimalCouronne;
}

}  // namespace

RayonsCouronne CalculerRayonsCouronne(EntreeRayonsCouronne e) {
    const float E = e.echelle;
    const auto& rr = e.rayonsRoue;
    int16_t type = e.typeDessin;
    // The layout test reads the global TypeDisposition, not the record, so the result depends on
    // more than the argument. It overrides any drawing type.
    if (type == 20 || type == 21 || (TypeDisposition >= 6 && TypeDisposition <= 8)) type = 1;
    const float parSlot0 = e.premierSlotDessin == 1 ? 240.0f : e.premierSlotDessin == 3 ? 550.0f : 440.0f;
    const float parSlot10 = e.premierSlotDessin == 1 ? 275.0f : e.premierSlotDessin == 3 ? 575.0f : 475.0f;
    // For types 2 and 17 the inner circle follows the current slot, whereas the other choices by
    // slot in this function follow the first drawn slot.
    const float interieurType2 = e.slotCourant == 0   ? rr[4]
                                 : e.slotCourant == 1 ? rr[9]
                                 : e.slotCourant == 3 ? rr[14]
                                                      : rr[0];
    RayonsCouronne r;
    switch (type) {
    case 0:
        // With scale 1, a zodiac of 400 and first slot 1, the crown lies at 640, or at 680 when a
        // second ring exists. The inner circle moves out with that ring: 410 without it, 460 for a
        // ring at 450.
        r.couronne = e.zodiaqueExterieur + E * parSlot0 + (e.secondZodiaque != 0 ? E * 40.0f : 0.0f);
        r.interieur = E * 10.0f + (e.secondZodiaque != 0 ? e.secondZodiaque : e.zodiaqueExterieur);
        break;
    case 1:
        r.couronne = e.premierSlotDessin == 1 ? rr[4] : e.premierSlotDessin == 3 ? rr[14] : rr[9];
        r.interieur = E * 10.0f + e.zodiaqueExterieur;
        break;
    case 2:
        r.couronne = rr[1];
        r.interieur = interieurType2;
        break;
    case 4:
        r.couronne = E * 75.0f + e.cercleInterieur;
        r.interieur = E * 10.0f + e.anneauExterieur;
        break;
    case 5:
        r.couronne = e.zodiaqueExterieur + E * 100.0f;
        r.interieur = e.zodiaqueInterieur - E * 10.0f;
        break;
    case 10:
        r.couronne = e.zodiaqueExterieur + E * parSlot10;
        r.interieur = e.secondZodiaque;
        break;
    case 17:
        r.couronne = E * 40.0f + rr[1];
        r.interieur = interieurType2;
        break;
    default:
        // Types without a layout of their own put both discs on one circle, just outside the
        // zodiac.
        r.interieur = E * 10.0f + e.zodiaqueExterieur;
        r.couronne = r.interieur;
        break;
    }
    return r;
}

// Takes ascending input and returns neighbours at least the minimum gap apart, up to rounding.
// Clusters are built from left to right, and a new one may pull items back out of the one before.
// Results can leave the range of one turn: two items at 0.5 degrees go to -0.5 and 1.5.
std::vector<double> EtalerAnglesTries(const std::vector<double>& tries) {
    const size_t n = tries.size();
    std::vector<double> positions(n);
    // Clusters as [premier, dernier] in sorted order.
    std::vector<std::pair<size_t, size_t>> groupes;
    size_t i = 0;
    while (i < n) {
        size_t dernier = i;
        // An item joins while it lies before the place it would get if the cluster were laid out
        // from its first item. From 10 degrees, 11 joins (below 12) and 13.5 joins too (below 14),
        // though it is more than 2 degrees from 11.
        while (dernier + 1 < n &&
               tries[dernier + 1] < tries[i] + static_cast<double>(dernier - i + 1) * kEcartMinimalCouronne)
            ++dernier;
        size_t premier = i;
        Etaler(tries, premier, dernier, positions);
        // The cluster's first position too close to the previous cluster's last: that item joins.
        while (!groupes.empty() && positions[premier] - positions[premier - 1] < kEcartMinimalCouronne) {
            --premier;
            // The previous cluster gives up its last item and vanishes if that was its only one.
            // Its other items keep their positions, and the loop tests the new neighbour again.
            if (groupes.back().second == groupes.back().first) groupes.pop_back();
            else --groupes.back().second;
            Etaler(tries, premier, dernier, positions);
        }
        groupes.emplace_back(premier, dernier);
        i = dernier + 1;
    }
    return positions;
}

std::vector<double> EtalerAngles(const std::vector<double>& angles) {
    std::vector<size_t> ordre(angles.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    // Sorts indices instead of values so that the results can be put back in the caller's order.
    // The stable sort lets items at the same angle fan out in list order.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return angles[a] < angles[b]; });
    std::vector<double> tries(angles.size());
    for (size_t k = 0; k < ordre.size(); ++k) tries[k] = angles[ordre[k]];
    const std::vector<double> etales = EtalerAnglesTries(tries);
    std::vector<double> resultat(angles.size());
    for (size_t k = 0; k < ordre.size(); ++k) resultat[ordre[k]] = etales[k];
    return resultat;
}

QString LettreNom(const QString& nom, int j, double angleEtale) {
    // Reduced first because spreading can push an angle below 0 or past a full turn, which would
    // upset the test for the left half.
    const double degres = Reduire(angleEtale) / Radians::kDegre;
    const int position = degres > 110.0 && degres < 290.0 ? 4 - j : j;
    // A short name leaves its gap at the inner end on the left half: for two characters, j = 1
    // asks for position 3 and gets nothing, j = 2 the second character and j = 3 the first.
    if (position < 1 || position > nom.size()) return {};
    return nom.mid(position - 1, 1);
}

// The result bounds the letter loop of the drawing. Types not named here get 0 and show discs
// only; sansLettres matters for type -1 alone.
int NombreLettres(int16_t type, bool sansLettres) {
    if (EstEtoile(type) || type == -5 || type == -2) return 3;
    if (type == -1) return sansLettres ? 0 : 3;
    if (type == -7 || type == -10 || type == -11) return 2;
    if (type == -3 || type == -26 || type == -27) return 1;
    return 0;
}

namespace {

// The glyph of point k, or the first two letters of its abbreviation in lower case, or ".".
TypTexteCouleur LettrePoint(int16_t k, int16_t type) {
    TypTexteCouleur t;
    if ((k >= 0 && k < 23) || (type == -3 && k >= 39 && k <= 46)) {
        const TypTexteCouleur glyphe = GR1::GetSymbolePoint(k);
        // A glyph counts only if its first character is above the control codes; otherwise the
        // abbreviation stands in.
        if (!glyphe.Texte.isEmpty() && glyphe.Texte.at(0).unicode() > 31) {
            t = glyphe;
            return t;
        }
    }
    const QString abreviation = GestionOptions::AbreviationPoint(k).left(2).toLower();
    t.Texte = abreviation.isEmpty() ? QStringLiteral(".") : abreviation;
    return t;
}

// The text record is taken by value, so setting its size and colour leaves the caller's glyph
// untouched.
void Ecrire(float x, float y, TypTexteCouleur t, float taille, int32_t couleur) {
    t.Taille = taille;
    t.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, t);
}

}  // namespace

void DessinerCouronneZodiaque(bool registerZones) {
    // Must run before the globals below are copied, since it may redraw the frame and turn the
    // wheel. It runs even when the list then proves empty.
    if (ServicesCouronne.PreparerTrace) ServicesCouronne.PreparerTrace();
    EntreeRayonsCouronne e;
    e.typeDessin = TypeDessinCarte;
    e.premierSlotDessin = SlotsDessin[0];
    e.slotCourant = SlotCourant;
    e.echelle = EchelleCarte;
    e.zodiaqueExterieur = RayonZodiaqueExterieur;
    e.secondZodiaque = RayonCouronneExterieur;
    e.zodiaqueInterieur = RayonZodiaqueInterieur;
    e.cercleInterieur = RayonCercleAspects;
    e.anneauExterieur = RayonCadreExterieur;
    e.rayonsRoue = RayonsRoue;
    const RayonsCouronne rayons = CalculerRayonsCouronne(e);
    const float E = EchelleCarte;

    const std::vector<PointCouronne> points = ServicesCouronne.PointsListe ? ServicesCouronne.PointsListe()
                                                                           : std::vector<PointCouronne>{};
    if (points.empty()) return;
    if (!GR::EstDessinCouronne(TypeDessinCarte)) GR1::TracerCercle(0, 0, rayons.couronne, OptCouleur[180], 0, 0);

    std::vector<double> vrais(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        double v = points[i].valeur;
        if (points[i].type == -8) v *= OptSimple[10];
        // Subtracting from the rotation makes the angle fall as the longitude grows: rotation 30
        // and longitude 50 degrees give -20, reduced to 340.
        vrais[i] = Reduire(static_cast<double>(RotationRoue) - v);
    }
    std::vector<double> etales = EtalerAngles(vrais);
    GestionCouleurs::InitCouleurFond();

    double etoilePrecedente = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointCouronne& p = points[i];
        double s = etales[i];
        const double t = vrais[i];
        int32_t cl = p.couleur;
        int32_t cf = 0;
        if (p.type == -7) {
            cl = GestionCouleurs::CouleurPoint(p.genres[0]);
            cf = GestionCouleurs::CouleurPoint(p.genres[1]);
        } else if (EstEtoile(p.type)) {
            cl = ServicesCouronne.CouleurCatalogue ? ServicesCouronne.CouleurCatalogue(p.type)
                                                   : OptCouleur[static_cast<size_t>(273 + p.type)];
            cf = cl;
            // Successive stars need more room than the general spreading gives. One that lies less
            // than 0.05 radian below the star before it is set exactly 0.05 below: after 1.00, a
            // star at 0.96 moves to 0.95.
            if (etoilePrecedente >= 0 && Reduire(etoilePrecedente - s) < 0.05) s = etoilePrecedente - 0.05;
            etoilePrecedente = s;
        } else {
            cf = GestionCouleurs::NuancerCouleur(cl, 4.0f);
        }
        const float px = rayons.couronne * static_cast<float>(std::cos(s));
        const float py = rayons.couronne * GR::SinusEchelle(static_cast<float>(s));
        if (VarianteReaffichage > 0) {
            int lettres = NombreLettres(p.type, p.simple4 != 0);
            float depart = 0;
            if (p.type == -5 && GestionCarte::PoliceSymboleTexte) {
                // The point's own glyph when the symbols are written with the symbol font; else
                // the letters of its name.
                const TypTexteCouleur symbole = GR1::GetSymbole(true, static_cast<int16_t>(std::lround(p.simple3)));
                if (symbole.Symbole || symbole.Symbole2) {
                    const float r = rayons.couronne + 20.0f * E;
                    Ecrire(r * static_cast<float>(std::cos(s)), r * GR::SinusEchelle(static_cast<float>(s)), symbole,
                           1.2f, cl);
                    // The glyph replaces the name, so the letter loop must not run for this item.
                    lettres = 0;
                }
            } else if (EstEtoile(p.type)) {
                TypTexteCouleur etoile = GR1::GetGlyphe(kSymboleEtoile);
                // Higher catalogue numbers get smaller stars, from 1.8 for type 0 down to 1.14 for
                // type 3. The letters start 5 units further out to clear the glyph.
                Ecrire(px, py, etoile, 1.8f - 0.22f * static_cast<float>(p.type), cl);
                depart = 5.0f * E;
            }
            const bool parNom = p.type == -5 || p.type == -2 || p.type == -1 || EstEtoile(p.type);
            const float taille = p.type == -3 || p.type == -26 || p.type == -27 ? 1.3f : 0.8f;
            for (int j = 1; j <= lettres; ++j) {
                TypTexteCouleur lettre;
                if (p.type == -10 && j == 1) {
                    lettre = LettrePoint(p.genres[0], p.type);
                } else if (p.type == -10 && j == 2) {
                    // The kinds are stored as character code minus 48, so adding 48 restores the
                    // character: 3 becomes "3".
                    lettre.Texte = QString(QChar(p.genres[1] + 48));
                } else if (parNom && !p.nom.trimmed().isEmpty()) {
                    lettre.Texte = LettreNom(p.nom.trimmed(), j, s);
                } else {
                    lettre = LettrePoint(p.genres[static_cast<size_t>(std::min(j - 1, 2))], p.type);
                }
                // The radius comes from j, so a skipped letter leaves its place blank and the
                // others do not close up.
                if (lettre.Texte.isEmpty()) continue;
                const float r = rayons.couronne + static_cast<float>(j) * 16.0f * E + depart;
                Ecrire(r * static_cast<float>(std::cos(s)), r * GR::SinusEchelle(static_cast<float>(s)), lettre, taille,
                       cl);
            }
        }
        // Items are numbered from 1 in list order, at the crown position after any shift of a
        // star. The zone radius is 20 / 4 = 5.
        if (registerZones && ServicesDuDessin.MemoriserZoneClic)
            ServicesDuDessin.MemoriserZoneClic(kGenreZoneListe, static_cast<int16_t>(i + 1), px, py,
                                               kRayonClicDefaut / 4.0f);
        if (!EstEtoile(p.type)) {
            GR1::TracerDisque(0, px, py, 5.0f * E, cf, cl);
            if (p.type == -26) GR1::TracerCroix(px, py, 5.0f * E, cl);
        }
        // Uses the true angle t, so this disc still shows the exact place when the crown mark has
        // been moved aside.
        GR1::TracerDisque(0, rayons.interieur * static_cast<float>(std::cos(t)),
                          rayons.interieur * GR::SinusEchelle(static_cast<float>(t)), 5.0f * E, cf, cl);
        // Paired items (1 with 2, 3 with 4 ...): the second joins their true places by an arc.
        if (CodeDemarrage == 375 && VarianteReaffichage == 5 && i % 2 == 1)
            GR1::TracerArc(0, 0, rayons.couronne + 5.0f * static_cast<float>(p.genres[0]) * E, cl,
                           static_cast<float>(vrais[i - 1]), static_cast<float>(t));
    }
}

}  // namespace Visual
