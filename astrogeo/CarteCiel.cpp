// The sky layers: great circles, hatching below the horizon, coordinate grid, zodiac band and
// point glyphs, house division lines and the azimuth lines of the local space map.
#include "astrogeo/CarteCiel.h"

#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"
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
#include "drawing/GlyphesEtales.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ASTROGEO {

namespace {

constexpr double kRadCiel = M_PI / 180;
// Stands for a lifted pen in the px state of a line: the next drawn point starts a new stroke
// instead of being joined. It is tested with ==, so it has to stay an exact float value that no
// projected x can take. DefinitionCercle uses the same number for a label that is never reached.
constexpr float kSansPoint = 9999;
// A px of this value makes AjouterPointLigne draw a small cross at the point instead of a segment.
// It has to differ from kSansPoint, as both are told apart by equality.
constexpr float kCroix = 10000;

void EcrireTexteCarte(float x, float y, const QString& texte, float taille, int32_t couleur, int16_t alignement = 11)
{
    TypTexteCouleur t;
    t.Texte = texte;
    t.Taille = taille;
    t.Couleur = couleur;
    GR1::EcrireTexteEtale(x, y, alignement, t);
}

void Rafraichir()
{
    // In the other display modes this does nothing, so callers may refresh after each stage
    // without testing the mode themselves.
    if (ModeAffichage == 0 || ModeAffichage == -1) GR1::RafraichirSurface();
}

// Equatorial place of an ecliptic position (radians) with the current slot's obliquity.
void VersEquatorial(double longitude, double latitude, double& ascension, double& declinaison)
{
    // The -1 asks for the conversion towards equatorial coordinates. The library call takes
    // latitude before longitude and gives declination before ascension, the reverse of this
    // helper's own order, so swapping arguments here compiles and silently misplaces everything.
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, latitude, longitude, declinaison, ascension);
}

// Equatorial place of a horizontal position (azimuth from the south through the west) for the map.
void HorizontalVersEquatorial(double azimut, double hauteur, double& ascension, double& declinaison)
{
    // Depends on the map's own latitude and sidereal time, not on those of the slot.
    // HorizontalPoint makes the opposite conversion with 1 as first argument and the same two
    // values, so the two agree as long as neither changes in between.
    AutresCalAstronomie::ConvertirEquatorialAzimutal(-1, LatitudeLieuCarte, TempsSideralCarte, hauteur, azimut,
                                                     declinaison, ascension);
}

// How a circle is sampled: its parameter runs from debut to fin by pas, in degrees. texte is the
// resource number of its name, 0 for none, written where the parameter equals etiquette1 or
// etiquette2. Those two must fall on the sampling steps or the name never appears: with a step of
// 5 from 0, 90 is met but 92 is not.
struct DefinitionCercle {
    int debut = 0, fin = 360, pas = 5;
    int32_t texte = 0;
    int etiquette1 = 9999, etiquette2 = 9999;
};

DefinitionCercle Definition(int16_t type)
{
    switch (type) {
    case kCercleEcliptique: return {0, 360, 5, 3461, 90, 270};
    case kCercleLongitude: return {-60, 60, 5, 0};
    case kCercleEquateur: return {0, 360, 5, 3460, 60, 240};
    case kCercleMeridien: return {-90, 90, 5, 3463, 75, -75};
    // A half circle, from the nadir to 2 degrees short of the zenith; the other half needs a
    // second call with the azimuth turned by pi. The step of 2 also switches on the jump test of
    // AjouterPointLigne, which DessinerCercleCeleste enables for steps of 2 or less.
    case kCercleVertical: return {-90, 88, 2, 0};
    case kCercleHorizon: return {0, 360, 5, 3462, 30, 210};
    // An unknown kind gives a single sample at 0, which leaves no line since one point has nothing
    // to be joined to.
    default: return {0, 0, 5, 0};
    }
}

// The point of a circle for its parameter b (degrees).
void PointCercle(int16_t type, int b, double angle, double& a, double& d)
{
    const double r = b * kRadCiel;
    switch (type) {
    case kCercleEcliptique: VersEquatorial(r, 0, a, d); break;
    case kCercleLongitude: VersEquatorial(angle, r, a, d); break;
    case kCercleEquateur: a = r; d = 0; break;
    case kCercleMeridien: a = LongitudeLieuRadians + angle; d = r; break;
    case kCercleVertical: HorizontalVersEquatorial(angle, r, a, d); break;
    case kCercleHorizon: HorizontalVersEquatorial(r, 0, a, d); break;
    default: a = d = 0; break;
    }
}

void MarquerPoint(double a, double d, const QString& texte, int32_t couleur)
{
    // The pen state is local, so a mark can be set between two points of a curve without breaking
    // or diverting that curve.
    float px = kCroix, py = 0;
    AjouterPointLigne(false, px, py, a, d, texte, couleur);
}

}  // namespace

QString LettreHorizon(int azimutDegres)
{
    // Azimuth 0 is the south point whatever the hemisphere: the conversion counts it so.
    switch (((azimutDegres % 360) + 360) % 360) {
    case 0: return Ressources::Texte(2096);
    case 90: return Ressources::Texte(2095);
    case 180: return Ressources::Texte(3013);
    case 270: return Ressources::Texte(3012);
    default: return {};
    }
}

// Adds one point to a curve whose pen is px, py: the caller starts with kSansPoint, passes the
// same two variables for each point in order, and keeps one pair per curve. a and b are right
// ascension and declination in radians. The projection stays in CarteX, CarteY and CarteVisible on
// return, and DessinerCercleCeleste reads it from there.
void AjouterPointLigne(bool sautVerifie, float& px, float& py, double a, double b, const QString& etiquette,
                       int32_t couleur)
{
    ProjeterPoint(true, a, b);
    // Command 404 and CarteToutTracer draw points that the projection reports as hidden. Otherwise
    // a hidden point lifts the pen, so the curve resumes with a new stroke on the visible side
    // instead of being joined across the gap.
    const bool vu = CommandeCarte == 404 || CarteVisible;
    if (!vu && !CarteToutTracer) {
        px = kSansPoint;
        return;
    }
    const float x = CarteX, y = CarteY;
    if (px == kCroix) {
        TracerSegment(x + 5, y, x - 5, y, -DemiLargeurCarte, DemiLargeurCarte, couleur);
        TracerSegment(x, y + 5, x, y - 5, -DemiLargeurCarte, DemiLargeurCarte, couleur);
    } else if (px != kSansPoint) {
        // A step of half the map's width or more is taken for a passage over the map's edge, and
        // the segment is left out while the pen still moves on. With a half width of 180, going
        // from -170 to 175 is a step of 345 and draws nothing.
        if (!(sautVerifie && std::fabs(px - x) >= DemiLargeurCarte))
            TracerSegment(x, y, px, py, -DemiLargeurCarte, DemiLargeurCarte, couleur);
    }
    if (!etiquette.isEmpty()) EcrireTexteCarte(x, y - 15, etiquette, 0.7f, GR::CouleurPourImprimante(false, couleur));
    px = x;
    py = y;
}

// Draws the reference marks first (poles, or zenith and nadir), then the sign marks, then the
// curve, and last the names at its two ends. graduations and zodiaqueAbsent act on the ecliptic
// alone; angle matters for the longitude, meridian and vertical circles. A caller that wants
// hidden parts drawn sets CarteToutTracer before the call, and it is cleared at the end.
void DessinerCercleCeleste(int16_t type, const QString& etiquette, bool graduations, bool zodiaqueAbsent, double angle,
                           int32_t couleur)
{
    DefinitionCercle def = Definition(type);
    if (type == kCercleEquateur || type == kCercleMeridien) {
        MarquerPoint(0, M_PI / 2, Ressources::Texte(3470), couleur);
        MarquerPoint(0, -M_PI / 2, Ressources::Texte(3471), couleur);
    } else if (type == kCercleHorizon) {
        // The zenith has the sidereal time as its right ascension and the latitude of the place as
        // its declination; the nadir is the opposite point, half a turn further with the
        // declination negated.
        MarquerPoint(TempsSideralCarte, LatitudeLieuCarte, Ressources::Texte(3466), couleur);
        MarquerPoint(TempsSideralCarte + M_PI, -LatitudeLieuCarte, Ressources::Texte(3467), couleur);
    }
    if (type == kCercleEcliptique && CommandeCarte == 404) def.texte = 0;
    if (type == kCercleEcliptique && (graduations || zodiaqueAbsent)) {
        const int32_t c0 = GR::CouleurPourImprimante(false, GetCouleurLigne(0));
        SurfaceDessin* s = GR1::SurfaceCourante();
        for (int k = 0; k < 12; ++k) {
            double a = 0, d = 0;
            VersEquatorial(30 * k * kRadCiel, 0, a, d);
            // Graduations change the curve too: the name of the ecliptic is dropped and the
            // sampling widens from 5 to 10 degrees. These settings must be made before the
            // sampling loop below reads def.
            if (graduations) {
                def.texte = 0;
                def.pas = 10;
                ProjeterPoint(true, a, d);
                if (s && (CarteVisible || CommandeCarte == 404))
                    GR1::TracerSegment(s, CarteX, CarteY - 5, CarteX, CarteY + 5, c0);
            } else {
                MarquerPoint(a, d, {}, c0);
            }
            if (zodiaqueAbsent) {
                // With graduations the glyph moves from the start of the sign to its middle, clear
                // of the tick: for k = 1 it stands at 45 degrees instead of 30.
                if (graduations) VersEquatorial((30 * k + 15) * kRadCiel, 0, a, d);
                ProjeterPoint(true, a, d);
                if (CarteVisible || CarteToutTracer || CommandeCarte == 404) {
                    // Near its place, clear of what the map wrote before it.
                    GR1::PlacerEtale(CarteX, CarteY - 17, [k](float x, float y) {
                        float taille = 0.5f;
                        GR1::DessinerSymboleCouleur(taille, int16_t(k + 1), x, y);
                    });
                }
            }
        }
    }
    float px = kSansPoint, py = 0;
    bool premier = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int b = def.debut; b <= def.fin; b += def.pas) {
        // TestInterruption answers false when drawing must stop. Leaving the loop rather than the
        // function still lets CarteToutTracer be cleared below.
        if (!FC::TestInterruption()) break;
        double a = 0, d = 0;
        PointCercle(type, b, angle, a, d);
        QString texte;
        if ((b == def.etiquette1 || b == def.etiquette2) && def.texte > 0) texte = Ressources::Texte(def.texte);
        // The sample at 360 repeats the one at 0, so it is left out to keep the south letter from
        // being written twice. The name of the horizon sits at 30 and 210 degrees, where no
        // cardinal letter replaces it.
        if (type == kCercleHorizon && b % 90 == 0 && b < 360) texte = LettreHorizon(b);
        AjouterPointLigne(def.pas <= 2, px, py, a, d, texte, couleur);
        // Reads the projection that AjouterPointLigne has just made, so no other projection may
        // come between. The first and last visible samples are kept for the end labels, even when
        // hidden ones were drawn as well.
        if (CarteVisible) {
            if (!premier) {
                x1 = CarteX;
                y1 = CarteY;
                premier = true;
            }
            x2 = CarteX;
            y2 = CarteY;
        }
    }
    if (CarteZoomee && CommandeCarte == 393 && !etiquette.isEmpty() && (x2 != 0 || y2 != 0)) {
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            if (etiquette.startsWith(u'¤')) {
                GR1::DessinerSymbole(int16_t(etiquette.mid(1).toInt()), x, y, 1, TailleSymboleCarte * 0.8f,
                                     GR::CouleurPourImprimante(false, couleur));
            } else {
                EcrireTexteCarte(x, y, etiquette, 1.2f, GR::CouleurPourImprimante(false, couleur));
            }
        }
        Rafraichir();
    }
    // The request to draw hidden parts holds for one circle; left set, it would also apply to
    // whatever the caller draws next.
    CarteToutTracer = false;
}

// Samples the horizon every 2 degrees, draws the visible part as a line, then closes it into a
// polygon along the map's edges or the globe's rim and hatches it. When a globe shows no horizon
// point, the disc is hatched whole or left alone depending on the nadir. Without hachurer, the
// horizon line alone is drawn.
void HachurerSousHorizon(bool hachurer)
{
    std::vector<std::pair<int, int>> points;
    size_t debut = 0;
    bool marquer = false;
    float minX = kSansPoint;
    for (int az = 0; az <= 360; az += 2) {
        double a = 0, d = 0;
        HorizontalVersEquatorial(az * kRadCiel, 0, a, d);
        ProjeterPoint(true, a, d);
        // On a flat map the ring of points has to start at its leftmost point, so each new minimum
        // moves the start.
        if (CartePlane && CarteX < minX) {
            minX = CarteX;
            marquer = true;
        }
        if (CarteVisible) {
            if (marquer) debut = points.size();
            marquer = false;
            points.emplace_back(int(std::lround(CarteX)), int(std::lround(CarteY)));
        } else if (!CartePlane) {
            // On a globe the start is the first visible point after a hidden stretch. If azimuths
            // 0 to 80 and 262 to 360 are visible, the first run fills indices 0 to 40 and debut
            // becomes 41, so reading from there and wrapping round gives one unbroken arc.
            marquer = true;
        }
    }
    const bool inverse = GR1::EstCarteCielInversee();
    // The polygon takes x values already mirrored, while TracerSegment is given them as projected.
    // Any point added to the polygon therefore needs this factor.
    const int sens = inverse ? -1 : 1;
    Polygone& poly = GR::PolygoneCourantObjet();
    const int32_t c105 = GR::CouleurPourImprimante(false, OptCouleur[105]);
    const int32_t c106 = GR::CouleurPourImprimante(false, OptCouleur[106]);
    if (!points.empty()) {
        // When x rises along the list, the start goes back by one, to the neighbour of the
        // leftmost point at the other edge. Among 181 points with the leftmost at index 50, the
        // ring runs 49, 50 and on to 180, then 0 to 48. Either way its first step crosses the map
        // and its last point lies near the edge where it began.
        if (CartePlane && points.size() > 1 && points[0].first < points[1].first)
            debut = debut == 0 ? points.size() - 1 : debut - 1;
        if (debut >= points.size()) debut = 0;
        GR::LierPolygoneSurface(true);
        const size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            const auto [x, y] = points[(debut + i) % n];
            poly.Point(float(sens * x), float(y));
            if (i > 0) {
                const auto [x0, y0] = points[(debut + i - 1) % n];
                TracerSegment(float(x), float(y), float(x0), float(y0), -DemiLargeurCarte, DemiLargeurCarte,
                              OptCouleur[180]);
            }
        }
        if (!hachurer) {
            poly.Draw(true);
            return;
        }
        const auto [xd, yd] = points[(debut + n - 1) % n];   // the last point
        const auto [xp, yp] = points[debut];                 // the first
        if (CartePlane) {
            // The hatching must reach the pole that stays below the horizon: the south pole for a
            // northern latitude or the equator, the north pole otherwise. Its projection gives the
            // height of the map's far edge.
            ProjeterPoint(true, 0, LatitudeLieuCarte >= 0 ? -M_PI / 2 : M_PI / 2);
            const float ligne = CarteY;
            // The outline leaves by the edge on the side of the last point, follows the pole's
            // line to the opposite edge and comes back to the height of the first point. The order
            // of these four points matters, as another order would make the outline cross itself.
            const float e = (xd >= 0 ? 1 : -1) * DemiLargeurCarte;
            poly.Point(sens * e, float(yd));
            poly.Point(sens * e, ligne);
            poly.Point(-sens * e, ligne);
            poly.Point(-sens * e, float(yp));
        } else {
            // Closes the arc along the rim, from the direction of the last point back to that of
            // the first. Raising a2 above a1 makes the walk run downwards by less than one extra
            // turn: with a1 = 170 and a2 = -20, a2 becomes 340 and the rim is followed from 340 to
            // 170.
            const double a1 = FC::ArcTangente2(double(yp), double(xp)) / kRadCiel;
            double a2 = FC::ArcTangente2(double(yd), double(xd)) / kRadCiel;
            while (a2 < a1) a2 += 360;
            for (double t = a2; t >= a1; t -= 2)
                poly.Point(float(sens * RayonGlobe * std::cos(t * kRadCiel)),
                           GR::SinusEchelle(float(t * kRadCiel)) * RayonGlobe);
        }
        GR::SetRemplissage(c105, c106, StyleRemplissage::DiagonaleDescendante);
        poly.Draw(false);
        GR::AnnulerRemplissage();
        Rafraichir();
        return;
    }
    if (CartePlane || !hachurer) return;
    // No point of the horizon is seen: the whole disc is below it when the nadir is well inside
    // the visible side.
    const float distance = DistanceHorizonGlobe;
    DistanceHorizonGlobe *= 0.95f;
    ProjeterPoint(true, TempsSideralCarte + M_PI, -LatitudeLieuCarte);
    // Put back at once because other projections share this distance. The answer for the nadir is
    // already in CarteVisible, so the test that follows still reflects the reduced distance.
    DistanceHorizonGlobe = distance;
    if (!CarteVisible) return;
    GR::LierPolygoneSurface(true);
    for (int t = 0; t <= 360; t += 3)
        poly.Point(float(sens * RayonGlobe * std::cos(t * kRadCiel)),
                   GR::SinusEchelle(float(t * kRadCiel)) * RayonGlobe);
    GR::SetRemplissage(c105, c106, StyleRemplissage::DiagonaleDescendante);
    poly.Draw(false);
    GR::AnnulerRemplissage();
    Rafraichir();
}

// Positive values are north or east, negative ones south or west: -45 as a latitude gives 45 and
// the south letter. Zero belongs to neither side and stays a bare 0.
QString EtiquetteGrille(int valeur, bool longitude)
{
    QString lettre;
    if (valeur > 0) lettre = Ressources::Texte(longitude ? 3012 : 3013);
    else if (valeur < 0) lettre = Ressources::Texte(longitude ? 2095 : 2096);
    // The side's letter says where it lies: the number is written without its sign.
    return QString::number(std::abs(valeur)) + lettre;
}

void DessinerGrilleCoordonnees(bool equateur, bool grille)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const int32_t trait = GR::CouleurPourImprimante(false, CouleurTraitCarte);
    if (!CartePlane && (ModeAffichage == 7 || OptInt[21] == 12000)) GR1::TracerCercleSimple(s, 0, 0, RayonGlobe, trait);
    if (equateur) {
        const double pas = CarteZoomee ? 0.5 : 5;
        for (double l = 0; l < 360; l += pas) {
            ProjeterPoint(true, l * kRadCiel, 0);
            if (CarteVisible || CarteToutTracer) GR1::PlacerPoint(s, CarteX, CarteY, trait);
        }
    }
    if (grille) {
        // The one-degree steps of the zoomed map matter to the labels as well: the comparisons
        // with meridien, rangN and rangS below need each whole degree to be visited.
        const int pasB = CarteZoomee ? 1 : 15, pasL = CarteZoomee ? 1 : 3;
        const int32_t gris = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurGrisFonce());
        const int meridien = int(std::floor((CarteBorneEst + CarteBorneOuest) / 2));
        // The two label rows are kept within the map's bounds. With a north bound of 51.4 and a
        // south bound of 42.7, longitudes are written along the parallels 50 and 43.
        const int rangN = int(std::floor(CarteBorneNord)) - 1, rangS = int(std::floor(CarteBorneSud)) + 1;
        for (int b = -75; b <= 75; b += pasB) {
            for (int l = -180; l < 180; l += pasL) {
                ProjeterPoint(true, l * kRadCiel, b * kRadCiel);
                const bool vu = CarteVisible || CarteToutTracer;
                if (vu) GR1::PlacerPoint(s, CarteX, CarteY, trait);
                QString texte;
                if (CarteZoomee && CommandeCourante == 299) {
                    if (l == meridien && b % 5 == 0) texte = EtiquetteGrille(b, false);
                    else if ((b == rangN || b == rangS) && l % 5 == 0) texte = EtiquetteGrille(l, true);
                } else if (!CartePlane && CommandeCourante != 299) {
                    if ((b == 45 || b == -45) && l % 15 == 0) texte = EtiquetteGrille(l, true);
                    else if (b == 0 && l == 0) texte = EtiquetteGrille(0, true);
                }
                if (vu && !texte.isEmpty()) EcrireTexteCarte(CarteX, CarteY, texte, 0.9f, gris);
            }
        }
        Rafraichir();
    }
    Rafraichir();
}

std::vector<GR1::GlypheAPlacer> SignesBandeZodiacale()
{
    std::vector<GR1::GlypheAPlacer> signes;
    for (int k = 0; k < 12; ++k) {
        // These rows lie 3 degrees outside the band edges that DessinerSymbolesPlanetes draws at
        // 8.5 degrees, so the glyphs stand beside the band. A sign may give two glyphs, one or
        // none, depending on what the projection shows.
        for (double lat : {-11.5, 11.5}) {
            double a = 0, d = 0;
            VersEquatorial((30 * k + 15) * kRadCiel, lat * kRadCiel, a, d);
            ProjeterPoint(true, a, d);
            if (CarteVisible || CarteToutTracer)
                signes.push_back({int16_t(k - 12), CarteX, CarteY, 1, 12,
                                  GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(int16_t(181 + k)))});
        }
    }
    return signes;
}

// Works in an order that matters: the band, then the places reserved for the sign glyphs, then the
// point glyphs spread around those places, and at last the sign glyphs themselves. An interruption
// during the band cancels the later stages. oppose shows the points at their antipodes.
void DessinerSymbolesPlanetes(bool zodiaque, bool points, bool oppose)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    bool arret = false;
    if (zodiaque) {
        const int32_t trait = GR::CouleurPourImprimante(false, CouleurTraitCarte);
        ProjeterPoint(true, 0, 0);
        if (CarteVisible || CarteToutTracer) {
            GR1::TracerSegment(s, CarteX + 10, CarteY, CarteX - 10, CarteY, trait);
            GR1::TracerSegment(s, CarteX, CarteY + 10, CarteX, CarteY - 10, trait);
        }
        static constexpr double kLatitudes[3] = {-8.5, 0, 8.5};
        // One pen for each of the three parallel lines of the band, so a line hidden at some
        // longitude restarts there without lifting the other two.
        std::array<float, 3> px{kSansPoint, kSansPoint, kSansPoint}, py{};
        int signePrecedent = -1;
        for (int l = 0; l <= 360; l += 5) {
            if (!FC::TestInterruption()) {
                arret = true;
                break;
            }
            int k = l / 30;
            if (k == 12) k = 0;
            // A segment takes the colour of the sign it comes from, while the boundary takes that
            // of the sign it opens. At l = 30 the stretch from 25 to 30 still uses sign 0 and the
            // cross line uses sign 1.
            const int kSegment = l == 0 ? 0 : ((l - 5) / 30) % 12;
            const int32_t c = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(int16_t(181 + k)));
            const int32_t cSegment =
                GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(int16_t(181 + kSegment)));
            float bx = kSansPoint, by = 0;
            for (size_t j = 0; j < 3; ++j) {
                double a = 0, d = 0;
                VersEquatorial(l * kRadCiel, kLatitudes[j] * kRadCiel, a, d);
                ProjeterPoint(true, a, d);
                if (!(CarteVisible || CarteToutTracer)) {
                    px[j] = kSansPoint;
                    continue;
                }
                if (l % 30 == 0) {
                    if (bx != kSansPoint) TracerSegment(CarteX, CarteY, bx, by, -DemiLargeurCarte, DemiLargeurCarte, c);
                    bx = CarteX;
                    by = CarteY;
                }
                if (px[j] != kSansPoint)
                    TracerSegment(CarteX, CarteY, px[j], py[j], -DemiLargeurCarte, DemiLargeurCarte, cSegment);
                px[j] = CarteX;
                py[j] = CarteY;
            }
            if (k != signePrecedent) Rafraichir();
            signePrecedent = k;
        }
    }
    // The sign glyphs beside the band, at their places: drawn last, their places kept free of the
    // points' glyphs.
    std::vector<GR1::GlypheAPlacer> signes;
    if (zodiaque && !arret) {
        signes = SignesBandeZodiacale();
        GR1::ReserverPlacesGlyphes(signes);
    }
    if (points && !arret) {
        const float taille = 12;
        // Each glyph at its place in the sky; glyphs that would cover one another are spread
        // apart, each tied to its place by a line, and clicked where it is drawn.
        std::vector<GR1::GlypheAPlacer> glyphes;
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::PointSelectionne(false, SlotCourant, p, 1)) continue;
            const size_t sl = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
            double l = LongitudeTropicalePoint[sl][size_t(p)], b = LatitudePoint[sl][size_t(p)];
            // Longitudes are in radians, so a size beyond 100 is treated as no usable position,
            // like a value that is not finite.
            if (!std::isfinite(l) || !std::isfinite(b) || std::fabs(l) > 100) continue;
            if (oppose) {
                // The antipode lies half a turn further in longitude with the latitude reversed:
                // 10 degrees at latitude 5 becomes 190 at latitude -5.
                l += M_PI;
                b = -b;
            }
            double a = 0, d = 0;
            VersEquatorial(l, b, a, d);
            ProjeterPoint(true, a, d);
            if (!(CarteVisible || CarteToutTracer)) continue;
            const int32_t c = oppose || !CarteVisible ? OptCouleur[105] : GestionCouleurs::CouleurPoint(p);
            glyphes.push_back({p, CarteX, CarteY, 1, taille, GR::CouleurPourImprimante(false, c)});
        }
        const std::vector<QPointF> places = GR1::DessinerGlyphesEtales(glyphes);
        // places is read with the indices of glyphes, so both lists must keep the same order and
        // length. The click zone follows the glyph to where it was drawn, not to its true place in
        // the sky.
        if (ModeAffichage != 7)
            for (size_t i = 0; i < glyphes.size(); ++i)
                Visual::MemoriserZoneClic(Visual::ZonePoint, glyphes[i].code, float(places[i].x()),
                                          float(places[i].y()), taille);
        Rafraichir();
    }
    if (zodiaque && !arret && FC::TestInterruption()) {
        for (const GR1::GlypheAPlacer& g : signes) GR1::DessinerSymbole(g.code, g.x, g.y, g.taille, g.rayon, g.couleur);
        Rafraichir();
    }
}

// Draws the house divisions according to OptInt[4]. Kind 0 draws nothing at all; 9, 7 and 8 use
// circles of ecliptic longitude, 1 and 2 trace curves declination by declination, and any other
// kind gets just the house numbers.
void DessinerCerclesMaisons()
{
    const int16_t genre = OptInt[4];
    if (genre == 0) return;
    const int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[218]);
    const double phi = LatitudeLieuCarte;
    const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    if (genre == 9) {
        // Circles of ecliptic longitude through the chart's own cusps.
        for (size_t i = 0; i < 12; ++i)
            DessinerCercleCeleste(kCercleLongitude, {}, false, OptInt[118] == 0, CuspesTropicalesSlot[s][i], couleur);
    } else if (genre == 7 || genre == 8) {
        // Through the cusps of the house system of the kind (7: system 4, 8: system 5), computed
        // for the slot and then put back with the slot's angles.
        const auto longitudes = LongitudePoint[s];
        const auto tropicales = LongitudeTropicalePoint[s];
        const auto cuspes = CuspesSlot[s];
        const auto cuspesTropicales = CuspesTropicalesSlot[s];
        const auto systeme = SystemeMaisonsSlot[s];
        const auto ts = TempsSideralSlot[s];
        const int16_t courant = SlotCourant;
        SphereLocale::CalculerMaisons(SphereLocale::GetAngleLigneCarte(genre), false, 0, int16_t(s), JourJulienSlot[s]);
        SlotCourant = int16_t(s);
        std::array<double, 12> l{};
        // These positions are measured from the first of the cusps just computed, so they must be
        // collected before the slot is restored. The drawing waits until afterwards, when the
        // conversions work on the slot as it was.
        for (size_t i = 0; i < 12; ++i)
            l[i] = SphereLocale::CalculerPositionEnMaison(
                genre, phi, TempsSideralCarte, float(CuspesTropicalesSlot[s][i] - CuspesTropicalesSlot[s][0]));
        LongitudePoint[s] = longitudes;
        LongitudeTropicalePoint[s] = tropicales;
        CuspesSlot[s] = cuspes;
        CuspesTropicalesSlot[s] = cuspesTropicales;
        SystemeMaisonsSlot[s] = systeme;
        TempsSideralSlot[s] = ts;
        SlotCourant = courant;
        for (double v : l) DessinerCercleCeleste(kCercleLongitude, {}, false, OptInt[118] == 0, v, couleur);
    } else if (genre == 1 || genre == 2) {
        for (int div = 0; div < 360; div += 30) {
            if (!FC::TestInterruption()) break;
            const double d = div * kRadCiel;
            // Position of the line for kind 2 in degrees: 90 for div 0, then from -240 for div 30
            // up to 60 for div 330, with 0 reached at div 270.
            const double D = (div == 0 ? 90 : div - 270) * kRadCiel;
            float px = kSansPoint, py = 0;
            for (double e = -65.001; e <= 65.001; e += 5) {
                const double er = e * kRadCiel;
                double H = 0;
                bool existe = false;
                if (genre == 1) {
                    const double ep = std::atan(std::tan(er) * std::fabs(std::cos(d)));
                    const double q = std::tan(phi) * std::tan(ep);
                    // The curve exists just where these conditions hold; at latitude 0 this kind
                    // draws none. For latitude 45, declination 30 and d = 0, ep is 30 degrees and
                    // q is 0.577, so u is 54.7, turned into 125.3, which is also H.
                    if (phi != 0 && std::fabs(phi) > std::fabs(ep) && std::fabs(q) <= 1) {
                        double u = std::acos(q);
                        if (std::cos(d) >= 0) u = M_PI - u;
                        H = d + u;
                        existe = true;
                    }
                } else {
                    const double sa = SphereLocale::CalculerDemiArcDiurne(phi, er);
                    if (sa != -9999 && sa > 0) {
                        // Up to 90 degrees either way, D is scaled by the semi-arc; beyond that,
                        // by what remains of the half turn. With a semi-arc of 96 degrees, D = 30
                        // gives 32, and D = -150 gives 180 - 84 / 3 = 152.
                        H = std::fabs(D) <= M_PI / 2 + 1e-12 ? sa * D / (M_PI / 2)
                                                             : M_PI + (sa - M_PI) * (D + M_PI) / (M_PI / 2);
                        existe = true;
                    }
                }
                if (existe) AjouterPointLigne(false, px, py, TempsSideralCarte + H, er, {}, couleur);
            }
            Rafraichir();
        }
    }
    // The house numbers at the middles of the houses.
    for (int div = 0; div < 360; div += 30) {
        if (!FC::TestInterruption()) break;
        const double l =
            SphereLocale::CalculerPositionEnMaison(genre, phi, TempsSideralCarte, float((div + 15) * kRadCiel));
        double a = 0, d = 0;
        VersEquatorial(l, 0, a, d);
        ProjeterPoint(true, a, d);
        if (!(CarteVisible || CarteToutTracer)) continue;
        bool replier = false;
        int16_t maison = int16_t(div / 30 + 1), drapeaux = 0;
        TypTexteCouleur t = GestionOptions::NomMaison(replier, maison, drapeaux);
        t.Taille = 1;
        t.Couleur = GR::CouleurPourImprimante(false, t.Couleur);
        GR1::EcrireTexteEtale(CarteX, CarteY, 11, t);
    }
    Rafraichir();
}

// The conversion to equatorial uses the obliquity of the current slot, so SlotCourant is switched
// for that one call and restored before the horizontal conversion, which depends on the map's
// place and time alone.
void HorizontalPoint(int16_t slot, int16_t point, double& hauteur, double& azimut)
{
    const size_t s = size_t(std::clamp<int16_t>(slot, 0, 3));
    double a = 0, d = 0;
    const int16_t courant = SlotCourant;
    SlotCourant = slot;
    VersEquatorial(LongitudeTropicalePoint[s][size_t(point)], LatitudePoint[s][size_t(point)], a, d);
    SlotCourant = courant;
    AutresCalAstronomie::ConvertirEquatorialAzimutal(1, LatitudeLieuCarte, TempsSideralCarte, d, a, hauteur, azimut);
}

void DessinerAzimutsMaisons()
{
    const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    const int32_t couleur = OptCouleur[218];
    const bool zodiaqueAbsent = OptInt[118] != 1;
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) continue;   // the angles have their own circles
        double a = 0, d = 0, h = 0, az = 0;
        VersEquatorial(CuspesTropicalesSlot[s][size_t(i)], 0, a, d);
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, LatitudeLieuCarte, TempsSideralCarte, d, a, h, az);
        bool replier = false;
        int16_t maison = int16_t(i + 1), drapeaux = 0;
        const QString nom = GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
        DessinerCercleCeleste(kCercleVertical, nom, false, zodiaqueAbsent, az, couleur);
        const double l = SphereLocale::CalculerPositionEnMaison(OptInt[4], LatitudeLieuCarte, TempsSideralCarte,
                                                                float((30 * i + 15) * kRadCiel));
        VersEquatorial(l, 0, a, d);
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, LatitudeLieuCarte, TempsSideralCarte, d, a, h, az);
        HorizontalVersEquatorial(az, h, a, d);
        ProjeterPoint(true, a, d);
        if (CarteVisible || CarteToutTracer) {
            // OptInt[71] equal to 2 numbers the houses in the opposite direction: index 1 becomes
            // 11 instead of 2, and index 10 becomes 2 instead of 11.
            int16_t numero = int16_t((OptInt[71] == 2 ? 11 - i : i) + 1);
            TypTexteCouleur t = GestionOptions::NomMaison(replier, numero, drapeaux);
            t.Taille = 1;
            t.Couleur = GR::CouleurPourImprimante(false, t.Couleur);
            GR1::EcrireTexteEtale(CarteX, CarteY, 11, t);
        }
    }
}

void DessinerAzimutsPoints()
{
    const bool zodiaqueAbsent = OptInt[118] != 1;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, SlotCourant, p, 1)) continue;
        const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
        if (!std::isfinite(LongitudeTropicalePoint[s][size_t(p)]) ||
            std::fabs(LongitudeTropicalePoint[s][size_t(p)]) > 100)
            continue;
        double h = 0, az = 0;
        HorizontalPoint(SlotCourant, p, h, az);
        const int32_t c = GestionCouleurs::CouleurPoint(p);
        DessinerCercleCeleste(kCercleVertical, QString::number(p) + u'¤', false, zodiaqueAbsent, az, c);
        // The vertical circle is half a circle, so a flat map needs a second call for the opposite
        // azimuth. It carries no label, which keeps the point from being named twice.
        if (CartePlane) DessinerCercleCeleste(kCercleVertical, {}, true, zodiaqueAbsent, az + M_PI, c);
    }
}

}  // namespace ASTROGEO
