#!/usr/bin/env python3
"""Writes the strengths scripts of the scripted methods (FORCES3FR.dat, FORCES4FR.dat,
FORCES11FR.dat, FORCES12FR.dat) into the program folder given as the only argument.

The scripts are written in the program's own script language (condition lines "«query:caption",
read with the French point, sign and house codes, cp1252 text) from the criteria tables below.
The scores are whole points added to the strength of each of the ten planets:

- method 3, traditional strengths: essential dignity of the sign (domicile, exaltation, exile,
  fall, from the rulership tables of the options), the kind of house (angular, succedent, the
  cadent houses 3 and 9, the cadent houses 6 and 12 counted as the houses of hardship of the
  classical tradition) and the motion (direct or retrograde, for the planets that can turn back);
- method 4, dominant planets of the portrait: the same dignities and houses weighed otherwise, and
  the major aspects (0, 60, 90, 120, 180 degrees) made with the Sun, the Moon and the Ascendant,
  scored 6 when exact falling linearly to 2 at the edge of an 8-degree orb;
- method 11, index of one point a point: the ten planets, the Ascendant and the MC count alike
  in the element and quality tallies of the strengths table;
- method 12, index of 25 points: the luminaries and the Ascendant 3, the MC and the planets from
  Mercury to Uranus 2, Neptune and Pluto 1, so that the tallies of a chart always share 25 points.

Methods 3 and 4 write one row of the criteria table after each criterion (the operator "æ"
writes the running score of each planet). The weights are ours; they follow the usual ordering
of the dignities (domicile above exaltation, exile below fall) and of the houses (angular above
succedent above cadent).
"""
import os
import sys

PLANETES = ["SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU"]
DEG = "\u00b0"          # the natal chart's selector


def init():
    """Every planet starts at 0."""
    return ["\u00ab@[%03d00\u00cd00:" % (p + 1) for p in range(10)]


def si(condition, p, points):
    """Adds points to planet p when the condition holds ('?' adds the second operand when the
    query so far is true)."""
    return "\u00ab%s&@[%03d[%02d?%s:" % (condition, p + 1, p, ("%02d" % points) if points >= 0 else "%d" % points)


def x(p, code):
    return "@x%s%s%s%s" % (PLANETES[p], DEG, code, DEG)


def ou(p, codes):
    return "+".join(x(p, c) for c in codes)


def ligne_table(legende):
    """One row of the criteria table: the running score of each planet after the caption."""
    termes = "&".join("@[=[%02d\u00e600" % p for p in range(10))
    return "\u00ab%s:%s" % (termes, legende)


MAISONS_ANGULAIRES = ["M01", "M04", "M07", "M10"]
MAISONS_SUCCEDENTES = ["M02", "M05", "M08", "M11"]
MAISONS_CADENTES_LIBRES = ["M03", "M09"]
MAISONS_DIFFICILES = ["M06", "M12"]


def criteres_dignites(poids):
    """poids: domicile, exaltation, exile, fall."""
    lignes = []
    for code, points, legende in (("X01", poids[0], "Domicile"), ("X02", poids[1], "Exaltation"),
                                  ("X03", poids[2], "Exil"), ("X04", poids[3], "Chute")):
        lignes += ["' " + legende] + [si(x(p, code), p, points) for p in range(10)]
        lignes.append(ligne_table(legende))
    return lignes


def criteres_maisons(groupes):
    lignes = []
    for codes, points, legende in groupes:
        if points == 0:
            continue
        lignes += ["' " + legende] + [si(ou(p, codes), p, points) for p in range(10)]
        lignes.append(ligne_table(legende))
    return lignes


def methode3():
    lignes = ["Forces planétaires traditionnelles", "' les dix planètes partent de 0"] + init()
    lignes += criteres_dignites((5, 4, -5, -4))
    lignes += criteres_maisons(((MAISONS_ANGULAIRES, 5, "Maison angulaire"),
                                (MAISONS_SUCCEDENTES, 3, "Maison succédente"),
                                (MAISONS_CADENTES_LIBRES, 1, "Maison cadente (III, IX)"),
                                (MAISONS_DIFFICILES, -2, "Maison cadente (VI, XII)")))
    lignes += ["' mouvement : les luminaires ne rétrogradent jamais"]
    lignes += [si(x(p, "DIR"), p, 2) for p in range(2, 10)]
    lignes += [si(x(p, "RET"), p, -4) for p in range(2, 10)]
    lignes.append(ligne_table("Mouvement"))
    return lignes


# The aspect scores: reference point (its number in the script lists, the Ascendant 22), the
# first angle 0, highest 6, lowest 2, orb 8 degrees, distances folded into 0..180, then the
# further angles 60, 90, 120, 180 (tenths of a degree).
def aspects(reference):
    return "@vPLX%sPOS%s%02d0000060208000600090012001800" % (DEG, DEG, reference)


def methode4():
    lignes = ["Planètes dominantes du portrait", "' les dix planètes partent de 0"] + init()
    lignes += criteres_dignites((4, 3, -3, -2))
    lignes += criteres_maisons(((MAISONS_ANGULAIRES, 4, "Maison angulaire"),
                                (MAISONS_SUCCEDENTES, 2, "Maison succédente")))
    for reference, legende in ((1, "Aspects au Soleil"), (2, "Aspects à la Lune"), (22, "Aspects à l\u2019Ascendant")):
        # The column Z gathers the scores of the planets (row = point + 1), then each planet takes
        # its row.
        lignes.append("' " + legende)
        lignes.append("\u00ab@Z=^Z\u00cd00:")
        lignes.append("\u00ab%s:" % aspects(reference))
        lignes.append("\u00ab@[=^[\u00c5^Z:")
        lignes.append(ligne_table(legende))
    return lignes


def index(poids, titre):
    """poids: the ten planets, then the MC (point 19) and the Ascendant (point 20)."""
    points = list(range(10)) + [19, 20]
    return [titre] + ["\u00ab@[%03d00\u00cd%02d:" % (p + 1, w) for p, w in zip(points, poids)]


SCRIPTS = {
    3: methode3,
    4: methode4,
    11: lambda: index([1] * 12, "Index : un point par planète et par angle"),
    12: lambda: index([3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 2, 3], "Index : 25 points partagés entre les planètes et les angles"),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: genscripts.py <program folder>")
    for methode, fabrique in SCRIPTS.items():
        chemin = os.path.join(sys.argv[1], "FORCES%dFR.dat" % methode)
        with open(chemin + ".tmp", "w", encoding="cp1252", newline="\r\n") as f:
            f.write("\n".join(fabrique()) + "\n")
        os.replace(chemin + ".tmp", chemin)


if __name__ == "__main__":
    main()
