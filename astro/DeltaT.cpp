#include "astro/DeltaT.h"

#include <cmath>

namespace DELTAT {
namespace {

// Even years 1620 to 1990, seconds.
constexpr float kTable1620[186] = {
    124.0f, 115.0f, 106.0f, 98.0f, 91.0f, 85.0f, 79.0f, 74.0f, 70.0f, 65.0f,
    62.0f, 58.0f, 55.0f, 53.0f, 50.0f, 48.0f, 46.0f, 44.0f, 42.0f, 40.0f,
    37.0f, 35.0f, 33.0f, 31.0f, 28.0f, 26.0f, 24.0f, 22.0f, 20.0f, 18.0f,
    16.0f, 14.0f, 13.0f, 12.0f, 11.0f, 10.0f, 9.0f, 9.0f, 9.0f, 9.0f,
    9.0f, 9.0f, 9.0f, 9.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 11.0f,
    11.0f, 11.0f, 11.0f, 11.0f, 11.0f, 11.0f, 11.0f, 12.0f, 12.0f, 12.0f,
    12.0f, 12.0f, 13.0f, 13.0f, 13.0f, 13.0f, 14.0f, 14.0f, 14.0f, 15.0f,
    15.0f, 15.0f, 15.0f, 16.0f, 16.0f, 16.0f, 16.0f, 16.0f, 17.0f, 17.0f,
    17.0f, 17.0f, 17.0f, 17.0f, 17.0f, 17.0f, 16.0f, 16.0f, 15.0f, 14.0f,
    13.7f, 13.1f, 12.7f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.3f,
    12.0f, 11.4f, 10.6f, 9.6f, 8.6f, 7.5f, 6.6f, 6.0f, 5.7f, 5.6f,
    5.7f, 5.9f, 6.2f, 6.5f, 6.8f, 7.1f, 7.3f, 7.5f, 7.7f, 7.8f,
    7.9f, 7.5f, 6.4f, 5.4f, 2.9f, 1.6f, -1.0f, -2.7f, -3.6f, -4.7f,
    -5.4f, -5.2f, -5.5f, -5.6f, -5.8f, -5.9f, -6.2f, -6.4f, -6.1f, -4.7f,
    -2.7f, 0.0f, 2.6f, 5.4f, 7.7f, 10.5f, 13.4f, 16.0f, 18.2f, 20.2f,
    21.2f, 22.4f, 23.5f, 23.9f, 24.3f, 24.0f, 23.9f, 23.9f, 23.7f, 24.0f,
    24.3f, 25.3f, 26.2f, 27.3f, 28.2f, 29.1f, 30.0f, 30.7f, 31.4f, 32.2f,
    33.1f, 34.0f, 35.0f, 36.5f, 38.3f, 40.2f, 42.2f, 44.5f, 46.5f, 48.5f,
    50.5f, 52.2f, 53.8f, 54.9f, 55.8f, 56.9f,
};

// Dated steps from 1990: year and seconds.
struct Pas { double annee; double secondes; };
constexpr Pas kPas1990[16] = {
    {1990, 56.9}, {1991, 58}, {1992.5, 59}, {1993.5, 60}, {1994.5, 61}, {1996, 62},
    {1997.5, 63}, {1999, 64}, {2006, 65}, {2009, 66}, {2012.5, 67}, {2015.5, 68},
    {2017, 69}, {2021, 69}, {2025, 70}, {32000, 71},
};

float TableAnnee(int pair) { return kTable1620[(pair - 1620) / 2]; }

}  // namespace

float CalculerDeltaT(float annee)
{
    const double y = annee;
    if (y >= -390 && y <= 948) {
        const float t = static_cast<float>((y - 2000) / 100);
        return static_cast<float>(2715.6 + 573.36 * t + 46.5 * static_cast<double>(t) * t);
    }
    if (y > 948 && y <= 1620) {
        const float t = static_cast<float>((y - 2000) / 100);
        return static_cast<float>(50.6 + 67.5 * t + 22.5 * static_cast<double>(t) * t);
    }
    if (y > 1620 && y <= 1990) {
        const int g = 2 * static_cast<int>(std::floor(y / 2));
        const double a = TableAnnee(g);
        const double b = g >= 1990 ? a : TableAnnee(g + 2);
        // From 1972 each value holds for the two years that follow it.
        if (g >= 1972) return static_cast<float>(a);
        return static_cast<float>(a + (b - a) / 2 * (y - g));
    }
    if (y > 1990 && y <= 2050) {
        int i = 0;
        while (i < 15 && kPas1990[i].annee < y) ++i;
        const Pas& fin = kPas1990[i];
        const Pas& debut = kPas1990[i > 0 ? i - 1 : 0];
        if (debut.annee >= 1972 && debut.annee <= 1990) return static_cast<float>(debut.secondes);
        return static_cast<float>(debut.secondes + (fin.secondes - debut.secondes) / (fin.annee - debut.annee) * (y - debut.annee));
    }
    return static_cast<float>(0.00325 * (y - 1810) * (y - 1810) - 15);
}

}  // namespace DELTAT
