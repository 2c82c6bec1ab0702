#!/usr/bin/env python3
"""Compares the table of houses written by TableauCommande --command 550 (standard input: Placidus,
the chart's latitude, the year of --date) with values computed here apart from the program: the mean
obliquity of 1 July of the year by IAU 1980 (Meeus, Astronomical Algorithms, eq. 22.2), the
Ascendant of the RAMC (Meeus ch. 14), the Placidus cusps found by halving from their definition
(cusps 11 and 12 a third and two thirds of their own diurnal semi-arc east of the meridian, cusps 2
and 3 two thirds and one third of their nocturnal semi-arc west of the lower meridian), the other
six opposite. Sidereal time to 0.01 s, cusps to 0.0002 degree. Prints each row that differs and
ends with status 1 when one does.
Arguments: the latitude in degrees, the Julian day of 1 July of the year (0h)."""
import math
import sys


def norm(d):
    return d % 360.0


def main(latitude, jour):
    t = (jour - 2451545.0) / 36525.0
    eps = math.radians((84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t ** 3) / 3600.0)
    phi = math.radians(latitude)

    def ra(l):
        return norm(math.degrees(math.atan2(math.sin(math.radians(l)) * math.cos(eps), math.cos(math.radians(l)))))

    def dsa(l):
        d = math.asin(math.sin(math.radians(l)) * math.sin(eps))
        return math.degrees(math.acos(-math.tan(phi) * math.tan(d)))

    def chercher(de, etendue, ecart):
        a, b = de, de + etendue
        for _ in range(60):
            m = (a + b) / 2
            if (ecart(a) < 0) == (ecart(m) < 0):
                a = m
            else:
                b = m
        return norm((a + b) / 2)

    lignes = [l.rstrip("\n").split("\t") for l in sys.stdin if l.strip()]
    if not lignes or len(lignes[0]) != 16 or len(lignes) != 361:
        print("no heading row of 16 columns and 360 rows:", lignes[:1], len(lignes))
        return 1
    fautes = 0
    for r in lignes[1:]:
        mc = float(r[0])
        ramc = ra(mc)
        est = lambda l: math.remainder(ra(l) - ramc, 360.0)
        x = math.radians(ramc)
        asc = norm(math.degrees(math.atan2(-math.cos(x), math.sin(eps) * math.tan(phi) + math.cos(eps) * math.sin(x)))
                   + 180)
        ic = norm(mc + 180)
        dessus = lambda f: chercher(mc, norm(asc - mc), lambda l: est(l) - f * dsa(l))
        dessous = lambda f: chercher(asc, norm(ic - asc), lambda l: norm(est(l)) - (180 - f * (180 - dsa(l))))
        cuspides = {10: mc, 11: dessus(1 / 3), 12: dessus(2 / 3), 1: asc, 2: dessous(2 / 3), 3: dessous(1 / 3)}
        for n in (4, 5, 6, 7, 8, 9):
            cuspides[n] = norm(cuspides[(n + 5) % 12 + 1] + 180)
        ecarts = [abs(float(r[1]) - ramc / 15) * 3600 > 0.01]
        ecarts += [abs(math.remainder(float(r[1 + n]) - cuspides[n], 360.0)) > 0.0002 for n in range(1, 13)]
        ecarts.append(abs(math.remainder(float(r[14]) - asc, 360.0)) > 0.0002)
        if any(ecarts) or r[15] != "0":
            print("MC", r[0], "read", r[1:], "for", ramc / 15, [cuspides[n] for n in range(1, 13)], asc)
            fautes += 1
    print(len(lignes) - 1, "rows,", fautes, "differing")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(float(sys.argv[1]), float(sys.argv[2])))
