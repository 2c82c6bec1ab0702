/*
 * Paints what lies behind the wheel: a 256-step colour gradient, a plain central disc, or hatching
 * over half of the aspect disc. DessinerFondDisque chooses between gradient, plain fill and
 * nothing from the background options, and calls DessinerDegrade for the first. The gradient works
 * on the current surface after switching it to a 512 by 512 scale, so every position is converted
 * beforehand and the caller's scale is put back afterwards. Filled polygons go through the shared
 * current polygon, which has to be bound to the surface before points are added.
 */
#include "drawing/Fonds.h"
#include "drawing/Radians.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "options/Options.h"

#include <cmath>

namespace {
}  // namespace

namespace GR {

bool EstDiagrammeSeptenaire() { return CommandeCarte == 458; }

// In print mode (7) both options 214 and 210 must be non-zero; in the other modes only the
// septenary diagram is refused.
bool EstFondImprimable()
{
    if (EstDiagrammeSeptenaire()) return false;
    if (ModeAffichage == 7) return OptInt[214] != 0 && OptInt[210] != 0;
    return true;
}

void DessinerDegrade(bool centre, int genre, float rayon, const std::array<float, 4>& cadre)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    double cx = 256, cy = 256;
    // The centre is converted while the caller's scale is still in force; after the switch below,
    // the same formulas would give wrong places.
    if (genre == 2) {
        const PaireSimple d = GR1::GetDecalageSurface();
        if (centre) {
            cx = 256 + 512 * d.x / s->ScaleWidth();
            cy = 256 + 512 * d.y / s->ScaleHeight();
        } else {
            cx = 512 * (d.x - s->ScaleLeft()) / s->ScaleWidth();
            cy = 512 * (d.y - s->ScaleTop()) / s->ScaleHeight();
        }
        s->SetFillStyle(StyleRemplissage::Plein);
    }
    // A zero radius derives both end colours from the background colour; with another radius, the
    // colours already in CouleursDegrade are used.
    if (rayon == 0) {
        CouleursDegrade[0] = GestionCouleurs::ModifierCouleurHLS(OptCouleur[241], -1, -70);
        CouleursDegrade[1] = GestionCouleurs::ModifierCouleurHLS(OptCouleur[241], -1, 50);
    }
    // With a scale width of 1000, a radius of 250 gives a limit of 128, so the concentric drawing
    // starts at step 192, where 512 - 384 = 128.
    const double limite = rayon > 0 ? 512 * rayon / s->ScaleWidth() : 512;
    double bx1 = 0, bx2 = 512, by1 = 0, by2 = 512;
    if (genre == 2 && !centre && ModeAffichage == 7) {
        bx1 = 512 * (cadre[0] - s->ScaleLeft()) / s->ScaleWidth();
        bx2 = 512 * (cadre[2] - s->ScaleLeft()) / s->ScaleWidth();
        by1 = 512 * (cadre[1] - s->ScaleTop()) / s->ScaleHeight();
        by2 = 512 * (cadre[3] - s->ScaleTop()) / s->ScaleHeight();
        // A scale running backwards reverses the edges, and std::clamp needs its lower bound
        // first.
        if (bx1 > bx2) std::swap(bx1, bx2);
        if (by1 > by2) std::swap(by1, by2);
    }
    // The surface's scale and pen are saved and always restored.
    const int16_t epaisseur = s->DrawWidth(), mode = s->ScaleMode();
    const float hauteur = s->ScaleHeight(), largeur = s->ScaleWidth(), gauche = s->ScaleLeft(), haut = s->ScaleTop();
    s->SetScaleMode(ModeEchelle::Pixels);
    s->SetDrawWidth(2);
    s->SetScaleHeight(512);
    s->SetScaleWidth(512);
    s->SetScaleLeft(0);
    s->SetScaleTop(0);
    const int32_t c1 = CouleursDegrade[0], c2 = CouleursDegrade[1];
    using GestionCouleurs::Bleu;
    using GestionCouleurs::Rouge;
    using GestionCouleurs::Vert;
    for (int i = 0; i <= 255; ++i) {
        // Step 0 gives the first colour exactly and step 255 the second.
        auto m = [i](int a, int b) { return int(Vb::ArrondiBanquier((a * (255.0 - i) + b * double(i)) / 255)); };
        const int32_t c = GestionCouleurs::RGB(m(Rouge(c1), Rouge(c2)), m(Vert(c1), Vert(c2)), m(Bleu(c1), Bleu(c2)));
        const int k = 2 * i;
        if (genre == 0) {
            s->Line(0, float(k), 512, float(k + 2), c, GenreLigne::Boite);
        } else if (genre == 1) {
            // Circles shrink as i grows, so each one paints over the middle of the one before and
            // leaves a ring of its colour.
            s->Line(float(k), 0, float(k + 2), 512, c, GenreLigne::Boite);
        } else if (512 - k <= limite) {
            SetRemplissage(c, c, StyleRemplissage::Plein);
            const float r = float(512 - k);
            if (centre) {
                s->Circle(float(cx), float(cy), r, c);
            } else {
                Polygone& p = PolygoneCourantObjet();
                LierPolygoneSurface(false);
                for (int deg = 0; deg <= 360; deg += 3) {
                    const float t = float(deg * Radians::kPi / 180);
                    const double px = std::clamp(cx + r * std::cos(t), bx1, bx2);
                    const double py = std::clamp(cy + r * SinusEchelle(t), by1, by2);
                    p.Point(float(px), float(py));
                }
                p.Draw(false);
            }
            AnnulerRemplissage();
            s->Refresh();
        }
    }
    s->SetDrawWidth(epaisseur);
    s->SetScaleMode(mode);
    s->SetScaleHeight(hauteur);
    s->SetScaleWidth(largeur);
    s->SetScaleLeft(gauche);
    s->SetScaleTop(haut);
    if (mode != ModeEchelle::Utilisateur) s->SetScaleMode(mode);
    if (genre == 2) s->SetFillStyle(StyleRemplissage::Transparent);
}

void HachurerSousHorizon(bool slotAspects)
{
    if (OptInt[106] != 1 || AffichageNiveau[0] == 597) return;
    const int niveau = NiveauCourant >= 0 && NiveauCourant < 4 ? NiveauCourant : 0;
    if (MasquerAnglesNiveau[size_t(niveau)] != 0 || EstDessinCarre(TypeDessinCarte)) return;
    const int s = (slotAspects ? SlotsAspects[0] : SlotInitialDessin) & 3;
    double a = CuspesSlot[size_t(s)][12] - RotationSlot[size_t(s)];
    if (EstDessinCercleZodiacal(TypeDessinCarte)) a = Radians::kPi;
    RotationRoue = float(a);
    double b = a - Radians::kPi;
    // Called before the radius is read, so that a radius set by the hook is the one hatched.
    if (ServicesDuDessin.ChoisirAffichageAspects) ServicesDuDessin.ChoisirAffichageAspects();
    const double r = RayonFinAspects, ry = RapportVertical[0] * r;
    const double pas = 4 * Radians::kPi / 180;
    // b is half a turn below a, so a goes back a full turn and the sweep becomes a positive half
    // turn: 180° and 0° become -180° and 0°.
    if (a > b) a -= 2 * Radians::kPi;
    if (a == b) b = a + 2 * Radians::kPi;
    const int n = int(std::fabs(b - a) / pas);
    Polygone& p = PolygoneCourantObjet();
    LierPolygoneSurface(true);
    double debut = 0, sens = 0, dernier = 0;
    if (b - a > 0) {
        debut = -a;
        sens = -pas;
        dernier = -b;
    } else {
        debut = -b;
        sens = pas;
        dernier = -a;
    }
    double premierX = 0, premierY = 0;
    for (int i = 0; i <= n; ++i) {
        // The last point takes the exact end angle, whatever the truncated step count left over.
        const double t = i == n ? dernier : debut + i * sens;
        const double x = r * std::cos(t), y = ry * std::sin(t);
        if (i == 0) {
            premierX = x;
            premierY = y;
        }
        p.Point(float(x), float(y));
    }
    p.Point(float(premierX), float(premierY));
    SetRemplissage(GestionCouleurs::CouleurGrisClair(), GestionCouleurs::CouleurGrisFonce(),
                   StyleRemplissage::DiagonaleDescendante);
    p.Draw(false);
    AnnulerRemplissage();
}

}  // namespace GR

namespace GR1 {

// When backgrounds are allowed, option 210 at 2 asks for the gradient, drawn only if dessinerUni
// is set; other values fill plainly, except 1 under start code 286, which draws nothing. When they
// are not allowed, dessinerUni alone decides.
void DessinerFondDisque(bool dessinerUni, float rayon, float rayonDegrade)
{
    bool uni = false;
    if (GR::EstFondImprimable()) {
        if (OptInt[210] == 2) {
            if (dessinerUni) GR::DessinerDegrade(true, 2, rayonDegrade, {0, 0, 0, 0});
        } else if (!(OptInt[210] == 1 && CodeDemarrage == 286)) {
            uni = true;
        }
    } else {
        uni = dessinerUni;
    }
    if (uni) TracerDisque(StyleRemplissage::Plein, 0, 0, rayon, OptCouleur[241], OptCouleur[241]);
}

}  // namespace GR1
