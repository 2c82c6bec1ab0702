// The plain world map of the place pick: the coastlines at a fixed scale of arc minutes, zoomed
// into a dragged zone, and the dotted graticule.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "core/FC.h"
#include "core/Vb.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"

#include <algorithm>
#include <cmath>

namespace ASTROGEO {

// Joins consecutive coastline records into lines: a code above 5 starts a new line, codes 1 to 5
// extend it. A zoom multiplies UniteMinuteX and UniteMinuteY in place, so later drawing uses the
// enlarged scale and a caller must enter with unzoomed units. Without a surface or records it
// returns before changing any state.
void DessinerPlanisphere()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const std::vector<EnregCote> enregistrements = LireFichierCotes(FichierCotesCarte);
    if (enregistrements.empty()) return;
    // With the default units 10800 / 22 = 490.9 rounds to 491; the minus undoes the negative
    // vertical unit, so both half extents are positive.
    float hw = Vb::CInt(10800 * UniteMinuteX);
    float hh = -Vb::CInt(5400 * UniteMinuteY);
    float ox = 0, oy = 0;
    float xl = -hw, xr = hw, yt = -hh, yb = hh;
    const std::array<int16_t, 4>& z = ZoneCarte;
    if (z == std::array<int16_t, 4>{}) {
        FacteurZoomPlanisphere = 1;
    } else {
        // The zone may be dragged in any direction, so its corners are put in order first.
        const float xl0 = std::min(z[0], z[2]), xr0 = std::max(z[0], z[2]);
        const float yt0 = std::min(z[1], z[3]), yb0 = std::max(z[1], z[3]);
        const float w = xr0 - xl0, h = yb0 - yt0;
        // The longer side fills the 1000 units: a zone of 200 by 100 gives 5. The floor of 1
        // prevents a division by zero.
        const float f = kLargeurLogique / std::max({w, h, 1.0f});
        FacteurZoomPlanisphere = f;
        // Brings the centre of the zone to the origin: from 100 to 300 at factor 5 the offset is
        // -1000, and the edges fall at -500 and 500.
        ox = Vb::CInt((-xl0 - w / 2) * f);
        oy = Vb::CInt((-yt0 - h / 2) * f);
        UniteMinuteX *= f;
        UniteMinuteY *= f;
        hw = Vb::CInt(hw * f);
        hh = Vb::CInt(hh * f);
        xl = Vb::CInt(xl0 * f + ox);
        xr = Vb::CInt(xr0 * f + ox);
        yt = Vb::CInt(yt0 * f + oy);
        yb = Vb::CInt(yb0 * f + oy);
        GR1::TracerCadre(s, false, xl, yt, false, xr, yb, GetCouleurLigne(0));
    }
    int32_t couleur = 0;
    float xp = 0, yp = 0;
    TraceurCotes traceur(s);
    bool enCours = false;   // the traceur's piece ends at (xp, yp)
    for (size_t n = 0; n < enregistrements.size(); ++n) {
        if (FlagAbandon) break;
        const EnregCote& e = enregistrements[n];
        // The piece is ended before the refresh; clearing enCours makes the next segment start
        // again at (xp, yp), so the line has no gap.
        if (n > 0 && n % 200 == 0) {
            traceur.Finir();
            enCours = false;
            GR1::RafraichirSurface();
        }
        if (e.code <= 0) continue;
        float x = Vb::CInt(e.longitude * UniteMinuteX) + ox;
        if (x < -hw) x += 2 * hw;
        if (x > hw) x -= 2 * hw;
        const float y = Vb::CInt(e.latitude * UniteMinuteY) + oy;
        if (e.code > 5) {
            couleur = GR::CouleurPourImprimante(false, GetCouleurLigne(e.code));
            enCours = false;
            // Codes 7000 to 7999 end the drawing, whatever records follow.
            if (e.code >= 7000 && e.code <= 7999) break;
        } else if (xl < x && x < xr && yt < y && y < yb && xl < xp && xp < xr && yt < yp && yp < yb
                   && std::fabs(x - xp) < hw && std::fabs(y - yp) < hh) {
            if (!enCours) traceur.Placer(xp, yp, couleur);
            traceur.Prolonger(x, y);
            enCours = true;
        } else {
            enCours = false;
        }
        xp = x;
        yp = y;
    }
    // Tells ProjeterPoint that the layers to come give geographic longitudes, not right
    // ascensions.
    CarteSoustraireTS = false;
    CarteLongitudeAbsolue = true;
}

void DessinerGraticule()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    bool arret = false;
    for (int i = -85; i <= 85 && !arret; ++i) {
        if (!FC::TestInterruption()) {
            arret = true;
            break;
        }
        const float y = 60.0f * float(i) * UniteMinuteY;
        const int a = std::abs(i);
        // Dots 30 degrees apart on every degree of latitude line up as meridians; the closer steps
        // mark parallels 20, 40, 45, 60 and 80. The equator needs few, as a solid line follows.
        const int pas = i == 0 ? 180 : (a == 20 || a == 40 || a == 60 || a == 80) ? 10 : a == 45 ? 5 : 30;
        for (int b = -180; b <= 180; b += pas)
            GR1::PlacerPoint(s, 60.0f * float(b) * UniteMinuteX, y, CouleurTraitCarte);
        if ((i + 1) % 20 == 0) GR1::RafraichirSurface();
    }
    if (arret) return;
    GR1::TracerSegment(s, -10200 * UniteMinuteX, 0, 10200 * UniteMinuteX, 0, CouleurTraitCarte);
    GR1::TracerSegment(s, 0, -4800 * UniteMinuteY, 0, 4800 * UniteMinuteY, CouleurTraitCarte);
    GR1::RafraichirSurface();
}

}  // namespace ASTROGEO
