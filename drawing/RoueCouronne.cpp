// The crown wheels: the zodiac as a crown around (or inside) concentric rings of points, one ring
// for each chart level with its house band and dial graduations, the central circles and the
// band of sign arcs around the centre; and the three bands of the triple zodiac.

#include "drawing/Transits.h"
#include "drawing/RoueInterne.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/GlyphesEtales.h"

#include "astro/MomentTheme.h"
#include "astro/Precession.h"
#include "core/CatalogueCommandes.h"
#include "options/ListesPoints.h"

using namespace RoueInterne;

namespace {

// The dial graduations of a ring as their least form: a tick every degree of the dial, longer
// every 5 and 10 degrees, in the light colour but every fifth in the line colour.
void GraduationsDial(float harmonique, float taille, double rotation, float r1, float r2, int32_t clair,
                     int32_t couleur) {
    if (ServicesRoue.DessinerGraduationsDial) {
        ServicesRoue.DessinerGraduationsDial(harmonique, taille, rotation, r1, r2, clair, couleur);
        return;
    }
    const double h = harmonique > 0 ? harmonique : 1;
    const float longueur = r2 - r1;
    for (int d = 0; d < 360; ++d) {
        const float a = float(rotation - d * kDegre / h);
        const float f = d % 10 == 0 ? 1.0f : d % 5 == 0 ? 0.6f : 0.35f;
        Rayon(a, r1, r1 + f * longueur * taille, d % 5 == 0 ? couleur : clair);
    }
}

void TraitsDial(float taille, double rotation, float rayon, float longueur)
{
    if (ServicesRoue.DessinerTraitsDial) {
        ServicesRoue.DessinerTraitsDial(taille, rotation, rayon, longueur);
        return;
    }
    for (int d = 0; d < 360; d += 4) {
        const float a = float(rotation - d * kDegre);
        Rayon(a, rayon, rayon + longueur * taille, CouleurTraitRoue);
    }
}

// Puts back the glyph size option and the chart command when the crown wheel returns.
struct GardeCouronne {
    int16_t o8 = Opt(8);
    int16_t commande = CommandeCarte;
    ~GardeCouronne()
    {
        OptInt[8] = o8;
        CommandeCarte = commande;
        GR::SetEpaisseurTraitAnneau(1);
    }
};

}  // namespace

namespace GR {

void DessinerCouronneTripleZodiaque(float taille, float r0, float r1, double rotation)
{
    const float e = r1 - r0;
    float a = r0 + 0.37f * e, b = a;
    if (Opt(92) == 22) {
        a = r0 + 0.32f * e;
        b = r0 + 0.42f * e;
    }
    const float c = r0 + 0.72f * e;
    const int16_t o11 = Opt(11), o6 = Opt(6), o77 = Opt(77);
    const int s = S(SlotCourant);
    // The zodiac choice of the natal level (and the one of the derived charts beside it), the
    // slot's offset and the offset in use (which the houses computed later take off their cusps)
    // are the chart's own: the three bands borrow them and give them back.
    const std::array<int16_t, 3> zodiaques = ZodiaquesNiveaux;
    const float ayanamsaSlot = AyanamsaSlot[size_t(s)];
    const double ayanamsaCourant = AyanamsaCourant;
    // The sidereal and constellation bands are drawn in a sidereal zodiac even on a tropical
    // chart (3: the level's own sidereal choice), so that the unequal constellations apply.
    ZodiaquesNiveaux[0] = o6 == 0 ? int16_t(3) : int16_t(-2);
    ZodiaquesNiveaux[1] = 0;
    AyanamsaCourant =
        CANEW::GetZeroSideral(int16_t(s)) + Precession::CalculerPrecessionLongitude(JourJulienSlot[size_t(s)]);
    const double ayanamsa = AyanamsaCourant;
    OptInt[11] = 0;
    const float sideral = GRZ::TailleSignesBande(0.7f * taille, b, c);
    for (int16_t j = 0; j <= 12; ++j) GRZ::DessinerSecteurSigne(false, sideral, j, b, c, rotation - ayanamsa);
    GRZ::DessinerGraduations(b, c);
    OptInt[11] = 1;
    OptInt[77] = 5;
    const float constellations = GRZ::TailleSignesBande(0.6f * taille, c, r1);
    // The stars first, each at its longitude (the band has no fill to cover them): the signs of
    // the constellations then take their places along their arcs clear of the stars, and the
    // stars' names the places left beside them.
    OptInt[6] = 0;
    GR1::DiffererTextesEtales();
    GRZ::DessinerEtoilesZodiaque((c + r1) / 2, rotation);
    OptInt[6] = o6;
    for (int16_t j = 0; j <= 12; ++j) GRZ::DessinerSecteurSigne(true, constellations, j, c, r1, rotation - ayanamsa);
    GR1::EcrireTextesDifferes();
    GRZ::DessinerGraduations(c, r1);
    OptInt[6] = 0;
    OptInt[77] = 1;
    OptInt[11] = 0;
    ZodiaquesNiveaux[0] = 0;
    const float tropical = GRZ::TailleSignesBande(0.8f * taille, r0, a);
    for (int16_t j = 0; j <= 12; ++j) GRZ::DessinerSecteurSigne(false, tropical, j, r0, a, rotation);
    GRZ::DessinerGraduations(r0, a);
    if (a != b) {
        const int32_t gris = GestionCouleurs::RGB(25, 25, 25);
        for (int i = 1; i <= 12; ++i) {
            for (int j = 0; j <= 11; ++j) {
                const double L = (30 * (i - 1) + 2.5 * j) * kDegre;
                const float ang = GRZ::AngleDessinLongitude(rotation, L);
                Rayon(ang, a, b, gris);
                const float an = GRZ::AngleDessinLongitude(rotation, L + 1.25 * kDegre);
                const float rn = 0.55f * b + 0.45f * a;
                TexteCentre(Px(rn, an), Py(rn, an), QString::number(j + 1), 0.55f, gris, true);
            }
        }
    }
    if (Couleur(123) != 1) {
        Cercle(a, Couleur(180));
        if (b != a) Cercle(b, Couleur(180));
        Cercle(c, Couleur(180));
    }
    OptInt[11] = o11;
    OptInt[6] = o6;
    OptInt[77] = o77;
    ZodiaquesNiveaux = zodiaques;
    AyanamsaSlot[size_t(s)] = ayanamsaSlot;
    AyanamsaCourant = ayanamsaCourant;
}

void DessinerRoueCouronne()
{
    for (auto& a : AncragesAspects) a = AncragesSlot{};
    GR::OublierSymbolesCadre();
    GardeCouronne garde;
    GR::CalculerRayonsRoue();
    GRP::CalculerOrientationRoue();
    const double R = RotationRoue - kPi;
    const int32_t clair = GestionCouleurs::NuancerCouleur(CouleurTraitRoue, 2);
    const int32_t grisCentre = GestionCouleurs::CouleurGrisClair();
    const int16_t type = TypeDessinCarte;
    {
        const int g = Opt(8);
        OptInt[8] = int16_t(ArrondiBanquier(g - (g - 100) / 2.0));
        if (type == 2 && GestionOptions::CompterPointsAffiches(SlotCourant, 1) > 16)
            OptInt[8] = int16_t(ArrondiBanquier(Opt(8) * 0.8));
    }
    const float k = NombreAnneaux == 1 ? 1.05f : NombreAnneaux == 2 ? 0.9f : 0.75f;
    const auto& RR = RayonsRoue;
    if (type == 17) {
        DessinerCouronneTripleZodiaque(k, RR[0], RR[1], R);
    } else {
        for (int16_t j = 0; j <= 12; ++j) GRZ::DessinerSecteurSigne(false, k, j, RR[0], RR[1], R);
        GRZ::DessinerGraduations(RR[0], RR[1]);
    }
    if (Couleur(123) != 1) {
        Cercle(RR[0], Couleur(180));
        Cercle(RR[1], Couleur(180));
    }
    AnneauCourant = 1;
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        const int niveau = NiveauCourant == 0 ? 0 : NiveauCourant == 1 ? 2 : 1;
        CommandeCarte = CommandesNiveaux[size_t(niveau)];
        const int16_t slot = SaisiesNiveaux[size_t(niveau)];
        GRP::DessinerAnneauCouronne(slot, slot, -R, RR[2], RR[3], RR[4]);
        GraduationsDial(OptSimple[10], 0.8f, R, RR[2], RR[2] + 25 * EchelleCarte, clair, CouleurTraitRoue);
    } else {
        for (int niveau = 0; niveau < 4; ++niveau) {
            if (CommandesNiveaux[size_t(niveau)] == kNiveauVide) continue;
            const int i = AnneauCourant;
            if (i > 3) break;
            CommandeCarte = CommandesNiveaux[size_t(niveau)];
            const int16_t slot = SaisiesNiveaux[size_t(niveau)];
            const size_t b = size_t(5 * i - 3);
            const float ri = RR[b], rs = RR[b + 1], re = RR[b + 2];
            // The dated series of lunar phases on the third slot: a ring of special values.
            AnneauValeursSpeciales = slot == 2 && AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte);
            if (AnneauValeursSpeciales) {
                RayonRepereInterieur = RayonRepereExterieur = RR[2];
                RayonEtiquettes2 = re;
                SlotCourant = 2;
                GRP::DessinerAnneau();
            } else {
                const int16_t systeme = SystemeMaisonsSlot[size_t(S(slot))];
                if (systeme != -6 && systeme != -1) GRM::DessinerMaisonsCouronne(slot, -R, RR[b + 3], RR[b + 4]);
                GRP::DessinerAnneauCouronne(slot, slot, -R, ri, rs, re);
            }
            if (!CouronneBC) {
                if (NombreAnneaux == 1 || i == 1) Cercle(ri, GestionCouleurs::CouleurQBContraste(CouleurTraitRoue));
                if (NombreAnneaux == 1)
                    GraduationsDial(1, 0.8f, R, ri, ri + 25 * EchelleCarte, clair, CouleurTraitRoue);
                else if (i == 1) GraduationsDial(1, 0.8f, R, ri, re - 8 * EchelleCarte, clair, CouleurTraitRoue);
                else TraitsDial(0.8f, R, re, -9 * EchelleCarte);
            }
            if (ServicesRoue.EstTransitsAvecOption
                && ServicesRoue.EstTransitsAvecOption(CommandesNiveaux[size_t(niveau)])) {
                GRP::DessinerTrajectoires(RR[12], RR[14]);
                Cercle(RR[14], GestionCouleurs::CouleurQBContraste(CouleurTraitRoue));
            }
            ++AnneauCourant;
        }
    }
    AnneauCourant = 1;
    const float c = RR[17];
    Cercle(c + 5 * EchelleCarte, grisCentre);
    Cercle(c, grisCentre);
    int16_t quatre = 4;
    GR::SetProprieteSurface(0, quatre);
    for (int i = 0; i < 12; ++i) {
        int32_t couleur = -1;
        if (Couleur(123 + i) == 1) couleur = Couleur(135 + i);
        else if (i % 2 == 0) couleur = grisCentre;
        if (couleur < 0) continue;
        const float a1 = float(R - 30 * i * kDegre), a2 = float(R - 30 * (i + 1) * kDegre);
        GR1::TracerArc(0, 0, c + 2.5f * EchelleCarte, couleur, a1, a2);
    }
}

}  // namespace GR
