#pragma once
// Derived charts: returns and lunation charts found by iteration, progressed and directed
// charts, the composite chart, and the small date engines behind them (Sun and Moon searches,
// cycle lengths of the return kinds, mirrored dates, the true-Sun progressed date, stepping a
// shown chart by whole units of its kind); the logarithmic life-time scale. Every routine works
// on SlotCourant and CommandeCarte and puts back what it changes.

#include "core/CartesSlots.h"

#include <QString>
#include <cstdint>
#include <functional>

// Day number of the progressed Sun that a progressed solar return aims at.
inline double DateRSProgressee = 0;
// Month index of the ingress and monthly charts (0..11) and tithi index (0..29): which unit of
// the cycle the chart shows; the tools palette steps it.
inline int16_t IndexRevolution = 0;
// Hour angle of the directed Sun found by the last in-mundo RAMC (radians).
inline double AngleHoraireMondain = 0;
// Monotonic clock (GestionDate::HorlogeMonotone, days) at the previous step of the fast clock
// and of the slow planets; 0 before the first.
inline double HorlogePrecedente = 0;

namespace ASTHEME {

// ---- Services of the neighbouring subsystems, installed by their owners --------------------
// An empty entry gives the least answer noted.
struct ServicesDerives {
    // Uranian astrology: the solar arc of a date in radians (mode 0: progressed Sun of the date
    // less the natal Sun, 2 pi added when negative). Default: that arc, the progressed Sun
    // computed in SlotCourant.
    std::function<double(int16_t mode, double jour)> PositionsUraniennesAge;
    // Uranian astrology: the speed of the solar-arc chart's points. Default: 360000 (none).
    std::function<double(double jour)> CalculerPointFictifDate;
    // Traditional astrology: the polar test of a slot. Default: false.
    std::function<bool(int16_t slot)> EstCircumpolaire;
    // Traditional astrology: sets the inverted-chart flag of a harmonic or divisional chart.
    // Default: InversionSignesSlot of SlotCourant takes that of slot 0.
    std::function<void(float division)> CalculerHemisphere;
    // Command catalogue: the command is a direction or progression; the command steps the chart
    // by a time step (the time-advance commands). Unset: false.
    std::function<bool(int16_t commande)> EstDirectionProgression;
    std::function<bool(int16_t commande)> EstPasTemps;
    // Tools palette: the step typed in its time-advance box. Default: 1.
    std::function<double()> GetPasAvanceTemps;
    // Tools palette: the step shown after a chart was stepped. Default: nothing.
    std::function<void(double pas)> AfficherPasAvanceTemps;
    // Traditional astrology: the conception chart of the Trutine of Hermes, computed again.
    // Default: nothing.
    std::function<void()> CalculerConception;
    // Uranian astrology: the Uranian age after a harmonic chart was stepped. Default: nothing.
    std::function<void()> CalculerAgeUranien;
    // Command dispatch: after a level-3 chart, keeps the entry record of slot 3 for the chart
    // window and, unless a redisplay keeps the current entry, puts back the one kept while the
    // slots were prepared for the Uranian directions. Default: nothing.
    std::function<void()> ConserverSaisieNiveau3;
    // Chart entry: copies the computed data of one slot into another. Default: every computed
    // array of the slot, with its day numbers.
    std::function<void(int16_t source, int16_t cible)> CopierSlotCalcul;
};
void InstallerServicesDerives(ServicesDerives s);
// The record installed, for an owner that adds its entries to it.
const ServicesDerives& ServicesDerivesInstalles();

// ---- Derived chart kinds ---------------------------------------------------------------------
// Computes the chart of CommandeCarte into its slot once the slots are prepared; mode is passed
// on to CalculerThemeCommande.
void CalculerThemeDerive(int16_t mode);

// ---- Returns, lunations and date iterations --------------------------------------------------
// Moves JourJulienSlot(2) until the Sun of SlotCourant stands at the longitude (chart zodiac).
void ChercherDateLongitudeSoleil(double cible);
// The day number, from a start, at which the Sun of SlotCourant reaches the target longitude
// (mode 0) or right ascension (other modes), radians.
double ChercherDateSoleil(int16_t mode, double depart, double cible);
// The day number, from a start, at which the Moon stands the elongation (degrees) from the Sun;
// sauver keeps the Sun and Moon of SlotCourant as they were; departMoyen starts a whole quarter
// from the mean lunation date.
double ChercherDatePhaseLune(int16_t sauver, int16_t departMoyen, double depart, double cible);
// Step in days between two charts of the kind of CommandeCarte; 0 for the other kinds.
double GetPeriodeRevolution();
// Number of charts per cycle of CommandeCarte.
int16_t GetNombreRevolutions();
// The date, or its mirror about the natal date when the chart runs backwards.
double InverserDateRecherche(double jour);
// Progressed date of slot 2 with the true Sun (sets JourJulienSlot(2) to the day-for-a-year date).
double CalculerDateProgresseeSoleilVrai();
// The true-Sun correction in days between two day numbers.
double CalculerPointDate(double a, double b);
// RAMC (radians) that puts the Sun of the slot at the mundane distance r on semi-arc s.
double CalculerMondainPoint(double jour, int16_t slot, double r, double s);
// Moves the dates of the shown chart by `pas` units of its kind (lu: the step is read from the
// tools palette first).
void AvancerDateTheme(int16_t lu, float& pas);

// ---- Composite charts and life-time scales ---------------------------------------------------
// Slot 2 becomes the midpoint chart of slots a and b.
void CalculerThemeComposite(int16_t a, int16_t b);
// Houses of the composite or harmonic chart of SlotCourant; returns the house-system word.
int16_t CalculerMaisonsComposite(int16_t commande);
// Gestation as a fraction of ten tropical years (by OptInt(269), rewritten to 1 when unknown).
double GetDureeGestation();
// Age in tropical years at a day number.
double GetAgeAnnees(double jour);
// Arc of the logarithmic time scale in degrees at a day number, and its rate in radians a year.
double GetArcTempsLogarithmique(double jour);
double GetVitesseTempsLogarithmique(double jour);
// Day number of conception.
double GetDateConception();
// Caption of a direction kind.
QString GetLibelleDirection(int16_t genre);

}  // namespace ASTHEME
