#!/usr/bin/env python3
"""Compares the day positions written by TableauCommande --command 549 (standard input) with the
independent values of data/references_ephemerides.tsv (astronomy-engine 2.1.19, see its .mjs):
sidereal time to 0.1 s, longitudes of the Sun to Pluto and of the Moon at 12h to 0.1' (Neptune 0.2',
the shipped table's own distance to astronomy-engine), declinations to 0.5'. Prints each day that
differs and ends with status 1 when one does."""
import math
import sys


def ecart(a, b, tour):
    return abs(math.remainder(a - b, tour))


def main(reference):
    lignes = [l.rstrip("\n").split("\t") for l in sys.stdin if l.strip()]
    if not lignes or lignes[0][0] != "Date" or len(lignes[0]) != 29:
        print("no heading row of 29 columns:", lignes[:1])
        return 1
    calcule = {l[0]: l for l in lignes[1:]}
    fautes = 0
    jours = 0
    with open(reference, encoding="utf-8") as f:
        for ligne in f:
            r = ligne.rstrip("\n").split("\t")
            c = calcule.get(r[0])
            if c is None:
                print("missing day", r[0])
                fautes += 1
                continue
            jours += 1
            if ecart(float(c[1]), float(r[1]), 24) * 3600 >= 0.1:
                print(r[0], "sidereal time", c[1], r[1])
                fautes += 1
            for k in range(10):
                limite = 0.2 if k == 8 else 0.1
                if ecart(float(c[2 + k]), float(r[2 + k]), 360) * 60 >= limite:
                    print(r[0], "longitude of row", k + 1, c[2 + k], r[2 + k])
                    fautes += 1
                if abs(float(c[19 + k]) - float(r[13 + k])) * 60 >= 0.5:
                    print(r[0], "declination of row", k + 1, c[19 + k], r[13 + k])
                    fautes += 1
            if ecart(float(c[18]), float(r[12]), 360) * 60 >= 0.1:
                print(r[0], "Moon at 12h", c[18], r[12])
                fautes += 1
    if jours != 31 or len(calcule) != 31:
        print("expected the 31 days of January 2024, got", len(calcule))
        fautes += 1
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
