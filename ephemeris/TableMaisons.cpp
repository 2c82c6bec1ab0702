/*
 * Computes one row of a house table from the right ascension of the MC. A loop finds the
 * Ascendant, the IC and, for systems with a formula per cusp, cusps 2, 3, 5 and 6; the other
 * systems get their cusps after it, by dividing the circle or by projecting equal steps of right
 * ascension. Cusps 7 to 12 are the first six turned by half a circle, and the polar test comes
 * last because it may turn the whole row. Angles are in radians except the latitude, which arrives
 * in degrees.
 */
#include "ephemeris/TableMaisons.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/FC.h"
#include "core/Vb.h"
#include "ephemeris/PositionsJour.h"

#include <cmath>

namespace EpGenTable {

namespace {

constexpr double kDeg = Vb::Pi / 180.0;
constexpr double kPi = Vb::Pi;

// Systems for which the main loop computes only the Ascendant and the IC; a later block fills
// their cusps.
bool EstRempli(int16_t s)
{
    return s == 4 || s == 5 || s == 6 || s == 7 || s == 13 || s == 14 || s == 15 || s == 16 || s == 17;
}

// Regiomontanus (and Campanus with the projected offset): the cusp at offset y from the meridian.
double Regiomontanus(double ramc, double y, double k, double eps)
{
    const double a = ramc + y;
    const double q = k * std::sin(y) - std::cos(a);
    const double r = SphereLocale::DiviserSinus(a, q);
    double l = std::atan(r / std::cos(eps));
    // The arctangent covers half the circle, so the sign of q picks the other half; the result
    // lies between -90° and 270°.
    if (q < 0) l += kPi;
    return l;
}

}  // namespace

double AscensionDroiteLongitude(double longitude, double obliquite)
{
    return FC::NormaliserDeuxPi(std::atan2(std::sin(longitude) * std::cos(obliquite), std::cos(longitude)));
}

LigneTable CalculerCuspidesTable(int16_t systeme, bool polaire, double latitudeDegres, double ramc, double eps)
{
    LigneTable r;
    auto& c = r.cuspides;
    const double phi = latitudeDegres * kDeg;
    // k reaches 1 at latitude 90° minus the obliquity; beyond it, products such as sin(v) * k can
    // pass 1.
    const double k = std::tan(eps) * std::tan(phi);
    const bool rempli = EstRempli(systeme);
    for (int i = 0; i < 6; ++i) {
        // The offsets run from -90° to 60° in steps of 30°: i = 0 gives the Ascendant, i = 3 the
        // IC.
        const double h = (i - 3) * 30 * kDeg;
        const double f = (i - 3) / 3.0;
        double& l = c[static_cast<size_t>(i)];
        if (i == 0 || i == 3) {
            l = Regiomontanus(ramc, h, k, eps);
            continue;
        }
        if (rempli) continue;
        switch (systeme) {
        case 0:
        case 10: {
            const double fr = ramc + f * kPi / 2;
            const double d = f * k - std::cos(fr);
            double v = std::atan(SphereLocale::DiviserSinus(fr, d));
            if (d < 0) v -= kPi;
            // Systems 0 and 10 share the starting value; 0 refines it by feeding v back six times,
            // 10 keeps it as it is.
            if (systeme == 0)
                for (int n = 0; n < 6; ++n) v = ramc - kPi + f * FC::ArcCosinus(std::sin(v) * k);
            l = std::atan(std::tan(v) / std::cos(eps));
            if (std::cos(v) < 0) l += kPi;
            break;
        }
        case 1: {
            const double x = i * 30 - 90;
            const double s = x + 1 >= 0 ? 1 : -1;
            const double u = -k * std::sin(ramc);
            // p is the arccosine of u, from 0 to 180°: the clamp keeps the root real when u passes
            // 1 in size, and 1e-7 avoids a division by zero.
            double p = std::atan(std::sqrt(std::max(0.0, 1 - u * u)) / (u == 0 ? u + 1e-7 : u));
            if (u < 0) p += kPi;
            const double m = p * (x / 90 - s) + ramc - s * kPi / 2;
            const double kk = -k * s - std::cos(m);
            const double rr = SphereLocale::DiviserSinus(m, kk);
            l = std::atan(rr / std::cos(eps));
            if (l < 0) l += kPi;
            if (std::sin(m) < 0) l += kPi;
            break;
        }
        case 12: {
            // Uses c[0], which the first pass of the loop has set. With a semi-arc of 90° the
            // points lie 120°, 150°, 210° and 240° from ramc, counting the half-turn in ajout.
            const double delta = FC::ArcSinus(std::sin(c[0]) * std::sin(eps));
            const double sa = SphereLocale::CalculerDemiArcDiurne(phi, delta);
            double v = 0, ajout = 0;
            if (i == 1) v = ramc + kPi - 2 * (kPi - sa) / 3;
            else if (i == 2) v = ramc + kPi - (kPi - sa) / 3;
            else if (i == 4) v = ramc + sa / 3, ajout = kPi;
            else v = ramc + 2 * sa / 3, ajout = kPi;
            l = std::atan(std::tan(v) / std::cos(eps)) + ajout;
            if (std::cos(v) < 0) l += kPi;
            break;
        }
        default:   // Regiomontanus (2) and Campanus (3)
            l = Regiomontanus(ramc, systeme == 3 ? std::atan(std::tan(h) * std::cos(phi)) : h, k, eps);
            break;
        }
    }
    // The true Ascendant and IC are put aside here, since the blocks below may overwrite c[0] and
    // c[3].
    c[12] = c[0];
    c[13] = c[3];
    if (systeme == 15 || systeme == 16 || systeme == 17) {
        for (int j = 0; j < 6; ++j) {
            const double a = ramc + (90 + 30 * j - (systeme == 15 ? 15 : 0)) * kDeg;
            double cc = std::cos(a) * std::cos(eps);
            if (cc == 0) cc = 1e-8;
            double l = std::atan(std::sin(a) / cc);
            if (cc < 0) l += kPi;
            c[static_cast<size_t>(j)] = l;
        }
        if (systeme == 17) {
            // Cusps 1 to 3 and 4 to 6 trade places with a quarter turn, so the old values must be
            // read from a copy.
            const auto v = c;
            c[3] = v[0] + kPi / 2;
            c[0] = v[3] - kPi / 2;
            c[4] = v[1] + kPi / 2;
            c[1] = v[4] - kPi / 2;
            c[5] = v[2] + kPi / 2;
            c[2] = v[5] - kPi / 2;
        }
    } else if (rempli) {
        // m is the arc from Ascendant to IC, or 90° for the equal systems. With m = 120°, h is 20°
        // and g is 10°: system 4 puts its cusps 0°, 40°, 80°, 120°, 140° and 160° from the
        // Ascendant, and system 6 starts 10° before it, halfway between those.
        const double m = (systeme == 4 || systeme == 6) ? Vb::ModuloPositif(c[13] - c[12], 2 * kPi) : kPi / 2;
        const double h = m / 6;
        double g = kPi / 6 - h;
        if (g < 0) g += kPi / 3;
        double debut = (systeme == 13 || systeme == 14) ? c[13] : c[12];
        if (systeme == 6 || systeme == 7 || systeme == 13) debut -= g;
        if (systeme == 13 || systeme == 14) {
            c[3] = debut;
            c[4] = c[3] + 2 * h;
            c[5] = c[4] + 2 * h;
            c[0] = c[5] + kPi + 2 * h;
            c[1] = c[0] + 2 * h;
            c[2] = c[1] + 2 * h;
        } else {
            const bool milieu = systeme == 6 || systeme == 7;
            const double a = milieu ? g : h, b = milieu ? h : g;
            c[0] = debut;
            c[1] = c[0] + a + h;
            c[2] = c[1] + 2 * h;
            c[3] = c[2] + 2 * h;
            c[4] = c[3] + b + g;
            c[5] = c[4] + 2 * g;
        }
    }
    for (int j = 0; j < 6; ++j) c[static_cast<size_t>(j + 6)] = c[static_cast<size_t>(j)] + kPi;

    if (90 * kDeg - eps < std::fabs(phi)) {
        const double mc = c[13] + kPi;
        double alpha = 0, delta = 0;
        // At the two equinox points the right ascension is written directly and the declination
        // stays 0.
        if (std::fabs(c[13]) < 1e-10) alpha = kPi;
        else if (std::fabs(c[13] - kPi) < 1e-10) alpha = 0;
        else EpGenEphUser::ConvertirCoordonneesObliquite(-1, eps, 0, mc, delta, alpha);
        double hauteur = 0, azimut = 0;
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, ramc, delta, alpha, hauteur, azimut);
        if (hauteur < 0) {
            r.mcSousHorizon = true;
            if (polaire)
                for (double& v : c) v += kPi;
        }
    }
    for (double& v : c) v = FC::NormaliserDeuxPi(v);
    return r;
}

bool FixerLatitudeMaxTable(int16_t systeme, double obliquite)
{
    if (systeme == 1) {
        LatitudeMaxTable = static_cast<float>(90 - obliquite / kDeg);
        // The minutes are cut, not rounded, so the text does not exceed the limit: 66.56° gives
        // "66.33".
        const int degres = static_cast<int>(LatitudeMaxTable);
        const int minutes = static_cast<int>((LatitudeMaxTable - degres) * 60);
        TexteLatitudeMaxTable = QString::number(degres).rightJustified(2, u'0') + u'.' +
                                QString::number(minutes).rightJustified(2, u'0');
        return false;
    }
    LatitudeMaxTable = 90;
    TexteLatitudeMaxTable = QStringLiteral("90.00");
    return true;
}

}  // namespace EpGenTable
