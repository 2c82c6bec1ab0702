// House cusps of the wheel: the cusp marks, their degree labels, the house numbers between the
// cusps, the nodal chart's ten sectors, the sign glyphs and sign-boundary strokes of the
// zodiacal-circle types, and the house band of the crown wheels.

#include "drawing/RoueInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/FC.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"

using namespace RoueInterne;

namespace {

// Read afresh at each call, so a caller that changes SystemeMaisonsSlot, as DessinerMaisonsAngles
// does for command 107, must do so before asking.
int16_t Systeme() { return SystemeMaisonsSlot[size_t(S(SlotCourant))]; }
// System 18 divides the circle into eight houses and the others into twelve. Quarter steps,
// wrapping and the loops over the cusps all rest on this count.
int16_t NombreMaisons(int16_t systeme) { return systeme == 18 ? 8 : 12; }
// In these two styles a cusp's place follows from its index alone; its real longitude then appears
// just in the label.
bool StylesEgaux() { return StyleCercleZodiacal || StyleCarre; }

TypTexteCouleur NomDeMaison(int16_t numero)
{
    bool replier = false;
    int16_t maison = numero, drapeaux = 1;
    return GestionOptions::NomMaison(replier, maison, drapeaux);
}

// Drawing angle of cusp n for the styles without equal sectors.
float AngleCuspe(int16_t n, float rotation, bool inverse)
{
    // Result in radians. The mundane branch ignores the rotation: it turns the cusp's longitude
    // into equatorial coordinates, takes their mundane position and counts it back from pi, less
    // the ayanamsa of slot 0 whatever the current slot.
    const double c = SphereLocale::GetCuspe(inverse, n, SlotCourant);
    if (GRM::EstMaisonsMondaines()) {
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, c, dec, ra);
        return float(kPi - SphereLocale::CalculerPositionMondaine(Opt(4), ra, dec) - AyanamsaSlot[0]);
    }
    // Drawing angles run against longitude: with a rotation of 180 degrees, a cusp at 90 degrees
    // is drawn at 90 and one at 120 degrees at 60.
    return float(rotation - c);
}

// The angle whose axis cusp n starts (Ascendant, IC, Descendant, MC), -1 for the other cusps.
int16_t AngleDeCuspe(int16_t n, int16_t nMaisons)
{
    // Twelve houses give a step of 3, eight a step of 2. Cusp 9 of 12 is 9 / 3 = 3, hence point
    // 19; cusp 4 of 8 is 4 / 2 = 2, hence point 22. Cusp 5 of 12 is not a multiple of 3 and gives
    // -1.
    const int16_t quart = int16_t(nMaisons / 4);
    if (n % quart != 0) return -1;
    static constexpr int16_t angles[4] = {20, 21, 22, 19};
    return angles[(n / quart) % 4];
}

// In the styles with equal sectors the angles are the axes of the picture, read on their cusps'
// labels; unless the house system puts them in mid-house (their glyphs are then drawn with the
// ring) the label's place is the angle's click zone, as the glyph's is for the other points.
void ZoneAngleCuspe(int16_t n, int16_t nMaisons, int16_t systeme, float x, float y)
{
    // No zone is stored for a cusp that starts no axis, for a mid-house system, or for an angle
    // that is not selected in the current slot. The coordinates are final positions, so the caller
    // applies the radius first.
    const int16_t point = AngleDeCuspe(n, nMaisons);
    if (point < 0 || SphereLocale::EstAngleMilieuMaison(systeme)) return;
    if (!FC::PointSelectionne(false, SlotCourant, point, 1)) return;
    RoueServices::ZoneClic(2, point, x, y, TailleSymboles);
}

// Puts back OptInt(5) and OptInt(71) when the house drawing returns.
struct GardeOptionsMaisons {
    // The values are read when the guard is built, so it must be declared before the first write
    // to either option; the destructor then covers each return that follows.
    int16_t o5 = Opt(5), o71 = Opt(71);
    ~GardeOptionsMaisons()
    {
        OptInt[5] = o5;
        OptInt[71] = o71;
    }
};

}  // namespace

namespace GRM {

// Command 88 with option 178 at 1 shares the houses whatever option 3 says; otherwise it takes a
// composite command and option 3 at 1. DessinerCuspe and DessinerMaisonsCouronne then skip the
// slot SlotMaisonsPartagees, so the common houses are not drawn twice.
bool EstMaisonsPartagees()
{
    if (CommandeCarte == 88 && Opt(178) == 1) return true;
    if (Opt(3) == 1) return RoueServices::EstComposite(CommandeCarte);
    return false;
}

// Three things can hide the numbers: the level's own command, a house system in the list below, or
// option 71 at 0. DessinerMaisonsAngles uses the last one to silence them after the nodal sectors.
bool AfficheNumerosMaisons()
{
    if (CommandesNiveaux[size_t(S(SlotCourant))] == 88 && Opt(178) == 3) return false;
    const int16_t s = Systeme();
    if (s == 9 || s == -1 || s == -2 || s == -4 || s == -5 || s == -6) return false;
    return Opt(71) != 0;
}

bool EstMaisonsMondaines()
{
    if (TypeDessinCarte == 15) return AnneauCourant > 1;
    // True for ring 1 when PremierAnneauInverse is set, and for the other rings when it is not;
    // the flag swaps which side is mundane.
    if (TypeDessinCarte == 9) return (AnneauCourant == 1) == PremierAnneauInverse;
    return false;
}

// The order of the tests matters: the first lines accept or refuse every cusp of a system or type,
// then the axis cusps follow their own rules, and what remains is drawn if it has a value. An axis
// cusp returns before that last test.
bool EstCuspeDessinee(int16_t systeme, int16_t n)
{
    if (SphereLocale::EstMaisonsUraniennes(systeme) || SphereLocale::EstAngleMilieuMaison(systeme)) return true;
    if (TypeDessinCarte == 4 || TypeDessinCarte == 5) return true;
    if (TypeDessinCarte == 9 && !PremierAnneau()) return false;
    const bool huit = systeme == 18;
    // Axis cusps by index: 0 and 6 with 3 and 9 in twelve houses, 0 and 4 with 2 and 6 in eight.
    // Index 6 therefore changes axis with the system, which is why both pairs depend on it.
    const bool axeAsc = huit ? (n == 0 || n == 4) : (n == 0 || n == 6);
    const bool axeMC = huit ? (n == 2 || n == 6) : (n == 3 || n == 9);
    if (axeMC)
        return systeme == 5 || systeme == 17 || CodeDemarrage == 249 || StylesEgaux()
               || (systeme == 18 && CodeDemarrage == 410);
    if (axeAsc)
        return systeme == 14 || systeme == 16 || systeme == 17 || CodeDemarrage == 249 || StylesEgaux()
               || (RoueServices::EstComposite(CommandeCarte) && Opt(3) == 5)
               || (n == 6 && CommandeCarte == 88 && Opt(3) == 0);
    return CuspesTropicalesSlot[size_t(S(SlotCourant))][size_t(n % 12)] != kCuspeSansValeur;
}

// Number of the house that ends at cusp n. With twelve houses, option 71 at 1 and neither
// equal-sector style, n = 5 gives 5 and n = 0 wraps to 12; option 71 at 3 shifts the count by one,
// so n = 12 becomes 13 and wraps to 1.
int16_t NumeroMaison(int16_t systeme, int16_t nMaisons, int16_t n)
{
    int numero = n;
    if (Opt(71) == 3) ++numero;
    // True when exactly one of the two holds: system 18, or option 71 at 2. Together they cancel,
    // and system 18 is then numbered without the inversion.
    const bool R = (systeme == 18) != (Opt(71) == 2);
    const bool milieu = SphereLocale::EstAngleMilieuMaison(systeme);
    if (StyleCarre) {
        if (milieu || !R) ++numero;
    } else if (StyleCercleZodiacal) {
        if (milieu && R) ++numero;
    } else if (systeme == 18) {
        ++numero;
    }
    while (numero > nMaisons) numero -= nMaisons;
    while (numero <= 0) numero += nMaisons;
    // The wrap above hands the inversion a number from 1 to nMaisons; the wrap below brings its
    // result back into that range, which matters when there are eight houses.
    if (R) numero = Voisin::InverserMaison(int16_t(numero));
    while (numero > nMaisons) numero -= nMaisons;
    while (numero <= 0) numero += nMaisons;
    return int16_t(numero);
}

// Option 5 chooses the mark: 0 a radial stroke, 1 a small triangle around (x, y), another value
// none. The text is written in each case unless it is empty.
void TracerMarqueCuspe(float angle, float x, float y, TypTexteCouleur texte)
{
    const bool premierEtendu =
        PremierAnneau() && (GR::EstDessinCouronne(TypeDessinCarte) || GR::EstDessinZodiaqueExterieur(TypeDessinCarte));
    if (Opt(5) == 0) {
        float re =
            CodeDemarrage == 162 ? 1.7f * TailleSymboles + RayonEtiquettes2 : 2 * LongueurFleche + RayonRepereInterieur;
        // On the first ring of the crown and outer-zodiac types this replaces the length chosen
        // just above, including the one for code 162.
        if (premierEtendu) re = RayonZodiaqueInterieur;
        Rayon(angle, RayonRepereInterieur, re, texte.Couleur);
    } else if (Opt(5) == 1) {
        const float d = LongueurFleche / 3;
        // The corners fall at 120, 240 and 360 degrees from this base, so the third one points
        // back towards the centre. The extra half turn for type 4 on the first ring makes it point
        // outwards.
        float base = angle + float(kPi);
        if (PremierAnneau() && TypeDessinCarte == 4) base += float(kPi);
        for (int k = 1; k <= 4; ++k) {
            const float a = base + float(k * 120 * kDegre);
            const float px = x + Px(d, a), py = y + Py(d, a);
            // The first corner just sets the starting point. The fourth, at 480 degrees, is the
            // first one again and closes the triangle.
            if (k == 1) GR1::PlacerPointCouleur(px, py, texte.Couleur);
            else GR1::TracerLigne(0, 0, true, px, py, texte.Couleur, 0);
        }
    }
    if (!texte.Texte.isEmpty()) {
        texte.Taille = 0.5f;
        GR::AfficherTexte(false, 11, 0, x, y, texte);
    }
}

// Besides drawing, this sets RotationRoue and RayonEtiquettesMaisons, and for type 4 sometimes
// RayonMaisons. DessinerNumerosMaisons reads these afterwards, so the cusps must be drawn before
// the numbers.
void DessinerCuspe(int16_t n, float rotation)
{
    const int16_t systeme = Systeme();
    if (systeme == 9 || systeme == -6) return;
    if (EstMaisonsPartagees() && SlotCourant == SlotMaisonsPartagees) return;
    const int16_t type = TypeDessinCarte;
    const int16_t nMaisons = NombreMaisons(systeme);
    float angle = 0;
    if (StylesEgaux()) {
        // Equal sectors run from pi against the longitude: cusp 3 of 12 stands at 180 - 90 = 90
        // degrees.
        angle = float(kPi - n * kDeuxPi / nMaisons);
        RotationRoue = angle;
        if (type != 15) RayonEtiquettesMaisons = RayonEtiquettes;
        if (type == 9) RayonEtiquettesMaisons = RayonZodiaqueInterieur - 35 * EchelleCarte;
    } else {
        RotationRoue = RotationSlot[size_t(S(SlotCourant))];
        RayonEtiquettesMaisons = LongueurFleche / 2 + RayonRepereExterieur;
    }
    float ex = 0, ey = 0;
    if (StyleCarre) {
        // In the square, ex and ey become a complete position; in the other styles they are the
        // cosine and scaled sine of the angle, still to be multiplied by a radius.
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, n);
        // Beyond the cell, across the edge of the square it lies along.
        if (n >= 2 && n <= 4) {
            ex = c.x;
            ey = c.y + 1.25f * c.h;
        } else if (n >= 5 && n <= 7) {
            ex = c.x + 1.4f * c.w;
            ey = c.y;
        } else if (n >= 8 && n <= 10) {
            ex = c.x;
            ey = c.y - 1.2f * c.h;
        } else {
            ex = c.x - (Opt(39) != 0 ? 1.3f : 1.7f) * c.w;
            ey = c.y;
        }
    }
    // The true longitude is read in each style, because the label states the real degree even
    // where the cusp is drawn at an equal-sector place.
    const double c = SphereLocale::GetCuspe(false, n, SlotCourant);
    if (!StylesEgaux()) angle = AngleCuspe(n, rotation, false);
    if (!StyleCarre) {
        ex = std::cos(angle);
        ey = GR::SinusEchelle(angle);
    }
    if (type == 4) {
        if (PremierAnneau()) {
            Rayon(angle, RayonAspects, RayonCadreExterieur, Couleur(218));
            // The changed radius is not put back on return: it places the triangle below and, on
            // the second ring, the house numbers too.
            if (Opt(5) == 1 && NombreAnneaux >= 2) RayonMaisons = RayonZodiaqueInterieur - LongueurFleche / 3;
        }
        if (CodeDemarrage != 62 && Opt(5) == 1) {
            if (NombreAnneaux == 1) angle += float(kPi);
            else if (AnneauCourant == 2) RayonMaisons = LongueurFleche / 2 + RayonZodiaqueExterieur;
        }
    }
    // Tested after the shared radii and rotation are set, so a cusp that is not drawn still leaves
    // them ready for the numbers.
    if (!EstCuspeDessinee(systeme, n)) return;
    if (StylesEgaux()) {
        // Where the label of the cusp goes (see GR::EcrireEtiquetteDegre).
        float r = RayonEtiquettesMaisons;
        if (type == 9) r = RayonEtiquettes;
        else if (type == 15)
            r = AnneauCourant == 1 ? RayonZodiaqueInterieur - 15 * EchelleCarte : RayonMaisons + 20 * EchelleCarte;
        if (StyleCarre) ZoneAngleCuspe(n, nMaisons, systeme, ex, ey);
        else ZoneAngleCuspe(n, nMaisons, systeme, r * ex, r * ey);
    }
    if (!StylesEgaux()) {
        TypTexteCouleur vide;
        // The empty text leaves the mark bare; the degree label is handled separately below.
        vide.Couleur = Couleur(218);
        TracerMarqueCuspe(angle, RayonMaisons * std::cos(angle), RayonMaisons * GR::SinusEchelle(angle), vide);
    }
    GR::EtiquetteDegre e;
    // Brought into one turn before conversion, so a cusp at minus a quarter turn is labelled as
    // 270 degrees.
    e.valeur = FC::NormaliserDeuxPi(c) / kDegre;
    e.point = -1;
    e.vitesse = 9999;
    e.angleAffiche = angle;
    e.dx = ex;
    e.dy = ey;
    e.taille = 0.9f;
    e.couleur = Couleur(218);
    e.affichage = Opt(82) == 1 ? 39 : 251;
    // This smaller, shaded label is written at once, without consulting option 15 as the other
    // types do.
    if (type == 15 && AnneauCourant == 1) {
        e.taille = 0.7f;
        e.couleur = GestionCouleurs::NuancerCouleur(Couleur(218), 2);
        GR::EcrireEtiquetteDegre(e);
        return;
    }
    if (type == 18 || type == 19) return;
    bool ecrire = false;
    if (type == 6) {
        ecrire = Opt(15) == 1;
    } else if (StylesEgaux()) {
        ecrire = true;
    } else {
        // Outside the equal sectors a label needs option 15 and an uncrowded picture: image kind
        // 1, or the main image with a single ring. Types 4 and 5 still leave out the axis cusps.
        ecrire = Opt(15) == 1 && (GenreImage == 1 || (GR::EstImagePrincipale() && NombreAnneaux == 1));
        if ((type == 4 || type == 5) && SphereLocale::EstCuspeAxe(SlotCourant, n)) ecrire = false;
    }
    if (!ecrire) return;
    if (StyleCercleZodiacal) {
        // Cusps 0, 3, 6 and 9 follow the level's own display setting; the others lose their label
        // when option 15 is 0. A display of 0 ends the drawing here, except for type 9.
        if (n == 0 || n == 3 || n == 6 || n == 9) e.affichage = AffichageNiveau[size_t(NiveauCourant & 3)];
        else if (Opt(15) == 0) e.affichage = 0;
    }
    if (e.affichage == 0 && type != 9) return;
    GR::EcrireEtiquetteDegre(e);
}

// Each number stands between two successive cusps. Pass 0 just records the first cusp, and the
// pass at nMaisons returns to it to close the last house.
void DessinerNumerosMaisons(float rotation, int16_t nMaisons)
{
    if (!AfficheNumerosMaisons()) return;
    if (RoueServices::EstComposite(CommandeCarte) && !((Opt(3) == 0 && NombreAnneaux == 1) || Opt(3) == 5)) return;
    const int16_t systeme = Systeme();
    const int s = S(SlotCourant);
    float precedent = 0;
    for (int16_t i = 0; i <= nMaisons; ++i) {
        // The first cusp without a value ends the numbering; numbers already written stay.
        if (CuspesTropicalesSlot[size_t(s)][size_t(i % nMaisons)] == kCuspeSansValeur) break;
        const float a = StylesEgaux() ? 0 : AngleCuspe(int16_t(i % nMaisons), rotation, true);
        if (i >= 1) {
            float angle = 0, r = 0;
            if (StyleCercleZodiacal) {
                // Middle of the equal sector: house 1 of 12 stands at 180 - 15 = 165 degrees.
                angle = float(kPi - (i - 0.5) * kDeuxPi / nMaisons);
                r = TypeDessinCarte == 15 ? 0.4f * RayonBandeMaisons + 0.6f * RayonEtiquettesMaisons
                                          : 25 * EchelleCarte + RayonFinAspects;
            } else {
                float a0 = precedent, a1 = a;
                angle = (a0 + a1) / 2;
                // Two cusps more than half a turn apart straddle the zero of the circle, and their
                // mean falls on the wrong side: 350 and 10 average to 180, and the added half turn
                // gives 360.
                if (std::abs(a0 - a1) > kPi) angle += float(kPi);
                r = 10 * EchelleCarte + RayonMaisons;
                if (PremierAnneau()) {
                    if (TypeDessinCarte == 4) r = (RayonAspects + RayonCadreExterieur) / 2;
                    else if (TypeDessinCarte == 5) r = RayonZodiaqueInterieur - 20 * EchelleCarte;
                }
            }
            const int16_t numero = NumeroMaison(systeme, nMaisons, i);
            TypTexteCouleur t = NomDeMaison(numero);
            t.Taille = 0.9f;
            t.Couleur = Couleur(218);
            const float x = Px(r, angle), y = Py(r, angle);
            GR::AfficherTexte(false, 11, 0, x, y, t);
            // The zone stores the house counted from 0. Its radius is a whole-number division: an
            // arrow length of 20 gives 6.
            RoueServices::ZoneClic(3, int16_t(numero - 1), x, y, float(int(Arrondi(LongueurFleche)) / 3));
        }
        precedent = a;
    }
}

void DessinerMaisonsAngles()
{
    FC::TracerEtape(QStringLiteral("B1"));
    const int s = S(SlotCourant);
    if (MasquerAnglesNiveau[size_t(NiveauCourant & 3)] != 0) return;
    if (StyleCarre && TypeDessinCarte != 6) return;
    if (CommandeCarte == 148 && (SlotCourant == 1 || SlotCourant == 2)) return;
    if (CommandeCarteFenetre == 107 && (TypeDisposition == 1 || TypeDisposition == 4)) {
        if (AnneauCourant == 2) return;
        // These writes last beyond this call. They must precede the reading of the system below:
        // -6 makes slot 2 draw no cusps, while slot 0 takes the system of option 1.
        SystemeMaisonsSlot[2] = -6;
        SystemeMaisonsSlot[0] = Opt(1);
    }
    // This hook may stay empty, hence the test before the call.
    if (ServicesRoue.TracerCadreCarte) ServicesRoue.TracerCadreCarte();
    // Declared before the nodal sectors change options 5 and 71, so the later returns also restore
    // them.
    GardeOptionsMaisons garde;
    FC::TracerEtape(QStringLiteral("B2"));
    if (Opt(142) == 3 && CommandePrecedente == 335 && CommandesNiveaux[size_t(s)] == 335) {
        OptInt[5] = 1;
        static constexpr int16_t numeros[10] = {6, 5, 4, 3, 2, 2, 3, 4, 5, 6};
        const double noeud = LongitudePoint[size_t(s)][12];
        const float rotation = RotationSlot[size_t(s)];
        for (int j = 0; j < 10; ++j) {
            // Ten sectors of 36 degrees from the longitude of point 12. Mark 0 lies on that point
            // and bears the name of house 7; mark 5, 180 degrees on, bears that of house 1.
            const float a = float(rotation - (j * 36 * kDegre + noeud));
            // Reset in each pass because a named mark doubles it. The last mark has no name, so
            // the cusps drawn later find the undoubled length.
            LongueurFleche = 2 * TailleSymboles;
            TypTexteCouleur texte;
            if (j == 5) texte = NomDeMaison(1);
            else if (j == 0) texte = NomDeMaison(7);
            texte.Couleur = Couleur(218);
            if (!texte.Texte.isEmpty()) LongueurFleche *= 2;
            const float rm = 0.37f * LongueurFleche + RayonRepereInterieur;
            TracerMarqueCuspe(a, Px(rm, a), Py(rm, a), texte);
            // The sector's number in its middle, so the count reads alike both ways from the node.
            const float an = a - float(18 * kDegre);
            // Uses the undoubled length, so the ten numbers share one circle even beside a longer
            // named mark.
            const float rn = 0.37f * 2 * TailleSymboles + RayonRepereInterieur;
            TexteCentre(Px(rn, an), Py(rn, an), QString::number(numeros[j]), 0.8f, Couleur(218));
        }
        // The ordinary cusps that follow become plain strokes without numbers, to stay distinct
        // from the sectors; the guard restores both options at the end.
        OptInt[5] = 0;
        OptInt[71] = 0;
    }
    const int16_t systeme = Systeme();
    const int16_t nMaisons = NombreMaisons(systeme);
    if (systeme == -6 || systeme == -1) return;
    FC::TracerEtape(QStringLiteral("B3"));
    // With system 11 the zodiacal-circle style draws no cusps, except in type 9.
    if (!(systeme == 11 && StyleCercleZodiacal && TypeDessinCarte != 9))
        for (int16_t n = 0; n < nMaisons; ++n) DessinerCuspe(n, RotationRoue);
    FC::TracerEtape(QStringLiteral("B4"));
    if (!StyleCarre) DessinerNumerosMaisons(RotationRoue, nMaisons);
    FC::TracerEtape(QStringLiteral("B5"));
    if (CodeDemarrage == 166 && systeme == 6) {
        // The Hindu houses compared with those of system 4: its cusps in the other mark style, no
        // numbers; the slot's own cusps are computed again afterwards.
        const int16_t marque = Opt(5);
        OptInt[5] = marque == 0 ? 1 : 0;
        SphereLocale::CalculerMaisons(4, false, 0, SlotCourant, JourJulienSlot[size_t(s)]);
        for (int16_t n = 0; n < nMaisons; ++n) DessinerCuspe(n, RotationRoue);
        OptInt[5] = marque;
        // The comparison overwrote the slot's cusps; the age point and the sign glyphs below read
        // them, so they must be those of system 6 again.
        SphereLocale::CalculerMaisons(6, false, 0, SlotCourant, JourJulienSlot[size_t(s)]);
    }
    if (CodeDemarrage == 203) {
        // The age point: six years a house from the first cusp, round and round.
        double annees = (JourJulienSlot[1] - JourJulienSlot[0]) / 365.24219647;
        int i = 0;
        // At 20 years, three rounds leave 2 years and cusp index 3: the point lies 2/6 of the way
        // through that house.
        while (annees >= 6) {
            annees -= 6;
            i = (i + 1) % nMaisons;
        }
        const double c = SphereLocale::GetCuspe(false, int16_t(i), SlotCourant);
        // Normalising keeps the width positive for a house that crosses zero: from 350 to 20
        // degrees is 30, not -330.
        const double largeur =
            FC::NormaliserDeuxPi(SphereLocale::GetCuspe(false, int16_t((i + 1) % nMaisons), SlotCourant) - c);
        const double point = c + largeur * annees / 6;
        const float a = float(RotationSlot[size_t(s)] - point);
        GR1::TracerCercle(Px(RayonCadreExterieur, a), Py(RayonCadreExterieur, a), TailleSymboles / 4, Couleur(180), 0,
                          0);
    }
    if (CodeDemarrage == 162 && Opt(5) == 0 && PremierAnneau()
        && (GR::EstDessinCouronne(TypeDessinCarte) || GR::EstDessinZodiaqueExterieur(TypeDessinCarte)))
        Cercle(1.7f * TailleSymboles + RayonEtiquettes2,
               GestionCouleurs::NuancerCouleur(GestionCouleurs::CouleurGrisClair(), 2));
    FC::TracerEtape(QStringLiteral("B6"));
    if (StyleCercleZodiacal && systeme != 11) {
        const int16_t type = TypeDessinCarte;
        const auto ajouterLimite = [](float angle) {
            // Limits beyond the table's capacity are dropped.
            if (NbLimitesSignes < kMaxLimitesSignes) LimitesSignesAnneau[size_t(NbLimitesSignes++)] = angle;
        };
        if ((type == 8 || type == 9) && CommandeCarte != 72 && CommandeCarte != 104) {
            for (int16_t d = 0; d < 12; ++d) {
                if (SignesAvecSymbole[size_t(d)]) continue;
                const int16_t f = RoueServices::MaisonDeLongitude(SlotCourant, d * 30 * kDegre);
                // The circle is cut into 10-degree sectors, three to a house. A sign without a
                // symbol takes the middle or the last one of the house it begins in: sectors 1 and
                // 2 for house 1, 10 and 11 for house 4.
                const int g1 = 3 * (f - 1) + 1, g2 = 3 * (f - 1) + 2;
                int g = g1;
                const int16_t v = SecteursSymboles[size_t(g1)];
                if (v > 0 && v - 1 <= d) g = g2;
                float r = RayonZodiaqueInterieur - 20 * EchelleCarte;
                // When the chosen sector is taken the glyph moves to the last one, and if that is
                // taken too, out to the crown's outer radius.
                if (SecteursSymboles[size_t(g)] != 0) {
                    g = g2;
                    if (SecteursSymboles[size_t(g2)] != 0) r = RayonCouronneExterieur;
                }
                SecteursSymboles[size_t(g)] = d;
                // Centre of the sector: sector 1 gives 180 - 15 = 165 degrees.
                const float a = float(kPi - (g + 0.5) * 10 * kDegre);
                const int32_t couleur = Opt(219) == 1 ? Couleur(114) : GestionCouleurs::CouleurGrisFonce();
                TypTexteCouleur glyphe = GR1::GetSymboleSigne(d);
                glyphe.Taille = 1.5f;
                glyphe.Couleur = couleur;
                // The ring's labels, placed after the houses, keep clear of it.
                GR::OuvrirEmprise();
                GR::AfficherTexte(false, 11, 0, Px(r, a), Py(r, a), glyphe);
                GR::NoterSymboleAnneau(GR::FermerEmprise());
                // In a house without points, both edges of the glyph's sector become boundaries:
                // 170 and 160 degrees for sector 1.
                if (NbPointsCase[size_t(std::clamp<int>(f - 1, 0, 11))] == 0) {
                    ajouterLimite(float(kPi - 10 * g * kDegre));
                    ajouterLimite(float(kPi - 10 * (g + 1) * kDegre));
                }
            }
        }
        // Strokes are drawn for the limits already in the table as well as those just added; the
        // table is not emptied here.
        for (int i = 0; i < NbLimitesSignes; ++i)
            Rayon(LimitesSignesAnneau[size_t(i)], RayonAspects, RayonCadreExterieur, Couleur(180), -3313);
    }
}

void DessinerMaisonsCouronne(int16_t slot, double rotation, float r1, float r2)
{
    const int16_t systeme = SystemeMaisonsSlot[size_t(S(slot))];
    if (systeme == 9 || systeme == -6) return;
    if (EstMaisonsPartagees() && slot == SlotMaisonsPartagees) return;
    if (CentreSlot[size_t(S(slot))] != 0) return;
    // The wider crowns draw the band's circles in the luminance grey of the wheel-line colour.
    const int32_t couleurCercles = CouronneBC ? GestionCouleurs::CouleurGrise(Couleur(180))
                                              : GestionCouleurs::CouleurQBContraste(Couleur(180));
    // These styles stay cleared after the return. NumeroMaison reads them and would otherwise
    // count as for equal sectors.
    StyleCercleZodiacal = 0;
    StyleCarre = false;
    const int16_t nMaisons = NombreMaisons(systeme);
    // Needed before the loop, because AfficheNumerosMaisons judges by the current slot, not by the
    // argument.
    GardeSlotCourant garde(slot);
    // Starting from the last cusp lets the first pass number the house between it and cusp 0,
    // which is the twelfth in plain counting.
    double precedente = SphereLocale::GetCuspe(true, int16_t(nMaisons - 1), slot);
    for (int16_t i = 0; i < nMaisons; ++i) {
        const double c = SphereLocale::GetCuspe(true, i, slot);
        if (AfficheNumerosMaisons()) {
            if (Opt(15) == 1 && CouronneBC && TypeDessinCarte != 21) {
                // With radii 100 and 200 the degree stands at 170 when option 82 is set, otherwise
                // at 150. Its angle is shifted 3.5 degrees off the cusp so the stroke does not
                // cross it.
                const float rl = Opt(82) != 0 ? 0.3f * r1 + 0.7f * r2 : 0.5f * r1 + 0.5f * r2;
                GR::EcrireDegreCouronne(false, float(-rotation - c - 3.5 * kDegre), rl, c, false, couleurCercles);
            }
            double milieu = (precedente + c) / 2;
            // Same correction as in DessinerNumerosMaisons for two cusps on either side of zero.
            if (std::abs(precedente - c) > kPi) milieu += kPi;
            const float a = float(-rotation - milieu);
            const float r = (r1 + r2) / 2;
            const int16_t numero = NumeroMaison(systeme, nMaisons, int16_t(i));
            TypTexteCouleur t = NomDeMaison(numero);
            t.Taille = 0.9f;
            t.Couleur = Couleur(218);
            GR::AfficherTexte(false, 11, 0, Px(r, a), Py(r, a), t);
            RoueServices::ZoneClic(3, int16_t(numero - 1), Px(r, a), Py(r, a), LongueurFleche);
        }
        GR::SetEpaisseurTraitAnneau(2);
        // Outside the test on the numbers: the cusp strokes remain when the numbers are hidden.
        Rayon(float(-rotation - c), r1, r2, Couleur(218));
        precedente = c;
    }
    // Back to the thin line before the band's circles and for whatever is drawn next.
    GR::SetEpaisseurTraitAnneau(1);
    if (TypeDessinCarte != 21) {
        Cercle(r1, couleurCercles);
        Cercle(r2, couleurCercles);
    }
}

}  // namespace GRM
