#pragma once
// The routines of the chart wheel: its geometry (scale, radii, orientation), the zodiac and
// house frame, the crown wheels, the rings of points with their placement, spreading and degree
// labels, the house cusps, the square and Indian charts and the graduated strip. They draw on
// the surface of the current output mode and read the wheel state of GeometrieRoue.h; the
// painter (DessinCarte.h) calls them in order for a whole chart.

#include "drawing/GeometrieRoue.h"

#include <QString>
#include <cstdint>

// ---- Geometry ----
namespace GRP {
// Scale and frame radii of the classic types; returns the printed size factor (1 when none).
float CalculerEchelleCarte();
// RotationRoue and RotationSlot(SlotCourant).
void CalculerOrientationRoue();
}  // namespace GRP

namespace GR {
// Radii of the crown layouts (RayonsRoue) with their scale and glyph size.
void CalculerRayonsRoue();
}  // namespace GR

namespace GRZ {
float FacteurTailleAnneaux();
// Style factor of a drawing type (scale step of the classic types).
float FacteurStyle(int16_t type);
double GetAngleZodiaqueOrientation();
double GetLongitudePointExterne();
}  // namespace GRZ

namespace GR1 {
// Radii of the ring being drawn (RayonRepereInterieur ... LongueurFleche).
void IniDisCouronne();
}  // namespace GR1

// ---- Zodiac and house frame ----
namespace GRZ {
// Draws the frame of the current chart; rotation takes RotationSlot(SlotCourant) (unchanged for
// the square and Indian types).
void DessinerRoue(int16_t inutilise, float& rotation);
void DessinerSecteurSigne(bool exterieur, float taille, int16_t j, float ri, float ro, double r);
// The size at which the sign glyphs of a band from `ri` to `ro` keep inside it (at most `taille`),
// their diagonal within `part` of the band's width.
float TailleSignesBande(float taille, float ri, float ro, double part = 0.75);
void RemplirSecteurSigne(int32_t trait, int32_t couleur, float debut, float fin, float ri, float ro);
void DessinerGraduations(float ri, float ro);
int32_t CouleurGraduations();
bool EstGraduationInterieure();
void TracerCercleUnDegre(float rzi, float rze);
void DessinerContenuCouronne(int16_t contenu);
void DessinerEtoilesZodiaque(float rayon, double r);
float AngleDessinLongitude(double r, double longitude);
float GetRayonInterieurZodiaque(bool remplir);
bool EstAffichageDeclinaisonLocale();
// Start of sign j (0..12) where the wheel draws it: its longitude, or under the display of local
// coordinates its right ascension, oblique ascension or azimuth (mirrored as the points are).
double DebutSigneAffiche(int16_t j);
void SetConstellationsInegalesPrecises();
}  // namespace GRZ

// ---- Crown wheels ----
namespace GR {
void DessinerRoueCouronne();
void DessinerCouronneTripleZodiaque(float taille, float r0, float r1, double rotation);
}  // namespace GR

// ---- Square and Indian charts ----
namespace GRZ {
// One cell of a square layout: centre, half sizes, text offsets and outline shape.
struct CaseCarree {
    float x = 0, y = 0, w = 0, h = 0, dx = 0, dy = 0;
    int16_t forme = 0;
};
CaseCarree GetCaseCarteCarree(int16_t position, int16_t cellule);
int16_t CodePositionIndienne(int16_t n);
void DessinerContourCase(int16_t forme, float x, float y, float w, float h);
void DessinerCartesIndiennes(int16_t nombre, float echelle);
}  // namespace GRZ

// ---- Rings of points ----
namespace GRP {
// `placerEtiquettes` false leaves the ring's degree labels waiting: the caller draws what they
// must keep clear of (the cusps of the mandala's crown) and places them (GR::PlacerEtiquettesAnneau).
void DessinerAnneau(bool placerEtiquettes = true);
void DessinerPointAnneau(int16_t rang);
// Glyph position of a point: drawing angle, centre, direction (or label anchor), cell half width.
struct PositionSymbole {
    float angle = 0, x = 0, y = 0, cx = 0, sy = 0, demiLargeur = 0;
    float rayon = 0;   // radius of the glyph on a wheel; 0 in the square and Indian charts
    // The place a glyph has in a cell that sets its glyphs in rows (device pixels); 0: no bound.
    double largeurPlace = 0, hauteurPlace = 0;
};
PositionSymbole CalculerPositionSymbole(int16_t rang, int16_t indicePosition, float angleAffiche);
void TracerRepereEtLien(int16_t point, float cosinus, float sinus, float longueur, float xs, float ys,
                        int32_t couleur, bool ancrages);
void DessinerMarqueAngle(int16_t point, float angle, float x, float y);
// One point of a dial ring in its least form: the glyph on its radius (with its click zone and
// station mark) when rs > 0, then the tick and the link from each tick radius above 0 (outward from
// ri, inward from re), the light line of drawing type 17 from the outer tick.
void PointDialDefaut(int16_t slot, double rotation, int16_t point, float position, float angleAffiche, float taille,
                     int32_t couleur, float rs, float ri, float re);
float GetValeurEtiquette(int16_t affichage, int16_t rang, int16_t slot, float& vitesse);
float DecalageRayonSymbole(int16_t rang);
void DessinerAnneauCouronne(int16_t slotAnneau, int16_t slotSelection, double rotation, float ri, float rs,
                            float re);
// The size factor of a point's glyph on a ring of a crown wheel (the dial point drawer's size).
float TailleSymboleCouronne(int16_t point);
}  // namespace GRP

// ---- Degree labels ----
namespace GR {
struct EtiquetteDegre {
    float taille = 0.9f;
    double valeur = 0;
    int16_t affichage = 251;
    int16_t point = -1;
    float angleAffiche = 0;
    float dx = 0, dy = 0;      // direction, or the anchor in square charts
    float vitesse = 0;         // 9999 for house cusps
    int32_t couleur = 0;
    float demiLargeurCase = 0;
};
void EcrireEtiquetteDegre(EtiquetteDegre e);
// `rayonSymboles`: the glyph circle of the ring; while the ring's labels wait for its glyphs
// (OuvrirEtiquettesAnneau) the label moves along its radius away from that circle. Negative: the
// label is written where it is asked for.
void EcrireDegreCouronne(bool uneLigne, float angle, float rayon, double longitude, bool retrograde,
                         int32_t couleur, float rayonSymboles = -1);
float TrouverSymboleProche(float angle, float tolerance);
// The text of a plain degree label (format and sign rounding) with its retrograde mark.
QString TexteDegres(double valeur, int16_t format, int16_t affichage, float vitesse);
}  // namespace GR

// ---- Placement and spreading ----
namespace GRP {
void PlacerPointsAnneau(int16_t planetesSeules, int16_t slot, bool avecLocal);
void TrierPositions(bool parValeurAbsolue, int16_t dernier);
float BornerDecalage(float largeur, float valeur);
int16_t ChercherPlusGrandEcart(int16_t dernier, double tour);
bool EstPointAncre(bool modeCadran, int16_t point);
void EtalerSegment(int16_t d, int16_t f);
void CorrigerEcartsSegment(float ecart, int16_t d, int16_t f);
bool EstExtremiteFixe(bool modeCadran, int16_t i, int16_t d, int16_t f, float ecartAncre);
// Work arrays of the ring being placed (indexed by point, and by list position).
inline std::array<double, 48> PositionsTri{};
inline std::array<int16_t, 48> OrdreTri{};
}  // namespace GRP

// ---- Houses ----
namespace GRM {
void DessinerMaisonsAngles();
void DessinerCuspe(int16_t n, float rotation);
void TracerMarqueCuspe(float angle, float x, float y, TypTexteCouleur texte);
void DessinerNumerosMaisons(float rotation, int16_t nMaisons);
void DessinerMaisonsCouronne(int16_t slot, double rotation, float r1, float r2);
int16_t NumeroMaison(int16_t systeme, int16_t nMaisons, int16_t n);
bool EstMaisonsPartagees();
bool AfficheNumerosMaisons();
bool EstCuspeDessinee(int16_t systeme, int16_t n);
bool EstMaisonsMondaines();
}  // namespace GRM

// ---- Graduated strip and drawable zone ----
namespace GRZ {
struct ZoneDessin {
    float gauche = 0, haut = 0, droite = 0, bas = 0;
};
ZoneDessin GetZoneDessin();
// The command is a table of the long-grid margin class and its window's grid has more than 30 rows
// (or cannot be read): its printed portrait page gets a lower top margin.
bool TableauHautSurPage(int16_t commande);
void DessinerReglette(int16_t premier, int16_t second);
}  // namespace GRZ

// ---- Helpers of the traditional services with their least answers (RoueServices.cpp) ----
namespace RoueServices {
int16_t MaisonDeLongitude(int16_t slot, double longitude);
double DebutSigne(int16_t signe);
int16_t SigneDeLongitude(double longitude);
bool EstSigneIntercepte(int16_t signe, double decalage);
bool EstAngle(int16_t point);
bool AnglesAffiches(int16_t slot);
bool PointDependDeHeure(int16_t point);
int16_t NiveauDeSaisie(int16_t slot);
int16_t TypeAnneauUranien(int16_t type);
bool EstComposite(int16_t commande);
float RapportHauteurLargeur();
float EchelleSurface();
float CorrectionHorizontale();
float TailleCarte();
float LargeurFenetreCarte();
void ZoneClic(int16_t genre, int16_t item, float x, float y, float rayon);
}  // namespace RoueServices
