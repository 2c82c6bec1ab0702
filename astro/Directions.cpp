// Technique dates and the sidereal time of directed charts; time keys and arcs of direction.

#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleArcs.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>
#include <utility>
#include "core/CatalogueCommandes.h"

namespace {
// Days in a year. Dividing a difference of day numbers by it gives an age in years, the base of
// the arcs and time keys below.
constexpr double kAnnee = 365.24219647;
constexpr double kMoisSideral = 27.3215816;
}  // namespace

namespace SphereLocale {

// Chooses the day a technique is computed for. The first group takes the natal day, except in slot
// 3, which reads the slot of the third level; the second group takes the natal day whatever the
// slot; other commands get d back unchanged.
double GetDateTechnique(int16_t c, double d, int16_t s)
{
    switch (c) {
    case 66: case 71: case 80: case 98: case 103: case 383: case 390: case 395: case 396: case 401: case 523:
    case 530:
        return JourJulienSlot[s == 3 ? Interne::GetSlotNiveau3() : 0];
    case 187: case 319: case 359: case 384: case 385: case 397:
        return JourJulienSlot[0];
    default:
        return d;
    }
}

// Works out the sidereal time of slot s and leaves it, in radians, in TempsSideralSlot[s] and
// TempsSideralCourant rather than returning it. For slot 2 of command 40 it also sets
// FacteurHarmonique to the arc in degrees, or to 0 when no arc applies.
void GetDateDirigee(double& d, int16_t s)
{
    double R;
    // The natal sidereal time moves on by one degree for each year between the natal day and d, so
    // an age of 30 years adds 30 degrees, or two sidereal hours.
    if (s > 0 && (CommandeCarte == 80 || CommandeCarte == 523) && OptInt[94] != 6) {
        R = (d - JourJulienSlot[0]) / kAnnee * FC::Degre + TempsSideralSlot[0];
    } else {
        double T;
        if (AS::EstRechercheSpeciale(CommandeCarte) || CommandeCarte == 145) {
            T = d;
        } else if (s == 3 && CommandeCarte == 400) {
            T = JourJulienSlot[0];
        } else {
            // A slot whose data source is 1 takes its day from slot 0, so the lookup is made with
            // slot 0 as well.
            const int16_t k = SourceDonneesSlot[s] == 1 ? 0 : s;
            T = GetDateTechnique(CommandeCarte, JourJulienSlot[k], k);
        }
        bool fait = false;
        if (s == 2 && CommandeCarte == 40) {
            // Evolutionary directions: a logarithmic arc of the age.
            FacteurHarmonique = 0;
            const double e = (T - JourJulienSlot[0]) / kAnnee;
            // Kept for a day before birth, where the logarithm is not taken: the slot stays at the
            // sidereal time it had.
            R = TempsSideralSlot[s];
            if (e >= 0) {
                R = TempsSideralSlot[0];
                if (OptInt[222] == 1) {
                    // The + 1 makes the arc start from 0 at birth, where the logarithm is zero. At
                    // an age of 273.18 days the arc is 273.18 times ln 2, about 189.4 degrees.
                    const double arc = FC::Normaliser360(273.18 * std::log(e * kAnnee / 273.18 + 1));
                    FacteurHarmonique = static_cast<float>(arc);
                    double delta = 0, alpha = 0;
                    // This variant takes the arc off the longitude of the natal Midheaven (point
                    // 19), then uses the right ascension of the result, since the sidereal time is
                    // the right ascension of the Midheaven.
                    Interne::EquatorialDe(0, LongitudeTropicalePoint[0][19] - arc * FC::Degre, delta, alpha);
                    // The test keeps the logarithm's argument above zero; when it fails, the natal
                    // sidereal time set above remains. Here the arc is taken directly off the
                    // sidereal time, without passing through the ecliptic.
                    R = alpha;
                } else if (e + OptSimple[7] > 0) {
                    const double arc = FC::Normaliser360(OptSimple[6] * std::log(e + OptSimple[7]) + OptSimple[8]);
                    FacteurHarmonique = static_cast<float>(arc);
                    R = TempsSideralSlot[0] - arc * FC::Degre;
                }
            }
            fait = true;
        }
        if (!fait) {
            // Greenwich sidereal time and the longitude of the place are both in degrees and are
            // added before the conversion to radians; a place with a positive longitude therefore
            // has a later sidereal time.
            R = FC::NormaliserDeuxPi(
                (AutresCalAstronomie::TempsSideralGreenwichDegres(d, T) + LongitudeLieuSlot[s]) * FC::Degre);
        }
    }
    TempsSideralSlot[s] = R;
    TempsSideralCourant = R;
}

void CompleterServicesAstronomie(AutresCalAstronomie::Services& s)
{
    // Sets this one member and leaves the others of s untouched. The service works with int, hence
    // the conversions to the 16-bit types used here.
    s.GetDateTechnique = [](int commande, double jour, int slot) {
        return GetDateTechnique(static_cast<int16_t>(commande), jour, static_cast<int16_t>(slot));
    };
}

}  // namespace SphereLocale

namespace Symboliques {
namespace {
Services g_services;
}  // namespace

// Replaces the whole table: a hook left empty in s becomes empty here, even if an earlier call had
// filled it.
void InstallerServices(Services s) { g_services = std::move(s); }

const Services& ServicesInstalles() { return g_services; }

// Converts a day between real time and symbolic time around the origin N, with t true multiplying
// the distance by f and t false dividing by it. For command 69 and start code other than 50, a day
// ten years after N gives N + 10 when t is true, and N + 10 gives back the day ten years later
// when t is false. The sign turns with r.
double GetCleTemps(bool r, bool& t, double& d)
{
    double N = JourJulienSlot[0];
    // The search option reverses the direction asked for, so an r of true and the option cancel
    // each other.
    if (SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) r = !r;
    // Under start code 50 the key is shortened by the ratio of 364.24219647 to 365.24219647, so a
    // year stands for about 0.9973 day instead of one.
    const double annee = CodeDemarrage == 50 ? 364.24219647 / (kAnnee * kAnnee) : 1 / kAnnee;
    double f;
    switch (CommandeCarte) {
    case 69: case 71: case 145: case 374: case 383: case 399: case 636:
        f = annee;
        if (CommandePrecedente == 401) N = JourJulienSlot[3];
        break;
    case 103: case 187: case 395: case 400: case 408: case 530: case 553:
        f = annee;
        break;
    case 319: case 384: case 385: case 397:
        // Either a sidereal month for a year or a day for a sidereal month. Ten years give about
        // 273.2 days with the first and 133.7 with the second.
        f = OptInt[49] != 0 ? kMoisSideral / kAnnee : 1 / kMoisSideral;
        break;
    case 390:
        f = OptInt[135] == 1 ? -1 / kAnnee : 1 / kAnnee;
        break;
    case 66: case 98: case 359: case 396:
        f = -1 / kAnnee;
        break;
    case 401:
        f = 1 / kAnnee;
        N = JourJulienSlot[3];
        break;
    case 456:
        // 2556.69537529 is seven times the year above, so f is about 93.6 and multiplying turns
        // one sidereal month into seven years. Unlike the other keys, it stretches the distance
        // instead of shrinking it.
        f = 2556.69537529 / kMoisSideral;
        break;
    case 113: case 181: case 186: case 457: case 595: case 596: case 601: case 602:
        return d;
    default:
        if (!SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) return d;
        // The option is on here, so r has already been turned over: a caller's false ends with f =
        // 1 and the same day, a caller's true with f = -1 and the day mirrored around N, apart
        // from the sidereal term below.
        f = -1;
        break;
    }
    // Applied before the reversal, so that the correction changes sign together with the key.
    if (GestionOptions::ZodiaqueSideralActif(SlotCourant)) f -= 0.1376 / 3600 / 360;
    if (r) f = -f;
    return t ? N + (d - N) * f : N + (d - N) / f;
}

// Returns the arc of direction in degrees for day d. On entry v is the yearly rate, used when the
// command sets none of its own; on the ordinary path it leaves as degrees per day. At 40 years and
// one degree a year the arc is 40; at 30 a year it is 1200, not reduced to a turn. A p of -1 means
// no particular point.
double CalculerArcDirection(double d, int16_t p, double& v)
{
    double taux = v;
    switch (CommandeCarte) {
    case 41: case 99:
        if (OptInt[221] == 1 && p != -1) {
            // Profection in mundo: the point moves house by house along the natal semi-arcs.
            v = 30;
            LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
            TempsSideralCourant = TempsSideralSlot[0];
            const double annees = (d - JourJulienSlot[0]) / kAnnee;
            // The profection moves by whole years and starts again every twelve: an age of 40.5
            // years gives 40, then 4.
            const double r = FC::ModuloReel(std::floor(annees), 12);
            double delta = 0, alpha = 0;
            {
                // The conversion uses the obliquity of SlotCourant, so the natal slot is made
                // current for its duration.
                GardeSlotCourant g0(0);
                SphereLocale::Interne::EquatorialDe(0, LongitudeTropicalePoint[0][20], delta, alpha);
            }
            double S = SphereLocale::CalculerDemiArcDiurne(LatitudeCourante, delta);
            // -9999 marks a point without a semi-arc at this latitude; 0 keeps it out of the sum
            // below.
            if (S == -9999) S = 0;
            // x is the sidereal time reached after r houses. At r = 0 the natal Ascendant rises
            // (alpha - S), at 3 it culminates (alpha), at 6 it sets (alpha + S); beyond that each
            // house takes a third of the nocturnal semi-arc. With S at 90 degrees, r = 4 gives
            // alpha + 30.
            const double x = r > 6 ? alpha + S + (FC::Pi - S) / 3 * (r - 6) : alpha - S + S / 3 * r;
            double dirige;
            if (p == 19) {
                dirige = SphereLocale::CalculerMCRamc(x);
            } else if (p == 20) {
                dirige = SphereLocale::CalculerAscendant(LatitudeCourante, x);
            } else {
                double seconde = 0;
                const double y = SphereLocale::CalculerProportionDemiArc(LongitudeTropicalePoint[0][p],
                                                                         LatitudePoint[0][p], seconde);
                const double z = FC::NormaliserDeuxPi(x - TempsSideralSlot[0] + y);
                // The mundane position is taken against the natal chart. SlotCourant is then left
                // at 2, so a caller working on another slot has to set it again, as
                // CalculerThemeDirige does.
                SlotCourant = 0;
                const double M = SphereLocale::GetPositionMondainePoint(p, 2, LongitudeTropicalePoint[0][p]);
                double seul = -1;
                const double P = SphereLocale::CalculerCoordonneeLocale(0, 2, M, 0, seul);
                dirige = SphereLocale::CalculerLongitudePole(z, P);
                SlotCourant = 2;
            }
            // The difference is reduced before the conversion to degrees, so a point going from
            // 350 to 20 has an arc of 30.
            return FC::NormaliserDeuxPi(dirige - LongitudeTropicalePoint[0][p]) / FC::Degre;
        }
        taux = CodeDemarrage == 164 ? 1 : 30;
        break;
    case 80: case 408: case 523: case 620: case 621:
        taux = 1;
        break;
    case 89: case 121:
        taux = OptSimple[9];
        break;
    default:
        break;
    }
    v = taux / kAnnee;
    return (d - JourJulienSlot[0]) * taux / kAnnee;
}

bool EstCommandeDirection(int16_t c)
{
    switch (c) {
    case 41: case 80: case 88: case 89: case 390: case 407: case 451: case 523: case 620: return true;
    case 335: return OptInt[142] == 2;
    default: return false;
    }
}

// The result is not reduced to a turn: an angle of 0 gives 2 pi, not 0.
float InverserAngle(float angle) { return static_cast<float>(6.28318530717959 - angle); }

// Multiplies a longitude in radians by h, or by OptSimple[10] when h is zero or negative. With h =
// 9, 50 degrees becomes 450, returned as 90 degrees in radians.
double GetAngleAffichage(float& h, double lambda)
{
    // The natal half turn is added before the multiplication and so is multiplied too: by 9 it
    // still counts as 180 degrees, by 12 it disappears into whole turns. The half turn of the
    // current slot is added afterwards and keeps its full effect.
    if (InversionSignesSlot[0] != 0) lambda += FC::Pi;
    double r;
    if (h <= 0) {
        r = OptSimple[10] * lambda;
    } else {
        const double degres = lambda / FC::Degre;
        r = (g_services.LongitudeVarga ? g_services.LongitudeVarga(degres, h) : h * degres) * FC::Degre;
    }
    if (InversionSignesSlot[SlotCourant] != 0) r += FC::Pi;
    return FC::NormaliserDeuxPi(r);
}

}  // namespace Symboliques

// ---- The directed chart ------------------------------------------------------------------------

namespace Symboliques {
namespace {

constexpr double kSansMondainDouble = -0.0000001;

// Declination and right ascension of an ecliptic point (obliquity of SlotCourant).
void Equatorial(double latitude, double longitude, double& delta, double& alpha)
{
    SphereLocale::Interne::EquatorialDe(latitude, longitude, delta, alpha);
}

// The ecliptic longitude of the point of declination delta and right ascension alpha.
double EcliptiqueDe(double delta, double alpha)
{
    double beta = 0, lambda = 0;
    // The first argument selects the conversion from equator to ecliptic. The latitude found is
    // dropped, since the callers need the longitude alone.
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, delta, alpha, beta, lambda);
    return FC::NormaliserDeuxPi(lambda);
}

// A point of the target slot without a value.
void SansValeur(int16_t s, int16_t p)
{
    // Latitude, distance and cusps are left alone. The longitudes must hold the exact mark,
    // because later tests compare them with it for equality.
    LongitudeTropicalePoint[s][p] = kSansValeur;
    LongitudePoint[s][p] = kSansValeur;
    VitessePoint[s][p] = static_cast<float>(kSansValeur);
}

// Primary directions along the semi-arcs (command 523) of one point; returns false when the
// point cannot be directed (it is then cleared).
struct Semiarcs {
    double as = 0;   // solar arc in right ascension
};

// Needs LatitudeCourante and TempsSideralCourant set to the natal values beforehand, which
// preparerPrimaire does. The results are a tropical longitude and a mundane position; on false
// neither has been set.
bool DirigerSemiArc(int16_t s, int16_t p, const Semiarcs& arc, double& lambda, double& mondaine)
{
    const double latitudeSource = LatitudePoint[0][p];
    double delta = 0, alpha = 0;
    Equatorial(latitudeSource, LongitudeTropicalePoint[0][p], delta, alpha);
    const double S = SphereLocale::CalculerDemiArcDiurne(LatitudeCourante, delta);
    const double M = PositionMondainePoint[0][p];
    if (static_cast<float>(M) == kSansPositionMondaine || S == -9999 || latitudeSource == kSansValeur) return false;
    const double quart = FC::DemiPi;
    if (OptInt[100] == 1) {
        // Converse: the arc is spent backwards along the semi-arcs from the natal position.
        const double a = -arc.as;
        const int q = static_cast<int>(Vb::Int(M / quart));
        // Quadrants 0 and 1 lie below the horizon and take the nocturnal semi-arc, 2 and 3 the
        // diurnal one. With S at 99 degrees the two are 81 and 99.
        auto semiArc = [S](int quadrant) { return quadrant <= 1 ? FC::Pi - S : S; };
        const double S1 = semiArc(q);
        const double r = M - q * quart;
        // The arc needed to go back to the start of the quadrant. With M at 200 degrees and S at
        // 99, q is 2, r is 20 and the need is 22; an arc of 11 then gives 190.
        const double besoin = r * S1 / quart;
        double M2;
        if (a <= besoin) {
            M2 = M - a / (S1 / quart);
        } else {
            // The rest of the arc is spent in the previous quadrant at that quadrant's own rate.
            // In the same example an arc of 31 leaves 9 in quadrant 1, whose semi-arc is 81, and
            // gives 180 - 10 = 170.
            const int q2 = (q + 3) % 4;
            M2 = (q2 + 1) * quart - (a - besoin) / (semiArc(q2) / quart);
        }
        M2 = FC::NormaliserDeuxPi(M2);
        double l = 0;
        SphereLocale::CalculerCoordonneeLocale(0, 2, M2, 0, l);
        lambda = FC::NormaliserDeuxPi(l);
        mondaine = M2;
        return true;
    }
    // These are the opposites of points 19 and 20 as already directed in the target slot, so the
    // calling loop must reach 19 and 20 first.
    if (p == 21 || p == 22) {
        lambda = FC::NormaliserDeuxPi(LongitudeTropicalePoint[s][p - 2] + FC::Pi);
        mondaine = M;
        return true;
    }
    double b = latitudeSource;
    if (CodeDemarrage == 101 && OptInt[48] == 0) b = 0;
    Equatorial(b, LongitudeTropicalePoint[0][p], delta, alpha);
    // The pole below divides by tan(delta), which vanishes on the equator; there the arc is simply
    // added to the right ascension.
    if (std::fabs(delta) >= 1e-8) {
        // Distance from the upper meridian, folded to at most half a turn, with the side kept in
        // est: 300 degrees becomes 60 on the western side.
        double t = FC::NormaliserDeuxPi(alpha - TempsSideralCourant);
        const bool est = t <= FC::Pi;
        if (!est) t = FC::DeuxPi - t;
        const double S2 = SphereLocale::CalculerDemiArcDiurne(LatitudeCourante, delta);
        const double AD = S2 - FC::DemiPi;
        const bool dessus = t < S2;
        double x;
        // x is the ascensional difference in proportion to the distance from the meridian: 0 on
        // the meridian, where the pole is 0, and the full AD at the horizon, where the pole equals
        // the latitude of the place.
        if (est) x = dessus ? -AD * t / S2 : -AD * (FC::Pi - t) / (FC::Pi - S2);
        else x = dessus ? AD * t / S2 : AD * (FC::Pi - t) / (FC::Pi - S2);
        const double pole = std::atan(std::sin(x) / std::tan(delta));
        lambda = SphereLocale::CalculerLongitudeHorizon(FC::DemiPi + x + alpha + arc.as, pole);
    } else {
        lambda = EcliptiqueDe(delta, alpha + arc.as);
    }
    // The mundane position is recomputed for the selected points and the four angles; the others
    // keep the natal one.
    const bool affiche = FC::PointSelectionne(false, s, p, 1) || (p >= 19 && p <= 22);
    if (affiche) {
        GardeSlotCourant g0(0);
        mondaine = SphereLocale::GetPositionMondainePoint(p, 2, lambda);
    } else {
        mondaine = M;
    }
    return true;
}

}  // namespace

// Fills the current slot with the directed chart. The command first fixes the speed v and the arc,
// with A in radians; the loop then moves points 0 to 46, and cusps along with points 0 to 13; the
// house system, additional points and sign inversion come last. Helpers may change SlotCourant, so
// the slot is kept in s and set again after the loop.
void CalculerThemeDirige(double A)
{
    const int16_t s = SlotCourant;
    const int16_t c = CommandeCarte;
    const int16_t source = c == 335 ? s : 0;
    double v = kSansValeur;
    double a = 0;   // working arc of the primary directions (radians of right ascension)
    Semiarcs semiArcs;

    switch (c) {
    case 335:
        v = -VitessePoint[s][12];
        // Source and target are the same slot for this command, so the longitude of point 12 is
        // taken now, before the loop overwrites it.
        A = -LongitudePoint[s][12];
        break;
    case 41:
        v = FC::Pi / 6;
        break;
    case 80: case 523:
        if (CodeDemarrage == 309) {
            v = 30.0 / 7 * FC::Degre;
            // Thirty degrees for seven: an A of 7 degrees gives a working arc of 30.
            a = A * 30 / 7;
        } else {
            switch (OptInt[244]) {
            case 0: v = FC::Degre; a = A; break;
            case 1: v = VitessePoint[0][0]; a = A * v / FC::Degre; break;
            // One full circle a year, about 0.9856 degree a day: an A of 40 degrees becomes about
            // 39.4.
            case 2: v = FC::DeuxPi / kAnnee; a = A * 360 / kAnnee; break;
            default: break;
            }
            if (OptInt[100] == 1) {
                v = -v;
                a = -a;
            }
        }
        break;
    case 89:
        v = OptSimple[9] * FC::Degre;
        if (SphereLocale::Interne::EtatOptionRecherche(c)) {
            v = -v;
            A = -A;
        }
        break;
    case 407:
        v = ASTHEME::Interne::CalculerPointFictifDate(JourJulienSlot[1]);
        break;
    case 620:
        v = ASTHEME::GetVitesseTempsLogarithmique(JourJulienSlot[1]);
        break;
    default:
        break;
    }

    // Primary directions turn the natal sphere, so its latitude, sidereal time and obliquity are
    // set before the work. The loop repeats this for each point because the current values are
    // shared globals.
    auto preparerPrimaire = [s]() {
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        TempsSideralCourant = TempsSideralSlot[0];
        JourJulienCalculSlot[2] = JourJulienSlot[2];
        ObliquiteSlot[2] = ObliquiteSlot[0];
        (void)s;
    };

    if (c == 523) {
        SystemeMaisonsSlot[s] = -1;
        preparerPrimaire();
        if (CodeDemarrage == 101) {
            double taux = 0;
            // The arc is one degree a year here, multiplied by the natal daily speed of the Sun in
            // radians: each year of age stands for one day of its motion.
            semiArcs.as = CalculerArcDirection(JourJulienSlot[2], -1, taux) * VitessePoint[0][0];
            switch (OptInt[244]) {
            case 0: v = FC::Degre; break;
            case 1: v = VitessePoint[0][0]; break;
            case 2: v = 0.01720283777228212; break;
            case 6: v = OptSimple[9] * FC::Degre; break;
            default: break;
            }
        } else {
            // The solar arc in right ascension: the Sun one day after birth for each year of age.
            const PositionPoint soleil = ASTHEME::LirePositionPoint(0, s);
            const int16_t etat = EtatPointSlot[s][0];
            const double age = ASTHEME::GetAgeAnnees(JourJulienSlot[2]);
            ASTHEME::Interne::CalculerPoint(0, JourJulienSlot[0] + age);
            double d1 = 0, a1 = 0, d0 = 0, a0 = 0;
            Equatorial(0, LongitudeTropicalePoint[s][0], d1, a1);
            ASTHEME::EcrirePositionPoint(soleil, 0, s);
            EtatPointSlot[s][0] = etat;
            Equatorial(0, LongitudeTropicalePoint[0][0], d0, a0);
            semiArcs.as = a1 - a0;
            // Brings back an arc that passes 0 degrees: from 350 to 30 the difference is -320,
            // hence 40. The converse sign comes after, or this step would undo it.
            if (semiArcs.as < 0) semiArcs.as += FC::DeuxPi;
            if (OptInt[100] == 1) semiArcs.as = -semiArcs.as;
        }
    }

    const bool arcUnique = AS::DansClasseCommande("directions-arc-unique", c);
    const int16_t methode = OptInt[94];
    // A division of 0 makes GetAngleAffichage use the factor OptSimple[10] instead of 9 or 12.
    float division = OptInt[247] == 1 ? 9.0f : (OptInt[247] == 2 ? 12.0f : 0.0f);
    double o = AyanamsaSlot[0];

    // o is the offset from the zodiacal to the tropical longitude: the natal ayanamsa at first,
    // then that of the last selected point, which unselected points after it also use. A point at
    // 10 tropical and 346 zodiacal gives -336, reduced to 24.
    for (int16_t p = 0; p <= 46; ++p) {
        if (FC::PointSelectionne(false, s, p, 1))
            o = FC::NormaliserPi(LongitudeTropicalePoint[0][p] - LongitudePoint[0][p]);
        const bool cuspe = p <= 13;
        if (LongitudeTropicalePoint[source][p] == kSansValeur) {
            SansValeur(s, p);
        } else if (arcUnique) {
            if (c == 407 && Voisin::EstPointSpecial(0, p)) {
                LongitudeTropicalePoint[s][p] = LongitudeTropicalePoint[source][p];
            } else {
                double arc = A;
                if (c == 41 && OptInt[221] == 1) {
                    double taux = 30;
                    arc = CalculerArcDirection(JourJulienSlot[s], p, taux) * FC::Degre;
                    // The mundane profection may leave SlotCourant at 2; the steps that follow
                    // need the slot being filled.
                    SlotCourant = s;
                }
                // The backwards move belongs to the chart shown at the slot's level (symbolic
                // directions or the logarithmic scale), whatever command computes the slot.
                const int16_t commandeNiveau = s >= 0 && s < 4 ? CommandesNiveaux[size_t(s)] : kAucuneCommande;
                const bool arriere = VitessePoint[source][p] < 0 && (OptInt[208] == 1 || CodeDemarrage == 269)
                                     && (commandeNiveau == 620 || commandeNiveau == 89);
                // The natal East point is carried whatever point selection left it uncomputed.
                bool oppose = false;
                const double l = source == 0 && ASTHEME::EstPointEst(p, oppose) ? ASTHEME::LongitudePointEst(0, oppose)
                                                                                : LongitudeTropicalePoint[source][p];
                LongitudeTropicalePoint[s][p] = FC::NormaliserDeuxPi((arriere ? -arc : arc) + l);
                VitessePoint[s][p] = static_cast<float>(arriere ? -v : v);
                // Cusps go forward by the arc even when the point of the same number moves
                // backwards: p serves as both a point number and a cusp number.
                if (cuspe) CuspesTropicalesSlot[s][p] = FC::NormaliserDeuxPi(arc + CuspesTropicalesSlot[source][p]);
            }
            LatitudePoint[s][p] = LatitudePoint[source][p];
            DistancePoint[s][p] = DistancePoint[source][p];
        } else if (c == 88) {
            // Done once, before the first call to GetAngleAffichage, which reads the sign
            // inversion of the slots.
            if (p == 0) ASTHEME::Interne::CalculerHemisphere(division);
            // The multiplication applies to the zodiacal longitude, and o is added to store a
            // tropical one. With a division of 9 and o at 24, 50 degrees becomes 90, stored as
            // 114; the end of the loop takes 24 off again.
            LongitudeTropicalePoint[s][p] = FC::NormaliserDeuxPi(o + GetAngleAffichage(division, LongitudePoint[0][p]));
            LatitudePoint[s][p] = LatitudePoint[0][p];
            DistancePoint[s][p] = DistancePoint[0][p];
            VitessePoint[s][p] = VitessePoint[0][p];
            if (cuspe) {
                if (OptInt[178] == 4) {
                    CuspesTropicalesSlot[s][p] = CuspesTropicalesSlot[0][p];
                } else {
                    // Cusp 13 is multiplied through its opposite point and then turned back. With
                    // a division of 12 and a cusp at 10 degrees, 190 times 12 reduces to 120, and
                    // less 180 this gives 300.
                    const double k = p == 13 ? FC::Pi : 0;
                    CuspesTropicalesSlot[s][p] =
                        FC::NormaliserDeuxPi(GetAngleAffichage(division, CuspesSlot[0][p] + k) - k + o);
                }
            }
            JourJulienCalculSlot[s] = JourJulienSlot[0];
        } else if (c == 80) {
            preparerPrimaire();
            double b = OptInt[104] == 1 ? LatitudePoint[0][p] : 0;
            // Directs one ecliptic position and returns its tropical longitude. Method -1 just
            // adds the arc in right ascension. With point false, as for the cusps, the selection
            // of point p is ignored.
            auto diriger = [&](double latitude, double longitude, bool point) -> double {
                double delta = 0, alpha = 0;
                Equatorial(latitude, longitude, delta, alpha);
                if (methode == -1) return EcliptiqueDe(delta, alpha + a);
                if (point && !FC::PointSelectionne(false, 2, p, 1)) return kSansValeur;
                double P, d;
                if (OptInt[245] == 1 || a >= 0) {
                    P = SphereLocale::CalculerPositionMondaine(methode, alpha, delta);
                    d = a;
                } else {
                    // For a negative arc the mundane position is taken at the place already moved,
                    // and no further arc is passed on; a positive arc keeps the natal position and
                    // is passed on in d.
                    P = SphereLocale::CalculerPositionMondaine(methode, alpha + a, delta);
                    d = 0;
                }
                if (OptInt[245] == 1) {
                    double l = 0;
                    SphereLocale::CalculerCoordonneeLocale(0, methode, P + a, 0, l);
                    return FC::NormaliserDeuxPi(l);
                }
                return FC::NormaliserDeuxPi(
                    SphereLocale::CalculerPointAxeLocal(methode, TempsSideralCourant, P, d, delta));
            };
            const double l = diriger(b, LongitudeTropicalePoint[0][p], true);
            if (l == kSansValeur) {
                SansValeur(s, p);
            } else {
                LongitudeTropicalePoint[s][p] = l;
                VitessePoint[s][p] = static_cast<float>(v);
            }
            if (cuspe) CuspesTropicalesSlot[s][p] = diriger(0, CuspesTropicalesSlot[0][p], false);
            LatitudePoint[s][p] = LatitudePoint[0][p];
            DistancePoint[s][p] = DistancePoint[0][p];
        } else if (c == 523) {
            preparerPrimaire();
            double lambda = 0, mondaine = 0;
            if (!DirigerSemiArc(s, p, semiArcs, lambda, mondaine)) {
                // The jump skips the zodiacal conversion at the end of the loop, so the cleared
                // point is not given a longitude again.
                CANEW::EffacerPoint(s, p);
                continue;
            }
            LongitudeTropicalePoint[s][p] = lambda;
            // On the ecliptic; under start code 280 a point directed conversely takes the latitude
            // that puts it at its new mundane position (on the ecliptic when none is found).
            double latitude = 0;
            if (CodeDemarrage == 280 && OptInt[100] == 1) {
                GardeSlotCourant g0(0);
                const double b = SphereLocale::CalculerArcPrimaire(FC::NormaliserDeuxPi(mondaine), lambda);
                if (b != kSansValeur) latitude = b;
            }
            LatitudePoint[s][p] = latitude;
            DistancePoint[s][p] = DistancePoint[0][p];
            VitessePoint[s][p] = static_cast<float>(v);
            PositionMondainePoint[s][p] = static_cast<float>(FC::NormaliserDeuxPi(mondaine));
            // The directed Ascendant supplies cusp 12 in both zodiacs here, as the cusp step at
            // the end of the loop leaves out command 523.
            if (p == 20) {
                CuspesTropicalesSlot[s][12] = lambda;
                CuspesSlot[s][12] = FC::NormaliserDeuxPi(lambda - o);
            }
        } else {
            // Any other kind: the point keeps the source position, without speed.
            LongitudeTropicalePoint[s][p] = LongitudeTropicalePoint[source][p];
            LatitudePoint[s][p] = LatitudePoint[source][p];
            DistancePoint[s][p] = DistancePoint[source][p];
            VitessePoint[s][p] = static_cast<float>(v);
            if (cuspe) CuspesTropicalesSlot[s][p] = CuspesTropicalesSlot[source][p];
        }
        // The zodiacal longitude and cusp from the tropical ones.
        const double lt = LongitudeTropicalePoint[s][p];
        // The mark for a missing value is copied as it is: subtracting o and reducing it would
        // turn it into an ordinary longitude.
        LongitudePoint[s][p] = lt == kSansValeur ? kSansValeur : FC::NormaliserDeuxPi(lt - o);
        EtatPointSlot[s][p] = EtatPointSlot[0][p];
        if (cuspe && c != 523) CuspesSlot[s][p] = FC::NormaliserDeuxPi(CuspesTropicalesSlot[s][p] - o);
    }
    SlotCourant = s;

    // Command 523 keeps the -1 set earlier; 88 and 620 also keep the house system already in their
    // slot.
    if (c != 88 && c != 523 && c != 620) SystemeMaisonsSlot[s] = SystemeMaisonsSlot[0];
    ASTHEME::CalculerPointsSupplementaires(-1);
    if (OptInt[268] == 1 && OptInt[251] == 1) {
        ObliquiteSlot[s] = ObliquiteSlot[0];
        InversionSignesSlot[s] = ASTHEME::Interne::EstCircumpolaire(s) ? -1 : 0;
    } else {
        InversionSignesSlot[s] = InversionSignesSlot[0];
    }
}

}  // namespace Symboliques
