#!/usr/bin/env python3
"""Checks that every source folder includes only the folders below it.

The layers, bottom to top: core, platform, langlib, options, atlas, astro, charts, techniques (the
rules library and the strengths), texts (text modules and scripts), predictive (date searches),
ephemeris, drawing, tables (the table output's grid, listings and printing), shell, windows, palette (the
tools palette's logic over the chart windows, its windows in palette/forms), app. A folder's logic includes its own folder and the logic of the folders below it; its
windows (the forms/ subfolder) may also include the windows of the folders below. windows/ and app/
are windows themselves. An include that points up, or from logic into a forms/ folder, is printed
with its file and line and the check fails.
"""
import os
import re
import sys

COUCHES = ["core", "platform", "langlib", "options", "atlas", "astro", "charts", "techniques", "texts",
           "predictive", "ephemeris", "drawing", "tables", "shell", "windows", "palette", "app"]
FENETRES = {"windows", "app"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def genre(chemin):
    """(layer index, is a window) of a path relative to the top of the tree, or None."""
    parties = chemin.split("/")
    if parties[0] not in COUCHES:
        return None
    return COUCHES.index(parties[0]), parties[0] in FENETRES or (len(parties) > 2 and parties[1] == "forms")


def main(racine):
    fautes = []
    for dossier in COUCHES:
        for base, _, fichiers in os.walk(os.path.join(racine, dossier)):
            for nom in fichiers:
                if not nom.endswith((".h", ".cpp")):
                    continue
                chemin = os.path.relpath(os.path.join(base, nom), racine).replace(os.sep, "/")
                source = genre(chemin)
                with open(os.path.join(racine, chemin), encoding="utf-8", errors="replace") as f:
                    for numero, ligne in enumerate(f, 1):
                        m = INCLUDE.match(ligne)
                        if not m:
                            continue
                        cible = genre(m.group(1))
                        if cible is None:
                            continue
                        plus_haut = cible[0] > source[0]
                        fenetre_depuis_logique = cible[1] and not source[1]
                        if plus_haut or fenetre_depuis_logique:
                            fautes.append(f"{chemin}:{numero}: includes {m.group(1)}")
    for faute in fautes:
        print(faute)
    print(f"{len(fautes)} upward include(s)")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
