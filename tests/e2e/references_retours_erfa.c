/* Independent reference moment of the 2026 solar return of the natal chart of test_retours_moments.cpp
   (Torino, 1975 May 12, 05:40 UT): the moment the Sun's apparent ecliptic longitude of date comes back to
   its natal value, with ERFA 2.0 alone (Debian's liberfa-dev):
     cc -O2 -o references_retours_erfa references_retours_erfa.c -lerfa -lm && ./references_retours_erfa
   The Sun: the Earth's barycentric and heliocentric places (eraEpv00), the Sun taken at the light time,
   the aberration of the Earth's barycentric velocity (eraAb), the ecliptic of date (eraEqec06), the
   nutation in longitude (eraNut06a). Delta T: 45.83 s in May 1975 (the published yearly values 45.48 s
   for 1975.0 and 46.46 s for 1976.0, read linearly), 69.15 s in May 2026 (TT - UTC = 69.184 s). */
#include <erfa.h>
#include <erfam.h>
#include <math.h>
#include <stdio.h>

/* The apparent longitude of the Sun in degrees at a Julian day of terrestrial time. */
static double Soleil(double tt)
{
    double pvh[2][3], pvb[2][3], pvh2[2][3], pvb2[2][3];
    eraEpv00(2400000.5, tt - 2400000.5, pvh, pvb);
    const double tau = sqrt(eraPdp(pvh[0], pvh[0])) * ERFA_AULT / ERFA_DAYSEC;
    eraEpv00(2400000.5, tt - 2400000.5 - tau, pvh2, pvb2);
    double g[3], u[3], v[3], p[3];
    for (int i = 0; i < 3; ++i) {
        g[i] = pvb2[0][i] - pvh2[0][i] - pvb[0][i];
        v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
    }
    const double r = sqrt(eraPdp(g, g));
    for (int i = 0; i < 3; ++i) u[i] = g[i] / r;
    eraAb(u, v, r, sqrt(1 - eraPdp(v, v)), p);
    double ra, dec, l, b, dpsi, deps;
    eraC2s(p, &ra, &dec);
    eraEqec06(2400000.5, tt - 2400000.5, ra, dec, &l, &b);
    eraNut06a(2400000.5, tt - 2400000.5, &dpsi, &deps);
    return eraAnp(l + dpsi) * 180 / ERFA_DPI;
}

int main(void)
{
    const double natal = 2442544.5 + (5 + 40 / 60.0) / 24;
    const double cible = Soleil(natal + 45.83 / 86400);
    double bas = 2461171.5, haut = 2461172.5;
    for (int i = 0; i < 60; ++i) {
        const double m = (bas + haut) / 2;
        double d = Soleil(m + 69.15 / 86400) - cible;
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        if (d < 0) bas = m;
        else haut = m;
    }
    const double s = (bas + 0.5 - floor(bas + 0.5)) * 86400;
    printf("natal Sun %.7f\nreturn JD %.6f = 2026 May 11 %02d:%02d:%04.1f UT\n", cible, bas, (int)(s / 3600),
           (int)fmod(s / 60, 60), fmod(s, 60));
    return 0;
}
