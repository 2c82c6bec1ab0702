#include "astrogeo/EspaceLocal.h"

#include "astrogeo/CarteCiel.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/Ressources.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace AZI {

QString TexteAzimut(double azimutSud)
{
    const double nord = FC::NormaliserDeuxPi(azimutSud - M_PI) * 180 / M_PI;
    int degres = int(std::nearbyint(nord));   // halves to even under the default rounding
    if (degres >= 360) degres -= 360;         // 359.5 and above is due north: "0", never "360"
    return QString::number(degres);
}

std::vector<double> EtalerAngles(const std::vector<double>& angles, double ecart)
{
    const size_t n = angles.size();
    std::vector<double> r(angles);
    if (n < 2 || ecart * double(n) >= 2 * M_PI) return r;
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), 0);
    for (double& a : r) a = FC::NormaliserDeuxPi(a);
    std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return r[a] < r[b]; });
    // Neighbours closer than the gap are pushed apart, half the missing gap each, until none is
    // left (the circle has room, so this settles).
    for (int passe = 0; passe < 200; ++passe) {
        bool change = false;
        for (size_t i = 0; i < n; ++i) {
            const size_t a = ordre[i], b = ordre[(i + 1) % n];
            double d = r[b] - r[a];
            if (i + 1 == n) d += 2 * M_PI;
            if (d < ecart - 1e-9) {
                const double m = (ecart - d) / 2;
                r[a] -= m;
                r[b] += m;
                change = true;
            }
        }
        if (!change) break;
    }
    return r;
}

std::vector<PointEspaceLocal> PointsEspaceLocal()
{
    std::vector<PointEspaceLocal> r;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, 0, p, 1)) continue;
        const double l = LongitudeTropicalePoint[0][size_t(p)];
        if (!std::isfinite(l) || std::fabs(l) > 100 || !std::isfinite(LatitudePoint[0][size_t(p)])) continue;
        PointEspaceLocal e;
        e.point = p;
        ASTROGEO::HorizontalPoint(0, p, e.hauteur, e.azimut);
        r.push_back(e);
    }
    return r;
}

void DessinerEspaceLocal()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const int16_t slotCourant = SlotCourant;
    const float h = GestionCarte::GetCorrectionHorizontale();
    float taille = float(OptInt[8]) * 16 / 100 * h;
    float R = ASTROGEO::kLargeurLogique * 0.33f * float(OptInt[7]) / 100 * h;
    if (ModeAffichage == -1) {
        R *= 0.85f;
        taille *= 0.85f;
    }
    if (R <= 0) R = ASTROGEO::kLargeurLogique * 0.33f;
    if (taille <= 0) taille = 16;
    const float ratio = RapportVertical[0];
    const int32_t c0 = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(180));

    // The compass: circle, cross, four-pointed star and letters.
    GR1::TracerCercleSimple(s, 0, 0, 0.85f * R, c0);
    GR1::TracerSegment(s, -R / 3, 0, R / 3, 0, c0);
    GR1::TracerSegment(s, 0, -R / 3 * ratio, 0, R / 3 * ratio, c0);
    const float k = R / 3, m = R / 12;
    for (auto [sx, sy] : {std::pair{1, -1}, std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, 1}}) {
        const float ix = float(sx) * m, iy = float(sy) * m * ratio;
        GR1::TracerSegment(s, ix, iy, float(sx) * k, 0, c0);
        GR1::TracerSegment(s, ix, iy, 0, float(sy) * k * ratio, c0);
        GR1::TracerSegment(s, ix, iy, 0, 0, c0);
    }
    auto ecrire = [](float x, float y, const QString& texte, int32_t couleur) {
        TypTexteCouleur t;
        t.Texte = texte;
        t.Taille = 1;
        t.Couleur = couleur;
        GR::AfficherTexte(false, 11, 0, x, y, t);
    };
    ecrire(0.45f * R, 0, Ressources::Texte(3012), c0);
    ecrire(0, 0.45f * R * ratio, Ressources::Texte(2096), c0);
    ecrire(-0.45f * R, 0, Ressources::Texte(2095), c0);
    ecrire(0, -0.45f * R * ratio, Ressources::Texte(3013), c0);

    // The chart and the place's sky.
    SlotCourant = 0;
    ASTHEME::CalculerThemeCommande(CommandeCourante, 2);
    SlotCourant = 0;
    ASTROGEO::LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(0);
    ASTROGEO::TempsSideralCarte = TempsSideralSlot[0];
    const std::vector<PointEspaceLocal> points = PointsEspaceLocal();
    std::vector<double> angles;
    for (const PointEspaceLocal& p : points) angles.push_back(p.azimut);
    // Glyphs about 1.3 glyph sizes apart on the circle of radius R.
    const std::vector<double> places = EtalerAngles(angles, 1.3 * double(taille) / double(R));
    for (size_t i = 0; i < points.size(); ++i) {
        const int16_t p = points[i].point;
        const int32_t c = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p));
        const double A = M_PI / 2 + points[i].azimut, D = M_PI / 2 + places[i];
        const float ux = float(std::cos(A)), uy = float(std::sin(A)) * ratio;
        const float vx = float(std::cos(D)), vy = float(std::sin(D)) * ratio;
        GR1::TracerSegment(s, 0.75f * R * ux, 0.75f * R * uy, 0.9f * R * ux, 0.9f * R * uy, c);
        GR1::TracerSegment(s, 0.9f * R * ux, 0.9f * R * uy, 0.95f * R * vx, 0.95f * R * vy, c);
        GR1::DessinerSymbole(p, R * vx, R * vy, 1, taille, c);
        if (ModeAffichage != 7) Visual::MemoriserZoneClic(Visual::ZonePoint, p, R * vx, R * vy, taille);
        const float r2 = 0.75f * R - taille;
        ecrire(r2 * vx, r2 * vy, TexteAzimut(points[i].azimut), c);
    }
    SlotCourant = slotCourant;
}

}  // namespace AZI
