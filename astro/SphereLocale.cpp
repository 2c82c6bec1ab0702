/*
 * Computes the house cusps and angles of a chart slot for the supported house systems.
 * CalculerMaisonsDate first derives the local sidereal time, CalculerMaisonsSurPoint imposes a
 * first cusp, and both end in CalculerMaisons; the Uranian houses have their own routine. Cusps
 * are worked out as tropical longitudes in CuspesTropicalesSlot, and the ayanamsa is then taken
 * off to fill CuspesSlot. In both arrays, entries 0 to 11 are the cusps, 12 is the Ascendant and
 * 13 the IC. Several formulas read the obliquity of SlotCourant, so the right slot must be current
 * when they are called.
 */
#include "astro/SphereLocale.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/Nutation.h"
#include "astro/SphereLocaleInterne.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>
#include <utility>

namespace SphereLocale {

// ---- Services ------------------------------------------------------------------------------------
namespace {
// Empty until InstallerServices runs. The wrappers in Interne test the hook they need and use a
// fallback when it is not set.
Services g_services;
}  // namespace

// Replaces the whole table, so a hook left unset in `s` is unset afterwards, even if it was
// installed before.
void InstallerServices(Services s) { g_services = std::move(s); }

namespace Interne {

const Services& ServicesInstalles() { return g_services; }

void PreparerDateTheme(int16_t slot, double jour)
{
    GardeSlotCourant garde(slot);
    if (g_services.PreparerDateTheme) {
        g_services.PreparerDateTheme(jour);
        return;
    }
    // Computed just when still zero, so an obliquity already stored in the slot is kept whatever
    // `jour` is.
    if (ObliquiteSlot[slot] == 0) ObliquiteSlot[slot] = Nutation::GetObliquiteVraie(jour);
}

void AppliquerNutationEtAyanamsa(int16_t slot, int16_t point)
{
    GardeSlotCourant garde(slot);
    if (g_services.AppliquerNutationEtAyanamsa) {
        g_services.AppliquerNutationEtAyanamsa(point);
        return;
    }
    const double l = LongitudePoint[slot][point];
    if (l == kSansValeur) return;
    // The stored longitude must still be without nutation on entry. The tropical value is built
    // from it first, then the zodiacal one from the tropical. A second call on the same point
    // would add the nutation and subtract the ayanamsa again.
    LongitudeTropicalePoint[slot][point] = FC::NormaliserDeuxPi(l + NutationSlot[slot]);
    LongitudePoint[slot][point] = FC::NormaliserDeuxPi(LongitudeTropicalePoint[slot][point] - AyanamsaCourant);
}

void PlacerLongitudeApparente(int16_t slot, int16_t point, double tropicale)
{
    // The nutation is removed first because the next call adds it back, so an apparent longitude
    // given as 100 degrees ends as 100 degrees tropical.
    LongitudePoint[slot][point] = FC::NormaliserDeuxPi(tropicale) - NutationSlot[slot];
    AppliquerNutationEtAyanamsa(slot, point);
}

int16_t SigneDeLongitude(double longitude)
{
    if (g_services.SigneDeLongitude) return g_services.SigneDeLongitude(longitude);
    // Signs count from 0: 95 degrees gives 3. The modulo brings a quotient rounded up to 12 back
    // to 0.
    return static_cast<int16_t>(Vb::Int(FC::NormaliserDeuxPi(longitude) / (FC::Pi / 6))) % 12;
}

double DebutSigne(int16_t signe)
{
    if (g_services.DebutSigne) return g_services.DebutSigne(signe);
    return signe * (FC::Pi / 6);
}

int16_t QuadrantDuPoint(double longitude)
{
    if (g_services.QuadrantDuPoint) return g_services.QuadrantDuPoint(longitude);
    // The quadrant whose opening angle is the nearest before the longitude.
    int16_t q = 0;
    // Larger than a full turn in radians, so the first angle is always accepted as a start.
    double meilleur = 10;
    for (int16_t i = 0; i < 4; ++i) {
        // The distance is measured forwards from the angle: a longitude of 10 degrees lies 20 past
        // an angle at 350.
        const double d = FC::NormaliserDeuxPi(longitude - GetAngle(i));
        if (d < meilleur) {
            meilleur = d;
            q = i;
        }
    }
    return q;
}

int16_t InverserMaison(int16_t maison)
{
    return g_services.InverserMaison ? g_services.InverserMaison(maison) : maison;
}

int16_t CommandeAnneau(int16_t slot) { return g_services.CommandeAnneau ? g_services.CommandeAnneau(slot) : 0; }

bool EtatOptionRecherche(int16_t commande)
{
    return g_services.EtatOptionRecherche ? g_services.EtatOptionRecherche(commande) : false;
}

int16_t GetSlotNiveau3() { return g_services.GetSlotNiveau3 ? g_services.GetSlotNiveau3() : 3; }

void CalculerPointsSupplementaires(int16_t mode)
{
    if (g_services.CalculerPointsSupplementaires) g_services.CalculerPointsSupplementaires(mode);
}

void EquatorialDe(double latitude, double longitude, double& declinaison, double& ascension)
{
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, latitude, longitude, declinaison, ascension);
}

}  // namespace Interne

// ---- Latitudes ------------------------------------------------------------------------------------
double CalculerLatitudeGeocentrique(double hauteur, double phi)
{
    constexpr double kRapport = 0.9966471868221031;   // polar over equatorial radius
    // Reduced latitude on the Earth's ellipsoid, from which the two coordinates of the place are
    // built below.
    const double u = std::atan(kRapport * std::tan(phi));
    // `hauteur` is in metres, scaled by the equatorial radius. At sea level a latitude of 45
    // degrees becomes about 44.81.
    return std::atan((hauteur / 6378140 * std::sin(phi) + kRapport * std::sin(u))
                     / (std::cos(u) + hauteur / 6378140 * std::cos(phi)));
}

double GetLatitudeRadians(int slot)
{
    const double phi0 = LatitudeLieuSlot[slot] * Vb::Degre;
    return OptInt[216] == 1 ? CalculerLatitudeGeocentrique(0, phi0) : phi0;
}

// ---- Small predicates and formulas ---------------------------------------------------------------
bool EstMaisonsEgales(int16_t c) { return c == 5 || c == 7 || c == 11 || c == 13 || c == 14; }
bool EstMaisonsUraniennes(int16_t c) { return c >= 100 && c <= 106; }
bool SystemeMaisonsCalculable(int16_t c)
{
    if (!GestionOptions::SystemeMaisonsOffert(c)) return false;
    // The Uranian systems take their starting angle from a hook, so they can be computed just when
    // that hook is installed.
    return !EstMaisonsUraniennes(c) || static_cast<bool>(Interne::ServicesInstalles().AngleReferenceDial);
}
// Systems in which the angle falls inside the house instead of opening it; CalculerMaisons then
// starts the first house before the angle.
bool EstAngleMilieuMaison(int16_t c)
{
    if (c == 18) return CodeDemarrage != 410 && CodeDemarrage != 379;
    return c == 6 || c == 7 || c == 8 || c == 11 || c == 13 || c == 15;
}
bool EstSystemeMeridien(int16_t c) { return c >= 13 && c <= 17; }
bool EstCodeMaisonSpecial(int16_t c) { return c >= -6 && c <= -1; }

double DiviserSinus(double x, double d)
{
    // Keeps the quotient finite while saving the sign. `d` is a copy, so the caller still tests
    // its own value to choose the half-circle.
    if (std::abs(d) < 1e-8) d = d >= 0 ? 1e-8 : -1e-8;
    return -std::sin(x) / d;
}

// Gives the right ascension of an ecliptic point of longitude `lambda`, from tan(ra) = cos(e)
// tan(lambda). The arc tangent covers half a turn, so a negative cosine adds the other half: 180
// degrees gives 0 + 180.
double CalculerDeclinaisonLongitude(double lambda)
{
    const double e = ObliquiteSlot[SlotCourant];
    double a = std::atan(std::cos(e) * std::tan(lambda));
    if (std::cos(lambda) < 0) a += FC::Pi;
    return FC::NormaliserDeuxPi(a);
}

// Longitude of the ecliptic point that culminates at this RAMC. The result is not normalised and
// may be negative.
double CalculerMCRamc(double ramc)
{
    double d = std::cos(ramc) * std::cos(ObliquiteSlot[SlotCourant]);
    if (d == 0) d = 1e-8;
    double m = std::atan(std::sin(ramc) / d);
    if (d < 0) m += FC::Pi;
    return m;
}

double CalculerAscendant(double phi, double ramc)
{
    // Napier's analogies.
    const double e = ObliquiteSlot[SlotCourant];
    // The two arc tangents are the half-sum and half-difference of the sides. At the equator with
    // a RAMC of 0 and an obliquity of 23.44 degrees they give 56.72 + 33.28 = 90 degrees. The
    // result is not normalised.
    const double a = (ramc - 270 * FC::Degre) / 2;
    const double b = (FC::DemiPi + e + phi) / 2;
    const double c = (FC::DemiPi + e - phi) / 2;
    const double t = std::tan(a);
    return std::atan(std::sin(c) / std::cos(b) * t) - std::atan(-std::cos(c) / std::sin(b) * t);
}

void CorrigerCuspesSysteme(int16_t nombre, int16_t slot)
{
    auto& c = CuspesTropicalesSlot[slot];
    const int moitie = nombre / 2;
    // With 12 houses entries 6 to 11 are filled from 0 to 5, with 8 houses 4 to 7 from 0 to 3. A
    // cusp without value hands on its mark, because adding pi would turn the mark into an ordinary
    // number.
    for (int i = 0; i < moitie; ++i) c[i + moitie] = c[i] == kCuspeSansValeur ? kCuspeSansValeur : FC::Pi + c[i];
}

// ---- The houses of a slot ------------------------------------------------------------------------
namespace {

constexpr double kDegre30 = 30 * FC::Degre;

// Placidus: the right ascension x0 of the cusp whose hour angle is the fraction f of its
// semi-arc (f = -2/3, -1/3, 1/3, 2/3), found from the first guess by the fixed-point step
// x0 = ArcCosinus(K sin x0) f + R - pi (ArcCosinus(K sin x0) is the semi-nocturnal arc of the
// point of right ascension x0). The step contracts by at most |f K| < 1 where the cusp is
// defined (outside the polar circles), so it is repeated until it moves the cusp by less than
// 1e-8 radian; inside the polar circles, where the semi-arcs cease to exist, it may not settle,
// and the bound on the steps keeps the last value reached.
double ConvergerPlacidus(double x0, double f, double K, double R)
{
    constexpr int kPasMaximum = 200;
    constexpr double kPrecision = 1e-8;
    for (int k = 0; k < kPasMaximum; ++k) {
        const double suivant = FC::ArcCosinus(K * std::sin(x0)) * f + R - FC::Pi;
        // Compared as an angle, so two values a full turn apart count as equal and the loop can
        // stop.
        const double ecart = std::fabs(FC::NormaliserPi(suivant - x0));
        x0 = suivant;
        if (ecart < kPrecision) break;
    }
    return x0;
}

}  // namespace

// TempsSideralSlot[s] must be set before the call. With `anglesDonnes`, the caller has put the
// first and fourth cusps in C[0] and C[3] and the base step is skipped. A positive `n` limits the
// base step to cusp n; 0 computes the six cusps from the first to the sixth. `S` is the house
// system and may be replaced at the start.
void CalculerMaisons(int16_t S, bool anglesDonnes, int16_t n, int16_t s, double jour)
{
    // 1-3. Fall-backs and the system in use.
    if (!GestionOptions::SystemeMaisonsOffert(S)) S = 0;
    // A slot with another centre, or an imposed -6, gets angles only: no method matches -6, so the
    // cusps between the angles repeat the last angle computed.
    if (CentreSlot[s] != 0 || SystemeMaisonsImpose == -6) S = -6;
    SystemeMaisonsEnCours = S;
    if (CodeDemarrage == 239 && SystemeMaisonsSlot[s] != 106) SystemeMaisonsSlot[s] = S;

    // 4-7.
    const double R = TempsSideralSlot[s];
    TempsSideralCourant = R;
    int N = 12;
    // These systems build their cusps from the two angles or from the sidereal time, so the base
    // step computes just cusps 1 and 4 for them.
    const bool derive = S == 4 || S == 5 || S == 14 || S == 16 || S == 17 || S == 18 || S == 19 || S == 20
                        || S == 21 || EstAngleMilieuMaison(S);
    bool opposees = true;
    // Must come before the obliquity is read, since it may be what fills it.
    Interne::PreparerDateTheme(s, jour);
    const double eps = ObliquiteSlot[s];
    const double ce = std::cos(eps);
    const double se = std::sin(eps);
    const double phi = GetLatitudeRadians(s);
    LatitudeCourante = phi;
    // Shared by the methods below. Its size reaches 1 at the polar circles, beyond which some
    // ecliptic degrees neither rise nor set.
    const double K = std::tan(eps) * std::tan(phi);
    auto& C = CuspesTropicalesSlot[s];

    // 8. Base cusps.
    if (!anglesDonnes) {
        double dernier = 0;
        double demiArc = 0;   // semi-diurnal arc of the Ascendant degree (Alcabitius)
        for (int j = 0; j <= 5; ++j) {
            if (derive && j != 0 && j != 3) continue;
            if (n > 0 && j != n - 1) continue;
            // The Ascendant and the IC come from method 2 whatever the system, so the angles do
            // not depend on it.
            const int methode = (j == 0 || j == 3) ? 2 : S;
            double lambda;
            if (methode == 2 || methode == 3) {
                double h = (j - 3) * kDegre30;
                // Method 3 divides the prime vertical evenly, and this carries the division to the
                // equator: at latitude 60, 30 degrees becomes about 16.1. Method 2 divides the
                // equator itself and needs no change.
                if (methode == 3) h = std::atan(std::tan(h) * std::cos(phi));
                const double x = R + h;
                const double d = std::sin(h) * K - std::cos(x);
                lambda = std::atan(DiviserSinus(x, d) / ce);
                // The arc tangent cannot tell a point from its opposite; the sign of d does. For
                // the IC with R = 0, d = -1 and the result is 180 degrees, opposite the MC at 0.
                if (d < 0) lambda += FC::Pi;
            } else if (methode == 0 || methode == 10) {
                const double f = (j - 3) / 3.0;
                const double x = R + f * FC::DemiPi;
                const double d = f * K - std::cos(x);
                double x0 = std::atan(DiviserSinus(x, d));
                if (d < 0) x0 -= FC::Pi;
                // Methods 0 and 10 share the same first guess; just method 0 refines it. The
                // iteration works on right ascension, so the conversion to longitude has to follow
                // it.
                if (methode == 0) x0 = ConvergerPlacidus(x0, f, K, R);
                lambda = std::atan(std::tan(x0) / ce);
                if (std::cos(x0) < 0) lambda += FC::Pi;
            } else if (methode == 1) {
                const double w = (30.0 * j - 90) * FC::Degre;
                const double sigma = j < 3 ? -1 : 1;
                const double u = -K * std::sin(R);
                if (std::abs(u) >= 1) {
                    lambda = kCuspeSansValeur;   // the MC degree never rises
                } else {
                    // Semi-arc of the MC degree, which exists just while |u| < 1.
                    const double a = FC::ArcCosinus(u);
                    const double x = (w / FC::DemiPi - sigma) * a + R - sigma * FC::DemiPi;
                    const double d = -K * sigma - std::cos(x);
                    lambda = std::atan(DiviserSinus(x, d) / ce);
                    // The first correction brings the arc tangent between 0 and pi, the second
                    // picks the half-circle from the sign of sin(x).
                    if (lambda < 0) lambda += FC::Pi;
                    if (std::sin(x) < 0) lambda += FC::Pi;
                }
            } else if (methode == 12) {
                // The semi-arc is found once, at j = 1, after C[0] is known, and serves cusps 2,
                // 3, 5 and 6. When a single cusp is asked for, it is computed on that pass from
                // the C[0] already in the slot.
                if (j == 1 || n > 0) {
                    const double delta = FC::ArcSinus(std::sin(C[0]) * se);
                    demiArc = CalculerDemiArcDiurne(phi, delta);
                }
                const double a = demiArc;
                double x = 0, k = 0;
                switch (j) {
                // Cusps 2 and 3 cut the night semi-arc in thirds. Cusps 5 and 6 are found as their
                // opposites in the day semi-arc, then turned by k = pi. With a = 90 degrees the
                // right ascensions are R + 120, 150, 210 and 240.
                case 1: x = R + FC::Pi - 2 * (FC::Pi - a) / 3; break;
                case 2: x = R + FC::Pi - (FC::Pi - a) / 3; break;
                case 4: x = R + a / 3; k = FC::Pi; break;
                default: x = R + 2 * a / 3; k = FC::Pi; break;
                }
                lambda = std::atan(std::tan(x) / ce) + k;
                if (std::cos(x) < 0) lambda += FC::Pi;
            } else {
                lambda = dernier;   // angles only: the last computed angle again
            }
            C[j] = lambda;
            dernier = lambda;
        }
    }

    // 9. Angles.
    if (!(CodeDemarrage == 230 && OptInt[1] == 14)) {
        C[12] = C[0];
        C[13] = C[3];
    }
    AscendantSlot[s] = C[12];
    FondDuCielSlot[s] = C[3];

    // 10. Derived systems.
    if (derive) {
        // q is the arc from the Ascendant to the IC: measured for the systems that divide the
        // quadrants, fixed at 90 degrees for those with equal houses.
        double q = 0;
        if (S == 4 || S == 6 || S == 19 || S == 20) q = FC::NormaliserDeuxPi(C[3] - C[0]);
        else if (S == 5 || S == 7 || S == 13 || S == 14 || S == 21) q = FC::DemiPi;
        // Fixed fractions of the two unequal quadrants, q and its supplement p. With q = 90
        // degrees cusps 2 and 3 fall 24.45 and 61.74 degrees after the Ascendant. The twelve cusps
        // are set one by one, so the opposite ones must not be overwritten later.
        if (S == 20) {
            const double p = FC::Pi - q;
            C[0] = C[12];
            C[1] = C[0] + 0.271666 * q;
            C[2] = C[1] + 0.41438 * q;
            C[3] = C[13];
            C[4] = C[3] + 0.200808 * p;
            C[5] = C[4] + 0.365126 * p;
            C[6] = FC::Pi + C[12];
            C[7] = C[6] + 0.279425 * q;
            C[8] = C[7] + 0.314035 * q;
            C[9] = FC::Pi + C[13];
            C[10] = C[9] + 0.314329 * p;
            C[11] = C[10] + 0.262461 * p;
            opposees = false;
        } else if (S == 19 || S == 4 || S == 5 || S == 6 || S == 7 || S == 13 || S == 14 || S == 21) {
            // a and b are half-houses of the two quadrants: q = 96 degrees gives 16 and 14, hence
            // houses of 32 and 28 degrees.
            const double a = q / 6;
            double b = FC::Pi / 6 - a;
            // When q exceeds half a turn the other quadrant is taken modulo 360: q = 200 gives b =
            // -3.33 + 60 = 56.67 degrees, six of which make 340.
            if (b < 0) b += 60 * FC::Degre;
            if (S == 19) {
                const double A = 2 * a, B = 2 * b;
                double U = A * A / (FC::Pi / 6);
                // Makes the three houses of a quadrant grow evenly. For A = 32 degrees, U = 34.13
                // is folded to 29.87, and the houses measure 29.87, 32 and 34.13, which adds up to
                // 96.
                if (U > A) U = 2 * A - U;
                double W = B * B / (FC::Pi / 6);
                if (W > B) W = 2 * B - W;
                C[3] = C[13];
                C[4] = C[3] + W;
                C[5] = C[4] + B;
                C[0] = C[12];
                C[1] = C[0] + U;
                C[2] = C[1] + A;
            } else {
                double base = EstSystemeMeridien(S) ? C[13] : C[12];
                double u = a, v = b;
                // The first house starts b before the angle and ends a after it, so the angle lies
                // inside it. With q = 90 that is 15 degrees on each side.
                if (EstAngleMilieuMaison(S)) {
                    u = b;
                    v = a;
                    base -= b;
                }
                // Here the IC is the fixed point: cusp 4 is placed first and cusp 1 is reached
                // three houses before it, written as 180 + 30 degrees after cusp 6.
                if (S == 13 || S == 14) {
                    C[3] = base;
                    C[4] = C[3] + 2 * a;
                    C[5] = C[4] + 2 * a;
                    C[0] = C[5] + FC::Pi + 2 * a;
                    C[1] = C[0] + 2 * a;
                    C[2] = C[1] + 2 * a;
                } else {
                    C[0] = base;
                    C[1] = C[0] + u + a;
                    C[2] = C[1] + 2 * a;
                    C[3] = C[2] + 2 * a;
                    C[4] = C[3] + v + b;
                    C[5] = C[4] + 2 * b;
                }
            }
        } else if (S == 8) {
            // Houses 1 and 4 take 15 degrees on each side of their angle, and the gap left between
            // them is halved. With the Ascendant at 0 and the IC at 96, cusps 1 to 4 are -15, 15,
            // 48 and 81.
            const double d = 15 * FC::Degre;
            C[0] = C[12] - d;
            C[1] = C[12] + d;
            C[3] = C[13] - d;
            C[4] = C[13] + d;
            C[2] = C[1] + FC::NormaliserDeuxPi(C[3] - C[1]) / 2;
            C[5] = C[4] + FC::NormaliserDeuxPi(FC::Pi + C[0] - C[4]) / 2;
        } else if (S == 11) {
            // The sign is looked up in the zodiac in use, so the ayanamsa comes off here and is
            // added back to each cusp below.
            const double asc = FC::NormaliserDeuxPi(C[0] - AyanamsaCourant);
            int16_t k;
            {
                const int16_t garde = InversionSignesSlot[SlotCourant];
                // The sign inversion of the current slot is set to 0 for this one lookup and put
                // back right after it.
                InversionSignesSlot[SlotCourant] = 0;
                k = Interne::SigneDeLongitude(asc);
                InversionSignesSlot[SlotCourant] = garde;
            }
            for (int i = 0; i < 12; ++i) {
                // The small offset puts the cusp just inside its sign, so rounding cannot make it
                // read as the end of the sign before.
                C[i] = Interne::DebutSigne(k) + AyanamsaCourant + 0.000001;
                k = static_cast<int16_t>((k + 1) % 12);
            }
            opposees = false;
        } else if (S == 15 || S == 16 || S == 17) {
            static constexpr double kDecalages[6] = {1.5707963267948974, 2.0943951023931966, 2.6179938779914957,
                                                     3.141592653589795,  3.665191429188094,  4.188790204786393};
            // Six steps of 30 degrees in right ascension from R + 90, each projected on the
            // ecliptic like the MC. System 15 starts them 15 degrees earlier, which puts the angle
            // inside the house.
            for (int i = 0; i < 6; ++i) {
                double y = R + kDecalages[i];
                if (S == 15) y -= 0.2617993877991496;
                double d = std::cos(y) * ce;
                if (d == 0) d = 1e-8;
                C[i] = std::atan(std::sin(y) / d);
                if (d < 0) C[i] += FC::Pi;
            }
            if (S == 17) {
                for (int i = 0; i < 3; ++i) {
                    // Exchanging cusps three houses apart and shifting them by 90 degrees turns
                    // tan(y) / cos(eps) into tan(y) * cos(eps). The old C[i] must be saved before
                    // it is overwritten.
                    const double bas = C[i];
                    C[i] = C[i + 3] - FC::DemiPi;
                    C[i + 3] = bas + FC::DemiPi;
                }
            }
        } else if (S == 18) {
            // Eight sectors instead of twelve, so the opposite step further down pairs entries
            // four apart.
            N = 8;
            const double h = FC::Pi / 4;
            if (CodeDemarrage == 310 || CodeDemarrage == 410) {
                C[0] = CodeDemarrage == 310 ? C[12] + h / 2 : C[12];
                // The sectors run against the order of the zodiac, 45 degrees at a time.
                for (int j = 1; j < 8; ++j) C[j] = C[j - 1] - h;
            } else if (CodeDemarrage == 379) {
                C[0] = C[12];
                C[2] = FC::Pi + C[13];
                C[1] = FC::MilieuAngles(2, C[2], C[0], FC::DeuxPi);
                C[3] = FC::MilieuAngles(2, FC::Pi + C[0], C[2], FC::DeuxPi);
                for (int j = 4; j < 8; ++j) C[j] = FC::Pi + C[j - 4];
            } else {
                double est;
                {
                    GardeSlotCourant garde(s);
                    // With latitude 0 this gives the Ascendant as seen from the equator, stored
                    // below as point 32. The guard matters because the formula reads the obliquity
                    // of the current slot.
                    est = CalculerAscendant(0, R);
                }
                Interne::PlacerLongitudeApparente(s, 32, est);
                const double X = FC::MilieuAngles(-1, C[12], LongitudeTropicalePoint[s][32], FC::DeuxPi);
                // g spreads over the sectors the amount by which X - MC differs from 90 degrees.
                // For X - MC = 98, g = 1 and Y = MC + 49, so C[1] = MC + 72, C[0] = MC + 117, C[2]
                // = MC + 26 and C[3] = MC - 19; C[5] = MC - 108 is exactly opposite C[1].
                const double g = (FC::NormaliserDeuxPi(X - C[13] - FC::Pi) - FC::DemiPi) / 8;
                const double Y = FC::MilieuAngles(-1, FC::Pi + C[13], X, FC::DeuxPi);
                C[1] = (g + h) / 2 + Y;
                C[0] = C[1] + h;
                C[2] = C[1] - h - g;
                C[3] = C[2] - h;
                C[4] = C[3] - h + g;
                C[5] = C[4] - h;
                C[6] = C[5] - h - g;
                C[7] = C[6] - h;
            }
        }
    }

    // 11. Opposite cusps.
    if (opposees) CorrigerCuspesSysteme(static_cast<int16_t>(N), s);

    // 12. Polar latitudes: the frame is turned when the MC degree lies below the horizon.
    if (OptInt[189] == 1 && std::abs(phi) > FC::DemiPi - eps) {
        const double M = FC::NormaliserDeuxPi(FC::Pi + C[13]);
        double dec = 0, ra = M;
        // At 0 and 180 degrees the ecliptic crosses the equator, so declination 0 and a right
        // ascension equal to M already hold.
        if (!(std::abs(M - FC::Pi) < 1e-10 || std::abs(M) < 1e-10)) {
            GardeSlotCourant garde(s);
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, M, dec, ra);
        }
        double hauteur = 0, azimut = 0;
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, R, dec, ra, hauteur, azimut);
        if (hauteur < 0) {
            // The two angles are turned with the cusps, so the house numbers stay attached to
            // them.
            for (double& c : C) c = FC::NormaliserDeuxPi(FC::Pi + c);
        }
    }

    // 13. Derived houses: the houses renumbered from another house.
    if ((CommandesNiveaux[s] == 453 && OptInt[206] >= 207) || S == 21) {
        // c is how many houses the numbering moves: 211 gives 3, so the old house 4 becomes house
        // 1. When OptInt[71] is 2 it moves the other way, and house 1 takes the old house 10.
        int c = OptInt[206] - 208;
        if (S == 21) {
            c = OptInt[71] == 2 ? 4 : 7;
            if (OptInt[206] >= 207) OptInt[206] = 208;
        }
        // The zodiacal cusps serve as working space here, because the last step rewrites them
        // anyway.
        auto& travail = CuspesSlot[s];
        int k = 0;
        for (int i = 0; i < 12; ++i) {
            if (OptInt[71] == 2) {
                k = i - c;
                if (k < 0) k += N;
            } else {
                k = i + c;
                if (k >= N) k -= N;
            }
            travail[i] = C[k];
        }
        for (int i = 0; i < 12; ++i) C[i] = travail[i];
        C[12] = C[0];
        C[13] = C[3];
        if (S == 7 || S == 13) {
            // These systems have the angle inside the house, so it is moved by whole houses
            // instead of being read from a cusp. k keeps its value from the last pass: c = 3
            // leaves k = 2 and shifts the angles by 90 degrees.
            C[12] = (k + 1) * kDegre30 + AscendantSlot[s];
            C[13] = (k + 1) * kDegre30 + FondDuCielSlot[s];
        }
    }

    // 14. Tropical and zodiacal cusps. The RAMC is the apparent sidereal time and the obliquity
    // the true one, so the cusps found are apparent longitudes already, as are the angles and
    // points that a caller gives: the nutation in longitude is in them once and is not added.
    for (int i = 0; i < 14; ++i) {
        if (C[i] == kCuspeSansValeur) {
            CuspesSlot[s][i] = kCuspeSansValeur;
            continue;
        }
        // Normalised here because the steps above let values leave the range 0 to 2 pi. The
        // zodiacal cusp is taken from this tropical one, so the order matters.
        C[i] = FC::NormaliserDeuxPi(C[i]);
        CuspesSlot[s][i] = FC::NormaliserDeuxPi(C[i] - AyanamsaCourant);
    }
}

// Chooses a house system S and a reference e from the command of the slot's level, then lays the
// houses from that reference. e is a point index, or -1 for the fixed degree in OptSimple[5].
// Several branches return early and leave the cusps as they are.
void CalculerMaisonsSurPoint()
{
    const int16_t s = SlotCourant;
    const int16_t d = CommandesNiveaux[s];
    if (SystemeMaisonsSlot[s] == 106) CalculerMaisonsUraniennes();

    int16_t S = 0;
    int16_t e = 0;
    if (d == 48 || d == 50) {
        if (CodeDemarrage != 358) return;
        S = 5;
        e = 1;
    } else if (d == 334 || d == 335 || d == 336 || d == 573) {
        if (d == 334) e = 30;
        else if (d == 336) e = 0;
        else if (d == 573) e = -1;
        else {
            const int16_t o = OptInt[142];
            if (o == 0) e = 12;
            else if (o == 1) e = 13;
            else if (o == 2 || o == 3) return;
            else e = -1;
        }
        S = OptInt[1] == 7 ? 7 : 5;
    } else if (d == 391) {
        S = 0;
        e = -1;
    } else if (d == 453) {
        S = OptInt[198];
        e = static_cast<int16_t>(OptInt[206] - 1);
        // These values stand for houses, not points. The renumbering inside CalculerMaisons deals
        // with them, so just the supplementary points are refreshed.
        if (e >= 207 && e <= 218) {
            Interne::CalculerPointsSupplementaires(0);
            return;
        }
    } else {
        if (s != 3) {
            if (SystemeMaisonsImpose == -6) {
                SystemeMaisonsSlot[s] = -6;
                SystemeMaisonsEnCours = -6;
            } else if (EstMaisonsUraniennes(SystemeMaisonsImpose)) {
                SystemeMaisonsSlot[s] = SystemeMaisonsImpose;
                CalculerMaisonsUraniennes();
                return;
            }
        }
        if (!(OptInt[142] == 1 && CodeDemarrage == 133)) return;
        S = 0;
        e = 13;
    }

    auto& C = CuspesTropicalesSlot[s];
    if (e >= 0 && e <= 46 && d != 391) {
        const double l = LongitudeTropicalePoint[s][e];
        // The cusp opens a hair before the point, so the point itself falls in house 1 and not at
        // the end of house 12.
        C[0] = l - 0.000001;
        C[3] = l + FC::DemiPi;
    } else if (e == -1 || d == 391) {
        // Set here because CalculerMaisons subtracts this same global at its end. With 30 degrees
        // asked for and an ayanamsa of 24, C[0] is 54 tropical and comes out as 30 in the zodiac.
        AyanamsaCourant = (ZodiaqueCourant != 0 && ZodiaqueCourant != -2) ? AyanamsaSlot[s] : 0;
        C[0] = OptSimple[5] * FC::Degre + AyanamsaCourant;
        C[3] = C[0] + FC::DemiPi;
    } else {
        return;
    }
    CalculerMaisons(S, true, 0, s, JourJulienSlot[s]);
    Interne::CalculerPointsSupplementaires(0);
}

void CalculerMaisonsDate(int16_t S, int16_t s, double jour)
{
    // A slot whose data source is 1 takes its technical date from slot 0.
    const int16_t k = SourceDonneesSlot[s] == 1 ? 0 : s;
    double t = GetDateTechnique(CommandeCarte, JourJulienSlot[k], k);
    if (CodeDemarrage == 317 && AS::EstRechercheSpeciale(CommandeCarte)) t = jour;
    // The longitude of the place is added in degrees before the conversion: 350 at Greenwich and a
    // longitude of 20 give 370, normalised to 10.
    const double r = FC::NormaliserDeuxPi(
        (AutresCalAstronomie::TempsSideralGreenwichDegres(jour, t) + LongitudeLieuSlot[s]) * FC::Degre);
    TempsSideralCourant = r;
    // Must be stored before the call below, which reads the sidereal time from the slot and not
    // from a parameter.
    TempsSideralSlot[s] = r;
    CalculerMaisons(S, false, 0, s, jour);
}

// Twelve equal houses counted from a reference angle that the hook gives in degrees, or from 0
// without it. A reference of 10 puts the cusps at 10, 40 and so on up to 340, with entry 12 at 10
// and entry 13 at 100.
void CalculerMaisonsUraniennes()
{
    const int16_t s = SlotCourant;
    double b = 0;
    const auto& services = Interne::ServicesInstalles();
    const double r = (services.AngleReferenceDial ? services.AngleReferenceDial(s, SystemeMaisonsSlot[s], b) : 0)
                     * FC::Degre;
    for (int i = 0; i < 14; ++i) {
        double v = i < 12 ? FC::NormaliserDeuxPi(r + i * kDegre30) : (i == 12 ? r : r + FC::DemiPi);
        if (SystemeMaisonsSlot[s] == 100) {
            // Witte's Medium Coeli: v is a right ascension.
            double b2 = 0, l2 = 0;
            // Mode 1 converts from equatorial to ecliptic, the reverse of the -1 used elsewhere.
            // The `b` filled in by the hook goes in as the declination, and the latitude that
            // comes out is not used.
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, b, v, b2, l2);
            v = l2;
        }
        CuspesSlot[s][i] = v;
        // The value is already in the zodiac in use, so the ayanamsa is added to get the tropical
        // cusp, the other way round from CalculerMaisons.
        CuspesTropicalesSlot[s][i] = FC::NormaliserDeuxPi(AyanamsaSlot[s] + v);
    }
}

}  // namespace SphereLocale
