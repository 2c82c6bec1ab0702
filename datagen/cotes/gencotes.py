#!/usr/bin/env python3
"""The world map's coastline files (mwdb3.all, mwdb4.all, mwdb5.all) and its places (World1.geo).

Coastlines. Source: the World Data Bank II of the U.S. Central Intelligence Agency (public domain),
in the point files of Debian's marble-qt-data (/usr/share/marble/data/mwdbii/*.PNT). Those files
hold 6-byte little-endian records (16-bit code, latitude and longitude in arc minutes), the layout
our map reads, so records are copied as they are, with two changes:
- the start code of every polyline (a code above 5) is brought into a class of our own by the kind
  of line, keeping its last three digits: coasts 1000, islands 5000, lakes and rivers 6000 (the
  water classes, drawn in the map's second colour), glaciers 8000, country borders 2000 (second
  colour). No start code lies between 7000 and 7999, where the map's reading stops.
- the point codes 1 to 5 are the source's level of detail (5 the points kept at the coarsest
  scale); the coarser files keep the points at or above a level, and every polyline start.
mwdb3.all (zones narrower than 50 degrees): every point of the coasts, islands, lakes, glaciers,
borders and rivers. mwdb4.all (zones of 50 to 299 degrees): coasts, islands, lakes and borders,
points of level 2 and above. mwdb5.all (the whole world): coasts, islands and lakes at level 3 and
above, borders at level 4 and above.

Places. Source: our atlas towns (../geo/villes.tsv, GeoNames, CC-BY 4.0): every town of at least
POPULATION_MONDE inhabitants, one line "name - latitude,longitude,0" in the coordinate notation of
place lines (degrees, hemisphere letter, minutes and seconds: 48N5123), by descending population,
in Windows-1252 (names that it cannot write use the ASCII name of the source).
"""
import argparse
import csv
import os
import struct

POPULATION_MONDE = 3_000_000

# (file, new class of its polyline starts, level kept in mwdb4, level kept in mwdb5; None: not kept)
SOURCES = [
    ("PCOAST.PNT", 1000, 2, 3),
    ("PISLAND.PNT", 5000, 2, 3),
    ("PLAKE.PNT", 6000, 2, 3),
    ("PLAKEISLAND.PNT", 5000, 2, 3),
    ("PGLACIER.PNT", 8000, None, None),
    ("PDIFFBORDER.PNT", 2000, 2, 4),
    ("PUSA48.DIFF.PNT", 2000, 2, None),
    ("RIVER.PNT", 6000, None, None),
]


def lire_pnt(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    for i in range(len(donnees) // 6):
        yield struct.unpack_from("<hhh", donnees, 6 * i)


def ecrire_cotes(source, sortie, echelle):
    """Writes one coastline file; echelle 3, 4 or 5 chooses the levels kept. Returns the counts."""
    enregistrements = bytearray()
    lignes = points = 0
    for nom, classe, niveau4, niveau5 in SOURCES:
        niveau = {3: 1, 4: niveau4, 5: niveau5}[echelle]
        if niveau is None:
            continue
        for code, latitude, longitude in lire_pnt(os.path.join(source, nom)):
            if code > 5:
                code = classe + code % 1000
                assert not 7000 <= code <= 7999
                lignes += 1
            elif code < niveau:
                continue
            else:
                points += 1
            enregistrements += struct.pack("<hhh", code, latitude, longitude)
    temporaire = sortie + ".tmp"
    with open(temporaire, "wb") as f:
        f.write(enregistrements)
    os.replace(temporaire, sortie)
    return lignes, points


def coordonnee(valeur, positif, negatif):
    secondes = round(abs(valeur) * 3600)
    degres, reste = divmod(secondes, 3600)
    minutes, secondes = divmod(reste, 60)
    return f"{degres}{positif if valeur >= 0 else negatif}{minutes:02d}{secondes:02d}"


def ecrire_lieux(villes, sortie):
    with open(villes, encoding="utf-8", newline="") as f:
        lignes = [l for l in csv.DictReader(f, delimiter="\t") if int(l["population"] or 0) >= POPULATION_MONDE]
    lignes.sort(key=lambda l: (-int(l["population"]), l["nom"]))
    temporaire = sortie + ".tmp"
    with open(temporaire, "wb") as f:
        for l in lignes:
            nom = l["nom"]
            try:
                octets = nom.encode("cp1252")
            except UnicodeEncodeError:
                octets = (l["nom_nd"] or nom).encode("cp1252", "replace")
            ligne = " - %s,%s,0\r\n" % (coordonnee(float(l["lat"]), "N", "S"),
                                        coordonnee(float(l["lon"]), "E", "W"))
            f.write(octets + ligne.encode("ascii"))
    os.replace(temporaire, sortie)
    return len(lignes)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--source", default="/usr/share/marble/data/mwdbii")
    p.add_argument("--villes", required=True)
    p.add_argument("--sortie", required=True)
    a = p.parse_args()
    for echelle in (3, 4, 5):
        lignes, points = ecrire_cotes(a.source, os.path.join(a.sortie, f"mwdb{echelle}.all"), echelle)
        print(f"mwdb{echelle}.all: {lignes} polylines, {points} points")
    print(f"World1.geo: {ecrire_lieux(a.villes, os.path.join(a.sortie, 'World1.geo'))} places")


if __name__ == "__main__":
    main()
