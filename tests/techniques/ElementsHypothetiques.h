#pragma once
// An independent position of the Uranian school's hypothetical planets: their published elements
// through Kepler's equation, seen from the Earth of a low-accuracy solar theory. Written for the
// tests, apart from the program's own element parser and Kepler solution.

#include <array>
#include <cmath>
#include <cstdint>

namespace elements_hypothetiques {

inline constexpr double kDegre = 0.0174532925199433;

// ---- An independent position: the published elements through Kepler's equation --------------

struct ElementsPublies {
    int16_t point;
    double a, e, i, noeud, perihelie, anomalie, mouvement;   // AU, -, degrees, degrees a century
};

// The eight hypothetical planets of the Uranian school: mean elements of 1900 Jan 0.5 (JD 2415020.5),
// the node moving with the general precession (1.396 degrees a century); from the element tables
// published with the Uranian ephemerides (Cupido .. Poseidon).
inline constexpr ElementsPublies kHypothetiques[] = {
    {39, 40.99837, 0.00460, 1.0833, 129.8325, 171.4333, 163.7409, 137.13640},
    {40, 50.66744, 0.00245, 1.05, 161.3339, 148.1796, 27.6496, 99.81803},
    {41, 59.21436, 0.00120, 0, 0, 299.044, 165.1232, 79.006337},
    {42, 64.81690, 0.00305, 0, 0, 208.8801, 169.0193, 68.98746},
    {43, 70.29949, 0, 0, 0, 138.0533, 0, 61.0765},
    {44, 73.62765, 0, 0, 0, 351.3350, 0, 56.98245},
    {45, 77.25568, 0, 0, 0, 55.8983, 0, 53.015987},
    {46, 83.66907, 0, 0, 0, 165.5163, 0, 47.03868},
};

inline constexpr double kEpoque = 2415020.5;

// Heliocentric ecliptic vector of the elements at a Julian day (Newton's method on Kepler's equation).
inline std::array<double, 3> Heliocentrique(const ElementsPublies& el, double jd)
{
    const double t = (jd - kEpoque) / 36525;
    const double M = (el.anomalie + el.mouvement * t) * kDegre;
    double E = M;
    for (int k = 0; k < 50; ++k) E -= (E - el.e * std::sin(E) - M) / (1 - el.e * std::cos(E));
    const double nu = 2 * std::atan2(std::sqrt(1 + el.e) * std::sin(E / 2), std::sqrt(1 - el.e) * std::cos(E / 2));
    const double r = el.a * (1 - el.e * std::cos(E));
    const double u = nu + el.perihelie * kDegre;
    const double O = (el.noeud + 1.396 * t) * kDegre, i = el.i * kDegre;
    return {r * (std::cos(O) * std::cos(u) - std::sin(O) * std::sin(u) * std::cos(i)),
            r * (std::sin(O) * std::cos(u) + std::cos(O) * std::sin(u) * std::cos(i)), r * std::sin(u) * std::sin(i)};
}

// The Earth's heliocentric vector from the low-accuracy Sun of Meeus, Astronomical Algorithms,
// chapter 25 (good to 0.01 degree: a few ten-thousandths of a degree seen from 40 AU).
inline std::array<double, 3> Terre(double jd)
{
    const double T = (jd - 2451545) / 36525;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDegre;
    const double e = 0.016708634 - 0.000042037 * T;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double soleil = (L0 + C) * kDegre;
    const double R = 1.000001018 * (1 - e * e) / (1 + e * std::cos(M + C * kDegre));
    return {-R * std::cos(soleil), -R * std::sin(soleil), 0};
}

inline double LongitudeGeocentrique(const ElementsPublies& el, double jd)
{
    const auto p = Heliocentrique(el, jd);
    const auto t = Terre(jd);
    return std::fmod(std::atan2(p[1] - t[1], p[0] - t[0]) / kDegre + 360, 360);
}

}  // namespace elements_hypothetiques
