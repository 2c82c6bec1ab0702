/*
 * Draws a graph of chart values over a period on a drawing surface and supplies the functions that
 * compute those values. Dessiner fills g.trace with the plot's geometry, draws the value axis, the
 * natal lines and the time axis, then passes the result on for the curves and the edge labels. A
 * value becomes a coordinate in two steps: FractionEchelle turns it into a share of the scale, and
 * PositionDepuisFraction places that share in the plot. PointsCoupureBord relies on the same
 * folding and wrapping, so the three must change together. The functions built by GrandeursSlot2
 * read their values from the global arrays of slot 2, which they overwrite when the day changes.
 */
#include "ephemeris/EphemerideGraphique.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace GraphicEphemeris {

namespace {

constexpr int32_t kGrisFonce = 0x808080, kGrisClair = 0xC0C0C0;

// Degrees from the equator to the edge of a declination axis (35) or a latitude axis (17.5). Both
// the scale and its graduations derive from it, so changing it here keeps them in step.
double DemiEchelle(const ParametresGraphique& p) { return p.latitude ? 17.5 : 35; }
// The whole span in radians, the unit of the values: 70 degrees is about 1.222.
double Etendue(const ParametresGraphique& p) { return DemiEchelle(p) * 2 * kPi / 180; }

void Ligne(SurfaceDessin& s, double x1, double y1, double x2, double y2, int32_t couleur)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), couleur);
}

}  // namespace

// Gives the values at which an aspect to a natal value is exact, in radians. Codes 31 and 32 work
// on declinations and keep their sign; the other codes are angles on the circle and come back
// within one turn.
std::vector<double> PointsAspectNatal(double valeur, int16_t aspect, bool valeursAbsolues)
{
    if (aspect == 31) return {valeur};
    // On a folded axis -valeur would land on the same position as valeur, so the value itself is
    // returned.
    if (aspect == 32) return {valeursAbsolues ? valeur : -valeur};
    // TexteAspect takes its aspect from the global AspectCourant and leaves the angle and the kind
    // in globals too. The caller's aspect is therefore saved here and put back once both results
    // have been read.
    const int16_t ancien = AspectCourant;
    AspectCourant = aspect;
    int16_t drapeaux = 144;
    GestionOptions::TexteAspect(drapeaux);
    const double angle = AngleAspectCourant * kPi / 180;
    const int16_t famille = GenreAspect;
    AspectCourant = ancien;
    // Using floor instead of truncation brings negative angles back into the turn as well: -80
    // degrees becomes 280.
    auto normaliser = [](double x) { return x - std::floor(x / kDeuxPi) * kDeuxPi; };
    std::vector<double> r{normaliser(valeur - angle)};
    // Families 0 to 3 have a point on each side, except for codes 1 and 7, which keep the single
    // point at valeur - angle. With a natal value of 10 degrees and an angle of 90, the two points
    // are 280 and 100.
    if (famille >= 0 && famille <= 3 && aspect != 1 && aspect != 7) r.push_back(normaliser(valeur + angle));
    return r;
}

int32_t CouleurCourbe(int16_t point)
{
    // The point's own colour, as the chart windows draw it; a fixed palette of the ten planets
    // while the program's colours are not installed.
    if (Voisins.CouleurPoint) return Voisin::CouleurPoint(point);
    static const int32_t kCouleurs[] = {0x0080FF, 0x808080, 0x008000, 0x800080, 0x0000FF,
                                        0xFF8000, 0x404040, 0xC0C000, 0xFF0000, 0x000080};
    // The clamp keeps the index inside the ten entries, so points above 9 share the last colour.
    return kCouleurs[static_cast<size_t>(std::clamp<int>(point, 0, 9))];
}

// Share of the value axis at which v falls, with v in radians except where the distances define
// their own scale over pi. The optional tirets is set on every call, so a caller can read it
// whatever the kind of axis; it becomes true just for a negative value on a folded axis.
double FractionEchelle(const ParametresGraphique& p, double v, bool* tirets)
{
    if (tirets) *tirets = false;
    if (p.distances) return v / kPi;
    if (p.declinaison) {
        if (p.valeursAbsolues) {
            if (tirets) *tirets = v < 0;
            // Folded, the half span fills the whole axis: 23.45 degrees north or south gives 23.45
            // / 35 = 0.67.
            return std::fabs(v) * 2 / Etendue(p);
        }
        // Unfolded, the equator is at 0.5 and north comes first: +35 degrees gives 0 and -35 gives
        // 1.
        return 0.5 - v / Etendue(p);
    }
    // A harmonic of 0 or less counts as 1, which also protects the division below.
    const int h = std::max(1, p.harmonique);
    if (h != 1) {
        const double periode = kDeuxPi / h;
        // The value is reduced to one period and stretched over the full circle. For harmonic 4
        // the period is 90 degrees, so 100 degrees becomes 10, then 40, and the fraction is 40 /
        // 360 = 0.11, the same as 10 / 90.
        v = h * (v - std::floor(v / periode) * periode);
    } else {
        v -= std::floor(v / kDeuxPi) * kDeuxPi;
    }
    return v / kDeuxPi;
}

// Turns a share of the value axis into a surface coordinate: an x when the dates run down, a y
// when they run across. Shares grow rightwards or downwards, except on a folded axis with the
// dates across, where they grow upwards so that the equator lies on the bottom edge.
double PositionDepuisFraction(const ParametresGraphique& p, const Trace& t, double f)
{
    if (!p.datesHorizontales) return t.gauche + f * t.largeur;
    if (p.declinaison && p.valeursAbsolues) return t.bas - f * t.hauteur;
    return t.haut + f * t.hauteur;
}

// Finds where the curve between two successive points a and b leaves the plot (sortie) and where
// it comes back in (entree), so that a fold or a wrap is not drawn as a stroke across the graph.
// The caller decides that an edge is crossed; this method just computes the place.
void PointsCoupureBord(const ParametresGraphique& p, const Trace& t, QPointF a, QPointF b, QPointF& sortie,
                       QPointF& entree)
{
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (p.declinaison) {
        // A folded curve reaching the equator touches the bottom edge (the left one with the
        // dates down), where the unfolded segment would cross it.
        if (p.datesHorizontales) {
            // The second point is mirrored below the bottom edge to undo the fold, which makes the
            // path straight again. With bas at 100, y1 at 90 and y2 at 80, y2p is 120; over 30
            // units of x the slope is 1 and the edge is met 10 units after x1.
            const double y2p = p.valeursAbsolues ? 2 * t.bas - y2 : y2;
            // The tiny substitutes for a zero run or a zero slope, here and below, avoid a
            // division by zero.
            const double pente = (y2p - y1) / (x2 - x1 == 0 ? 1e-9 : x2 - x1);
            sortie = {x1 + std::fabs((t.bas - y1) / (pente == 0 ? 1e-9 : pente)), t.bas};
        } else {
            const double x2p = p.valeursAbsolues ? 2 * t.gauche - x2 : x2;
            const double pente = (y2 - y1) / (x2p - x1 == 0 ? 1e-9 : x2p - x1);
            sortie = {t.gauche, y1 + std::fabs((t.gauche - x1) * pente)};
        }
        // A folded curve bounces off the edge, so it leaves and returns at the same point.
        entree = sortie;
        return;
    }
    if (p.datesHorizontales) {
        // A point that jumps downwards has really wrapped through the top, so one plot height is
        // taken off y2 to get the true slope. With the plot from 0 to 100, a at (0, 10) and b at
        // (10, 90), the slope is (90 - 100 - 10) / 10 = -2: the curve leaves at (5, 0) and returns
        // at (5, 100).
        const double sens = y2 > y1 ? 1 : -1;
        const double pente = (y2 - sens * t.hauteur - y1) / (x2 - x1 == 0 ? 1e-9 : x2 - x1);
        const double ye = y2 > y1 ? t.haut : t.bas;
        const double xc = x1 + (ye - y1) / (pente == 0 ? 1e-9 : pente);
        sortie = {xc, ye};
        entree = {xc, y2 > y1 ? t.bas : t.haut};
    } else {
        // The same unwrapping with the axes exchanged: a jump to the right has passed through the
        // left edge.
        const double sens = x2 > x1 ? 1 : -1;
        const double d = x2 - sens * t.largeur - x1;
        const double pente = (y2 - y1) / (d == 0 ? 1e-9 : d);
        const double xe = x2 > x1 ? t.gauche : t.droite;
        const double yc = y1 + (xe - x1) * pente;
        sortie = {xe, yc};
        entree = {x2 > x1 ? t.droite : t.gauche, yc};
    }
}

// Draws the whole graph and returns its geometry with the counts and positions of what was drawn.
// The order matters: the trace must be complete before anything is placed, and the lines come
// before the curves so that the curves lie over them.
Graphique Dessiner(SurfaceDessin& s, const ParametresGraphique& p, const FonctionValeur& valeur,
                   const FonctionValeur& abscisse, const TraceurAxeTemps& axeTemps)
{
    Graphique g;
    // Frame: the zone is the surface's scale; label bands measured in a 9.75-point font.
    s.Font().Size = 9.75f;
    s.Font().Name = QStringLiteral("Arial");
    const bool zone = p.zone.isValid();
    const double x1 = zone ? p.zone.left() : s.ScaleLeft(), y1 = zone ? p.zone.top() : s.ScaleTop();
    const double x2 = zone ? p.zone.right() : x1 + s.ScaleWidth(), y2 = zone ? p.zone.bottom() : y1 + s.ScaleHeight();
    // The value axis takes the left band with the dates across and the top band with the dates
    // down, so both band sizes depend on the direction.
    const double hauteurEtiquettes = p.datesHorizontales ? s.TextHeight(QStringLiteral("X")) * 1.3
                                                         : s.TextHeight(QStringLiteral("X")) * 3;
    const double largeurEtiquettes = p.datesHorizontales ? s.TextWidth(QStringLiteral("XXXXX"))
                                                         : s.TextWidth(QStringLiteral("22.22.2222"));
    const double margeX = (x2 - x1) * 0.05, margeY = (y2 - y1) * 0.05;
    Trace& t = g.trace;
    // Across the zone come the label band, a margin, the plot and a second margin. For a zone 1000
    // wide with a band of 100, the margins are 50 and the plot is 800 wide, from 150 to 950.
    t.largeur = x2 - x1 - largeurEtiquettes - 2 * margeX;
    t.hauteur = y2 - y1 - hauteurEtiquettes - 2 * margeY;
    t.gauche = x1 + largeurEtiquettes + margeX;
    t.droite = x2 - margeX;
    t.haut = y1 + hauteurEtiquettes + margeY;
    t.bas = y2 - margeY;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.largeurEtiquettes = largeurEtiquettes;
    t.hauteurEtiquettes = hauteurEtiquettes;
    t.margeX = margeX;
    t.margeY = margeY;
    s.Line(static_cast<float>(t.gauche), static_cast<float>(t.haut), static_cast<float>(t.droite),
           static_cast<float>(t.bas), kGrisFonce, GenreLigne::Boite);

    // Value axis: its numbers move right when the natal points' labels share the band.
    const double k = p.pointsNatals.empty() ? 0.5 : 0.7;
    // The glyphs of the signs take the place of the numbers, which needs an axis showing the full
    // 360 degrees, hence harmonic 1.
    const bool signes = p.passagesSignes && !p.declinaison && !p.distances && std::max(1, p.harmonique) == 1;
    // Draws one tick of the value axis at share f, with its label if there is one. facteur is the
    // tick's length as a part of the band, measured back from the band's inner side. The last
    // argument is false for lines that must not count as graduations.
    auto graduer = [&](double f, int32_t couleur, double facteur, const QString& etiquette,
                       int32_t couleurEtiquette = 0, bool graduation = true) {
        const double v = PositionDepuisFraction(p, t, f);
        s.SetForeColor(couleurEtiquette);
        if (p.datesHorizontales) {
            Ligne(s, x1 + (1 - facteur) * largeurEtiquettes, v, x1 + largeurEtiquettes, v, couleur);
            if (!etiquette.isEmpty()) {
                s.SetCurrentX(static_cast<float>(x1 + k * largeurEtiquettes - s.TextWidth(etiquette) / 2));
                s.SetCurrentY(static_cast<float>(v - s.TextHeight(etiquette) / 2));
                s.Print(etiquette);
            }
        } else {
            Ligne(s, v, y1 + (1 - facteur) * hauteurEtiquettes, v, y1 + hauteurEtiquettes, couleur);
            if (!etiquette.isEmpty()) {
                s.SetCurrentX(static_cast<float>(v - s.TextWidth(etiquette) / 2));
                s.SetCurrentY(static_cast<float>(y1 + k * hauteurEtiquettes - s.TextHeight(etiquette) / 2));
                s.Print(etiquette);
            }
        }
        s.SetForeColor(0);
        if (graduation) ++g.graduations;
    };
    if (p.declinaison) {
        const int n = static_cast<int>(std::lround(DemiEchelle(p)));
        // Unfolded, the graduations stop at the last multiple of 5 within about nine tenths of the
        // half span: 30 for declinations, 15 for latitudes. Folded, they run from 0 up to n.
        const int m = 5 * (static_cast<int>(std::lround(DemiEchelle(p) * 0.9)) / 5);
        for (int c = p.valeursAbsolues ? 0 : -m; c <= (p.valeursAbsolues ? n : m); c += 5) {
            const double f = FractionEchelle(p, c * kPi / 180);
            const double v = PositionDepuisFraction(p, t, f);
            if (p.datesHorizontales) Ligne(s, t.gauche, v, t.droite, v, kGrisFonce);
            else Ligne(s, v, t.haut, v, t.bas, kGrisFonce);
            graduer(f, kGrisFonce, 0.1, QString::number(c), p.couleurValeurs);
            // Against the longitude, the graduations of 10 degrees have a line at 8.5 degrees.
            if (p.latitudeLongitude && std::abs(c) == 10) {
                const double w = PositionDepuisFraction(p, t, FractionEchelle(p, (c > 0 ? 8.5 : -8.5) * kPi / 180));
                Ligne(s, t.gauche, w, t.droite, w, kGrisFonce);
                Ligne(s, x1 + 0.9 * largeurEtiquettes, w, x1 + largeurEtiquettes, w, kGrisFonce);
            }
        }
        // The tropics: the lines of declination 23°27, labelled as the graduations are.
        if (p.declinaison2327) {
            const QString libelle = MiseEnForme::FormatAngle(23.45, 41);
            for (const double d : {-23.45, 23.45}) {
                // Folded, both tropics fall on the same line, so the northern one stands for both.
                if (d < 0 && p.valeursAbsolues) continue;
                const double f = FractionEchelle(p, d * kPi / 180);
                const double v = PositionDepuisFraction(p, t, f);
                if (p.datesHorizontales) Ligne(s, t.gauche, v, t.droite, v, p.couleurValeurs);
                else Ligne(s, v, t.haut, v, t.bas, p.couleurValeurs);
                graduer(f, p.couleurValeurs, 0.1, libelle, p.couleurValeurs, false);
                ++g.tropiques;
            }
        }
    } else {
        // Longitudes over 360 / h degrees; the distances of pairs over 180 degrees.
        const int h = p.distances ? 1 : std::max(1, p.harmonique);
        const double r = p.distances ? 180.0 : 360.0 / h;
        const double majeur = p.distances ? 10 : h <= 1 ? 30 : h == 2 ? 10 : h <= 4 ? 5 : h <= 8 ? 2 : 1;
        const double mineur = p.distances ? 5 : h <= 1 ? 10 : h == 2 ? 5 : h <= 4 ? 1 : h <= 8 ? 1 : 0.5;
        // The majors and the last graduation (a major only when it falls on one) are numbered in
        // the colour of their tick, a little smaller than the declinations' numbers.
        const float taille = s.Font().Size;
        s.Font().Size = taille * 0.85f;
        // The step rarely ends on the range for odd harmonics, so the last graduation is forced
        // onto it. For harmonic 7 the range is 51.43 degrees: after 51 the next step, 52, is
        // brought back to 51.43, which is numbered though it is not a major.
        for (double c = 0;; c += mineur) {
            const bool dernier = c >= r - 1e-9;
            if (dernier) c = r;
            const bool estMajeur = std::fmod(c + 1e-9, majeur) < 1e-6 || std::fmod(c + 1e-9, majeur) > majeur - 1e-6;
            const int32_t couleur = estMajeur ? kGrisFonce : kGrisClair;
            const QString etiquette = (estMajeur || dernier) && !signes ? QString::number(c, 'g', 4) : QString();
            // The share is c / r directly, because FractionEchelle would wrap the end of the range
            // back to 0.
            graduer(c / r, couleur, estMajeur ? 0.15 : 0.07, etiquette, couleur);
            if (dernier) break;
        }
        s.Font().Size = taille;
    }
    // A line across the plot at a position of the value axis; at a value, dashed where the scale
    // says so (a southern declination folded).
    auto ligneTravers = [&](double position, int32_t couleur, bool tirets) {
        PlumeDessin plume;
        plume.Style = tirets ? StyleTrait::Tirets : StyleTrait::Plein;
        plume.Couleur = couleur;
        const QPointF a = p.datesHorizontales ? QPointF(t.gauche, position) : QPointF(position, t.haut);
        const QPointF z = p.datesHorizontales ? QPointF(t.droite, position) : QPointF(position, t.bas);
        s.PolyligneDispositif(QPolygon({s.VersPixels(a).toPoint(), s.VersPixels(z).toPoint()}), plume);
    };
    // Returns the coordinate of the line so that a label can be set at the same place.
    auto ligneValeur = [&](double valeur, int32_t couleur) {
        bool tirets = false;
        const double position = PositionDepuisFraction(p, t, FractionEchelle(p, valeur, &tirets));
        ligneTravers(position, couleur, tirets);
        return position;
    };
    if (signes) {
        // The twelve signs in the middle of their 30 degrees, and the boundaries between them.
        const QString police = s.Font().Name;
        for (int signe = 0; signe < 12; ++signe) {
            const QString glyphe(QChar(65 + signe));
            const double v = PositionDepuisFraction(p, t, (30 * signe + 15) / 360.0);
            s.Font().Name = QStringLiteral("VelmorA");
            s.SetForeColor(Voisin::CouleurElement(static_cast<int16_t>(181 + signe)));
            if (p.datesHorizontales) {
                s.SetCurrentX(static_cast<float>(x1 + k * largeurEtiquettes - s.TextWidth(glyphe) / 2));
                s.SetCurrentY(static_cast<float>(v - s.TextHeight(glyphe) / 2));
            } else {
                s.SetCurrentX(static_cast<float>(v - s.TextWidth(glyphe) / 2));
                s.SetCurrentY(static_cast<float>(y1 + k * hauteurEtiquettes - s.TextHeight(glyphe) / 2));
            }
            s.Print(glyphe);
            g.signes.emplace_back(static_cast<int16_t>(signe), p.datesHorizontales
                                                                   ? QPointF(x1 + k * largeurEtiquettes, v)
                                                                   : QPointF(v, y1 + k * hauteurEtiquettes));
            // The start of the first sign is the edge of the plot, so eleven boundaries are drawn.
            if (signe == 0) continue;
            ligneTravers(PositionDepuisFraction(p, t, FractionEchelle(p, 30 * signe * kPi / 180)), kGrisClair, true);
            ++g.bornesSignes;
        }
        s.Font().Name = police;
        s.SetForeColor(0);
    }

    if (p.latitudeLongitude) {
        // The tropical longitude across: ticks above and below the plot every 10 degrees (the
        // majors every 30), the signs' glyphs at 9.25 degrees north and south in the middle of
        // their 30 degrees, the boundaries between them down the plot.
        const QString police = s.Font().Name;
        for (int c = 0; c <= 360; c += 10) {
            const bool estMajeur = c % 30 == 0;
            const double facteur = estMajeur ? 0.15 : 0.07;
            const double x = t.gauche + c / 360.0 * t.largeur;
            const int32_t couleur = estMajeur ? kGrisFonce : kGrisClair;
            Ligne(s, x, y1 + (1 - facteur) * hauteurEtiquettes, x, y1 + hauteurEtiquettes, couleur);
            Ligne(s, x, y2, x, y2 + facteur * hauteurEtiquettes, couleur);
        }
        s.Font().Name = QStringLiteral("VelmorA");
        for (int signe = 0; signe < 12; ++signe) {
            const QString glyphe(QChar(65 + signe));
            const double x = t.gauche + (30 * signe + 15) / 360.0 * t.largeur;
            s.SetForeColor(Voisin::CouleurElement(static_cast<int16_t>(181 + signe)));
            // 9.25 lies midway between the lines at 8.5 and 10 degrees, so the glyphs sit in the
            // strip between them.
            for (const double lat : {-9.25, 9.25}) {
                const double y = PositionDepuisFraction(p, t, FractionEchelle(p, lat * kPi / 180));
                s.SetCurrentX(static_cast<float>(x - s.TextWidth(glyphe) / 2));
                s.SetCurrentY(static_cast<float>(y - s.TextHeight(glyphe) / 2));
                s.Print(glyphe);
                // Each sign is recorded once, at its southern glyph.
                if (lat < 0) g.signes.emplace_back(static_cast<int16_t>(signe), QPointF(x, y));
            }
            if (signe == 0) continue;
            const double xb = t.gauche + 30 * signe / 360.0 * t.largeur;
            PlumeDessin plume;
            plume.Style = StyleTrait::Tirets;
            plume.Couleur = kGrisClair;
            s.PolyligneDispositif(
                QPolygon({s.VersPixels(QPointF(xb, t.haut)).toPoint(), s.VersPixels(QPointF(xb, t.bas)).toPoint()}),
                plume);
            ++g.bornesSignes;
        }
        s.Font().Name = police;
        s.SetForeColor(0);
    }

    // The natal house cusps: a line across the plot, the house's name near both its ends.
    for (const auto& [maison, valeur] : p.cuspides) {
        const double v = ligneValeur(valeur, p.couleurCuspides);
        bool replier = false;
        int16_t numero = maison, drapeaux = 1;
        const TypTexteCouleur nom = GestionOptions::NomMaison(replier, numero, drapeaux);
        const QString police = s.Font().Name;
        const float taille = s.Font().Size;
        // The name may be a symbol, whose characters need the symbol font; the font, size and
        // colour are restored after each cusp because the drawing that follows uses them.
        s.Font().Name = nom.Symbole ? NomFonteSymboles : QStringLiteral("Arial");
        s.Font().Size = taille * 0.7f;
        s.SetForeColor(p.couleurCuspides);
        // Both names are centred one and a half margins inside the plot. With the zone of 1000 and
        // the band of 100, they are at 225 and 875 for a plot from 150 to 950.
        for (const double bout :
             {p.datesHorizontales ? x1 + largeurEtiquettes + 2.5 * margeX : y1 + hauteurEtiquettes + 2.5 * margeY,
              p.datesHorizontales ? x2 - 2.5 * margeX : y2 - 2.5 * margeY}) {
            const QPointF centre = p.datesHorizontales ? QPointF(bout, v) : QPointF(v, bout);
            s.SetCurrentX(static_cast<float>(centre.x() - s.TextWidth(nom.Texte) / 2));
            s.SetCurrentY(static_cast<float>(centre.y() - s.TextHeight(nom.Texte) / 2));
            s.Print(nom.Texte);
        }
        s.Font().Name = police;
        s.Font().Size = taille;
        s.SetForeColor(0);
        ++g.cuspides;
    }

    // The natal points: a dark grey line across the plot at each one's value, labelled (in the
    // point's colour) in the label band.
    std::vector<EtiquetteBord> natals;
    for (const auto& [point, valeur] : p.pointsNatals) {
        const double v = ligneValeur(valeur, kGrisFonce);
        EtiquetteBord e;
        // The group tells the two sorts of label apart when they are placed together: 4 for a
        // natal point, 5 for one of its aspect points, whose aspect code goes in second.
        e.groupe = 4;
        e.position = v;
        e.point = point;
        natals.push_back(e);
        // Its aspect points, in light grey, labelled inside the plot.
        for (const int16_t aspect : p.aspectsNatals)
            for (const double w : PointsAspectNatal(valeur, aspect, p.valeursAbsolues)) {
                const double va = ligneValeur(w, kGrisClair);
                EtiquetteBord ea;
                ea.groupe = 5;
                ea.position = va;
                ea.point = point;
                ea.second = aspect;
                natals.push_back(ea);
            }
    }

    // Against the longitude the horizontal axis carries no dates. After the callback, the font and
    // colour are set again, since it draws on the same surface.
    if (axeTemps && !p.latitudeLongitude) {
        axeTemps(s, t, p.datesHorizontales);
        s.Font().Name = QStringLiteral("Arial");
        s.Font().Size = 9.75f;
        s.SetForeColor(0);
    }
    TracerCourbes(s, p, g, valeur, abscisse);
    DessinerEtiquettesBords(s, g, p.datesHorizontales, std::move(natals), p.milieux, p.tailleGlyphes);
    return g;
}

// Line width from the options: 1 or 2, plus option 78 in display mode 7. DessinerCycles may
// multiply the result for a printer.
int16_t GetEpaisseurTrait()
{
    int largeur = OptInt[193] == 1 ? 2 : 1;
    if (ModeAffichage == 7) largeur += OptInt[78];
    return static_cast<int16_t>(largeur);
}

// Builds one function for each quantity asked for, in the same order. They share the day last
// computed, so reading several points or quantities on one day costs a single chart. Functions to
// be used together must come from the same call: another call has its own record of the day but
// writes to the same slot 2.
std::vector<FonctionValeur> GrandeursSlot2(const std::vector<Grandeur>& grandeurs)
{
    // NaN differs from every day, so the first reading computes the chart.
    auto jourCalcule = std::make_shared<double>(std::numeric_limits<double>::quiet_NaN());
    std::vector<FonctionValeur> r;
    for (const Grandeur grandeur : grandeurs)
        r.push_back([grandeur, jourCalcule](int16_t point, double jour) {
            GardeSlotCourant garde(2);
            if (jour != *jourCalcule) {
                LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
                LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
                JourJulienSlot[2] = jour;
                // A test start computes the progressions as the transits' charts.
                const int16_t commande = CommandeCarte;
                // The command is changed just for the calculation and put back straight after, as
                // the rest of the program reads the same global.
                if (CodeDemarrage == 171 && CommandeCarte == 383) CommandeCarte = 81;
                ASTHEME::CalculerTheme(jour, 0);
                CommandeCarte = commande;
                *jourCalcule = jour;
            }
            const size_t p = static_cast<size_t>(point);
            switch (grandeur) {
            case Grandeur::Latitude: return LatitudePoint[2][p];
            case Grandeur::LongitudeTropicale: return LongitudeTropicalePoint[2][p];
            // The cast keeps the lambda's return type the same in all its branches, as the
            // language requires when the type is deduced.
            case Grandeur::Distance: return static_cast<double>(DistancePoint[2][p]);
            case Grandeur::Declinaison: {
                // The declination comes from the latitude and the tropical longitude, since the
                // conversion to the equator needs a longitude counted from the equinox.
                double d = 0, a = 0;
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[2][p],
                                                                   LongitudeTropicalePoint[2][p], d, a);
                return d;
            }
            case Grandeur::Longitude: break;
            }
            return LongitudePoint[2][p];
        });
    return r;
}

// A single quantity as a function; latitude wins when both flags are set.
FonctionValeur PositionsSlot2(bool declinaison, bool latitude)
{
    return GrandeursSlot2({latitude      ? Grandeur::Latitude
                           : declinaison ? Grandeur::Declinaison
                                         : Grandeur::Longitude})[0];
}

}  // namespace GraphicEphemeris
