#!/usr/bin/python3
"""Builds the program's single-byte symbol fonts Velmor11, VelmorA and VelmorSymb.

Each font places glyph outlines taken from the Noto fonts (SIL Open Font License 1.1) at the
characters that the program writes: the mapping files Font11.dat and FontA.dat give the character
of every symbol code for Velmor11 and VelmorA, VelmorSymb.map the fixed places of VelmorSymb, and
directs.txt the characters that the program writes directly. glyphes.txt names the outlines of
every symbol code. A character c is reachable both as U+00c and, as in the symbol fonts of other
systems, as U+F0c.

Usage: genfontes.py --donnees DIR --noto DIR --sortie DIR
Writes DIR/fonts/Velmor11.ttf, VelmorA.ttf, VelmorSymb.ttf and copies the mapping files to DIR.
"""

import argparse
import os
import shutil
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SOURCES = {
    "S": "NotoSansSymbols-Regular.ttf",
    "B": "NotoSansSymbols-Bold.ttf",
    "S2": "NotoSansSymbols2-Regular.ttf",
    "M": "NotoSansMath-Regular.ttf",
    "L": "NotoSans-Regular.ttf",
}
UNITES = 1000
ASCENDANT = 1000
DESCENDANT = -300
LICENCE = ("Glyph outlines from the Noto fonts, Copyright 2012-2020 Google Inc., "
           "licensed under the SIL Open Font License, Version 1.1.")


class Erreur(Exception):
    pass


def lire_lignes(chemin):
    """Lines of a data file without comments ("#" lines) and blank lines."""
    with open(chemin, encoding="ascii", newline=None) as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\r\n")
            if ligne.strip() and not ligne.startswith("#"):
                yield n, ligne


def lire_sources(texte, chemin, n):
    sources = []
    for partie in texte.split("+"):
        try:
            police, cp = partie.split(":")
            sources.append((police, int(cp, 16)))
        except ValueError:
            raise Erreur("%s:%d: bad outline source %r" % (chemin, n, partie))
        if police not in SOURCES:
            raise Erreur("%s:%d: unknown font %r" % (chemin, n, police))
    return sources


def lire_glyphes(chemin):
    glyphes = {}
    for n, ligne in lire_lignes(chemin):
        champs = ligne.split("\t")
        if len(champs) < 2:
            raise Erreur("%s:%d: expected a glyph number and its sources" % (chemin, n))
        glyphes[int(champs[0])] = lire_sources(champs[1], chemin, n)
    return glyphes


def lire_correspondance(chemin):
    """Symbol code -> character of a mapping file (the two header items are skipped)."""
    places = {}
    with open(chemin, encoding="ascii", newline=None) as f:
        lignes = f.read().splitlines()
    if not lignes:
        raise Erreur("%s: empty mapping file" % chemin)
    for n, ligne in enumerate(lignes[1:], 2):
        ligne = ligne.split("'")[0]
        if "," not in ligne:
            continue
        code, car = (int(x) for x in ligne.split(",")[:2])
        places[code] = car
    return places


def lire_directs(chemin):
    directs = {}
    for n, ligne in lire_lignes(chemin):
        champs = ligne.split("\t")
        if len(champs) < 3:
            raise Erreur("%s:%d: expected a font, a character and a glyph" % (chemin, n))
        source = champs[2]
        valeur = int(source) if source.isdigit() else lire_sources(source, chemin, n)
        directs.setdefault(champs[0], {})[int(champs[1])] = valeur
    return directs


class Contours:
    """Outlines of the Noto fonts, decomposed, with their advance widths."""

    def __init__(self, dossier):
        self.polices = {}
        for cle, nom in SOURCES.items():
            chemin = os.path.join(dossier, nom)
            if not os.path.exists(chemin):
                raise Erreur("missing %s (Debian package fonts-noto-core)" % chemin)
            police = TTFont(chemin)
            if police["head"].unitsPerEm != UNITES:
                raise Erreur("%s: expected %d units per em" % (chemin, UNITES))
            self.polices[cle] = (police, police.getBestCmap(), police.getGlyphSet())

    def dessiner(self, sources, gras):
        """The glyph of the sources set side by side, and its advance width."""
        stylo = TTGlyphPen(None)
        x = 0
        for police, cp in sources:
            if gras and police == "S" and cp in self.polices["B"][1]:
                police = "B"
            fonte, cmap, jeu = self.polices[police]
            if cp not in cmap:
                raise Erreur("U+%04X is not in %s" % (cp, SOURCES[police]))
            nom = cmap[cp]
            enregistreur = DecomposingRecordingPen(jeu)
            jeu[nom].draw(enregistreur)
            enregistreur.replay(TransformPen(stylo, (1, 0, 0, 1, x, 0)))
            x += fonte["hmtx"][nom][0]
        return stylo.glyph(), x


def glyphe_vide():
    return TTGlyphPen(None).glyph()


def glyphe_notdef():
    stylo = TTGlyphPen(None)
    for (x0, y0, x1, y1) in ((50, 0, 550, 700), (100, 50, 500, 650)):
        points = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if x0 == 100:
            points.reverse()
        stylo.moveTo(points[0])
        for p in points[1:]:
            stylo.lineTo(p)
        stylo.closePath()
    return stylo.glyph()


def construire(nom, places, glyphes, directs, contours, gras, sortie):
    # Character -> sources: the mapped codes first (the first code of a character wins), then the
    # characters written directly.
    caracteres = {}
    for code in sorted(places):
        car = places[code]
        if 33 <= car <= 255 and code in glyphes and car not in caracteres:
            caracteres[car] = glyphes[code]
    for car, valeur in directs.get(nom, {}).items():
        if not 33 <= car <= 255:
            raise Erreur("%s: direct character %d outside 33..255" % (nom, car))
        if isinstance(valeur, int):
            if valeur not in glyphes:
                raise Erreur("%s: direct character %d names glyph %d, which has no outline" % (nom, car, valeur))
            valeur = glyphes[valeur]
        caracteres[car] = valeur

    ordre = [".notdef", "space"]
    contours_glyphes = {".notdef": glyphe_notdef(), "space": glyphe_vide()}
    metriques = {".notdef": (600, 50), "space": (300, 0)}
    cmap = {0x20: "space", 0xF020: "space"}
    for car in sorted(caracteres):
        g = "c%03d" % car
        glyphe, avance = contours.dessiner(caracteres[car], gras)
        glyphe.recalcBounds(None)
        ordre.append(g)
        contours_glyphes[g] = glyphe
        metriques[g] = (avance, getattr(glyphe, "xMin", 0))
        cmap[car] = g
        cmap[0xF000 + car] = g

    fb = FontBuilder(UNITES, isTTF=True)
    fb.setupGlyphOrder(ordre)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(contours_glyphes)
    fb.setupHorizontalMetrics(metriques)
    fb.setupHorizontalHeader(ascent=ASCENDANT, descent=DESCENDANT)
    fb.setupNameTable({
        "copyright": LICENCE,
        "familyName": nom,
        "styleName": "Regular",
        "uniqueFontIdentifier": nom + " symbol font 11.0",
        "fullName": nom,
        "psName": nom + "-Regular",
        "version": "Version 11.0",
        "licenseDescription": "SIL Open Font License, Version 1.1",
        "licenseInfoURL": "https://openfontlicense.org",
    })
    fb.setupOS2(sTypoAscender=ASCENDANT, sTypoDescender=DESCENDANT, sTypoLineGap=0,
                usWinAscent=ASCENDANT, usWinDescent=-DESCENDANT, fsType=0,
                achVendID="VLMR", ulCodePageRange1=(1 << 0) | (1 << 31))
    fb.setupPost()
    fb.setupMaxp()
    fb.font["head"].created = fb.font["head"].modified = 0x7C259DC0   # fixed date: reproducible files
    chemin = os.path.join(sortie, "fonts", nom + ".ttf")
    temporaire = chemin + ".tmp"
    fb.save(temporaire)
    os.replace(temporaire, chemin)
    return len(caracteres)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--donnees", required=True)
    p.add_argument("--noto", required=True)
    p.add_argument("--sortie", required=True)
    a = p.parse_args()
    try:
        glyphes = lire_glyphes(os.path.join(a.donnees, "glyphes.txt"))
        directs = lire_directs(os.path.join(a.donnees, "directs.txt"))
        contours = Contours(a.noto)
        os.makedirs(os.path.join(a.sortie, "fonts"), exist_ok=True)
        polices = (
            ("Velmor11", "Font11.dat", False),
            ("VelmorA", "FontA.dat", True),
            ("VelmorSymb", "VelmorSymb.map", False),
        )
        for nom, fichier, gras in polices:
            places = lire_correspondance(os.path.join(a.donnees, fichier))
            construire(nom, places, glyphes, directs, contours, gras, a.sortie)
        for fichier in ("Font11.dat", "FontA.dat"):
            shutil.copyfile(os.path.join(a.donnees, fichier), os.path.join(a.sortie, fichier))
    except (Erreur, OSError, ValueError) as e:
        print("genfontes: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
