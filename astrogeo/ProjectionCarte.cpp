#include "astrogeo/ProjectionCarte.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "drawing/EtatDessin.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "options/Options.h"

#include <cmath>

namespace ASTROGEO {

namespace {

constexpr double kDegre = M_PI / 180;

// The place longitude of the slot whose chart the flat map shows: slot 1 for the sky maps and
// the eclipse path, slot 0 otherwise.
int SlotLongitudeCarte()
{
    switch (CommandeCourante) {
    case 101: case 300: case 301: case 393: case 403: case 404: case 490: return 1;
    default: return 0;
    }
}

}  // namespace

void ProjeterPoint(bool angle, double x, double y)
{
    if (CartePlane) {
        double xp = 0, yp = 0;
        if (OptInt[164] == 1 && CommandeCarte == 403) {
            // The solar system seen from above, the same scale both ways: the whole map's vertical
            // scale spans 180 degrees where the horizontal one spans 360, so half of it (with the
            // printer's vertical ratio) matches the horizontal one and the orbits stay round.
            CarteX = float((x * EchelleHelio + DecalageCarteX) * EchelleCarteX);
            CarteY = float((y * EchelleHelio + DecalageCarteY) * EchelleCarteY / 2);
            CarteVisible = true;
            return;
        } else {
            double l = 0, b = 0;
            if (angle) {
                l = x;
                if (CarteSoustraireTS) l -= TempsSideralCarte;
                l /= kDegre;
                b = y / kDegre;
            } else {
                l = 15 * x;
                if (CarteSoustraireTS) l -= TempsSideralCarte / kDegre;
                b = y;
            }
            l -= LongitudeLieuSlot[size_t(SlotLongitudeCarte())];
            if (CarteLongitudeAbsolue) l += LongitudeLieuSlot[0];
            l = FC::Normaliser360(l + 180) - 180;
            CarteVisible = CarteBorneOuest <= l && l <= CarteBorneEst && CarteBorneSud <= b && b <= CarteBorneNord;
            xp = l;
            yp = b;
        }
        CarteX = float((xp + DecalageCarteX) * EchelleCarteX);
        CarteY = float((yp + DecalageCarteY) * EchelleCarteY);
        return;
    }
    double l = angle ? x : 15 * x * kDegre;
    const double b = angle ? y : y * kDegre;
    if (CarteSoustraireTS) l -= TempsSideralCarte;
    if (CarteLongitudeAbsolue) l += LongitudeLieuRadians;
    if (CommandeCarte == 404) {
        // The time cylinder: the height is the date of slot 2 in the period.
        if (DureeCarteJours == 0) DureeCarteJours = 15;
        const double t = (JourJulienSlot[2] - JourJulienSlot[1]) / DureeCarteJours;
        const double k = ModeAffichage == -1 ? 0.4 : 0.53;
        double u = LongitudeLieuCarte + l;
        if (CodeDemarrage != 147) u = 2 * M_PI - u;
        CarteY = float((t + k * std::cos(u) - 0.5) * kRayonGlobe * EchelleGlobeY);
        CarteX = float(std::sin(u) * kRayonGlobe * EchelleGlobeX);
        CarteVisible = std::cos(u) < 0;
        return;
    }
    const double cb = std::cos(b);
    const double px = kRayonGlobe * cb * std::sin(l) - Globe.vx;
    const double py = kRayonGlobe * cb * std::cos(l) - Globe.vy;
    const double pz = kRayonGlobe * std::sin(b) - Globe.vz;
    CarteVisible = std::sqrt(px * px + py * py + pz * pz) <= DistanceHorizonGlobe;
    if (!CarteVisible && !CarteToutTracer) {
        CarteX = CarteY = 0;
        return;
    }
    const double e = px * Globe.cl - py * Globe.sl;
    const double n = -px * Globe.s0sl - py * Globe.s0cl + pz * Globe.c0;
    CarteX = float(e * EchelleGlobeX);
    CarteY = float(n * EchelleGlobeY);
}

void InitProjectionEchelle(float echelleX, float rapportVertical)
{
    EchelleGlobeX = echelleX;
    EchelleGlobeY = -echelleX * rapportVertical;
    // The largest distance at which a point of the sphere is seen: the tangent from the viewpoint.
    DistanceHorizonGlobe = float(std::sqrt(kDistanceVue * kDistanceVue - kRayonGlobe * kRayonGlobe));
    const double bord = std::sqrt(kDistanceVue * kDistanceVue - kRayonGlobe * kRayonGlobe) * kRayonGlobe / kDistanceVue;
    RayonGlobe = float(echelleX * bord);
    RayonGlobeSortie[ModeAffichage == -1 ? 0 : 1] = RayonGlobe;
    Globe.s0 = std::sin(double(LatitudeCentreCarte));
    Globe.c0 = std::cos(double(LatitudeCentreCarte));
    Globe.sl = std::sin(double(LongitudeLieuCarte));
    Globe.cl = std::cos(double(LongitudeLieuCarte));
    Globe.s0sl = Globe.s0 * Globe.sl;
    Globe.s0cl = Globe.s0 * Globe.cl;
    Globe.vx = kDistanceVue * Globe.c0 * Globe.sl;
    Globe.vy = kDistanceVue * Globe.c0 * Globe.cl;
    Globe.vz = kDistanceVue * Globe.s0;
}

void InitProjection()
{
    GR1::CalculerRapportSurface();
    float s = 0.1f;
    if (ModeAffichage == 0 || ModeAffichage == -1)
        s = float(OptInt[194]) * s / 100 * GestionCarte::GetCorrectionHorizontale();
    InitProjectionEchelle(s, RapportVertical[0]);
}

int DecouperSegment(float x1, float y1, float x2, float y2, float bas, float haut, std::array<MorceauSegment, 2>& m)
{
    const float dx = x2 - x1;
    if (bas <= dx && dx <= haut) {
        m[0] = {x2, y2, x1, y1};
        return 1;
    }
    // The line leaves by one edge and comes back by the other: the height at the edge is where
    // the straight line over the edge meets it.
    const float depart = x2 < 0 ? bas : haut;    // the edge that (x2, y2) reaches
    const float retour = x2 < 0 ? haut : bas;    // the edge from which (x1, y1) is reached
    const float d1 = std::fabs(x2 - depart), d2 = std::fabs(x1 - retour);
    const float y = d1 + d2 > 0 ? y2 + (y1 - y2) * d1 / (d1 + d2) : y2;
    m[0] = {x2, y2, depart, y};
    m[1] = {retour, y, x1, y1};
    return 2;
}

void TracerSegment(float x1, float y1, float x2, float y2, float bas, float haut, int32_t couleur)
{
    couleur = GR::CouleurPourImprimante(false, couleur);
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    if (CarteToutTracer) {
        GR1::PlacerPoint(s, x1, y1, couleur);
        return;
    }
    std::array<MorceauSegment, 2> m;
    const int n = DecouperSegment(x1, y1, x2, y2, bas, haut, m);
    for (int i = 0; i < n; ++i)
        GR1::TracerSegment(s, m[size_t(i)].xa, m[size_t(i)].ya, m[size_t(i)].xb, m[size_t(i)].yb, couleur);
}

}  // namespace ASTROGEO
