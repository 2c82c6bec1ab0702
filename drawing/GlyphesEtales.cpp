#include "drawing/GlyphesEtales.h"

#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/EtatDessin.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace GR1 {

namespace {

// The places tried around a box of the given size, nearest first: a square grid of half the box's
// smaller side, within the reach; at one distance, from straight up round clockwise.
std::vector<QPointF> PlacesAutour(QSizeF taille, double portee)
{
    const double sx = std::max(2.0, std::min(taille.width(), taille.height()) / 2), sy = sx;
    const int nx = int(std::ceil(portee / sx)), ny = int(std::ceil(portee / sy));
    std::vector<QPointF> r;
    for (int i = -nx; i <= nx; ++i)
        for (int j = -ny; j <= ny; ++j) {
            const QPointF p(i * sx, j * sy);
            if ((i != 0 || j != 0) && std::hypot(p.x(), p.y()) <= portee) r.push_back(p);
        }
    const auto angle = [](const QPointF& p) {
        const double a = std::atan2(p.x(), -p.y());
        return a < 0 ? a + 2 * M_PI : a;
    };
    std::stable_sort(r.begin(), r.end(), [&](const QPointF& a, const QPointF& b) {
        const double da = std::hypot(a.x(), a.y()), db = std::hypot(b.x(), b.y());
        if (std::fabs(da - db) > 1e-9) return da < db;
        return angle(a) < angle(b);
    });
    return r;
}

// Whether a box keeps `marge` pixels clear of every box placed.
bool Libre(const QRectF& b, const std::vector<QRectF>& placees, double marge)
{
    const QRectF large = b.adjusted(-marge, -marge, marge, marge);
    return std::none_of(placees.begin(), placees.end(), [&](const QRectF& p) { return large.intersects(p); });
}

// The inks of the glyphs placed on one picture since its drawing began.
struct Placement {
    const SurfaceDessin* surface = nullptr;
    QSize taille;
    std::vector<QRectF> boites;
};
Placement g_placement;

// The register of the current surface's picture.
std::vector<QRectF>& BoitesPlacees(const SurfaceDessin* s)
{
    if (g_placement.surface != s || g_placement.taille != s->TaillePixels()) g_placement = {s, s->TaillePixels(), {}};
    return g_placement.boites;
}

}  // namespace

QRectF EncreGlyphe(const GlypheAPlacer& g)
{
    GR::OuvrirEmprise(true);
    DessinerSymbole(g.code, g.x, g.y, g.taille, g.rayon, g.couleur);
    return GR::FermerEmprise();
}

bool PlaceLibre(const QRectF& encre, double marge)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s || !encre.isValid()) return false;
    if (!QRectF(QPointF(0, 0), QSizeF(s->TaillePixels())).contains(encre)) return false;
    return Libre(encre, BoitesPlacees(s), marge);
}

bool CouvrePlaceTenue(const QRectF& encre, double tolerance)
{
    SurfaceDessin* s = SurfaceCourante();
    return s && encre.isValid() && !Libre(encre, BoitesPlacees(s), -tolerance);
}

QPointF RentrerDansCadre(const QRectF& boite, const QRectF& cadre)
{
    if (!boite.isValid() || !cadre.isValid()) return {};
    const auto axe = [](double debut, double fin, double min, double max) {
        if (fin - debut > max - min) return 0.0;
        if (debut < min) return min - debut;
        if (fin > max) return max - fin;
        return 0.0;
    };
    return {axe(boite.left(), boite.right(), cadre.left(), cadre.right()),
            axe(boite.top(), boite.bottom(), cadre.top(), cadre.bottom())};
}

std::vector<QPointF> EtalerBoites(const std::vector<QRectF>& boites, double marge, double portee, const QRectF& cadre)
{
    std::vector<QRectF> placees;
    return EtalerBoites(boites, placees, marge, portee, cadre);
}

std::vector<QPointF> EtalerBoites(const std::vector<QRectF>& boites, std::vector<QRectF>& placees, double marge,
                                  double portee, const QRectF& cadre)
{
    std::vector<QPointF> r(boites.size());
    const auto libre = [&](const QRectF& b) { return Libre(b, placees, marge); };
    for (size_t i = 0; i < boites.size(); ++i) {
        const QRectF& b = boites[i];
        if (!b.isValid()) continue;
        if (!libre(b)) {
            const bool dansCadre = cadre.isValid() && cadre.contains(b);
            for (const QPointF& d : PlacesAutour(b.size(), portee)) {
                const QRectF ici = b.translated(d);
                if ((!dansCadre || cadre.contains(ici)) && libre(ici)) {
                    r[i] = d;
                    break;
                }
            }
        }
        placees.push_back(b.translated(r[i]));
    }
    return r;
}

void OuvrirPlacementGlyphes() { g_placement = {}; }

void ReserverPlacesGlyphes(const std::vector<GlypheAPlacer>& glyphes)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return;
    std::vector<QRectF>& placees = BoitesPlacees(s);
    for (const GlypheAPlacer& g : glyphes)
        if (const QRectF e = EncreGlyphe(g); e.isValid()) placees.push_back(e);
}

void ReserverPlace(const QRectF& encre)
{
    if (SurfaceDessin* s = SurfaceCourante(); s && encre.isValid()) BoitesPlacees(s).push_back(encre);
}

std::vector<QRectF> PlacesReservees()
{
    SurfaceDessin* s = SurfaceCourante();
    return s ? BoitesPlacees(s) : std::vector<QRectF>{};
}

QPointF PlacerEtale(float x, float y, const std::function<void(float, float)>& ecrire)
{
    SurfaceDessin* s = SurfaceCourante();
    const double ux = s ? s->PixelsParUniteX() : 0, uy = s ? s->PixelsParUniteY() : 0;
    if (!s || ux == 0 || uy == 0) {
        ecrire(x, y);
        return {x, y};
    }
    GR::OuvrirEmprise(true);
    ecrire(x, y);
    const QRectF encre = GR::FermerEmprise();
    QPointF place(x, y);
    const QRectF cadre(QPointF(0, 0), QSizeF(s->TaillePixels()));
    // A label that the picture's edge would cut (a circle's name at the border) comes in first, as
    // far as it must and no further, when the picture can hold it.
    const QPointF dedans = RentrerDansCadre(encre, cadre);
    const QRectF ici = encre.translated(dedans);
    // The same thing written again at its place (a pole marked with each circle through it) stays
    // on the first.
    const std::vector<QRectF>& placees = BoitesPlacees(s);
    const auto deja = std::find_if(placees.begin(), placees.end(), [&](const QRectF& b) {
        return std::fabs(b.left() - ici.left()) <= 1 && std::fabs(b.top() - ici.top()) <= 1 &&
               std::fabs(b.right() - ici.right()) <= 1 && std::fabs(b.bottom() - ici.bottom()) <= 1;
    });
    if (encre.isValid()) {
        const QPointF m = deja != placees.end()
                              ? dedans
                              : dedans + EtalerBoites({ici}, BoitesPlacees(s), std::max(2.0, encre.height() / 5),
                                                      std::max(4 * std::max(encre.height(), 8.0), 1.5 * encre.width()),
                                                      cadre)
                                             .front();
        place += QPointF((EstCarteCielInversee() ? -1 : 1) * m.x() / ux, m.y() / uy);
    }
    ecrire(float(place.x()), float(place.y()));
    return place;
}

namespace {

struct TexteDiffere {
    float x, y;
    int16_t alignement;
    TypTexteCouleur texte;
};
bool g_differer = false;
std::vector<TexteDiffere> g_differes;

}  // namespace

void DiffererTextesEtales() { g_differer = true; }

void EcrireTextesDifferes()
{
    g_differer = false;
    const std::vector<TexteDiffere> textes = std::move(g_differes);
    g_differes.clear();
    for (const TexteDiffere& t : textes) EcrireTexteEtale(t.x, t.y, t.alignement, t.texte);
}

QPointF EcrireTexteEtale(float x, float y, int16_t alignement, const TypTexteCouleur& texte)
{
    if (g_differer) {
        g_differes.push_back({x, y, alignement, texte});
        return {x, y};
    }
    return PlacerEtale(x, y, [&](float px, float py) {
        TypTexteCouleur t = texte;
        GR::AfficherTexte(false, alignement, 0, px, py, t);
    });
}

std::vector<QPointF> DessinerGlyphesEtales(const std::vector<GlypheAPlacer>& glyphes)
{
    std::vector<QPointF> places;
    for (const GlypheAPlacer& g : glyphes) places.emplace_back(g.x, g.y);
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return places;
    const double ux = s->PixelsParUniteX(), uy = s->PixelsParUniteY();
    std::vector<QRectF> encres;
    double hauteur = 0;
    const QRectF cadre(QPointF(0, 0), QSizeF(s->TaillePixels()));
    // A glyph that the picture's edge would cut comes in first (tied to its place by its line).
    std::vector<QPointF> dedans;
    for (const GlypheAPlacer& g : glyphes) {
        const QRectF e = EncreGlyphe(g);
        dedans.push_back(RentrerDansCadre(e, cadre));
        encres.push_back(e.translated(dedans.back()));
        if (e.isValid()) hauteur = std::max(hauteur, e.height());
    }
    // A gap of a fifth of a glyph between two glyphs; the nearest free place within four glyphs.
    std::vector<QPointF> moves =
        EtalerBoites(encres, BoitesPlacees(s), std::max(2.0, hauteur / 5), 4 * std::max(hauteur, 8.0), cadre);
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i] += dedans[i];
        encres[i].translate(-dedans[i]);
    }
    const bool miroir = EstCarteCielInversee();
    for (size_t i = 0; i < glyphes.size(); ++i) {
        const GlypheAPlacer& g = glyphes[i];
        const QPointF m = moves[i];
        if (ux != 0 && uy != 0 && (m.x() != 0 || m.y() != 0)) {
            // The glyph's new place in the surface's units (a mirrored map writes x negated); the
            // leader line from the point's place to the edge of the glyph's ink.
            places[i] = QPointF(g.x + (miroir ? -1 : 1) * m.x() / ux, g.y + m.y() / uy);
            const QRectF& e = encres[i];
            const double demiL = e.width() / 2, demiH = e.height() / 2;
            const double fx = std::fabs(m.x()) > 1e-9 ? demiL / std::fabs(m.x()) : 1e9;
            const double fy = std::fabs(m.y()) > 1e-9 ? demiH / std::fabs(m.y()) : 1e9;
            const double garde = std::clamp(1 - std::min(fx, fy), 0.0, 1.0);
            TracerSegment(s, g.x, g.y, float(g.x + (places[i].x() - g.x) * garde),
                          float(g.y + (places[i].y() - g.y) * garde), g.couleur);
        }
        DessinerSymbole(g.code, float(places[i].x()), float(places[i].y()), g.taille, g.rayon, g.couleur);
    }
    return places;
}

}  // namespace GR1
