#pragma once
// The graphic ephemeris: for a period, one curve per chosen chart point, its longitude (reduced by
// a harmonic) or its declination against the date, on any drawing surface. The frame and its
// scales (longitude graduations by harmonic, declination graduations in steps of 5°, north and
// south told apart or folded), then the curves sampled every 3 units of the time axis (at most a
// day apart with the Moon), cut where a longitude leaves one edge and continued from the other,
// with the points where each piece leaves and re-enters the plot.
//
// The positions come from a function of the caller (the chart computation of slot 2 in the
// program, see PositionsSlot2); nothing here reads or writes the options. Every piece of a curve
// is labelled with its point's glyph just outside the plot, at the edge where the piece starts or
// ends, with a short leader line; the labels of one edge are spread so that they do not overlap.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class SurfaceDessin;

namespace GraphicEphemeris {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeuxPi = 2 * kPi;

// A point's value at a day number (days from J2000.0, UT): longitude or declination, radians.
using FonctionValeur = std::function<double(int16_t point, double jour)>;

struct ParametresGraphique {
    double debut = 0, fin = 366;         // period, day numbers
    std::vector<int16_t> points;         // curve points (1 the Moon)
    bool declinaison = false;            // plot the declination instead of the longitude
    bool latitude = false;               // with `declinaison`: an ecliptic latitude axis of +-17.5 degrees
    int harmonique = 1;                  // longitude axis covers 360 / h degrees
    bool datesHorizontales = true;       // time across (else downwards)
    bool valeursAbsolues = false;        // declinations folded to their absolute value
    // The natal points drawn as lines across the plot (point, value in radians), labelled in the
    // label band.
    std::vector<std::pair<int16_t, double>> pointsNatals;
    // The aspect codes whose points around each natal point are drawn as light grey lines, each
    // labelled inside the plot with the aspect's glyph and the point's.
    std::vector<int16_t> aspectsNatals;
    // The sign passages: the twelve sign glyphs on the longitude axis instead of its numbers, and
    // the sign boundaries across the plot (longitudes with the first harmonic only).
    bool passagesSignes = false;
    // The lines of declination 23°27 across the plot (the southern one only when north and south
    // are told apart), in `couleurValeurs`, each labelled 23°27 in the label band.
    bool declinaison2327 = false;
    // The colour of the declination and latitude axis's numbers and of the 23°27 lines.
    int32_t couleurValeurs = 0;
    // The natal house cusps (house 1-12, value in radians) drawn as lines across the plot in
    // `couleurCuspides`, each named near both ends.
    std::vector<std::pair<int16_t, double>> cuspides;
    int32_t couleurCuspides = 0x808080;
    int epaisseur = 1;                   // pen width of the curves
    // The glyph size of the charts in percent (OptInt 8): the labels at the edges follow half of
    // its change from 100 %.
    int tailleGlyphes = 100;
    // The drawable zone in the surface's units (below the data lines of a printed page, above the
    // foot of the enlarged view); empty: the surface's whole scale.
    QRectF zone;
    // Midpoints (longitudes): one curve an ordered pair of the list, the chosen points followed by
    // `membresPaires`, the members of the chosen pairs that were not chosen themselves. A point's
    // own curve is drawn when it was chosen, the midpoint of two points when the pair (first point
    // of its row, second point) is one of `paires`.
    bool milieux = false;
    std::vector<int16_t> membresPaires;
    std::vector<std::pair<int16_t, int16_t>> paires;
    // The angular distance of each of `paires` (0 to 180 degrees) instead of the longitudes.
    bool distances = false;
    // The cyclical index of the points as one curve: 85, 360 degrees less the sum of the angular
    // distances of every ordered pair of different points over their number; 86, the mean of the
    // absolute values of the points (a fifth of their sum).
    int indice = 0;
    // The latitude (vertical) against the tropical longitude (horizontal) instead of the dates,
    // the day and the month written at every tenth date.
    bool latitudeLongitude = false;
    // Points whose curves never connect to the edges when they wrap (extra points that are
    // midpoints themselves).
    std::vector<int16_t> sansBords;
};

// The geometry of the plot in the surface's units.
struct Trace {
    double gauche = 0, haut = 0, droite = 0, bas = 0;   // plot edges PL, PT, PR, PB
    double largeur = 0, hauteur = 0;                    // LargeurTrace, HauteurTrace
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;              // the whole drawing
    double largeurEtiquettes = 0, hauteurEtiquettes = 0;  // the value axis' label band
    double margeX = 0, margeY = 0;                      // margins around the plot, where edge labels go
};

struct Courbe {
    int16_t point = 0;
    int16_t second = -1;                          // the second point of a pair, -1 for a point
    std::vector<std::vector<QPointF>> morceaux;   // pieces of polyline, in surface units
    // Per piece: drawn dashed (a southern piece of folded declinations, a pair's midpoint), and
    // its pen's colour.
    std::vector<bool> tirets;
    std::vector<int32_t> couleurs;
    // The two ends of each stretch of the curve between the plot's edges (a gap left by a long
    // jump does not end a stretch): the places of the labels.
    std::vector<std::pair<QPointF, QPointF>> extremites;
    std::vector<double> dates;                    // the day number of every sample, in order
};

// A label at an edge of the plot: group 0 left, 1 right, 2 top, 3 bottom, 4 a natal point's line
// (in the label band), 5 a natal aspect's line (inside the plot; `second` the aspect code).
struct EtiquetteBord {
    int groupe = 0;
    double position = 0;         // along the edge where the piece meets it (y left/right, x top/bottom)
    double placee = 0;           // after spreading
    int16_t point = 0;
    int16_t second = -1;         // the second point of a pair, -1 for a single point
    QPointF texte;               // centre of the label's text
    QPointF debutTrait, finTrait;  // its leader line
};

// The edge of the plot an end of a piece meets: the nearest edge within `seuil`; in a corner the
// nearer one, vertical distances divided by `rapport` (surface units across per unit down, seen
// at equal length). -1 when no edge is near.
int GroupeBord(const Trace& t, QPointF point, double seuil, double rapport);

// Spreads positions sorted in ascending order so that no two are closer than `ecart`: a run of
// labels closer than that is centred on the mean of its positions, `ecart` apart, and a run that
// then comes within `ecart` of the label before it takes that label in and is centred again.
std::vector<double> RepartirPositions(const std::vector<double>& positions, double ecart);

struct Graphique {
    Trace trace;
    std::vector<EtiquetteBord> etiquettes;
    double debut = 0, fin = 0;   // the period drawn, day numbers, across the whole time axis
    double pasJours = 1;         // days between two samples
    std::vector<Courbe> courbes;
    int graduations = 0;         // graduations drawn on the value axis
    int bornesSignes = 0;        // sign boundaries drawn
    // The centre of each sign glyph of the value axis (sign 0-11), where a click names the sign.
    std::vector<std::pair<int16_t, QPointF>> signes;
    int cuspides = 0;            // house cusp lines drawn
    int tropiques = 0;           // lines of declination 23°27 drawn
    // With the latitude against the longitude: the dates written along the curves ("15.01").
    std::vector<std::pair<QPointF, QString>> datesEcrites;
    bool interrompu = false;     // the stop request ended the run before the end of the period
};

// Fraction of the value axis for a value (radians): longitude reduced by the harmonic and divided
// by 2 pi; declination 0.5 - v / range (north up), or |v| x 2 / range when folded (`tirets` set
// for a southern value).
double FractionEchelle(const ParametresGraphique& p, double valeur, bool* tirets = nullptr);
// Position along the value axis of a fraction.
double PositionDepuisFraction(const ParametresGraphique& p, const Trace& t, double f);

// Where a longitude segment from (x1, y1) to (x2, y2) that wrapped leaves the plot and where it
// comes back (dates horizontal: through the top or the bottom edge; vertical: left or right).
void PointsCoupureBord(const ParametresGraphique& p, const Trace& t, QPointF precedent, QPointF nouveau,
                       QPointF& sortie, QPointF& entree);

// Colour of a point's curve and labels, red in the low byte: the point's colour of the chart
// windows (the ten planets' fixed palette while no colours are installed).
int32_t CouleurCourbe(int16_t point);
// Labels both ends of every stretch of the curves of `g` (drawn on `s`, see Courbe::extremites),
// spreads them edge by edge and draws them with their leader lines.
// `natals` the labels of the natal points' and natal aspects' lines (groups 4 and 5, their position
// recorded); with `milieux` the labels of the midpoints' curves (a point's own curve smaller, the
// pairs with both points' glyphs). `tailleGlyphes` the glyph size of the charts in percent.
void DessinerEtiquettesBords(SurfaceDessin& s, Graphique& g, bool datesHorizontales,
                             std::vector<EtiquetteBord> natals = {}, bool milieux = false, int tailleGlyphes = 100);
// The size of the edge labels against their size at a glyph size of 100 %: halfway between the
// charts' glyph size (percent) and 100 % (1.5 at 200 %, 0.75 at 50 %).
double EchelleEtiquettes(int tailleGlyphes);
// The values of the natal aspect points of a natal point for an aspect code (radians): one point,
// or two for the aspects of the classic and harmonic families other than the conjunction and the
// opposition; the parallel and contra-parallel at the point itself (the contra-parallel at minus
// its declination unless declinations are folded).
std::vector<double> PointsAspectNatal(double valeur, int16_t aspect, bool valeursAbsolues);

// Draws the whole graph on the surface (its current scale) and returns what was drawn. `abscisse`
// gives the tropical longitudes of the latitude-against-longitude graph. The events are let run at
// every date; the stop request (FlagAbandon) ends the run there, with the pieces drawn so far.
// `axeTemps`, when given, draws the time axis in the frame once the scales are drawn.
using TraceurAxeTemps = std::function<void(SurfaceDessin& surface, const Trace& trace, bool datesHorizontales)>;
Graphique Dessiner(SurfaceDessin& surface, const ParametresGraphique& p, const FonctionValeur& valeur,
                   const FonctionValeur& abscisse = {}, const TraceurAxeTemps& axeTemps = {});
// The curves over the period, the second stage of Dessiner (the frame and scales of `g` drawn).
void TracerCourbes(SurfaceDessin& surface, const ParametresGraphique& p, Graphique& g, const FonctionValeur& valeur,
                   const FonctionValeur& abscisse);

// Pen width of the curves: 2 when the options double the lines (OptInt(193) = 1), else 1, plus
// OptInt(78) while printing (ModeAffichage 7). The chart wheel's rings and the time axis of the
// graphic cycles take it too (ServicesDuDessin.GetNombreBandes, installed by the windows layer).
int16_t GetEpaisseurTrait();
// The pen width on a printer of a print quality (dots per inch, or a negative quality code):
// doubled from 200, tripled from 400 and for the quality codes.
int EpaisseurImpression(int largeur, int qualite);

// The values of the chart computation: slot 2 computed at the date, with the place of slot 1;
// the declination, or with `latitude` the ecliptic latitude, instead of the longitude.
FonctionValeur PositionsSlot2(bool declinaison, bool latitude = false);
// The same for the other quantities of a point in slot 2; the functions made by one call share
// one computation of the chart a date.
enum class Grandeur { Longitude, Declinaison, Latitude, LongitudeTropicale, Distance };
std::vector<FonctionValeur> GrandeursSlot2(const std::vector<Grandeur>& grandeurs);

// The graph of a graphic cycles command (81 transits, 383 progressions, 603 heliocentric, 492 the
// planetary cycles and index) as its options page left it: the period from the start date (chart
// slot 1) and its length, the transiting points of OptStr(21), the kind of passage (OptInt 113:
// longitude, declination, latitude; distance: the distances of the chosen pairs, or longitudes
// when none is chosen; always longitudes for 603), the harmonic (OptInt 170, or OptInt 43 when 0),
// north and south told apart (OptInt 217), the presentation (TypeDisposition), the midpoints of the
// pairs of OptMiPoints (OptInt 171), the natal points (OptInt 161, OptStr 9) with their aspect
// points (OptInt 162, OptStr 37 or 38 for 383) and the passages of OptStr(30) (house cusps,
// signs); the cyclical index under start codes 85 and 86 (492), the latitude against the longitude
// under 510. The natal chart must be computed in slot 0.
ParametresGraphique ParametresDesOptions(int16_t commande);
// Computes the natal chart, draws the graph of the command on the surface and leaves slot 2 at the
// start of the period. `axeTemps` draws the calendar axis of the civil dates from `debut` to `fin`
// (under the progressions the civil dates of the progressed period); none against the longitude.
using TraceurAxeCivil =
    std::function<void(SurfaceDessin& surface, const Trace& trace, bool datesHorizontales, double debut, double fin)>;
// `zone` the drawable zone (empty: the surface's whole scale).
Graphique DessinerCycles(SurfaceDessin& surface, int16_t commande, const TraceurAxeCivil& axeTemps = {},
                         const QRectF& zone = {});
// What the last run of DessinerCycles drew (the graph on show in the chart window).
const Graphique& DernierGraphique();

}  // namespace GraphicEphemeris
