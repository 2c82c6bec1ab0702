#include "astro/DeltaT.h"

#include "core/EntierSur.h"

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

// The joints of the rules, and how far from each joint its correction fades out (years).
constexpr double kJointAncien = -390;   // long-term parabola | first ancient parabola
constexpr double kJointMedieval = 948;  // first ancient parabola | second
constexpr double kJointTable = 1620;    // second ancient parabola | table of even years
constexpr double kJointFutur = 2050;    // table of dated steps | long-term parabola
constexpr double kFondu = 100;

// The published rules, each on its own.
double ParaboleLongTerme(double y) { return 0.00325 * (y - 1810) * (y - 1810) - 15; }

double ParaboleAncienne(double y)
{
    const float t = static_cast<float>((y - 2000) / 100);
    return 2715.6 + 573.36 * t + 46.5 * static_cast<double>(t) * t;
}

double ParaboleMedievale(double y)
{
    const float t = static_cast<float>((y - 2000) / 100);
    return 50.6 + 67.5 * t + 22.5 * static_cast<double>(t) * t;
}

double TableAnnee(int pair) { return kTable1620[(pair - 1620) / 2]; }

// The table of even years, read linearly between its entries.
double TableDesAnnees(double y)
{
    const int g = 2 * Vb::EntierPlancher<int>(y / 2, 1620);
    if (g >= 1990) return TableAnnee(1990);
    const double a = TableAnnee(g), b = TableAnnee(g + 2);
    return a + (b - a) / 2 * (y - g);
}

// The table of dated steps, read linearly between its entries.
double TableDesPas(double y)
{
    int i = 1;
    while (i < 15 && kPas1990[i].annee < y) ++i;
    const Pas& debut = kPas1990[i - 1];
    const Pas& fin = kPas1990[i];
    return debut.secondes + (fin.secondes - debut.secondes) / (fin.annee - debut.annee) * (y - debut.annee);
}

// A rule meeting its neighbour at a joint: the published rule plus a linear correction that is
// the whole gap at the joint and nothing `kFondu` years away from it, on the rule's side.
double Raccorde(double valeur, double y, double joint, double ecartAuJoint)
{
    return valeur + ecartAuJoint * (1 - std::fabs(y - joint) / kFondu);
}

}  // namespace

// The rules by era: two parabolas in centuries for the past (-390 to 948, 948 to 1620), the
// table of even years 1620-1990, the table of dated steps 1990-2050, and the long-term parabola
// outside. Published as they are, these rules do not meet: at 2050 the parabola gives 172 s
// where the table ends at 70 s, a jump that moves the Moon by almost a minute of arc between two
// minutes of time. As is usual for such an extrapolation (the future parabola of the eclipse
// canons carries a term c (2150 - y) for the same reason), each rule outside the tables is given
// a linear correction that makes it meet its neighbour at the joint and vanishes a century away:
// the parabolas bend towards the tables, which are kept as observed. The tables themselves are
// read linearly between their entries, so that no value jumps at an entry either. The result is
// continuous everywhere; a century from any joint each rule is the published one.
float CalculerDeltaT(float annee)
{
    const double y = annee;
    if (std::isnan(y)) return 0.0f;
    double r;
    if (y >= kJointAncien && y <= kJointMedieval) {
        r = ParaboleAncienne(y);
        if (y > kJointMedieval - kFondu) {
            // Meets the medieval parabola as the latter stands at the joint (itself uncorrected there).
            r = Raccorde(r, y, kJointMedieval, ParaboleMedievale(kJointMedieval) - ParaboleAncienne(kJointMedieval));
        }
    } else if (y > kJointMedieval && y <= kJointTable) {
        r = ParaboleMedievale(y);
        if (y > kJointTable - kFondu)
            r = Raccorde(r, y, kJointTable, TableAnnee(1620) - ParaboleMedievale(kJointTable));
    } else if (y > kJointTable && y <= 1990) {
        r = TableDesAnnees(y);
    } else if (y > 1990 && y <= kJointFutur) {
        r = TableDesPas(y);
    } else {
        r = ParaboleLongTerme(y);
        if (y > kJointFutur && y < kJointFutur + kFondu)
            r = Raccorde(r, y, kJointFutur, TableDesPas(kJointFutur) - ParaboleLongTerme(kJointFutur));
        else if (y < kJointAncien && y > kJointAncien - kFondu)
            r = Raccorde(r, y, kJointAncien, ParaboleAncienne(kJointAncien) - ParaboleLongTerme(kJointAncien));
    }
    return static_cast<float>(r);
}

double TempsUniversel(double jourDynamique)
{
    return jourDynamique - CalculerDeltaT(static_cast<float>(2000 + jourDynamique / 365.24219647)) / 86400.0;
}

}  // namespace DELTAT
