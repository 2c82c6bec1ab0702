#!/usr/bin/env python3
"""Writes Demarca.dat, the French demarcation line of 1940 as the program reads it: pairs of
numbers, latitude then longitude in degrees (north and east positive), one point a line, east to
west. The points are the towns of ligne1940.tsv, placed by their GeoNames coordinates in
../geo/villes.tsv (see README.md for what each point is).

Usage: gendemarca.py --points ligne1940.tsv --villes villes.tsv --sortie Demarca.dat
"""
import argparse
import csv
import os
import sys
import tempfile

MAX_POINTS = 23  # the reader takes the first point and up to 22 more


def lire_villes(chemin):
    """(name, ISO code) -> list of (division, lat, lon)."""
    villes = {}
    with open(chemin, encoding="utf-8", newline="") as f:
        lecteur = csv.DictReader(f, delimiter="\t")
        for r in lecteur:
            villes.setdefault((r["nom"], r["iso"]), []).append((r["adm1"], float(r["lat"]), float(r["lon"])))
    return villes


def points(chemin_points, villes):
    resultat = []
    with open(chemin_points, encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f, delimiter="\t"):
            cle = (r["ville"], r["pays"])
            candidats = villes.get(cle, [])
            division = (r.get("division") or "").strip()
            if division:
                candidats = [c for c in candidats if c[0] == division]
            if len(candidats) != 1:
                raise SystemExit(f"{r['ville']} ({r['pays']}): {len(candidats)} towns of that name in the atlas source")
            _, lat, lon = candidats[0]
            resultat.append((r["role"], r["ville"], lat, lon))
    return resultat


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--points", required=True)
    p.add_argument("--villes", required=True)
    p.add_argument("--sortie", required=True)
    a = p.parse_args()
    liste = points(a.points, lire_villes(a.villes))
    if not 2 <= len(liste) <= MAX_POINTS:
        raise SystemExit(f"{len(liste)} points: the reader takes 2 to {MAX_POINTS}")
    for (_, v0, _, lon0), (_, v1, _, lon1) in zip(liste, liste[1:]):
        if not lon1 < lon0:
            raise SystemExit(f"{v1} is not west of {v0}: the points run east to west")
    texte = "".join(f"{lat:.5f},{lon:.5f}\r\n" for _, _, lat, lon in liste)
    dossier = os.path.dirname(os.path.abspath(a.sortie))
    with tempfile.NamedTemporaryFile("w", dir=dossier, delete=False, newline="", encoding="ascii") as t:
        t.write(texte)
    os.chmod(t.name, 0o644)
    os.replace(t.name, a.sortie)
    return 0


if __name__ == "__main__":
    sys.exit(main())
