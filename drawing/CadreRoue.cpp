// The frame of a chart wheel: the zodiac ring with its sign sectors, fills, glyphs and
// graduations, the crown content around it, the frame circles, and the fixed house spokes and
// petals of the zodiacal-circle types. The square and Indian types go to their own drawer.

#include "drawing/RoueInterne.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/CatalogueCommandes.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/SurfacesDessin.h"
#include "platform/SurfaceDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Orbes.h"
#include "techniques/ReglesTraditionnelles.h"

using namespace RoueInterne;

namespace {

// The previous boundary of the ring being drawn, kept between the thirteen sector calls.
struct LimitePrecedente {
    float angleSymbole = 0;
    float angleRemplissage = 0;
    float xi = 0, yi = 0, xo = 0, yo = 0;
};
LimitePrecedente g_precedente;

constexpr const char* kMotifGraduations = "411112111131111211113111121111";
// Rulers of the 28 lunar mansions by (mansion - 1) mod 7.
constexpr int16_t kMaitresMansions[7] = {3, 6, 0, 1, 4, 2, 5};
// Labels of the sidereal ring shown as figures, signs 1..12.
const char* const kEtiquettesFigures[12] = {"17", "4", "2", "37", "15", "26", "3", "4", "456", "137", "5", "26"};

int32_t FondCarte() { return Couleur(241); }

bool EstTypeInverseDegrade(int16_t t) { return t == 1 || t == 2 || t == 5 || t == 7 || t == 15 || t == 20 || t == 21; }

void TracerLimitePrecedente(int32_t trait)
{
    GR1::TracerLigne(g_precedente.xo, g_precedente.yo, false, g_precedente.xi, g_precedente.yi, trait, 0);
}

// The school that reads the sidereal shift of the signs through their rulers colours a sign by the
// aspect between its modern ruler and the ruler of the sign the slot's ayanamsa (in whole signs)
// brings onto it: forwards on the outer ring, backwards otherwise. No aspect, no shift or a shown
// ruler missing: no fill. -1 means no fill.
int32_t CouleurAspectMaitres(bool exterieur, int16_t signe)
{
    int16_t s = 0;
    if (TypeDisposition == 2 || TypeDisposition == 3) s = SaisiesNiveaux[size_t(S(SlotCourant))];
    else if (AS::DansClasseCommande("composite-synastrie", CommandeCarteFenetre) || !PremierAnneau()) s = 2;
    else s = SaisiesNiveaux[0];
    s = int16_t(S(s));
    const int n = int(ArrondiBanquier(double(AyanamsaSlot[size_t(s)]) / (30 * kDegre)));
    if (n == 0) return -1;
    const auto maitre = [](int16_t sg) {
        int16_t m = I8::MaitresDuSigne(3, sg, 0).premier;
        if (Opt(213) == 1 && (m == 2 || m == 3)) m = int16_t(5 - m);
        return m;
    };
    const int16_t a = maitre(int16_t(Mod(signe + (exterieur ? n : -n), 12))), b = maitre(signe);
    if (a < 0 || b < 0 || a > 46 || b > 46 || a == b) return -1;
    if (!FC::PointSelectionne(false, s, a, 1) || !FC::PointSelectionne(false, s, b, 1)) return -1;
    const int16_t gardes[2] = {SlotsAspects[0], SlotsAspects[1]};
    SlotsAspects[0] = SlotsAspects[1] = s;
    QString ta, tb;
    const bool aspect = ASP::ChercherAspect(-26, s, a, LongitudePoint[size_t(s)][size_t(a)], ta, s, b,
                                            LongitudePoint[size_t(s)][size_t(b)], tb);
    SlotsAspects[0] = gardes[0];
    SlotsAspects[1] = gardes[1];
    return aspect ? Couleur(GestionOptions::IndexCouleurPoint(AspectCourant)) : -1;
}

// Where the ink of sign glyph `k` of size `taille` would stand at radius `rs` and angle `as`.
QRectF EncreSigne(float taille, int16_t k, float rs, float as)
{
    GR::OuvrirEmprise(true);
    GR1::DessinerSymboleCouleur(taille, k, Px(rs, as), Py(rs, as));
    return GR::FermerEmprise();
}

// The angle of a sign's glyph in its sector, from the boundary `fin` back to the boundary `debut`:
// its own angle `as`, or, when the glyph would cover something placed before it (the stars of a
// band drawn first), the nearest angle in steps of half a degree where it covers nothing and keeps
// inside its sector; its own when there is none.
float AngleSigneLibre(float taille, int16_t k, float rs, float as, float fin, float debut)
{
    // A pixel of overlap reads as touching.
    constexpr double kTolerance = 1;
    const QRectF encre = EncreSigne(taille, k, rs, as);
    if (!GR1::CouvrePlaceTenue(encre, kTolerance)) return as;
    const SurfaceDessin* s = GR1::SurfaceCourante();
    const double rayon = s ? std::fabs(rs * s->PixelsParUniteX()) : 0;
    if (rayon <= 0) return as;
    // The sector's width and the glyph's half width, as angles.
    double largeur = std::fmod(double(debut) - double(fin), kDeuxPi);
    if (largeur <= 0) largeur += kDeuxPi;
    const double demi = std::hypot(encre.width(), encre.height()) / 2 / rayon;
    double depuisFin = std::fmod(double(as) - double(fin), kDeuxPi);
    if (depuisFin < 0) depuisFin += kDeuxPi;
    for (int n = 1; n <= 60; ++n)
        for (const int sens : {1, -1}) {
            const double d = sens * n * 0.5 * kDegre;
            if (depuisFin + d < demi || depuisFin + d > largeur - demi) continue;
            const float b = float(as + d);
            if (!GR1::CouvrePlaceTenue(EncreSigne(taille, k, rs, b), kTolerance)) return b;
        }
    return as;
}

}  // namespace

namespace GRZ {

bool EstAffichageDeclinaisonLocale()
{
    return AffichageNiveau[0] == 597 && Opt(279) >= 4 && Opt(279) <= 6;
}

// The local-sphere position at which the display by local coordinates draws a zodiac longitude
// (a sign boundary, a degree tick). The local coordinates are measured from the tropical positions,
// as the points' are: a sidereal longitude lies the slot's ayanamsa further on.
double PositionLocaleLongitude(double longitude, int16_t code)
{
    const double tropical = longitude + AyanamsaSlot[size_t(SlotCourant & 3)];
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.0, tropical, declinaison, ascension);
    const double p = SphereLocale::CalculerPositionLocale(code, declinaison, ascension);
    return Opt(279) == 6 ? FC::DeuxPi - p : p;
}

double DebutSigneAffiche(int16_t j)
{
    const double debut = RoueServices::DebutSigne(j);
    if (!EstAffichageDeclinaisonLocale()) return debut;
    return PositionLocaleLongitude(debut, int16_t(j - 34));
}

float AngleDessinLongitude(double r, double longitude)
{
    if (TypeDessinCarte != 7 && TypeDessinCarte != 15) return float(r - longitude);
    // Directions drawn in house space measure the zodiac by the mundane method of their house
    // system (semi-arcs for the first systems, then the two projections); the other charts by the
    // slot's cusps.
    int16_t methode = -1;
    if (CommandeCarte == 523) {
        switch (SystemeMaisonsSlot[size_t(S(SlotCourant))]) {
        case 0:
        case 1:
        case 10: methode = 2; break;
        case 2: methode = 1; break;
        case 3: methode = 0; break;
        default: break;
        }
    }
    double p = 0;
    if (methode >= 0) {
        double declinaison = 0, ascension = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.0, longitude + 0.001 + AyanamsaCourant, declinaison,
                                                           ascension);
        p = SphereLocale::CalculerPositionMondaine(methode, ascension, declinaison);
    } else {
        p = SphereLocale::GetCuspeMaisonPoint(longitude, SlotCourant);
    }
    return float(kPi - p);
}

int32_t CouleurGraduations()
{
    if (TypeDessinCarte == 17 && Opt(77) == 5) return GestionCouleurs::NuancerCouleur(0xFF0000, 1.7f);
    if (Opt(77) == 5 || ((Opt(77) == 2 || Opt(77) == 3) && ZodiaqueSideralFigure))
        return GestionCouleurs::CouleurGrisClair();
    return TypeDessinCarte == 5 ? GestionCouleurs::CouleurElement(180) : Couleur(180);
}

bool EstGraduationInterieure()
{
    const int16_t t = TypeDessinCarte;
    return t == 2 || t == 5 || t == 17 || (t == 15 && Couleur(122) == 1);
}

void TracerCercleUnDegre(float rzi, float rze)
{
    if (Opt(41) != 2 || GenreImage != 1) return;
    const int16_t t = TypeDessinCarte;
    float r = 0;
    if (t == 0 || t == 1 || t == 4 || t == 20 || t == 21) r = rze - 17 * EchelleCarte;
    else if (t == 2 || t == 5 || t == 17) r = rzi + 17 * EchelleCarte;
    if (r > 0) Cercle(r, Couleur(180));
}

float GetRayonInterieurZodiaque(bool remplir)
{
    float r = RayonZodiaqueInterieur;
    if (GR::EstDessinZodiaqueExterieur(TypeDessinCarte)) r = RayonFinAspects;
    else if (GR::EstDessinCouronne(TypeDessinCarte)) r = RayonsRoue[17];
    if (remplir && (Opt(214) == 1 || ModeAffichage != 7))
        GR1::TracerDisque(StyleRemplissage::Plein, 0, 0, r, FondCarte(), Couleur(180));
    return r;
}

void RemplirSecteurSigne(int32_t trait, int32_t couleur, float debut, float fin, float ri, float ro)
{
    const bool degrade = Couleur(122) == 1;
    const int bandes = degrade ? 30 : 1;
    const float e = (ro - ri) / bandes;
    const bool inverse = EstTypeInverseDegrade(TypeDessinCarte);
    if (debut < fin) debut += float(kDeuxPi);
    const float pas = float(3 * kDegre);
    for (float d = ri; d < ro - 0.1f; d += e) {
        int32_t c = couleur, t = trait;
        if (degrade) {
            const float A = (d + (ro - d) / 6 - ri) * 255 / (ro - ri);
            const float B = 255 - A;
            const float w1 = inverse ? B : A, w2 = 255 - w1;
            const auto mix = [&](int v) { return std::clamp(int((v * w1 + 255 * w2) / 255), 0, 255); };
            c = GestionCouleurs::RGB(mix(GestionCouleurs::Rouge(couleur)), mix(GestionCouleurs::Vert(couleur)),
                                     mix(GestionCouleurs::Bleu(couleur)));
            t = c;
        }
        GR::SetRemplissage(t, c, StyleRemplissage::Plein);
        GR::LierPolygoneSurface(true);
        Polygone& p = GR::PolygoneCourantObjet();
        const float rExt = d + e;
        for (float a = debut; a > fin; a -= pas) p.Point(Px(rExt, a), Py(rExt, a));
        p.Point(Px(rExt, fin), Py(rExt, fin));
        for (float a = fin; a < debut; a += pas) p.Point(Px(d, a), Py(d, a));
        p.Point(Px(d, debut), Py(d, debut));
        p.SetStylo(0, 1, GR::CouleurPourImprimante(false, t));
        p.Draw(false);
        GR::AnnulerRemplissage();
    }
}

// The size at which the sign glyphs of a band from `ri` to `ro` keep inside it: the size asked,
// or less when the diagonal of the largest of the twelve glyphs, measured at that size, is longer
// than `part` of the band (three quarters by default: a glyph turned on its sector's middle
// reaches out by half its diagonal; the glyph stands at six tenths of the band from its
// graduations).
float TailleSignesBande(float taille, float ri, float ro, double part)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s || ro <= ri) return taille;
    // The radii are in the surface's horizontal units (the wheel is round on the device).
    const double ux = std::fabs(s->PixelsParUniteX());
    if (ux == 0) return taille;
    double etendue = 0;
    for (int16_t k = 1; k <= 12; ++k) {
        float t = taille;
        GR::OuvrirEmprise(true);
        GR1::DessinerSymboleCouleur(t, k, 0, 0);
        const QRectF e = GR::FermerEmprise();
        if (e.isValid()) etendue = std::max(etendue, std::hypot(e.width(), e.height()) / ux);
    }
    const double place = part * double(ro - ri);
    return etendue > place ? float(taille * place / etendue) : taille;
}

void DessinerSecteurSigne(bool exterieur, float taille, int16_t j, float ri, float ro, double r)
{
    const int16_t type = TypeDessinCarte;
    const double L = DebutSigneAffiche(j);
    const float a = AngleDessinLongitude(r, L);
    int16_t k = j;
    if (CarteInverseeSlot[size_t(S(SaisiesNiveaux[0]))] != 0) {
        k = int16_t(j + 6);
        if (k > 12) k = int16_t(k - 12);
    }
    const int32_t trait = CouleurGraduations();
    const float xi = Px(ri, a), yi = Py(ri, a), xo = Px(ro, a), yo = Py(ro, a);
    const bool triple = type == 17 && Opt(6) != 0;
    const auto tracerCourante = [&] {
        if (triple) GR::SetEpaisseurTraitAnneau(2);
        GR1::TracerLigne(xo, yo, false, xi, yi, trait, 0);
        if (triple) GR::SetEpaisseurTraitAnneau(1);
    };
    if (Opt(77) != 5 && !ZodiaqueSideralFigure) {
        bool rempli = false;
        if (j >= 1) {
            const int16_t signe = int16_t(Mod(k - 1, 12));
            int32_t couleur = GestionCouleurs::CouleurSigne(signe);
            if (Opt(219) == 1 && (!GR::EstDessinDoubleZodiaque(type) || exterieur)
                && RoueServices::EstSigneIntercepte(int16_t(j - 1), Opt(92) == 4 ? 2 * kDegre : 0))
                couleur = Couleur(114);
            if (Opt(92) == 23 && Opt(220) == 1 && Opt(219) != 1 && CommandeCarte != 305)
                couleur = CouleurAspectMaitres(exterieur, int16_t(j - 1));
            if (couleur != FondCarte() && couleur >= 0) {
                if (triple && Opt(219) != 1) couleur = GestionCouleurs::NuancerCouleur(couleur, 3);
                RemplirSecteurSigne(trait, couleur, g_precedente.angleRemplissage, a, ri, ro);
                if (triple) GR::SetEpaisseurTraitAnneau(2);
                TracerLimitePrecedente(trait);
                if (triple) GR::SetEpaisseurTraitAnneau(1);
                rempli = true;
            }
        }
        if (!rempli || j == 12) tracerCourante();
    } else {
        tracerCourante();
    }
    const float debutSecteur = g_precedente.angleRemplissage;
    g_precedente.angleRemplissage = a;
    g_precedente.xi = xi;
    g_precedente.yi = yi;
    g_precedente.xo = xo;
    g_precedente.yo = yo;

    // Glyph radius and angle.
    float rs = (ri + ro) / 2;
    if (GraduationsActives || type == 4 || type == 5) {
        if (EstGraduationInterieure()) {
            rs = 0.4f * ri + 0.6f * ro;
            if (!(type == 15 && CommandeCarte == 148)) {
                const float fin = type == 2 || type == 17 ? RayonsRoue[5] : RayonAspects + 20 * EchelleCarte;
                Rayon(a, RayonAspects, fin, trait);
            }
        } else {
            rs = 0.4f * ro + 0.6f * ri;
        }
    }
    float as = a + float(15 * kDegre);
    if (GestionOptions::ConstellationsInegalesActives() || (type == 7 && PremierAnneau())
        || EstAffichageDeclinaisonLocale() || type == 15) {
        float prec = g_precedente.angleSymbole;
        if (std::abs(prec - a) > kPi) prec += prec < a ? float(kDeuxPi) : -float(kDeuxPi);
        as = (prec + a) / 2;
        g_precedente.angleSymbole = a;
    }
    if (j >= 1) {
        if (type == 5) {
            const int16_t o79 = Opt(79);
            if (o79 != 1 && o79 != 4) OptInt[79] = 1;
            float t = taille * 0.3f;
            const float rp = RayonAspects + 10 * EchelleCarte;
            GR1::DessinerSymboleCouleur(t, k, Px(rp, as), Py(rp, as));
            OptInt[79] = o79;
        }
        if (!(CodeDemarrage == 150 && ZodiaqueSideralFigure)) {
            if (Opt(211) == 1)
                GR1::TracerDisque(StyleRemplissage::Plein, Px(rs, as), Py(rs, as),
                                  (ModeAffichage == 7 ? 30 : 19) * taille, 0xFFFFFF, 0xFFFFFF);
            as = AngleSigneLibre(taille, k, rs, as, a, debutSecteur);
            float t = taille;
            GR::OuvrirEmprise();
            GR1::DessinerSymboleCouleur(t, k, Px(rs, as), Py(rs, as));
            GR::NoterSymboleCadre(GR::FermerEmprise());
        }
    }
    if (Opt(77) == 4 && ZodiaqueSideralFigure) {
        LongueurFleche = 4 * TailleSymboles;
        if (j >= 1 && j <= 12) {
            TypTexteCouleur texte;
            texte.Texte = QString::fromLatin1(kEtiquettesFigures[j - 1]);
            texte.Couleur = GestionCouleurs::CouleurGrisClair();
            const float re = ro + 0.37f * 4 * TailleSymboles;
            GRM::TracerMarqueCuspe(as, Px(re, as), Py(re, as), texte);
        }
    }
}

void DessinerGraduations(float ri, float ro)
{
    const int16_t type = TypeDessinCarte;
    if (Opt(41) == 0 && type != 4 && type != 5) return;
    const int32_t couleur = CouleurGraduations();
    const bool interieur = EstGraduationInterieure();
    const float base = interieur ? ri : ro;
    const float u = (interieur ? -8 : 8) * EchelleCarte;
    const double r = RotationSlot[size_t(S(SlotCourant))];
    const bool inegales = GestionOptions::ConstellationsInegalesActives();
    const bool chaqueDegre = Opt(41) == 2 && GenreImage == 1;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 30; ++j) {
            if (j == 0 && !inegales) continue;
            const int m = kMotifGraduations[j] - '0';
            if (!(m > 1 || chaqueDegre)) continue;
            double L = (30 * i + j) * kDegre;
            // On the same local positions as the sign boundaries.
            if (EstAffichageDeclinaisonLocale()) L = PositionLocaleLongitude(L, -1);
            const float a = AngleDessinLongitude(r, L);
            Rayon(a, base, base - 0.7f * u * float(m), couleur);
        }
    }
}

void DessinerContenuCouronne(int16_t contenu)
{
    const float r1 = RayonZodiaqueExterieur, r2 = RayonCouronneExterieur, rg = (r1 + r2) / 2;
    int n = 36;
    switch (contenu) {
    case 2: n = 360; break;
    case 3:
    case 4: n = 28; break;
    case 5: n = 27; break;
    default: n = 36; break;
    }
    const double s = 360.0 / n;
    const int16_t slot = int16_t(S(SlotCourant));
    double q1 = 0, q2 = 0;
    if (contenu == 4 && ServicesRoue.GetDateSyzygie) {
        q1 = ServicesRoue.GetDateSyzygie(1, slot);
        q2 = ServicesRoue.GetDateSyzygie(2, slot);
    }
    int16_t maitrePrecedent = -2;
    float anglePrecedent = 0;
    for (int k = -1; k <= n; ++k) {
        RotationRoue = RotationSlot[size_t(slot)];
        double L = k * s * kDegre;
        int16_t maitre = -1;
        if (contenu == 2) {
            double fin = k + 1;
            maitre = ServicesRoue.MaitreDuTerme ? ServicesRoue.MaitreDuTerme((k + 0.5) * kDegre, Opt(64), fin) : -1;
            L = fin * kDegre;
        } else if (contenu == 4) {
            if (k == 14) L = q2;
            else L = (ServicesRoue.FinMaisonLunaire ? ServicesRoue.FinMaisonLunaire(int16_t(k)) : k * s) * kDegre + q1;
        }
        const float a = float(RotationRoue - L);
        const bool trait = contenu != 2 || maitre != maitrePrecedent;
        if (trait) Rayon(a, r1, r2, CouleurTraitRoue);
        if (k >= 0) {
            float prec = anglePrecedent;
            if (std::abs(prec - a) > kPi) prec += prec < a ? float(kDeuxPi) : -float(kDeuxPi);
            const float m = (prec + a) / 2;
            const float x = Px(rg, m), y = Py(rg, m);
            int16_t point = -1;
            switch (contenu) {
            case 2: point = maitre; break;
            case 3: point = kMaitresMansions[Mod(k - 1, 7)]; break;
            case 4:
                if (k > 0) {
                    // A narrower window than the reference writes smaller numerals.
                    const float t = std::clamp(12 * EchelleCarte / 10 * RoueServices::LargeurFenetreCarte()
                                                   / kLargeurFenetreReference,
                                               0.5f, 0.7f);
                    TexteCentre(x, y, GestionOptions::ChiffreRomain(int16_t(k)), t, Couleur(218));
                }
                break;
            case 5: point = ServicesRoue.SigneVersPoint ? ServicesRoue.SigneVersPoint(int16_t(k - 1)) : -1; break;
            default: {
                const double lDecan = (10.0 * (k + 1) - 15) * kDegre;
                point = ServicesRoue.MaitreDuDecan
                            ? ServicesRoue.MaitreDuDecan(lDecan)
                            : [&] {
                                  static constexpr int16_t chaldeens[7] = {4, 0, 3, 2, 1, 6, 5};
                                  const int d = Mod(std::floor(FC::NormaliserDeuxPi(lDecan) / (10 * kDegre)), 36);
                                  return chaldeens[d % 7];
                              }();
                break;
            }
            }
            if (point >= 0 && contenu != 4) {
                const float unite = (contenu == 2 ? 3.5f : 12.0f) * EchelleCarte;
                GR1::DessinerSymbolePoint(GestionCouleurs::CouleurPoint(point), 0.5f, unite, point, point, x, y);
            }
        }
        anglePrecedent = a;
        maitrePrecedent = maitre;
    }
}

void DessinerEtoilesZodiaque(float rayon, double r)
{
    if (ServicesRoue.DessinerEtoilesZodiaque) ServicesRoue.DessinerEtoilesZodiaque(rayon, r);
}

void SetConstellationsInegalesPrecises()
{
    static constexpr double largeurs[11] = {24.40889, 37.23167, 28.20861, 19.91556, 36.21222, 43.04944,
                                            22.43778, 25.21694, 32.645,   28.50139, 23.79833};
    OptZod[0] = 0;
    for (int i = 0; i < 11; ++i) OptZod[size_t(i + 1)] = float(OptZod[size_t(i)] + largeurs[i]);
    OptZod[12] = OptZod[0] + 360;
}

}  // namespace GRZ

namespace {

// The frame of the zodiacal-circle types: fixed house spokes, petals of the mandala.
void DessinerCadreCercleZodiacal()
{
    const int16_t type = TypeDessinCarte;
    const int n = SystemeMaisonsSlot[size_t(S(SlotCourant))] == 18 ? 8 : 12;
    float r1 = RayonAspects, r2 = RayonCadreExterieur;
    if (type == 15) {
        GR1::IniDisCouronne();
        r1 = RayonEtiquettesMaisons;
        r2 = RayonBandeMaisons;
        const int32_t clair = GestionCouleurs::NuancerCouleur(CouleurTraitRoue, 2);
        if (ServicesRoue.DessinerGraduationsDial)
            ServicesRoue.DessinerGraduationsDial(1, 0.8f, kPi, r2, r2 + 20 * EchelleCarte, clair, CouleurTraitRoue);
    }
    Cercle(r1, CouleurTraitRoue);
    Cercle(r2, CouleurTraitRoue);
    // Start code 105 names the houses of the domitude wheel drawn in the Gauquelin sectors at the
    // places the chosen house system gives their starts.
    const bool nomsMaisons = CodeDemarrage == 105 && type == 15 && SystemeMaisonsSlot[size_t(S(SlotCourant))] == 11;
    for (int d = 0; d < n; ++d) {
        const float a = float(kDeuxPi * d / n);
        Rayon(a, r1, r2, CouleurTraitRoue);
        if (type == 15) Rayon(a, r2, RayonZodiaqueInterieur, GestionCouleurs::NuancerCouleur(CouleurTraitRoue, 4));
        if (nomsMaisons) {
            bool replier = false;
            int16_t maison = int16_t(d + 1), drapeaux = 0;
            const TypTexteCouleur nom = GestionOptions::NomMaison(replier, maison, drapeaux);
            const double p = SphereLocale::CalculerPositionEnMaison(Opt(4), LatitudeCourante, TempsSideralCourant,
                                                                    float(d * 30 * kDegre));
            const float an = float(-kPi - p), rn = r2 + LongueurFleche / 3;
            GRM::TracerMarqueCuspe(an, Px(rn, an), Py(rn, an), nom);
        }
    }
    if (type == 9) {
        const float R = RayonCouronneExterieur;
        const double h = 100.0 / n * kDegre;
        for (int d = 0; d < n; ++d) {
            const double ac = kPi - kDeuxPi * d / n;
            const float x1 = Px(R, float(ac - h)), y1 = Py(R, float(ac - h));
            const float x2 = Px(R, float(ac + h)), y2 = Py(R, float(ac + h));
            const float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
            const float dy = (y2 - y1) / (RapportVertical[0] != 0 ? RapportVertical[0] : 1);
            const float rayon = std::hypot(x2 - x1, dy) / 2;
            const double s = FC::NormaliserDeuxPi(3 * kPi / 2 - ac);
            double e = s + kPi;
            if (e > kDeuxPi) e -= kDeuxPi;
            GR1::TracerCercle(cx, cy, rayon, CouleurTraitRoue, float(s), float(e));
            const double reste = kDeuxPi / n - 2 * h;
            if (reste > 0) {
                double a1 = FC::NormaliserDeuxPi(h - ac);
                double a2 = a1 + reste;
                if (a2 > kDeuxPi) a2 -= kDeuxPi;
                GR1::TracerCercle(0, 0, R, CouleurTraitRoue, float(a1), float(a2));
            }
        }
    }
}

void DessinerCadreClassique()
{
    const int16_t type = TypeDessinCarte;
    const int m = RayonCouronneExterieur > 0 ? 2 : 1;
    const bool figureSauvee = ZodiaqueSideralFigure;
    const int16_t opt11 = Opt(11);
    const int16_t slot = int16_t(S(SlotCourant));
    for (int g = m; g >= 0; --g) {
        if (!FC::TestInterruption()) break;
        if (g == m) continue;
        float ri = RayonZodiaqueInterieur, ro = RayonZodiaqueExterieur;
        if (g == 1) {
            ri = RayonZodiaqueExterieur;
            ro = RayonCouronneExterieur;
            ZodiaqueSideralFigure = figureSauvee;
        } else if (m == 2) {
            OptInt[11] = 0;
            ZodiaqueSideralFigure = false;
        }
        if (g == 1 && (type == 10 || (type == 0 && ContenuCouronne != 0))) {
            if (type == 10) ContenuCouronne = 5;
            GardeSlotCourant garde;
            if (CommandeCarte == 69 && NombreAnneaux > 1) SlotCourant = 0;
            if (CodeDemarrage == 346 && ContenuCouronne == 2) {
                // The decans, then the terms in a ring of the same width outside them.
                GRZ::DessinerContenuCouronne(1);
                const float rze = RayonZodiaqueExterieur, rce = RayonCouronneExterieur;
                RayonZodiaqueExterieur = rce;
                RayonCouronneExterieur = rce + (rce - rze);
                GRZ::DessinerContenuCouronne(2);
                RayonZodiaqueExterieur = rze;
                RayonCouronneExterieur = rce;
            } else {
                GRZ::DessinerContenuCouronne(ContenuCouronne);
            }
            continue;
        }
        double r = RotationSlot[size_t(slot)];
        float v = 1;
        if (GR::EstDessinDoubleZodiaque(type)) {
            if (g == 0) {
                v = 0.5f;
                r = GRZ::GetAngleZodiaqueOrientation() + AyanamsaSlot[size_t(slot)];
            } else {
                v = 0.8f;
                if (ZodiaqueSideralFigure) {
                    const double ayanamsa = AyanamsaCourant;
                    GRZ::DessinerEtoilesZodiaque((ri + ro) / 2, GRZ::GetAngleZodiaqueOrientation());
                    AyanamsaCourant = ayanamsa;
                }
            }
            // The two bands are narrow: their glyphs keep inside their own band, clear of the other's.
            v = GRZ::TailleSignesBande(v, ri, ro);
        } else if (g == 0 && m == 2 && (type == 10 || ContenuCouronne != 0)) {
            // Clear of the glyphs of the crown beyond the band, the band standing on its own
            // middle: the whole band's width for the glyph's diagonal.
            v = GRZ::TailleSignesBande(v, ri, ro, 1.0);
        }
        for (int16_t j = 0; j <= 12; ++j) GRZ::DessinerSecteurSigne(g == 1, v, j, ri, ro, r);
        GRZ::DessinerGraduations(ri, ro);
        if (GRZ::EstAffichageDeclinaisonLocale()) {
            int16_t deux = 2, un = 1;
            GR::SetProprieteSurface(0, deux);
            for (int j = 0; j < 12; ++j) {
                const int valeur = Opt(279) == 6 ? (j == 0 ? 0 : 360 - 30 * j) : 30 * j;
                const float a = GRZ::AngleDessinLongitude(r, j * 30 * kDegre);
                Rayon(a, RayonZodiaqueInterieur, RayonEtiquettesMaisons, GestionCouleurs::CouleurGrisFonce());
                const float re = RayonEtiquettesMaisons + 20 * EchelleCarte;
                TexteCentre(Px(re, a), Py(re, a), QString::number(valeur), 1, GestionCouleurs::CouleurGrisFonce());
            }
            GR::SetProprieteSurface(0, un);
        }
    }
    OptInt[11] = opt11;
    ZodiaqueSideralFigure = figureSauvee;
    GRZ::TracerCercleUnDegre(RayonZodiaqueInterieur, RayonZodiaqueExterieur);
    const float rayons[3] = {RayonZodiaqueInterieur, RayonZodiaqueExterieur, RayonCouronneExterieur};
    for (int i = 0; i < 3; ++i) {
        if (!(rayons[i] > 0)) continue;
        if (i == m && GR::EstDessinZodiaqueExterieur(type)) {
            Cercle(RayonCadreExterieur, CouleurTraitRoue);
            Cercle(RayonAspects, CouleurTraitRoue);
        }
        if (Couleur(122) == 1 && Couleur(123) != 0 && i == m && (type == 5 || type == 15)) continue;
        Cercle(rayons[i], Couleur(180));
    }
}

}  // namespace

namespace GRZ {

void DessinerRoue(int16_t inutilise, float& rotation)
{
    (void)inutilise;
    GRP::CalculerEchelleCarte();
    if (!FC::TestInterruption()) return;
    GR::OublierSymbolesCadre();
    const int16_t type = TypeDessinCarte;
    const bool styleCercleOuCarre =
        OrientationRoue == 1 || GR::EstDessinCercleZodiacal(type) || GR::EstDessinCarre(type);
    const bool c = EtatAnimation >= 1 && styleCercleOuCarre && NombreAnneaux == 1 && CommandeCarte == 72;
    const int s = S(SlotCourant);
    if (EtatAnimation < 1 || PremierAnneauInverse || c) {
        if (Opt(13) != 1 || (GenreImage == 2 && (OrientationRoue == 1 || OrientationRoue == 8))
            || RotationMemorisee == kAucuneRotation) {
            GRP::CalculerOrientationRoue();
            RotationMemorisee = RotationSlot[size_t(s)];
        } else {
            RotationSlot[size_t(s)] = RotationMemorisee;
        }
    }
    if (c) {
        const float r = type == 10 ? RayonCouronneExterieur : RayonZodiaqueExterieur;
        GR1::TracerDisque(StyleRemplissage::Plein, 0, 0, r, Couleur(241), Couleur(241));
    }
    switch (type) {
    case 6: DessinerCartesIndiennes(1, 1); return;
    case 11:
    case 18:
    case 19: DessinerCartesIndiennes(RoueServices::TypeAnneauUranien(type), 1); return;
    case 7:
    case 15: {
        // The house-space angles of the zodiac are measured on the slot's local sphere; the rings
        // set their own afterwards.
        const double temps = TempsSideralCourant, latitude = LatitudeCourante;
        TempsSideralCourant = TempsSideralSlot[size_t(s)];
        LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
        DessinerCadreCercleZodiacal();
        DessinerCadreClassique();
        TempsSideralCourant = temps;
        LatitudeCourante = latitude;
        break;
    }
    case 8:
    case 9: DessinerCadreCercleZodiacal(); break;
    default: DessinerCadreClassique(); break;
    }
    rotation = RotationSlot[size_t(s)];
}

}  // namespace GRZ
