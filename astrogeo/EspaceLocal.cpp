/*
 * Draws two views of the sky at a chart's place: a compass with the points around it, and a flat
 * map of azimuth against altitude. For the compass, PointsEspaceLocal gathers the horizontal
 * positions, EtalerAngles makes room for the glyphs and DessinerEspaceLocal draws them. For the
 * map, DessinerCielLocal passes the grid, zodiac band, points and stars through
 * ConvertirAzimutEcran. Both compute the chart first, then take the latitude and sidereal time
 * from its slot. Azimuths run from the south through the west until TexteAzimut turns them into
 * text.
 */
#include "astrogeo/EspaceLocal.h"

#include "astrogeo/CarteCiel.h"
#include "astrogeo/Constellations.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/Etoiles.h"
#include "options/CataloguesPoints.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/Ressources.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/GlyphesEtales.h"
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
    // Half a turn moves the origin from south to north: due south, 0, reads 180, and due west, a
    // quarter turn, reads 270.
    double nord = FC::NormaliserDeuxPi(azimutSud - M_PI) * 180 / M_PI;
    // A point on the meridian north of the place (the IC) comes out of the conversions a hair
    // below the whole turn: it is due north, 0.
    if (nord > 360 - 1e-6) nord = 0;
    // Whole degrees, halves to even under the default rounding: 359.6 reads "360".
    return QString::number(int(std::nearbyint(nord)));
}

std::vector<double> EtalerAngles(const std::vector<double>& angles, double ecart)
{
    const size_t n = angles.size();
    std::vector<double> r(angles);
    // When the circle cannot hold every gap, the angles come back as given, neither moved nor
    // normalised, so the glyphs then stay at their true azimuths.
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
            // The order is fixed by the one sort above and the last angle is paired with the first
            // across the full turn. With a gap of 0.10, angles 0.10 and 0.14 lack 0.06 and become
            // 0.07 and 0.17. Results are not normalised again, so one may fall slightly below 0 or
            // above a full turn.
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
    // The place's sky: the latitude and the sidereal time of slot 0.
    ASTROGEO::LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(0);
    // HorizontalPoint is given neither place nor time as an argument, so both map globals are set
    // before the loop.
    ASTROGEO::TempsSideralCarte = TempsSideralSlot[0];
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, 0, p, 1)) continue;
        const double l = LongitudeTropicalePoint[0][size_t(p)];
        // Longitudes are in radians here, so a size above 100 is taken as no position, like a
        // value that is not finite.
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
    // The ring of level 0 is labelled in degrees, whatever label mode the wheel had.
    AxesNiveaux[0] = 251;
    // Kept so that the last line can restore it; a return added between here and there would leave
    // the caller on slot 0.
    const int16_t slotCourant = SlotCourant;
    const float h = GestionCarte::GetCorrectionHorizontale();
    float taille = float(OptInt[8]) * 16 / 100 * h;
    float R = ASTROGEO::kLargeurLogique * 0.33f * float(OptInt[7]) / 100 * h;
    if (ModeAffichage == -1) {
        R *= 0.85f;
        taille *= 0.85f;
    }
    // An option of 0 would shrink the compass to nothing and make the later division by R fail,
    // hence these fallback sizes. They come after the 0.85 reduction and are not reduced
    // themselves.
    if (R <= 0) R = ASTROGEO::kLargeurLogique * 0.33f;
    if (taille <= 0) taille = 16;
    const float ratio = RapportVertical[0];
    const int32_t c0 = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(180));

    // The compass: circle, cross, four-pointed star and letters.
    GR1::TracerCercleSimple(s, 0, 0, 0.85f * R, c0);
    GR1::TracerSegment(s, -R / 3, 0, R / 3, 0, c0);
    GR1::TracerSegment(s, 0, -R / 3 * ratio, 0, R / 3 * ratio, c0);
    const float k = R / 3, m = R / 12;
    // Each pass draws one inner corner of the star, joined to the two nearest tips on the axes and
    // to the centre. Vertical measures carry the ratio so that the shape matches the circle.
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
    // Set again so that slot 0 is current whatever the calculation left there.
    SlotCourant = 0;
    ASTROGEO::LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(0);
    ASTROGEO::TempsSideralCarte = TempsSideralSlot[0];
    const std::vector<PointEspaceLocal> points = PointsEspaceLocal();
    std::vector<double> angles;
    for (const PointEspaceLocal& p : points) angles.push_back(p.azimut);
    // Glyphs about 1.3 glyph sizes apart on the circle of radius R, and their azimuths, written on
    // the same rays further in, at least the width of "360" apart on their own circle.
    const float r2 = 0.75f * R - taille;
    // Both gaps are angles, a width divided by a radius, and the larger one wins. With R 300 and
    // size 16 the glyphs ask for 1.3 * 16 / 300 = 0.069 radian. If "360" measures 24 map units,
    // the texts on radius 225 - 16 = 209 ask for 1.15 * 24 / 209 = 0.132, so 0.132 is used. An
    // invalid box leaves the glyph gap alone.
    double ecart = 1.3 * double(taille) / double(R);
    // Pixels per map unit, needed because the text box is measured in pixels while r2 is in map
    // units.
    const double unite = std::fabs(s->VersPixels(QPointF(1, 0)).x() - s->VersPixels(QPointF(0, 0)).x());
    if (unite > 0 && r2 > 0) {
        GR::OuvrirEmprise(true);
        ecrire(0, 0, QStringLiteral("360"), 0);
        const QRectF boite = GR::FermerEmprise();
        if (boite.isValid()) ecart = std::max(ecart, 1.15 * boite.width() / unite / double(r2));
    }
    const std::vector<double> places = EtalerAngles(angles, ecart);
    for (size_t i = 0; i < points.size(); ++i) {
        const int16_t p = points[i].point;
        const int32_t c = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p));
        // A is the true direction and D the spread one. The quarter turn puts south at the bottom,
        // since y grows downwards; west then falls on the left, north at the top and east on the
        // right.
        const double A = M_PI / 2 + points[i].azimut, D = M_PI / 2 + places[i];
        const float ux = float(std::cos(A)), uy = float(std::sin(A)) * ratio;
        const float vx = float(std::cos(D)), vy = float(std::sin(D)) * ratio;
        // The tick from 0.75 R to 0.9 R keeps the true azimuth, and the short second segment bends
        // towards the displaced glyph. The text also sits on the displaced ray but gives the true
        // azimuth.
        GR1::TracerSegment(s, 0.75f * R * ux, 0.75f * R * uy, 0.9f * R * ux, 0.9f * R * uy, c);
        GR1::TracerSegment(s, 0.9f * R * ux, 0.9f * R * uy, 0.95f * R * vx, 0.95f * R * vy, c);
        GR1::DessinerSymbole(p, R * vx, R * vy, 1, taille, c);
        if (ModeAffichage != 7) Visual::MemoriserZoneClic(Visual::ZonePoint, p, R * vx, R * vy, taille);
        ecrire(r2 * vx, r2 * vy, TexteAzimut(points[i].azimut), c);
    }
    SlotCourant = slotCourant;
}

void ConvertirAzimutEcran(float echelleX, float echelleY, double& azimut, double hauteur, float& x, float& y)
{
    // The first two steps bring the azimuth into [-pi, pi), and the third mirrors the northern
    // half about the east-west line. Azimuth 120 degrees at altitude 30 folds to 60, so scales of
    // 4.75 give x = 285 and y = -142.5. The caller's azimuth is overwritten, so pass a copy if the
    // unfolded value is still needed.
    double a = azimut + M_PI;
    a = a - 2 * M_PI * std::floor(a / (2 * M_PI)) - M_PI;
    if (std::fabs(a) >= M_PI / 2) a = (a < 0 ? -M_PI : M_PI) - a;
    azimut = a;
    x = float(a * 180 / M_PI) * echelleX;
    y = -float(hauteur * 180 / M_PI) * echelleY;
}

void DessinerCielLocal()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    // Opened before anything is placed, because the sign glyphs reserved while drawing the band
    // must already be known when the points' glyphs are spread.
    GR1::OuvrirPlacementGlyphes();
    ASTHEME::CalculerThemeCommande(CommandeCourante, 2);
    // Read after the chart calculation and held within 0 to 3, since it indexes the per-slot
    // arrays below.
    const int16_t slot = std::clamp<int16_t>(SlotCourant, 0, 3);
    // The place and moment of the slot drawn, never those a map drawn before left behind.
    const double latitude = SphereLocale::GetLatitudeRadians(slot);
    const double ts = TempsSideralSlot[size_t(slot)];
    float sX = 4.75f, sY = 4.75f;
    if (ModeAffichage == 7) {
        GR1::CalculerRapportSurface();
        const float p = GestionCarte::GetTailleImpression(false);
        sX = 4.75f * p * 0.92f;
        sY = RapportVertical[0] * 4.75f * p * 0.9f;
    }
    const float g = float(OptInt[8]) * 16 / 100;
    const float ratio = RapportVertical[0];
    const int32_t c0 = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(180));
    auto horizontal = [&](double ascension, double declinaison, float& x, float& y) {
        double h = 0, az = 0;
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, latitude, ts, declinaison, ascension, h, az);
        ConvertirAzimutEcran(sX, sY, az, h, x, y);
    };
    auto ecrire = [](float x, float y, const QString& texte, int32_t couleur) {
        TypTexteCouleur t;
        t.Texte = texte;
        t.Taille = 1;
        t.Couleur = couleur;
        GR::AfficherTexte(false, 11, 0, x, y, t);
    };
    constexpr double kDeg = M_PI / 180;

    if (OptInt[125] == 1) {
        for (int v = -90; v <= 90; v += 10) {
            if (!FC::TestInterruption()) break;
            // One loop serves both directions: v is first an azimuth, then an altitude. At 0 the
            // piece spans the whole map and forms an axis; elsewhere it is a tick of 3 degrees
            // either side. For v = 30 at scale 4.75 the first tick stands at x = 142.5, from y =
            // 14.25 to -14.25.
            const double t = v == 0 ? 90 : 3;
            double a1 = v * kDeg, a2 = v * kDeg;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            ConvertirAzimutEcran(sX, sY, a1, -t * kDeg, x1, y1);
            ConvertirAzimutEcran(sX, sY, a2, t * kDeg, x2, y2);
            if (v == 90 || v == -90) {
                // The folded edges: azimuth +-90 is written on the axis itself.
                x1 = x2 = float(v) * sX;
            }
            GR1::TracerSegment(s, x1, y1, x2, y2, c0);
            if (v == -90) ecrire(1.07f * x1, 0, Ressources::Texte(2384), c0);
            if (v == 90) ecrire(1.07f * x1, 0, Ressources::Texte(1849), c0);
            double b1 = -t * kDeg, b2 = t * kDeg;
            ConvertirAzimutEcran(sX, sY, b1, v * kDeg, x1, y1);
            ConvertirAzimutEcran(sX, sY, b2, v * kDeg, x2, y2);
            if (v == 0) {
                x1 = -90 * sX;
                x2 = 90 * sX;
            }
            GR1::TracerSegment(s, x1, y1, x2, y2, c0);
            // The two texts swap ends between the hemispheres, and neither is written for a place
            // less than 23.5 degrees from the equator.
            if ((v == -90 || v == 90) && std::fabs(LatitudeLieuSlot[size_t(slot)]) >= 23.5) {
                const bool nord = (v < 0) == (LatitudeLieuSlot[size_t(slot)] >= 0);
                ecrire(0, 1.07f * y1, Ressources::Texte(nord ? 1848 : 2382), c0);
            }
        }
    }

    // The busy window the chart window's preparation shows (none when printing) goes on, its
    // caption blanked: the band, the points and the stars are the long part of the map; the
    // window's end closes it. (An empty caption would keep the chart window's.)
    if (ServicesDialogues.MettreAJourAttente)
        ServicesDialogues.MettreAJourAttente(QStringLiteral(" "), QString(), 0.6);

    if (OptInt[118] == 1) {
        int signePrecedent = -1;
        float bas[2] = {}, haut[2] = {};
        int32_t couleurPrecedente = 0;
        // The loop includes 360, which falls back on the first sign: that last step closes both
        // edges and draws the border at 0, which the first step skips for want of a previous
        // position.
        for (int d = 0; d <= 360; ++d) {
            if (!FC::TestInterruption()) break;
            const int signe = int(FC::Normaliser360(d) / 30) % 12;
            const int32_t couleur =
                GR::CouleurPourImprimante(false, GestionCouleurs::CouleurElement(int16_t(181 + signe)));
            const bool nouveau = signe != signePrecedent;
            // Band degrees belong to the chart's zodiac; adding the ayanamsa gives the tropical
            // longitude that the conversion is also fed for the points.
            const double l = d * kDeg + AyanamsaCourant;
            auto place = [&](double b, float& x, float& y) {
                double a = 0, dec = 0;
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, b * kDeg, l, dec, a);
                horizontal(a, dec, x, y);
            };
            float xm = 0, ym = 0, xb = 0, yb = 0, xh = 0, yh = 0;
            place(0, xm, ym);
            place(-8.5, xb, yb);
            place(8.5, xh, yh);
            const float demi = (d % 10 == 0 ? 0.6f : d % 5 == 0 ? 0.3f : 0.1f) * sX;
            const int32_t trait = GR::CouleurPourImprimante(false, OptCouleur[180]);
            GR1::TracerSegment(s, xm - demi, ym, xm + demi, ym, trait);
            GR1::TracerSegment(s, xm, ym - demi * ratio, xm, ym + demi * ratio, trait);
            if (nouveau) {
                float xg = 0, yg = 0;
                place(-12, xg, yg);
                // At its place, kept free of the points' glyphs.
                const GR1::GlypheAPlacer glyphe{int16_t(signe - 12), xg, yg, 1, g, couleur};
                GR1::ReserverPlacesGlyphes({glyphe});
                GR1::DessinerSymbole(glyphe.code, xg, yg, 1, g, couleur);
            }
            if (d > 0) {
                if (nouveau) GR1::TracerSegment(s, xb, yb, xh, yh, couleur);
                // Near the zenith or the nadir the azimuth sweeps quickly, so two neighbouring
                // degrees can land far apart. A move of 100 units on either axis, about 21 degrees
                // at scale 4.75, changes the line style. The limit does not follow the print
                // scale.
                const bool bond = std::fabs(xb - bas[0]) >= 100 || std::fabs(yb - bas[1]) >= 100
                                  || std::fabs(xh - haut[0]) >= 100 || std::fabs(yh - haut[1]) >= 100;
                const int16_t style = bond ? -4081 : 0;
                if (bond) {
                    // The piece just covered started in the previous degree, so it takes that
                    // degree's colour even when a new sign begins here.
                    GR1::TracerLigne(bas[0], bas[1], false, xb, yb, couleurPrecedente, style);
                    GR1::TracerLigne(haut[0], haut[1], false, xh, yh, couleurPrecedente, style);
                } else {
                    GR1::TracerSegment(s, bas[0], bas[1], xb, yb, couleurPrecedente);
                    GR1::TracerSegment(s, haut[0], haut[1], xh, yh, couleurPrecedente);
                }
            }
            bas[0] = xb;
            bas[1] = yb;
            haut[0] = xh;
            haut[1] = yh;
            couleurPrecedente = couleur;
            signePrecedent = signe;
        }
    }

    if (OptInt[119] == 1) {
        // The glyphs at their places, spread apart where they would cover one another.
        std::vector<GR1::GlypheAPlacer> glyphes;
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::PointSelectionne(false, slot, p, 1)) continue;
            const double l = LongitudeTropicalePoint[size_t(slot)][size_t(p)],
                         b = LatitudePoint[size_t(slot)][size_t(p)];
            if (!std::isfinite(l) || std::fabs(l) > 100 || !std::isfinite(b)) continue;
            double a = 0, dec = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, b, l, dec, a);
            float x = 0, y = 0;
            horizontal(a, dec, x, y);
            glyphes.push_back({p, x, y, 1, g, GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p))});
        }
        // places follows the order of glyphes, and the click zones below use the spread positions
        // so that they lie under the glyphs as drawn.
        const std::vector<QPointF> places = GR1::DessinerGlyphesEtales(glyphes);
        if (ModeAffichage != 7)
            for (size_t i = 0; i < glyphes.size(); ++i)
                Visual::MemoriserZoneClic(Visual::ZonePoint, glyphes[i].code, float(places[i].x()),
                                          float(places[i].y()), g);
    }

    if (OptInt[121] == 1 || OptInt[122] == 1 || OptInt[123] == 1 || OptInt[124] == 1) {
        Etoiles::FichierEtoiles fichier;
        const int16_t genre = Etoiles::OuvrirFichierEtoiles(false, fichier);
        if (genre != Etoiles::kFichierAbsent) {
            if (ServicesDialogues.MettreAJourAttente)
                ServicesDialogues.MettreAJourAttente(Ressources::Texte(1850), QString(), 0.9);
            Etoiles::EtatLecture etat;
            const double soleil = LongitudeTropicalePoint[size_t(slot)][0];
            for (qsizetype i = 0; i < fichier.lignes.size(); ++i) {
                if (!FC::TestInterruption()) break;
                const QString ligne = Etoiles::LigneClaire(fichier, i);
                if (Etoiles::EstLigneEtoile(ligne)) {
                    Etoiles::Etoile e;
                    if (!Etoiles::LireLigneEtoile(genre, etat, ligne, e)) continue;
                    const GestionListe::OptionsCategorie o = GestionListe::GetOptionsCategoriePoint(OptInt[99]);
                    // The test for a positive number must come first, as it guards the index into
                    // OptInt.
                    if (!(o.affichage > 0 && OptInt[size_t(o.affichage)] == 1)) continue;
                    const Etoiles::PositionEtoile pe =
                        Etoiles::CalculerPositionEtoile(soleil, etat.precession, e.ascension, e.declinaison);
                    double a = 0, dec = 0;
                    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, pe.latitude, pe.tropicale, dec, a);
                    float x = 0, y = 0;
                    horizontal(a, dec, x, y);
                    ASTROGEO::DessinerSymbolePoint(x, y, OptInt[128] == 1 ? e.nom : QString());
                } else {
                    // Lines that are not stars update etat, whose precession serves the stars
                    // after them, so the file has to be read in order and none of these lines may
                    // be skipped.
                    Etoiles::LireLigneEpoque(ligne, etat);
                }
            }
            // An interruption leaves just the loop, so this still runs; a return inside the loop
            // would bypass it.
            Etoiles::RestaurerAyanamsa();
        }
    }
    // The map globals are left on the place and moment just drawn, for whatever reads them next.
    ASTROGEO::LatitudeLieuCarte = latitude;
    ASTROGEO::TempsSideralCarte = ts;
}

}  // namespace AZI
