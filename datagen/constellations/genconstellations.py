#!/usr/bin/env python3
"""Writes Constel.000, the constellation boundaries and abbreviation places of the sky maps.

Sources (Debian package kstars-data, GPL-2+, see README.md):
  cbounds.dat  the IAU constellation boundaries (Delporte 1930) at J2000, one ":Name" record per
               constellation, then its corners "RA(hours) Dec(degrees) flag" about a degree
               apart; flag 0 marks a corner whose side is drawn by a neighbour already.
  cnames.dat   "HHMMSS+DDMMSSAbb NAME" under "C Western": the place of each constellation's label and its
               abbreviation.

Output, one record a line (plain text, Windows-1252):
  "#Abb"                          start of a constellation
  "X HH MM +DD.D Abb"             place of its abbreviation ("Y" for the twelve zodiacal ones)
  "N HH MM+DD.DD"                 first corner of a boundary line
  "  HH MM+DD.DD"                 next corner, joined to the one before
  ""                              end of a constellation
Right ascension in hours at columns 3-4 and whole minutes at 6-7, declination in degrees at 8-13
(8-12 for the label), the abbreviation from column 14.
"""
import argparse
import pathlib
import sys

ATTRIBUTION = """Constel.000: the IAU constellation boundaries (E. Delporte, 1930) at J2000 and the
places of the constellations' abbreviations, made from the files cbounds.dat and cnames.dat of
KStars (Debian package kstars-data), copyright the KStars team, licensed under the GNU General
Public License version 2 or later (https://www.gnu.org/licenses/old-licenses/gpl-2.0.html).
Constel.000 is distributed under the same licence.
"""

ZODIAQUE = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"}


def heures_minutes(ra):
    ra %= 24.0
    total = int(round(ra * 60))
    total %= 24 * 60
    return total // 60, total % 60


def lire_noms(chemin):
    """Full name in upper case (spaces removed) -> (abbreviation, RA hours, Dec degrees)."""
    noms = {}
    culture = ""
    for ligne in chemin.read_text(encoding="latin-1").splitlines():
        if ligne.startswith("C "):
            culture = ligne[2:].strip()
            continue
        # Only the western constellations, the IAU's.
        if culture != "Western" or len(ligne) < 17 or not ligne[:6].isdigit():
            continue
        ra = int(ligne[0:2]) + int(ligne[2:4]) / 60 + int(ligne[4:6]) / 3600
        signe = -1 if ligne[6] == "-" else 1
        dec = signe * (int(ligne[7:9]) + int(ligne[9:11]) / 60 + int(ligne[11:13]) / 3600)
        abr = ligne[13:16]
        nom = ligne[17:].strip().upper().replace(" ", "")
        noms[nom] = (abr, ra, dec)
    return noms


def lire_limites(chemin):
    """[(name, [(ra, dec, flag), ...]), ...] in the file's order."""
    groupes = []
    for ligne in chemin.read_text(encoding="latin-1").splitlines():
        if ligne.startswith(":"):
            groupes.append((ligne[1:].strip(), []))
        elif ligne.strip() and groupes:
            champs = ligne.split()
            groupes[-1][1].append((float(champs[0]), float(champs[1]), int(champs[2])))
    return groupes


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True, help="folder of cbounds.dat and cnames.dat")
    p.add_argument("--sortie", required=True)
    a = p.parse_args()
    source = pathlib.Path(a.source)
    noms = lire_noms(source / "cnames.dat")
    groupes = lire_limites(source / "cbounds.dat")
    lignes = []
    ecrits = set()
    coins = 0
    for nom, points in groupes:
        cle = nom.upper().replace(" ", "")
        # Serpens is given in two parts, Caput and Cauda; cnames.dat names it once.
        if cle not in noms and cle.startswith("SERPENS"):
            cle = "SERPENS"
        if cle not in noms:
            sys.exit(f"constellation without a name in cnames.dat: {nom}")
        abr, ra, dec = noms[cle]
        lignes.append("#" + abr)
        if abr not in ecrits:
            h, m = heures_minutes(ra)
            lignes.append(f"{'Y' if abr in ZODIAQUE else 'X'} {h:02d} {m:02d}{dec:+5.1f} {abr}")
            ecrits.add(abr)
        if points and points[-1][:2] != points[0][:2]:
            points = points + [points[0]]
        precedent = None
        for i, (ra, dec, drapeau) in enumerate(points):
            h, m = heures_minutes(ra)
            if (h, m, round(dec, 2)) == precedent and drapeau:
                continue
            debut = i == 0 or drapeau == 0
            lignes.append(f"{'N' if debut else ' '} {h:02d} {m:02d}{dec:+6.2f}")
            precedent = (h, m, round(dec, 2))
            coins += 1
        lignes.append("")
    sortie = pathlib.Path(a.sortie)
    sortie.mkdir(parents=True, exist_ok=True)
    (sortie / "Constel.000").write_bytes(("\r\n".join(lignes) + "\r\n").encode("cp1252"))
    (sortie / "Constel.txt").write_text(ATTRIBUTION, encoding="utf-8")
    print(f"Constel.000: {len(groupes)} boundary records, {len(ecrits)} abbreviations, {coins} corners")


if __name__ == "__main__":
    main()
