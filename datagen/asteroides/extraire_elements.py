#!/usr/bin/env python3
"""Extracts the osculating elements of the asteroids of the program's asteroid files from the
JPL Small-Body Database table that Debian's kstars-data ships (/usr/share/kstars/asteroids.dat,
JSON) and writes elements.tsv, which the build reads.

    python3 extraire_elements.py /usr/share/kstars/asteroids.dat > elements.tsv

The entries keep the alphabetical order of the names; entry m has the code 220 + m, and the
program looks for some bodies at fixed codes (238 Ceres, 243 Chiron, 256 Eris, 265 Haumea,
285 Juno, 290 Makemake, 306 Pallas, 321 Sedna, 338 Vesta), which this script checks.
"""
import json
import re
import sys

# Minor-planet numbers of the 121 entries, in their order.
NUMEROS = [
    # 220-237
    588, 398, 96, 259, 54, 29, 90, 407, 43, 105, 8405, 5, 36, 881, 94, 324, 28, 107,
    1,  # 238 Ceres
    19521, 10199, 627, 623,
    2060,  # 243 Chiron
    34, 65, 41, 511, 349, 78, 99, 60558, 60, 13, 221, 62,
    136199,  # 256 Eris
    433, 15, 31, 52, 75, 8, 19, 225088,
    136108,  # 265 Haumea
    6, 100, 624, 103, 121, 46, 944, 38628, 10, 10370, 238, 704, 112, 14, 7, 42, 28978, 899, 89,
    3,  # 285 Juno
    114, 216, 1181, 1930,
    136472,  # 290 Makemake
    149, 18, 9, 93, 57, 128, 7066, 307, 71, 44, 1143, 52872, 171, 90482, 49,
    2,  # 306 Pallas
    55, 11, 617, 679, 201, 399, 5145, 26, 16, 50000, 120347, 275, 80, 155,
    90377,  # 321 Sedna
    580, 86, 140, 251, 896, 87, 81, 23, 24, 17, 42355, 30, 447, 174567, 20000, 499,
    4,  # 338 Vesta
    12, 472235,
]

FIXES = {238: "Ceres", 243: "Chiron", 256: "Eris", 265: "Haumea", 285: "Juno", 290: "Makemake",
         306: "Pallas", 321: "Sedna", 338: "Vesta"}


def main():
    source = json.load(open(sys.argv[1], encoding="utf-8"))
    champs = source["fields"]
    par_numero = {}
    for ligne in source["data"]:
        r = dict(zip(champs, ligne))
        m = re.match(r"\s*(\d+)\s+(.+?)\s*(\(.*\))?$", r["full_name"])
        if m:
            par_numero[int(m.group(1))] = (m.group(2), r)
    if len(NUMEROS) != 121 or len(set(NUMEROS)) != 121:
        sys.exit("the list must hold 121 different bodies")
    print("# Osculating heliocentric elements, ecliptic and equinox J2000, from the JPL Small-Body")
    print("# Database as shipped in Debian's kstars-data (asteroids.dat). Angles in degrees, a in AU,")
    print("# epoch in Julian days (TDB).")
    print("code\tnumero\tnom\tepoque\ta\te\ti\tnoeud\tperihelie\tanomalie\tclasse")
    noms = []
    for m, numero in enumerate(NUMEROS):
        nom, r = par_numero[numero]
        code = 220 + m
        if code in FIXES and FIXES[code] != nom:
            sys.exit(f"code {code} must be {FIXES[code]}, not {nom}")
        noms.append(nom)
        epoque = float(r["epoch_mjd"]) + 2400000.5
        print(f"{code}\t{numero}\t{nom}\t{epoque}\t{r['a']}\t{r['e']}\t{r['i']}\t{r['om']}\t{r['w']}"
              f"\t{r['ma']}\t{r['class']}")
    if noms != sorted(noms):
        sys.exit("the names must be in alphabetical order")


if __name__ == "__main__":
    main()
