#pragma once
// The geometry of the chart wheel: its scale, the radii of the classic frame and of the crown
// layouts, the rings being drawn, and the rotation. The scale and radii are computed by the wheel
// geometry (GRP::CalculerEchelleCarte for the classic types, GR::CalculerRayonsRoue for the crown
// layouts) before a wheel is drawn; every other wheel routine reads them and never computes a
// radius of its own from scratch.
//
// Lengths are in drawing units of the current surface, measured from the wheel's centre (the
// origin of the surface's user scale). A longitude L on a circle of radius R lies at
// x = R cos(a), y = R sin(a) * RapportVertical(0), with a = RotationSlot(slot) - L.
//
// EchelleCarte, TailleSymboles, RayonZodiaqueExterieur, RayonCadreExterieur, RayonFinAspects,
// RotationRoue, RotationSlot, NombreAnneaux, GenreImage, NombreImagesFenetre and the other state
// that the device layer reads already live in EtatDessin.h; TypeDessinCarte is core's
// (core/EtatCarte.h).

#include "core/CartesSlots.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// ---- Scale box of a chart picture ----
// Width and height of the user scale of a chart picture (1000 x 1000 for a chart window); the
// scale runs from minus half to plus half of each.
inline int32_t LargeurEchelleCarte = 1000;
inline int32_t HauteurEchelleCarte = 1000;

// ---- Radii of the classic frame ----
// Inner circle of the zodiac ring (also the edge of the aspect area of the classic type).
inline float RayonZodiaqueInterieur = 350.0f;
// Outer circle of the second ring outside the zodiac (crown content, sidereal ring, nakshatras);
// 0 when there is none.
inline float RayonCouronneExterieur = 0.0f;
// The aspect circle, inner edge of the houses.
inline float RayonAspects = 250.0f;
// Circle that bounds the aspect lines.
inline float RayonCercleAspects = 250.0f;

// ---- Radii of the crown layouts (GR::CalculerRayonsRoue) ----
// 0/1 zodiac crown inner/outer; ring k = 1..3 at base b = 2 + 5 (k - 1): b inner, b + 1 glyph
// circle, b + 2 outer, b + 3 / b + 4 inner / outer edge of its house band; 17 aspect circle of
// the crown layouts; 18/19 the extra outer band of the triple zodiac.
inline std::array<float, 20> RayonsRoue{};
// Width of the house band inside each ring of a crown layout (0, 10, 20 or 30), not scaled.
inline int16_t LargeurBandeMaisons = 0;
// Drawing types 20, 21, 22 (or start code 234): crown layouts with wider rings.
inline bool CouronneBC = false;

// ---- Rings and pictures ----
// Ring being drawn (1 = first chart); a ring counts as the first when (AnneauCourant == 1)
// differs from PremierAnneauInverse.
inline int16_t AnneauCourant = 1;
inline bool PremierAnneauInverse = false;

// ---- Contents of the frame ----
// Crown around the zodiac of the classic type: 0 none, 1 decans, 2 terms, 3 lunar mansions,
// 4 lunar houses, 5 nakshatra rulers (type 10): the extra ring that the display-type choice sets
// from the options before each chart.
inline int16_t& ContenuCouronne = AnneauSupplementaire;
// Kind of point list shown in an outer crown around the whole wheel (0 none).
inline int16_t CouronneListe = 0;
// Degree graduations are drawn on the zodiac ring.
inline bool GraduationsActives = true;
// The outer sidereal ring of the double zodiac shows stars or constellation figures.
inline bool ZodiaqueSideralFigure = false;

// ---- Orientation ----
// Orientation code of the wheel for the current chart (normally OptInt(188)): the wheel variant
// that the display-type choice sets before each chart, so that a code one chart forces (Aries on
// the left for a chart without houses) ends with that chart.
inline int16_t& OrientationRoue = VarianteRoue;
// Rotation kept between drawings while a chart is stepped in time; -9999 none.
inline float RotationMemorisee = -9999.0f;
inline constexpr float kAucuneRotation = -9999.0f;
// Zodiacal-circle style read by the orientation.
inline int16_t StyleCercleZodiacal = 0;

// ---- Anchors of the aspect ribbons ----
// Filled by the rings only when OptInt2(148) = 2 (ribbon style of the aspects): for point p of a
// slot, entry p is the inner end of its tick, p + 47 the outer end, p + 94 the point beside the
// glyph. Cleared by the crown wheel; read by the aspect drawing.
struct AncragesSlot {
    std::array<float, 141> x{};
    std::array<float, 141> y{};
};
inline std::array<AncragesSlot, 4> AncragesAspects{};


// ---- Colours and chart-window state read by the wheel ----
// Colour of the wheel's circles and ticks (OptCouleur item 180 as the chart window prepares it).
inline int32_t CouleurTraitRoue = 0;
// Slot whose houses are shared with the first ring (2 on screen, 0 when printing).
inline int16_t SlotMaisonsPartagees = 0;
// Drawing type kept for each slot (11 changes the side offsets of the South Indian layout).
inline std::array<int16_t, 4> TypeDessinSlot{};
// Per slot: the chart is shown turned by six signs (southern inversion).
inline std::array<int16_t, 4> CarteInverseeSlot{};
// 0 normally; 1 when time stepping has started, 2 after its first step.
inline int16_t EtatAnimation = 0;

// ---- Flags of the ring being drawn (set by the painter before each ring) ----
inline bool StyleCarre = false;              // square and Indian cells
inline bool AnneauMondain = false;           // the ring places points by mundane positions
inline bool AnneauPointsSansHeure = false;   // only the points that do not depend on the birth time

// ---- Radii of the ring being drawn (GR1::IniDisCouronne and the crown wheel) ----
inline float RayonRepereInterieur = 0.0f;    // base of the ring, inner end of the position ticks
inline float RayonRepereExterieur = 0.0f;    // outer end of the position ticks
inline float RayonSymboles = 0.0f;           // glyph circle
inline float RayonEtiquettes = 0.0f;         // first degree-label circle
inline float RayonEtiquettes2 = 0.0f;        // second degree-label circle
inline float RayonMaisons = 0.0f;            // cusp marks and house numbers
inline float RayonEtiquettesMaisons = 0.0f;  // cusp labels
inline float RayonBandeMaisons = 0.0f;       // outer circle of the house band (domitude type)
inline std::array<float, 2> RayonsZodiaqueDomitude{};
inline float LongueurFleche = 36.0f;         // angle arrows and cusp marks

// ---- Placement of the ring points (per slot unless said) ----
// The angle at which each point's glyph is drawn is PositionsAffichees (core/EtatCarte.h).
// The display order of a ring and its last index: OrdrePointsSlot and DernierIndexOrdre
// (core/CartesSlots.h).
// Stagger rank of each glyph in its cluster.
inline std::array<std::array<int16_t, 48>, 4> EtagementSymboleSlot{};
// Sector tables of the ring last placed by sectors: points a sector (from 1), the sector of each
// point (from 0), points a sector (from 0).
inline std::array<int16_t, 13> NbSymbolesCaseIndienne{};
inline std::array<int16_t, 48> CasePointAnneau{};
inline std::array<int16_t, 12> NbPointsCase{};
// Sign-boundary strokes of the zodiacal-circle style (drawing angles) and their count. Sized for
// the worst case: two strokes between each pair of neighbouring glyphs of a ring and two for each
// empty house, so that it never overflows however many signs are intercepted.
inline constexpr int kMaxLimitesSignes = 2 * 48 + 2 * 12;
inline std::array<float, kMaxLimitesSignes> LimitesSignesAnneau{};
inline int16_t NbLimitesSignes = 0;
// Per sign: a sign glyph was written beside a degree label; per 10-degree sector of the mandala:
// the sign whose glyph stands there (0 free).
inline std::array<bool, 12> SignesAvecSymbole{};
inline std::array<int16_t, 37> SecteursSymboles{};
// Local-sphere value of the last point drawn, for its label.
inline double ValeurLocaleAnneau = 0;
// Line of the list of points without a local position written at the left of the wheel.
inline float LigneListeHorsRoue = 0.0f;
inline float OrigineListeHorsRoue = 0.0f;
// The slots already listed there (bit per slot): a ring drawn again over the same chart (the frame
// and first ring redrawn under the aspects) does not list its points a second time.
inline uint8_t SlotsListesHorsRoue = 0;

// ---- Services of later subsystems that the wheel asks for ----
// Each owner installs its entry at start-up; an empty entry answers with the least its service
// promises (noted beside it; the defaults live in RoueServices.cpp).
struct ServicesRoueDessin {
    // Chart dispatch: redraws the frame and caption zone of the chart. Default: nothing.
    std::function<void()> TracerCadreCarte;
    // Chart dispatch: the aspect-level setting of a command (which slot the orientation takes
    // with several rings). Default: 0.
    std::function<int16_t(int16_t commande)> NiveauAspectsCommande;
    // Chart dispatch: the command is a transit chart drawn with the transit-path option.
    // Default: false.
    std::function<bool(int16_t commande)> EstTransitsAvecOption;
    // Chart dispatch: the houses of a slot's level are shown without angles (no birth time).
    // Default: the slot's no-hour flag.
    std::function<bool(int16_t slot)> AfficheMaisonsNiveau;
    // Chart windows: base scale of the current surface, horizontal correction and size factor
    // of the chart. Defaults: OptInt(7) x 1.25 / 100 (1.25 on the lesson picture); the picture's
    // width / height (1024 / 768 in a chart window) / RapportVertical on the chart and enlarged
    // pictures (x 0.98 for the crown and dial types), else 1; OptInt(194) / 100 on screen,
    // OptInt(10) / 100 when printing (1 when not set).
    std::function<float()> GetEchelleSurface;
    std::function<float()> GetCorrectionHorizontale;
    std::function<float()> GetTailleCarte;
    // Chart windows: the width of the current chart window, twips (the lunar-house numerals
    // follow it). Default: the width of the current picture (one picture fills its window).
    std::function<float()> LargeurFenetreCarte;
    // Uranian dials: graduations of a dial ring between two radii (harmonic, size, rotation,
    // inner and outer radius, light and normal colour); the 4-degree ticks of a ring (size,
    // rotation, radius, length); one point of a dial ring (slot, rotation, point, position,
    // displayed angle, size, colour, glyph radius, inner and outer tick radius); the dial's
    // rotation offset. Defaults: ticks every degree of the dial, longer every 5 and 10; ticks
    // every 4 degrees; the glyph and its tick and link as the dial drawer describes them; 0.
    std::function<void(float harmonique, float taille, double rotation, float r1, float r2, int32_t clair,
                       int32_t couleur)>
        DessinerGraduationsDial;
    std::function<void(float taille, double rotation, float rayon, float longueur)> DessinerTraitsDial;
    std::function<void(int16_t slot, double rotation, int16_t point, float position, float angleAffiche,
                       float taille, int32_t couleur, float rayonSymbole, float rayonInterieur,
                       float rayonExterieur)>
        DessinerPointDial;
    std::function<float()> DecalageDial;
    // Uranian dials: the plain midpoints of a slot's Uranian points on a dial of harmonic H, each
    // as the longitudes (radians) of its two points, for the chords of the dial face. Default:
    // none.
    std::function<std::vector<std::pair<double, double>>(int16_t slot, float harmonique)> MiPointsCadran;
    // Traditional astrology: house 1..12 (1..8) of a longitude of a slot; where sign k begins;
    // the decan ruler of a longitude; the term ruler of a longitude with the term's end (degrees);
    // the end of lunar mansion k (degrees); the point of the Indian ruler of nakshatra k; the
    // point depends on the birth time. Defaults: by the slot's cusps; equal signs, or the
    // unequal constellations of OptZod when they are active; the Chaldean decan rulers; no
    // term (ruler -1, end at the next whole degree); 28 equal mansions; -1 (no glyph); the
    // angles 19-22 only.
    std::function<int16_t(int16_t slot, double longitude)> MaisonDeLongitude;
    std::function<double(int16_t signe)> DebutSigne;
    std::function<int16_t(double longitude)> MaitreDuDecan;
    std::function<int16_t(double longitude, int16_t systeme, double& fin)> MaitreDuTerme;
    std::function<double(int16_t mansion)> FinMaisonLunaire;
    std::function<int16_t(int16_t index)> SigneVersPoint;
    std::function<bool(int16_t point)> PointDependDeHeure;
    // Point lists: the fixed stars or constellation figures of the sidereal ring on a radius at
    // a rotation. Default: nothing.
    std::function<void(float rayon, double rotation)> DessinerEtoilesZodiaque;
    // Special displays: the two syzygy references (new moon kind 1, full moon kind 2) of a
    // slot for the lunar-house crown, radians. Default: 0.
    std::function<double(int16_t genre, int16_t slot)> GetDateSyzygie;
    // Titles: the names written in the centre of the square charts. Default: the first name and
    // name of the current slot.
    std::function<QString()> NomsTitre;
    // Traditional astrology: the division of the n-th chart of the divisional grid. Default: n.
    std::function<int16_t(int16_t n)> TypeCarteIndienne;
    // Strengths: the score of a point of a slot (360000 none). Default: 360000.
    std::function<float(int16_t slot, int16_t point)> ForcePlanete;
};
inline ServicesRoueDessin ServicesRoue;

// ---- Graduated strip ----
// Declination strips fitted to the shown points instead of the fixed 30 degrees (a click on the
// strip toggles it).
inline bool RegletteAjustee = false;
// The strip's top limit (LimiteHauteReglette) and the chart area of the printed page
// (ZoneCarteImprimee) are the caption block's (drawing/EtatTitres.h).
