/*
 * Completes a chart slot with the points that derive from positions already computed: the south
 * node, the angles, the Part of Fortune and the configurable points 24 to 46. The main pass takes
 * them in that order because later points read earlier ones. For a configurable point, the type
 * and code in its table entry choose the source of the value; the result travels in a Travail, and
 * Stocker writes it or erases the point. Angles are in radians, and kSansValeur marks a missing
 * longitude. Point 23 of a slot is the workplace for hypothetical bodies, so its former content is
 * lost whenever one is computed.
 */
#include "astro/PointsConfigurables.h"
#include "astro/ConstantesCalcul.h"

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/Lunaisons.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace ASTHEME {

namespace {

constexpr double kAnneeTropique = 365.24219647;
// Speeds are stored as float, so the marker is converted once and speeds are compared with this
// constant. A comparison with the double could fail through rounding.
constexpr float kSansVitesse = static_cast<float>(kSansValeur);

// Any of these services may be absent: each use tests the member first, then skips the step, falls
// back or gives no value.
ServicesPoints g_services;

// The working values of one configurable point.
struct Travail {
    // The default longitude is 0, a real position. A source that finds nothing must set
    // kSansValeur itself, or the point is stored at 0.
    double tropicale = 0;
    double latitude = 0;
    float distance = 0;
    float vitesse = kSansVitesse;
};

bool Selectionne(int16_t slot, int16_t point) { return FC::PointSelectionne(false, slot, point, 1); }

// Common store of a configurable point from its working values.
void Stocker(int16_t s, int16_t n, const Travail& w)
{
    // The table is indexed by n - 24, so n must lie within 24 to 46. Writing and erasing both go
    // through here, which keeps longitude, speed and state consistent.
    float vitesse = w.vitesse;
    const PointSupplementaire& r = TablePointsSupplementaires[n - 24];
    // The default points 32 to 36 lose whatever speed their source supplied. The test uses the
    // table's own type, which stays -12 even though the main loop handles some of them as type
    // -17.
    if (r.Type == -12 && n >= 32 && n <= 36) vitesse = kSansVitesse;
    if (w.tropicale != kSansValeur) {
        EtatPointSlot[s][n] = kEtatCalcule;
        LongitudeTropicalePoint[s][n] = FC::NormaliserDeuxPi(w.tropicale);
        // The sidereal longitude uses the global AyanamsaCourant, not a value per slot, so that
        // global must belong to slot s at this moment.
        LongitudePoint[s][n] = FC::NormaliserDeuxPi(LongitudeTropicalePoint[s][n] - AyanamsaCourant);
        LatitudePoint[s][n] = w.latitude;
        DistancePoint[s][n] = w.distance;
        VitessePoint[s][n] = vitesse;
    } else {
        LongitudePoint[s][n] = kSansValeur;
        LongitudeTropicalePoint[s][n] = kSansValeur;
        LatitudePoint[s][n] = 0;
        DistancePoint[s][n] = 0;
        VitessePoint[s][n] = kSansVitesse;
        if (g_services.EffacerPositionDessin) g_services.EffacerPositionDessin(s, n);
        EtatPointSlot[s][n] = kEtatEfface;
    }
}

// Copies the working values from a point of the slot.
Travail DepuisPoint(int16_t s, int16_t p)
{
    Travail w;
    w.tropicale = LongitudeTropicalePoint[s][p];
    w.latitude = LatitudePoint[s][p];
    w.distance = DistancePoint[s][p];
    w.vitesse = VitessePoint[s][p];
    return w;
}

// A hypothetical body of element code `code` computed into point 23 of the slot; false when it
// has no elements.
bool CalculerHypothetique(int16_t s, int16_t code)
{
    DefinitionPointUtilisateur =
        g_services.ElementsPlaneteHypothetique ? g_services.ElementsPlaneteHypothetique(code) : QString();
    // Elements are recognised by a comma in the text. Without one, the shared definition is
    // emptied so that no half-valid text stays behind.
    if (!DefinitionPointUtilisateur.contains(u',')) {
        DefinitionPointUtilisateur.clear();
        return false;
    }
    GardeSlotCourant garde(s);
    double jour = JourJulienCalculSlot[s];
    int16_t point = 23, mode = 1;
    CANEW::CalculerPositions(jour, point, mode);
    // The body now occupies point 23, so the caller has to copy it before computing another one.
    return LongitudeTropicalePoint[s][23] != kSansValeur && EtatPointSlot[s][23] != kEtatEfface;
}

// Midpoint of two points of the slot (-7).
Travail Milieu(int16_t s, int16_t code, int16_t code2)
{
    Travail w;
    double l[2];
    float v[2];
    const int16_t c[2] = {code, code2};
    bool sansValeur = false;
    for (int i = 0; i < 2; ++i) {
        int16_t p = c[i];
        if (p < 0 || p > 46) {
            sansValeur = true;
            // l[i] and v[i] stay unset on this path; the flag guarantees a return before they are
            // read.
            continue;
        }
        // Points 39 to 46 can be used directly only when they have their default type and a value.
        // Otherwise the body of that code is computed into point 23, and p is redirected there.
        if (p >= 39 && p <= 46
            && (LongitudeTropicalePoint[s][p] == kSansValeur || TablePointsSupplementaires[p - 24].Type != -12)) {
            if (!CalculerHypothetique(s, p)) {
                sansValeur = true;
                continue;
            }
            p = 23;
        }
        // Values are copied inside the loop because a second hypothetical component would
        // overwrite point 23.
        l[i] = LongitudeTropicalePoint[s][p];
        v[i] = VitessePoint[s][p];
        if (l[i] == kSansValeur) sansValeur = true;
    }
    // The calculation date goes back to the chart's own date whether or not the midpoint succeeds.
    JourJulienCalculSlot[s] = JourJulienSlot[s];
    if (sansValeur) {
        w.tropicale = kSansValeur;
        return w;
    }
    // A component without speed gives a midpoint without speed.
    w.vitesse = (v[0] == kSansVitesse || v[1] == kSansVitesse) ? kSansVitesse : 0.0f + v[0] / 2 + v[1] / 2;
    w.tropicale = FC::MilieuAngles(-1, l[0], l[1], FC::DeuxPi);
    return w;
}

// The tropical Ascendant of the slot (cusp entry 12).
double Ascendant(int16_t s) { return CuspesTropicalesSlot[s][12]; }

// Special point chosen by code (-17). Returns false when the code stores nothing itself (the
// common store is then skipped).
bool PointSpecial(int16_t s, int16_t n, int16_t& code, Travail& w, bool sansSelection = false)
{
    // Codes that need houses give no value when this is set, that is under house system -6 or when
    // the slot's centre is not 0.
    const bool sansMaisons = SystemeMaisonsEnCours == -6 || CentreSlot[s] != 0;
    switch (code) {
    case 1: case 61: {
        PositionPoint lune = LirePositionPoint(1, s);
        // With ParallaxeSlot set, the stored longitude and latitude of point 1 are used as they
        // are. Distance and speed come from point 1 in both cases.
        if (!ParallaxeSlot[s]) {
            GardeSlotCourant garde(s);
            const PositionPoint p = AutresCalAstronomie::CalculerParallaxeLune(s);
            lune.LongitudeTropicale = p.LongitudeTropicale;
            lune.Latitude = p.Latitude;
        }
        w.tropicale = lune.LongitudeTropicale;
        w.latitude = lune.Latitude;
        w.distance = DistancePoint[s][1];
        w.vitesse = VitessePoint[s][1];
        return true;
    }
    case 57: case 184: {
        GardeSlotCourant garde(s);
        PositionPoint p;
        CANEW::CalculerPointVernal(p);
        w.tropicale = p.LongitudeTropicale + (code == 184 ? FC::Pi : 0.0);
        w.latitude = p.Latitude;
        w.distance = p.Distance;
        w.vitesse = p.Vitesse;
        return true;
    }
    case 58: case 62:
        SphereLocale::CalculerAscMCSlot(code, n, s);
        // The calculation writes into point n; reading it back lets the common store treat it like
        // any other result.
        w = DepuisPoint(s, n);
        return true;
    case 59: case 63:
        w.tropicale = g_services.PointMoyen ? g_services.PointMoyen(code, s) : kSansValeur;
        return true;
    case 64:
        w.tropicale = g_services.BarycentrePlanetes ? g_services.BarycentrePlanetes(n, s) : kSansValeur;
        return true;
    case 65: case 66:
        if (sansSelection || Selectionne(s, n)) {
            w.tropicale = LongitudePointEst(s, code == 66);
        } else {
            // An unselected point gets longitude 0 rather than the missing marker, so it is still
            // stored as computed. CalculerPointCode passes sansSelection because its point 23 is
            // only a workplace.
            w.tropicale = 0;
        }
        return true;
    case 67: case 68: case 69: case 70:
        if (sansSelection || Selectionne(s, n)) {
            // Codes 67 and 68 are the two ends of pair 0, 69 and 70 those of pair 1. Passing -1
            // for the unwanted end leaves it unwritten: code 70 fills only the second end of pair
            // 1.
            const int16_t paire = code <= 68 ? 0 : 1;
            const bool premier = code == 67 || code == 69;
            PlacerPointsSphereLocale(s, paire, premier ? n : -1, premier ? -1 : n);
            w = DepuisPoint(s, n);
        } else {
            w.tropicale = 0;
        }
        return true;
    case 79: case 80: case 85: case 86:
        AutresCalAstronomie::CalculerNoeudsLune(s, code, n);
        // The routine is given n and fills the point itself, so false keeps Stocker from
        // overwriting it with the empty w.
        return false;
    case 81: case 82: case 83: case 84: case 87: case 88: case 89: case 90:
        AutresCalAstronomie::CalculerLuneNoire(s, code, n);
        return false;
    case 119: case 120: case 121: {
        const int16_t p = code == 119 ? 0 : code == 120 ? 1 : 16;
        GardeSlotCourant garde(s);
        const double m = SphereLocale::CalculerMondainAvecLatitude(p, s);
        // Latitude, distance and speed are those of the source point; only the longitude is
        // replaced by the mundane one.
        w = DepuisPoint(s, p);
        w.tropicale = m == kCuspeSansValeur ? kSansValeur : m;
        return true;
    }
    case 159:
        w.tropicale = sansMaisons ? kSansValeur
                                  : (g_services.ValeurSyzygie ? g_services.ValeurSyzygie(s) : kSansValeur);
        return true;
    case 167: case 168: {
        GardeSlotCourant garde(s);
        // These are the same calls that CalculerPartFortune makes for its modes 0 and 1 when
        // OptInt[56] is 2.
        w.tropicale = code == 167 ? SphereLocale::CalculerPositionMondaineEquatoriale(1, 1, -1, 0)
                                  : SphereLocale::CalculerPositionMondaineEquatoriale(1, 0, -1, 1);
        return true;
    }
    case 169:
        // Mirrors point 0 across point 1: with 10 and 40 degrees the result is 70. It may leave
        // the circle here, since the normalisation comes when the value is stored.
        w.tropicale = 2 * LongitudeTropicalePoint[s][1] - LongitudeTropicalePoint[s][0];
        return true;
    case 170: case 171: case 172: case 173:
        if (sansMaisons) {
            w.tropicale = kSansValeur;
        } else {
            GardeSlotCourant garde(s);
            double jourEvenement = 0;
            AutresCalAstronomie::CalculerPointAutreDate(JourJulienSlot[s], s, code, n, jourEvenement);
            w = DepuisPoint(s, n);
            // Point n is read back even when no event was found, so a missing date has to cancel
            // that longitude explicitly.
            if (jourEvenement == kSansDate) w.tropicale = kSansValeur;
        }
        return true;
    case 185: case 187:
        CANEW::CalculerPointVoieLactee(code, n, s);
        w.tropicale = LongitudeTropicalePoint[s][n];
        w.latitude = LatitudePoint[s][n];
        w.distance = DistancePoint[s][n];
        return true;
    case 94: case 95: case 96: case 97: case 160: case 161: case 162: case 163: case 164: case 165: {
        double lon = 0, lat = 0;
        if (g_services.GetLieuPoint) g_services.GetLieuPoint(code, lon, lat);
        // A place at exactly 0, 0 counts as not entered; this is also what remains when the
        // service is absent.
        if (lon != 0 || lat != 0) {
            double phi = lat * FC::Degre;
            if (OptInt[216] == 1) phi = SphereLocale::CalculerLatitudeGeocentrique(0, phi);
            GardeSlotCourant garde(s);
            w.tropicale = SphereLocale::CalculerAnglesSpeciaux(code, lon * FC::Degre, phi);
        } else {
            w.tropicale = kSansValeur;
        }
        return true;
    }
    case 98:
        w.tropicale = Ascendant(s) - FC::DemiPi;
        return true;
    case 99:
        w.tropicale = Ascendant(s) + FC::DemiPi;
        return true;
    case 71: case 72: case 73: case 74: case 75: case 76: case 77: case 78: case 91: case 92: case 93:
    case 102: case 103: case 174: case 175: case 188: case 189: case 190:
        if (CalculerHypothetique(s, code)) w = DepuisPoint(s, 23);
        else w.tropicale = kSansValeur;
        return true;
    case 60:
        w.tropicale = 0;
        w.latitude = 0;
        w.distance = 0;
        // This fixed point has a known speed of zero, which differs from having no speed.
        w.vitesse = 0;
        return true;
    case 186:
        if (s == 0) {
            w.tropicale = kSansValeur;
        } else {
            // The point moves back 6 degrees per tropical year since the natal chart: ten years
            // give -60 degrees, stored as 300. Slot 0 has no elapsed time and so no value.
            const double annees = (GetDateSlot(s) - JourJulienSlot[0]) / kAnneeTropique;
            w.tropicale = -6 * annees * FC::Degre;
        }
        return true;
    default:
        if (code >= 0 && code <= 46) {
            // A code from 0 to 46 simply copies that point of the slot.
            w = DepuisPoint(s, code);
            return true;
        }
        // The -1 goes back through the reference. It lets CalculerPointCode tell an unknown code
        // from the nodes and Black Moons, which also return false.
        code = -1;
        return false;
    }
}

}  // namespace

void InstallerServicesPoints(ServicesPoints s) { g_services = std::move(s); }

double LongitudePointEst(int16_t slot, bool oppose)
{
    const int16_t s = std::clamp<int16_t>(slot, 0, kNombreSlots - 1);
    // A chart directed by one arc from the natal chart carries the natal East point by that arc,
    // as it carries every other point: the arc its MC was moved by. (Its own sidereal time is the
    // directed date's, which would give the sky of that date instead.)
    if (s > 0 && CommandesNiveaux[size_t(s)] != 335
        && AS::DansClasseCommande("directions-arc-unique", CommandesNiveaux[size_t(s)])) {
        // With the natal MC at 100 degrees, the directed one at 130 and the natal East point at
        // 190, the result is 220. The recursion stops at once because slot 0 never enters this
        // branch. If either MC is missing, the ordinary calculation below is used.
        const double mc = LongitudeTropicalePoint[size_t(s)][19], natal = LongitudeTropicalePoint[0][19];
        if (mc != kSansValeur && natal != kSansValeur)
            return FC::NormaliserDeuxPi(LongitudePointEst(0, oppose) + mc - natal);
    }
    GardeSlotCourant garde(s);
    if (s > 0) {
        // A local copy of the date is passed, so the slot's own date cannot be changed through
        // this argument.
        double jour = JourJulienSlot[s];
        SphereLocale::GetDateDirigee(jour, s);
    }
    // The RAMC is apparent: the East point found from it is an apparent longitude.
    return SphereLocale::CalculerAscendant(0, TempsSideralSlot[s]) + (oppose ? FC::Pi : 0.0);
}

// Recognises the East point in both its forms: point 32 with its default type, which the main pass
// computes as code 65, and any point set to code 65 or 66. The oppose flag is set on every call,
// even when the answer is false.
bool EstPointEst(int16_t point, bool& oppose)
{
    const PointSupplementaire* r = PointSupplementaireDe(point);
    oppose = r && r->Type == -17 && r->Code == 66;
    return r && ((r->Type == -12 && point == 32) || (r->Type == -17 && (r->Code == 65 || r->Code == 66)));
}

// Computes a point by its code without giving it a place among the configurable points. Point 23
// of the slot serves as workplace and may be overwritten. On failure, tropicale holds kSansValeur;
// on success, vitesse may still be kSansVitesse.
bool CalculerPointCode(int16_t slot, int16_t code, double& tropicale, double& latitude, float& vitesse)
{
    tropicale = kSansValeur;
    latitude = 0;
    vitesse = 0;
    if (slot < 0 || slot >= kNombreSlots) return false;
    const size_t s = size_t(slot);
    constexpr int16_t n = 23;
    Travail w;
    int16_t c = code;
    if (code >= 176 && code <= 183) {
        if (!CalculerHypothetique(slot, code)) return false;
        w = DepuisPoint(slot, n);
    } else if (!PointSpecial(slot, n, c, w, true)) {
        // The nodes and Black Moons are computed into the point itself; an unknown code has none.
        if (c < 0) return false;
        w = DepuisPoint(slot, n);
    }
    JourJulienCalculSlot[s] = JourJulienSlot[s];
    if (w.tropicale == kSansValeur) return false;
    tropicale = FC::NormaliserDeuxPi(w.tropicale);
    latitude = w.latitude;
    vitesse = w.vitesse;
    return true;
}
ServicesPoints& ServicesPointsInstalles() { return g_services; }

PointSupplementaire* PointSupplementaireDe(int16_t point)
{
    // Only points 24 to 46 have a table entry, so callers must be ready for a null pointer. The
    // address is that of the live entry, and writing through it changes the configuration.
    if (point < 24 || point > 46) return nullptr;
    return &TablePointsSupplementaires[point - 24];
}

void ReinitialiserPointParDefaut(int16_t point)
{
    PointSupplementaire* r = PointSupplementaireDe(point);
    if (!r) return;
    // Type -12 is the default behaviour, chosen by the point's own number in the main pass. The
    // code must not be -1, since that value stops several of these points from being stored.
    r->Type = -12;
    r->Code = point;
    r->Code2 = -1;
    r->Code3 = -1;
}

void PreterTablePointsSupplementaires()
{
    // Points without an entry report type 0, which is distinct from the default type -12.
    FC::services.TypePointSupplementaire = [](int16_t point) -> int16_t {
        const PointSupplementaire* r = PointSupplementaireDe(point);
        return r ? r->Type : 0;
    };
    Voisins.PointSupplementaireDe = [](int16_t point) { return PointSupplementaireDe(point); };
}

// Mode 0 gives Ascendant plus Moon minus Sun; any other mode reverses the arc. OptInt[56] at 1
// also reverses it for night charts, and at 2 replaces the formula by mundane positions.
// JourNuitSlot records which case was used: 0, 1 or 2.
void CalculerPartFortune(int16_t point, int16_t mode, int16_t s)
{
    GardeSlotCourant garde(s);
    double l;
    float v;
    if (OptInt[56] == 2) {
        JourNuitSlot[s] = 2;
        l = mode != 0 ? SphereLocale::CalculerPositionMondaineEquatoriale(1, 0, -1, 1)
                      : SphereLocale::CalculerPositionMondaineEquatoriale(1, 1, -1, 0);
        v = kSansVitesse;
    } else {
        JourNuitSlot[s] = 0;
        double k = mode == 0 ? 1 : -1;
        const double soleil = LongitudeTropicalePoint[s][0];
        const double lune = LongitudeTropicalePoint[s][1];
        // A night chart: the Sun above the horizon side east of the Ascendant; the Sun exactly on
        // the Ascendant is a day chart.
        if (OptInt[56] == 1 && FC::NormaliserPi(soleil - Ascendant(s)) > 0) {
            JourNuitSlot[s] = 1;
            // With the Ascendant at 100 degrees, the Sun at 130 and the Moon at 200, the day
            // formula gives 170. The Sun is 30 degrees past the Ascendant, so k becomes -1 and the
            // result is 30.
            k = -k;
        }
        l = Ascendant(s) + k * (lune - soleil);
        const float va = VitessePoint[s][20], vl = VitessePoint[s][1], vs = VitessePoint[s][0];
        // The speed follows the same formula as the longitude, so one missing component makes the
        // whole speed unknown.
        v = (va == kSansVitesse || vl == kSansVitesse || vs == kSansVitesse)
                ? kSansVitesse
                : static_cast<float>(va + k * (vl - vs));
    }
    // The value is a tropical (apparent) longitude: the nutation that completes a computed
    // longitude is taken off first so that it is not counted twice.
    LongitudePoint[s][point] = FC::NormaliserDeuxPi(l) - NutationSlot[s];
    // This call takes no slot, so it depends on the guard taken at the top of the method.
    CANEW::AppliquerNutationEtAyanamsa(point);
    VitessePoint[s][point] = v;
    LatitudePoint[s][point] = 0;
    DistancePoint[s][point] = 0;
    EtatPointSlot[s][point] = kEtatCalcule;
}

void PlacerPointsSphereLocale(int16_t slot, int16_t code, int16_t premier, int16_t second)
{
    GardeSlotCourant garde(slot);
    double a = 0, b = 0;
    SphereLocale::PlacerPointLocal(code, a, b);
    for (auto [point, valeur] : {std::pair{premier, a}, std::pair{second, b}}) {
        // An index of -1 means that the caller does not want this end of the pair.
        if (point < 0 || point > 46) continue;
        LongitudePoint[slot][point] = FC::NormaliserDeuxPi(valeur) - NutationSlot[slot];
        CANEW::AppliquerNutationEtAyanamsa(point);
        VitessePoint[slot][point] = kSansVitesse;
        LatitudePoint[slot][point] = 0;
        DistancePoint[slot][point] = 0;
        EtatPointSlot[slot][point] = kEtatCalcule;
    }
}

// Finds the new and full Moon before the chart's date and stores the Moon's position at each in
// points 30 and 31. Only selected points are sought, except that command 334 forces the new Moon.
// A returned date of 0 means that the phase was not requested.
void CalculerSyzygiePrenatale(double& nouvelleLune, double& pleineLune)
{
    nouvelleLune = 0;
    pleineLune = 0;
    const int16_t s = SlotCourant;
    const bool nouvelle = FC::PointSupplementaireSelectionne(true, s, 30, 1) || CommandeCarte == 334;
    const bool pleine = FC::PointSupplementaireSelectionne(true, s, 31, 1);
    if (!nouvelle && !pleine) return;
    const double d = JourJulienSlot[s];
    // Slot 2 lends its date and its Sun, Moon and mean Black Moon to the search.
    const double jour2 = JourJulienSlot[2];
    const double calcul2 = JourJulienCalculSlot[2];
    const PositionPoint p0 = LirePositionPoint(0, 2), p1 = LirePositionPoint(1, 2), p15 = LirePositionPoint(15, 2);
    const int16_t e0 = EtatPointSlot[2][0], e1 = EtatPointSlot[2][1], e15 = EtatPointSlot[2][15];
    const float ayanamsa2 = AyanamsaSlot[2], nutation2 = NutationSlot[2];
    const double ayanamsaCourant = AyanamsaCourant;
    {
        GardeSlotCourant garde(2);
        for (int phase = 0; phase < 2; ++phase) {
            if ((phase == 0 && !nouvelle) || (phase == 1 && !pleine)) continue;
            const double angle = phase == 0 ? 0.0 : 180.0;
            double suivante = kSansDate;
            // The installed service returns a date, whereas the built-in search returns an offset
            // in days that has to be added to d.
            const double date = g_services.ChercherLunaisonPrecedente
                                    ? g_services.ChercherLunaisonPrecedente(angle, d)
                                    : d + NLPROG::ChercherLunaison(-1, d, d, 0, angle, suivante);
            (phase == 0 ? nouvelleLune : pleineLune) = date;
            // The slot must carry the found date before the positions are computed; the Moon is
            // then copied from slot 2 into the target point of slot s.
            JourJulienSlot[2] = date;
            double jour = date;
            int16_t point = 1, mode = 0;
            CANEW::CalculerPositions(jour, point, mode);
            const int16_t cible = phase == 0 ? 30 : 31;
            LongitudePoint[s][cible] = LongitudePoint[2][1];
            LongitudeTropicalePoint[s][cible] = LongitudeTropicalePoint[2][1];
            DistancePoint[s][cible] = DistancePoint[2][1];
            LatitudePoint[s][cible] = LatitudePoint[2][1];
            VitessePoint[s][cible] = VitessePoint[2][1];
            EtatPointSlot[s][cible] = EtatPointSlot[2][1];
        }
    }
    // Everything borrowed from slot 2 is put back, including the global ayanamsa. A value that the
    // calculation changes but that is not saved above would leak into that chart. Points 30 and 31
    // are not restored, so the results survive even when s is 2.
    JourJulienSlot[2] = jour2;
    JourJulienCalculSlot[2] = calcul2;
    EcrirePositionPoint(p0, 0, 2);
    EcrirePositionPoint(p1, 1, 2);
    EcrirePositionPoint(p15, 15, 2);
    EtatPointSlot[2][0] = e0;
    EtatPointSlot[2][1] = e1;
    EtatPointSlot[2][15] = e15;
    AyanamsaSlot[2] = ayanamsa2;
    NutationSlot[2] = nutation2;
    AyanamsaCourant = ayanamsaCourant;
    SlotCourant = s;
}

// Works on SlotCourant, whose planets must already be in place. A nonzero a asks for a lighter
// pass: only the opposite angles are completed, and points of type -17 keep what they hold.
void CalculerPointsSupplementaires(int16_t a)
{
    const int16_t s = SlotCourant;
    // 1. Start.
    if ((CommandeCarte == 69 || CommandeCarte == 33) && s == 1) return;
    if (s == 3 && CommandeCarte == 573) {
        // The external chart is typed by the user.
        for (int16_t n = 0; n <= 46; ++n) EcrireLongitudePoint(n, s, OptReel[104 + n] * FC::Degre);
        // The opposite points come first because the cusps below read point 21. The Ascendant and
        // its quarter are each written twice, in entries 12 and 0 and in 13 and 3, before the
        // houses are computed.
        FC::CalculerPointOppose(s, 12, 13);
        CalculerAnglesOpposes(s);
        CuspesTropicalesSlot[s][12] = LongitudeTropicalePoint[s][20];
        CuspesTropicalesSlot[s][13] = LongitudeTropicalePoint[s][21];
        CuspesTropicalesSlot[s][0] = CuspesTropicalesSlot[s][12];
        CuspesTropicalesSlot[s][3] = CuspesTropicalesSlot[s][13];
        SystemeMaisonsSlot[s] = -1;
        SphereLocale::CalculerMaisons(5, true, -1, s, JourJulienSlot[s]);
        if (SystemeMaisonsSlot[s] != 11 && OptStr[4].mid(19, 1) == u"0" && OptStr[4].mid(20, 1) == u"0")
            SystemeMaisonsSlot[s] = -1;
        return;
    }

    // 2. Fixed derived points: the south node, the angles, the Part of Fortune.
    if (LongitudeTropicalePoint[s][12] != kSansValeur) {
        LongitudePoint[s][13] = FC::NormaliserDeuxPi(LongitudePoint[s][12] + FC::Pi);
        // Both longitudes are derived separately, so the sidereal one keeps the same ayanamsa as
        // the north node.
        LongitudeTropicalePoint[s][13] = FC::NormaliserDeuxPi(LongitudeTropicalePoint[s][12] + FC::Pi);
        VitessePoint[s][13] = VitessePoint[s][12];
    }
    if (a != 0) CalculerAnglesOpposes(s);
    else CalculerAngles(s);
    const bool direction = Symboliques::EstCommandeDirection(CommandeCarte);
    // In a direction, slot 2 keeps the Part of Fortune it already holds; the Arabic parts are left
    // alone below for the same case.
    if (!(s == 2 && direction)) CalculerPartFortune(16, 0, s);

    // 3. The configurable points in order.
    for (int16_t n = 24; n <= 46; ++n) {
        const PointSupplementaire& r = TablePointsSupplementaires[n - 24];
        Travail w;
        // Starting from the longitude already held means that a type or case which computes
        // nothing stores it again instead of moving the point to 0.
        w.tropicale = LongitudeTropicalePoint[s][n];
        int16_t type = r.Type;
        int16_t code = r.Code;
        const int16_t code2 = r.Code2;
        if (type == -12) {
            switch (n) {
            case 24: case 25: {
                const int base = n == 24 ? 10 : 13;
                // Three typed values follow each other for each point: point 24 reads entry 10 for
                // slot 0, 12 for slot 3 and 11 for the other slots.
                const int i = s == 0 ? base : s == 3 ? base + 2 : base + 1;
                EcrireLongitudePoint(n, s, OptReel[i] * FC::Degre);
                code = -1;
                break;
            }
            case 26: case 27: case 28: case 29: case 30: case 31:
            case 39: case 40: case 41: case 42: case 43: case 44: case 45: case 46:
                // These points are not computed here; -1 keeps the common store from touching
                // them. CalculerSyzygiePrenatale, for one, fills 30 and 31.
                code = -1;
                break;
            // Only the local type and code change, so the point goes through PointSpecial while
            // its table entry stays at the default.
            case 32: type = -17; code = 65; break;
            case 33: type = -17; code = 62; break;
            case 35: type = -17; code = 67; break;
            case 36: type = -17; code = 68; break;
            case 34:
                w.tropicale = Ascendant(s) - FC::DemiPi;
                w.latitude = 0;
                w.distance = 0;
                w.vitesse = kSansVitesse;
                break;
            case 37: case 38:
                if (Selectionne(s, 6) && Selectionne(s, 7)) {
                    const double six = LongitudeTropicalePoint[s][6], sept = LongitudeTropicalePoint[s][7];
                    // The two points use the same pair with its order swapped. If 6 or 7 is not
                    // selected, the longitude already held is stored again.
                    w.tropicale = n == 37 ? FC::MilieuAngles(2, sept, six, FC::DeuxPi)
                                          : FC::MilieuAngles(2, six, sept, FC::DeuxPi);
                    w.distance = 0;
                    w.vitesse = kSansVitesse;
                }
                break;
            default:
                break;
            }
        }

        bool stocker = code != -1;
        switch (type) {
        case 1:
            if (Selectionne(s, n) && g_services.CalculerPointEtoile) {
                g_services.CalculerPointEtoile(n, s, code);
                w = DepuisPoint(s, n);
                w.vitesse = kSansVitesse;
            }
            // A star is stored even when its code is -1, unlike the other types that rely on the
            // initial test.
            stocker = true;
            break;
        case -1: case -21:
            if (!(s == 2 && direction) && g_services.CalculerPartieArabe) g_services.CalculerPartieArabe(n, code, type);
            // The service receives the point number and handles its own result, so the common
            // store would only write the old longitude over it.
            stocker = false;
            break;
        case -5:
            stocker = false;
            break;
        case -7:
            if (code2 != -1) w = Milieu(s, code, code2);
            else stocker = false;
            break;
        case -17:
            // PointSpecial may refuse the store because it has already filled the point, or
            // because it does not know the code.
            if (a != 0) stocker = false;
            else stocker = PointSpecial(s, n, code, w) && code != -1;
            break;
        case -18:
            if (code >= 0 && code <= 46) {
                GardeSlotCourant garde(s);
                const double m = SphereLocale::CalculerMondainAvecLatitude(code, s);
                // Only the longitude is set: the point is stored with latitude and distance zero
                // and without a speed.
                w.tropicale = m == kCuspeSansValeur ? kSansValeur : m;
            } else {
                w.tropicale = kSansValeur;
            }
            break;
        case -19:
            // The code is an index into the typed values, in degrees. An index out of range gives
            // 0 degrees rather than reading outside the array.
            EcrireLongitudePoint(n, s, (code >= 0 && code <= MaxOptReel ? OptReel[code] : 0.0) * FC::Degre);
            stocker = false;
            break;
        default:
            break;
        }
        if (stocker) Stocker(s, n, w);
    }
    // The caller gets its current slot back whatever the calls above did with it.
    SlotCourant = s;
}

}  // namespace ASTHEME
