// One ring of points: its circle, then for every point in display order the position tick at the
// true place, the leader line to the glyph at its spread place, the glyph, the mark of an angle
// and the degree label; the anchors of the ribbon aspects. Also the rings of the crown wheels.

#include "drawing/Transits.h"
#include "drawing/RoueInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/ValeursSpeciales.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <map>
#include <tuple>

using namespace RoueInterne;

namespace {

int Sc() { return S(SlotCourant); }
// On the domitude wheel, the glyphs of a crowded house sector alternate between the glyph circle
// and a circle further in; the alternation runs on from glyph to glyph over a ring.
bool g_renfoncerSuivant = false;
bool EstAngleDessine(int16_t point) { return RoueServices::EstAngle(point) && !(CodeDemarrage == 350 && point == 19); }

void EnregistrerAncre(int16_t point, int decalage, float x, float y)
{
    if (Opt2(148) != 2 || point < 0 || point > 46) return;
    AncragesAspects[size_t(Sc())].x[size_t(point + decalage)] = x;
    AncragesAspects[size_t(Sc())].y[size_t(point + decalage)] = y;
}

// The extent of a glyph drawn at (x, y) for the placement of the ring's labels: the ink of its
// text, or, for a glyph drawn in strokes or as a picture, the square of the glyph size around it.
void NoterSymbole(QRectF encre, float x, float y)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!encre.isValid() && s) {
        const float t = 0.5f * TailleSymboles;
        encre = QRectF(s->VersPixels(QPointF(x - t, y - t)), s->VersPixels(QPointF(x + t, y + t))).normalized();
    }
    GR::NoterSymboleAnneau(encre);
}

// Whether two of the inks overlap by more than a pixel each way (glyphs that touch ink on ink).
bool EncresSeTouchent(const std::vector<QRectF>& encres)
{
    for (size_t i = 0; i < encres.size(); ++i)
        for (size_t j = i + 1; j < encres.size(); ++j) {
            const QRectF c = encres[i] & encres[j];
            if (c.width() > 1 && c.height() > 1) return true;
        }
    return false;
}

// The degree label of a point drawn at a rank of the ring.
void DessinerEtiquette(int16_t rang, int16_t point, const GRP::PositionSymbole& p, int32_t couleur)
{
    if (AnneauValeursSpeciales
        && (GR::EstDessinCouronne(TypeDessinCarte) || (TypeDisposition >= 6 && TypeDisposition <= 8)))
        return;
    const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
    float vitesse = 0;
    const float v = GRP::GetValeurEtiquette(affichage, rang, SlotCourant, vitesse);
    // The moments of the series rings are day numbers of any day of the calendar, so only the
    // mark of no value leaves them without a label.
    const bool moment = AnneauCommande33 || (AnneauValeursSpeciales && !EstLunaisonProgressee());
    if (moment ? v == float(kSansValeurSpeciale) : !(v > -9999 && v < 9999)) return;
    GR::EtiquetteDegre e;
    e.taille = 0.9f;
    e.valeur = v;
    e.affichage = affichage;
    e.point = point;
    e.angleAffiche = PositionsAffichees[size_t(Sc())][size_t(point)];
    e.dx = p.cx;
    e.dy = p.sy;
    e.vitesse = vitesse;
    e.couleur = couleur;
    e.demiLargeurCase = p.demiLargeur;
    const float e1 = RayonEtiquettes, e2 = RayonEtiquettes2;
    float d = 0;
    if (CodeDemarrage == 406 || CodeDemarrage == 407) d = GRP::DecalageRayonSymbole(rang);
    // A glyph that the spreading put on the outer row of the ring takes its label out with it, as
    // far beyond the glyph as the ring's labels are beyond the glyph circle: at the ring's own
    // label circle the label would lie under the glyph.
    else if (Opt(83) == 0 && !GR::EstDessinCouronne(TypeDessinCarte) && p.rayon > RayonSymboles)
        d = p.rayon - RayonSymboles;
    RayonEtiquettes += d;
    RayonEtiquettes2 += d;
    GR::EcrireEtiquetteDegre(e);
    RayonEtiquettes = e1;
    RayonEtiquettes2 = e2;
}

// The Gauquelin ring: 36 ticks ten degrees apart, the arcs over the four plus zones and the
// numbers of the 18 or 36 sectors.
void DessinerAnneauGauquelin()
{
    RayonEtiquettes2 *= 0.95f;
    RayonEtiquettes *= 0.95f;
    RayonSymboles *= 0.95f;
    const float R = RayonEtiquettes2;
    const float E = EchelleCarte;
    Cercle(R, CouleurTraitRoue);
    const int N = Opt(30) == 2 ? 18 : 36;
    const int d = Opt(30) == 2 ? 2 : 3;
    const auto dans = [](int f, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), f) != l.end(); };
    for (int f = 1; f <= 36; ++f) {
        const float a = float((f - 1) * 10 * kDegre);
        const float ri = (f - 1) % d == 0 ? RayonRepereInterieur : R - 20 * E;
        const bool long_ = dans(f, {9, 18, 27, 36, 4, 13, 22, 31});
        Rayon(a, ri, long_ ? R + 20 * E : R, CouleurTraitRoue);
        if (dans(f, {9, 18, 27, 36})) {
            const float b = FC::NormaliserDeuxPiSimple(float(kDeuxPi) - a);
            const float debut = b - float(40 * kDegre);
            if (debut < 0) {
                GR1::TracerCercle(0, 0, R + 20 * E, CouleurTraitRoue, debut + float(kDeuxPi), float(kDeuxPi));
                if (b > 0) GR1::TracerCercle(0, 0, R + 20 * E, CouleurTraitRoue, 0, b);
            } else {
                GR1::TracerCercle(0, 0, R + 20 * E, CouleurTraitRoue, debut, b);
            }
        }
    }
    for (int k = 0; k < N; ++k) {
        const float a = float((185 + k * 360.0 / N) * kDegre);
        TexteCentre(Px(RayonEtiquettes, a), Py(RayonEtiquettes, a), QString::number(k + 1), 1, CouleurTraitRoue);
    }
}

}  // namespace

namespace GRP {

// The Uranian dial's point drawer as its least form: the glyph on its radius, then the tick and
// the leader line from each tick radius.
void PointDialDefaut(int16_t slot, double rotation, int16_t point, float position, float angleAffiche, float taille,
                     int32_t couleur, float rs, float ri, float re)
{
    (void)slot;
    const float ag = float(-angleAffiche - rotation);
    const float xs = Px(rs, ag), ys = Py(rs, ag);
    if (rs > 0) {
        // The dial point drawer's glyph: the glyph-size option times the ring's size (the rings
        // of points' own enlargement by layout does not apply: the crown's rings are narrower).
        GR1::DessinerSymbole(point, xs, ys, Opt(8) * taille / 100, taille * TailleSymboles, couleur);
        if (CompteurAnneaux == 0) RoueServices::ZoneClic(2, point, xs, ys, 0.9f * taille * TailleSymboles);
        GRP::DessinerMarqueStation(taille, point, SlotCourant, couleur, xs, ys);
    }
    const float u = (NombreAnneaux == 1 ? 8 : 4) * EchelleCarte;
    const float lien = NombreAnneaux == 1   ? 1.4f * TailleSymboles
                       : NombreAnneaux == 2 ? TailleSymboles
                                            : 0.9f * TailleSymboles;
    const float at = float(-position - rotation);
    const float rri = RayonRepereInterieur, rre = RayonRepereExterieur;
    if (NombreAnneaux > 1) GR::SetEpaisseurTraitAnneau(2);
    if (ri > 0) {
        RayonRepereInterieur = ri;
        RayonRepereExterieur = ri + u;
        GRP::TracerRepereEtLien(point, std::cos(at), GR::SinusEchelle(at), lien, xs, ys, couleur, false);
    }
    if (re > 0) {
        RayonRepereInterieur = re;
        RayonRepereExterieur = re - u;
        GRP::TracerRepereEtLien(point, std::cos(at), GR::SinusEchelle(at), lien, xs, ys, couleur, false);
        if (TypeDessinCarte == 17) Rayon(at, RayonsRoue[0], RayonsRoue[1], GestionCouleurs::CouleurGrisClair());
    }
    GR::SetEpaisseurTraitAnneau(1);
    RayonRepereInterieur = rri;
    RayonRepereExterieur = rre;
}


float DecalageRayonSymbole(int16_t rang)
{
    float n = 0;
    const int16_t point = OrdrePointsSlot[size_t(Sc())][size_t(rang)];
    if (CodeDemarrage == 407) {
        const int16_t e = EtagementSymboleSlot[size_t(Sc())][size_t(point)];
        n = e != 0 ? float(FC::ModuloReel(e / 2.0, 4)) - 1.5f : 0;
    } else if (CodeDemarrage == 406 && Opt(292) > 1) {
        const int16_t o = Opt(292);
        n = float(Mod(rang, o)) - (o == 2 ? 0.5f : o == 3 ? 1.0f : 1.5f);
    }
    return n * 30 * EchelleCarte;
}

float GetValeurEtiquette(int16_t affichage, int16_t rang, int16_t slot, float& vitesse)
{
    vitesse = 0;
    const int s = S(slot);
    const int16_t point = OrdrePointsSlot[size_t(s)][size_t(rang)];
    if (point < 0 || point > 46) return -9999;
    // The series rings write their own values: the moment of each Moon of the week by point, the
    // moment of each lunation by rank (the progressed one as the age it falls at).
    if (AnneauCommande33 || AnneauValeursSpeciales) {
        const size_t i = size_t(AnneauCommande33 ? point : std::clamp<int16_t>(rang, 0, 46));
        double v = TableValeursSpeciales[i];
        if (v != kSansValeurSpeciale) {
            if (AnneauValeursSpeciales && EstLunaisonProgressee()) v -= JourJulienSlot[0];
            return float(v);
        }
    }
    switch (affichage) {
    case 102: {
        if (CommandeCarteFenetre == 104 && slot == 2) return -9999;
        const float f = ServicesRoue.ForcePlanete ? ServicesRoue.ForcePlanete(slot, point) : float(kSansValeur);
        if (f == float(kSansValeur)) return -9999;
        return float(ArrondiBanquier(f * 10) / 10);
    }
    case 119: {
        const float m = PositionMondainePoint[size_t(s)][size_t(point)];
        return m == kSansPositionMondaine ? -9999 : float(m / kDegre);
    }
    case 597: {
        GardeSlotCourant garde(slot);
        double dec = 0;
        return float(SphereLocale::GetPositionMondaineCode(point, dec) / kDegre);
    }
    case 622: vitesse = VitessePoint[size_t(s)][size_t(point)]; return -9999;
    default: break;
    }
    vitesse = VitessePoint[size_t(s)][size_t(point)];
    const double l = GR::CommandeAnneau(slot) == 597
                         ? ValeurLocaleAnneau
                         : LongitudePoint[size_t(s)][size_t(point)];
    return float(FC::NormaliserDeuxPi(l) / kDegre);
}

namespace {

// The number of glyphs from which a cell of a South Indian chart sets its glyphs in rows.
constexpr int kGlyphesEnRangees = 4;

// A glyph in a cell of the twenty small charts of the divisional grid, or in a crowded cell of a
// South Indian chart: the cell is too narrow for its glyphs in one row, so they stand in rows, in
// the order the sector placement spaced them in the sign (the rank is read back from the displayed
// angle). The count of rows is the one that gives each glyph the largest square place in nine
// tenths of the cell's band (the whole cell, or a band of `bande` of its half-height about `milieu`
// half-heights below its centre, clear of the sign's glyph and the house number in its corners);
// the glyphs are then made small enough for their places (DessinerPointAnneau), so that each stays
// in its cell and none touches another however many share the cell.
void PlacerDansCaseGrille(const GRZ::CaseCarree& c, int n, double degres, PositionSymbole& r, float bande = 1,
                          float milieu = 0)
{
    const int k = NbPointsCase[size_t(n)];
    const SurfaceDessin* s = GR1::SurfaceCourante();
    const double ux = s ? std::fabs(s->PixelsParUniteX()) : 0, uy = s ? std::fabs(s->PixelsParUniteY()) : 0;
    const float h = c.h * bande;
    const double largeur = 2 * 0.9 * c.w * ux, hauteur = 2 * 0.9 * h * uy;
    int rangees = 1;
    double cote = 0;
    for (int q = 1; q <= std::max(k, 1); ++q) {
        const int colonnes = (k + q - 1) / q;
        if (colonnes * (q - 1) >= k) continue;   // no empty row
        const double c2 = std::min(largeur / std::max(colonnes, 1), hauteur / q);
        if (c2 > cote) {
            cote = c2;
            rangees = q;
        }
    }
    const int colonnes = std::max(1, (k + rangees - 1) / rangees);
    r.largeurPlace = largeur / colonnes;
    r.hauteurPlace = hauteur / rangees;
    if (k < 1) return;
    const int j = std::clamp(int(std::lround((degres - 30.0 * n) * (k + 1) / 30.0)) - 1, 0, k - 1);
    const int rg = j / colonnes, col = j % colonnes;
    const int dansRangee = std::min(colonnes, k - rg * colonnes);
    r.x = c.x + c.w * 0.9f * (2.0f * (float(col) + 0.5f) / float(dansRangee) - 1.0f);
    r.y = c.y + milieu * c.h + h * 0.9f * (2.0f * (float(rg) + 0.5f) / float(rangees) - 1.0f);
}

// The size of a point glyph's ink in device pixels at the size factor k, measured once for each
// glyph, size, glyph style and scale of the surface (the twenty charts of the grid draw the same
// glyphs).
QSizeF TailleEncreSymbolePoint(int16_t glyphe, float k)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return {};
    using Cle = std::tuple<int16_t, float, float, double, double, int16_t, int16_t, int16_t>;
    static std::map<Cle, QSizeF> mesures;
    const Cle cle{glyphe, k, TailleSymboles, s->PixelsParUniteX(), s->PixelsParUniteY(), StylePoliceSouligne,
                  StyleSymbolesPoints, Opt(8)};
    if (const auto it = mesures.find(cle); it != mesures.end()) return it->second;
    if (mesures.size() > 4096) mesures.clear();
    GR::OuvrirEmprise(true);
    GR1::DessinerSymbolePoint(0, k, TailleSymboles, glyphe, glyphe, 0, 0);
    const QRectF e = GR::FermerEmprise();
    return mesures[cle] = e.isValid() ? e.size() : QSizeF();
}

// A glyph of the outer row of a ring stands whole inside its picture: where the wheel fills the
// picture (the height of a side picture of the three-picture layout) it comes in along its radius,
// never below the glyph circle, until its ink is inside.
void GarderDansImage(PositionSymbole& p, int32_t couleur, float k, int16_t glyphe, int16_t itemClic)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s || p.rayon <= RayonSymboles) return;
    const QRectF cadre(QPointF(0, 0), QSizeF(s->TaillePixels()));
    const auto dedans = [&](float r) {
        GR::OuvrirEmprise(true);
        GR1::DessinerSymbolePoint(couleur, k, TailleSymboles, glyphe, itemClic, r * p.cx, r * p.sy);
        const QRectF e = GR::FermerEmprise();
        return !e.isValid() || cadre.contains(e);
    };
    if (dedans(p.rayon) || !dedans(RayonSymboles)) return;
    float r1 = RayonSymboles, r2 = p.rayon;
    for (int i = 0; i < 12; ++i) {
        const float m = (r1 + r2) / 2;
        (dedans(m) ? r1 : r2) = m;
    }
    p.rayon = r1;
    p.x = r1 * p.cx;
    p.y = r1 * p.sy;
}

}  // namespace

PositionSymbole CalculerPositionSymbole(int16_t rang, int16_t indicePosition, float angleAffiche)
{
    (void)indicePosition;
    PositionSymbole r;
    const int16_t type = TypeDessinCarte;
    const int s = Sc();
    const int16_t point = OrdrePointsSlot[size_t(s)][size_t(rang)];
    const double w = angleAffiche / kDegre;
    const int n = (int(ArrondiBanquier(w)) / 30) % 12;
    if (GR::EstDessinIndien(type) && AnneauCourant == 1) {
        const int16_t position = GRZ::CodePositionIndienne(CompteurAnneaux);
        GRZ::CaseCarree propre = GRZ::GetCaseCarteCarree(position, int16_t(n));
        if (type == 11) {
            const int16_t souligne = StylePoliceSouligne;
            StylePoliceSouligne = 0;
            std::vector<int> decalages;
            if (point >= 4 && point <= 6) {
                static const QString speciaux = QStringLiteral("342789");
                for (int j = 0; j < 2; ++j) decalages.push_back(speciaux[3 * j + point - 4].digitValue());
                decalages.push_back(6);
            } else if (point >= 0 && point <= 3) {
                decalages.push_back(6);
            }
            decalages.push_back(0);
            for (size_t i = 0; i < decalages.size(); ++i) {
                const int o = decalages[i];
                int t = n + o;
                if (t > 11) t -= 12;
                const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(position, int16_t(t));
                // The twenty small charts of the divisional grid have no room around their cells:
                // their points stand in their own cells only.
                if (o != 0 && point >= 0 && point <= 6 && CompteurAnneaux != 2 && CommandeCarte != 589) {
                    float pas = 0.33f, taille = 0.4f;
                    if (CompteurAnneaux >= 4) {
                        pas = 0.5f;
                        taille = 0.3f;
                    }
                    if (ModeAffichage == 7) taille = 0.25f;
                    const int compte = NbSymbolesCaseIndienne[size_t(t)];
                    float dx = c.dx, dy = c.dy;
                    if (dy != 0) dx = (float(compte) * pas - 0.75f) * c.w;
                    else dy = (float(compte) * pas - 0.75f) * c.h;
                    GR1::DessinerSymbolePoint(GestionCouleurs::CouleurPoint(point), taille, taille * 20 * EchelleCarte,
                                              point, point, c.x + dx, c.y + dy);
                    if (Opt(13) == 1 && i < 2 && point >= 4)
                        GR1::TracerLigne(c.x, c.y, false, propre.x, propre.y, GestionCouleurs::CouleurGrisClair(), 0);
                    ++NbSymbolesCaseIndienne[size_t(t)];
                }
            }
            StylePoliceSouligne = souligne;
        }
        float x = propre.x, y = propre.y, b = propre.w;
        if (type == 19) {
            x += propre.dx;
            y += propre.dy;
            b *= 0.7f;
        }
        x += b * float(w - 30 * n - 15) / 15;
        // A side cell of the North Indian chart narrows to a point beside the chart's centre, where
        // the number of its sign stands: the glyphs' row keeps to the wider part of the cell, clear
        // of the number.
        if (type == 18 && (propre.forme == 2 || propre.forme == 3)) x += (propre.forme == 3 ? -0.15f : 0.15f) * b;
        r.x = x;
        r.y = y;
        if (CommandeCarte == 589 && CompteurAnneaux >= 4) PlacerDansCaseGrille(propre, n, w, r);
        // Four glyphs or more in a cell of a South Indian chart would touch one another in one row
        // (the chart's three squares side by side are small), and the bhava chart's cells are
        // smaller still than its glyphs: they stand in rows in the band of the cell between the
        // sign's glyph or the house number in its upper corner and the house number in its lower.
        else if (type == 11 && (NbPointsCase[size_t(n)] >= kGlyphesEnRangees || position == 2))
            PlacerDansCaseGrille(propre, n, w, r, 0.45f, 0.1f);
        r.cx = r.x;
        r.sy = r.y;
        r.demiLargeur = b;
        return r;
    }
    if (StyleCarre) {
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(GRZ::CodePositionIndienne(CompteurAnneaux), int16_t(n));
        float x = c.x, y = c.y, xl = c.x;
        const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
        switch (c.forme) {
        case 2:
            xl = x + c.w * (Opt(39) != 0 ? 0.3f : 0);
            x += 0.8f * c.w;
            break;
        case 3:
            xl = x - c.w * (affichage == 119 || affichage == 39 ? 0 : 0.3f);
            x -= 0.75f * c.w;
            break;
        case 4:
        case 5:
            xl = x + c.w * (affichage == 119 || affichage == 39 ? 0.3f : 0.1f);
            x -= 0.4f * c.w;
            break;
        default: break;
        }
        const int nb = NbPointsCase[size_t(n)];
        const float E = nb < 4 ? 23.0f : nb == 4 ? 21.0f : 18.0f;
        y += c.h * float(w - 30 * n - 15) / E;
        static const QString chiffres = QStringLiteral("2134321243412");
        const QChar d = chiffres[n + 1];
        if (d == u'3') y += c.h / 3;
        else if (d == u'4') y -= c.h / 3;
        r.x = x;
        r.y = y;
        r.cx = xl;
        r.sy = y;
        r.demiLargeur = c.w;
        return r;
    }
    if (type == 6 || type == 18 || type == 19)
        r.demiLargeur = GRZ::GetCaseCarteCarree(GRZ::CodePositionIndienne(CompteurAnneaux), 0).w;
    const float a = float((StyleCercleZodiacal || AnneauMondain ? kPi : RotationRoue) - angleAffiche);
    r.angle = a;
    r.cx = std::cos(a);
    r.sy = GR::SinusEchelle(a);
    float R = 0;
    if (GR::EstDessinCouronne(type)) {
        R = RoueServices::NiveauDeSaisie(SlotCourant) == 0 ? RayonsRoue[3] : RayonsRoue[8];
    } else if (Opt(83) != 0) {
        R = RayonSymboles;
        if (CodeDemarrage == 406 || CodeDemarrage == 407) R += DecalageRayonSymbole(rang);
        if (type == 15 && point >= 0 && point <= 46) {
            const float m = PositionMondainePoint[size_t(s)][size_t(point)];
            const int secteur = Mod(int(std::floor(m / (30 * kDegre))), 12);
            if (m != kSansPositionMondaine && NbPointsCase[size_t(secteur)] > 4) {
                if (g_renfoncerSuivant) R -= 20 * EchelleCarte;
                g_renfoncerSuivant = !g_renfoncerSuivant;
            }
        }
    } else {
        R = RayonSymboles * (angleAffiche < 6.2831855f ? 0.9f : 1.1f);
    }
    r.rayon = R;
    r.x = R * r.cx;
    r.y = R * r.sy;
    return r;
}

void TracerRepereEtLien(int16_t point, float cosinus, float sinus, float longueur, float xs, float ys, int32_t couleur,
                        bool ancrages)
{
    const float xi = RayonRepereInterieur * cosinus, yi = RayonRepereInterieur * sinus;
    const float xo = RayonRepereExterieur * cosinus, yo = RayonRepereExterieur * sinus;
    GR1::TracerLigne(xi, yi, false, xo, yo, couleur, 0);
    const float rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1;
    const float theta = float(FC::ArcTangente2((yo - ys) / rv, xo - xs));
    const float xf = xs + longueur * std::cos(theta), yf = ys + longueur * GR::SinusEchelle(theta);
    GR1::TracerLigne(xo, yo, false, xf, yf, couleur, 0);
    if (ancrages || Opt2(148) == 2) {
        EnregistrerAncre(point, 0, xi, yi);
        EnregistrerAncre(point, 47, xo, yo);
        if (TypeDessinCarte == 17) EnregistrerAncre(point, 94, xo, yo);
        else EnregistrerAncre(point, 94, xs + 1.5f * (xf - xs), ys + 1.5f * (yf - ys));
    }
}

void DessinerMarqueAngle(int16_t point, float angle, float x, float y)
{
    const bool ascDesc = point == 20 || point == 22;
    const int32_t couleur = Couleur(ascDesc ? 217 : 216);
    const float L = LongueurFleche;
    const int16_t m = Opt(35);
    constexpr float ouverture = 4.1887903f;
    const float sens = point == 21 || point == 22 ? angle + float(kPi) : angle;
    if (m == 1 || ascDesc) {
        GR1::TracerPointeFleche(sens, x, y, L, couleur, ouverture);
        return;
    }
    if (m == 0 && point == 19) {
        GR1::TracerCercle(x, y, L, couleur, 0, 0);
        return;
    }
    const float xd = (m == 2 || (m == 3 && point == 19)) ? -100.0f : 50.0f;
    const float debut = FC::NormaliserDeuxPiSimple(float(xd * kDegre) - angle);
    const float fin = FC::NormaliserDeuxPiSimple(-angle - float(xd * kDegre));
    GR1::TracerCercle(x, y, L, couleur, debut, fin);
}

}  // namespace GRP

namespace {

// The local-sphere position of a point of the slot (360360 when the sphere cannot place it), with
// the point's declination and right ascension.
double PositionLocale(int s, int16_t point, double& dec, double& ra)
{
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[size_t(s)][size_t(point)],
                                                       LongitudeTropicalePoint[size_t(s)][size_t(point)], dec, ra);
    return SphereLocale::CalculerPositionLocale(point, dec, ra);
}

double PositionLocale(int s, int16_t point)
{
    double dec = 0, ra = 0;
    return PositionLocale(s, point, dec, ra);
}

// Beside a listed body without local position: its place once its declination is reflected back
// inside the ecliptic's (2 e - |d|, with its sign), with the level's label when several levels are
// drawn, and the glyph of the sign that place falls in. The label ends left of the glyph (glyph half
// size `demi`), the place starts right of it and the sign glyph follows the place as written, so
// that none covers another at any size of the picture.
void EcrireValeurReflechie(int s, int16_t point, double dec, double ra, float x, float y, float h, float demi,
                           int32_t gris)
{
    TypTexteCouleur t;
    t.Taille = 1;
    t.Couleur = gris;
    const float marge = 0.3f * h;
    if (Voisin::NombreNiveaux() > 1) {
        t.Texte = GestionOptions::LibelleNiveau(SlotCourant);
        GR::AfficherTexte(false, 10, 0, x - demi - marge, y, t);
    }
    const double e = ObliquiteSlot[size_t(s)];
    const double reflechie = (dec < 0 ? -1 : 1) * (2 * e - std::abs(dec));
    double position = SphereLocale::CalculerPositionLocale(point, reflechie, ra);
    if (position == kCuspeSansValeur) return;
    if (Opt(279) == 6) position = -position;
    SigneDernierFormat = 0;
    t.Texte = MiseEnForme::FormatAngle(FC::NormaliserDeuxPi(position) / kDegre, 104) +
              MiseEnForme::SuffixeCoordonnees(Opt(279));
    const int16_t signe = SigneDernierFormat;
    const float debut = x + demi + marge;
    GR::AfficherTexte(false, 9, 0, debut, y, t);
    // Measured in the font it was just written in.
    const float largeur = GR::LargeurTexte(t.Texte);
    if (signe >= 1 && signe <= 12)
        GR1::DessinerSymbole(int16_t(signe - 13), debut + largeur + marge + h / 2, y, 1, 18, gris);
}

// The shown points that the ring cannot place (no local-sphere position under the display by
// equivalent declination, or no value) are listed down the upper left of the chart, so that a
// body out of the zodiac's declinations is not lost without a word.
void ListerPointsSansPosition(int s)
{
    const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
    if (affichage != 597 && !(CodeDemarrage == 219 && CommandeCarte == 78)) return;
    if (SlotsListesHorsRoue & (1u << s)) return;
    SlotsListesHorsRoue = uint8_t(SlotsListesHorsRoue | (1u << s));
    // One list for the whole chart: the rings go on where the one before stopped.
    const float x = -0.4f * float(LargeurEchelleCarte);
    const float origine = -0.3f * float(HauteurEchelleCarte) + OrigineListeHorsRoue;
    const int32_t gris = GestionCouleurs::CouleurGrisFonce();
    // The line of the list: the height of a text line, never less than the glyphs' own step.
    float h = GR::HauteurTexte(QStringLiteral("X"));
    if (FonteSymbolesA) h *= 0.8f;
    h = std::max(h, TailleSymboles * 1.5f * std::abs(RapportVertical[0]));
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, SlotCourant, p, 1)) continue;
        const double longitude = LongitudePoint[size_t(s)][size_t(p)];
        double dec = 0, ra = 0;
        const bool sansLocale = affichage == 597 && longitude != kSansValeur && longitude != kCuspeSansValeur
                                && PositionLocale(s, p, dec, ra) == kCuspeSansValeur;
        if (longitude != kCuspeSansValeur && !sansLocale) continue;
        const float y = origine + LigneListeHorsRoue;
        GR1::DessinerSymbole(p, x, y, Opt(8) * 0.8f / 100, TailleSymboles / 2, gris);
        RoueServices::ZoneClic(2, p, x, y, TailleSymboles);
        if (sansLocale) EcrireValeurReflechie(s, p, dec, ra, x, y, h, TailleSymboles / 2, gris);
        LigneListeHorsRoue += h;
    }
}

}  // namespace

namespace GRP {

namespace {

// A point of the ring as its glyph is drawn: the codes of its place, click zone, colour and glyph,
// its position and the size factor of its glyph (before a cell fits it); `dessine` false when the
// point has no position to draw.
struct SymboleAnneau {
    bool dessine = false;
    int16_t indicePosition = 0, itemClic = 0, codeCouleur = 0, glyphe = 0;
    double position = 0;
    double valeurLocale = 0;   // under the display by local coordinates, the position before any mirror
    float k = 1;
};

// The place a glyph is shown at: a lunation ring keeps each phase under its own rank (its points
// all carry the phase's code), every other ring under the point.
float PositionAfficheeSymbole(int s, const SymboleAnneau& g)
{
    return PositionsAffichees[size_t(s)][size_t(std::clamp<int>(g.indicePosition, 0, 46))];
}

SymboleAnneau DecrireSymboleAnneau(int16_t rang)
{
    const int s = Sc();
    const int16_t type = TypeDessinCarte;
    const int16_t point = OrdrePointsSlot[size_t(s)][size_t(rang)];
    SymboleAnneau g;
    const bool angle = EstAngleDessine(point) && !(StyleCarre && GR::EstDessinIndien(type));
    float k = 1;
    g.indicePosition = g.itemClic = g.codeCouleur = g.glyphe = point;
    if (AnneauValeursSpeciales) {
        k = 1.5f;
        g.indicePosition = int16_t(rang + 2);
        g.itemClic = int16_t(rang + 1);
        g.codeCouleur = int16_t(point + 46);
    } else if (AnneauCommande33) {
        g.itemClic = int16_t(rang + 1);
        g.glyphe = Opt(72);
    }
    const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
    double position = 0;
    if (affichage == 597) {
        position = PositionLocale(s, point);
        if (position == kCuspeSansValeur) return g;
        g.valeurLocale = position;
        if (Opt(279) == 6) position = -position;
    } else {
        position = LongitudePoint[size_t(s)][size_t(std::clamp<int>(g.indicePosition, 0, 46))];
    }
    if (position == kSansValeur) return g;
    if (affichage == 119 && PositionMondainePoint[size_t(s)][size_t(point)] == kSansPositionMondaine) return g;

    const float affiche = PositionAfficheeSymbole(s, g);
    const bool sansStyle = !StyleCercleZodiacal && !StyleCarre;
    if (sansStyle) {
        if ((type == 4 || type == 5) && PremierAnneau()) k *= 0.75f;
        if (Opt(34) == 1 && affiche != float(position)) k *= 0.75f;
    } else if (StyleCercleZodiacal && !StyleCarre && !AnneauMondain) {
        k *= 0.65f;
    } else {
        if (AnneauMondain && NombreAnneaux == 2) k *= 0.7f;
        else if (CommandeCarte == 589) k *= 0.3f;
        else if (FacteurDivisionnel >= 1 && type == 11) k *= 0.9f;
        else k *= 0.6f;
        if (Opt(34) == 1) {
            const int nb = NbPointsCase[size_t(std::clamp<int>(CasePointAnneau[size_t(point)], 0, 11))];
            if (nb > 5) k *= 0.7f;
            else if (nb == 5) k *= 0.8f;
            else if (nb == 4) k *= 0.9f;
            if (type == 11) k *= 0.9f;
        }
    }
    if (GR::EstDessinIndien(type)) {
        // The two letters of an angle's glyph are as wide as two planets.
        if (EstAngleDessine(point) && !angle) k *= 0.75f;
    } else if (point > 9) {
        k *= CodeDemarrage == 409 ? 0.8f : Opt(75) == 1 ? 0.7f : 0.9f;
    }
    if (CommandeCarte == 148 && SlotCourant == 2) k *= 1.3f;
    g.position = position;
    g.k = k;
    g.dessine = true;
    return g;
}

// The glyph-size option at which no two glyphs of the ring, at their spread places, touch ink on
// ink: the option as it stands, or less by steps of a twentieth (six at most), where the spreading
// could not part them (the points crowded on a short arc between two angles, whose two rows still
// meet). The angles, drawn as marks, are not counted.
int16_t TailleSymbolesSansContact()
{
    int16_t option = Opt(8);
    if (!GR1::SurfaceCourante()) return option;
    const int s = Sc();
    const Restaurer<int16_t> garde(OptInt[8]);
    const Restaurer<bool> renfoncer(g_renfoncerSuivant);
    const auto rotation = RotationRoue;
    for (int essai = 0;; ++essai) {
        OptInt[8] = option;
        g_renfoncerSuivant = false;
        std::vector<QRectF> encres;
        for (int16_t rang = 0; rang <= DernierIndexOrdre[size_t(s)]; ++rang) {
            const int16_t point = OrdrePointsSlot[size_t(s)][size_t(rang)];
            if (point < 0 || point > 46 || EstAngleDessine(point)) continue;
            const SymboleAnneau g = DecrireSymboleAnneau(rang);
            if (!g.dessine) continue;
            RotationRoue = RotationSlot[size_t(s)];
            const PositionSymbole p =
                CalculerPositionSymbole(rang, g.indicePosition, PositionAfficheeSymbole(s, g));
            GR::OuvrirEmprise(true);
            GR1::DessinerSymbolePoint(0, g.k, TailleSymboles, g.glyphe, g.glyphe, p.x, p.y);
            if (const QRectF e = GR::FermerEmprise(); e.isValid()) encres.push_back(e);
        }
        if (essai == 6 || !EncresSeTouchent(encres)) break;
        option = int16_t(std::lround(option * 0.95));
    }
    RotationRoue = rotation;
    return option;
}

}  // namespace

void DessinerPointAnneau(int16_t rang)
{
    const int s = Sc();
    const int16_t type = TypeDessinCarte;
    const int16_t point = OrdrePointsSlot[size_t(s)][size_t(rang)];
    if (point < 0 || point > 46) return;
    if (CodeDemarrage == 422 && point != 20 && point != 22 && point != 12 && point != 15) return;
    if (CommandeCarte == 88 && SlotCourant == SlotMaisonsPartagees && Opt(247) != 1 && Opt(247) != 2 && Opt(178) == 2
        && (point == 21 || point == 22))
        return;
    if (EstAngleDessine(point) && MasquerAnglesNiveau[size_t(NiveauCourant & 3)] != 0) return;
    // An angle in the cell of an Indian chart is drawn as the planets are, by its glyph.
    const bool angle = EstAngleDessine(point) && !(StyleCarre && GR::EstDessinIndien(type));

    const SymboleAnneau g = DecrireSymboleAnneau(rang);
    if (!g.dessine) return;
    const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
    if (affichage == 597) ValeurLocaleAnneau = g.valeurLocale;
    const int16_t indicePosition = g.indicePosition, itemClic = g.itemClic, glyphe = g.glyphe;
    const double position = g.position;
    const float affiche = PositionAfficheeSymbole(s, g);
    const bool sansStyle = !StyleCercleZodiacal && !StyleCarre;
    float k = g.k;
    if (GR::EstDessinIndien(type) && VitessePoint[size_t(s)][size_t(point)] < 0) StylePoliceSouligne = -1;
    const int32_t couleur = GestionCouleurs::CouleurPoint(g.codeCouleur);

    RotationRoue = RotationSlot[size_t(s)];
    PositionSymbole p = CalculerPositionSymbole(rang, indicePosition, affiche);
    if (p.largeurPlace > 0 && p.hauteurPlace > 0) {
        // A glyph keeps to its place in its cell, four fifths of it (a gap to the next glyph).
        const QSizeF e = TailleEncreSymbolePoint(glyphe, k);
        if (e.width() > 0 && e.height() > 0)
            k *= float(std::min({1.0, 0.8 * p.largeurPlace / e.width(), 0.8 * p.hauteurPlace / e.height()}));
    }
    const bool premier = PremierAnneau();
    if (!angle) {
        GarderDansImage(p, couleur, k, glyphe, itemClic);
        bool repere = false;
        float at = 0;
        if (GRM::EstMaisonsMondaines()) {
            const float g = type == 9 ? k * 0.8f : k * 1.5f;
            at = float(kPi - PositionMondainePoint[size_t(s)][size_t(point)]);
            TracerRepereEtLien(point, std::cos(at), GR::SinusEchelle(at), TailleSymboles * g, p.x, p.y, couleur, false);
            repere = true;
        } else if (sansStyle && !AnneauMondain) {
            at = float(RotationRoue - position);
            TracerRepereEtLien(point, std::cos(at), GR::SinusEchelle(at), TailleSymboles * 1.5f * k, p.x, p.y, couleur,
                               false);
            repere = true;
        } else if (AnneauMondain) {
            const float rm = premier && (type == 8 || type == 9) ? RayonCadreExterieur : RayonRepereInterieur;
            const float am = float(-(kPi + PositionMondainePoint[size_t(s)][size_t(point)]));
            GR1::TracerCercle(Px(rm, am), Py(rm, am), 3 * k, couleur, 0, 0);
        }
        GR::OuvrirEmprise();
        GR1::DessinerSymbolePoint(couleur, k, TailleSymboles, glyphe, itemClic, p.x, p.y);
        GRP::DessinerMarqueStation(k, point, SlotCourant, couleur, p.x, p.y);
        NoterSymbole(GR::FermerEmprise(), p.x, p.y);
        if (CodeDemarrage == 316 && !StyleCarre) {
            const float v = VitessePoint[size_t(s)][size_t(point)];
            if (v != float(kSansValeur) && v != 0)
                GR1::TracerArc(0, 0, 60 * EchelleCarte + RayonEtiquettes, couleur, p.angle, p.angle - std::abs(25 * v));
        }
        if (!((CommandeCarte == 148 && (SlotCourant == 1 || SlotCourant == 2))
              || (AnneauCourant == 1 && GR::EstDessinIndien(type))))
            DessinerEtiquette(rang, point, p, couleur);
        if (repere && premier && (Opt(13) == 0 || type == 4)) {
            const float a = float(RotationRoue - position);
            Rayon(a, RayonFinAspects, RayonCercleAspects, couleur);
        }
        return;
    }

    // An angle.
    if (!FC::PointSelectionne(false, SlotCourant, point, 1)) return;
    const bool milieu = SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[size_t(s)]);
    if (StyleCercleZodiacal || type == 6) {
        if (!milieu) return;
    } else if (StyleCarre
               || (point != 20
                   && ((Opt(3) == 1 && RoueServices::EstComposite(CommandeCarte))
                       || (Opt(178) == 1 && CommandeCarte == 88)))) {
        return;
    }
    if (StyleCercleZodiacal || type == 6) {
        GR1::DessinerSymbole(point, p.x, p.y, 1.5f * k, 18.0f, couleur);
    } else {
        const float L = LongueurFleche;
        const int16_t m = Opt(35);
        float h = -L;
        if (point == 20 || (m == 1 && point == 19)) h = 0;
        else if ((m == 2 && (point == 19 || point == 21)) || (m == 3 && point == 19)) h = L;
        float x = p.x, y = p.y, r0 = RayonRepereInterieur;
        const float a = p.angle;
        const auto placer = [&](float r) {
            x = Px(r, a);
            y = Py(r, a);
        };
        if (type == 4 && premier) {
            if (NombreAnneaux == 1) {
                placer(RayonZodiaqueExterieur + 2 * L);
                Rayon(a, RayonRepereInterieur, RayonZodiaqueInterieur, couleur);
                r0 = RayonZodiaqueExterieur;
            } else {
                placer(RayonZodiaqueInterieur - L);
            }
        } else if (type == 4) {
            placer(RayonSymboles + 2 * L);
        } else if (type == 5 && premier) {
            if (NombreAnneaux == 1) {
                placer(RayonZodiaqueExterieur + L);
                Rayon(a, RayonRepereInterieur, RayonZodiaqueInterieur, couleur);
                r0 = RayonZodiaqueExterieur;
            } else {
                placer(RayonZodiaqueInterieur + L);
            }
        } else if (type == 9 && premier) {
            placer(RayonCadreExterieur + L);
        }
        const float x0 = Px(r0, a), y0 = Py(r0, a);
        if (Opt2(148) == 2) {
            EnregistrerAncre(point, 0, x0, y0);
            EnregistrerAncre(point, 47, x - 1.2f * L * p.cx, y - 1.2f * L * p.sy);
            EnregistrerAncre(point, 94, x - 1.2f * L * p.cx, y - 1.2f * L * p.sy);
        }
        GR1::TracerLigne(x0, y0, false, x + h * p.cx, y + h * p.sy, couleur, 0);
        DessinerMarqueAngle(point, a, x, y);
        if (premier && Opt(13) == 0 && type != 4) {
            const float at = float(RotationRoue - position);
            Rayon(at, RayonFinAspects, RayonCercleAspects, couleur);
        }
        RoueServices::ZoneClic(2, itemClic, x, y, TailleSymboles);
        if (Opt(69) == 1) {
            if (LangueCourante == 6) {
                TypTexteCouleur t;
                t.Texte = GestionOptions::AbreviationPoint(point);
                t.Taille = Opt(8) * 1.2f / 100;
                t.Couleur = couleur;
                GR::AfficherTexte(false, 11, 0, x, y, t);
            } else {
                GR::OuvrirEmprise();
                GR1::DessinerSymbole(point, x, y, Opt(8) * 1.2f / 100, 12.0f, couleur);
                NoterSymbole(GR::FermerEmprise(), x, y);
            }
        }
        PositionSymbole pe = p;
        pe.x = x;
        pe.y = y;
        DessinerEtiquette(rang, point, pe, couleur);
        return;
    }
    RoueServices::ZoneClic(2, itemClic, p.x, p.y, TailleSymboles);
    DessinerEtiquette(rang, point, p, couleur);
}

void DessinerAnneau(bool placerEtiquettes)
{
    const int s = Sc();
    const int16_t type = TypeDessinCarte;
    if (ServicesRoue.TracerCadreCarte) ServicesRoue.TracerCadreCarte();
    if (type == 11 && PremierAnneau()) {
        NbSymbolesCaseIndienne.fill(0);
        double asc = LongitudePoint[size_t(s)][20];
        if (CompteurAnneaux == 1) asc *= 9;
        const int signe = Mod(std::floor(FC::NormaliserDeuxPi(asc) / (30 * kDegre)), 12);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(GRZ::CodePositionIndienne(CompteurAnneaux), int16_t(signe));
        GR1::TracerLigne(c.x - 0.95f * c.w, c.y + 0.95f * c.h, false, c.x + 0.95f * c.w, c.y - 0.95f * c.h,
                         GestionCouleurs::CouleurPoint(20), 0);
    }
    if (!StyleCercleZodiacal && !StyleCarre) {
        if (type == 15 && AnneauCourant == 3) {
            Cercle(RayonsZodiaqueDomitude[0], CouleurTraitRoue);
            Cercle(RayonsZodiaqueDomitude[1], CouleurTraitRoue);
            for (int16_t j = 0; j <= 12; ++j)
                GRZ::DessinerSecteurSigne(false, 1.0f, j, RayonsZodiaqueDomitude[0], RayonsZodiaqueDomitude[1],
                                          RotationRoue);
            GRZ::DessinerGraduations(RayonsZodiaqueDomitude[0], RayonsZodiaqueDomitude[1]);
        } else {
            float R = RayonRepereInterieur;
            if (type == 15 && AnneauCourant >= 2) R = RayonRepereInterieur;
            else if (AnneauCourant == 2 && PremierAnneauInverse)
                R = type == 10 || ContenuCouronne != 0 ? RayonCouronneExterieur : RayonZodiaqueExterieur;
            else if (GR::EstDessinCouronne(type))
                R = RoueServices::NiveauDeSaisie(SlotCourant) == 0 ? RayonsRoue[4] : RayonsRoue[9];
            Cercle(R, CouleurTraitRoue);
        }
    }
    if (CommandeCarte == 148 && AnneauCourant == 2 && !StyleCercleZodiacal && !StyleCarre) DessinerAnneauGauquelin();
    GR::OuvrirEtiquettesAnneau();
    const Restaurer<int16_t> tailleSymboles(OptInt[8]);
    if (!StyleCarre && !AnneauValeursSpeciales && !AnneauCommande33) OptInt[8] = TailleSymbolesSansContact();
    g_renfoncerSuivant = false;
    for (int16_t rang = 0; rang <= DernierIndexOrdre[size_t(s)]; ++rang) DessinerPointAnneau(rang);
    if (placerEtiquettes) GR::PlacerEtiquettesAnneau();
    ListerPointsSansPosition(s);
}

float TailleSymboleCouronne(int16_t point)
{
    float taille = 1.1f;
    if (TypeDessinCarte == 21) {
        if (NombreAnneaux == 2) taille = AnneauCourant == 2 ? 1.6f : 1.0f;
        else taille = 1.2f;
        if (AnneauCourant > 1 && Opt(75) == 1 && point > 9) taille *= 0.7f;
    }
    return taille;
}

namespace {

// The glyph-size option at which the glyphs of a crown's ring, at their places on the circle `rs`,
// touch no other glyph of the ring ink on ink and, when `exterieur` is above 0, keep their inks
// between the circles `interieur` and `exterieur` (a pixel clear of each): the option as it stands,
// or less, by steps of a twentieth (six at most for the contacts), where a glyph would reach over.
int16_t TailleSymbolesDansAnneau(int16_t slotAnneau, double rotation, float rs, float interieur, float exterieur)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    const double ux = s ? std::fabs(s->PixelsParUniteX()) : 0;
    const int sa = S(slotAnneau);
    int16_t option = Opt(8);
    if (ux == 0) return option;
    const QPointF centre = s->VersPixels(QPointF(0, 0));
    const Restaurer<int16_t> garde(OptInt[8]);
    for (int essai = 0; essai < 20; ++essai) {
        OptInt[8] = option;
        bool dedans = true;
        std::vector<QRectF> encres;
        for (int16_t rang = 0; rang <= DernierIndexOrdre[size_t(sa)] && dedans; ++rang) {
            const int16_t point = OrdrePointsSlot[size_t(sa)][size_t(rang)];
            if (point < 0 || point > 46 || LongitudePoint[size_t(sa)][size_t(point)] == kSansValeur) continue;
            const float ag = float(-PositionsAffichees[size_t(sa)][size_t(point)] - rotation);
            const float t = TailleSymboleCouronne(point);
            GR::OuvrirEmprise(true);
            GR1::DessinerSymbole(point, Px(rs, ag), Py(rs, ag), Opt(8) * t / 100, t * TailleSymboles, 0);
            const QRectF g = GR::FermerEmprise();
            if (!g.isValid()) continue;
            encres.push_back(g);
            if (exterieur <= 0) continue;
            // The nearest and farthest ink from the centre.
            const double dx = std::max({g.left() - centre.x(), 0.0, centre.x() - g.right()});
            const double dy = std::max({g.top() - centre.y(), 0.0, centre.y() - g.bottom()});
            const double pres = std::hypot(dx, dy);
            const double loin =
                std::hypot(std::max(std::fabs(g.left() - centre.x()), std::fabs(g.right() - centre.x())),
                           std::max(std::fabs(g.top() - centre.y()), std::fabs(g.bottom() - centre.y())));
            dedans = pres >= interieur * ux + 1 && loin <= exterieur * ux - 1;
        }
        if (dedans && essai < 6 && EncresSeTouchent(encres)) dedans = false;
        if (dedans) return option;
        option = int16_t(std::lround(option * 0.95));
    }
    return option;
}

}  // namespace

void DessinerAnneauCouronne(int16_t slotAnneau, int16_t slotSelection, double rotation, float ri, float rs, float re)
{
    const int16_t type = TypeDessinCarte;
    const int sa = S(slotAnneau);
    if (SlotCourant != slotAnneau)
        for (int p = 0; p <= 46; ++p) EtatPointSlot[size_t(sa)][size_t(p)] = EtatPointSlot[size_t(Sc())][size_t(p)];
    SlotCourant = slotAnneau;
    {
        // The spreading keeps the ring's glyphs apart on the circle they stand on.
        const Restaurer<float> rayon(RayonSymboles);
        RayonSymboles = rs;
        PlacerPointsAnneau(0, slotAnneau, true);
    }
    // The glyphs of a crowded ring keep apart; the triple zodiac's ring lies inside its crown: its
    // glyphs keep between the ring's inner circle and the crown's.
    const Restaurer<int16_t> tailleSymboles(OptInt[8]);
    OptInt[8] = TailleSymbolesDansAnneau(slotAnneau, rotation, rs, ri, type == 17 ? RayonsRoue[0] : 0);
    SlotCourant = slotSelection;
    if (type != 21) Cercle(re, GestionCouleurs::CouleurQBContraste(Couleur(180)));
    const int16_t affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
    // The degree labels wait for the ring's glyphs, then keep clear of them.
    GR::OuvrirEtiquettesAnneau();
    for (int16_t rang = 0; rang <= DernierIndexOrdre[size_t(sa)]; ++rang) {
        const int16_t point = OrdrePointsSlot[size_t(sa)][size_t(rang)];
        if (point < 0 || point > 46) continue;
        const int32_t couleur = GestionCouleurs::CouleurPoint(point);
        double position = 0;
        if (affichage == 597) {
            GardeSlotCourant garde(slotAnneau);
            double dec = 0;
            position = SphereLocale::GetPositionMondaineCode(point, dec);
            if (position == kCuspeSansValeur) continue;
        } else {
            position = LongitudePoint[size_t(sa)][size_t(point)];
            if (position == kSansValeur) continue;
        }
        const float taille = TailleSymboleCouronne(point);
        const float affiche = PositionsAffichees[size_t(sa)][size_t(point)];
        const float rt = type == 17 ? RayonsRoue[0] : 0;
        GR::OuvrirEmprise();
        if (ServicesRoue.DessinerPointDial)
            ServicesRoue.DessinerPointDial(slotAnneau, rotation, point, float(position), affiche, taille, couleur, rs,
                                           ri, rt);
        else
            PointDialDefaut(slotAnneau, rotation, point, float(position), affiche, taille, couleur, rs, ri, rt);
        GR::NoterSymboleAnneau(GR::FermerEmprise());
        const float ag = float(-affiche - rotation);
        const float vitesse = VitessePoint[size_t(sa)][size_t(point)];
        if (type == 17) {
            RayonSymboles = RayonEtiquettes2 = 1.04f * RayonsRoue[18];
            GR::EtiquetteDegre e;
            e.taille = 0.7f;
            e.valeur = FC::NormaliserDeuxPi(position) / kDegre;
            e.affichage = 39;
            e.point = point;
            e.angleAffiche = affiche;
            e.dx = std::cos(ag);
            e.dy = GR::SinusEchelle(ag);
            e.vitesse = vitesse;
            e.couleur = couleur;
            GR::EcrireEtiquetteDegre(e);
        } else if (CouronneBC) {
            const int j = AnneauCourant == 1 ? 3 : 8;
            float f = 0.2f;
            if (AnneauCourant == 1 && NombreAnneaux == 1 && Opt(42) != 1) f = 0.3f;
            else if (AnneauCourant >= 3) f = 0.4f;
            const float rl = (1 - f) * RayonsRoue[size_t(j + 1)] + f * RayonsRoue[size_t(j)];
            GR::EcrireDegreCouronne(Opt(63) == 0, ag, rl, position, vitesse < 0, couleur, RayonsRoue[size_t(j)]);
        }
    }
    GR::PlacerEtiquettesAnneau();
    if (CodeDemarrage == 176 && FacteurDivisionnel <= 1) {
        const float decalage = ServicesRoue.DecalageDial ? ServicesRoue.DecalageDial() : 0.0f;
        GRM::DessinerMaisonsCouronne(slotAnneau, decalage, ri, re);
    }
}

}  // namespace GRP
