/*
 * Turns stored chart positions into other coordinates and derives from them sidereal time,
 * parallax, lunar nodes, Black Moon points, lunation points, and directed positions with their
 * speeds. The work goes through global arrays indexed by chart slot: a method often makes a slot
 * current, lets the position engine overwrite that slot, reads the result, then puts the saved
 * values back. The ecliptic conversion takes its obliquity from the current slot, so that slot
 * must be right before any call that ends there. Horizon and parallax results also need the slot's
 * sidereal time to be computed beforehand. Installed services supply chart dates and lunations,
 * and some have a simple fallback here.
 */
#include "astro/AutresCalAstronomie.h"

#include "astro/Lune.h"
#include "astro/Nutation.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace AutresCalAstronomie {
namespace {

constexpr double kDeuxPi = 2 * Vb::Pi;
constexpr double kAnneeTropique = 365.24219647;

// Shared by the whole namespace. A member left empty selects the fallback written at its point of
// use.
Services g_services;

double NormaliserDeuxPi(double a) { return Vb::ModuloPositif(a, kDeuxPi); }

// Rounding can push a sine slightly past 1, for example to 1.0000000000000002, for which asin
// would return NaN; the clamp turns that into a right angle.
double ArcSinus(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

double ArcTangente2DeuxPi(double y, double x) { return NormaliserDeuxPi(std::atan2(y, x)); }

// Works on the current slot, so the caller must have set SlotCourant first.
void PreparerDateTheme(double jour)
{
    if (g_services.PreparerDateTheme) {
        g_services.PreparerDateTheme(jour);
        return;
    }
    // Without the chart-moment service the true obliquity of the day is enough here.
    ObliquiteSlot[SlotCourant] = Nutation::GetObliquiteVraie(jour);
}

// Without the service the moment itself is returned, as for a chart that is not progressed or
// directed.
double DateTechnique(int commande, double jour, int slot)
{
    return g_services.GetDateTechnique ? g_services.GetDateTechnique(commande, jour, slot) : jour;
}

bool PointDependDeHeure(int point)
{
    if (g_services.PointDependDeHeure) return g_services.PointDependDeHeure(point);
    // The angles and the Part of Fortune depend on the birth time.
    return point == 16 || (point >= 19 && point <= 22);
}

// Geocentric coordinates of the observer, in Earth radii.
void RhoObservateur(double hauteur, double phi, double& rhoC, double& rhoS)
{
    // The height is in metres and k expresses it in Earth radii. At sea level the series gives
    // rhoC = 1.0016871 - 0.0016892 + 0.0000021 = 1.0000000 on the equator and |rhoS| = 0.9966329
    // at a pole, which is the flattening of the Earth.
    const double k = hauteur / 6378388;
    rhoC = (k + 1.0016871 - 0.0016892 * std::cos(2 * phi) + 0.0000021 * std::cos(4 * phi)) * std::cos(phi);
    rhoS = (k + 0.994953 - 0.0016778 * std::cos(2 * phi) + 0.0000021 * std::cos(4 * phi)) * std::sin(phi);
}

}  // namespace

// Replaces the complete set, including a date preparation installed separately, so
// InstallerPreparerDateTheme has to be called after this one to keep its function.
void InstallerServices(Services s) { g_services = std::move(s); }

const Services& ServicesInstalles() { return g_services; }

void InstallerPreparerDateTheme(std::function<void(double jour)> f) { g_services.PreparerDateTheme = std::move(f); }

void ConvertirEcliptiqueEquatorial(int sens, double b, double l, double& b2, double& l2)
{
    // An obliquity of 0 marks a slot whose date has not been prepared yet; it is then worked out
    // from the slot's own day.
    if (ObliquiteSlot[SlotCourant] == 0) PreparerDateTheme(JourJulienSlot[SlotCourant]);
    // The two equinox points lie on both planes, so they pass through unchanged and without the
    // rounding of the trigonometry.
    if (b == 0 && (l == 0 || l == Vb::Pi)) {
        b2 = b;
        l2 = l;
        return;
    }
    const double e = ObliquiteSlot[SlotCourant];
    const double s = sens;
    const double rb = ArcSinus(std::cos(e) * std::sin(b) - s * std::sin(e) * std::cos(b) * std::sin(l));
    const double rl = ArcTangente2DeuxPi(s * std::sin(e) * std::tan(b) + std::cos(e) * std::sin(l), std::cos(l));
    b2 = rb;
    l2 = rl;
}

// With sens 1, declination b and right ascension l become height h and azimuth a. Otherwise b and
// l are a height and an azimuth, and the results are declination and right ascension. Azimuth is
// counted from the south towards the west: at latitude 50 degrees a point of declination 0 on the
// meridian has hour angle 0 and d = sin(50) > 0, hence azimuth 0. In the second direction the
// right ascension is ramc less an angle in 0..2 pi, so it can be negative.
void ConvertirEquatorialAzimutal(int sens, double phi, double ramc, double b, double l, double& h, double& a)
{
    const double s = sens;
    const double angleHoraire = sens == 1 ? ramc - l : l;
    const double hh = ArcSinus(s * std::cos(phi) * std::cos(b) * std::cos(angleHoraire) + std::sin(phi) * std::sin(b));
    const double d = std::cos(angleHoraire) * std::sin(phi) - s * std::tan(b) * std::cos(phi);
    const double angle = d == 0 ? 0 : ArcTangente2DeuxPi(std::sin(angleHoraire), d);
    h = hh;
    a = sens == 1 ? angle : ramc - angle;
}

// TempsSideralSlot[slot] is read as it stands, so it must already match the slot's moment. The
// guard is needed because the first conversion finds its obliquity through SlotCourant, not
// through the slot argument.
void CalculerAzimutHauteurPoint(int slot, double latitudePoint, double longitudePoint, double& hauteur, double& azimut)
{
    GardeSlotCourant garde(static_cast<int16_t>(slot));
    double dec, ra;
    ConvertirEcliptiqueEquatorial(-1, latitudePoint, longitudePoint, dec, ra);
    ConvertirEquatorialAzimutal(1, SphereLocale::GetLatitudeRadians(slot), TempsSideralSlot[slot], dec, ra, hauteur,
                                azimut);
}

bool EstPointAuDessusHorizon(int slot)
{
    double h, a;
    CalculerAzimutHauteurPoint(slot, LatitudePoint[slot][0], LongitudeTropicalePoint[slot][0], h, a);
    // The limit is -0.61 degrees, so a Sun whose centre is a little below the geometric horizon
    // still counts as above it.
    return h > -0.010646508437165416;
}

double TempsSideralGreenwichDegres(double jour, double jourHeure)
{
    // Mean sidereal time (IAU 1982) in seconds of time at the day number, less the whole turns of
    // the days: 24110.54841 s at 0h UT of J2000.0's day, 8640184.812866 s a Julian century beyond
    // the days themselves, then the small quadratic and cubic terms. The hour of the day adds
    // 360 degrees a day (the day from midnight is d - Int(d + 0.5) + 0.5; the half day is in the
    // constant, as 24110.54841 s at midnight is 43200 s more at noon).
    const double t = jour / 36525;
    const double secondes = 24110.54841 + ((-6.2e-6 * t + 0.093104) * t + 8640184.812866) * t;
    const double moyen = secondes / 240 + 360 * (jourHeure - Vb::Int(jourHeure + 0.5)) + 180;
    // Equation of the equinoxes (IAU 1994), arcseconds.
    const double om = (125.04452 - 1934.136261 * t) * Vb::Degre;
    // The nutation arrives in radians and is brought to arcseconds to match the two small terms;
    // the return divides by 3600 to get degrees.
    const double equation = Nutation::NutationLongitudeIau1980(jour) * std::cos(Nutation::ObliquiteMoyenneIau1980(jour))
                                / Vb::Degre * 3600
                            + 0.00264 * std::sin(om) + 0.000063 * std::sin(2 * om);
    return moyen + equation / 3600;
}

// Stores the local sidereal time in radians for the slot and as the current one. The directed
// branches start from slot 0, whose sidereal time and day must therefore be computed first. They
// may also leave a value outside 0..2 pi, since only the ordinary branch normalises.
void CalculerTempsSideral(double d, int slot)
{
    double r;
    // Primary directions: the natal RAMC advanced by one degree a tropical year.
    if (slot >= 1 && OptInt[94] != 6 && (CommandeCarte == 80 || CommandeCarte == 523)) {
        r = TempsSideralSlot[0] + ((d - JourJulienSlot[0]) / kAnneeTropique) * Vb::Degre;
    } else {
        const double t = AS::EstRechercheSpeciale(CommandeCarte) ? d : DateTechnique(CommandeCarte, d, slot);
        if (CommandeCarte == 40 && slot == 2) {
            // Evolutionary directions: a logarithmic arc of the age.
            const float age = static_cast<float>((t - JourJulienSlot[0]) / kAnneeTropique);
            // Cleared first, so that a date before birth, or an age outside the logarithm's
            // domain, ends with arc 0 and the natal sidereal time.
            FacteurHarmonique = 0;
            r = TempsSideralSlot[0];
            if (age >= 0) {
                if (OptInt[222] == 1) {
                    // The arc in degrees grows with the logarithm of the age in days. At 273.18
                    // days it is 273.18 * ln(2) = 189.35 degrees; beyond 360 it wraps.
                    const double arc = Vb::ModuloPositif(273.18 * std::log(age * kAnneeTropique / 273.18 + 1), 360.0);
                    FacteurHarmonique = static_cast<float>(arc);
                    // The arc is taken backwards along the ecliptic from natal point 19, and the
                    // right ascension of the place reached serves as sidereal time. The obliquity
                    // used is that of the current slot.
                    const double lambda = LongitudeTropicalePoint[0][19] - arc * Vb::Degre;
                    double dec, ra;
                    ConvertirEcliptiqueEquatorial(-1, 0, lambda, dec, ra);
                    r = ra;
                } else if (age + OptSimple[7] > 0) {
                    // The condition above keeps the logarithm's argument positive. Here the arc is
                    // subtracted directly from the natal sidereal time, along the equator instead
                    // of the ecliptic.
                    const double arc =
                        Vb::ModuloPositif(OptSimple[6] * std::log(age + OptSimple[7]) + OptSimple[8], 360.0);
                    FacteurHarmonique = static_cast<float>(arc);
                    r = TempsSideralSlot[0] - arc * Vb::Degre;
                }
            }
        } else {
            // The real day d feeds the slow terms and the technique's date t the hour. The
            // longitude of the place is in degrees and is added, so east is positive.
            r = NormaliserDeuxPi((TempsSideralGreenwichDegres(d, t) + LongitudeLieuSlot[slot]) * Vb::Degre);
        }
    }
    TempsSideralSlot[slot] = r;
    TempsSideralCourant = r;
}

// Leaves the slots and the current sidereal time untouched, unlike CalculerTempsSideral, and
// applies no chart technique.
double TempsSideralLocal(double d, double longitudeDegres)
{
    return NormaliserDeuxPi((TempsSideralGreenwichDegres(d, d) + longitudeDegres) * Vb::Degre);
}

// Gives the shift in right ascension and declination, in radians, from the Earth's centre to the
// observer. LatitudeCourante must already hold the observer's latitude. West of the meridian the
// sine is positive and the right ascension decreases, which moves the body towards the horizon.
void CorrigerParallaxe(double hauteur, double distance, double dec, double angleHoraire, double& dAlpha, double& dDelta)
{
    // A distance of 0 means that none is known; the point gets no correction and the division
    // below is avoided.
    if (distance == 0) {
        dAlpha = 0;
        dDelta = 0;
        return;
    }
    double rhoC, rhoS;
    RhoObservateur(hauteur, LatitudeCourante, rhoC, rhoS);
    // Horizontal parallax in radians, inversely proportional to the distance. For the Moon at
    // 0.00257 it is 0.0166, about 0.95 degrees.
    const double p = 0.00004266360393763919 / distance;
    dAlpha = -rhoC * p * std::sin(angleHoraire) / std::cos(dec);
    dDelta = rhoC * p * std::sin(dec) * std::cos(angleHoraire) - rhoS * p * std::cos(dec);
}

// Replaces the longitude and latitude passed in by those seen from the place of the current slot.
// The shift is made in equatorial coordinates, hence the conversion there and back.
void CalculerParallaxePoint(double hauteur, double& longitude, double& latitude, double distance)
{
    LatitudeCourante = SphereLocale::GetLatitudeRadians(SlotCourant);
    double dec, ra;
    ConvertirEcliptiqueEquatorial(-1, latitude, longitude, dec, ra);
    const double h = TempsSideralSlot[SlotCourant] - ra;
    double da, dd;
    CorrigerParallaxe(hauteur, distance, dec, h, da, dd);
    ConvertirEcliptiqueEquatorial(+1, dec + dd, ra + da, latitude, longitude);
}

// The corrected Moon is returned only; the slot keeps its geocentric position. Of the returned
// point, only the tropical longitude and the latitude are filled in.
PositionPoint CalculerParallaxeLune(int slot)
{
    GardeSlotCourant garde(static_cast<int16_t>(slot));
    double l = LongitudeTropicalePoint[slot][1];
    double b = LatitudePoint[slot][1];
    CalculerParallaxePoint(0, l, b, DistancePoint[slot][1]);
    PositionPoint p;
    p.LongitudeTropicale = l;
    p.Latitude = b;
    return p;
}

// Tells whether the Moon stands in front of the point for the observer. Moon and observer are
// projected on the plane through the Earth's centre perpendicular to the direction of the point,
// and their separation there is compared with a limit. Points that depend on the birth time are
// refused. The call recomputes the slot's sidereal time and changes LatitudeCourante.
bool CalculerAspectMondainLocal(int point, int slot)
{
    if (point < 0 || point > 46 || PointDependDeHeure(point)) return false;
    GardeSlotCourant garde(static_cast<int16_t>(slot));
    LatitudeCourante = SphereLocale::GetLatitudeRadians(slot);
    const double phi = LatitudeCourante;
    double rhoC, rhoS;
    RhoObservateur(0, phi, rhoC, rhoS);
    CalculerTempsSideral(JourJulienSlot[slot], slot);
    const double theta = TempsSideralSlot[slot];

    const double r = DistancePoint[slot][1] * 23454.77992;   // Earth radii
    double dm, am, dp, ap;
    ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slot][1], LongitudeTropicalePoint[slot][1], dm, am);
    ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slot][point], LongitudeTropicalePoint[slot][point], dp, ap);
    // Place of the Moon on that plane in Earth radii; xi and eta below are the observer's on the
    // same axes.
    const double x = r * std::cos(dm) * std::sin(am - ap);
    const double y = r * (std::sin(dm) * std::cos(dp) - std::cos(dm) * std::sin(dp) * std::cos(am - ap));
    const double xi = rhoC * std::sin(theta - ap);
    const double eta = rhoS * std::cos(dp) - rhoC * std::sin(dp) * std::cos(theta - ap);
    // With the Moon at 60.3 Earth radii, 0.2575 corresponds to about 0.24 degrees between the
    // Moon's centre and the point.
    return std::hypot(x - xi, y - eta) < 0.2575;
}

// Returns, in degrees, the Sun's right ascension less its mean longitude, so it is positive when
// the true Sun lags behind the mean one; one degree is four minutes of time. The Sun's declination
// comes back through the argument. The slot's Sun is borrowed for the calculation and then
// restored.
float CalculerEquationDuTemps(bool aMidi, double& declinaison)
{
    const int16_t s = SlotCourant;
    // Whole day numbers fall at noon, so Int(day + 0.5) is noon of the same civil day: -0.4, early
    // morning, and 0.3, evening, both give 0.
    double t = aMidi ? Vb::Int(JourJulienSlot[s] + 0.5) : JourJulienSlot[s];
    const PositionPoint soleil = ASTHEME::LirePositionPoint(0, s);
    const int16_t etat = EtatPointSlot[s][0];
    int16_t point = 0, mode = 1;
    CANEW::CalculerPositions(t, point, mode);
    double ra;
    ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][0], LongitudeTropicalePoint[s][0], declinaison, ra);
    ASTHEME::EcrirePositionPoint(soleil, 0, s);
    EtatPointSlot[s][0] = etat;
    // Adding 180 before the modulo and removing it after keeps the result in -180..180. At t = 0 a
    // right ascension of 281.3 degrees gives 281.3 - 280.4616 = 0.838; without the wrap, a pair on
    // either side of 0 degrees would differ by nearly a full turn.
    double e = Vb::ModuloPositif(ra / Vb::Degre - 0.98564724 * t - 280.4616 + 180, 360.0) - 180;
    EquationTempsSlot[s] = static_cast<float>(e);
    return EquationTempsSlot[s];
}

// Puts into the given slot and point the Moon's position at a lunation sought from jour. Slot 2
// serves as workspace, which is why its Sun and Moon are saved. jourEvenement stays kSansDate, and
// the target point unchanged, for another code or when no lunation search is installed.
void CalculerPointAutreDate(double jour, int slot, int code, int point, double& jourEvenement)
{
    SlotCourant = 2;
    const PositionPoint soleil = ASTHEME::LirePositionPoint(0, 2);
    const PositionPoint lune = ASTHEME::LirePositionPoint(1, 2);
    double angle = -1;
    switch (code) {
    case 30: case 170: angle = 0; break;
    case 31: case 172: angle = 180; break;
    case 171: angle = 90; break;
    case 173: angle = 270; break;
    default: break;
    }
    jourEvenement = kSansDate;
    if (angle >= 0 && g_services.ChercherLunaison) {
        // The search answers with a number of days relative to jour, not with a date.
        jourEvenement = jour + g_services.ChercherLunaison(angle, jour);
        double d = jourEvenement;
        int16_t p = 1, mode = 0;
        CANEW::CalculerPositions(d, p, mode);
        LongitudePoint[slot][point] = LongitudePoint[2][1];
        LongitudeTropicalePoint[slot][point] = LongitudeTropicalePoint[2][1];
        LatitudePoint[slot][point] = LatitudePoint[2][1];
        DistancePoint[slot][point] = DistancePoint[2][1];
        VitessePoint[slot][point] = VitessePoint[2][1];
    }
    // The Sun and the Moon of slot 2 are put back unless the event was written over them.
    if (!(slot == 2 && point == 0)) ASTHEME::EcrirePositionPoint(soleil, 0, 2);
    if (!(slot == 2 && point == 1)) ASTHEME::EcrirePositionPoint(lune, 1, 2);
    // The requested slot is left current, not the one that was current on entry.
    SlotCourant = static_cast<int16_t>(slot);
}

namespace {

// A node or Black Moon point of a slot, with the angle added.
void EcrirePointLunaire(int slot, int point, int16_t genreNoeud, int16_t genreApogee, bool sud, bool oppose)
{
    GardeSlotCourant garde(static_cast<int16_t>(slot));
    // The lunar elements are computed for the day with Delta T added.
    const double t = JourJulienSlot[slot] + DeltaTSlot[slot];
    const int16_t p = static_cast<int16_t>(point);
    double n = 0, a = 0;
    CANEW::CalculerNoeudsEtApogee(t, 0, genreNoeud, sud ? -1 : p, sud ? p : -1, genreApogee,
                                  genreApogee != -1 ? p : -1, n, a);
    LongitudePoint[slot][point] = genreNoeud != -1 ? n : a;
    CANEW::CalculerVitessesNoeuds(t, static_cast<int16_t>(slot), genreNoeud, genreNoeud != -1 ? p : -1, genreApogee,
                                  genreApogee != -1 ? p : -1);
    // The half turn is applied to the raw longitude, after the speed, which it does not change,
    // and before nutation and ayanamsa.
    if (oppose) LongitudePoint[slot][point] += Vb::Pi;
    CANEW::AppliquerNutationEtAyanamsa(p);
}

}  // namespace

// Codes 85 and 86 take the same node kinds as 79 and 80, but through the southern argument and
// turned by 180 degrees. Another code leaves the point as it was.
void CalculerNoeudsLune(int slot, int code, int point)
{
    switch (code) {
    case 79: EcrirePointLunaire(slot, point, 0, -1, false, false); break;
    case 80: EcrirePointLunaire(slot, point, 1, -1, false, false); break;
    case 85: EcrirePointLunaire(slot, point, 0, -1, true, true); break;
    case 86: EcrirePointLunaire(slot, point, 1, -1, true, true); break;
    default: break;
    }
}

void CalculerLuneNoire(int slot, int code, int point)
{
    // Codes 85 and 86 lie inside this range but belong to CalculerNoeudsLune.
    if (code < 81 || code > 90 || code == 85 || code == 86) return;
    // Codes 81..84 give kinds 0..3 and 87..90 give the same kinds on the opposite side: 89 is kind
    // 2 plus 180 degrees.
    const int16_t genre = static_cast<int16_t>(code <= 84 ? code - 81 : code - 87);
    EcrirePointLunaire(slot, point, -1, genre, false, code >= 87);
}

// Gives the local solar hour of the current slot and returns the weekday there. Sidereal time and
// latitude are set first, ready for the Sun's local position.
int16_t CalculerHeureSoleilLocale(float& heure)
{
    const int16_t s = SlotCourant;
    CalculerTempsSideral(JourJulienSlot[s], s);
    LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
    double position = 0;
    SphereLocale::CalculerHeureLocaleSoleil(position);
    // The position is in degrees and runs against the clock: 90 gives 18 h and 180 gives 12 h. A
    // position of 0 gives 24, which the next step turns into 0.
    double h = 24 - position / 15;
    if (h >= 24) h -= 24;
    heure = static_cast<float>(h);
    // The longitude shifts the day by its share of a turn, so a place at 90 degrees east is a
    // quarter of a day ahead and may already be on the next weekday.
    return static_cast<int16_t>(GestionDate::JourSemaine(JourJulienSlot[s] + LongitudeLieuSlot[s] / 360.0));
}

// Gives the moving longitude in degrees and the speed in degrees a day at day d, by the method of
// the current command. Arc methods add to the natal longitude of slot 0; the default really
// computes the point for that day and overwrites its stored position in the current slot. Nutation
// and ayanamsa of the slot are restored at the end.
void CalculerPointDirige(int point, double d, double& longitude, double& vitesse)
{
    const int16_t s = SlotCourant;
    const GardeSlotCourant gardeSlot;
    const float nutation = NutationSlot[s];
    const float ayanamsa = AyanamsaSlot[s];
    const double natal = LongitudePoint[0][point] / Vb::Degre;
    switch (CommandeCarte) {
    case 99:
    case 121: {
        double arc = Symboliques::CalculerArcDirection(d, static_cast<int16_t>(point), vitesse);
        // Retrograde points move backwards; their speed turns with the arc, so that a date
        // search steps towards its target.
        if (CommandeCarte == 121 && (OptInt[208] == 1 || CodeDemarrage == 269) && VitessePoint[s][point] < 0) {
            arc = -arc;
            vitesse = -vitesse;
        }
        longitude = FC::Normaliser360(natal + arc);
        EtatPointSlot[s][point] = EtatPointSlot[0][point];
        break;
    }
    case 407:
    case 408:
        longitude = FC::Normaliser360(natal + ASTHEME::Interne::PositionsUraniennesAge(0, d) / Vb::Degre);
        // One degree a tropical year, about 0.00274 degrees a day.
        vitesse = 1 / kAnneeTropique;
        break;
    case 621: {
        longitude = FC::Normaliser360(natal + ASTHEME::GetArcTempsLogarithmique(d));
        // The scale gives its rate in radians a year; the searches step in degrees a day.
        vitesse = ASTHEME::GetVitesseTempsLogarithmique(d) / Vb::Degre / kAnneeTropique;
        EtatPointSlot[s][point] = EtatPointSlot[0][point];
        break;
    }
    default:
        if (point >= 0 && point <= 18) {
            JourJulienCalculSlot[s] = d;
            double jour = d;
            // Point 13 is not computed itself: it is point 12 plus half a turn, with the same
            // speed.
            int16_t p = static_cast<int16_t>(point == 13 ? 12 : point), mode = 0;
            CANEW::CalculerPositions(jour, p, mode);
            double l = LongitudePoint[s][point == 13 ? 12 : point];
            if (point == 13) l += Vb::Pi;
            longitude = FC::Normaliser360(l / Vb::Degre);
            const float v = VitessePoint[s][point == 13 ? 12 : point];
            // The missing-value mark was stored as a float, so it is compared as one and passed on
            // undivided.
            vitesse = v == static_cast<float>(kSansValeur) ? kSansValeur : v / Vb::Degre;
        } else if ((point >= 19 && point <= 22) || (point >= 32 && point <= 36)) {
            const PositionPoint r = CalculerVitesseAngle(point, false, d);
            longitude = r.Longitude == kSansValeur ? kSansValeur : r.Longitude / Vb::Degre;
            vitesse = r.Vitesse == static_cast<float>(kSansValeur) ? kSansValeur : r.Vitesse / Vb::Degre;
        } else {
            // No moving position for the other points (the searches move points below 24 only):
            // the longitude is 0 and the speed is left as it was, without a word to the user.
            longitude = 0;
        }
        break;
    }
    NutationSlot[s] = nutation;
    AyanamsaSlot[s] = ayanamsa;
}

void EffacerVitessePoint(int slot, int point) { VitessePoint[slot][point] = static_cast<float>(kSansValeur); }

// Finds the speed of an angle or house point by holding its mundane position fixed and seeing
// which longitude occupies it slightly before and after d. Results are in radians and radians a
// day. With vitesseSeule the middle sample is skipped and the coordinates are marked as missing.
PositionPoint CalculerVitesseAngle(int point, bool vitesseSeule, double d)
{
    const int s = SlotCourant;
    const double jourGarde = JourJulienSlot[s];
    const double ramcSlotGarde = TempsSideralSlot[s];
    const double ramcGarde = TempsSideralCourant;
    const float facteurGarde = FacteurHarmonique;

    PositionPoint r;
    const float p = static_cast<float>(
        SphereLocale::GetPositionMondainePoint(static_cast<int16_t>(point), 0, LongitudeTropicalePoint[s][point]));
    if (p == kSansPositionMondaine) {
        r.Vitesse = static_cast<float>(kSansValeur);
    } else {
        LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
        double v[4] = {0, 0, 0, 0};
        for (int i = 1; i <= 3; ++i) {
            if (vitesseSeule && i == 2) continue;
            // Samples lie at d - 0.002, d and d + 0.002 days, hence the division by 0.004 below.
            // Each sidereal time must be computed before the house position that reads it.
            JourJulienSlot[s] = d + (i - 2) * 0.002;
            CalculerTempsSideral(JourJulienSlot[s], s);
            v[i] = SphereLocale::CalculerPositionEnMaison(0, LatitudeCourante, TempsSideralCourant, p);
        }
        // The wrap to -pi..pi handles a passage through 0: from 6.28 to 0.01 the movement is
        // +0.0132, not -6.27.
        r.Vitesse = static_cast<float>(Vb::ModuloPositif(v[3] - v[1] + Vb::Pi, kDeuxPi) - Vb::Pi) / 0.004f;
        if (vitesseSeule) {
            r.Longitude = r.LongitudeTropicale = r.Latitude = kSansValeur;
        } else {
            r.Longitude = r.LongitudeTropicale = v[2];
            r.Latitude = kSansValeur;
            // The house circle of the apparent RAMC gives an apparent longitude: in a sidereal
            // zodiac the chart longitude is that less the offset the chart's points take.
            if (GestionOptions::ZodiaqueSideralActif(static_cast<int16_t>(s))) {
                PreparerDateTheme(d);
                r.Longitude = NormaliserDeuxPi(v[2] - AyanamsaCourant);
            }
        }
        r.Distance = 0;
        r.PositionMondaine = p;
    }

    // The sampling moved these values, and FacteurHarmonique changes too when the sidereal time is
    // that of command 40. LatitudeCourante is not put back.
    JourJulienSlot[s] = jourGarde;
    TempsSideralSlot[s] = ramcSlotGarde;
    TempsSideralCourant = ramcGarde;
    FacteurHarmonique = facteurGarde;
    return r;
}


// Returns a rate, not a date: the change of right ascension for genre 1, otherwise of declination,
// in radians a day around d. It compares positions at d - h and d + h in the current slot. A point
// or slot out of range gives 0.
double ChercherDatePointLocal(int16_t point, int16_t genre, double d)
{
    // The step: short for the points of the birth time and the Moon, long for the slow planets.
    double h;
    // Tested first, because points 16 and 19 to 22 would otherwise fall under the long step of the
    // points above 6.
    if (PointDependDeHeure(point)) h = 0.05;
    else if (point == 1) h = 0.125;
    else if (point == 5 || point == 6) h = 1;
    else if (point > 6 || point < 0) h = 3;
    else h = 0.25;
    const int s = SlotCourant;
    if (point < 0 || point > 46 || s < 0 || s >= kNombreSlots) return 0;
    // The slot's points, its centre and the parallax option come back as they were.
    std::array<PositionPoint, kNombrePoints> points;
    // All points are saved, not just the one asked for, so that whatever the position engine
    // writes in the slot can be undone.
    for (int p = 0; p < kNombrePoints; ++p) points[p] = ASTHEME::LirePositionPoint(p, s);
    const auto etats = EtatPointSlot[s];
    const int16_t centre = CentreSlot[s];
    const int16_t parallaxe = OptInt[143];
    // Genre 3 also measures declination, but with its own centre, which differs for the Moon, and
    // with the parallax option off.
    if (genre == 3) {
        CentreSlot[s] = point == 1 ? 2 : 1;
        OptInt[143] = 0;
    }
    double delta[2] = {0, 0}, alpha[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        double jour = d + (i == 0 ? -h : h);
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(jour, p, mode);
        ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][point], LongitudeTropicalePoint[s][point], delta[i],
                                      alpha[i]);
    }
    for (int p = 0; p < kNombrePoints; ++p) ASTHEME::EcrirePositionPoint(points[p], p, s);
    EtatPointSlot[s] = etats;
    CentreSlot[s] = centre;
    OptInt[143] = parallaxe;
    const double ecart = genre == 1 ? alpha[1] - alpha[0] : delta[1] - delta[0];
    // Wrapping keeps a right ascension that passes 0 continuous: from 359.8 to 0.3 degrees counts
    // as 0.5, which over 2h = 0.5 day is 1 degree a day.
    return FC::NormaliserPi(ecart) / (2 * h);
}

}  // namespace AutresCalAstronomie
