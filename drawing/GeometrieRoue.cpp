// The wheel's geometry: scale and frame radii of the classic types, the radii of the crown
// layouts, the size factor by rings, the orientation, and the radii of each ring.

#include "drawing/RoueInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/MomentTheme.h"
#include "astro/SphereLocale.h"
#include "core/Messages.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "techniques/Uranien.h"
#include "core/CatalogueCommandes.h"

using namespace RoueInterne;

namespace {
// The one-degree graduation flag of the last scale computation (the classic type's zodiac ring
// is then 10 units narrower inside).
bool g_unDegre = false;
}  // namespace

namespace GRZ {

// Size factor by drawing type, multiplied into the scale by CalculerEchelleCarte. Several types
// also depend on the ring count: type 9 gives 1.08 for one ring, 1.13 for two and 1.2 otherwise. A
// type without a case gets 1, which leaves the scale alone.
float FacteurStyle(int16_t type)
{
    switch (type) {
    case 0: return ContenuCouronne != 0 ? 0.89f : 0.95f;
    case 3: return NombreAnneaux == 3 ? 0.93f : 0.91f;
    case 4:
    case 5: return 0.91f;
    case 6:
    case 11:
    case 18:
    case 19:
        if (NombreImagesFenetre == 2) return NombreAnneaux == 3 ? 0.85f : 0.8f;
        return NombreAnneaux == 2 ? 0.95f : NombreAnneaux == 3 ? 0.85f : 1.0f;
    case 8: return NombreAnneaux == 1 ? 1.08f : 1.0f;
    case 9: return NombreAnneaux == 1 ? 1.08f : NombreAnneaux == 2 ? 1.13f : 1.2f;
    case 10: return NombreAnneaux == 1 ? 0.87f : 0.9f;
    case 12:
    case 13:
    case 14:
    case 16:
    case 22: return 3.0f;
    case 15: return NombreAnneaux == 3 ? 1.08f : 1.05f;
    default: return 1.0f;
    }
}

// Starts from the ring count, then corrects for the page or the side picture. Two rings printed
// alone on a landscape page give 0.69 * 1.05 = 0.7245. With no printer surface the page counts as
// portrait.
float FacteurTailleAnneaux()
{
    float f = NombreAnneaux == 2 ? 0.69f : NombreAnneaux == 3 ? 0.54f : 0.98f;
    if (ModeAffichage == 7) {
        const SurfaceDessin* s = Surfaces.imprimante;
        const bool paysage = s && s->TaillePixels().width() > s->TaillePixels().height();
        if (NombreImagesFenetre == 1) f *= paysage ? 1.05f : 1.15f;
        else if (NombreImagesFenetre == 2) f *= 1.45f;
        else if (NombreImagesFenetre == 3 && GR::NiveauImage() == 1) f *= paysage ? 1.45f : 1.2f;
    } else if (GR::EstImageSecondaire()) {
        f *= 1.1f;
    }
    return f;
}

// The result is in radians on both paths: the option holds degrees and is converted, while the
// stored point longitude is returned as it is.
double GetLongitudePointExterne()
{
    if (CodeDemarrage == 372) return OptReel[10] * kDegre;
    return LongitudePoint[0][24];
}

// Gives the counterpart of what CalculerOrientationRoue stores, namely the wheel angle less half a
// turn. Orientation 5 puts the wheel at 180°, so here it is 0 less the ayanamsa. Orientations 1, 2
// and 8 read RotationSlot back, so the rotation must have been computed first.
double GetAngleZodiaqueOrientation()
{
    const double a = AyanamsaSlot[size_t(S(SlotCourant))];
    switch (OrientationRoue) {
    case 1:
    case 8: return RotationSlot[size_t(S(SlotCourant))];
    case 2: return RotationSlot[0];
    case 3: return -kPi - a;
    case 4: return -kPi / 2 - a;
    case 5: return -a;
    case 6: return kPi / 2 - a;
    case 7: return GetLongitudePointExterne() - kPi;
    default: return 0;
    }
}

}  // namespace GRZ

namespace GRP {

// Builds the scale E as a product of factors, derives the radii of the drawing type from it,
// applies the print factor and only then stores the results in the shared radii. The factor
// returned is 1 outside print mode. A chart with one level forces NombreAnneaux to 1 before
// anything reads it.
float CalculerEchelleCarte()
{
    const int16_t type = TypeDessinCarte;
    if (Voisin::NombreNiveaux() == 1) NombreAnneaux = 1;
    const bool familleInverse = (type >= 0 && type <= 5) || type == 10 || type == 15 || type == 17 || type == 20
                                || type == 21;
    PremierAnneauInverse = familleInverse && TypeDisposition == 4 && NombreAnneaux == 2;
    GR1::CalculerRapportSurface();

    float E = RoueServices::RapportHauteurLargeur() * RoueServices::EchelleSurface();
    E *= GRZ::FacteurTailleAnneaux();
    // Applies to the main picture on screen only, leaving out dials, crowns and dispositions 6 to
    // 8. The constants come to 0.735 on top of the horizontal correction.
    if (GR::EstImagePrincipale() && !GR::EstDessinCadran(type) && !GR::EstDessinCouronne(type)
        && TypeDisposition != 6 && TypeDisposition != 7 && TypeDisposition != 8 && ModeAffichage == 0)
        E = E * RoueServices::CorrectionHorizontale() * 768.0f / 1024.0f * 0.98f;
    E *= GRZ::FacteurStyle(type);
    // A side picture of the three-picture layout on the screen is as tall as its wheel: a little room is kept at its
    // edges, so that the glyphs of the points at its foot or head and their labels are not cut.
    if (GR::EstImageSecondaire() && ModeAffichage == 0 && !GR::EstDessinCadran(type) && !GR::EstDessinCouronne(type))
        E *= 0.96f;
    // These reductions multiply together: a list crown and a small ruler at once leave 0.87 *
    // 0.92, about 0.80 of the size.
    if (CouronneListe > 0) E *= 0.87f;
    if (GRZ::AfficherReglette(CommandeCarteFenetre)) E *= 0.92f;
    if (AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte)) E *= 0.98f;
    if ((Opt(82) == 1 || Opt(63) == 1) && type != 9) E *= 0.94f;

    GraduationsActives = false;
    g_unDegre = false;
    // Graduations need GenreImage 1, or 2 with a single ring. Option 41 at 2 also asks for
    // one-degree marks, and any other non-zero value gives graduations without them.
    if (GenreImage == 1 || (GenreImage == 2 && NombreAnneaux == 1)) {
        GraduationsActives = Opt(41) != 0;
        g_unDegre = Opt(41) == 2;
    }
    ZodiaqueSideralFigure = false;
    const bool carre = GR::EstDessinCarre(type);
    const float m = !carre && GraduationsActives ? 140.0f : 150.0f;
    // Option 2 runs the inner radius from half of E * m at 0, through E * m at 100, to one and a
    // half times at 200. Graduations lower m to 140 to make room.
    float rzi = E * m * (Opt(2) / 200.0f + 0.5f);
    // The locals start from the stored values because not every case below assigns all of them.
    float rze = RayonZodiaqueExterieur, rce = RayonCouronneExterieur, rcadre = RayonCadreExterieur;
    float rasp = RayonAspects;

    switch (type) {
    case 0:
        // With E at 1, option 2 at 100 and one-degree marks, the inner radius is 140 - 10 = 130,
        // the outer 130 + 70 + 10 = 210, and a filled crown ends at 245.
        if (g_unDegre) rzi -= 10 * E;
        rze = rzi + 70 * E + (GraduationsActives ? 10 * E : 0);
        if (ContenuCouronne != 0) {
            rce = rze + 35 * E;
            rcadre = rce;
        } else {
            rce = 0;
            rcadre = rze;
        }
        rasp = rzi;
        break;
    case 3:
        // Option 77 shares the width between zodiac and crown: 35 and 65 for values 2 and 4, 50
        // and 25 for 3, 40 and 55 otherwise.
        if (Opt(77) == 2 || Opt(77) == 4) {
            ZodiaqueSideralFigure = true;
            rze = rzi + 35 * E;
            rce = rze + 65 * E;
        } else if (Opt(77) == 3) {
            ZodiaqueSideralFigure = true;
            rze = rzi + 50 * E;
            rce = rze + 25 * E;
        } else {
            rze = rzi + 40 * E;
            rce = rze + 55 * E;
        }
        rasp = rzi;
        rcadre = rce;
        break;
    case 4:
        // Outside start code 62 the frame follows only a third of the change in option 2: 130
        // instead of 100 enlarges it by 10%, from 192 E to 211.2 E.
        if (CodeDemarrage == 62) rcadre = 160 * E * Opt(2) * 0.012f;
        else rcadre = ((Opt(2) / 100.0f - 1) / 3 + 1) * 1.92f * E * 100;
        if (NombreAnneaux == 1) {
            rcadre *= 0.85f;
            if (CodeDemarrage == 62) {
                rzi = 270 * E;
                rze = 355 * E;
            } else {
                rcadre -= 5 * E;
                rzi = 280 * E;
                rze = Opt(82) == 1 ? 370 * E : 355 * E;
            }
        } else {
            rzi = 350 * E;
            rze = rzi + 105 * E;
        }
        rce = 0;
        rasp = Opt(71) != 0 ? rcadre - 25 * E : rcadre;
        break;
    case 5:
        // Option 2 at 130 gives a frame of 200 E. A single ring reduces it to 170 E, which leaves
        // an aspect radius of 150 E.
        rcadre = 200 * E * (Opt(2) + 40) / 170.0f;
        if (NombreAnneaux == 1) {
            rcadre *= 0.85f;
            rzi = 270 * E;
            rze = rzi + 85 * E;
        } else {
            rzi = 350 * E;
            rze = rzi + 105 * E;
        }
        rce = 0;
        rasp = rcadre - 20 * E;
        break;
    case 6:
    case 11:
    case 18:
    case 19: {
        // E itself is reduced here, not just the radii, so EchelleCarte and the glyph size
        // computed from it shrink as well. Type 18 with two rings on screen keeps 0.83 * 0.87,
        // about 0.72 of it.
        if (CommandeCarte == 589) E *= 0.43f;
        if (type == 18) E *= 0.83f;
        if (NombreAnneaux == 2) E *= 0.87f;
        if (ModeAffichage == 7) E *= 0.9f;
        rzi = ModeAffichage == 7 ? 85 * E : 90 * E;
        const int16_t u = RoueServices::TypeAnneauUranien(type);
        // With E at 1 on screen the radius is 90. Ring type 1 doubles it to 180, or to 162 for
        // types 6 and 11, and ring type 2 makes it 108.
        if (u == 1) {
            rzi *= 2;
            if (type == 6 || type == 11) rzi *= 0.9f;
        } else if (u == 2) {
            rzi *= 1.2f;
        }
        // These two do not follow the inner radius as they do for the classic types: they are
        // stored dimensions times the scale, the second also corrected by the vertical ratio.
        rze = E * LargeurEchelleCarte;
        rce = E * HauteurEchelleCarte * RapportVertical[0];
        rcadre = rzi + 200 * E;
        GraduationsActives = false;
        break;
    }
    case 7:
        // The zodiac is fixed at 325 E for types 7, 8, 9 and 15; option 2 moves only the aspect
        // radius, which is 110 E when the option is 100.
        rzi = 325 * E;
        rze = rzi + 60 * E;
        rce = 0;
        rcadre = 260 * E;
        rasp = 1.1f * E * Opt(2);
        GraduationsActives = false;
        break;
    case 8:
        rzi = 325 * E;
        rze = rzi + 55 * E;
        rce = 0;
        rcadre = 250 * E;
        rasp = 1.1f * E * Opt(2);
        GraduationsActives = false;
        break;
    case 9:
        rzi = 325 * E;
        rze = rzi + 55 * E;
        rce = rzi;
        rasp = 1.1f * E * Opt(2);
        rcadre = Opt(63) != 0 ? 245 * E : 265 * E;
        GraduationsActives = false;
        break;
    case 10:
        rze = rzi + 60 * E + (GraduationsActives ? 10 * E : 0);
        rce = rze + 35 * E;
        rcadre = rce;
        rasp = rzi;
        break;
    case 15:
        rce = 0;
        // Overrides the option test above: this type is graduated whatever option 41 says.
        GraduationsActives = true;
        rasp = 1.1f * E * Opt(2);
        rzi = 325 * E;
        rze = rzi + 62 * E;
        rcadre = 260 * E;
        break;
    default: break;
    }
    // Stored after the switch because some cases change E.
    EchelleCarte = E;
    float f = 1;
    if (ModeAffichage == 7) {
        f = RoueServices::TailleCarte();
        // The factor is applied to each radius and to the stored scale together, so the
        // proportions of the wheel hold. The local E is not multiplied, so code after this point
        // has to use EchelleCarte.
        if (f != 1) {
            rasp *= f;
            rze *= f;
            rce *= f;
            EchelleCarte *= f;
            rzi *= f;
            rcadre *= f;
        }
    }
    RayonZodiaqueInterieur = rzi;
    RayonZodiaqueExterieur = rze;
    RayonCouronneExterieur = rce;
    RayonCadreExterieur = rcadre;
    RayonAspects = rasp;
    // The aspect circle: the aspect module sets it; until it does, the aspect area's edge.
    RayonCercleAspects = rasp;
    RayonFinAspects = rasp;
    // The hook comes after the default aspect radii are stored; called earlier, whatever it set
    // for them would be overwritten.
    if (ServicesDuDessin.ChoisirAffichageAspects) ServicesDuDessin.ChoisirAffichageAspects();
    // The glyphs follow the printed size of the wheel: the scale already carries it.
    TailleSymboles = EchelleCarte * 20 * Opt(8) / 100.0f;
    return f;
}

// Works out the wheel angle R in radians and stores it twice: as is in RotationRoue, and less half
// a turn in the current slot's RotationSlot. A reference cusp at 100° gives 100° and -80°. Command
// 305 skips the computation and keeps the angle already in RotationRoue, but the slot entry is
// still refreshed from it.
void CalculerOrientationRoue()
{
    const int s = S(SlotCourant);
    double R = RotationRoue;
    const auto asc = [](int slot) { return CuspesSlot[size_t(S(int16_t(slot)))][12]; };
    const auto ic = [](int slot) { return CuspesSlot[size_t(S(int16_t(slot)))][13]; };
    if (CommandeCarte != 305) {
        const int16_t type = TypeDessinCarte;
        if (GR::EstDessinDoubleZodiaque(type) || StyleCercleZodiacal)
            CANEW::PreparerDateTheme(JourJulienSlot[size_t(s)]);
        // Zodiac-circle and square drawings ignore the chosen orientation: they follow slot 0 and
        // reset OrientationRoue to 1.
        if (GR::EstDessinCercleZodiacal(type) || GR::EstDessinCarre(type)) {
            R = asc(0);
            OrientationRoue = 1;
        } else {
            // Zero means not chosen yet and becomes 1, in the option and in the working value
            // alike, so the tests below do not see a zero.
            if (Opt(188) == 0) OptInt[188] = 1;
            if (OrientationRoue == 0) OrientationRoue = 1;
            switch (OrientationRoue) {
            case 2: R = asc(0); break;
            case 3: R = 0; break;
            case 4: R = kPi / 2 + (CodeDemarrage == 336 ? 15 * kDegre : 0); break;
            case 5: R = kPi; break;
            case 6: R = 3 * kPi / 2; break;
            case 7: R = GRZ::GetLongitudePointExterne(); break;
            // Takes orientations 1 and 8, and treats a value without a case as 1. Code 8 turns by
            // cusp 13 less a quarter turn, code 1 by cusp 12. The branches run from special
            // commands to the plain chart, so their order decides which rule wins.
            default: {
                const int16_t code = OrientationRoue == 8 ? 8 : 1;
                if (AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte) && NombreAnneaux == 1) {
                    R = 0;
                } else if (AS::DansClasseCommande("roue-positions-hebdo", CommandeCarte)) {
                    // The weekly chart's slot holds moments, not a chart with houses: the wheel
                    // turns with the natal chart, never with cusps an earlier chart left there.
                    R = code == 8 ? ic(0) - kPi / 2 : asc(0);
                } else if (NombreAnneaux >= 2) {
                    // With several rings the wheel follows slot 0, except in disposition 4, where
                    // the hook names the level; without a hook that is level 0 too.
                    const int16_t l = ServicesRoue.NiveauAspectsCommande
                                          ? ServicesRoue.NiveauAspectsCommande(CommandeCarte)
                                          : int16_t(0);
                    const int slotRef = TypeDisposition == 4 ? l : 0;
                    R = code == 8 ? ic(slotRef) - kPi / 2 : asc(slotRef);
                } else if (code == 8) {
                    R = ic(s) - kPi / 2;
                } else if (AffichageNiveau[0] == 597) {
                    const int16_t l = ServicesRoue.NiveauAspectsCommande
                                          ? ServicesRoue.NiveauAspectsCommande(CommandeCarte)
                                          : int16_t(0);
                    // The mask keeps the slot within 0 to 3, and the guard has to be in place
                    // before the position calls, which take no slot argument.
                    GardeSlotCourant garde(int16_t(l & 3));
                    double declinaison = 0;
                    R = Opt(279) == 6 ? kPi / 2 + SphereLocale::GetPositionMondaineCode(-13, declinaison)
                                      : SphereLocale::GetPositionMondaineCode(-22, declinaison);
                } else {
                    R = asc(s);
                }
                break;
            }
            }
        }
        if (GR::EstDessinDoubleZodiaque(type)) {
            const int16_t o = Opt(188);
            // Orientations 1, 2, 7 and 8 follow a point or cusp of the chart and are left alone,
            // unless the first level has no birth time. The others are fixed directions and get
            // the shift: orientation 5 with an ayanamsa of 24° goes from 180° to 156°.
            if ((o != 1 && o != 2 && o != 7 && o != 8) || SansHeureSlot[size_t(S(SaisiesNiveaux[0]))] == 1)
                R -= AyanamsaCourant;
        }
    }
    RotationRoue = float(R);
    RotationSlot[size_t(s)] = float(R - kPi);
}

}  // namespace GRP

namespace GR {

// Lays out the crown from the outside in. The cursor t starts at the outer radius, and each band
// records its edge in RayonsRoue and moves t inwards, so the order of the blocks is the order of
// the rings. Entries that the chosen layout does not use are not cleared. The aspect disc takes
// what remains at the centre.
void CalculerRayonsRoue()
{
    const int16_t type = TypeDessinCarte;
    CouronneBC = CodeDemarrage == 234 || type == 20 || type == 21 || type == 22;
    const float E = RoueServices::CorrectionHorizontale() * RoueServices::TailleCarte();
    EchelleCarte = E;
    TailleSymboles = 15 * E;
    // For type 20 or start code 234 the house band is 10 wide, or 20 to 30 when option 15 is on
    // and there are not three rings. Elsewhere option 187 turns a band of 20 on or off, and type
    // 21 has none.
    if (type == 20 || CodeDemarrage == 234) {
        LargeurBandeMaisons = 10;
        if (Opt(15) != 0 && NombreAnneaux != 3) LargeurBandeMaisons = Opt(82) == 1 ? 30 : 20;
    } else {
        LargeurBandeMaisons = Opt(187) == 1 && type != 21 ? 20 : 0;
    }
    // 380 is the outer radius before corrections. Disposition 2, for instance, raises it to 513.
    float o = 380;
    if (E == 1 && ModeAffichage != 0) {
        const SurfaceDessin* s = Surfaces.imprimante;
        o = 380 * Uranian::FacteurEchelleImpression(s && s->TaillePixels().width() > s->TaillePixels().height());
    }
    if (ModeAffichage == 12) o *= 0.78f;
    const bool agrandie = ModeAffichage == -1;
    switch (TypeDisposition) {
    case 2: o *= 1.35f; break;
    case 3: o *= GR::NiveauImage() == 1 ? 1.35f : 0.85f; break;
    case 6: o *= 0.98f; break;
    case 5:
    case 8:
        if (agrandie) o *= 0.98f;
        break;
    case 1:
    case 4:
    case 7:
        if (agrandie) o *= 0.94f;
        break;
    default: break;
    }
    if (CouronneListe > 0) o -= 50 * E;
    float t = E * o;
    auto& R = RayonsRoue;
    if (type == 17) {
        // Type 17 has an extra outer band 20 E wide; everything else is laid out inside it, from
        // entry 18. In print mode its outer edge follows option 10 as a percentage.
        R[19] = ModeAffichage == 7 ? t * Opt(10) / 100.0f : t * 0.98f;
        R[18] = R[19] - 20 * E;
        t = R[18];
    }
    const float w = CouronneBC ? (NombreAnneaux == 1 ? 70.0f : 50.0f)
                               : (NombreAnneaux == 1 ? 80.0f : NombreAnneaux == 2 ? 70.0f : 60.0f);
    const float A = E * w;
    const float h = LargeurBandeMaisons;
    // Places a house band at the cursor. Without a width, the outer entry copies the ring's own
    // outer edge and the cursor stays put, so that ring edge must be stored before the call.
    const auto bande = [&](int externe, int interne, int ringOuter) {
        if (h > 0) {
            R[size_t(externe)] = t;
            t -= h;
        } else {
            R[size_t(externe)] = R[size_t(ringOuter)];
        }
        R[size_t(interne)] = t;
    };
    // Decides whether the zodiac is taken off first, outside the rings, or last, inside them. The
    // test near the end must use the same flag, or entries 0 and 1 would be written twice or not
    // at all.
    const bool exterieur = GR::EstDessinZodiaqueExterieur(type) || type == 17 || type == 2;
    if (exterieur) {
        R[1] = t;
        R[0] = type == 17 ? t - 115 * E : t - A;
        t = R[0];
    }
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        R[4] = t;
        t -= A;
        R[2] = t;
        bande(6, 5, 4);
        // Measured from the inner edge of the house band, since the cursor has already passed it:
        // with E at 1 and a cursor of 413 the entry is 463.
        R[3] = t + 50 * E;
    } else {
        // This outer ring takes 80 E before the chart's own rings are placed. The zeros in 15 and
        // 16 stand for no house band; a third ring below writes these entries again.
        if (ServicesRoue.EstTransitsAvecOption && ServicesRoue.EstTransitsAvecOption(CommandeCarte)) {
            R[14] = t;
            t -= 80 * E;
            R[12] = t;
            R[16] = 0;
            R[15] = 0;
        }
        if (NombreAnneaux <= 1) {
            R[4] = t;
            if (type == 17) {
                R[3] = t - 25 * E;
                t -= 50 * E;
            } else {
                const float g = CouronneBC ? (Opt(63) == 1 ? 60 * E : 40 * E) : 30 * E;
                R[3] = t - g;
                // With E at 1, a start of 380 and the plain width of 80, entry 3 is 350 and the
                // ring ends at 280.
                t = t - A - 20 * E;
            }
            R[2] = t;
            bande(6, 5, 4);
        } else {
            // The third ring is placed first, then the second, then the first, because the cursor
            // only moves inwards.
            if (NombreAnneaux >= 3) {
                R[14] = t;
                R[13] = t - (CouronneBC ? 35 * E : 20 * E);
                t = R[13] - 25 * E;
                R[12] = t;
                bande(16, 15, 14);
            }
            // Two plain rings without house bands, E at 1 and a start of 380, give 360 and 335 for
            // the second ring, then 307 and 280 for the first: the same inner edge as a single
            // ring.
            R[9] = t;
            const float g2 = CouronneBC ? (NombreAnneaux > 2 ? 35 * E : 50 * E) : 20 * E;
            R[8] = t - g2;
            t = R[8] - 25 * E;
            R[7] = t;
            bande(11, 10, 9);
            R[4] = t;
            const float g1 = CouronneBC ? (NombreAnneaux == 2 ? 50 * E : 35 * E) : 28 * E;
            R[3] = t - g1;
            t = R[3] - 27 * E;
            R[2] = t;
            bande(6, 5, 4);
        }
    }
    if (!exterieur) {
        R[1] = t;
        // An inner zodiac takes 23% of the remaining radius: from 280 it reaches 215.6.
        R[0] = 0.77f * t;
        t = R[0];
    }
    // The gap of 10 E keeps the aspects off the ring inside which they lie; the final aspect
    // radius is a further 2% smaller.
    R[17] = t - 10 * E;
    RayonAspects = RayonCercleAspects = R[17];
    RayonFinAspects = 0.98f * R[17];
    GR1::CalculerRapportSurface();
}

}  // namespace GR

namespace GR1 {

// Places the parts of the ring given by AnneauCourant: base, marks, glyphs, labels and house
// numbers. It reads the radii and scale that CalculerEchelleCarte stores, so that must have run,
// and it has to be called again for each ring because the results overwrite one another. Crown
// types are refused with a message, since their radii come from CalculerRayonsRoue.
void IniDisCouronne()
{
    const int16_t type = TypeDessinCarte;
    if (type == 1 || type == 2 || type == 17 || type == 20 || type == 21) {
        Messages::Afficher(QStringLiteral("IniDisCouronne"));
        return;
    }
    const float E = EchelleCarte;
    LongueurFleche = 36 * E;
    // Dials and type 22 take only the arrow length from here.
    if (GR::EstDessinCadran(type) || type == 22) return;
    const float d = 20 * E;
    const bool minutes = Opt(82) == 1 || Opt(63) == 1;
    const bool premier = PremierAnneau();
    const float rzi = RayonZodiaqueInterieur, rze = RayonZodiaqueExterieur, rce = RayonCouronneExterieur;
    const float rcadre = RayonCadreExterieur;
    // These are references to the shared values, so each assignment takes effect at once and
    // whatever a case leaves out keeps its previous value.
    float& base = RayonRepereInterieur;
    float& rep = RayonRepereExterieur;
    float& sym = RayonSymboles;
    float& et1 = RayonEtiquettes;
    float& et2 = RayonEtiquettes2;
    float& num = RayonMaisons;
    float& ts = TailleSymboles;
    // Stays true for the types whose labels and numbers follow the common rule at the end; cases
    // that set their own turn it off.
    bool queue = true;
    switch (type) {
    case 0:
    case 3:
    case 10: {
        // b is the distance between rings: 175 with E at 1 and option 2 at 100. A smaller wheel
        // leaves more room outside, so the distance and the glyph offset both grow as option 2
        // falls.
        const float b = Arrondi(E * (150 + (200 - Opt(2)) / 4.0));
        float h = 0, c = 0;
        if (premier) {
            base = rcadre;
            h = Arrondi(NombreAnneaux == 1 ? (200 - Opt(2)) / 2.0 + 75 : (200 - Opt(2)) / 4.0 + 75);
            c = 25;
        } else {
            base = b + rcadre + (minutes && NombreAnneaux == 2 ? 40 * E : 0);
            h = Arrondi((200 - Opt(2)) / 4.0 + 65);
            c = 15;
        }
        if (CodeDemarrage == 141) {
            c = Arrondi(c / 4);
            h = Arrondi(h / 4);
        }
        if (CodeDemarrage == 346 && ContenuCouronne == 2) base = base + rce - rze;
        // Replaces the base worked out above for the third ring, two distances from the frame; the
        // extra room for minutes is not added here.
        if (AnneauCourant == 3) base = 2 * b + rcadre;
        rep = base + c * E;
        sym = base + h * E;
        break;
    }
    case 4:
        if (premier) {
            base = rcadre;
            if (CodeDemarrage == 62) {
                sym = rzi - 1.7f * ts;
                rep = 0.1f * sym + 0.9f * rcadre;
                et1 = 0.3f * sym + 0.7f * rcadre;
            } else {
                // Glyphs and marks are set at fractions of the gap between frame and zodiac. With
                // 158.2 and 280 the marks fall at 182.56, the glyphs at 206.92 and the labels,
                // halfway from glyphs to zodiac, at 243.46.
                sym = 0.4f * rzi + 0.6f * rcadre;
                rep = 0.2f * rzi + 0.8f * rcadre;
                et1 = 0.5f * rzi + 0.5f * sym;
            }
            et2 = et1;
            if (NombreAnneaux > 1) {
                num = rzi - 20 * E;
            } else if (CodeDemarrage == 62) {
                num = rze - 15 * E;
            } else {
                LongueurFleche = 24 * E;
                num = rzi + 12 * E;
            }
        } else {
            // Outer rings start at the zodiac's outer edge, the third one 190 E further out.
            base = AnneauCourant == 3 ? rze + 190 * E : rze;
            rep = base + 10 * E;
            sym = base + 60 * E;
            et1 = sym + 2 * ts;
            num = base + LongueurFleche / 3;
            et2 = et1 + 20 * E;
        }
        queue = false;
        break;
    case 5:
        if (premier) {
            base = rcadre;
            sym = rzi - 60 * E;
            num = rcadre + LongueurFleche / 3;
            et1 = NombreAnneaux == 1 ? rze + 20 * E : rzi + 20 * E;
            et2 = et1 + 10 * E;
        } else {
            base = AnneauCourant == 3 ? rze + 190 * E : rze;
            sym = base + 60 * E;
            et1 = sym + 2 * ts;
            num = base + LongueurFleche / 3;
            et2 = et1 + 20 * E;
        }
        // Needs both base and glyph radius, so it follows the two branches. The mark ends 15% of
        // the way to the glyphs: 464 for a base of 455 and glyphs at 515.
        rep = 0.15f * sym + 0.85f * base;
        queue = false;
        break;
    case 7:
    case 8:
        if (AnneauCourant == 3) base = rcadre;
        if (premier) {
            // The glyph size is changed before the radii that depend on it. The first ring's
            // glyphs lie inside the frame: with E at 1, a frame of 250 and a size of 26 they sit
            // at 219, with their labels outside at 275.
            if (NombreAnneaux >= 2) ts = 26 * E * Opt(8) / 100.0f;
            sym = rcadre - ts - 5 * E;
            et1 = rcadre + 25 * E;
            et2 = et1;
            num = base + LongueurFleche / 3;
        } else {
            ts = 30 * E * Opt(8) / 100.0f;
            base = AnneauCourant == 3 ? rcadre + 280 * E : rcadre + 130 * E;
            rep = base;
            sym = base + ts + 20 * E;
            et1 = sym + ts + 10 * E;
            et2 = et1 + 20 * E;
            num = base + LongueurFleche / 3;
        }
        queue = false;
        break;
    case 9:
        LongueurFleche = 22 * E;
        if (AnneauCourant == 3) base = rcadre;
        if (premier) {
            if (NombreAnneaux >= 2) ts = 26 * E * Opt(8) / 100.0f;
            num = base + LongueurFleche / 3;
            sym = rcadre - ts;
            et1 = Opt(39) == 1 ? rcadre + 25 * E : rcadre + 15 * E;
            et2 = et1 + 5 * E;
        } else {
            ts = 30 * E * Opt(8) / 100.0f;
            if (AnneauCourant == 3) {
                base = rcadre + 280 * E;
                sym = base + 0.8f * ts;
                et1 = sym + 0.8f * ts;
            } else if (CommandeCarte == 33) {
                base = rcadre + 130 * E;
                sym = base + 0.8f * ts;
                et1 = sym + 1.25f * ts;
            } else {
                base = rze;
                sym = rze + 20 * E + 0.8f * ts;
                et1 = sym + 5 * E + 0.8f * ts;
            }
            rep = base;
            num = base + LongueurFleche / 3;
            et2 = et1 + 5 * E;
        }
        queue = false;
        break;
    case 15:
        if (AnneauCourant == 1) {
            // The first ring's house band is the 40 E just outside the aspect disc, and the ring
            // starts from its outer edge. Glyphs sit 40% of the way to the zodiac: 220 for edges
            // at 150 and 325.
            RayonEtiquettesMaisons = RayonAspects;
            RayonBandeMaisons = RayonAspects + 40 * E;
            base = RayonBandeMaisons;
            num = base + 7 * E;
            rep = base + 30 * E;
            if (NombreAnneaux >= 2) ts = 26 * E * Opt(8) / 100.0f;
            sym = 0.4f * rzi + 0.6f * RayonBandeMaisons;
            et1 = sym + ts + d;
            et2 = et1 + 20 * E;
        } else {
            ts = 30 * E * Opt(8) / 100.0f;
            if (AnneauCourant == 3) {
                // The third ring has a zodiac band of its own, 55 E wide, and its base is that
                // band's outer edge.
                RayonsZodiaqueDomitude = {rcadre + 280 * E, rcadre + 335 * E};
                base = rcadre + 335 * E;
            } else {
                base = rze + 10 * E;
            }
            rep = base + 30 * E;
            sym = rep + 20 * E + ts;
            et1 = sym + ts + 20 * E;
            et2 = et1 + 20 * E;
            RayonEtiquettesMaisons = base;
            RayonBandeMaisons = base + 35 * E;
            num = base + LongueurFleche / 3;
        }
        queue = false;
        break;
    case 6:
    case 11:
    case 18:
    case 19:
        // With an inner radius of 90 the base is 499.5. Rings 2 and 3 replace it by distances from
        // the frame, and a single ring with a divisional factor brings it down to 299.7.
        base = 5.55f * rzi;
        if (NombreAnneaux >= 2) {
            if (AnneauCourant == 2) base = rcadre + 190 * E;
            else if (AnneauCourant == 3) base = rcadre + 390 * E;
        } else if (FacteurDivisionnel > 0) {
            base *= 0.6f;
        }
        rep = base;
        sym = base + ts + 20 * E;
        et1 = sym + ts + 20 * E;
        num = base + LongueurFleche / 3;
        et2 = et1 + 20 * E;
        queue = false;
        break;
    default: queue = false; break;
    }
    // Comes after the switch because it builds on the glyph radius set there: the labels clear the
    // glyphs by one glyph size plus 20 E, and the second row lies another 20 E out.
    if (queue) {
        et1 = sym + ts + d;
        num = base + LongueurFleche / 3;
        et2 = et1 + d;
    }
}

}  // namespace GR1
