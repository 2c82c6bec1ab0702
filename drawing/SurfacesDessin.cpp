/*
 * Routes drawing calls to the surface chosen by ModeAffichage and sets that surface's pen, fill,
 * font and scale. The surface is looked up again at each operation and may be null, in which case
 * the pen and fill setters do nothing. RapportVertical[0] is shared state: CalculerRapportSurface
 * must set it before SinusEchelle scales sines with it, for the polygons too. Printer corrections
 * to colours and pen widths are applied here, so callers pass screen values. The polygon functions
 * bind shared objects to the surface current at that moment, so a change of mode calls for a new
 * binding.
 */
#include "drawing/SurfacesDessin.h"

#include "core/Commandes.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceImprimante.h"

#include <cmath>
#include "core/CatalogueCommandes.h"

namespace {

// The sine scaled by the vertical ratio, lent to the polygons of the platform layer.
float SinusPolygone(float angle) { return GR::SinusEchelle(angle); }

int ResolutionImprimante(SurfaceDessin& s)
{
    int d = 0;
    if (auto* imp = dynamic_cast<SurfaceImprimante*>(&s)) d = imp->PrintQuality();
    else d = int(std::lround(s.ResolutionX()));
    // An inch has 1440 twips, so 2.4 twips per pixel gives 600 dots per inch. This covers a
    // quality that is zero or a negative code rather than a resolution.
    if (d < 1) d = Vb::CInt(1440.0 / s.TwipsPerPixelX());
    return d;
}

int16_t OrientationSurface(SurfaceDessin& s)
{
    if (auto* imp = dynamic_cast<SurfaceImprimante*>(&s)) return imp->Orientation();
    return s.TaillePixels().width() > s.TaillePixels().height() ? 2 : 1;
}

}  // namespace

namespace GR1 {

SurfaceDessin* SurfaceCourante()
{
    switch (ModeAffichage) {
    case 0: {
        // A level outside 0..2 uses window 0. The slot is read again after the creation callback,
        // which returns nothing used here, and it can still be null.
        const int niveau = NiveauCourant >= 0 && NiveauCourant <= 2 ? NiveauCourant : 0;
        if (!Surfaces.fenetre[size_t(niveau)] && ServicesDuDessin.CreerFenetreCarte)
            ServicesDuDessin.CreerFenetreCarte();
        return Surfaces.fenetre[size_t(niveau)];
    }
    case 7: return Surfaces.imprimante;
    case 12: return Surfaces.cours;
    case -1: return Surfaces.agrandie;
    default: return nullptr;
    }
}

PaireSimple GetDecalageSurface()
{
    if (ModeAffichage == 7) return DecalageImprimante;
    if (ModeAffichage == -1) return DecalageAgrandi;
    return DecalageEcran;
}

bool EstCarteCielInversee()
{
    return AS::DansClasseCommande("carte-ciel-inversible", CommandeCarte) && OptInt[165] == 1;
}

void LireRapportEcran()
{
    RapportEcran = float(Vb::Val(OptionsVoisins::Fichiers(65)) / 100.0);
    // A setting of 95 gives 0.95; one of 0 or 300 falls outside the range and becomes 1.
    if (RapportEcran < 0.5f || RapportEcran > 1.5f) RapportEcran = 1.0f;
}

void CalculerRapportSurface()
{
    if (ModeAffichage == 7 || ModeAffichage == 8) {
        if (RapportVertical[1] > 0) {
            RapportVertical[0] = RapportVertical[1];
            SurfaceDessin* imp = Surfaces.imprimante;
            // Landscape printing of command 305 stretches the ratio by width over height: 1.0 on a
            // 3000 by 2000 page becomes 1.5.
            if (imp && OrientationSurface(*imp) == 2 && CommandeCarte == 305) {
                const double l = Vb::Int(imp->Width()), h = Vb::Int(imp->Height());
                if (h != 0) RapportVertical[0] = float(RapportVertical[0] * l / h);
            }
        } else {
            Messages::Afficher(Ressources::Texte(1570));
            ModeAffichage = 0;
        }
        return;
    }
    if (ModeAffichage == 0 || ModeAffichage == 12 || ModeAffichage == -1) {
        SurfaceDessin* s = SurfaceCourante();
        // Without a surface or a height the previous ratio stays, which also avoids a division by
        // zero. A surface of 1000 by 800 with RapportEcran 1.0 gives 1.25.
        if (!s || s->Height() == 0) return;
        RapportVertical[0] = float(RapportEcran * s->Width() / s->Height());
    }
}

void RafraichirSurface()
{
    if (ModeAffichage == -1 || ModeAffichage == 0)
        if (SurfaceDessin* s = SurfaceCourante()) s->Refresh();
    FC::DoEventsSiLibre();
}

}  // namespace GR1

namespace GR {

float SinusEchelle(float angle) { return std::sin(angle) * RapportVertical[0]; }

bool EstImprimante() { return ModeAffichage == 7 && Surfaces.imprimante; }

// Start code 982, then OptInt[232], take precedence over the table. At 600 dots per inch the table
// gives 6, or 4 with start code 983 and 5 with 984. The values r starts with apply when no row
// matches, as at 4800.
int16_t FacteurPlumeImprimante(int d)
{
    if (CodeDemarrage == 982) return 2;
    if (OptInt[232] == 1 && d >= 600) return 4;
    struct Rang { int bas, haut; int16_t f, f983, f984; };
    static constexpr Rang kRangs[] = {
        {50, 199, 1, 1, 1}, {200, 399, 2, 2, 2}, {400, 599, 4, 4, 4},
        {600, 1199, 6, 4, 5}, {1200, 2399, 12, 5, 8}, {2400, 4799, 20, 6, 10},
    };
    Rang r{0, 0, 24, 7, 12};
    for (const Rang& x : kRangs)
        if (d >= x.bas && d <= x.haut) r = x;
    if (CodeDemarrage == 983) return r.f983;
    if (CodeDemarrage == 984) return r.f984;
    return r.f;
}

void SetProprieteSurface(int16_t selecteur, int16_t& valeur)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    switch (selecteur) {
    case -1: s->Cls(); break;
    case 0:
        // The unscaled width is kept before valeur is overwritten with the scaled one. At 300 dots
        // per inch a width of 2 normally becomes 4, so passing the same variable again would scale
        // it twice.
        EpaisseurTraitDemandee = valeur;
        if (ModeAffichage == 7) valeur = int16_t(valeur * FacteurPlumeImprimante(ResolutionImprimante(*s)));
        s->SetDrawWidth(valeur);
        break;
    case 1: s->SetDrawStyle(valeur); break;   // a refused style keeps the old one
    case 2: s->SetDrawMode(valeur); break;
    case 3:
        if (valeur > 0) s->Font().Size = valeur;
        break;
    default: break;
    }
}

void SetEpaisseurTraitAnneau(float largeurBase)
{
    const auto& cycle = ServicesDuDessin.EstCycleGraphique;
    const bool estCycle = cycle && cycle(CommandePrecedente);
    int16_t largeur = 0;
    if (estCycle) {
        largeur = ServicesDuDessin.GetNombreBandes ? ServicesDuDessin.GetNombreBandes() : 1;
    } else {
        // The widening by 1 has its own option for the printer, 78, and another for the remaining
        // modes, 89.
        const bool doubler = ModeAffichage == 7 ? OptInt[78] == 1 : OptInt[89] == 1;
        largeur = Vb::CInt(doubler ? largeurBase + 1 : largeurBase);
    }
    SetProprieteSurface(0, largeur);
}

int32_t CouleurPourImprimante(bool forcerNoir, int32_t couleur)
{
    if (ModeAffichage != 7) return couleur;
    if (OptInt[65] == 1) return 0;
    // White becomes black on paper unless options 214 and 210 are both on and the caller does not
    // force black.
    if (couleur == 0xFFFFFF && !(OptInt[214] != 0 && OptInt[210] != 0 && !forcerNoir)) return 0;
    return couleur;
}

void SetRemplissage(int32_t couleurTrait, int32_t couleurRemplissage, int16_t styleRemplissage)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    if (ModeAffichage == 7) {
        couleurTrait = CouleurPourImprimante(false, couleurTrait);
        couleurRemplissage = CouleurPourImprimante(false, couleurRemplissage);
        // Both colours are 0 by now, so hatching keeps a filled area from printing as solid black.
        if (OptInt[65] == 1) styleRemplissage = StyleRemplissage::DiagonaleDescendante;
    }
    s->SetFillStyle(styleRemplissage);
    s->SetForeColor(couleurTrait);
    s->SetFillColor(couleurRemplissage);
}

void AnnulerRemplissage()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    s->SetFillStyle(StyleRemplissage::Transparent);
    s->SetFillColor(0);
}

Polygone& PolygoneCourantObjet()
{
    if (!PolygoneCourant) {
        Polygone::DefinirSinusEchelle(&SinusPolygone);
        PolygoneCourant = std::make_unique<Polygone>();
    }
    return *PolygoneCourant;
}

// Without avecDecalage the shared polygon keeps the offset an earlier binding gave it.
void LierPolygoneSurface(bool avecDecalage)
{
    Polygone& p = PolygoneCourantObjet();
    p.Device(GR1::SurfaceCourante());
    if (avecDecalage) {
        const PaireSimple d = GR1::GetDecalageSurface();
        p.SetDecentre(d.x, d.y);
    }
}

// Creates the missing polygons of the range and binds them to the current surface and its offset;
// numbers outside the table are skipped. The counter is an int, so the loop ends even when dernier
// is 32767.
void DessinerPolygones(int16_t premier, int16_t dernier)
{
    const PaireSimple d = GR1::GetDecalageSurface();
    for (int n = premier; n <= dernier; ++n) {
        if (n < 0 || n >= int(TablePolygones.size())) continue;
        auto& p = TablePolygones[size_t(n)];
        if (!p) p = std::make_unique<Polygone>();
        p->Device(GR1::SurfaceCourante());
        p->SetDecentre(d.x, d.y);
    }
}

void CalculerNiveauxCommande()
{
    // Saved here and put back at the end because the callbacks can change CommandeCourante.
    // SlotCourant is not put back: it stays at the slot of the last filled level.
    const int16_t commande = CommandeCourante;
    if (commande != 102 && commande != 119) return;
    for (int niveau = 0; niveau <= 3; ++niveau) {
        if (CommandesNiveaux[size_t(niveau)] == kNiveauVide) continue;
        SlotCourant = SaisiesNiveaux[size_t(niveau)];
        if (commande == 102) {
            if (ServicesDuDessin.CalculerForces) ServicesDuDessin.CalculerForces();
        } else if (ServicesDuDessin.CalculerPositionsMondaines) {
            // A nonzero OptInt[30] forces method 2; otherwise a previous command 40 gives 0, and
            // OptInt[4] decides the rest.
            const int16_t methode = OptInt[30] != 0 ? 2 : (CommandePrecedente == 40 ? 0 : OptInt[4]);
            const int16_t reference = CommandeCarteFenetre == 80 ? 0 : SaisiesNiveaux[size_t(niveau)];
            ServicesDuDessin.CalculerPositionsMondaines(methode, reference);
        }
    }
    if (ModeAffichage == 1) ModeAffichage = 0;
    CommandeCourante = commande;
}

}  // namespace GR

namespace GRZ {

void SetTexteTransparentImprimante()
{
    if (Surfaces.imprimante) Surfaces.imprimante->SetFontTransparent(true);
}

}  // namespace GRZ
