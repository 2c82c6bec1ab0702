// The drawable zone of the current surface and the graduated strip: a vertical scale at the
// right of the chart on which the points are placed by one coordinate (position within the sign,
// declination, declination north and south, altitude), with leader lines from the exact value.

#include "drawing/EtatTitres.h"
#include "drawing/RoueInterne.h"
#include "drawing/Titres.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/MiseEnForme.h"
#include "drawing/DessinSymboles.h"
#include "options/ListesPoints.h"
#include "core/CatalogueCommandes.h"

using namespace RoueInterne;

namespace GRZ {

// A null surface or an unsupported mode returns the zone as constructed. On the printer the
// margins are multiples of one unit of scale mode 7; in the other modes left and top move back by
// the surface offset, which the drawing primitives add again.
ZoneDessin GetZoneDessin()
{
    ZoneDessin z;
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s || !(ModeAffichage == 0 || ModeAffichage == 7 || ModeAffichage == 12 || ModeAffichage == -1)) return z;
    float ml = 0, mt = 0, mr = 0, mb = 0;
    if (ModeAffichage == 7) {
        const float e = float(std::abs(s->ScaleX(1, 7, s->ScaleMode())));
        const float d = float(std::abs(s->ScaleY(1, 7, s->ScaleMode())));
        const bool graphique = GestionCarte::EstPageGraphique();
        if (!graphique && TI::GetDispositionTitre() != 1) {
            ml = mr = 0.5f * e;
            mt = mb = 0.5f * d;
            if (!OptStr[0].isEmpty()) mb += 0.5f * d;
        } else {
            // The chart data in line, or a graphic page with its data lines, above the drawing.
            mt = graphique ? (1.5f + 0.35f * float(TI::PreparerLignesDonnees(TypeDisposition))) * d : 1.5f * d;
            ml = mr = mb = d;
        }
        if (TI::EstLigneDateImprimee()) mt += 0.45f * d;
        if (Opt(225) == 1) mb += 0.2f * d;
        if (Opt(226) == 1) ml += e;
    } else {
        const PaireSimple d = GR1::GetDecalageSurface();
        ml = -d.x;
        mt = -d.y;
        if (ModeAffichage == -1 && NombreImagesFenetre > 1) mb = 15;
    }
    z.gauche = s->ScaleLeft() + ml;
    z.droite = s->ScaleLeft() + s->ScaleWidth() - mr;
    z.haut = s->ScaleTop() + mt;
    z.bas = s->ScaleTop() + s->ScaleHeight() - mb;
    return z;
}

// Draws the scale, then the points of the first slot on its left and, if there are two sides,
// those of the second on its right. TypeReglette picks the coordinate: 1 position within the sign,
// 2 unsigned declination, 3 signed declination, 4 altitude. TailleSymboles and TypeDessinCarte are
// changed on the way and restored at the end, so a return added between would leave them altered.
void DessinerReglette(int16_t premier, int16_t second)
{
    ZoneDessin zone = GetZoneDessin();
    if (ModeAffichage == 7)
        zone = {ZoneCarteImprimee.gauche, ZoneCarteImprimee.haut, ZoneCarteImprimee.droite, ZoneCarteImprimee.bas};
    const int16_t k = TypeReglette;
    if (k < 1 || k > 4) return;
    int16_t n = GestionOptions::CompterPointsAffiches(premier, 1);
    int anneaux = 1;
    // Unsigned declination takes two sides even for one slot: positive values go left and negative
    // ones right.
    if (premier != second || k == 2) {
        anneaux = 2;
        n = std::max(n, GestionOptions::CompterPointsAffiches(SlotCourant, 1));
    }
    const float yHaut = std::max(0.82f * zone.haut, LimiteHauteReglette);
    float f = NombreAnneaux < 2 ? 0.82f : 0.78f;
    if (n > 20) f *= 0.9f;
    const float yBas = f * zone.bas;
    const float longueur = yBas - yHaut;
    const float w = 0.1f * (zone.droite - zone.gauche);
    float x = anneaux == 2 ? (GR::EstDessinCouronne(Opt(29)) ? 0.93f : 0.96f) * zone.droite : 0.98f * zone.droite;
    if (ModeAffichage == 7) {
        const float u = anneaux == 2 ? (Opt(226) == 1 ? 0.5f : 0.3f) : (Opt(226) == 1 ? 0.1f : 0);
        x -= u * w;
    }
    const int16_t cf = CommandeCarteFenetre;
    const bool mobile = AS::DansClasseCommande("direction-progression", cf) && cf != 71 && cf != 89 && cf != 620;
    if ((k == 2 || k == 3) && (mobile || AS::DansClasseCommande("phases-lunaires", cf))) {
        // Only slot 0 is drawn here, on one side. Setting second to 1 keeps the two slots
        // different, so the split by sign further down does not drop the negative declinations.
        premier = 0;
        second = 1;
        anneaux = 1;
    }
    const std::array<int16_t, 2> slotsAnneaux{premier, second};
    // A level showing mundane positions places its points by them.
    const bool mondain = AffichageNiveau[0] == 597 ||
                         (NombreAnneaux > 1 && (AffichageNiveau[1] == 597 || AffichageNiveau[2] == 597));
    // Gives the point's coordinate in degrees, not yet reduced to the sign. When sansMondain comes
    // back true the returned 0 is no position and must be ignored. The guard lives until the
    // return, so it covers calls that take no slot, such as GetPositionMondaineCode.
    const auto valeur = [&](int16_t slot, int16_t p, bool& sansMondain) -> double {
        sansMondain = false;
        const int s = S(slot);
        const double lon = LongitudePoint[size_t(s)][size_t(p)];
        GardeSlotCourant garde(slot);
        if (k == 1 && mondain) {
            double dec = 0;
            const double m = SphereLocale::GetPositionMondaineCode(p, dec);
            sansMondain = m == kCuspeSansValeur;
            return sansMondain ? 0 : FC::Normaliser360(m / kDegre);
        }
        if (k == 1) return FC::Normaliser360(lon / kDegre);
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[size_t(s)][size_t(p)],
                                                           LongitudeTropicalePoint[size_t(s)][size_t(p)], dec, ra);
        if (k != 4) return dec / kDegre;
        double hauteur = 0, azimut = 0;
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, SphereLocale::GetLatitudeRadians(s),
                                                         TempsSideralSlot[size_t(s)], dec, ra, hauteur, azimut);
        return hauteur / kDegre;
    };
    // a and b are the limits at the top and bottom of the strip, and s is the step between ticks.
    double a = 0, b = CodeDemarrage == 135 ? 24 : 30;
    int s = 1;
    if (((k == 2 || k == 3) && RegletteAjustee) || k == 4) {
        double M = -1e9, m = 1e9;
        for (int r = 0; r < anneaux; ++r) {
            for (int16_t p = 0; p <= 46; ++p) {
                if (p == 13 || p == 21 || p == 22) continue;
                const double lon = LongitudePoint[size_t(S(slotsAnneaux[size_t(r)]))][size_t(p)];
                if (lon == kSansValeur || lon == kCuspeSansValeur) continue;
                if (!FC::PointSelectionne(false, slotsAnneaux[size_t(r)], p, 1)) continue;
                bool x2 = false;
                const double v = valeur(slotsAnneaux[size_t(r)], p, x2);
                if (x2) continue;
                M = std::max(M, v);
                m = std::min(m, v);
            }
        }
        // When no point is usable M is still -1e9, so both limits fall back to 0.
        if (M < m) M = m = 0;
        b = ArrondiBanquier(M + 1);
        if (k == 4) {
            // Altitudes decrease down the strip: a highest value of 50.3 and a lowest of -12.6
            // give a = 51, b = -14 and steps of -1.
            a = ArrondiBanquier(M) + 1;
            b = ArrondiBanquier(m) - 1;
            s = -1;
        } else if (k == 3) {
            a = ArrondiBanquier(m - 1);
        } else if (std::abs(m) > M) {
            b = ArrondiBanquier(std::abs(m) + 1);
        }
    } else if (k == 3) {
        a = -b;
        if (CodeDemarrage == 102) {
            s = -1;
            std::swap(a, b);
        }
    }
    // Equal ends would make yDe divide by zero.
    if (a == b) b = a + 1;
    GR1::TracerLigne(x, yBas, false, x, yHaut, CouleurTraitRoue, 0);
    RoueServices::ZoneClic(9, 0, x, yHaut, 10);
    RoueServices::ZoneClic(9, 1, x, yBas, 10);
    if (mondain) {
        TypTexteCouleur suffixe;
        suffixe.Texte = MiseEnForme::SuffixeCoordonnees(Opt(279));
        suffixe.Taille = 1.2f;
        suffixe.Couleur = CouleurTraitRoue;
        GR::AfficherTexte(false, 11, 0, x, yHaut - 23 * EchelleCarte, suffixe);
    }
    // p is the distance from a. On a falling scale p and b - a are both negative, so the result
    // still goes down: with a = 51 and b = -14, the value 31 lies at 20/65 of the length.
    const auto yDe = [&](double p) { return float(yHaut + p * longueur / (b - a)); };
    for (double v = a; s > 0 ? v <= b : v >= b; v += s) {
        const float y = yDe(v - a);
        float l = 0, r = 3;
        if (Mod(v, 5) == 0) l = -3;
        if ((k == 3 || k == 4) && Mod(v, 10) == 0) {
            l = -5;
            r = 5;
        }
        GR1::TracerLigne(x + l, y, false, x + r, y, CouleurTraitRoue, 0);
    }
    float ts = 10, g = 0.75f, G = longueur / 30;
    if (n >= 21) {
        // With 33 points t is 0.5, which gives symbols of 8 and g of 0.52; at 46 points they reach
        // 6 and 0.34.
        const float t = (n - 20) / 26.0f;
        ts = 10 - 4 * t;
        g = 0.7f - 0.36f * t;
        G = longueur / 35;
    }
    const float tailleSymboles = TailleSymboles;
    TailleSymboles = ts;
    const float U = Opt(28) * TailleSymboles / 100;
    float q = (w / 33) * Opt(28) / 100;
    if (GR::EstDessinCouronne(TypeDessinCarte) || ModeAffichage == 7) q *= 2;
    const int16_t type = TypeDessinCarte;
    // -1 belongs to none of the drawing-type families, so their tests answer false while the
    // symbols are drawn.
    TypeDessinCarte = -1;
    const bool carre = StyleCarre;
    if (k == 2 || k == 3) {
        int16_t deux = 2, un = 1;
        GR::SetProprieteSurface(0, deux);
        const double eps = ObliquiteSlot[size_t(S(premier))] / kDegre;
        std::vector<double> valeurs{0, eps};
        if (k == 3) valeurs.push_back(-eps);
        for (double v : valeurs) {
            // Type 2 counts from the bottom: with b = 30 and an obliquity of 23.4 the mark lies
            // 6.6 degrees below the top, and the one for 0 at the bottom.
            const double p = k == 2 ? b - v : v - a;
            if (p >= 0 && p <= b - a) GR1::TracerLigne(x - 5, yDe(p), false, x + 5, yDe(p), CouleurTraitRoue, 0);
        }
        GR::SetProprieteSurface(0, un);
    }
    for (int r = 0; r < anneaux; ++r) {
        const int16_t slot = slotsAnneaux[size_t(r)];
        const float K = r == 0 ? -1.0f : 1.0f;
        const float decalageEtiquette = r == 0 ? -7.5f : 8.5f;
        // A blank marks a point still to place, '1' one that is placed or left out, and '2' one
        // without a value that may go to the bottom row.
        std::array<char, 47> etat{};
        etat.fill(' ');
        // P starts one gap beyond the end of the strip, so the first symbol may sit exactly on
        // that end.
        float P = s > 0 ? yHaut - G : yBas + G;
        // Each pass picks the next point along the strip: smallest value first, or largest
        // absolute value for type 2. This fills downwards when s is 1 and upwards when it is -1,
        // so a new symbol need only be compared with P, the last one placed.
        for (;;) {
            int16_t choisi = -1;
            double vChoisi = 0;
            for (int16_t p = 0; p <= 46; ++p) {
                if (etat[size_t(p)] != ' ') continue;
                if (!FC::PointSelectionne(false, slot, p, 1) || p == 13 || p == 21 || p == 22) {
                    etat[size_t(p)] = '1';
                    continue;
                }
                const double lon = LongitudePoint[size_t(S(slot))][size_t(p)];
                if (lon == kSansValeur) {
                    etat[size_t(p)] = '1';
                    continue;
                }
                if (lon == kCuspeSansValeur) {
                    etat[size_t(p)] = '2';
                    continue;
                }
                bool x2 = false;
                double v = valeur(slot, p, x2);
                if (x2) {
                    etat[size_t(p)] = '2';
                    continue;
                }
                // With b = 30, a longitude of 95.5 becomes 5.5 within its sign.
                if (k == 1) v = std::fmod(v, b);
                if (choisi < 0 || (k == 2 ? std::abs(v) >= std::abs(vChoisi) : v < vChoisi)) {
                    choisi = p;
                    vChoisi = v;
                }
            }
            if (choisi < 0) break;
            // The point is marked before the continue below, or it would be chosen again without
            // end.
            etat[size_t(choisi)] = '1';
            if (k == 2 && premier == second && ((r == 0 && vChoisi < 0) || (r == 1 && vChoisi >= 0))) continue;
            const double p = k == 2 ? b - std::abs(vChoisi) : vChoisi - a;
            float yExact = yDe(p);
            if (k == 3 && yExact < yHaut) yExact = yHaut;
            float ys = yExact;
            // A symbol too close to the last one is pushed along: with G = 20, P = 100 and an
            // exact place of 105, it goes to 120, and the leader line joins the two heights.
            if (s > 0 && ys < P + G) ys = P + G;
            if (s < 0 && ys > P - G) ys = P - G;
            P = ys;
            const float xs = x + K * (10 * q + 1.7f * U);
            const int32_t couleur = GestionCouleurs::CouleurPoint(choisi);
            GR1::DessinerSymbole(choisi, xs, ys, g, TailleSymboles, couleur);
            GR::EtiquetteDegre e;
            e.taille = 0.85f;
            e.valeur = vChoisi;
            e.affichage = 39;
            e.point = choisi;
            e.dx = x + decalageEtiquette * q;
            e.dy = ys;
            e.vitesse = k == 1 || k == 4 ? VitessePoint[size_t(S(slot))][size_t(choisi)] : 0;
            e.couleur = couleur;
            GR::EcrireEtiquetteDegre(e);
            if (yExact >= LimiteHauteReglette) {
                // The first segment is a stub at the exact value; the two continued ones start
                // where it ends and bend to the symbol's height, so nothing may be drawn between
                // these calls.
                GR1::TracerLigne(x, yExact, false, x + K * q, yExact, couleur, 0);
                GR1::TracerLigne(0, 0, true, x + 3 * K * q, ys, couleur, 0);
                GR1::TracerLigne(0, 0, true, x + 4 * K * q, ys, couleur, 0);
            }
        }
        // The points without a mundane position: a row of glyphs at the bottom.
        if (mondain && !(k == 2 && r == 1)) {
            // j advances only for a point that is drawn, so the row has no holes; it runs
            // leftwards on the first side and rightwards on the second.
            int j = 0;
            for (int16_t p = 0; p <= 46; ++p)
                if (etat[size_t(p)] == '2')
                    GR1::DessinerSymbole(p, x + K * (0.8f * U + 12 * float(j++)), 0.95f * zone.bas, g, TailleSymboles,
                                         GestionCouleurs::CouleurPoint(p));
        }
    }
    TypeDessinCarte = type;
    StyleCarre = carre;
    TailleSymboles = tailleSymboles;
}

}  // namespace GRZ
