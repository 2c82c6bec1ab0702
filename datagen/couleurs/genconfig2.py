#!/usr/bin/python3
"""Writes Config2.dat, the colour schemes of the program, from the authored source Schemas.txt.

Each scheme becomes a line "KEY:" followed by the 280 entries of the colour table OptCouleur,
one decimal value a line (red + 256 green + 65536 blue). The twelve keys the program asks for
must all be present.

Usage: genconfig2.py Schemas.txt Config2.dat
"""

import os
import sys

CLEFS = ["ARCENCIEL", "BLANCARCENCIEL", "ELEMENT4", "FONDBCELEMENT4", "NOIRBLANC", "BLANCNOIR",
         "FONDAZUR", "FONDGRIS", "KARMIQUE2", "HALVEK", "SIMPLIFIE", "STRUCTURAL"]


class Erreur(Exception):
    pass


def index_point(code):
    """Entry of OptCouleur of a chart point (the code-to-index map of the item colours)."""
    table = {0: 193, 1: 194, 2: 195, 3: 196, 4: 197, 5: 198, 6: 199, 7: 200, 8: 201, 9: 202,
             10: 207, 11: 208, 12: 203, 13: 212, 14: 204, 15: 205, 16: 206, 17: 255, 18: 213,
             19: 216, 20: 217, 21: 216, 22: 217, 23: 245, 24: 236, 25: 237, 26: 209, 27: 210,
             28: 211, 29: 214, 30: 239, 31: 240, 32: 221, 33: 222, 34: 243, 47: 231}
    if code in table:
        return table[code]
    if 35 <= code <= 38:
        return 232 + code - 35
    if 39 <= code <= 46:
        return 247 + code - 39
    if 48 <= code <= 55:
        return code + 175
    raise Erreur("no colour entry for point %d" % code)


def index_aspect(code):
    """Entry of OptCouleur of an aspect code."""
    if 1 <= code <= 7:
        return 147 + code
    if 25 <= code <= 30:
        return 172 + code - 25
    if 42 <= code <= 48:
        return 115 + code - 42
    return {49: 109, 31: 178, 32: 179, 33: 107, 34: 108}.get(code, 147 + code)


# Aspect codes in display order (37 codes).
ORDRE_ASPECTS = [int("18242221201927313538283239293730234034424344454647596061626364656648495051"[i:i + 2]) - 17
                 for i in range(0, 74, 2)]


def rgb(r, g, b):
    for v in (r, g, b):
        if not 0 <= v <= 255:
            raise Erreur("component %d outside 0..255" % v)
    return r + 256 * g + 65536 * b


def lire_couleurs(jetons, noms, ou):
    """Colours from a token list: @name or three numbers each; a lone trailing number is kept."""
    couleurs, i = [], 0
    while i < len(jetons):
        j = jetons[i]
        if j.startswith("@"):
            if j[1:] not in noms:
                raise Erreur("%s: unknown colour %s" % (ou, j))
            couleurs.append(noms[j[1:]])
            i += 1
        elif i + 3 <= len(jetons):
            couleurs.append(rgb(*(int(x) for x in jetons[i:i + 3])))
            i += 3
        else:
            couleurs.append(int(j))
            i += 1
    return couleurs


def lire(chemin):
    sections, noms, courante = {}, {}, None
    with open(chemin, encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.split("#")[0].strip()
            if not ligne:
                continue
            ou = "%s:%d" % (chemin, n)
            if ligne.startswith("["):
                courante = ligne[1:ligne.index("]")]
                if courante in sections:
                    raise Erreur("%s: section %s twice" % (ou, courante))
                sections[courante] = []
                continue
            if courante is None:
                raise Erreur("%s: line outside a section" % ou)
            if "=" not in ligne:
                raise Erreur("%s: expected '='" % ou)
            gauche, droite = (x.strip() for x in ligne.split("=", 1))
            if courante == "COULEURS":
                noms[gauche] = lire_couleurs(droite.split(), noms, ou)[0]
            else:
                sections[courante].append((gauche, droite.split(), ou))
    return sections, noms


def appliquer(table, lignes, noms):
    for gauche, jetons, ou in lignes:
        try:
            if gauche.startswith("signe "):
                s = int(gauche.split()[1])
                c = lire_couleurs(jetons, noms, ou)
                table[181 + s] = c[0]
                if len(c) > 1:
                    table[135 + s] = c[1]
                if len(c) > 2:
                    table[123 + s] = c[2]
            elif gauche.startswith("point "):
                table[index_point(int(gauche.split()[1]))] = lire_couleurs(jetons, noms, ou)[0]
            elif gauche == "points":
                c = lire_couleurs(jetons, noms, ou)[0]
                for p in list(range(0, 47)):
                    table[index_point(p)] = c
            elif gauche == "planetes":
                c = lire_couleurs(jetons, noms, ou)
                if len(c) != 10:
                    raise Erreur("%s: ten colours expected" % ou)
                for p in range(10):
                    table[index_point(p)] = c[p]
            elif gauche == "aspects":
                a, b, c = lire_couleurs(jetons, noms, ou)
                for code in ORDRE_ASPECTS:
                    table[index_aspect(code)] = a if code in (2, 3, 5, 6) else (b if code in (4, 7, 18, 20) else c)
            else:
                bornes = [int(x) for x in gauche.split("-")]
                valeur = lire_couleurs(jetons, noms, ou)[0]
                for i in range(bornes[0], bornes[-1] + 1):
                    table[i] = valeur
        except (ValueError, IndexError, KeyError) as e:
            raise Erreur("%s: %s" % (ou, e))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        sections, noms = lire(sys.argv[1])
        manquantes = [c for c in CLEFS if c not in sections]
        if manquantes:
            raise Erreur("missing schemes: %s" % ", ".join(manquantes))
        lignes = []
        for clef in CLEFS:
            table = [0] * 280
            appliquer(table, sections.get("COMMUN", []), noms)
            appliquer(table, sections[clef], noms)
            lignes.append(clef + ":")
            lignes.extend(str(v) for v in table)
        temporaire = sys.argv[2] + ".tmp"
        with open(temporaire, "w", encoding="ascii", newline="\r\n") as f:
            f.write("\n".join(lignes) + "\n")
        os.replace(temporaire, sys.argv[2])
    except (Erreur, OSError) as e:
        print("genconfig2: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
