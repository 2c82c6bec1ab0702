/*
 * Turns strength scores into a row of points whose height stands for the score, and lets a dragged
 * point rewrite its score. AfficherGraphiqueForces has the scores computed and PlacerGraphique
 * place them, then keeps the result in GraphiqueCourant, which redraws and drags share. From then
 * on the heights lead: ScoreDeHauteur reads each score back through the calibration fixed at
 * placing. After a drag, RedessinerGraphiqueForces must take over the new positions before it
 * draws.
 */
#include "speciaux/GraphiqueForces.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ChainesPlanetes.h"
#include "techniques/Forces.h"

#include <cmath>
#include <limits>

namespace MA {
namespace {

constexpr float kSansScoreGraphique = 360000.0f;

// In the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
int ArrondiPair(double x) { return int(std::nearbyint(x)); }

}  // namespace

// The first pass collects the accepted points and their score range, which the second needs to
// place them. When every score is 0 the points are returned with `vide` still true, so the caller
// can tell this case from a graph without points.
GraphiqueForces PlacerGraphique(const std::array<float, 47>& scores, const std::array<bool, 47>& retenu)
{
    GraphiqueForces g;
    double min = 30000, max = -30000;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!retenu[size_t(p)] || scores[size_t(p)] == kSansScoreGraphique) continue;
        g.points.push_back({p, 0, 0, scores[size_t(p)]});
        min = std::min<double>(min, scores[size_t(p)]);
        max = std::max<double>(max, scores[size_t(p)]);
    }
    if (g.points.empty() || (min == 0 && max == min)) return g;
    double e = (max - min) * 1.2;
    // Equal scores have no range; 1 avoids a division by zero and puts every point at y = 360.
    if (e == 0) e = 1;
    const double n = double(g.points.size());
    for (size_t k = 0; k < g.points.size(); ++k) {
        PointGraphique& q = g.points[k];
        // Four points stand at x = -400, -200, 0 and 200: steps of 1000 / (n + 1) from the left
        // margin.
        q.x = ArrondiPair((double(k) / (n + 1) + 0.1 - 0.5) * 1000);
        // Scores 10, 25 and 40 give e = 36 and y = 360, -15 and -390; a higher score stands
        // higher, so its y is smaller.
        q.y = ArrondiPair((-(q.score - min) / e - 0.1 + 0.5) * 0.9 * 1000);
        if (q.y < g.yFort) {
            g.yFort = q.y;
            g.scoreFort = ArrondiPair(q.score);
        }
        if (q.y > g.yFaible) {
            g.yFaible = q.y;
            g.scoreFaible = ArrondiPair(q.score);
        }
    }
    g.vide = false;
    return g;
}

double ScoreDeHauteur(const GraphiqueForces& g, int y)
{
    // Scores 10 at y = 360 and 40 at y = -390 give k = -0.04, so y = -15 reads 25. Heights beyond
    // the two extremes follow the same line, without a limit. When both heights are equal, 1
    // replaces a division by zero.
    const double k = g.yFaible != g.yFort ? double(g.scoreFaible - g.scoreFort) / (g.yFaible - g.yFort) : 1.0;
    return (y - g.yFort) * k + g.scoreFort;
}

void RelireScores(GraphiqueForces& g)
{
    for (PointGraphique& q : g.points) q.score = float(ScoreDeHauteur(g, q.y));
}

// The calibration stays as placed, so moving one point leaves the scores of the others unchanged.
// A slot out of range changes the graph only; a point not in the graph changes nothing and returns
// false.
bool DeplacerPoint(GraphiqueForces& g, int16_t p, int y, int16_t slot)
{
    for (PointGraphique& q : g.points) {
        if (q.point != p) continue;
        q.y = y;
        q.score = float(ScoreDeHauteur(g, y));
        if (slot >= 0 && slot < kNombreSlots) ForcesPlanetes[size_t(slot)][size_t(p)] = q.score;
        return true;
    }
    return false;
}

bool SuivreDeplacements(float decalageX, float decalageY)
{
    bool deplace = false;
    for (PointGraphique& q : GraphiqueCourant.points) {
        const size_t i = size_t(q.point - Visual::kPremierPointZone);
        const int x = Visual::ZonesClic.pointsX[i][0][0] - ArrondiPair(decalageX);
        const int y = Visual::ZonesClic.pointsY[i][0][0] - ArrondiPair(decalageY);
        // A glyph drawn at x = 0 is recorded at x = 1.
        if ((x == q.x || (q.x == 0 && x == 1)) && y == q.y) continue;
        q.x = x;
        // This changes fields of the vector being walked but adds or removes no element, so `q`
        // stays valid.
        DeplacerPoint(GraphiqueCourant, q.point, y, 0);
        deplace = true;
    }
    return deplace;
}

void DessinerGraphiqueForces()
{
    if (GraphiqueCourant.vide || !GR1::SurfaceCourante()) return;
    // The labels read the scores of the screen's heights; a printed graph is the screen's (the
    // user's drags included) at the printed size, with the same scores under its points.
    RelireScores(GraphiqueCourant);
    const EchelleFigure echelle = EchelleDessinFigure();
    // Scaling is done on a copy: the shared graph must keep unscaled units, in which its
    // calibration is expressed.
    GraphiqueForces g = GraphiqueCourant;
    for (PointGraphique& q : g.points) {
        q.x = echelle.X(q.x);
        q.y = echelle.Y(q.y);
    }
    const float u = echelle.unite;
    const int32_t couleur = GestionCouleurs::CouleurElement(180);
    // The mean height, from the leftmost to the rightmost point.
    double somme = 0;
    int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
    for (const PointGraphique& q : g.points) {
        somme += q.y;
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
    }
    // `vide` is false here, which PlacerGraphique sets only with at least one point, so the
    // divisor is not 0.
    const float moyenne = float(somme / double(g.points.size()));
    GR1::TracerLigne(minX - u, moyenne, false, maxX + u, moyenne, couleur, 0);
    // From the leftmost point, each point joined to the nearest one on its right (a point dragged
    // sideways is joined where it now stands).
    const PointGraphique* courant = nullptr;
    for (const PointGraphique& q : g.points)
        if (!courant || q.x < courant->x) courant = &q;
    // Each pass looks strictly to the right, so of several points at one x only the first in the
    // list is joined.
    for (size_t pas = 1; pas < g.points.size(); ++pas) {
        const PointGraphique* suivant = nullptr;
        for (const PointGraphique& q : g.points)
            if (q.x > courant->x && (!suivant || q.x < suivant->x)) suivant = &q;
        if (!suivant) break;
        GR1::TracerLigne(float(courant->x), float(courant->y), false, float(suivant->x), float(suivant->y), couleur, 0);
        courant = suivant;
    }
    for (const PointGraphique& q : g.points) {
        const int32_t c = GestionCouleurs::CouleurPoint(q.point);
        // The size is 1.5 when OptInt[8] is 100 and 1.6 when it is 120.
        GR1::DessinerSymbole(q.point, float(q.x), float(q.y), 1.5f + (OptInt[8] / 100.0f - 1) / 2, u, c);
        if (ServicesDuDessin.MemoriserZoneClic)
            ServicesDuDessin.MemoriserZoneClic(2, q.point, float(q.x), float(q.y), 2 * u);
        GR1::TracerCercle(float(q.x), float(q.y), 2 * u, c, 0, 0);
        TypTexteCouleur t;
        t.Texte = QString::number(ArrondiPair(q.score));
        t.Couleur = couleur;
        t.Taille = 1;
        GR::AfficherTexte(false, 11, 0, float(q.x), q.y + 3 * u * RapportVertical[0], t);
    }
}

void RedessinerGraphiqueForces()
{
    const PaireSimple o = GR1::GetDecalageSurface();
    SuivreDeplacements(o.x, o.y);
    if (!GR1::SurfaceCourante()) return;
    int16_t rien = 0;
    GR::SetProprieteSurface(-1, rien);
    const int16_t slot = SlotCourant;
    // Slot 0 is current while drawing, the slot whose click zones and scores SuivreDeplacements
    // uses.
    SlotCourant = 0;
    DessinerGraphiqueForces();
    SlotCourant = slot;
    GR1::RafraichirSurface();
}

void AfficherGraphiqueForces()
{
    const int16_t s = SlotCourant;
    {
        // The mode is put back after the computation because the choice below between placing anew
        // and reusing the graph depends on it.
        const int16_t mode = ModeAffichage;
        FORCES::CalculerForces();
        ModeAffichage = mode;
    }
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    // The page dialog of a print cancelled: nothing drawn, the window left as it was.
    if (DialogueAnnule) {
        DialogueAnnule = false;
        SlotCourant = s;
        return;
    }
    // Other modes skip the placing and draw the stored graph, so dragged positions are kept.
    if (ModeAffichage == 0) {
        std::array<float, 47> scores{};
        std::array<bool, 47> retenus{};
        for (int16_t p = 0; p <= 46; ++p) {
            scores[size_t(p)] = ForcesPlanetes[size_t(s)][size_t(p)];
            retenus[size_t(p)] = FC::PointSelectionne(false, s, p, 1);
        }
        GraphiqueCourant = PlacerGraphique(scores, retenus);
        // Every score 0: nothing to draw.
        if (GraphiqueCourant.vide && !GraphiqueCourant.points.empty() && ServicesDispatch.Bip) ServicesDispatch.Bip();
    }
    // Returns at once for an empty graph; the window is still finished and titled.
    DessinerGraphiqueForces();
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    TI::AfficherTitreCarte(CommandeCarte);
    SlotCourant = s;
}

}  // namespace MA
