#include "drawing/GraphiqueDates.h"

#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "drawing/AxeTemps.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <cmath>

namespace TT {

namespace {

constexpr int16_t kMobileIgnore = 999;   // a primary-direction period that ends before the search

// Each component 255 - (255 - c) / 20: the colour of a bar's inside.
int32_t Nuancer(int32_t c)
{
    auto composante = [&](int decalage) { return (255 - (255 - ((c >> decalage) & 0xFF)) / 20) << decalage; };
    return composante(0) | composante(8) | composante(16);
}

// One row: the records of one event (same moving points, target and event code), in date order.
struct Ligne {
    std::vector<const EnregistrementDate*> occurrences;
    int page = 1;
    float y = 0;
};

QString NomComplet(int16_t code)
{
    const int i = 13 + code;
    return i >= 0 && i < int(NomsPoints.size()) ? NomsPoints[size_t(i)] : QString();
}

// The label of a row in the page chooser.
QString LegendeLigne(const Ligne& l, const OptionsGraphiqueDates& o)
{
    const EnregistrementDate& e = *l.occurrences.front();
    if (o.grouper) return NomComplet(e.Mobile()) + u'/' + NomComplet(e.Cible());
    return NomComplet(e.Mobile()) + QStringLiteral(": ") + MiseEnForme::FormatDate(2, 2, o.calendrier, e.date1);
}

// The block of a record in a grouped graph: its moving point (0 to 18), or by targets the natal
// point it reaches (0 to 46), else its moving point; -1 outside every block.
int16_t Bloc(const EnregistrementDate& e, bool parCibles)
{
    if (parCibles) {
        if (e.Cible() >= 0 && e.Cible() <= 46) return e.Cible();
        return e.Mobile() >= 0 && e.Mobile() <= 46 ? e.Mobile() : int16_t(-1);
    }
    return e.Mobile() >= 0 && e.Mobile() <= 18 ? e.Mobile() : int16_t(-1);
}

// The colour of an occurrence: a station or special event of a point in the point's colour, an
// ingress in its sign's or house's, any other in its value's (the aspect's colour).
int32_t CouleurOccurrence(const EnregistrementDate& e)
{
    const int16_t code = e.evenement;
    AspectCourant = code;
    if (code == 8 || code == 9 || code == 16 || code == 19 || code == 24) AngleAspectCourant = e.valeur;
    if (code >= 92 && code <= 111) return GestionCouleurs::CouleurPoint(e.Mobile());
    if (code >= -34 && code <= -11) return DAT1::NomCodeEvenement(false, code).Couleur;
    return DAT1::CouleurValeurEvenement(e);
}

// Writes a name or a value (in words or in glyphs of the symbol font) at the size `taille`, its top
// at y: ending half a width of "X" left of x (alignment 7), centred on x (8), or starting half a
// width of "X" right of x (6). Returns the width written; the font is Arial again after.
float EcrireTexte(SurfaceDessin& s, const TypTexteCouleur& t, float taille, int alignement, float x, float y,
                  float wX)
{
    GR::SetPoliceSymbole(s.Font(), t);
    s.Font().Size = taille;
    const QString dessine = t.Symbole || t.Symbole2 ? GR::CaracteresSymboles(t.Texte) : t.Texte;
    const float largeur = float(std::abs(s.TextWidth(dessine)));
    s.SetCurrentX(alignement == 7 ? x - wX / 2 - largeur : alignement == 8 ? x - largeur / 2 : x + wX / 2);
    s.SetCurrentY(y);
    s.SetForeColor(t.Couleur);
    s.Print(dessine);
    s.Font().Name = QStringLiteral("Arial");
    s.Font().Charset = 0;
    return largeur;
}

// The text on an occurrence's bar: a station or another special event of the point named (or its
// glyph) in the point's colour, an ingress by the sign or house entered, any other event by its
// value (the aspect and its motion mark).
TypTexteCouleur TexteOccurrence(const EnregistrementDate& e, bool glyphes, int16_t style, int32_t couleur)
{
    const int16_t code = e.evenement;
    TypTexteCouleur t;
    if (code >= 92 && code <= 111) {
        t = DAT1::NomCodeEvenement(glyphes, code, style);
        t.Couleur = GestionCouleurs::CouleurPoint(e.Mobile());
    } else if (code >= -34 && code <= -11) {
        t = DAT1::NomCodeEvenement(glyphes, code, style);
    } else {
        t = DAT1::TexteValeurEvenementGlyphes(e, 0);
        t.Couleur = couleur;
    }
    t.Couleur = GR::CouleurPourImprimante(false, t.Couleur);
    return t;
}

// The rows in date order of their first record; grouped, in blocks by moving point from 18 down
// to 0 (other moving points are left out), or by target from 0 up to 46. `blocs` receives the
// index of the first row of each non-empty block.
std::vector<Ligne> Lignes(const std::vector<EnregistrementDate>& enregistrements, bool grouper, bool parCibles,
                          std::vector<size_t>& blocs)
{
    std::vector<const EnregistrementDate*> tries;
    tries.reserve(enregistrements.size());
    for (const EnregistrementDate& e : enregistrements)
        if (e.Mobile() != kMobileIgnore && (!grouper || Bloc(e, parCibles) >= 0)) tries.push_back(&e);
    std::stable_sort(tries.begin(), tries.end(), [](auto* a, auto* b) { return a->date1 < b->date1; });
    std::vector<Ligne> lignes;
    for (const EnregistrementDate* e : tries) {
        auto meme = std::find_if(lignes.begin(), lignes.end(), [&](const Ligne& l) {
            const EnregistrementDate* p = l.occurrences.front();
            return p->mobile == e->mobile && p->cible == e->cible && p->evenement == e->evenement;
        });
        if (meme == lignes.end()) lignes.push_back({{e}});
        else meme->occurrences.push_back(e);
    }
    blocs.clear();
    if (!grouper) {
        if (!lignes.empty()) blocs.push_back(0);
        return lignes;
    }
    const auto bloc = [parCibles](const Ligne& l) { return Bloc(*l.occurrences.front(), parCibles); };
    std::stable_sort(lignes.begin(), lignes.end(), [&](const Ligne& a, const Ligne& b) {
        return parCibles ? bloc(a) < bloc(b) : bloc(a) > bloc(b);
    });
    for (size_t i = 0; i < lignes.size(); ++i)
        if (i == 0 || bloc(lignes[i]) != bloc(lignes[i - 1])) blocs.push_back(i);
    return lignes;
}

}  // namespace

GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      const OptionsGraphiqueDates& o)
{
    GraphiqueDatesResultat r;
    const double debut = o.debut, fin = o.fin;
    const double duree = fin > debut ? fin - debut : 1;
    s.SetDrawStyle(0);
    s.Font().Name = QStringLiteral("Arial");
    s.Font().Size = 10;
    const float h = float(std::abs(s.TextHeight(QStringLiteral("X"))));
    const float wX = float(std::abs(s.TextWidth(QStringLiteral("X"))));
    const float m = 10 * o.echelle, mV = m * o.rapportVertical;
    ZoneGraphique z;
    if (o.zone) {
        z = *o.zone;
    } else {
        z.gauche = s.ScaleLeft();
        z.haut = s.ScaleTop();
        z.droite = z.gauche + s.ScaleWidth();
        z.bas = z.haut + s.ScaleHeight();
    }
    const float yT = z.haut + mV + (o.vueAgrandie ? 1.5f * mV : 0.0f);
    const float yB = z.bas - mV - o.cadreHauteur - (o.imprimante && o.piedPage ? h : 0.0f);
    const float xL = z.gauche + m, xR = z.droite - m - o.cadreLargeur;
    const float Lz = 0.1f * (xR - xL), Ls = xR - xL - Lz;
    const float y0 = yT + 1.5f * h;
    auto x = [&](double d) { return float(xL + Lz + Ls * (std::clamp(d, debut, fin) - debut) / duree); };

    // Layout: each row placed at y, then y grows by a row; past the bottom the next row opens a
    // new page. A quarter row separates two non-empty blocks of moving points.
    std::vector<size_t> blocs;
    std::vector<Ligne> lignes = Lignes(enregistrements, o.grouper, o.grouper && o.parCibles, blocs);
    {
        int page = 1;
        float y = y0;
        QString legende;
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (o.grouper && !o.parCibles && i > 0 && std::binary_search(blocs.begin(), blocs.end(), i)) y += 0.25f * h;
            const QString libelle = LegendeLigne(lignes[i], o);
            if (legende.isEmpty()) legende = libelle;
            lignes[i].page = page;
            lignes[i].y = y;
            y += h;
            if (y > yB && i + 1 < lignes.size()) {
                r.legendesPages.push_back(legende + QStringLiteral(" - ") + libelle);
                legende.clear();
                ++page;
                y = y0;
            }
        }
        r.legendesPages.push_back(legende + QStringLiteral(" - "));
        r.pages = page;
    }
    const int montree = std::clamp(o.page, 1, r.pages);

    // The caption of the axis, from the start rounded down to an odd day.
    GestionDate::GetDat0(2, o.calendrier, debut);
    const float jour = float(2 * std::floor((JourDat - 1) / 2) + 1);
    const float moisDebut = float(MoisDat), anneeDebut = float(AnneeDat);
    auto axe = [&](float basLignes) {
        const QString legende = PasGraduationTemps(jour, moisDebut, anneeDebut, fin - debut);
        CadreAxeTemps c;
        c.horizontal = true;
        c.gauche = xL;
        c.largeurLibelles = Lz;
        c.droite = xR;
        c.longueurX = xR - xL - Lz;
        c.haut = yT;
        c.zoneHaut = h;
        c.bas = basLignes + h / 2;
        c.longueurY = c.bas - c.haut - c.zoneHaut;
        TracerAxeTemps(s, c, legende, debut, fin, o.calendrier, o.debutUnite, o.couleurCadre);
    };

    // The rows' baselines in the light grey of the drawings: darker on a light grey background, black
    // on a printer that prints in black.
    const int32_t grisClair = GestionCouleurs::CouleurGrisClair();
    // The glyph mode of the drawings: points, signs and motion marks as glyphs of the symbol font.
    const bool glyphes = AvecFonteSymboles;
    const int16_t style = glyphes ? 8 : 4;
    float yFin = y0;
    int pageCourante = 0, pagesImprimees = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i % 50 == 0) {
            if (o.arret && o.arret()) {
                r.arrete = true;
                break;
            }
            if (o.compteur) o.compteur(int(i));
        }
        const Ligne& l = lignes[i];
        if (!o.imprimante && l.page != montree) continue;
        if (o.imprimante && l.page != pageCourante) {
            if (pageCourante != 0) {
                axe(yFin);
                if (o.titrePage) o.titrePage();
                ++pagesImprimees;
                if (o.nouvellePage) o.nouvellePage();
            }
            pageCourante = l.page;
        }
        const float y = l.y;
        const EnregistrementDate& e = *l.occurrences.front();
        // The label, right-aligned at the end of the label zone: the moving points, then the
        // target unless it is none, a house, a sign or an event of its own.
        // In glyph mode the points and signs are drawn as their glyphs (a point without one keeps
        // its abbreviation); a name and a glyph are written apart, each in its own font.
        const int16_t cible = e.Cible();
        const bool sansCible = e.cible[0] == 0 || (cible >= -34 && cible <= -11) || (cible >= 92 && cible <= 111);
        TypTexteCouleur mobiles = DAT1::TexteNomEvenement(glyphes, e.mobile, style);
        mobiles.Couleur = 0;
        if (!sansCible) {
            TypTexteCouleur nomCible = DAT1::TexteNomEvenement(glyphes, e.cible, style);
            nomCible.Couleur = 0;
            if (GR::NomPoliceTexte(nomCible) == GR::NomPoliceTexte(mobiles)) {
                mobiles.Texte += u' ' + nomCible.Texte;
            } else {
                const float largeur = EcrireTexte(s, nomCible, 10, 7, xL + Lz, y, wX);
                EcrireTexte(s, mobiles, 10, 7, xL + Lz - largeur - wX / 2, y, wX);
                mobiles.Texte.clear();
            }
        }
        if (!mobiles.Texte.isEmpty()) EcrireTexte(s, mobiles, 10, 7, xL + Lz, y, wX);
        s.Line(xL + Lz, y + 0.9f * h, xR, y + 0.9f * h, grisClair);
        for (const EnregistrementDate* occ : l.occurrences) {
            const double fin1 = (occ->date2 == 0 || occ->date2 == kDateIndefinie) ? occ->date1 : occ->date2;
            float xS = x(occ->date1), xE = x(std::max(occ->date1, fin1));
            // A single date: a mark half a text width wide centred on its date.
            if (xE - xS < 2) {
                xS -= wX / 4;
                xE += wX / 4;
            }
            const int32_t couleur = GR::CouleurPourImprimante(false, CouleurOccurrence(*occ));
            s.Line(xS, y + 0.1f * h, xE, y + 0.9f * h, Nuancer(couleur), GenreLigne::BoitePleine);
            s.Line(xS, y + 0.1f * h, xE, y + 0.9f * h, couleur, GenreLigne::Boite);
            const TypTexteCouleur texte = TexteOccurrence(*occ, glyphes, style, couleur);
            if (texte.Texte.isEmpty()) continue;
            // In the middle of a long bar, to the right of a short one.
            if (xE - xS >= 20) EcrireTexte(s, texte, 8, 8, (xS + xE) / 2, y + 0.1f * h, wX);
            else EcrireTexte(s, texte, 8, 6, xE, y + 0.1f * h, wX);
        }
        yFin = y + h;
        ++r.lignes;
    }
    // The time axis under the rows of the page (of the last page on the printer); a printed result
    // of one page gets its title block.
    axe(yFin);
    if (o.imprimante && pagesImprimees == 0 && o.titrePage) o.titrePage();
    return r;
}

GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      double debut, double fin, int page, int16_t calendrier)
{
    OptionsGraphiqueDates o;
    o.debut = debut;
    o.fin = fin;
    o.page = page;
    o.calendrier = calendrier;
    o.debutUnite = OptInt[277] == 1;
    o.couleurCadre = OptCouleur[180];
    return GraphiqueDates(s, enregistrements, o);
}

}  // namespace TT
