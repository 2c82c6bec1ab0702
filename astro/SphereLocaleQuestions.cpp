// Questions about the houses and angles of a slot, and the points built from the sphere.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/Options.h"

#include <cmath>

namespace SphereLocale {
namespace {

int16_t NombreMaisons(int16_t s) { return SystemeMaisonsSlot[s] == 18 ? 8 : 12; }

}  // namespace

// Indices of N or more wrap round, so with twelve houses 12 reads cusp 0 again, which
// GetCuspeMaisonPoint relies on to close the circle. An index of -1 gives 0.
double GetCuspe(bool inverse, int16_t n, int16_t s)
{
    if (n == -1) return 0;
    const int16_t N = NombreMaisons(s);
    while (n >= N) n -= N;
    if (inverse && SystemeMaisonsSlot[s] == 18) n = static_cast<int16_t>(Interne::InverserMaison(n + 1) - 1);
    // Under ring command 597 the cusps are mundane positions: indices 0 to 11 become the house
    // codes -22 to -11, looked up while s is the current slot.
    if (Interne::CommandeAnneau(s) == 597) {
        double delta = 0;
        GardeSlotCourant garde(s);
        return GetPositionMondaineCode(static_cast<int16_t>(n - 22), delta);
    }
    return CuspesSlot[s][n];
}

double GetDebutMaison(bool calcule, int16_t n, int16_t s)
{
    const auto& T = CuspesTropicalesDemandees ? CuspesTropicalesSlot[s] : CuspesSlot[s];
    const int16_t N = NombreMaisons(s);
    const int16_t m = n;
    // Reversed numbering mirrors the index around house 0, which stays put: with twelve houses 1
    // becomes 11.
    if (OptInt[71] == 2 && n != 0) n = static_cast<int16_t>(N - n);
    double F = 0;
    // Only the first half of the houses is worked out. The rest are opposites, so index 8 of
    // twelve reads entry 2 and adds pi.
    if (n >= N / 2) {
        n = static_cast<int16_t>(n - N / 2);
        F = FC::Pi;
    }
    const int16_t S = SystemeMaisonsSlot[s];
    double b;
    if (calcule || (EstAngleMilieuMaison(S) && OptInt[243] == 2)) {
        if (S == 11) {
            b = T[12] + (OptInt[71] == 2 ? -m : m) * 30 * FC::Degre;
            // m already runs round the whole circle here, so the half turn kept in F must not be
            // added again.
            F = 0;
        } else if (S == 6) {
            const double A = T[12], I = T[13];
            const double q = FC::NormaliserDeuxPi(I - A);
            const double r = FC::Pi - q;
            switch (n) {
            case 0: b = A; break;
            case 1: b = A + q / 3; break;
            case 2: b = A + 2 * q / 3; break;
            case 3: b = I; break;
            case 4: b = I + r / 3; break;
            default: b = I + 2 * r / 3; break;
            }
        } else {
            double c1 = T[n];
            const double c2 = T[(n + 1) % N];
            // Brings both cusps onto the same turn before averaging: 350 and 10 degrees become -10
            // and 10, whose middle is 0 rather than 180.
            if (std::abs(c2 - c1) > FC::Pi) c1 += c2 > c1 ? FC::DeuxPi : -FC::DeuxPi;
            b = FC::NormaliserDeuxPi((c1 + c2) / 2);
        }
    } else {
        b = T[n];
    }
    return FC::NormaliserDeuxPi(F + b);
}

// Gives each house 30 degrees whatever its real width. A point at 22.5 degrees between cusp 0 at
// 10 and cusp 1 at 35 is halfway through, so the result is 15 degrees, in radians.
float GetCuspeMaisonPoint(double lambda, int16_t s)
{
    const int16_t N = NombreMaisons(s);
    lambda = FC::NormaliserDeuxPi(lambda);
    const double c1 = GetCuspe(true, 0, s);
    if (lambda < c1) lambda += FC::DeuxPi;
    int k = 0;
    double precedent = c1, h = c1, g = c1 + FC::DeuxPi;
    while (true) {
        // Cusps are raised by full turns so that they don't decrease along the loop. At k = N the
        // index wraps to cusp 0, one turn higher, which bounds the last house. Leaving through the
        // else branch means h <= lambda < g, so the divisor below is positive.
        double c = GetCuspe(true, static_cast<int16_t>(k), s);
        while (c < c1 || c < precedent) c += FC::DeuxPi;
        precedent = c;
        if (c <= lambda) {
            h = c;
            ++k;
            if (k > N) break;
        } else {
            g = c;
            break;
        }
    }
    return static_cast<float>(30 * FC::Degre * ((k - 1) + (lambda - h) / (g - h)));
}

QString GetTexteSecteurGauquelin(int16_t genre, double P)
{
    if (P == static_cast<double>(kSansPositionMondaine) || P == -0.0000001) return QStringLiteral(".");
    const double d = P / FC::Degre;
    switch (genre) {
    case 1: {
        // Sectors of 10 degrees are numbered against the direction of the angle: 90 degrees gives
        // 28. Values from 36.95 up become 1, because 37 is the start of sector 1 again.
        double v = 37 - d / 10;
        if (v >= 36.95) v = 1;
        return MiseEnForme::FormatAngle(v, 235) + QStringLiteral("g");
    }
    case 2: {
        double v = 19 - d / 20;
        if (v >= 18.95) v = 1;
        return MiseEnForme::FormatAngle(v, 235) + QStringLiteral("g");
    }
    case 3: {
        // Distance to the nearer of 90 and 270 degrees, then divided by 15: 120 degrees gives 30,
        // shown as 2.
        double e;
        if (d <= 90) e = 90 - d;
        else if (d < 180) e = d - 90;
        else if (d <= 270) e = 270 - d;
        else e = d - 270;
        return MiseEnForme::FormatAngle(e / 15, 255) + Ressources::TexteCourt(4644);
    }
    case 4: return MiseEnForme::FormatAngle(d, 10);
    default: return MiseEnForme::FormatAngle(d, CodeDemarrage == 280 ? 222 : 14);
    }
}

bool EstCuspeAxe(int16_t s, int16_t i)
{
    switch (SystemeMaisonsSlot[s]) {
    case 5: return i == 0 || i == 6;
    case 7: case 13: case 15: return false;
    case 14: case 16: return i == 3 || i == 9;
    default: return i == 0 || i == 3 || i == 6 || i == 9;
    }
}

bool EstCuspeAxeUranien(int16_t s, int16_t i)
{
    switch (SystemeMaisonsSlot[s]) {
    case 9: case -1: return i == 0 || i == 3 || i == 6 || i == 9;
    case -6: case -4: return false;
    case -5: return i == 9;
    case -2: return i == 0;
    default: return true;
    }
}

double GetAngle(int16_t n)
{
    const auto& c = CuspesSlot[SlotCourant];
    double v;
    switch (n) {
    case 0: v = c[12]; break;
    case 1: v = c[13]; break;
    case 2: v = c[12] + FC::Pi; break;
    default: v = c[13] + FC::Pi; break;
    }
    if (v >= FC::DeuxPi) v -= FC::DeuxPi;
    return FC::NormaliserDeuxPi(v);
}

void CalculerMaisonPoint(int16_t p, int16_t s)
{
    double est;
    {
        GardeSlotCourant garde(s);
        est = CalculerAscendant(0, TempsSideralSlot[s]);
    }
    Interne::PlacerLongitudeApparente(s, p, est);
    AutresCalAstronomie::EffacerVitessePoint(s, p);
    AutresCalAstronomie::EffacerVitessePoint(s, 19);
    AutresCalAstronomie::EffacerVitessePoint(s, 20);
}

void CalculerAscMCSlot(int16_t v, int16_t p, int16_t s)
{
    GardeSlotCourant garde(s);
    if (s > 0) {
        double jour = JourJulienSlot[s];
        GetDateDirigee(jour, s);
    }
    const double phi = GetLatitudeRadians(s);
    double V = CalculerAscendant(FC::DemiPi - phi, TempsSideralSlot[s] + FC::Pi);
    const double M = CalculerMCRamc(TempsSideralSlot[s]);
    const double I = FC::NormaliserDeuxPi(M + FC::Pi);
    if (I - FC::Pi > V) V += 6.28318530717959;
    if (V < I) V += FC::Pi;
    if (v == 58) V += FC::Pi;
    Interne::PlacerLongitudeApparente(s, p, V);
    AutresCalAstronomie::EffacerVitessePoint(s, p);
}

void PlacerPointLocal(int16_t p, double& a, double& b)
{
    const int16_t s = SlotCourant;
    if (EtatPointSlot[s][p] == 0) {
        JourJulienCalculSlot[s] = JourJulienSlot[s];
        const auto& services = Interne::ServicesInstalles();
        if (services.CalculerPoint) services.CalculerPoint(p);
    }
    if (CodeDemarrage == 58 && OptInt[104] == 0) LatitudePoint[s][p] = 0;
    double delta = 0, alpha = 0;
    Interne::EquatorialDe(LatitudePoint[s][p], LongitudeTropicalePoint[s][p], delta, alpha);
    LatitudeCourante = GetLatitudeRadians(s);
    double A = CalculerDemiArcDiurne(LatitudeCourante, delta);
    // -9999 marks a point without a usable semi-arc; with 0 instead, a and b both fall on the
    // right ascension alphaM.
    if (A == -9999) A = 0;
    double deltaM = 0, alphaM = 0;
    Interne::EquatorialDe(0, FC::Pi + CuspesTropicalesSlot[s][13], deltaM, alphaM);
    // a and b lie one semi-arc to either side of the point opposite cusp entry 13, measured in
    // right ascension and then turned back into longitudes.
    a = ConvertirAscensionDroiteLongitude(alphaM + A);
    b = ConvertirAscensionDroiteLongitude(alphaM - A);
}

}  // namespace SphereLocale
