/*
 * Draws chart points as circles joined by arrows from each ruler to the points in its signs.
 * AfficherFigureChaines computes the chart, gathers the shown points with their rulers, and has
 * one of three layouts, tree, circle or rows, fill the shared FigureCourante in screen units.
 * DessinerFigureChaines scales a copy of it, draws it and records the click zones.
 * RedessinerFigureChaines goes the other way: it reads those zones back into FigureCourante after
 * a drag and draws again, so a layout must exist before it is called.
 */
#include "speciaux/ChainesPlanetes.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace MA {
namespace {

// Halves round away from zero, so places mirrored about the centre stay mirrored.
int Arrondi(double x) { return int(std::lround(x)); }

// The rulers of a longitude's sign as chart points: the Earth or Vulcan of a scheme is the extra
// point that carries it, when the chart has one.
I8::Paire MaitresDe(double longitude) { return I8::MaitresDuSigneEnPoints(27, I8::kSansSigne, longitude); }

// ---- The tree -----------------------------------------------------------------------------------
constexpr int kRangs = 13, kCellules = 12;

// Working grid of the tree layout. `colonne` holds the next column to try in each row.
// DispositionArbre must fill `liens` with '-' and `rangs` with -1 before use, because 0 is a valid
// point number and would pass for an occupied cell.
struct Arbre {
    std::array<std::array<char, 47>, 47> liens{};   // [ruler][point]: '-', '1', 'A' (itself), 'P' (placed)
    std::array<std::array<int, kCellules>, kRangs> rangs{};
    std::array<int, kRangs> colonne{};
    std::array<int, 47> place{};       // -1 placed or not shown, 0 still to place
    std::array<int, 47> receptions{};

    // A link turned to 'P' no longer counts, so the receptions and cycles have to be searched
    // before anything is placed.
    bool Gouverne(int r, int p) const {
        return liens[size_t(r)][size_t(p)] == '1' || liens[size_t(r)][size_t(p)] == 'A';
    }
    bool GouverneEncore(int r) const
    {
        // Looks for '1' only: a point that rules nothing but itself has no descendants to place.
        return std::find(liens[size_t(r)].begin(), liens[size_t(r)].end(), '1') != liens[size_t(r)].end();
    }

    void PlacerDansRang(int rang, int maitre, int point)
    {
        if (rang < 0 || rang >= kRangs) return;
        // A reference, so the column moved past occupied cells is kept for the next point of the
        // row.
        int& c = colonne[size_t(rang)];
        while (c < kCellules && rangs[size_t(rang)][size_t(c)] >= 0) ++c;
        // A full row takes no more points: the point counts as placed and is left out.
        place[size_t(point)] = -1;
        // Only this ruler's link changes. A point with two rulers keeps its '1' under the other
        // one, and it is `place` that prevents a second placing.
        liens[size_t(maitre)][size_t(point)] = 'P';
        if (c >= kCellules) return;
        rangs[size_t(rang)][size_t(c)] = point;
        // Pushes the row below to this column at least, so that the point's descendants start
        // under it or to its right.
        if (rang + 1 < kRangs && colonne[size_t(rang + 1)] < c) colonne[size_t(rang + 1)] = c;
        ++c;
    }

    void AlignerColonnes(int rang)
    {
        // Brings the rows from `rang` down to the furthest column reached by one of them, so that
        // what is placed next starts to the right of all of it.
        int m = 0;
        for (int r = rang; r < kRangs; ++r) m = std::max(m, colonne[size_t(r)]);
        for (int r = rang; r < kRangs; ++r) colonne[size_t(r)] = m;
    }

    void PlacerDescendants(int p, int rang, int profondeur)
    {
        // Stops at the last row and at a fixed depth, which bounds the recursion whatever the
        // links are.
        if (profondeur > 12 || rang >= kRangs) return;
        for (int j = 0; j <= 46; ++j) {
            // Points in a reception are left to DispositionArbre, which puts them in the top row
            // and clears their count.
            if (liens[size_t(p)][size_t(j)] != '1' || receptions[size_t(j)] > 0 || place[size_t(j)] == -1) continue;
            if (liens[size_t(j)][size_t(j)] != 'A') {
                // Not straight under a point that it rules.
                for (int i = 0; i < rang; ++i) {
                    // Each row above is looked at in the column reached so far, and a match moves
                    // the point one column to the right. The link back to the ruled point then
                    // runs at a slant instead of straight up the column.
                    const int c = colonne[size_t(rang)];
                    if (c >= kCellules) break;
                    const int d = rangs[size_t(i)][size_t(c)];
                    if (d >= 0 && liens[size_t(j)][size_t(d)] != '-') ++colonne[size_t(rang)];
                }
                PlacerDansRang(rang, p, j);
                if (GouverneEncore(j)) PlacerDescendants(j, rang + 1, profondeur + 1);
            } else if (GouverneEncore(j)) {
                PlacerDescendants(j, rang, profondeur + 1);
            }
        }
    }
};

// The arrow or line between two points of the figure, both ends on the points' circles; the
// arrow's tip at `vers`.
void TracerLien(bool fleche, const FigureChaines& f, int de, int vers, int32_t couleur, float u, float v)
{
    const double x1 = f.x[size_t(de)], y1 = f.y[size_t(de)], x2 = f.x[size_t(vers)], y2 = f.y[size_t(vers)];
    double a;
    if (x1 == x2) a = y2 >= y1 ? FC::Pi / 2 : 3 * FC::Pi / 2;
    else a = std::atan2(y2 - y1, x2 - x1);
    // 2u is the radius of the circles drawn by DessinerFigureChaines; the two must change together
    // or the ends will float or cut into the glyphs. The vertical part also takes the surface
    // ratio v.
    const double dx = 2 * u * std::cos(a), dy = 2 * u * std::sin(a) * v;
    const float ax = float(x1 + dx), ay = float(y1 + dy);   // leaving the ruler's circle
    const float bx = float(x2 - dx), by = float(y2 - dy);   // reaching the ruled point's circle
    if (!fleche) {
        GR1::TracerLigne(ax, ay, false, bx, by, couleur, 0);
        return;
    }
    // The notch 0.6 u behind the tip, the two barbs 1.2 u long.
    const float nx = float(bx - 0.6 * u * std::cos(a)), ny = float(by - 0.6 * u * std::sin(a) * v);
    GR1::TracerLigne(ax, ay, false, nx, ny, couleur, 0);
    // The barbs lie 30 degrees to either side and reach 1.2 cos 30° = 1.04 u behind the tip,
    // further back than the notch, so the four short lines close a swept-back head.
    for (double cote : {a - FC::Pi / 6, a + FC::Pi / 6}) {
        const float px = float(bx - 1.2 * u * std::cos(cote)), py = float(by - 1.2 * u * std::sin(cote) * v);
        GR1::TracerLigne(bx, by, false, px, py, couleur, 0);
        GR1::TracerLigne(px, py, false, nx, ny, couleur, 0);
    }
}

}  // namespace

FigureChaines DispositionCercle(const std::array<bool, 47>& affiches)
{
    FigureChaines f;
    const int m = int(std::count(affiches.begin(), affiches.end(), true));
    int k = 0;
    for (size_t p = 0; p < 47; ++p) {
        if (!affiches[p]) continue;
        // The first point stands at the left, at (-350, 0), and the others follow at equal angles:
        // with four points the second is at (0, -350). With no point shown the division by m is
        // never reached.
        const double a = FC::Pi + k * 2 * FC::Pi / m;
        f.x[p] = Arrondi(0.35 * 1000 * std::cos(a));
        f.y[p] = Arrondi(0.35 * 1000 * std::sin(a));
        ++k;
    }
    return f;
}

FigureChaines DispositionRangs(const std::array<bool, 47>& figure, const MaitresPoints& maitres)
{
    FigureChaines f;
    const int n = int(std::count(figure.begin(), figure.end(), true));
    if (n == 0) return f;
    // The steps shrink as points are added: 9 points give 100 units, 4 give 200.
    const int pasColonne = Arrondi(1000.0 / (n + 1)), pasRang = pasColonne;
    for (size_t p = 0; p < 47; ++p)
        if (figure[p]) {
            f.x[p] = int(p) * pasColonne;
            f.y[p] = n * pasRang;
        }
    // Each point rises a row for each further ruler along its longest chain, and never stands
    // lower than a ruler it reaches.
    std::vector<int> chaine(size_t(n), -1);
    // Walks from `origine` through its rulers, with `d` falling by one at each step, and keeps the
    // smallest height found. With n = 4, a point whose ruler stands in its own sign gets 3 rows,
    // then 2 at the ruler, where the walk stops. A point without rulers stays at row n.
    std::function<void(int, int, int)> niveau = [&](int d, int origine, int courant) {
        if (courant < 0 || courant > 46 || maitres[size_t(courant)].empty() || d < 0) return;
        int& yo = f.y[size_t(origine)];
        if (d * pasRang < yo) yo = d * pasRang;
        for (int16_t r : maitres[size_t(courant)]) {
            chaine[size_t(d)] = r;
            if (f.y[size_t(r)] < yo) yo = f.y[size_t(r)];
            // `chaine` holds the rulers met from level n - 1 down to d. Meeting one of them again,
            // or the origin, ends the branch; receptions and longer cycles would otherwise be
            // walked round until d ran out.
            bool vu = r == origine;
            for (int k = d + 1; k < n && !vu; ++k) vu = chaine[size_t(k)] == r;
            if (!vu) niveau(d - 1, origine, r);
        }
    };
    for (int j = 0; j < 47; ++j)
        if (figure[size_t(j)]) niveau(n - 1, j, j);
    // The rows, staggered one way then the other, spread by their number of points.
    const auto yNiveau = f.y;
    // A quarter of a column, reversed at each row, empty rows included, so that single points in
    // neighbouring rows do not stand exactly above one another.
    double decalage = -0.25;
    for (int r = 0; r <= n + 1; ++r) {
        std::vector<int> membres;
        // Membership is read from the copy of the heights, because the loop below alters f.y and a
        // tilted point could otherwise be taken into another row.
        for (int p = 0; p < 47; ++p)
            if (figure[size_t(p)] && std::abs(double(yNiveau[size_t(p)]) / pasRang - r) < 0.5) membres.push_back(p);
        const int c = int(membres.size());
        // Small rows are spread wider: two points stand at -1.25 and +1.25 columns, three at
        // -1.75, 0 and +1.75. The same g also tilts the row, by a quarter of a row step at each
        // end for two points.
        const double facteur = c <= 1 ? 0 : c == 2 ? 2.5 : c == 3 ? 1.75 : c == 4 ? 1.5 : c <= 6 ? 1.25 : 1.0;
        for (int k = 0; k < c; ++k) {
            const double g = (k - (c - 1) / 2.0) * facteur;
            const size_t p = size_t(membres[size_t(k)]);
            f.x[p] = 500 - Arrondi((g + decalage) * pasColonne);
            f.y[p] = yNiveau[p] + Arrondi(g / 5 * pasRang);
        }
        decalage = -decalage;
    }
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (size_t p = 0; p < 47; ++p)
        if (figure[p]) {
            minX = std::min(minX, f.x[p]);
            maxX = std::max(maxX, f.x[p]);
            minY = std::min(minY, f.y[p]);
            maxY = std::max(maxY, f.y[p]);
        }
    for (size_t p = 0; p < 47; ++p)
        if (figure[p]) {
            // Fits the figure to the surface, centred on 0. The extra step in the divisor avoids a
            // division by zero when the points share one column or row. With n = 4 the smallest x
            // becomes (0.2 - 0.5) * 1000 = -300.
            f.x[p] = Arrondi((double(f.x[p] - minX) / (maxX - minX + pasColonne) + 1.0 / (n + 1) - 0.5) * 1000);
            // The sign is reversed, so the points with the longest chains, which had the smallest
            // heights, get the largest y.
            f.y[p] = Arrondi(-(double(f.y[p] - minY) / (maxY - minY + pasRang) + 1.0 / (n + 1) - 0.5) * 1000 * 0.93);
        }
    return f;
}

std::array<bool, 47> PointsDesRangs(const std::array<bool, 47>& affiches, const MaitresPoints& maitres,
                                    const std::array<bool, 47>& maitresDesSignes, bool tousLesPoints)
{
    // The caller has already selected these rulers, so `affiches` is not applied to them here.
    if (!tousLesPoints) return maitresDesSignes;
    std::array<bool, 47> r{};
    for (size_t p = 0; p < r.size(); ++p) r[p] = affiches[p] && !maitres[p].empty();
    return r;
}

FigureChaines DispositionArbre(const std::array<bool, 47>& affiches, const MaitresPoints& maitres)
{
    Arbre a;
    for (auto& l : a.liens) l.fill('-');
    for (auto& r : a.rangs) r.fill(-1);
    for (int e = 0; e < 47; ++e) {
        if (!affiches[size_t(e)]) a.place[size_t(e)] = -1;
        // Rulers that are not shown get no link, so every later step can take a linked ruler as
        // part of the figure.
        for (int16_t r : maitres[size_t(e)])
            if (r >= 0 && r < 47 && affiches[size_t(r)]) a.liens[size_t(r)][size_t(e)] = r == e ? 'A' : '1';
    }
    // Mutual receptions and cycles of three.
    std::vector<std::array<int, 2>> paires;
    std::vector<std::array<int, 3>> cycles;
    for (int f = 0; f < 47; ++f)
        for (int g = f + 1; g < 47; ++g) {
            if (!a.Gouverne(f, g)) continue;
            // The counts rise only together with a stored pair, which guarantees that the placing
            // loop over the pairs clears them again.
            if (a.Gouverne(g, f) && paires.size() < 10) {
                ++a.receptions[size_t(f)];
                ++a.receptions[size_t(g)];
                paires.push_back({f, g});
            }
            if (f < 45 && g < 46)
                for (int h = f + 1; h <= 46; ++h)
                    if (a.Gouverne(g, h) && a.Gouverne(h, f) && cycles.size() < 100) cycles.push_back({f, g, h});
        }
    struct Placement {
        // `rang` is the row for the point's descendants, not its own, and `colonne` is the column
        // after the point. Descendants wait until the starting points are all in place.
        int point, rang, colonne;
    };
    std::vector<Placement> placements;
    // Roots: the points in their own sign, in no reception.
    for (int g = 0; g < 47; ++g)
        if (a.liens[size_t(g)][size_t(g)] == 'A' && a.receptions[size_t(g)] == 0) {
            a.AlignerColonnes(0);
            a.PlacerDansRang(0, g, g);
            placements.push_back({g, 1, a.colonne[0]});
        }
    for (size_t i = 0; i < paires.size(); ++i)
        for (size_t k = i + 1; k < paires.size(); ++k) {
            // Brings a shared point between its two partners: pairs (3,5) and (3,7) become (5,3)
            // and (3,7), placed as 5, 3, 7 since the second 3 is skipped.
            if (paires[i][0] == paires[k][0]) std::swap(paires[i][0], paires[i][1]);
            if (paires[i][1] == paires[k][1]) std::swap(paires[k][0], paires[k][1]);
        }
    for (const auto& paire : paires)
        for (int p : paire)
            if (a.receptions[size_t(p)] > 0) {
                a.PlacerDansRang(0, p, p);
                placements.push_back({p, 1, a.colonne[0]});
                // Marks the point as done for later pairs.
                a.receptions[size_t(p)] = 0;
            }
    for (const auto& cycle : cycles) {
        // A cycle can take three columns, so no new one is started once more than four are used.
        if (a.colonne[0] > 4) break;
        int places = 0;
        for (int p : cycle) {
            if (a.place[size_t(p)] == -1) continue;
            int rang = 0;
            // The second member goes one row down between the other two: starting from an empty
            // grid, the three stand at row 0 column 0, row 1 column 1 and row 0 column 2.
            if (places == 1) {
                a.colonne[1] = a.colonne[0];
                ++a.colonne[0];
                rang = 1;
            }
            a.PlacerDansRang(rang, p, p);
            placements.push_back({p, rang + 1, a.colonne[size_t(rang)]});
            ++places;
        }
    }
    for (const Placement& pl : placements) {
        if (pl.rang >= kRangs) continue;
        int& c = a.colonne[size_t(pl.rang)];
        c = pl.colonne;
        // Steps back from the column after a top-row point to its own column: a root in column 2
        // was stored with 3. Cells already taken there are skipped by PlacerDansRang.
        if (c > 0 && c - 1 < kCellules && a.rangs[0][size_t(c - 1)] >= 0) --c;
        a.PlacerDescendants(pl.point, pl.rang, pl.rang);
    }
    const int rangReste = a.colonne[0] != 0 ? 1 : 0;
    // What is still unplaced hangs from no starting point. Each such point serves as a ruler and
    // gets its descendants placed, not itself; the test is repeated because an earlier turn may
    // have placed it.
    for (int i = 0; i < 47; ++i)
        if (a.place[size_t(i)] == 0) a.PlacerDescendants(i, rangReste, 0);

    FigureChaines f;
    int largeur = 0, dernier = 0;
    for (int r = 0; r < kRangs; ++r) {
        largeur = std::max(largeur, a.colonne[size_t(r)]);
        for (int c : a.rangs[size_t(r)])
            if (c >= 0) dernier = r;
    }
    // Steps are fixed for small trees and shrink for larger ones: 7 columns run from -400 to 6 *
    // 137 - 400 = 422, and 12 columns use a step of 78 and end at 458.
    const int pasColonne = largeur < 8 ? 137 : Arrondi(938.0 / largeur);
    const int pasRang = dernier < 6 ? 162 : Arrondi(750.0 / dernier);
    for (int r = 0; r < kRangs; ++r)
        for (int c = 0; c < kCellules; ++c) {
            const int p = a.rangs[size_t(r)][size_t(c)];
            if (p < 0) continue;
            f.x[size_t(p)] = Arrondi(double(pasColonne) * c - 400);
            f.y[size_t(p)] = Arrondi(double(pasRang) * r - 400);
        }
    return f;
}

int EchelleFigure::X(int valeur) const { return Arrondi(valeur * x); }

int EchelleFigure::Y(int valeur) const { return Arrondi(valeur * y); }

EchelleFigure EchelleDessinFigure()
{
    EchelleFigure e;
    e.unite = 20 * GestionCarte::GetCorrectionHorizontale();
    if (ModeAffichage == 7) {
        // A zero or negative percentage counts as 100. With 150, p is 1.5 and the horizontal scale
        // 1.35, so x = 400 is printed at 540.
        const double p = OptInt[10] > 0 ? OptInt[10] / 100.0 : 1.0;
        const float v = RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f;
        e.unite = float(e.unite * p);
        e.x = 0.9 * p;
        e.y = 0.7 * p * v;
    }
    return e;
}

void DessinerFigureChaines()
{
    if (ModeAffichage == 1) ModeAffichage = 0;
    if (!GR1::SurfaceCourante()) return;
    GR::SetEpaisseurTraitAnneau(1);
    const EchelleFigure e = EchelleDessinFigure();
    const float u = e.unite;
    const float v = RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f;
    // Printing: the screen layout (the user's drags included) at the printed size.
    FigureChaines f = FigureCourante;
    // Only the copy is scaled. FigureCourante has to stay in screen units, since
    // RedessinerFigureChaines compares it with the click zones.
    for (size_t i = 0; i < 47; ++i) {
        if (!f.Contient(int(i))) continue;
        f.x[i] = e.X(f.x[i]);
        f.y[i] = e.Y(f.y[i]);
    }
    const int16_t slot = SlotCourant;
    for (int16_t i = 0; i <= 46; ++i) {
        if (!f.Contient(i) || (f.x[size_t(i)] == 0 && f.y[size_t(i)] == 0)) continue;
        const float x = float(f.x[size_t(i)]), y = float(f.y[size_t(i)]);
        const int32_t c = GestionCouleurs::CouleurPoint(i);
        GR1::DessinerSymbole(i, x, y, 1.5f + (OptInt[8] / 100.0f - 1) / 2, u, c);
        if (ServicesDuDessin.MemoriserZoneClic) ServicesDuDessin.MemoriserZoneClic(2, i, x, y, 2 * u);
        GR1::TracerCercle(x, y, 2 * u, c, 0, 0);
        // Rulers are worked out again from the longitudes, as the figure holds places only. A
        // negative number means no such ruler, and a ruler left out of the layout gets no arrow.
        const I8::Paire m = MaitresDe(LongitudePoint[size_t(slot & 3)][size_t(i)]);
        const int16_t maitres[2] = {m.premier, m.second};
        for (int16_t r : maitres) {
            if (r < 0 || !f.Contient(r)) continue;
            // A point in its own sign has no arrow to draw and gets a second, slightly larger
            // circle instead.
            if (r == i) GR1::TracerCercle(x, y, 2.3f * u, c, 0, 0);
            else TracerLien(true, f, r, i, GestionCouleurs::CouleurPoint(r), u, v);
        }
    }
    GR::SetEpaisseurTraitAnneau(1);
}

void AfficherFigureChaines()
{
    const int16_t slot = SlotCourant & 3;
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    if (DialogueAnnule) return;
    // In other modes the layout is not recomputed: the last one made for the screen is drawn, with
    // the places the user gave it.
    if (ModeAffichage == 0 || ModeAffichage == 1) {
        {
            // The block limits the change: SlotCourant returns to its former value as soon as the
            // chart is computed.
            const Restaurer<int16_t> courant(SlotCourant);
            SlotCourant = slot;
            ASTHEME::CalculerTheme(JourJulienSlot[size_t(slot)], 0);
        }
        std::array<bool, 47> affiches{};
        MaitresPoints maitres;
        for (int16_t p = 0; p <= 46; ++p) {
            affiches[size_t(p)] = I8::EstPointAffiche(slot, p);
            if (!affiches[size_t(p)]) continue;
            const I8::Paire m = MaitresDe(LongitudePoint[size_t(slot)][size_t(p)]);
            for (int16_t r : {m.premier, m.second})
                if (r >= 0 && r <= 46) maitres[size_t(p)].push_back(r);
        }
        const int16_t disposition = OptInt[288];
        if (disposition == 0) {
            FigureCourante = DispositionArbre(affiches, maitres);
        } else if (disposition == 2) {
            FigureCourante = DispositionCercle(affiches);
        } else {
            // The rows: the rulers of the twelve signs.
            std::array<bool, 47> signes{};
            for (int16_t s = 0; s < 12; ++s) {
                // The small offset puts the longitude inside the sign, where rounding cannot drop
                // it into the previous one.
                const I8::Paire m = MaitresDe(I8::DebutSigne(s) + 1e-6);
                for (int16_t r : {m.premier, m.second})
                    if (r >= 0 && r <= 46 && FC::PointSelectionne(false, slot, r, 1)) signes[size_t(r)] = true;
            }
            std::array<bool, 47> choisis{};
            for (int16_t p = 0; p <= 46; ++p)
                choisis[size_t(p)] = affiches[size_t(p)] && FC::PointSelectionne(false, slot, p, 1);
            // Showing all the points needs both the option and start code 373; otherwise only the
            // rulers of signs are laid out.
            FigureCourante = DispositionRangs(
                PointsDesRangs(choisis, maitres, signes, OptInt[289] != 0 && CodeDemarrage == 373), maitres);
        }
    }
    DessinerFigureChaines();
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    TI::AfficherTitreCarte(CommandeCarte);
}

bool RedessinerFigureChaines()
{
    const PaireSimple o = GR1::GetDecalageSurface();
    bool deplace = false;
    for (int p = 0; p < 47; ++p) {
        if (!FigureCourante.Contient(p)) continue;
        // Zones are stored from kPremierPointZone on and include the surface offset, which is
        // taken off to return to the figure's own coordinates.
        const size_t i = size_t(p - Visual::kPremierPointZone);
        const int x = Visual::ZonesClic.pointsX[i][0][0] - Arrondi(o.x);
        const int y = Visual::ZonesClic.pointsY[i][0][0] - Arrondi(o.y);
        // A glyph drawn at x = 0 is recorded at x = 1.
        const int fx = FigureCourante.x[size_t(p)], fy = FigureCourante.y[size_t(p)];
        // Without the allowance for x = 1, an untouched point at x = 0 would be shifted and
        // reported as dragged.
        if ((x == fx || (fx == 0 && x == 1)) && y == fy) continue;
        FigureCourante.x[size_t(p)] = x;
        FigureCourante.y[size_t(p)] = y;
        deplace = true;
    }
    // The new places are kept and reported even when there is no surface to draw on.
    if (!GR1::SurfaceCourante()) return deplace;
    int16_t rien = 0;
    GR::SetProprieteSurface(-1, rien);
    const Restaurer<int16_t> slot(SlotCourant);
    // The redraw uses slot 0; the caller's slot comes back when the function returns.
    SlotCourant = 0;
    DessinerFigureChaines();
    GR1::RafraichirSurface();
    return deplace;
}

}  // namespace MA
