/*
 * Draws the aspect lines in the centre of the chart wheel and the figures derived from them.
 * DessinerAspects settles the slot pair, prepares the disc in a pass without lines, empties the
 * aspect list, then runs a tracing pass whose search hands accepted aspects to DessinerLigneAspect
 * through the DessinerAspectTrouve hook. The triangles and the sign diagram come after the search
 * because they read the list it fills. Much of the input travels in globals: AspectCourant, its
 * companions and the radii must be set before a line is drawn. Functions here that change
 * AspectCourant for their own lines put it back.
 */
#include "drawing/DessinAspects.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ASP {

namespace {

bool Parmi(int16_t v, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// The installed service decides when there is one; otherwise points 19 to 22 count as angles, both
// ends included.
bool EstAngle(int16_t point)
{
    if (ServicesDuDessin.EstAngle) return ServicesDuDessin.EstAngle(point);
    return point >= 19 && point <= 22;
}

int16_t SlotDeCommande(int16_t commande)
{
    if (ServicesAspectsRoue.SlotDeCommandeNiveau) return ServicesAspectsRoue.SlotDeCommandeNiveau(commande);
    return SaisiesNiveaux[0];
}

// The slot whose wheel rotation the aspect lines follow: while drawing, the slot of the first
// level's command (layouts 2 and 3: command 78 at level 0, 256 at level 2), which becomes the
// current slot too; while erasing, the slot being drawn.
int16_t SlotRotation()
{
    if (!ModeTraceAspects) return SlotCourant;
    int16_t commande = CommandesNiveaux[0];
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        if (NiveauCourant == 0) commande = 78;
        else if (NiveauCourant == 2) commande = 256;
    }
    const int16_t s = SlotDeCommande(commande);
    // A slot out of range leaves SlotCourant as it was, and the lines then follow that slot's
    // rotation.
    if (s >= 0 && s < kNombreSlots) SlotCourant = s;
    return SlotCourant;
}

// The mask keeps the index within 0 to 3, so slot 4 reads entry 0 and slot -1 reads entry 3
// instead of running off the array.
float Rotation(int16_t slot) { return RotationSlot[static_cast<size_t>(slot & 3)]; }

void ZoneClic(int16_t genre, int16_t element, float x, float y, float rayon)
{
    if (ServicesDuDessin.MemoriserZoneClic) ServicesDuDessin.MemoriserZoneClic(genre, element, x, y, rayon);
}

// The ribbon of a conjunction is left out in these cases.
bool RubanExclu(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB)
{
    if (slotA != slotB) return true;
    if (Parmi(CommandeCourante, {38, 45, 76, 77, 320, 321})) return true;
    if (CommandeCarte == 72 || CommandeCarte == 104) return true;
    // The slots are known to be equal here, so this excludes slot 0 and leaves the ribbon to the
    // other slots of command 148.
    if (CommandeCarte == 148 && (slotA == 0 || slotB == 0)) return true;
    if (TypeDisposition == 0 && NombreNiveauxFenetre > 1 && slotA == 0 && slotB == 0) return true;
    // The levels are the pictures' in a window of several (the painter works on level 0).
    if (GR::NiveauImage() == 1 || GR::NiveauImage() == 2) return true;
    if (TypeDessinCarte == 5 && (EstAngle(pointA) || EstAngle(pointB))) return true;
    return false;
}

// A filled ribbon joining the three anchors of each point (inner and outer end of its tick, and
// the point beside its glyph) as the rings recorded them.
void DessinerRuban(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB)
{
    // The point number indexes the anchor arrays directly and again at offsets 47 and 94, so it is
    // checked before any read: point 3 uses entries 3, 50 and 97.
    if (pointA < 0 || pointA >= kNombrePoints || pointB < 0 || pointB >= kNombrePoints) return;
    const AncragesSlot& a = AncragesAspects[static_cast<size_t>(slotA & 3)];
    const AncragesSlot& b = AncragesAspects[static_cast<size_t>(slotB & 3)];
    const auto pa = static_cast<size_t>(pointA), pb = static_cast<size_t>(pointB);
    // A point the rings did not anchor has all three anchors at the centre.
    auto ancre = [](const AncragesSlot& s, size_t p) {
        // The first two anchors are enough for the test: a point counts as anchored as soon as one
        // of their four coordinates differs from zero.
        return s.x[p] != 0 || s.y[p] != 0 || s.x[p + 47] != 0 || s.y[p + 47] != 0;
    };
    if (!ancre(a, pa) || !ancre(b, pb)) return;
    GR::LierPolygoneSurface(true);
    Polygone& poly = GR::PolygoneCourantObjet();
    const int32_t couleur = OptCouleur[180];
    GR::SetRemplissage(couleur, couleur, StyleRemplissage::DiagonaleDescendante);
    // The outline runs along the anchors of the first point and comes back along those of the
    // second in reverse order. With the same order for both, its edges would cross between the two
    // points.
    for (size_t k : {pa, pa + 47, pa + 94}) poly.Point(a.x[k], a.y[k]);
    for (size_t k : {pb + 94, pb + 47, pb}) poly.Point(b.x[k], b.y[k]);
    poly.Draw(false);
    GR::AnnulerRemplissage();
}

}  // namespace

// An aspect code whose colour index falls outside OptCouleur gets colour 0, so callers need not
// check the code.
int32_t CouleurAspect(int16_t code)
{
    const int16_t i = GestionOptions::IndexCouleurPoint(code);
    if (i < 0 || i >= static_cast<int16_t>(OptCouleur.size())) return 0;
    return OptCouleur[static_cast<size_t>(i)];
}

// The style option of a code sits at 147 + code in OptInt2, so code 4 reads entry 151. An option
// of 0, or an index outside the array, gives a plain line, 1 gives -4081 and other values give
// -3313. Entry 148, that of code 1, also selects the conjunction mark in DessinerLigneAspect.
int16_t StyleAspect(int16_t code)
{
    const int indice = 147 + code;
    const int16_t harmonie =
        indice >= 0 && indice < static_cast<int>(OptInt2.size()) ? OptInt2[static_cast<size_t>(indice)] : 0;
    if (harmonie == 0) return 0;
    return harmonie == 1 ? int16_t(-4081) : int16_t(-3313);
}

// Sets two radii that the later drawing reads: the edge of the aspect circle and, slightly inside
// it, the radius where the lines end. With the option on and an edge of 200, the lines end at 194
// for type 4 and at 196 for other types; with it off they end at 192.
void ChoisirAffichageAspects()
{
    if (OptInt[13] == 1) {
        switch (TypeDessinCarte) {
        case 3: RayonCercleAspects = RayonCouronneExterieur; break;
        case 4: RayonCercleAspects = RayonZodiaqueInterieur; break;
        case 5: RayonCercleAspects = RayonCadreExterieur; break;
        default: RayonCercleAspects = RayonZodiaqueExterieur; break;
        }
        RayonFinAspects = (TypeDessinCarte == 4 ? 0.97f : 0.98f) * RayonCercleAspects;
    } else {
        RayonCercleAspects = RayonAspects;
        RayonFinAspects = 0.96f * RayonCercleAspects;
    }
}

// Outside the zodiacal circles the angle falls as the position grows: rotation 0 and position 90
// give minus a quarter turn. In the zodiacal circles `rotation` is ignored in favour of the slot's
// base angle, and the service may replace `position` by the one drawn, so changing those arguments
// has no effect there.
float GetAngleEcranPoint(int16_t slot, int16_t point, float rotation, float position)
{
    if (GR::EstDessinCercleZodiacal(TypeDessinCarte)) {
        const float base = ServicesAspectsRoue.AngleBase ? ServicesAspectsRoue.AngleBase(slot) : Rotation(slot);
        float affichee = position;
        if (ServicesAspectsRoue.PositionAffichee && point >= 0 && point < kNombrePoints)
            affichee = ServicesAspectsRoue.PositionAffichee(slot, point);
        return base - affichee * static_cast<float>(FC::Degre);
    }
    return rotation - position * static_cast<float>(FC::Degre);
}

// Shorthand for the current pair: point A belongs to SlotsAspects[0] and point B to
// SlotsAspects[1].
void DessinerLigneAspect(int16_t pointA, float positionA, int16_t pointB, float positionB)
{
    DessinerLigneAspect(SlotsAspects[0], pointA, positionA, SlotsAspects[1], pointB, positionB);
}

// Draws the aspect described by the globals, not by the arguments, which give just the two ends.
// Code 1 leads to a conjunction mark and other codes to a line, whole, in two colours or broken by
// a glyph. The square drawing types have no aspect circle here and return at once.
void DessinerLigneAspect(int16_t slotA, int16_t pointA, float positionA, int16_t slotB, int16_t pointB,
                         float positionB)
{
    if (GR::EstDessinCarre(TypeDessinCarte)) return;
    const bool diagramme = ContenuCentreRoue == 5;
    int16_t code = AspectCourant;

    // Colour and style.
    int32_t couleur = OptCouleur[241];
    // Outside the diagram and outside tracing, the background colour and plain style set here
    // remain, so the same call erases the line.
    int16_t style = 0;
    bool deuxMoities = false;
    if (diagramme) {
        couleur = CouleurAspect(code);
        // A second code in AngleAspectCourant splits the line in two colours. On the diagonal,
        // where ValeurAspectCourant is not zero, the code becomes 1 so that a circle replaces the
        // line; the colour has already been taken from the original code and must stay computed
        // before this change.
        if (AngleAspectCourant != 0) {
            deuxMoities = true;
            if (ValeurAspectCourant != 0) code = 1;
        }
    } else if (ModeTraceAspects) {
        style = StyleAspect(code);
        couleur = AspectDissocieCourant != 0 ? OptCouleur[238] : CouleurAspect(code);
    }

    // Screen angles of the two ends.
    const float rotation = Rotation(SlotRotation());
    // Both ends share one rotation even when their slots differ, so equal longitudes of two charts
    // fall at the same angle. The zodiacal circles take a base angle by slot instead.
    const float a = GetAngleEcranPoint(slotA, pointA, rotation, positionA);
    const float b = GetAngleEcranPoint(slotB, pointB, rotation, positionB);
    const float r = RayonFinAspects;
    const float xa = r * std::cos(a), ya = r * GR::SinusEchelle(a);
    const float xb = r * std::cos(b), yb = r * GR::SinusEchelle(b);

    if (code != 1) {
        // The glyph is left out when several wheels are visible and in the diagram; the line is
        // then drawn without a gap.
        const bool glyphe = OptInt[76] == 1 && NombreRouesVisibles <= 1 && !diagramme;
        if (!glyphe) {
            if (deuxMoities) {
                const float xm = (xa + xb) / 2, ym = (ya + yb) / 2;
                GR1::TracerLigne(xa, ya, false, xm, ym, couleur, 0);
                GR1::TracerLigne(xm, ym, false, xb, yb, CouleurAspect(static_cast<int16_t>(AngleAspectCourant)), 0);
            } else {
                GR1::TracerLigne(xa, ya, false, xb, yb, couleur, style);
            }
            // Each mark is measured from its own end towards the other one. On a line from 0 to
            // 100 with slot 0 at A and slot 1 at B, the "I" stands at 15 and the "+" at 75.
            if (CodeDemarrage == 322 && diagramme && slotA != slotB) {
                // Marks of the two charts near each end.
                auto marque = [](int16_t slot, float x1, float y1, float x2, float y2) {
                    TypTexteCouleur t;
                    const bool plus = slot != 0;
                    const float f = plus ? 0.25f : 0.15f;
                    t.Texte = plus ? QStringLiteral("+") : QStringLiteral("I");
                    t.Taille = plus ? 1.5f : 1.0f;
                    t.Couleur = 0;
                    GR::AfficherTexte(false, 11, 0, x1 + f * (x2 - x1), y1 + f * (y2 - y1), t);
                };
                marque(slotB, xb, yb, xa, ya);
                marque(slotA, xa, ya, xb, yb);
            }
        } else {
            const float xm = (xa + xb) / 2, ym = (ya + yb) / 2;
            ZoneClic(4, code, xm, ym, 10 * EchelleCarte);
            // A glyph is skipped while tracing when both ends lie within 0.2 radian of those of
            // the preceding line, as the two glyphs would nearly overlap. After ends at 1.0 and
            // 2.5, a line at 1.1 and 2.6 gets no glyph, but one at 1.1 and 2.8 does.
            const bool loin =
                std::abs(a - DerniersAnglesAspect[0]) > 0.2f || std::abs(b - DerniersAnglesAspect[1]) > 0.2f;
            if (loin || !ModeTraceAspects) {
                int16_t flags = 128;
                // The label is built from the globals, so AspectCourant is set for the call. Both
                // values are then put back, whatever the call leaves in them, so that the caller's
                // aspect is unchanged.
                const int16_t memo = AspectCourant;
                const float memoAngle = AngleAspectCourant;
                AspectCourant = code;
                TypTexteCouleur t = GestionOptions::TexteAspect(flags);
                AspectCourant = memo;
                AngleAspectCourant = memoAngle;
                t.Couleur = couleur;
                GR::AfficherTexte(false, 11, 0, xm, ym, t);
            }
            // The angles are remembered even when the glyph was skipped, so the comparison is with
            // the last line drawn and not with the last glyph.
            DerniersAnglesAspect[0] = a;
            DerniersAnglesAspect[1] = b;
            // The two segments leave the middle tenth of the line free for the glyph: on a length
            // of 200, the gap runs from 90 to 110.
            GR1::TracerLigne(xa, ya, false, xa + 0.45f * (xb - xa), ya + 0.45f * (yb - ya), couleur, style);
            GR1::TracerLigne(xa + 0.55f * (xb - xa), ya + 0.55f * (yb - ya), false, xb, yb, couleur, style);
        }
        return;
    }

    // A conjunction: its mark.
    if ((GR::EstDessinCercleZodiacal(TypeDessinCarte) && NombreAnneaux <= 1) || CommandeCarte == 148) return;
    // This radius is set by the tracing pass of DessinerAspectsDisque; a mark drawn outside such a
    // pass uses the value left by the last one.
    const float rm = RayonMarquesConjonction;
    if (diagramme) {
        GR1::TracerCercle(rm * std::cos(a), rm * GR::SinusEchelle(a), 6 * EchelleCarte, couleur, 0, 0);
        return;
    }
    // The mark is placed half the gap away from point A: with A at 30 degrees on the screen and a
    // gap of 4 degrees, it stands at 32.
    const float am = a + EcartAspectCourant / 2 * static_cast<float>(FC::Degre);
    const float xm = rm * std::cos(am), ym = rm * GR::SinusEchelle(am);
    ZoneClic(4, code, xm, ym, 10 * EchelleCarte);
    // Option 1 draws a circle and option 2 a ribbon. With other values nothing is drawn, yet the
    // click zone recorded above still answers at that place.
    if (OptInt2[148] == 1) {
        GR1::TracerCercle(xm, ym, 6 * EchelleCarte, couleur, 0, 0);
    } else if (OptInt2[148] == 2) {
        const bool pointe = ServicesAspectsRoue.ElementPointe && ServicesAspectsRoue.ElementPointe();
        if (!pointe && !RubanExclu(slotA, pointA, slotB, pointB)) DessinerRuban(slotA, pointA, slotB, pointB);
    }
}

// Passes on the ends alone. AspectCourant, AspectDissocieCourant and EcartAspectCourant must
// already describe this aspect when the hook is called.
void DessinerAspectTrouve(const SortieAspect& s)
{
    DessinerLigneAspect(s.slotA, s.pointA, static_cast<float>(s.positionA), s.slotB, s.pointB,
                        static_cast<float>(s.positionB));
}

namespace {

// One pass over the disc, in an order that matters: fill, frame, then lines. Without `trace` it
// stops after the frame, and `mode` and `choixPoints` are not used.
void DessinerAspectsDisque(int16_t mode, int16_t choixPoints, bool trace)
{
    ModeTraceAspects = trace;
    // With option 13 on, the preparation pass fills up to the edge of the aspect circle, while the
    // tracing pass fills just to the line ends. With it off, both passes use the line ends.
    const float r = (OptInt[13] == 1 && !trace) ? RayonCercleAspects : RayonFinAspects;
    if (CodeDemarrage != 976) GR1::DessinerFondDisque(true, r, r + 4 * EchelleCarte);
    const bool cadre = ServicesAspectsRoue.CadreRoueConserve && ServicesAspectsRoue.CadreRoueConserve();
    // The fill may have covered the frame, so the frame is drawn again here, before the search
    // puts the lines on top.
    if (cadre && !GR::EstDessinCouronne(TypeDessinCarte) && OptInt[13] == 1) {
        if (TypeDessinCarte == 4 && ServicesAspectsRoue.DessinerAnneauEtMaisons)
            ServicesAspectsRoue.DessinerAnneauEtMaisons(SaisiesNiveaux[0]);
        if (ServicesAspectsRoue.DessinerCadreRoue) ServicesAspectsRoue.DessinerCadreRoue();
    }
    if (!trace) return;
    // Set before the search, because conjunction marks are drawn while the search runs.
    RayonMarquesConjonction = RayonFinAspects - 8 * EchelleCarte;
    if (OptInt[106] == 1 && ServicesAspectsRoue.OmbrerSecteurAspects) ServicesAspectsRoue.OmbrerSecteurAspects(true);
    int16_t m = mode, c = choixPoints;
    CalculerAspectsThemes(m, c);
    // The triangle search compares point numbers without their slots, so it is normally kept to a
    // pair made of one slot twice; start code 241 lifts that condition. Start code 405 also
    // requires secondary command 634.
    if (OptInt[215] == 1 && (SlotsAspects[0] == SlotsAspects[1] || CodeDemarrage == 241) &&
        (CodeDemarrage != 405 || CommandeSecondaire == 634))
        DessinerAspectsRoue();
    if (OptInt[92] == 23 && ContenuCentreRoue == 5) DessinerAspectsTableau();
}

}  // namespace

void DessinerAspectsCarte(int16_t mode, int16_t choixPoints, bool trace)
{
    FC::TracerEtape(QStringLiteral("D1"));
    DessinerAspectsDisque(mode, choixPoints, trace);
    FC::TracerEtape(QStringLiteral("D9"));
}

// Replays or renews the aspects of one picture. A replay takes the pair, mode and point choice
// from the level's memory and ignores the arguments; a new drawing first prepares the disc with
// the remembered pair, then traces with the current one. Both end by storing what was drawn.
void DessinerAspects(bool redessin, int16_t mode, int16_t choixPoints)
{
    if (GR::EstDessinCarre(TypeDessinCarte)) return;
    // Each picture of the window keeps its own (the painter works on level 0 whichever it draws).
    const size_t niveau = static_cast<size_t>(std::clamp<int16_t>(GR::NiveauImage(), 0, 3));
    AspectsNiveau& memoire = AspectsDesNiveaux[niveau];
    if (redessin || (CodeDemarrage == 976 && (ModeAffichage == -1 || ModeAffichage == 7))) {
        SlotsAspects[0] = memoire.paire[0];
        SlotsAspects[1] = memoire.paire[1];
        mode = memoire.mode;
        choixPoints = memoire.choixPoints;
    } else {
        // The disc is prepared with the slots the level showed last.
        const int16_t s0 = SlotsAspects[0], s1 = SlotsAspects[1];
        SlotsAspects[0] = memoire.paire[0];
        SlotsAspects[1] = memoire.paire[1];
        // The mode and choice given here have no effect, since a pass without tracing returns
        // before the search.
        DessinerAspectsCarte(-17, 0, false);
        SlotsAspects[0] = s0;
        SlotsAspects[1] = s1;
        // Takes the entry slots of the first two levels in use: with level 1 empty and levels 0
        // and 2 filled, the pair comes from levels 0 and 2. A missing level gives slot 0.
        if (CodeDemarrage == 241 && choixPoints == 24 && NombreNiveauxFenetre > 1) {
            std::vector<int16_t> niveaux;
            for (size_t n = 0; n < CommandesNiveaux.size() && niveaux.size() < 2; ++n)
                if (CommandesNiveaux[n] != kNiveauVide) niveaux.push_back(SaisiesNiveaux[n]);
            SlotsAspects[0] = niveaux.size() > 0 ? niveaux[0] : int16_t(0);
            SlotsAspects[1] = niveaux.size() > 1 ? niveaux[1] : int16_t(0);
        }
    }
    // The list must be emptied before the search, or the triangles and the diagram would also use
    // aspects of the previous drawing.
    EffacerListeAspects();
    DessinerAspectsCarte(mode, choixPoints, true);
    // Stored after the drawing, so a redraw repeats the pair as it stands once the search is over.
    memoire.paire = {SlotsAspects[0], SlotsAspects[1]};
    memoire.mode = mode;
    memoire.choixPoints = choixPoints;
}

// Takes the lines of ListeAspects three at a time and redraws those that close a triangle. It must
// run after the search, and it leaves the line width and the aspect globals as it found them.
void DessinerAspectsRoue()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    const int16_t largeur = s ? s->DrawWidth() : int16_t(1);
    // Rounding to the nearest whole width makes a line of 1 become 2 and a line of 2 become 3, so
    // the redrawn lines are wider even from the thinnest one.
    int16_t large = static_cast<int16_t>(std::lround(1.5 * largeur));
    GR::SetProprieteSurface(0, large);

    struct Entree {
        int16_t a, b, slotA, slotB, code;
    };
    std::vector<Entree> entrees;
    for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
        const AspectTrouve& e = ListeAspects[static_cast<size_t>(i)];
        // A conjunction has no line to thicken, and an aspect of a point with itself cannot be the
        // side of a triangle.
        if (e.Code == 1 || e.Dissocie != 0 || e.Point1 == e.Point2) continue;
        entrees.push_back({e.Point1, e.Point2, e.Slot1, e.Slot2, e.Code});
    }
    auto communs = [](const Entree& x, const Entree& y) {
        return int((x.a == y.a) + (x.a == y.b) + (x.b == y.a) + (x.b == y.b));
    };
    const int16_t memo = AspectCourant;
    const int16_t memoDissocie = AspectDissocieCourant;
    // Dissociated aspects were filtered out above, so the flag left by the search is cleared;
    // otherwise the sides could take the colour of dissociated aspects.
    AspectDissocieCourant = 0;
    auto tracer = [](const Entree& e) {
        AspectCourant = e.code;
        DessinerLigneAspect(e.slotA, e.a,
                            static_cast<float>(LongitudePoint[size_t(e.slotA & 3)][size_t(e.a)] / FC::Degre), e.slotB,
                            e.b, static_cast<float>(LongitudePoint[size_t(e.slotB & 3)][size_t(e.b)] / FC::Degre));
    };
    // Keeping i < j < k examines each set of three lines once. A side shared by two triangles is
    // simply drawn twice.
    for (size_t i = 0; i < entrees.size(); ++i)
        for (size_t j = i + 1; j < entrees.size(); ++j) {
            if (communs(entrees[i], entrees[j]) != 1) continue;
            for (size_t k = j + 1; k < entrees.size(); ++k) {
                if (communs(entrees[i], entrees[k]) != 1 || communs(entrees[j], entrees[k]) != 1) continue;
                // Three corners, not three lines from one point.
                const Entree& x = entrees[i];
                const Entree& y = entrees[j];
                const Entree& z = entrees[k];
                std::array<int16_t, 6> coins{x.a, x.b, y.a, y.b, z.a, z.b};
                std::sort(coins.begin(), coins.end());
                if (std::unique(coins.begin(), coins.end()) - coins.begin() != 3) continue;
                for (const Entree* e : {&entrees[i], &entrees[j], &entrees[k]}) tracer(*e);
            }
        }
    AspectCourant = memo;
    AspectDissocieCourant = memoDissocie;
    int16_t l = largeur;
    GR::SetProprieteSurface(0, l);
}

// Builds a table of the aspects between the rulers of the signs, then joins pairs of signs whose
// neighbouring cells give an aspect to show. It reads ListeAspects, so the search must have run,
// and it draws through DessinerLigneAspect by setting the three aspect globals for each line.
void DessinerAspectsTableau()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    const int16_t largeur = s ? s->DrawWidth() : int16_t(1);
    int16_t large = static_cast<int16_t>(std::lround(1.5 * largeur));
    GR::SetProprieteSurface(0, large);

    auto maitre = [](int16_t signe) -> int16_t {
        signe = FC::Modulo12(signe);
        if (ServicesAspectsRoue.MaitreDuSigne) return ServicesAspectsRoue.MaitreDuSigne(signe);
        static constexpr int16_t kMaitres[12] = {4, 3, 2, 1, 0, 2, 3, 4, 5, 6, 6, 5};
        return kMaitres[signe];
    };
    // The 13 x 13 table of codes (12 stands for sign 0 again).
    std::array<int16_t, 13 * 13> table{};
    // Row a, column b, stored row by row: C(2, 5) is entry 31. A cell left at 0 means that the
    // list holds no aspect between the two rulers.
    auto C = [&table](int a, int b) -> int16_t& { return table[static_cast<size_t>(13 * a + b)]; };
    const bool memesSlots = SlotsAspects[0] == SlotsAspects[1];
    for (int a = 0; a <= 12; ++a)
        for (int b = 0; b <= 12; ++b) {
            const int16_t ma = maitre(static_cast<int16_t>(a)), mb = maitre(static_cast<int16_t>(b));
            for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
                const AspectTrouve& e = ListeAspects[static_cast<size_t>(i)];
                // With two charts, the first index stays with the sign ruled by Point1, so a
                // reversed match goes to the mirrored cell. With one chart the order has no
                // meaning and both matches fill C(a, b). For an aspect 3-4 met at a = 0, b = 1
                // with the default rulers 4 and 3, that is C(1, 0) for two charts and C(0, 1) for
                // one. When several entries match, the last one stays.
                if (e.Point1 == ma && e.Point2 == mb) C(a, b) = e.Code;
                else if (e.Point1 == mb && e.Point2 == ma) (memesSlots ? C(a, b) : C(b, a)) = e.Code;
            }
        }
    const int16_t memo = AspectCourant;
    const float memoAngle = AngleAspectCourant;
    const float rot1 = Rotation(SlotsAspects[0]) / static_cast<float>(FC::Degre);
    const float rot2 = Rotation(SlotsAspects[1]) / static_cast<float>(FC::Degre);
    for (int e = 0; e <= 11; ++e)
        for (int f = 0; f <= 11; ++f) {
            // A line depends on two cells along a diagonal, (f, e) and (f + 1, e + 1). The indices
            // therefore reach 12, which is why the table has a thirteenth row and column repeating
            // sign 0.
            const int16_t groupe = EstAspectAffichable(C(f, e), C(f + 1, e + 1));
            if (groupe == 0) continue;
            AspectCourant = groupe;
            if (memesSlots) {
                AngleAspectCourant = 0;
                ValeurAspectCourant = 0;
            } else {
                // The mirrored cells give the aspect in the other direction, which colours the
                // half of the line nearer the second end. On the diagonal, -1 asks
                // DessinerLigneAspect for a circle when that second aspect exists.
                AngleAspectCourant = EstAspectAffichable(C(e, f), C(e + 1, f + 1));
                ValeurAspectCourant = e == f ? -1.0f : 0.0f;
            }
            // Before the rotation is taken off, the ends are the middles of 30-degree spans: f = 0
            // gives 45 and f = 2 gives 105. The first end uses the rotation of the first slot, the
            // second end that of the second.
            DessinerLigneAspect(SlotsAspects[0], 23, 30.0f * f + 45 - rot1, SlotsAspects[1], 23, 30.0f * e + 45 - rot2);
        }
    AspectCourant = memo;
    AngleAspectCourant = memoAngle;
    // Reset to zero rather than restored, so that a later line of the diagram kind is not turned
    // into a circle.
    ValeurAspectCourant = 0;
    int16_t l = largeur;
    GR::SetProprieteSurface(0, l);
}

// Leaves 1, 2 or 3 in RegleSlotsAspects. Two groups of commands fix the rule at 1 or 3 whatever
// the slots; for the others it depends on the kind of pair, first through an option and then
// through the orb coefficient.
void SelectionnerSlotsAspects(int16_t slotA, int16_t slotB)
{
    RegleSlotsAspects = 1;
    if (Parmi(CommandeCarte, {181, 553, 591})) return;
    if (Parmi(CommandeCarte, {468, 529, 530})) {
        RegleSlotsAspects = 3;
        return;
    }
    // Pair types 0 and 2 to 6 read option 180 + type, so type 4 reads 184. Type 1 and unlisted
    // types keep 250.
    int16_t option = 250;
    switch (GetTypePaireThemes(slotA, slotB)) {
    case 0: option = 180; break;
    case 2: option = 182; break;
    case 3: option = 183; break;
    case 4: option = 184; break;
    case 5: option = 185; break;
    case 6: option = 186; break;
    default: break;
    }
    if (OptInt2[static_cast<size_t>(option)] == 2) {
        RegleSlotsAspects = 2;
        return;
    }
    // When the option does not settle the rule, a positive orb coefficient for the pair gives 2,
    // and zero or less gives 1.
    RegleSlotsAspects = GetCoefficientOrbeThemes(true, slotA, slotB) > 0 ? 2 : 1;
}

}  // namespace ASP
