/*
 * Draws the house trees chosen by OptInt[192] and records where their glyphs stand.
 * DiagrammeMondrel prepares slot 0's chart and the window, derives the drawing units and calls
 * DessinerArbre for each tree. That function places the twelve houses, draws the figure through
 * them, then adds signs and rulers. The positions go into GlyphesCourants, which GlyphesDessines
 * exposes until the next drawing replaces them.
 */
#include "speciaux/ArbreMondrel.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "techniques/Mondrel.h"

#include <cmath>

namespace Mondrel {
namespace {

std::vector<GlyphesMaison> GlyphesCourants;

void DessinerArbre(int n, float u, float v, float taille)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    // Without a surface the tree is left out altogether, its glyph records included.
    if (!s) return;
    const Arbre a = ArbreNumero(n);
    // The tree's scale acts on the spacing and the symbols, but not on its horizontal place x0.
    const float e = float(a.echelle), x0 = float(a.x0) * u;
    const float dx = 35 * u * e, dy = 35 * v * e;
    const float ts = taille * e;
    const int32_t fonce = GestionCouleurs::CouleurGrisFonce(), clair = GestionCouleurs::CouleurGrisClair();
    std::array<std::array<float, 2>, 12> pos{};
    for (int h = 1; h <= 12; ++h) {
        const auto p = PositionMaison(h, x0, dx, dy);
        // House h sits at index h - 1, which all the index lists below rely on.
        pos[size_t(h - 1)] = {float(p[0]), float(p[1])};
    }
    // Three diamonds, from the lowest up.
    for (int m = -1; m <= 1; ++m) {
        const size_t k = size_t(1 - m);
        // Corners are three houses apart and the first is repeated to close the outline: m = -1
        // gives k = 2, the houses 3, 6, 9, 12 and 3 again.
        const size_t coins[5] = {k, k + 3, k + 6, k + 9, k};
        GR1::PlacerPoint(s, pos[coins[0]][0], pos[coins[0]][1], fonce);
        for (size_t i = 1; i < 5; ++i) GR1::ProlongerSegment(s, pos[coins[i]][0], pos[coins[i]][1], fonce);
    }
    // The frame through the houses 1, 7, 9 and 3.
    const size_t cadre[5] = {0, 6, 8, 2, 0};
    // Sets the starting point, so the loop begins at 1; the list ends on house 1 again to close
    // the frame.
    GR1::PlacerPoint(s, pos[0][0], pos[0][1], fonce);
    for (size_t i = 1; i < 5; ++i) GR1::ProlongerSegment(s, pos[cadre[i]][0], pos[cadre[i]][1], fonce);
    // Circles around the houses 5, 6 and 11, and the wide one around house 6.
    GR1::TracerCercleSimple(s, pos[4][0], pos[4][1], dx, clair);
    GR1::TracerCercleSimple(s, pos[5][0], pos[5][1], dx, clair);
    GR1::TracerCercleSimple(s, pos[10][0], pos[10][1], dx, clair);
    GR1::TracerCercleSimple(s, pos[5][0], pos[5][1], dx * float(std::sqrt(2.0)), clair);
    // Diagonals, the vertical axis and the three horizontals.
    GR1::TracerSegment(s, x0 - 1.7f * dx, -1.7f * dy, x0 + 1.7f * dx, 1.7f * dy, fonce);
    GR1::TracerSegment(s, x0 - 1.7f * dx, 1.7f * dy, x0 + 1.7f * dx, -1.7f * dy, fonce);
    const int32_t axe = GestionCouleurs::CouleurElement(180);
    GR1::TracerSegment(s, x0, 2.3f * dy, x0, -2.3f * dy, axe);
    // Each line joins a house to the one six further on: 1 to 7, 2 to 8, 3 to 9.
    for (size_t i = 0; i < 3; ++i) GR1::TracerSegment(s, pos[i][0], pos[i][1], pos[i + 6][0], pos[i + 6][1], axe);

    // Houses are read from SlotCourant, which DiagrammeMondrel has set to 0.
    const std::array<Maison, 12> maisons = MaisonsArbre(a.schema, SlotCourant);
    for (int h = 1; h <= 12; ++h) {
        const size_t p = size_t(h - 1);
        const Maison& m = maisons[p];
        const float x = pos[p][0], y = pos[p][1];
        // By default the ruler's line stands above the house position and the cusp sign's line
        // below it.
        float ligneGlyphes = y + 3.5f * v, ligneSigne = y - 2.5f * v;
        // Houses 6 and 10 share a place: their glyphs stand below and above it.
        if (p == 5) {
            ligneGlyphes = y - 7.5f * v;
            ligneSigne = y - 3 * v;
        } else if (p == 9) {
            ligneGlyphes = y + 7.5f * v;
            ligneSigne = y + 3 * v;
        }
        // Start code 196 shows each house's ruler beside its own sign, without the cusp's glyph.
        const bool essai = CodeDemarrage == 196;
        const int16_t signe = essai ? m.signeCuspide : m.signeMaitre;
        // Recorded before the test for a ruler, so each house of a drawn tree has an entry;
        // without a ruler its last sign is -1.
        GlyphesCourants.push_back({n, h, x, y, ligneGlyphes, ligneSigne, m.signeCuspide, m.maitre, m.signeMaitre,
                                   m.maitre >= 0 && !essai, m.maitre >= 0 ? signe : int16_t(-1)});
        if (m.maitre < 0) continue;
        if (!essai) {
            // Sign symbols are numbered below zero: sign 0 is symbol -12 and sign 11 is symbol -1.
            GR1::DessinerSymbole(int16_t(m.signeCuspide - 12), x, ligneSigne, 1.2f, ts, clair);
            if (ServicesDuDessin.MemoriserZoneClic)
                ServicesDuDessin.MemoriserZoneClic(2, m.maitre, x - 2 * v, ligneGlyphes, ts);
        }
        const int32_t couleurMaitre = m.maitre == 92 ? OptCouleur[180] : GestionCouleurs::CouleurPoint(m.maitre);
        GR1::DessinerSymbole(m.maitre, x - 2 * v, ligneGlyphes, 0.9f, ts, couleurMaitre);
        // Sign colours follow entry 180, so sign 0 uses entry 181.
        GR1::DessinerSymbole(int16_t(signe - 12), x + 2 * v, ligneGlyphes, 1.2f, ts,
                             OptCouleur[size_t(180 + signe + 1)]);
    }
}

}  // namespace

const std::vector<GlyphesMaison>& GlyphesDessines() { return GlyphesCourants; }

// The caller's SlotCourant returns on leaving, whatever the calls below do to it.
void DiagrammeMondrel()
{
    const Restaurer<int16_t> slotCourant(SlotCourant);
    if (ModeAffichage == 0 || ModeAffichage == 1) {
        // Guards the output mode during the computation only; the block's end restores it before
        // the test for mode 7 below. In modes other than 0 and 1 the chart is drawn as already
        // computed.
        const Restaurer<int16_t> mode(ModeAffichage);
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(CommandeCourante, 2);
    }
    SlotCourant = 0;
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    // Set again in case preparing the window moved it, since the trees read their houses from the
    // current slot.
    SlotCourant = 0;
    const float correction = GestionCarte::GetCorrectionHorizontale();
    float u = 4.65f * correction;
    // A ratio of zero counts as 1, otherwise the figure would have no height.
    float v = u * (RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f);
    if (ModeAffichage == 7) {
        // Both units take the same print factor, so the proportions are kept.
        const float t = GestionCarte::GetTailleImpression(false) * 0.92f;
        u *= t;
        v *= t;
    }
    // OptInt[8] is a percentage: 150 with a correction of 1 gives a size of 24.
    const float taille = 16.0f * OptInt[8] / 100 * correction;
    // Emptied once here and not in DessinerArbre, so that the glyphs of several trees add up.
    GlyphesCourants.clear();
    for (int n : ArbresDuChoix(OptInt[192]))
        if (n > 0) DessinerArbre(n, u, v, taille);
    // Set before the closing step and the title, which is chosen by this command number.
    CommandeCarte = 459;
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    TI::AfficherTitreCarte(CommandeCarte);
}

}  // namespace Mondrel
