#pragma once
// Module FC: the arithmetic the whole program shares (angle reductions, floored modulo, guarded
// inverse trigonometry, distances and midpoints on the circle and the sphere, coordinate texts),
// the display-level test of chart points, the stop request and the pumping of window events
// during long work, and a few string conveniences.

#include "core/EtatCarte.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// ---- Stop request, point selection mode and event guards ------------------------------------
// Set when the user asks a long computation to stop (the stop window, Escape).
inline bool FlagAbandon = false;
// -1 while the date searches, the aspectarians and the graphic ephemeris run, 0 otherwise.
inline int16_t ModePointsSelection = 0;
// True while a window runs pending events itself; cleared after every pumping of events.
inline bool EvenementsEnCours = false;
// True while the astro-geography map is computed and drawn, and while a mouse-up on a chart
// picture is handled.
inline bool EvenementsBloquesCarte = false;
// True while an interpretation document is built.
inline bool EvenementsBloquesTexte = false;

namespace FC {

// The program's own angle constants (2 pi is the value written in the program, not the
// nearest double of 2 pi).
inline constexpr double Pi = 3.141592653589795;
inline constexpr double DeuxPi = 6.28318530717959;
inline constexpr double DemiPi = 1.5707963267948974;
inline constexpr double Degre = 0.017453292519943306;

// ---- Angle reductions -----------------------------------------------------------------------
double Normaliser360(double x);              // degrees, [0, 360)
float Normaliser360Simple(float x);
double Normaliser180(double x);              // degrees, [-180, 180)
float Normaliser180Simple(float x);
double NormaliserDeuxPi(double x);           // radians, [0, 2 pi)
float NormaliserDeuxPiSimple(float x);
double NormaliserPi(double x);               // radians, [-pi, pi)
float NormaliserPiSimple(float x);

// ---- Floored modulo (the result takes the sign of the period) ------------------------------
int16_t Modulo12(int16_t n);                 // 0 to 11 for any n
int16_t ModuloEntier(int16_t a, int16_t b);  // 0 when b is 0
float ModuloSimple(float x, float p);
double ModuloReel(double x, double p);

// x brought into [0, p] by whole periods (a value equal to p stays p). p must be above 0.
double RamenerPeriode(double x, double p);
// x reduced to [-p / 2, p / 2).
double NormaliserCentre(double x, double p);
// Unsigned difference in degrees (at most 180) of an angle a in radians and b in degrees.
double EcartDegres(double a, double b);
// True when x lies strictly after a and before b going forward, each within half a turn.
bool AngleEntre(double a, double b, double x);

// ---- Inverse trigonometry --------------------------------------------------------------------
double ArcTangente2(double y, double x);        // [0, 2 pi)
double ArcTangente2Signee(double y, double x);  // (-pi, pi], 0 for (0, 0)
double ArcCosinus(double x);                    // [0, pi], ends kept 1e-7 inside
double ArcSinus(double x);                      // [-pi / 2, pi / 2], |x| <= 1
// Angular distance of two points of the sphere, radians.
double DistanceAngulaire(double l1, double b1, double l2, double b2);

// ---- Midpoints ------------------------------------------------------------------------------
// Mode 0 plain mean, 2 forward from a to b, -1 and 1 shorter arc; any other mode gives 0.
double MilieuAngles(int16_t mode, double a, double b, double periode);
// Distance in degrees, within the period (degrees), between x and the nearer midpoint of a and b
// (a, b and x in radians).
double EcartAuMilieu(double a, double b, double x, double periode);
// Makes the target point the midpoint of two points of the chart slots (nothing when either
// source is -1).
void CalculerPointMilieu(int16_t mode, int16_t point1, int16_t slot1, int16_t point2, int16_t slot2,
                         int16_t cible, int16_t slotCible);
// Makes the target point the opposite of the point, in the same slot.
void CalculerPointOppose(int16_t slot, int16_t point, int16_t cible);

// ---- Coordinate texts -----------------------------------------------------------------------
// Signed decimal degrees (or hours) of "2E20", "12W30", "48N5030" or a plain number.
double LireCoordonnee(const QString& texte);
// Reads a longitude text; true when it lies within 180 degrees (or is the text "0" / "*0").
bool LireLongitude(const QString& texte, float& valeur, bool& heures);
// Reads a latitude text; true when it lies within 90 degrees (a pole included).
bool LireLatitude(const QString& texte, double& valeur);
// A packed DD.MMSS value to decimal degrees.
double SexagesimalEnDecimal(bool precis, double v);

// ---- Numeric conveniences -------------------------------------------------------------------
// x when it lies within the signed 32-bit range, else 0 (also stored back into x).
double BornerLong(double& x);
// Numeric value of a text whose decimal commas are read as points.
double ValPoint(const QString& texte);
double Log10(double x);
void EchangerEntiers(int16_t& a, int16_t& b);
void EchangerSimples(float& a, float& b);
void EchangerReels(double& a, double& b);

// ---- Chart slots ------------------------------------------------------------------------------
// The computed points of the four chart slots, their dates and the current slot belong to chart
// calculation, which lends its arrays here at start-up. Until then a point has no position and
// writes are ignored.
inline constexpr int kNombreSlots = 4;          // slots 0 to 3
inline constexpr int kNombrePointsCarte = 47;   // chart points 0 to 46 (states 0 to 47)
inline constexpr double kSansPosition = 360000.0;
struct DonneesSlots {
    double* longitude = nullptr;            // LongitudePoint, [slot * 47 + point], radians
    double* longitudeTropicale = nullptr;   // LongitudeTropicalePoint
    double* latitude = nullptr;             // LatitudePoint
    float* distance = nullptr;              // DistancePoint
    float* vitesse = nullptr;               // VitessePoint, radians a day (360000 none)
    int16_t* etat = nullptr;                // EtatPointSlot, [slot * 48 + point]
    double* jourJulien = nullptr;           // JourJulienSlot, [slot]
    int16_t* slotCourant = nullptr;         // SlotCourant
    bool* calculPositionsEnCours = nullptr; // CalculPositionsEnCours
};
inline DonneesSlots donneesSlots;

// ---- Option arrays ----------------------------------------------------------------------------
// The option arrays belong to the options store, which lends them here at start-up. Until then
// (or for an index outside the arrays) integers read 0 and strings read empty; writes outside
// are ignored.
void InstallerTableauxOptions(int16_t* optInt, int nombreOptInt, QString* optStr, int nombreOptStr);
int16_t LireOptInt(int n);
void EcrireOptInt(int n, int16_t valeur);
QString LireOptStr(int n);
void EcrireOptStr(int n, const QString& valeur);

// ---- Services of the higher subsystems asked by this module ---------------------------------
// Each owner installs its function at start-up; a null entry gives the behaviour noted.
struct Services {
    // The chart of the slot has no known birth hour (command dispatch). Default: false.
    bool (*AfficheMaisonsNiveau)(int16_t slot) = nullptr;
    // The directions of command 405 are shown in the special mode (command dispatch). Default: false.
    bool (*EstModeDirectionsSpecial)(int16_t commande) = nullptr;
    // The point depends on the birth time; the flag counts a configurable point built from the
    // Moon as time-dependent (traditional astrology). Default: false.
    bool (*PointDependDeHeure)(bool luneDependante, int16_t point) = nullptr;
    // The point is one of the angles. Default: points 19 to 22.
    bool (*EstAngle)(int16_t point) = nullptr;
    // The point is computed from other points (chart lists). Default, and the program's answer: a
    // configurable point (24 to 46) whose type is 1.
    bool (*EstPointSomme)(int16_t point) = nullptr;
    // The point is a secondary body (chart lists). Default: false.
    bool (*EstPointSecondaire)(int16_t point) = nullptr;
    // The drawing type is a dial (chart drawing). Default: types 12, 13, 14 and 16.
    bool (*EstDessinCadran)(int16_t typeDessin) = nullptr;
    // The position of the point could come from the ephemeris files but did not (chart
    // calculation). Default: false.
    bool (*EstPointSansFichier)(int16_t slot, int16_t point) = nullptr;
    // Type of the record of a configurable point 24 to 46 (chart lists). Default: 0.
    int16_t (*TypePointSupplementaire)(int16_t point) = nullptr;
    // Cancels the printer's current document (printing). Default: nothing.
    void (*AnnulerImpression)() = nullptr;
    // The screen shows the busy pointer (chart windows). Default: false.
    bool (*PointeurOccupeAffiche)() = nullptr;
    // Shows (11) or releases (0) the busy pointer (chart windows). Default: nothing.
    void (*SetPointeurSouris)(int16_t pointeur) = nullptr;
    // Number of the current table window, and making a window current again (table window).
    // Default: 0 and nothing.
    int16_t (*FenetreTableauCourante)() = nullptr;
    void (*DefinirFenetreTableauCourante)(int16_t numero) = nullptr;
    // Gives the program the context of the current table window again (table window).
    void (*RestaurerContexteFenetre)() = nullptr;
    // Runs the pending window events. Default: the pending events of the application, user input
    // excluded; the windowed layer installs a pump that lets the stop window and Escape through.
    void (*PomperEvenements)() = nullptr;
    // Writes the main window's caption (main window). Default: nothing.
    void (*EcrireLegendePrincipale)(const QString& texte) = nullptr;
};
inline Services services;

// Under start code 818 the main window's caption follows the steps of the chart drawing and of
// the aspect search (a developer's progress trace); otherwise nothing.
void TracerEtape(const QString& etape);

// ---- Display levels ---------------------------------------------------------------------------
// True when OptInt(n) is not 0.
bool OptionOui(int n);
// OptInt(n) = 1 when b is true, else 0 (two names for one operation).
void SetOptionOui(int n, bool b);
void MettreOptionOui(int n, bool b);
// Is point p of slot s shown at this level? A negative point -q - 1 writes the digit `niveau`
// for point q into the chosen point-selection string instead, and answers false.
bool PointSelectionne(bool avecNiveau2, int16_t slot, int16_t point, int16_t niveau);
// PointSelectionne with avecNiveau2 false; the two leading arguments are not used.
bool PointSelectionneSimple(int16_t inutile1, int16_t inutile2, int16_t slot, int16_t point, int16_t niveau);
// PointSelectionne for a configurable point 24 to 45 of type -12; false for any other point.
bool PointSupplementaireSelectionne(bool avecNiveau2, int16_t slot, int16_t point, int16_t niveau);
// Type of the record of a configurable point 24 to 46 (0 for any other point).
int16_t TypePointSupplementaire(int16_t point);
// The point is computed from other points (a configurable point of type 1 unless the chart
// lists answer).
bool EstPointSomme(int16_t point);
// True unless the point of the current slot has no position (119, 120, 121 stand for 0, 1, 16).
bool PointCalcule(int16_t point);

// ---- Stop request and event pumping ---------------------------------------------------------
// True while the user has not asked to stop; while printing, a stop cancels the print job.
bool TestInterruption();
// Lets pending events run unless a guard or the busy pointer forbids it.
void DoEventsSiLibre();
// Lets pending events run, keeping the computation's command, output mode, aspect slots,
// slot-2 date and table window as they were.
void DoEventsProtege();

// ---- Strings ----------------------------------------------------------------------------------
// Number of occurrences of motif in texte (case-sensitive, overlapping).
int16_t CompterOccurrences(const QString& motif, const QString& texte);
// Parts of texte between delimiters, in an array whose upper bound is 5, 10, 15 ...;
// an empty list for an empty text.
QStringList DecouperTexte(const QString& delimiteur, const QString& texte);

}  // namespace FC
