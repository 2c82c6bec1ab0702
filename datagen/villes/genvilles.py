#!/usr/bin/env python3
"""The town list of the MC and Ascendant conjunctions (VillesDastrel.dat).

Rule: every town of the atlas source (../geo/villes.tsv, GeoNames, CC-BY 4.0) with at least
1,000,000 inhabitants gets its geodetic MC and Ascendant (the geodetic equivalents of Sepharial,
"The Science of Foreknowledge", 1918): the right ascension of the MC is the town's east longitude
(Greenwich has 0 Aries on its MC), the MC is the ecliptic point of that right ascension, and the
Ascendant is that of the same right ascension of the MC at the town's geographic latitude; the
obliquity is the mean obliquity of J2000, 23 26' 21.448" (IAU 1976).

Line layout: town name, country name (ISO 3166-1 of the Debian package iso-codes), MC, Ascendant,
separated by tabs; a position is degrees, minutes and seconds as DD.MMSS followed by the two
letters of its sign (AR TA GE CE LE VI LI SC SG CP AQ PI). UTF-8, in descending population.
"""
import argparse
import csv
import json
import math

SIGNES = ["AR", "TA", "GE", "CE", "LE", "VI", "LI", "SC", "SG", "CP", "AQ", "PI"]
OBLIQUITE = math.radians(23 + 26 / 60 + 21.448 / 3600)
POPULATION_MINIMALE = 1_000_000


def position(longitude):
    """DD.MMSS and the sign letters of an ecliptic longitude in degrees, to the second."""
    secondes = round(longitude % 360 * 3600) % (360 * 3600)
    signe, reste = divmod(secondes, 30 * 3600)
    degres, reste = divmod(reste, 3600)
    minutes, secondes = divmod(reste, 60)
    return f"{degres}.{minutes:02d}{secondes:02d}{SIGNES[signe]}"


def mc(ramc):
    return math.degrees(math.atan2(math.sin(ramc), math.cos(ramc) * math.cos(OBLIQUITE))) % 360


def ascendant(ramc, latitude):
    phi = math.radians(latitude)
    return math.degrees(math.atan2(math.cos(ramc), -(math.sin(ramc) * math.cos(OBLIQUITE)
                                                     + math.tan(phi) * math.sin(OBLIQUITE)))) % 360


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True)
    p.add_argument("--pays", default="/usr/share/iso-codes/json/iso_3166-1.json")
    p.add_argument("--sortie", required=True)
    a = p.parse_args()
    with open(a.pays, encoding="utf-8") as f:
        noms = {e["alpha_2"]: e.get("common_name", e["name"]) for e in json.load(f)["3166-1"]}
    villes = []
    with open(a.source, encoding="utf-8", newline="") as f:
        for v in csv.DictReader(f, delimiter="\t"):
            if int(v["population"]) < POPULATION_MINIMALE:
                continue
            ramc = math.radians(float(v["lon"]) % 360)
            villes.append((-int(v["population"]), v["nom"], noms.get(v["iso"], v["iso"]),
                           position(mc(ramc)), position(ascendant(ramc, float(v["lat"])))))
    villes.sort()
    with open(a.sortie, "w", encoding="utf-8", newline="\n") as f:
        for _, nom, pays, m, asc in villes:
            f.write(f"{nom}\t{pays}\t{m}\t{asc}\n")


if __name__ == "__main__":
    main()
