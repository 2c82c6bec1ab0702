#pragma once
// Uranian astrology: the point vocabulary and the dial arithmetic that every Uranian command
// shares.
//
// - The orbital elements of the eight hypothetical planets (chart points 39..46, kinds 71..78)
//   and of the other elliptic points (kinds 91..93, 102, 103, 174..183, 188..190), handed to the
//   chart calculation as an element text (CANEW::CalculerPlaneteAnalytique parses it).
// - The personal points and the reference of their house systems (Uranian house codes 100..106).
// - The solar arc and the Sun's daily motion of the solar-arc chart.
// - The Uranian point codes: chart points 0..46, 100 (the nearer Mercury/Jupiter midpoint) and 101
//   (the nearer Jupiter/Poseidon midpoint); the Uranian list index 0..19.
// - The dial arithmetic: harmonic and arc of a drawing type, folding, rotation offset, the
//   harmonic orbs kept in the options, the complementary arc and the arc captions.
// - Dial mode: a bracket (InitDial(true) ... InitDial(false), or the RAII guard ModeDial) in which
//   the dial's own point selection is in force. The user's options are kept in memory when the
//   bracket opens and put back whole when the outermost bracket closes, whatever the window shows
//   (a preview included); nothing goes through the options file.
//
// Techniques::InstallerUranien (techniques/InstallationUranien.h) installs these answers into the
// hooks of the layers below.

#include <QString>
#include <cstdint>
#include <vector>

// The harmonic in use while a dial is drawn (a copy of OptSimple(10)).
inline float HarmoniqueCourant = 4.0f;
// Display mode of the Uranian lists: 2 the Uranian point set, 0 the points shown in the chart.
inline int16_t ModeUranien = 2;

// Sun positions of the charts of a chart file (command 564): entry 0 the vernal point (0), entry n
// the Sun of the n-th chart read; at most 16 entries. Their names are NomsCartesPositions and the
// point they show PointPositionsFichier (the names of points under that command).
inline int16_t NbPositionsSoleilFichier = 0;
inline std::vector<double> PositionsSoleilFichier;

namespace Uranian {

inline constexpr double kAnneeTropique = 365.24219647;

// The Sun position (radians) of entry k of the chart file's table; `horsTable` beyond the entries
// held.
double PositionSoleilFichier(int16_t k, double horsTable);

// ---- Elements of the elliptic points ---------------------------------------------------------
// The element text of a point kind (or of a chart point 39..46); an unlisted kind gives "HG" and
// ten zero fields, which the position routine skips (epoch 0).
QString TexteElements(int16_t code);
// True when the kind has elements of its own (an unlisted kind has none).
bool ElementsConnus(int16_t code);

// ---- Personal points and their house systems -------------------------------------------------
// Chart point of personal point 1..6 (MC, Moon, Sun, Ascendant, node, vernal point); -1 otherwise.
int16_t PointPersonnel(int16_t n);
// Reference longitude (degrees) of the house system of a personal point (Uranian house codes
// 100..106, or the chart point itself); `declinaison` receives the MC's declination (radians) for
// the meridian system, else 0.
double ReferenceMaisonsPersonnelles(int16_t slot, int16_t code, double& declinaison);

// ---- Solar arc -------------------------------------------------------------------------------
// The Sun's motion over one day (radians) halfway between the natal moment and the progressed
// date of `jour`. The Sun of the current slot is put back; its other points stay at D' + 1.
double MouvementJournalierSoleil(double jour);
// Solar arc of the current slot, 0..2 pi: `jour` is a target date (dateProgressee 0, turned into
// its progressed date, a day for a year) or already a progressed date.
double CalculerArcSolaire(int16_t dateProgressee, double jour);

// ---- Uranian point codes ---------------------------------------------------------------------
// The fixed code string: 44 characters of two-digit codes (17 19 20 12 00..09 39..46), or with
// `troisChiffres` the 60 characters of the Uranian list (000..009 039..046 100 101).
QString ListeCodesPoints(bool troisChiffres);
// Codes of the Uranian points of the current chart, each written with `format` ("00", "+00").
QString ListePointsUraniens(bool brut, const QString& format, bool vernalEnTete, const QString& separateur,
                            int16_t modeNiveau);
// Codes offered for planetary formulas (three characters a code); empty for point 23.
QString ListePointsFormule(bool depuisFichier, int16_t point);
// Longitude (radians) of a Uranian code in a slot; 0 for a code out of range.
double LongitudePointUranien(int16_t code, int16_t slot);
int16_t IndexVersPointUranien(int16_t index);
int16_t PointUranienVersIndex(int16_t code);

// ---- Dial geometry and harmonics -------------------------------------------------------------
bool EstTypeCadran(int16_t type);
int16_t HarmoniqueDial(int16_t type);
// 360 / harmonic, degrees.
double ArcDial(int16_t type);
// The name of a dial drawing type ("Thème de 90°").
QString NomTypeCadran(int16_t type);
void FixerHarmoniqueDial();
// The Uranian age as a harmonic: astro/AgeUranien.h (CalculerAgeUranien).
// An angle (radians) folded onto the dial and spread over the circle.
float ReduireAuDial(float angle);
// Folds every position of a slot into another slot (arc in radians); cusps copied unchanged.
void CalculerPositionsDial(int16_t source, int16_t cible, double arc);
// Rotation offset of the dial drawing, radians.
float DecalageDial();
// Scale of a dial drawing on the output (printing on a landscape page, the enlarged view).
float FacteurEchelleImpression(bool imprimantePaysage);
// count / 10 to the nearest integer (halves to even), at most 5.
int16_t ClasseCompteur(int16_t n);

struct ArcComplementaireResultat {
    int16_t cote = 0;      // -1, 0 or 1
    double valeur = 0;     // degrees
    bool valide = true;
};
ArcComplementaireResultat ArcComplementaire(double arc);
// "Arc solaire : 12°34'" of the current directed chart.
QString TexteArcSolaire();
QString TexteArcComplementaire(double arc, const QString& separateur);

// ---- Harmonic orbs (hundredths of a degree in OptInt 202..205 and 229) -----------------------
int16_t SlotOrbeHarmonique(float harmonique);
void FixerOrbesHarmoniques(int16_t valeur);
void SetOrbeHarmonique(float harmonique, float orbe);
float GetOrbeHarmonique(float harmonique);

// ---- Dial mode -------------------------------------------------------------------------------
int16_t ModeAffichageUranien();
void ChargerOptionsDial(bool debut);
void InitDial(bool debut);
// True while the dial option set is in force.
bool OptionsDialEnVigueur();

// Dial mode for the life of the object.
class ModeDial {
public:
    ModeDial() { InitDial(true); }
    ~ModeDial() { InitDial(false); }
    ModeDial(const ModeDial&) = delete;
    ModeDial& operator=(const ModeDial&) = delete;
};

}  // namespace Uranian
