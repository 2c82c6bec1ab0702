#!/usr/bin/python3
"""Writes Config2.dat, the colour schemes and the orb sections of the school presets, from the
authored source Schemas.txt and the options catalogue (the factory values every orb section
starts from).

Each scheme becomes a line "KEY:" followed by the 280 entries of the colour table OptCouleur,
one decimal value a line (red + 256 green + 65536 blue). Each orb section becomes a line "KEY:"
followed by its 80 values, ten a line separated by commas: OptInt2(0..49) (the aspect orbs
OptInt2(17 + aspect code) in tenths of a degree among them), then OptInt2(80..109) (the orb
factors of the points 0..29 in percent). The keys the program asks for must all be present.

Usage: genconfig2.py Schemas.txt Slots.tsv Config2.dat
"""

import os
import sys

CLEFS = ["ARCENCIEL", "BLANCARCENCIEL", "ELEMENT4", "FONDBCELEMENT4", "NOIRBLANC", "BLANCNOIR",
         "FONDAZUR", "FONDGRIS", "KARMIQUE2", "HALVEK", "SIMPLIFIE", "STRUCTURAL", "MORVENNE"]

# The orb sections the school presets read.
ORBES = ["DIRUZUZE", "HEINDEL", "GDEORBES", "KARMIQUE1", "PELLADOR", "HUMANISTE", "FENROW", "TOLVENNE",
         "CASPERIN", "GAPP2", "GAPP1", "LOSSAND", "TELMANE", "BELSANDE", "URANIAN", "BONATTI"]
INDEX_ORBES = list(range(0, 50)) + list(range(80, 110))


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
                courante = ligne[1:ligne.index("]")].strip()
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


def usine(chemin):
    """Factory values of OptInt2(0..49) and OptInt2(80..109) from the options catalogue."""
    valeurs = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            c = ligne.rstrip("\n").split("\t")
            if len(c) >= 5 and c[0] == "OptInt2" and c[1].isdigit():
                valeurs[int(c[1])] = int(float(c[4])) if c[4] else 0
    return [valeurs.get(i, 0) for i in INDEX_ORBES]


def orbes(sections, nom, base, vus=()):
    """The 80 values of an orb section: its base (another section or the factory values), then
    "base = NAME", "orbe A = tenths", "facteur P[-Q] = percent", "valeur N = v"."""
    if nom in vus:
        raise Erreur("orb section %s is its own base" % nom)
    table = list(base)
    for gauche, jetons, ou in sections["ORBES " + nom]:
        try:
            mots = gauche.split()
            if mots[0] == "base":
                table = orbes(sections, jetons[0], base, vus + (nom,))
                continue
            valeur = int(jetons[0])
            if len(jetons) != 1:
                raise Erreur("%s: one value expected" % ou)
            bornes = [int(x) for x in mots[1].split("-")]
            for n in range(bornes[0], bornes[-1] + 1):
                if mots[0] == "orbe":
                    if not 1 <= n <= 32 or not 0 <= valeur <= 300:
                        raise Erreur("%s: aspect code 1..32, orb 0..300 tenths" % ou)
                    i = 17 + n
                elif mots[0] == "facteur":
                    if not 0 <= n <= 29 or not 0 <= valeur <= 300:
                        raise Erreur("%s: point 0..29, factor 0..300 percent" % ou)
                    i = 80 + n
                elif mots[0] == "valeur":
                    i = n
                else:
                    raise Erreur("%s: unknown orb line %s" % (ou, mots[0]))
                if i not in INDEX_ORBES or not -32768 <= valeur <= 32767:
                    raise Erreur("%s: entry %d outside the orb section" % (ou, i))
                table[INDEX_ORBES.index(i)] = valeur
        except (ValueError, IndexError, KeyError) as e:
            raise Erreur("%s: %s" % (ou, e))
    return table


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        sections, noms = lire(sys.argv[1])
        base = usine(sys.argv[2])
        manquantes = [c for c in CLEFS if c not in sections] + ["ORBES " + c for c in ORBES
                                                                 if "ORBES " + c not in sections]
        if manquantes:
            raise Erreur("missing schemes: %s" % ", ".join(manquantes))
        lignes = []
        for clef in CLEFS:
            table = [0] * 280
            appliquer(table, sections.get("COMMUN", []), noms)
            appliquer(table, sections[clef], noms)
            lignes.append(clef + ":")
            lignes.extend(str(v) for v in table)
        for clef in ORBES:
            table = orbes(sections, clef, base)
            lignes.append(clef + ":")
            lignes.extend(",".join(str(v) for v in table[i:i + 10]) for i in range(0, 80, 10))
        temporaire = sys.argv[3] + ".tmp"
        with open(temporaire, "w", encoding="ascii", newline="\r\n") as f:
            f.write("\n".join(lignes) + "\n")
        os.replace(temporaire, sys.argv[3])
    except (Erreur, OSError) as e:
        print("genconfig2: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
