// Mundane positions, semi-arcs, poles and oblique ascensions of the local sphere.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleArcs.h"
#include "astro/SphereLocaleInterne.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>
#include <limits>

namespace SphereLocale {
namespace {

// Returned when a point has no mundane position. Ordinary results are normalised to 0..2 pi, so a
// tiny negative value cannot be confused with one. Test for it on the double: once narrowed to
// float it no longer equals this constant.
constexpr double kSansMondain = -0.0000001;
// Lies outside the 0..pi range of a real semi-arc, so callers can test for it with plain equality.
constexpr double kJamaisLeve = -9999;

// The semi-arc, 0 for a point that never rises or sets.
double DemiArcOuZero(double phi, double delta)
{
    // Callers subtract pi/2 from this result, so the 0 stands for an ascensional difference of
    // -pi/2, not for no difference at all.
    const double a = CalculerDemiArcDiurne(phi, delta);
    return a == kJamaisLeve ? 0 : a;
}

// The mirrored quadrant factor: 1 - |1 - y| read the other way (1 at 0, 0 at pi/2 ...).
double FacteurMiroir(double x)
{
    // y runs from -1 to 3 over the circle. The factor falls from 1 to -1 over the first half,
    // jumps back to 1 at pi and falls again: pi/4 gives 0.5, 3 pi/4 gives -0.5, 5 pi/4 gives 0.5.
    const double y = 4 * FC::NormaliserDeuxPi(x) / 6.28318530717959 - 1;
    return y >= 1 ? 2 - y : -y;
}

// The degree that the circle of position of pole `pole` puts at mundane position x, for the RAMC
// R and the obliquity e.
double LongitudeDuPole(double R, double x, double pole, double e)
{
    // With a pole of 0 this reduces to the ecliptic degree whose right ascension is R + x + pi/2.
    // With x = 0 and a pole of minus the latitude it is the Ascendant, so the sign of the pole
    // matters.
    return FC::ArcTangente2(std::cos(R + x), std::tan(pole) * std::sin(e) - std::sin(R + x) * std::cos(e));
}

// The semi-arc pole of mundane position x made exact: the degree that the pole puts at x must have
// x as its own semi-arc mundane position. The first guess (from the semi-arc of the obliquity)
// leaves that degree up to a quarter of a degree away at middle latitudes and several degrees
// within the polar circles. Five samples 0.1 radian apart, then 0.01 and 0.001; where a pass finds
// no zero the pole reached stands.
double AffinerPole(int16_t s, double x, double pole)
{
    // CalculerPositionMondaine reads TempsSideralCourant, so the sidereal time of slot s is put
    // there during the search and the former value restored afterwards. LatitudeCourante is used
    // as the caller left it.
    const double R = TempsSideralSlot[s];
    const double e = ObliquiteSlot[SlotCourant];
    const double ramcGarde = TempsSideralCourant;
    TempsSideralCourant = R;
    // The "no position" value is turned into NaN because it would otherwise look like a real
    // difference. A NaN sample stops the five-point search without convergence.
    const auto ecart = [&](double p) {
        double delta = 0, alpha = 0;
        Interne::EquatorialDe(0, LongitudeDuPole(R, x, p, e), delta, alpha);
        const double m = CalculerPositionMondaine(2, alpha, delta);
        return m == kSansMondain ? std::numeric_limits<double>::quiet_NaN() : FC::NormaliserPi(m - x);
    };
    // A reach of 2 lets the first pass move the pole by up to 0.2 radian. The result is ignored
    // because the pole keeps the last accepted value when a pass fails.
    AffinerZero(ecart, pole, 0.1, 3, 2);
    TempsSideralCourant = ramcGarde;
    return pole;
}

}  // namespace

// Solves cos a = -tan(phi) tan(delta), the hour angle at which the point crosses the horizon. At
// phi = 0 it is pi/2 whatever the declination; at 60 degrees north a declination of 30 degrees
// reaches the limit of pi. Beyond a cosine of 1 in size there is no crossing.
double CalculerDemiArcDiurne(double phi, double delta)
{
    const double t = -std::tan(phi) * std::tan(delta);
    if (std::abs(t) > 1) return kJamaisLeve;
    double a = FC::ArcCosinus(t);
    if (a < 0) a += FC::Pi;
    return a;
}

// Triangular wave over the circle: -1 at 0, 0 at pi/2, 1 at pi, 0 at 3 pi/2. Multiplied by an
// ascensional difference, it gives the full amount on the horizon, nothing on the meridian and
// opposite signs east and west.
double CalculerFacteurQuadrant(double x)
{
    const double y = 4 * FC::NormaliserDeuxPi(x) / 6.28318530717959 - 1;
    return y >= 1 ? 2 - y : y;
}

// Reflects the position across the meridian axis pi/2 - 3 pi/2, which swaps east and west: 30
// degrees becomes 150, and 200 becomes 340. The two cases keep the result on the circle without a
// second normalisation.
float CalculerAntisceMondain(float position)
{
    const double p = FC::NormaliserDeuxPi(position);
    return static_cast<float>(p <= FC::Pi ? FC::Pi - p : 3 * FC::Pi - p);
}

// Holds for points on the ecliptic, where tan(longitude) = tan(alpha) / cos(obliquity). The
// arctangent covers half the circle; longitude and right ascension share a quadrant, so the sign
// of cos(alpha) decides the other half.
double ConvertirAscensionDroiteLongitude(double alpha)
{
    double l = std::atan(std::tan(alpha) / std::cos(ObliquiteSlot[SlotCourant]));
    if (std::cos(alpha) < 0) l += FC::Pi;
    return FC::NormaliserDeuxPi(l);
}

// Positions run from 0 at the Ascendant through pi/2 at the IC and pi at the Descendant to 3 pi/2
// at the MC. The caller must first set LatitudeCourante and TempsSideralCourant; the centre and
// cusps come from SlotCourant. A chart with a non-zero centre has no mundane position.
double CalculerPositionMondaine(int16_t m, double alpha, double delta)
{
    const int16_t s = SlotCourant;
    if (CentreSlot[s] != 0) return kSansMondain;
    const double phi = LatitudeCourante;
    const double R = TempsSideralCourant;
    double p = 0;
    if (m == 0 || m == 1) {
        const double h = FC::NormaliserDeuxPi(R - alpha);
        if (std::sin(h) != 0) {
            const double d = std::cos(h) * std::cos(phi) + std::tan(delta) * std::sin(phi);
            p = FC::ArcTangente2(d, std::sin(h)) + FC::Pi;
        } else {
            // On the meridian the horizontal term vanishes, so the angle is set directly: 3 pi/2
            // at upper culmination (h = 0), pi/2 at the lower one, exchanged when cos(phi) is
            // negative.
            p = FC::DemiPi;
            if (std::cos(phi) < 0) p += FC::Pi;
            if (h == 0) p += FC::Pi;
        }
        if (m == 1) {
            if (std::cos(p) != 0 && std::cos(phi) != 0) {
                // Method 1 divides the tangent of method 0 by cos(phi), so its numerator becomes
                // cos(h) + tan(delta) tan(phi). The cosine of p, whose sign the division leaves
                // alone for ordinary latitudes, restores the half circle lost by the arctangent.
                const double q = std::atan(std::tan(p) / std::cos(phi));
                p = std::cos(p) < 0 ? q + FC::Pi : q;
            } else {
                p = FC::DemiPi;
                if (std::sin(phi) < 0) p += FC::Pi;
            }
        }
    } else if (m == 2) {
        // Method 2 measures the distance from the MC in semi-arcs: u is 0 at the MC, 1 at rising,
        // 2 at the IC and 3 at setting. With a semi-arc of 120 degrees, a point 60 degrees before
        // culmination has u = 0.5 and lands at 315 degrees; one 150 degrees before has u = 1.5 and
        // lands at 45.
        const double a = CalculerDemiArcDiurne(phi, delta);
        if (a == kJamaisLeve) return kSansMondain;
        double t = FC::NormaliserDeuxPi(alpha - R);
        if (t > FC::Pi) t -= FC::DeuxPi;
        double u;
        if (std::abs(t) < a) u = t / a;
        else u = 2 - (t > 0 ? 1 : (t < 0 ? -1 : 0)) * (FC::Pi - std::abs(t)) / (FC::Pi - a);
        p = (u - 1) * FC::DemiPi;
    } else if (m == 7 || m == 8 || m == 9) {
        // These methods measure along the ecliptic, so the equatorial coordinates are first turned
        // back into a longitude.
        double b2 = 0, lambda = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, delta, alpha, b2, lambda);
        if (m == 7) {
            // Each quadrant of longitude is stretched or shrunk to pi/2, and opposite quadrants
            // have equal lengths. If Ascendant to IC spans 100 degrees, a point 50 degrees past
            // the Ascendant is placed at 45 degrees.
            const int16_t q = Interne::QuadrantDuPoint(lambda);
            const double d = FC::NormaliserPi(CuspesSlot[s][13] - CuspesSlot[s][12]);
            const double longueur = (q == 0 || q == 2) ? d : FC::Pi - d;
            p = (q + FC::NormaliserDeuxPi(lambda - GetAngle(q)) / longueur) * FC::DemiPi;
        } else if (m == 8) {
            p = FC::NormaliserPi(lambda - CuspesSlot[s][12]);
        } else {
            p = GetCuspeMaisonPoint(lambda, s);
        }
    } else {
        p = 0;
    }
    // The "no position" value leaves through the earlier returns because normalising it would turn
    // it into a position just below 2 pi.
    return FC::NormaliserDeuxPi(p);
}

// The four angle points have fixed positions by definition, whatever the method or the longitude
// passed in. They return before the current sidereal time and latitude are touched; other points
// leave both changed.
double GetPositionMondainePoint(int16_t point, int16_t m, double lambda)
{
    switch (point) {
    case 19: return 3 * FC::DemiPi;
    case 20: return 0;
    case 21: return FC::DemiPi;
    case 22: return FC::Pi;
    default: break;
    }
    const int16_t s = SlotCourant;
    // Slot 3 uses its stored sidereal time, while other slots have theirs worked out for their
    // day. This and the latitude must come before CalculerPositionMondaine, which takes no slot
    // argument.
    if (s == 3) TempsSideralCourant = TempsSideralSlot[3];
    else AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[s], s);
    LatitudeCourante = GetLatitudeRadians(s);
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(LatitudePoint[s][point], lambda, delta, alpha);
    return CalculerPositionMondaine(m, alpha, delta);
}

// Places the points of the current slot in the local sphere of slot r, which supplies the sidereal
// time and latitude. The arrays are refreshed first because the loop reads their longitudes and
// latitudes.
int16_t CalculerPositionsMondaines(int16_t m, int16_t r, bool sansLatitude)
{
    const int16_t s = SlotCourant;
    const auto& services = Interne::ServicesInstalles();
    if (services.ActualiserPlanetesSlot) services.ActualiserPlanetesSlot(s);
    TempsSideralCourant = TempsSideralSlot[r];
    LatitudeCourante = GetLatitudeRadians(r);
    const bool latitudeNulle = sansLatitude || CodeDemarrage == 329
                               || (CodeDemarrage == 53 && (CommandeCarte == 461 || CommandeCarte == 462));
    for (int16_t p = 0; p < kNombrePoints; ++p) {
        double v;
        // The angles have their fixed positions in their own chart alone. Seen from another slot
        // they are ordinary points and go through the full calculation.
        if (r == s && p >= 19 && p <= 22) {
            v = GetPositionMondainePoint(p, m, 0);
        } else if (LongitudeTropicalePoint[s][p] != kSansValeur) {
            double delta = 0, alpha = 0;
            // Conversion must precede the guard: it uses the obliquity of the chart that owns the
            // point, whereas the position below needs the centre and cusps of slot r.
            Interne::EquatorialDe(latitudeNulle ? 0 : LatitudePoint[s][p], LongitudeTropicalePoint[s][p], delta, alpha);
            GardeSlotCourant garde(r);
            v = CalculerPositionMondaine(m, alpha, delta);
        } else {
            v = kSansMondain;
        }
        PositionMondainePoint[s][p] = static_cast<float>(v);
    }
    return kNombrePoints;
}

// Codes -22..-11 stand for cusps 1..12, so -22 reads table entry 0 and -13 entry 9. Other negative
// codes have no value. A missing longitude comes back as whichever of the two marker values it
// held, and delta is then left unwritten.
double GetPositionMondaineCode(int16_t c, double& delta)
{
    const int16_t s = SlotCourant;
    if (c >= -22 && c <= -11) {
        double alpha = 0;
        Interne::EquatorialDe(0, CuspesTropicalesSlot[s][c + 22], delta, alpha);
        return CalculerPositionLocale(c, delta, alpha);
    }
    if (c < 0) return kCuspeSansValeur;
    const double l = LongitudeTropicalePoint[s][c];
    if (l == kSansValeur || l == kCuspeSansValeur) return l;
    double alpha = 0;
    Interne::EquatorialDe(LatitudePoint[s][c], l, delta, alpha);
    return CalculerPositionLocale(c, delta, alpha);
}

// OptInt[279] chooses the measure: oblique ascension under the semi-arc pole turned into a
// longitude (3), right ascension (4), oblique ascension (5), azimuth (6), and otherwise the
// ecliptic degree having the same declination. LatitudeCourante is left set to the slot's
// latitude.
double CalculerPositionLocale(int16_t c, double delta, double alpha)
{
    const int16_t s = SlotCourant;
    LatitudeCourante = GetLatitudeRadians(s);
    const double phi = LatitudeCourante;
    const int16_t mode = OptInt[279];
    if (mode == 3) {
        TempsSideralCourant = TempsSideralSlot[s];
        // A cusp needs no calculation because its mundane position is its number of 30-degree
        // steps: -22 gives 0 and -13 gives 270 degrees, the MC.
        const double M = (c >= -22 && c <= -11) ? (c + 22) * 30 * FC::Degre : CalculerPositionMondaine(2, alpha, delta);
        const double f = CalculerFacteurQuadrant(M);
        const double a = delta == kSansValeur ? 0 : DemiArcOuZero(phi, delta);
        const double b = std::abs((a - FC::DemiPi) * f);
        // b is the share of the ascensional difference due at this position. A northern point
        // rises earlier and sets later than its right ascension tells, a southern one the reverse,
        // hence the swapped signs.
        const double est = delta >= 0 ? alpha - b : alpha + b;
        const double ouest = delta >= 0 ? alpha + b : alpha - b;
        double poleSeul = -1;
        const double pole = CalculerCoordonneeLocale(s, 2, M, 0, poleSeul);
        // Adding pi/2 brings the eastern half, from the MC through the Ascendant to the IC, into
        // 0..pi. A position of 300 degrees becomes 30 and counts as east; 180 becomes 270 and
        // counts as west.
        return CalculerLongitudeAscensionOblique(FC::NormaliserDeuxPi(M + FC::DemiPi) <= FC::Pi, est, ouest, pole);
    }
    if (mode == 4) return alpha;
    // A point that never rises or sets counts its semi-arc as 0, as the other modes do.
    if (mode == 5) return alpha - (DemiArcOuZero(phi, delta) - FC::DemiPi);
    if (mode == 6) {
        double h = 0, az = 0;
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, TempsSideralSlot[s], delta, alpha, h, az);
        return az;
    }
    // On the ecliptic sin(longitude) = sin(delta) / sin(obliquity). A declination as large as the
    // obliquity or larger gets no degree here. With an obliquity of 23.44 degrees, a declination
    // of 11.47 gives about 30 degrees, or its mirror 150.
    const double v = std::sin(delta) / std::sin(ObliquiteSlot[s]);
    if (std::abs(v) >= 1) return kCuspeSansValeur;
    double l = FC::ArcSinus(v);
    bool retourner;
    // Two degrees share each declination, and its direction of change selects one. A point with
    // latitude may change direction away from right ascensions of 90 and 270 degrees, so its own
    // rate is asked for where a service exists; the rest use the right ascension.
    if (c >= 0 && c <= 46 && LatitudePoint[s][c] != 0 && mode != 2) {
        const auto& services = Interne::ServicesInstalles();
        const double taux = services.TauxDeclinaison
                                ? services.TauxDeclinaison(c, mode == 0 ? 3 : 2, ASTHEME::GetDateSlot(s))
                                : ((alpha >= FC::DemiPi && alpha < 3 * FC::DemiPi) ? -1 : 1);
        retourner = taux < 0;
    } else {
        retourner = alpha >= FC::DemiPi && alpha < 3 * FC::DemiPi;
    }
    if (retourner) l = FC::Pi - l;
    return FC::NormaliserDeuxPi(l);
}

// Goes the other way from CalculerPositionMondaine, from a mundane position to an ecliptic degree
// for latitude phi and sidereal time R. Methods 7 and 8 simply add the first cusp and may return
// more than 2 pi; the others are normalised.
double CalculerPositionEnMaison(int16_t m, double phi, double R, float positionSimple)
{
    const double P = FC::NormaliserDeuxPiSimple(positionSimple);
    const int16_t s = SlotCourant;
    if (m == 7 || m == 8) return P + CuspesTropicalesSlot[s][0];
    if (phi == 0) phi = 0.0000001;
    const double eps = ObliquiteSlot[s];
    const double k = std::tan(eps) * std::tan(phi);
    // The equations are solved for the half circle 0..pi. A position beyond it is moved back by
    // pi, and its degree gets the half turn back at the end.
    const bool S = std::sin(P) >= 0;
    const double v = S ? P : P - FC::Pi;
    double C = v - FC::DemiPi;
    double E = 0, D = 0;
    bool parEtape4 = true;
    if (std::cos(v) != 0 && std::sin(P) != 0) {
        if (m == 2 || m == 3) {
            const double G = (v - FC::DemiPi) / FC::DemiPi;
            const double I = FC::DemiPi * G + R;
            D = G * k - std::cos(I);
            E = DiviserSinus(I, D);
            double x = std::atan(E);
            if (D < 0) x -= FC::Pi;
            if (m == 2) {
                // x is the right ascension: that of the IC plus the fraction G of the nocturnal
                // semi-arc, which itself depends on x. Hence the repetition, ended by a change
                // below 0.00005 radian or after 36 rounds. Method 3 keeps the first estimate.
                for (int i = 0; i < 36; ++i) {
                    const double suivant = G * FC::ArcCosinus(k * std::sin(x)) + R - FC::Pi;
                    const double ecart = std::abs(suivant - x);
                    x = suivant;
                    if (ecart < 0.00005) break;
                }
                E = std::tan(x);
                D = std::cos(x);
            }
            parEtape4 = false;
        } else if (m == 0) {
            // Reverses the step between methods 0 and 1: multiplying the tangent by cos(phi)
            // carries the angle to the equator, where the closed form below applies.
            C = std::atan(std::tan(C) * std::cos(phi));
        } else if (m == 5) {
            const double F = (C + 0.0000001) > 0 ? 1 : ((C + 0.0000001) < 0 ? -1 : 0);
            // A is the diurnal semi-arc of the ecliptic degree whose right ascension is R. The
            // small bias in F makes C = 0 count as positive, so F does not become 0 there.
            const double A = FC::ArcCosinus(-k * std::sin(R));
            const double x = (C / FC::DemiPi - F) * A + R - FC::DemiPi * F;
            D = k * F + std::cos(x);
            if (std::abs(D) < 1e-8) D = D < 0 ? -1e-8 : 1e-8;
            E = std::sin(x) / D;
            parEtape4 = false;
        }
    }
    // Closed form, also used at the exact angles. For P = 0, C is -pi/2 and the result is the
    // Ascendant: tan(l) = -cos(R) / (sin(R) cos(eps) + sin(eps) tan(phi)).
    if (parEtape4) {
        const double x = C + R;
        D = k * std::sin(C) - std::cos(x);
        if (D == 0) D = 1e-8;
        E = -std::sin(x) / D;
    }
    // The arctangent loses the half circle, which the sign of D restores. The half turn for S is
    // independent; when both apply they cancel in the normalisation.
    double l = std::atan(E / std::cos(eps));
    if (!S) l += FC::Pi;
    if (D < 0) l += FC::Pi;
    return FC::NormaliserDeuxPi(l);
}

// Returns alpha less the proportional ascensional difference and writes alpha plus it to b. The
// share u is 0 on the meridian and 1 on the horizon: with a semi-arc of 120 degrees and 60 degrees
// to the MC, u is 0.5 and the difference 15 degrees.
double CalculerProportionDemiArc(double lambda, double beta, double& b)
{
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(beta, lambda, delta, alpha);
    const double a = DemiArcOuZero(LatitudeCourante, delta);
    double h = FC::NormaliserDeuxPi(alpha - TempsSideralCourant);
    if (h > FC::Pi) h = FC::DeuxPi - h;
    const double u = h >= a ? (FC::Pi - h) / (FC::Pi - a) : h / a;
    const double o = std::abs((a - FC::DemiPi) * u);
    b = alpha + o;
    return alpha - o;
}

// Pole of a point from its own declination. At x = 0, sin(S) = tan(phi) tan(delta), so the pole
// equals the latitude; at pi/2 it is 0. A zero declination is answered separately because its
// tangent is the divisor.
double CalculerArcProportionnel(double beta, double lambda, double x)
{
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(beta, lambda, delta, alpha);
    if (delta == 0) return FC::DemiPi;
    const double g = FacteurMiroir(x);
    const double a = CalculerDemiArcDiurne(LatitudeCourante, delta);
    const double S = a == kJamaisLeve ? 0 : a - FC::DemiPi;
    return std::atan(std::sin(g * S) / std::tan(delta));
}

// LatitudeCourante must be set beforehand; a zero is replaced by a tiny value that stays there
// after the call. lambda is read as well as written, so a caller wanting the longitude must not
// pass -1.
double CalculerCoordonneeLocale(int16_t s, int16_t k, double x, double, double& lambda)
{
    if (LatitudeCourante == 0) LatitudeCourante = 0.0000001;
    const double phi = LatitudeCourante;
    const double eps = ObliquiteSlot[SlotCourant];
    double P = 0;
    if (k == 0) {
        P = FC::ArcSinus(std::abs(std::cos(x)) * std::sin(phi));
    } else if (k == 1) {
        const double c = CommandeCarte == 80 ? -std::cos(x) : std::abs(std::cos(x));
        P = std::atan(c * std::tan(phi));
    } else if (k == 2) {
        // Uses the semi-arc of a declination equal to the obliquity. The pole comes out as minus
        // the latitude at x = 0, 0 at pi/2 and plus the latitude at pi, the signs LongitudeDuPole
        // expects.
        const double g = FacteurMiroir(x);
        const double a = DemiArcOuZero(phi, eps);
        P = std::atan(std::cos(a * g + x) / std::tan(eps));
        if (CodeDemarrage == 280) P = AffinerPole(s, x, P);
    }
    if (lambda == -1) return P;
    // Preparing the date can change the obliquity of the slot, so it is read again into e below
    // instead of reusing eps.
    Interne::PreparerDateTheme(SlotCourant, JourJulienSlot[SlotCourant]);
    TempsSideralCourant = TempsSideralSlot[s];
    const double R = TempsSideralCourant;
    const double e = ObliquiteSlot[SlotCourant];
    double l = 0;
    if (k == 0) {
        // y is the angle from the meridian, and the flag remembers the half turn taken off so that
        // it can be given back to the longitude. z carries y to the equator through cos(phi), and
        // A is the right ascension reached there.
        double y = FC::NormaliserDeuxPi(x - FC::DemiPi);
        bool drapeau = false;
        if (y <= FC::Pi) {
            y -= FC::Pi;
            drapeau = true;
        }
        double z = std::atan(std::tan(y) * std::cos(phi));
        if (std::cos(y) > 0) z += FC::Pi;
        const double A = R + z;
        double w = std::atan(std::tan(P) / std::cos(A));
        if (std::cos(A) < 0) w += FC::Pi;
        l = std::atan(std::tan(A) * std::cos(w) / std::cos(w + e));
        if (std::cos(w + e) < 0) l += FC::Pi;
        if (drapeau) l += FC::Pi;
    } else {
        l = LongitudeDuPole(R, x, P, e);
    }
    lambda = FC::NormaliserDeuxPi(l);
    return P;
}

// A true first argument selects est and the eastern sign, which is how CalculerPositionLocale
// calls it. The sign of the pole is dropped because the side already determines it.
double CalculerLongitudeAscensionOblique(bool ouest, double est, double valeurOuest, double pole)
{
    const double e = ObliquiteSlot[0];
    const double y = ouest ? est : valeurOuest;
    const double s = ouest ? 1 : -1;
    return FC::ArcTangente2(std::sin(y), std::cos(e) * std::cos(y) - s * std::sin(e) * std::tan(std::abs(pole)));
}

// With a pole of 0 this is the plain conversion of right ascension to longitude. The obliquity is
// that of slot 0, whichever slot is current.
double CalculerLongitudePole(double alpha, double pole)
{
    const double e = ObliquiteSlot[0];
    return FC::ArcTangente2(std::sin(alpha), std::cos(e) * std::cos(alpha) + std::sin(e) * std::tan(pole));
}

// Same formula as CalculerLongitudePole taken at ramc - pi/2. With the latitude as pole it gives
// the degree opposite the Ascendant.
double CalculerLongitudeHorizon(double ramc, double pole)
{
    const double e = ObliquiteSlot[0];
    return FC::ArcTangente2(-std::cos(ramc), std::cos(e) * std::sin(ramc) + std::sin(e) * std::tan(pole));
}

double CalculerPointAxeLocal(int16_t m, double R, double x, double d, double delta)
{
    x = FC::NormaliserDeuxPi(x);
    const double phi = LatitudeCourante;
    // For southern latitudes the cases that use b work with a half turn added to the sidereal
    // angle and another to the resulting longitude.
    const double b = phi >= 0 ? 0 : FC::Pi;
    const int16_t s = SlotCourant;
    switch (m) {
    case 0: {
        const double P = FC::ArcSinus(std::cos(x) * std::sin(phi));
        double w = FC::ArcCosinus(std::tan(P) / std::tan(phi));
        if (x >= FC::Pi) w = -w;
        return CalculerAscendant(P, w + R + d);
    }
    case 1: {
        double seul = -1;
        double P = std::abs(CalculerCoordonneeLocale(0, 1, x, 0, seul));
        if (std::cos(x) < 0) P = -P;
        return CalculerAscendant(P, b + x + R + d) + b;
    }
    case 7: {
        const int q = static_cast<int>(std::nearbyint(x / FC::DemiPi));   // halves to even
        const double D = FC::NormaliserPi(CuspesSlot[s][13] - CuspesSlot[s][12]);
        double debut = 0, longueur = 0;
        // Rounding can give q = 4 just below a full turn; the mask brings it back to the first
        // angle.
        switch (q & 3) {
        case 0: debut = CuspesSlot[s][12]; longueur = D; break;
        case 1: debut = CuspesSlot[s][13]; longueur = FC::Pi - D; break;
        case 2: debut = CuspesSlot[s][12] + FC::Pi; longueur = D; break;
        default: debut = CuspesSlot[s][13] + FC::Pi; longueur = FC::Pi - D; break;
        }
        return debut + (x - q * FC::DemiPi) / FC::DemiPi * longueur;
    }
    case 8: return FC::NormaliserPi(x + CuspesSlot[s][12]);
    case 9: return 0;
    default: {
        double P;
        if (delta != 0) {
            const double a = CalculerDemiArcDiurne(phi, delta);
            const double S = a == kJamaisLeve ? 0 : a - FC::DemiPi;
            P = std::abs(std::atan(std::sin(S * FacteurMiroir(x)) / std::tan(delta)));
        } else {
            P = phi;
        }
        if (std::cos(x) >= 0) P = -P;
        const double y = b + x + R + d;
        const double e = ObliquiteSlot[0];
        return FC::ArcTangente2(std::cos(y), std::sin(e) * std::tan(P) - std::sin(y) * std::cos(e)) + b;
    }
    }
}

// All cases but 97 and the default leave their value in TempsSideralCourant, so later calculations
// see it.
double CalculerAnglesSpeciaux(int16_t c, double x, double y)
{
    switch (c) {
    case 94: case 160: case 162: case 164:
        TempsSideralCourant = (1 - 0.98564724 / 360) * x;
        return CalculerAscendant(y, TempsSideralCourant);
    case 95: case 161: case 163: case 165:
        TempsSideralCourant = (1 - 0.98564724 / 360) * x;
        return CalculerMCRamc(TempsSideralCourant);
    case 96: {
        double b2 = 0, l2 = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, 0, x, b2, l2);
        TempsSideralCourant = l2;
        return CalculerAscendant(y, TempsSideralCourant);
    }
    case 97: return x;
    default: return 0;
    }
}

double CalculerMondainAvecLatitude(int16_t p, int16_t s)
{
    const int16_t courant = SlotCourant;
    const double latitude = LatitudePoint[courant][p];
    // GetPositionMondainePoint reads the latitude from the array, so ignoring it means clearing
    // the entry for the time of the call. It is put back before the return.
    if (OptInt[48] == 0) LatitudePoint[courant][p] = 0;
    const double P = GetPositionMondainePoint(p, OptInt[4], LongitudeTropicalePoint[s][p]);
    double resultat = kCuspeSansValeur;
    if (P != kSansMondain) {
        const float miroir = CalculerAntisceMondain(static_cast<float>(P));
        // Any start value other than -1 asks CalculerCoordonneeLocale for the longitude too.
        double lambda = 0;
        CalculerCoordonneeLocale(s, OptInt[4], miroir, 0, lambda);
        resultat = lambda;
    }
    LatitudePoint[courant][p] = latitude;
    return resultat;
}

// a and c are multipliers, b and d the points they apply to: a = 1 and c = -1 give the Ascendant
// plus b less d, all in oblique ascension.
double CalculerPositionMondaineEquatoriale(int16_t a, int16_t b, int16_t c, int16_t d)
{
    const int16_t s = SlotCourant;
    LatitudeCourante = GetLatitudeRadians(s);
    TempsSideralCourant = TempsSideralSlot[s];
    const double phi = LatitudeCourante;
    auto ascensionProportionnelle = [&](int16_t point) {
        double delta = 0, alpha = 0;
        Interne::EquatorialDe(LatitudePoint[s][point], LongitudeTropicalePoint[s][point], delta, alpha);
        const double A = DemiArcOuZero(phi, delta);
        const double M = CalculerPositionMondaine(2, alpha, delta);
        // The factor makes this the oblique ascension at the Ascendant, the right ascension on the
        // meridian and the oblique descension at the Descendant.
        return alpha + (A - FC::DemiPi) * CalculerFacteurQuadrant(M);
    };
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(0, CuspesTropicalesSlot[s][12], delta, alpha);
    const double ascendant = alpha - (DemiArcOuZero(phi, delta) - FC::DemiPi);
    const double O =
        FC::NormaliserDeuxPi(ascendant + a * ascensionProportionnelle(b) + c * ascensionProportionnelle(d));
    double lambda = O;
    // The pole depends on the degree and the degree on the pole, so they are computed in turn,
    // starting with O itself as longitude. There are eight rounds and no convergence test.
    for (int i = 0; i < 8; ++i) {
        Interne::EquatorialDe(0, lambda, delta, alpha);
        const double M = CalculerPositionMondaine(2, alpha, delta);
        double seul = -1;
        const double P = CalculerCoordonneeLocale(s, 2, M, 0, seul);
        lambda = CalculerLongitudePole(O, P);
    }
    return lambda;
}

// The result is the hour angle in hours, 0 at upper culmination: a sidereal time 45 degrees ahead
// of the right ascension gives 3. The position is written in degrees. The day passed to GetDat0 is
// shifted by the place's longitude, 90 degrees making a quarter of a day.
double CalculerHeureLocaleSoleil(double& position)
{
    const int16_t s = SlotCourant;
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(0, LongitudeTropicalePoint[s][0], delta, alpha);
    position = CalculerPositionMondaine(2, alpha, delta) / FC::Degre;
    GestionDate::GetDat0(0, CalendrierSlot[s], JourJulienSlot[s] + LongitudeLieuSlot[s] / 360.0);
    return FC::ModuloReel((TempsSideralSlot[s] - alpha) / FC::Degre / 15, 24);
}

int16_t GetAngleLigneCarte(int16_t k)
{
    switch (k) {
    case 0: return 3;
    case 1: return 2;
    case 2: case 3: case 5: return 0;
    case 7: return 4;
    case 8: return 5;
    default: return OptInt[1];
    }
}

}  // namespace SphereLocale
