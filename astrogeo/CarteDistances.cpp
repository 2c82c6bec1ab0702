/*
 * Turns the heliocentric distances and longitudes held in the slot tables into a flat map, with
 * one distance-to-radius rule shared by the grid, the bodies, the legend and the orbits. One
 * filter likewise decides for all of them which points belong to a scale. The drawing goes from
 * back to front: grid, Sun, bodies, legend, then orbits. The orbits come last because they
 * recompute slot 0 for other dates, whereas the earlier layers need it at the chart's own date.
 */
#include "astrogeo/CarteDistances.h"

#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "astrogeo/CotesLieux.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "drawing/PointsSupplementaires.h"
#include "core/MiseEnFormeTypes.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"

#include <cmath>

namespace AZI {

namespace {

// Days in a tropical year, used to turn the orbital periods into a span of Julian days.
constexpr double kAnneeTropique = 365.24219647;

// Falls back to slot 0 when the current slot is outside 0 to 3, so the result can index the slot
// tables.
size_t Slot()
{
    return size_t(SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0);
}

}  // namespace

// A result of 0 means "nothing to place", and callers skip it; zero and non-finite distances end
// there. On the logarithmic scale 5.2 gives 90 * (0.716 + 1), about 154, and the radius reaches 0
// at 0.1.
double RayonDistance(double d, int16_t echelle)
{
    if (d == 0 || !std::isfinite(d)) return 0;
    switch (echelle) {
    case 1: return 150 * d;
    case 2: return 6 * d;
    default: return d > 0 ? 90 * (std::log10(d) + 1) : 0;
    }
}

double CalculerRayonDistance(int16_t point, int16_t echelle)
{
    if (point < 0 || point > 46) return 0;
    return RayonDistance(double(DistancePoint[Slot()][size_t(point)]), echelle);
}

bool EstPointCarteDistances(int16_t p, int16_t echelle)
{
    if (p == 1 || p < 0 || p > 46) return false;
    if (!FC::PointSelectionne(false, SlotCourant, p, 1)) return false;
    if (DistancePoint[Slot()][size_t(p)] == 0) return false;
    // By number alone, points from 5 up count as outer; the glyph can overrule this for secondary
    // bodies. Scale 0 accepts both sides.
    bool exterieur = p >= 5;
    if (GestionListeCarte::EstPointSecondaire(p)) {
        // A secondary body is placed by its glyph: the asteroids inside Jupiter's orbit and the
        // bodies beyond it; another glyph keeps the rule by number.
        const int16_t g = NumerosSymbolesPoints[size_t(p)];
        if ((g >= 89 && g <= 91) || g == 101 || g == 208) exterieur = false;
        else if ((g >= 93 && g <= 100) || g == 207 || (g >= 209 && g <= 211) || g == 214) exterieur = true;
    }
    if (echelle == 1 && exterieur) return false;
    if (echelle == 2 && !exterieur) return false;
    return true;
}

double PeriodeOrbitale(int16_t p)
{
    switch (p) {
    case 0: return 1.0;
    case 2: return 0.240846;
    case 3: return 0.615;
    case 4: return 1.881;
    case 5: return 11.86;
    case 6: return 29.46;
    case 7: return 84.01;
    case 8: return 164.8;
    case 9: return 248.1;
    default: return 0;
    }
}

std::vector<LigneLegende> LegendeDistances(int16_t echelle)
{
    std::vector<LigneLegende> r;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!EstPointCarteDistances(p, echelle) || CalculerRayonDistance(p, echelle) == 0) continue;
        // Inserting at the front while counting up leaves the highest point number first.
        r.insert(r.begin(), {p, QString::number(double(DistancePoint[Slot()][size_t(p)]), 'f', 3)});
    }
    return r;
}

void DessinerCarteDistances(int16_t echelle)
{
    if (!(ModeAffichage == -1 || ModeAffichage == 0 || ModeAffichage == 7)) return;
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const size_t slot = Slot();
    const int n = echelle == 2 ? 7 : 5;
    // Entry 23 of the distance table is borrowed to measure one grid step through the scale's own
    // rule. Scale 2 gives 6 * 10 = 60 units, so a half-width of 420; scale 1 gives 150 and 750;
    // scale 0 gives 90 and 450.
    DistancePoint[slot][23] = echelle == 2 ? 10.0f : 1.0f;
    const float u = float(CalculerRayonDistance(23, echelle));
    const float e = float(n) * u;
    const int32_t grille = GR::CouleurPourImprimante(false, OptCouleur[180]);
    for (int j = -n; j <= n; ++j) GR1::TracerLigne(-e, float(j) * u, false, e, float(j) * u, grille, 0);
    for (int i = -n; i <= n; ++i) GR1::TracerLigne(float(i) * u, -e, false, float(i) * u, e, grille, 0);

    // The code below reads longitudes from slot 0 directly, while the radius follows the current
    // slot, so both must name the same slot.
    SlotCourant = 0;
    const float taille = float(OptInt[8]) * 16 / 100 * GestionCarte::GetCorrectionHorizontale();
    const bool imprimante = ModeAffichage == 7;
    // The Sun at the centre: point 0 is the Earth of the heliocentric chart, drawn as the Sun here.
    const int16_t regle = CentreSlot[0];
    // Changed only while the centre glyph is drawn, then put back so that the bodies are drawn
    // under the chart's own setting.
    CentreSlot[0] = 0;
    GR1::DessinerSymbole(0, 0, 0, 1, taille, GR::CouleurPourImprimante(false, OptCouleur[193]));
    if (!imprimante) Visual::MemoriserZoneClic(Visual::ZonePoint, 0, 0, 0, taille);
    CentreSlot[0] = regle;

    const float rv = RapportVertical[0] == 0 ? 1 : RapportVertical[0];
    for (int16_t p = 0; p <= 46; ++p) {
        if (!EstPointCarteDistances(p, echelle)) continue;
        const double r = CalculerRayonDistance(p, echelle);
        if (r == 0) continue;
        // Longitude 0 falls on the negative x axis; a quarter turn (pi/2) gives x = 0 and y = +r,
        // before the vertical ratio.
        const double a = M_PI - LongitudeTropicalePoint[0][size_t(p)];
        const float x = float(r * std::cos(a)), y = float(rv * r * std::sin(a));
        const int32_t couleur = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p));
        GR1::DessinerSymbole(p, x, y, 1, taille, couleur);
        // Point 0 is left out because the glyph at the centre has already stored a zone under that
        // number.
        if (p > 0 && !imprimante) Visual::MemoriserZoneClic(Visual::ZonePoint, p, x, y, taille);
        GR1::TracerLigne(0, 0, false, x, y, grille, 0);
    }

    // The legend, from the highest point number down.
    float y = 460;
    for (const LigneLegende& l : LegendeDistances(echelle)) {
        const int32_t couleur = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(l.point));
        GR1::DessinerSymbole(l.point, 420, y, 0.5f, taille * 0.5f, couleur);
        TypTexteCouleur t;
        t.Texte = l.distance;
        t.Taille = 1;
        t.Couleur = couleur;
        GR::AfficherTexte(false, 10, 0, 480, y, t);
        // The absolute value keeps the rows moving the same way whatever the sign of the text
        // height.
        y -= float(1.5 * std::fabs(s->TextHeight(QStringLiteral("X"))));
    }

    // The orbits over one period centred on the chart's date; the chart is put back afterwards.
    GardeSlotCalcul garde(0);
    const double jour = JourJulienSlot[0];
    for (int16_t p = 0; p <= 46; ++p) {
        const double periode = PeriodeOrbitale(p);
        if (periode == 0 || DistancePoint[0][size_t(p)] == 0 || !EstPointCarteDistances(p, echelle)) continue;
        // Half a period in days: for a period of 1.0, about 182.6. The 361 samples are then about
        // 1.01 days apart, with k = 180 on the chart's date.
        const double h = periode * kAnneeTropique / 2;
        const int32_t couleur = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p));
        // A new tracer for each body keeps its orbit from being joined to the previous one.
        ASTROGEO::TraceurCotes traceur(s);
        for (int k = 0; k <= 360; ++k) {
            double t = jour - h + h / 180 * k;
            int16_t point = p, mode = 0;
            CANEW::CalculerPositions(t, point, mode);
            // Distance and longitude are read back from slot 0 after each computation, hence the
            // guard above.
            const double r = CalculerRayonDistance(p, echelle);
            const double a = M_PI - LongitudeTropicalePoint[0][size_t(p)];
            const float x = float(r * std::cos(a)), yo = float(rv * r * std::sin(a));
            if (k == 0) traceur.Placer(x, yo, couleur);
            else traceur.Prolonger(x, yo);
        }
    }
}

}  // namespace AZI
